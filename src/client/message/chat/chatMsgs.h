#pragma once
// The chat record and the history replies of block 7200. The client only reads them; callers
// merge history pages into the chat store (client/gameData/chat/chatData.h).

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One chat message or notice, as the wire carries it.
struct p_chatMessageFields : MsgRecord {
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
    GAME_FIELDS(p_chatMessageFields, type, sendName, sendPlayerId, sendHead, sendTime, text, destPlayerId,
                vip, activityDbId, sendServerId, sendServerSortId, titleId)
};

// A chat message as the store files it: the wire fields and the store's sequence number, which
// the log and the JSON show after them once it is given.
struct p_chatMessage : p_chatMessageFields {
    // Not on the wire: given to every message the store files outside channel 101.
    std::optional<std::int64_t> gid;
    // Inline: the sandbox server and the seed writer build this record without the client.
    bool visitFields(FieldVisitor& v) const override {
        wire::visit(static_cast<const p_chatMessageFields&>(*this), v);
        if (gid) v("gid", *gid);
        return true;
    }
};

// A page of history, oldest first: 7202 own server, 7203 alliance, 7206 cross-server, 7207 the
// camp war's camp channel, 7205 one activity instance's channel 101.
struct sc_GET_OFFLINE_MESSAGE : MsgData {
    std::vector<p_chatMessage> list;
    GAME_REPLY_FIELDS(sc_GET_OFFLINE_MESSAGE, list)
};

// Push 30001: one message of any channel.
struct sc_broadcast_chat : MsgData {
    p_chatMessage chatList;
    GAME_FIELDS(sc_broadcast_chat, chatList)
};

// One claim of a red packet.
struct p_redEnvelope_record : MsgRecord {
    std::int64_t id = 0;
    std::int64_t time = 0;
    std::int32_t value = 0;  // the claimant's share
    std::int64_t playerId = 0;
    std::string playerName;
    std::int32_t vip = 0;
    std::int32_t newFashionSid = 0;  // title outfit, 0 or less for none
    GAME_FIELDS(p_redEnvelope_record, id, time, value, playerId, playerName, vip, newFashionSid)
};

// A red packet and the claims made so far.
struct p_redEnvelope : MsgRecord {
    std::int64_t id = 0;
    std::int32_t title = 0;
    std::int64_t time = 0;
    std::int32_t totalCount = 0;  // shares
    std::int32_t totalValue = 0;
    std::vector<p_redEnvelope_record> recordList;
    GAME_FIELDS(p_redEnvelope, id, title, time, totalCount, totalValue, recordList)
};

struct sc_GET_AWARD : MsgData {  // 2901
    p_redEnvelope redEnvelope;
    GAME_REPLY_FIELDS(sc_GET_AWARD, redEnvelope)
};

namespace redEnvelopeRules {
// The player's share: the value of the first claim of that player, 0 when none is theirs.
std::int32_t myShare(const p_redEnvelope& packet, std::int64_t playerId);
// Shares and amount not yet claimed (never below 0).
std::int32_t sharesLeft(const p_redEnvelope& packet);
std::int64_t amountLeft(const p_redEnvelope& packet);
// Whether a claim is the best of the packet; equal best claims are all best.
bool isBest(const p_redEnvelope& packet, std::size_t claim);
}  // namespace redEnvelopeRules

struct ChatRequestModules {
    RequestModule message_cs_chatSend{7200, "message_cs_chatSend", 0, {}};
    RequestModule message_cs_GET_INTERSERVICE_OFFLINE_MESSAGE{
        7200, "message_cs_GET_INTERSERVICE_OFFLINE_MESSAGE", 0, {}};
    RequestModule message_cs_GET_AWARD{2900, "message_cs_GET_AWARD", 0, {}};
    RequestModule message_cs_GET_QXZL_OFFLINE_MESSAGE{7200, "message_cs_GET_QXZL_OFFLINE_MESSAGE", 0, {}};
};
inline constexpr engine::Singleton<ChatRequestModules> chatRequests{};

// Command type 1: the channel (16 bits), the text, the sender's id and the activity's record id
// (0 outside activity chat). The history pages go through cs_GET_OFFLINE_MESSAGE
// (client/message/preload/preloadMsgs.h) with command type 2, 3 or 6.
struct cs_chatSend_fields : MsgRecord {
    std::int16_t chatType = 0;
    std::string text;
    std::int64_t playerId = 0;
    std::int64_t activityDbId = 0;
    GAME_FIELDS(cs_chatSend_fields, chatType, text, playerId, activityDbId)
};
BuiltRequest cs_chatSend(int commandType, int chatType, std::string_view text, std::int64_t playerId,
                         std::int64_t activityDbId);
// Command type 7: the camp war's camp messages sent before oldMsgTime (milliseconds); reply 7207.
struct cs_GET_QXZL_OFFLINE_MESSAGE_fields : MsgRecord {
    std::int64_t oldMsgTime = 0;
    GAME_FIELDS(cs_GET_QXZL_OFFLINE_MESSAGE_fields, oldMsgTime)
};
BuiltRequest cs_GET_QXZL_OFFLINE_MESSAGE(int commandType, std::int64_t oldMsgTime);
// Command type 5: the page of one activity instance's chat older than oldMsgTime (milliseconds).
struct cs_GET_INTERSERVICE_OFFLINE_MESSAGE_fields : MsgRecord {
    std::int64_t activityDbId = 0;
    std::int64_t oldMsgTime = 0;
    GAME_FIELDS(cs_GET_INTERSERVICE_OFFLINE_MESSAGE_fields, activityDbId, oldMsgTime)
};
BuiltRequest cs_GET_INTERSERVICE_OFFLINE_MESSAGE(int commandType, std::int64_t activityDbId,
                                                 std::int64_t oldMsgTime);
// Block 2900, command type 1: claim (or, once claimed, look at) a red packet.
struct cs_GET_AWARD_fields : MsgRecord {
    std::int64_t id = 0;
    GAME_FIELDS(cs_GET_AWARD_fields, id)
};
BuiltRequest cs_GET_AWARD(int commandType, std::int64_t id);

}  // namespace game
