/*
 * Builds the five school requests and registers the decoders of their replies. Requests without
 * data go through buildCommandRequest; the others fill a field record first and use buildRequest.
 */
#include "client/message/school/schoolMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_School_GetList(int type) {
    return buildCommandRequest(schoolRequests->message_cs_School_GetList, type);
}
BuiltRequest cs_School_BuySeat(int type) {
    return buildCommandRequest(schoolRequests->message_cs_School_BuySeat, type);
}
// The sid goes out as 32 bits, but p_student brings it back as 16, so only a sid up to 32767 can
// match its entry in the seat list.
BuiltRequest cs_School_AddStudent(int type, std::int32_t sid, std::int16_t pos) {
    cs_School_AddStudent_fields fields;
    fields.sid = sid;
    fields.pos = pos;
    return buildRequest(schoolRequests->message_cs_School_AddStudent, type, fields);
}
// Only the sid is sent, not the seat, so a caller starting from a seat must look up its student
// first.
BuiltRequest cs_School_StudyFinish(int type, std::int32_t sid) {
    cs_School_StudyFinish_fields fields;
    fields.sid = sid;
    return buildRequest(schoolRequests->message_cs_School_StudyFinish, type, fields);
}
// Names no retainers; reply 1205 tells by sid what each collected study granted.
BuiltRequest cs_School_OneKeyFinish(int type) {
    return buildCommandRequest(schoolRequests->message_cs_School_OneKeyFinish, type);
}

// Ids follow from the command type: seating a retainer with type 3 is answered under 1200 + 3 =
// 1203.
GAME_REGISTER_MESSAGE(1201, "message_sc_School_GetList", wire::decode<sc_School_GetList>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1202, "message_sc_School_BuySeat", wire::decode<sc_School_BuySeat>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1203, "message_sc_School_AddStudent", wire::decode<sc_School_AddStudent>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1204, "message_sc_School_StudyFinish", wire::decode<sc_School_StudyFinish>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1205, "message_sc_School_OneKeyFinish", wire::decode<sc_School_OneKeyFinish>,
                      ProtocolManager::broadcast)

}  // namespace game
