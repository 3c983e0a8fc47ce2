/*
 * Encodes the career journey's claim and purchase requests and registers the decoders of its
 * replies. A public encoder only picks its module from the shared careerRequests object; bySid
 * then checks the sid and builds the request. The command type comes from the caller and is not
 * compared with the function chosen, so the two must name the same operation and round.
 */
#include "client/message/career/careerMsgs.h"

#include "client/common/gameTools.h"
#include "client/message/Request.h"

#include <limits>
#include <string>

namespace game {

namespace {

// Takes sid in 64 bits so that an oversized value is still intact when it is tested. Both limits
// are inclusive: 32767 passes, 32768 is refused.
BuiltRequest bySid(RequestModule& module, int type, std::int64_t sid) {
    if (sid < std::numeric_limits<std::int16_t>::min() || sid > std::numeric_limits<std::int16_t>::max()) {
        gameTools::logError(std::string(module.name) + ": sid " + std::to_string(sid) +
                            " does not fit in 16 bits; not sent");
        return {};
    }
    // One fields struct serves both rounds, since the header's other names are aliases of it. A
    // message that gains a field needs its own struct.
    cs_SevenSign_GET_AWARD_fields fields;
    // Lossless only because of the range test above; without it 65537 would go out as 1.
    fields.sid = static_cast<std::int16_t>(sid);
    return buildRequest(module, type, fields);
}

}  // namespace

BuiltRequest cs_SevenSign_GET_AWARD(int type, std::int64_t sid) {
    return bySid(careerRequests->message_cs_SevenSign_GET_AWARD, type, sid);
}
BuiltRequest cs_SevenSign_GET_ACTIVE_POINT_AWARD(int type, std::int64_t sid) {
    return bySid(careerRequests->message_cs_SevenSign_GET_ACTIVE_POINT_AWARD, type, sid);
}
BuiltRequest cs_SevenSign_BUY_DISCOUNTED_GIFT(int type, std::int64_t sid) {
    return bySid(careerRequests->message_cs_SevenSign_BUY_DISCOUNTED_GIFT, type, sid);
}
BuiltRequest cs_SevenSign_GET_AWARD_ROUND_B(int type, std::int64_t sid) {
    return bySid(careerRequests->message_cs_SevenSign_GET_AWARD_ROUND_B, type, sid);
}
BuiltRequest cs_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B(int type, std::int64_t sid) {
    return bySid(careerRequests->message_cs_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B, type, sid);
}
BuiltRequest cs_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B(int type, std::int64_t sid) {
    return bySid(careerRequests->message_cs_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B, type, sid);
}

// A key is the block number plus the command type: 2700 + 3 gives 2703, and round B's 13 gives
// 2713.
GAME_REGISTER_MESSAGE(2701, "message_sc_SevenSign_GET_INFO", wire::decode<sc_SevenSign_GET_INFO>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2711, "message_sc_SevenSign_GET_INFO_ROUND_B",
                      wire::decode<sc_SevenSign_GET_INFO_ROUND_B>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2702, "message_sc_SevenSign_GET_AWARD", wire::decode<sc_SevenSign_GET_AWARD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2712, "message_sc_SevenSign_GET_AWARD_ROUND_B",
                      wire::decode<sc_SevenSign_GET_AWARD_ROUND_B>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2703, "message_sc_SevenSign_GET_ACTIVE_POINT_AWARD",
                      wire::decode<sc_SevenSign_GET_ACTIVE_POINT_AWARD>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2713, "message_sc_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B",
                      wire::decode<sc_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2704, "message_sc_SevenSign_BUY_DISCOUNTED_GIFT",
                      wire::decode<sc_SevenSign_BUY_DISCOUNTED_GIFT>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2714, "message_sc_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B",
                      wire::decode<sc_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B>, ProtocolManager::broadcast)

}  // namespace game
