#pragma once
// The chat record and the history replies of block 7200. The client only reads them; callers
// merge history pages into the chat store (client/gameData/chat/chatData.h).

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One chat message or notice.
struct p_chatMessage : MsgRecord {
    std::int16_t type = 0;  // channel, an EChatMsgType value (client/common/gameDef.h)
    std::string sendName;   // empty for system notices
    std::int64_t sendPlayerId = 0;
    std::string sendHead;
    std::int64_t sendTime = 0;  // milliseconds
    std::string text;
    std::int64_t destPlayerId = 0;
    std::int16_t vip = 0;
    std::int64_t activityDbId = 0;  // channel 101: the activity instance; 105: the packet's id
    std::int32_t sendServerId = 0;
    std::int32_t sendServerSortId = 0;
    std::int32_t titleId = 0;
    // Not on the wire: the store's sequence number, given to every message it files outside
    // channel 101.
    std::optional<std::int64_t> gid;
    bool visitFields(FieldVisitor& v) const override;
};
p_chatMessage p_chatMessage_read(host::ByteBuffer& buffer);

// A page of history, oldest first: 7202 own server, 7203 alliance, 7206 cross-server.
struct sc_GET_OFFLINE_MESSAGE : MsgData {
    std::vector<p_chatMessage> list;
    bool visitFields(FieldVisitor& v) const override;
};

// Push 30001: one message of any channel.
struct sc_broadcast_chat : MsgData {
    p_chatMessage chatList;
    bool visitFields(FieldVisitor& v) const override;
};

// Files a pushed message in the chat store and raises Broad_Chat (Broad_ActivityChat for channel
// 101) with it; dropped while the player is not logged in.
void message_sc_broadcast_chat_callBack(const sc_broadcast_chat& push);

struct ChatRequestModules {
    RequestModule message_cs_chatSend{7200, "message_cs_chatSend", 0, {}};
};
inline constexpr engine::Singleton<ChatRequestModules> chatRequests{};

// Command type 1: the channel (16 bits), the text, the sender's id and the activity's record id
// (0 outside activity chat). The history pages go through cs_GET_OFFLINE_MESSAGE
// (client/message/preload/preloadMsgs.h) with command type 2, 3 or 6.
BuiltRequest cs_chatSend(int commandType, int chatType, std::string_view text, std::int64_t playerId,
                         std::int64_t activityDbId);

}  // namespace game
