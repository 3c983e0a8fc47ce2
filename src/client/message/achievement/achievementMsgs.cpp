/*
 * Builds the request that claims an achievement award, with the category as its only field, and
 * registers reply 7902 to be decoded and broadcast.
 */
#include "client/message/achievement/achievementMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_Achievement_GET_AWARD(int type, std::int16_t kind) {
    cs_Achievement_GET_AWARD_fields fields;
    fields.kind = kind;
    return buildRequest(achievementRequests->message_cs_Achievement_GET_AWARD, type, fields);
}

GAME_REGISTER_MESSAGE(7902, "message_sc_Achievement_GET_AWARD", wire::decode<sc_Achievement_GET_AWARD>,
                      ProtocolManager::broadcast)

}  // namespace game
