#pragma once
// The chat record and the history replies of block 7200. The client only reads them; callers
// merge history pages into the chat store (client/gameData/chat/chatData.h).

#include "client/message/MsgData.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <optional>
#include <string>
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

struct sc_GET_OFFLINE_MESSAGE : MsgData {  // 7202: a page of the own server's history, oldest first
    std::vector<p_chatMessage> list;
    bool visitFields(FieldVisitor& v) const override;
};

}  // namespace game
