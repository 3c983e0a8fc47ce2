/*
 * Builds the welfare hub's three claim requests and binds their replies to decoders and
 * ProtocolManager::broadcast. Only the daily sign carries a field, the repair flag; the other two
 * send just the command.
 */
#include "client/message/welfare/welfareMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_playerGET_SIGN_AWARD(int type, bool repair) {
    cs_playerGET_SIGN_AWARD_fields fields;
    fields.repair = repair;
    return buildRequest(welfareRequests->message_cs_playerGET_SIGN_AWARD, type, fields);
}
BuiltRequest cs_playerGET_SIGN_EXTRA_AWARD(int type) {
    return buildCommandRequest(welfareRequests->message_cs_playerGET_SIGN_EXTRA_AWARD, type);
}
BuiltRequest cs_playerLOGIN_SECOND_DAY_AWARD(int type) {
    return buildCommandRequest(welfareRequests->message_cs_playerLOGIN_SECOND_DAY_AWARD, type);
}

// Each key is block 7600 plus the request's command: 3 gives 7603, 10 gives 7610 and 9 gives 7609.
GAME_REGISTER_MESSAGE(7603, "message_sc_playerGET_SIGN_AWARD", wire::decode<sc_playerGET_SIGN_AWARD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7610, "message_sc_playerGET_SIGN_EXTRA_AWARD",
                      wire::decode<sc_playerGET_SIGN_EXTRA_AWARD>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7609, "message_sc_playerLOGIN_SECOND_DAY_AWARD",
                      wire::decode<sc_playerLOGIN_SECOND_DAY_AWARD>, ProtocolManager::broadcast)

}  // namespace game
