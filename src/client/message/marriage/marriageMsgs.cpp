/*
 * Encodes marriage commands and registers the decoders of the replies. A builder fills a field
 * record, where its command has fields, and passes it to buildRequest with the matching module
 * from marriageRequests. The command type comes from the caller and is passed on unchecked,
 * although the modules all carry block 1100 and do not tell the commands apart by number. Decoded
 * replies go to ProtocolManager::broadcast.
 */
#include "client/message/marriage/marriageMsgs.h"

#include "client/message/Request.h"

namespace game {

namespace {

// One record serves the list and the refusal because cs_marriage_requestRefuse_fields is an alias
// of it. If either request gains a field, the alias and this helper have to be split.
BuiltRequest byChild(RequestModule& module, int type, std::int64_t childid) {
    cs_marriage_requestAllList_fields fields;
    fields.childid = childid;
    return buildRequest(module, type, fields);
}

// Shared in the same way by getgifeback and requestcancel, whose field records are one type under
// two names.
BuiltRequest byMyChild(RequestModule& module, int type, std::int64_t mychildid) {
    cs_marriage_getgifeback_fields fields;
    fields.mychildid = mychildid;
    return buildRequest(module, type, fields);
}

}  // namespace

BuiltRequest cs_marriage_requestAllList(int type, std::int64_t childid) {
    return byChild(marriageRequests->message_cs_marriage_requestAllList, type, childid);
}
BuiltRequest cs_marriage_requestRefuse(int type, std::int64_t childid) {
    return byChild(marriageRequests->message_cs_marriage_requestRefuse, type, childid);
}
// Both ids are 64-bit integers, so swapped arguments compile unnoticed: the player's own child
// comes first, the proposing child second.
BuiltRequest cs_marriage_requestAgree(int type, std::int16_t mtype, std::int64_t mychildid,
                                      std::int64_t otherchildid) {
    cs_marriage_requestAgree_fields fields;
    fields.mtype = mtype;
    fields.mychildid = mychildid;
    fields.otherchildid = otherchildid;
    return buildRequest(marriageRequests->message_cs_marriage_requestAgree, type, fields);
}
BuiltRequest cs_marriage_requestRefuseAll(int type) {
    return buildCommandRequest(marriageRequests->message_cs_marriage_requestRefuseAll, type);
}
// The payment kind is the last argument here but directly follows type in
// cs_marriage_requestAgree; integer conversions let a misplaced value through.
BuiltRequest cs_marriage_setrequest(int type, std::int64_t mychildid, std::int64_t otherid,
                                    std::int16_t itemorgold) {
    cs_marriage_setrequest_fields fields;
    fields.mychildid = mychildid;
    fields.otherid = otherid;
    fields.itemorgold = itemorgold;
    return buildRequest(marriageRequests->message_cs_marriage_setrequest, type, fields);
}
BuiltRequest cs_marriage_getgifeback(int type, std::int64_t mychildid) {
    return byMyChild(marriageRequests->message_cs_marriage_getgifeback, type, mychildid);
}
BuiltRequest cs_marriage_requestcancel(int type, std::int64_t mychildid) {
    return byMyChild(marriageRequests->message_cs_marriage_requestcancel, type, mychildid);
}

// The number must agree with the command type sent: a refusal sent with type 3 comes back as 1103
// and is decoded as sc_marriage_requestRefuse.
GAME_REGISTER_MESSAGE(1101, "message_sc_marriage_requestMyList", wire::decode<sc_marriage_requestMyList>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1102, "message_sc_marriage_requestAllList", wire::decode<sc_marriage_requestAllList>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1103, "message_sc_marriage_requestRefuse", wire::decode<sc_marriage_requestRefuse>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1104, "message_sc_marriage_requestAgree", wire::decode<sc_marriage_requestAgree>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1105, "message_sc_marriage_requestRefuseAll",
                      wire::decode<sc_marriage_requestRefuseAll>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1106, "message_sc_marriage_setrequest", wire::decode<sc_marriage_setrequest>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1108, "message_sc_marriage_getgifeback", wire::decode<sc_marriage_getgifeback>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1109, "message_sc_marriage_requestcancel", wire::decode<sc_marriage_requestcancel>,
                      ProtocolManager::broadcast)

}  // namespace game
