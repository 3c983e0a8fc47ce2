/*
 * Builds the task claim requests and binds their three reply keys to decoders and
 * ProtocolManager::broadcast. The main-line claim is a bare command and the separate chest claim
 * goes through a fields record. The daily claim uses buildClaimRequest, which writes its optional
 * value straight into the request's buffer and describes it separately for the log.
 */
#include "client/message/task/taskMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/Request.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// The claim's log line: the command type and, when there is one, the named value.
struct ClaimParams : MsgRecord {
    int type = 0;
    // Borrowed, not copied: the name must stay valid until printMsg returns. Null means the claim
    // has no value.
    const char* field = nullptr;
    int value = 0;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        if (field) v(field, value);
        return true;
    }
};

}  // namespace

BuiltRequest buildClaimRequest(RequestModule& module, int type, const char* field, std::int16_t value) {
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    // Follows beginRequest because the value comes after the command on the wire. With a null
    // field, value is ignored here and in the log alike.
    if (field) b.WriteShort(value);
    if (gameDef->MsgLogEnable) {
        ClaimParams params;
        params.type = type;
        params.field = field;
        params.value = value;
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_MainTask_GET_AWARD(int type) {
    return buildCommandRequest(taskRequests->message_cs_MainTask_GET_AWARD, type);
}
BuiltRequest cs_DayTask_GET_AWARD(int type, std::int16_t value) {
    // The name affects only the log, not the bytes: type 3 with value 60 logs sid 60, while type 2
    // logs its value as kind.
    return buildClaimRequest(taskRequests->message_cs_DayTask_GET_AWARD, type, type == 3 ? "sid" : "kind",
                             value);
}
BuiltRequest cs_DayTask_GET_ACTIVE_POINT_AWARD(int type, std::int16_t sid) {
    cs_DayTask_GET_ACTIVE_POINT_AWARD_fields fields;
    fields.sid = sid;
    return buildRequest(taskRequests->message_cs_DayTask_GET_ACTIVE_POINT_AWARD, type, fields);
}

GAME_REGISTER_MESSAGE(1702, "message_sc_MainTask_GET_AWARD", wire::decode<sc_MainTask_GET_AWARD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8002, "message_sc_DayTask_GET_AWARD", wire::decode<sc_DayTask_GET_AWARD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8003, "message_sc_DayTask_GET_ACTIVE_POINT_AWARD",
                      wire::decode<sc_DayTask_GET_ACTIVE_POINT_AWARD>, ProtocolManager::broadcast)

}  // namespace game
