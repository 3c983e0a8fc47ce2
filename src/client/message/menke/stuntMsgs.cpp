/*
 * Turns each stunt action into a request of block 3200 and registers decoders for the five
 * replies. An encoder copies its arguments into a fields record and passes it to buildRequest with
 * its module from stuntRequests and the caller's command type. Decoded replies are handed on
 * through ProtocolManager::broadcast.
 */
#include "client/message/menke/stuntMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_Stunt_GET_INFO(int type, std::int32_t guestSid) {
    cs_Stunt_GET_INFO_fields fields;
    fields.guestSid = guestSid;
    return buildRequest(stuntRequests->message_cs_Stunt_GET_INFO, type, fields);
}
BuiltRequest cs_Stunt_OPEN_SEAT(int type, std::int32_t guestSid, std::int32_t seat) {
    cs_Stunt_OPEN_SEAT_fields fields;
    fields.guestSid = guestSid;
    fields.seat = seat;
    return buildRequest(stuntRequests->message_cs_Stunt_OPEN_SEAT, type, fields);
}
BuiltRequest cs_Stunt_LEARN(int type, std::int32_t guestSid, std::int32_t seat, std::int32_t itemBookSid,
                            bool useItem) {
    cs_Stunt_LEARN_fields fields;
    fields.guestSid = guestSid;
    fields.seat = seat;
    fields.itemBookSid = itemBookSid;
    fields.useItem = useItem;
    return buildRequest(stuntRequests->message_cs_Stunt_LEARN, type, fields);
}
BuiltRequest cs_Stunt_UP_LEVEL(int type, std::int32_t guestSid, std::int32_t stuntSid) {
    cs_Stunt_UP_LEVEL_fields fields;
    fields.guestSid = guestSid;
    fields.stuntSid = stuntSid;
    return buildRequest(stuntRequests->message_cs_Stunt_UP_LEVEL, type, fields);
}
// The fields type is an alias of the level request's, so a field added for one goes out with both.
// The command type has to tell them apart: 4 raises the level, 5 the star.
BuiltRequest cs_Stunt_UP_STAR(int type, std::int32_t guestSid, std::int32_t stuntSid) {
    cs_Stunt_UP_STAR_fields fields;
    fields.guestSid = guestSid;
    fields.stuntSid = stuntSid;
    return buildRequest(stuntRequests->message_cs_Stunt_UP_STAR, type, fields);
}

// Each key is the block plus the command type, so a learn sent with type 3 is answered under 3203.
// The encoders do not check the type they are given.
GAME_REGISTER_MESSAGE(3201, "message_sc_Stunt_GET_INFO", wire::decode<sc_Stunt_GET_INFO>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3202, "message_sc_Stunt_OPEN_SEAT", wire::decode<sc_Stunt_OPEN_SEAT>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3203, "message_sc_Stunt_LEARN", wire::decode<sc_Stunt_LEARN>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3204, "message_sc_Stunt_UP_LEVEL", wire::decode<sc_Stunt_UP_LEVEL>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3205, "message_sc_Stunt_UP_STAR", wire::decode<sc_Stunt_UP_STAR>,
                      ProtocolManager::broadcast)

}  // namespace game
