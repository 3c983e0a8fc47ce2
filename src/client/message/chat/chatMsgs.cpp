/*
 * Builds the chat and red packet requests, works out figures from a packet's claim list, and
 * registers the reply decoders. The encoders copy their arguments into a fields struct and pass it
 * to buildRequest with a module from chatRequests. The redEnvelopeRules functions keep no state:
 * they recompute from the packet they are given, so their results are as current as its
 * recordList.
 */
#include "client/message/chat/chatMsgs.h"

#include "client/message/ProtocolManager.h"
#include "client/message/Request.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

BuiltRequest cs_chatSend(int commandType, int chatType, std::string_view text, std::int64_t playerId,
                         std::int64_t activityDbId) {
    cs_chatSend_fields fields;
    // The wire field is 16 bits wide, so the channel must lie in that range, as 101 and 105 do.
    fields.chatType = static_cast<std::int16_t>(chatType);
    // The copy lets fields own its text, independent of the caller's buffer.
    fields.text = std::string(text);
    fields.playerId = playerId;
    fields.activityDbId = activityDbId;
    return buildRequest(chatRequests->message_cs_chatSend, commandType, fields);
}

BuiltRequest cs_GET_QXZL_OFFLINE_MESSAGE(int commandType, std::int64_t oldMsgTime) {
    cs_GET_QXZL_OFFLINE_MESSAGE_fields fields;
    fields.oldMsgTime = oldMsgTime;
    return buildRequest(chatRequests->message_cs_GET_QXZL_OFFLINE_MESSAGE, commandType, fields);
}

BuiltRequest cs_GET_INTERSERVICE_OFFLINE_MESSAGE(int commandType, std::int64_t activityDbId,
                                                 std::int64_t oldMsgTime) {
    cs_GET_INTERSERVICE_OFFLINE_MESSAGE_fields fields;
    fields.activityDbId = activityDbId;
    fields.oldMsgTime = oldMsgTime;
    return buildRequest(chatRequests->message_cs_GET_INTERSERVICE_OFFLINE_MESSAGE, commandType, fields);
}

// Its module belongs to block 2900, not 7200, hence the reply key 2901.
BuiltRequest cs_GET_AWARD(int commandType, std::int64_t id) {
    cs_GET_AWARD_fields fields;
    fields.id = id;
    return buildRequest(chatRequests->message_cs_GET_AWARD, commandType, fields);
}

namespace redEnvelopeRules {

// A claim worth 0 gives the same result as no claim at all.
std::int32_t myShare(const p_redEnvelope& packet, std::int64_t playerId) {
    for (const p_redEnvelope_record& r : packet.recordList)
        if (r.playerId == playerId) return r.value;
    return 0;
}

std::int32_t sharesLeft(const p_redEnvelope& packet) {
    // Made signed before the subtraction: 5 shares with 6 claims give -1, which the clamp turns
    // into 0, where unsigned arithmetic would wrap to a huge count.
    const auto claimed = static_cast<std::int64_t>(packet.recordList.size());
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, packet.totalCount - claimed));
}

// Sums in 64 bits, as many 32-bit shares could overflow a 32-bit total. A total of 100 with claims
// of 30 and 50 leaves 20.
std::int64_t amountLeft(const p_redEnvelope& packet) {
    std::int64_t claimed = 0;
    for (const p_redEnvelope_record& r : packet.recordList) claimed += r.value;
    return std::max<std::int64_t>(0, std::int64_t{packet.totalValue} - claimed);
}

// The claim is an index into recordList, not a record id. With values 5, 9, 9, indexes 1 and 2 are
// both best.
bool isBest(const p_redEnvelope& packet, std::size_t claim) {
    // Also covers an empty list, which front() below must not meet.
    if (claim >= packet.recordList.size()) return false;
    std::int32_t best = packet.recordList.front().value;
    for (const p_redEnvelope_record& r : packet.recordList) best = std::max(best, r.value);
    return packet.recordList[claim].value == best;
}

}  // namespace redEnvelopeRules

// The 72xx keys share one reply struct, so the key, not the type, tells which history a page
// belongs to.
GAME_REGISTER_MESSAGE(7202, "message_sc_GET_OFFLINE_MESSAGE", wire::decode<sc_GET_OFFLINE_MESSAGE>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7203, "message_sc_GET_ALLIANCE_OFFLINE_MESSAGE", wire::decode<sc_GET_OFFLINE_MESSAGE>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7205, "message_sc_GET_INTERSERVICE_OFFLINE_MESSAGE",
                      wire::decode<sc_GET_OFFLINE_MESSAGE>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7206, "message_sc_GET_SEND_INTERSERVICE_SERVER_OFFLINE_MESSAGE",
                      wire::decode<sc_GET_OFFLINE_MESSAGE>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7207, "message_sc_GET_QXZL_OFFLINE_MESSAGE", wire::decode<sc_GET_OFFLINE_MESSAGE>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2901, "message_sc_GET_AWARD", wire::decode<sc_GET_AWARD>, ProtocolManager::broadcast)

}  // namespace game
