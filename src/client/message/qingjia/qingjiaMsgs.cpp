/*
 * Encodes the in-laws requests and takes in their replies and pushes. Replies are decoded and
 * broadcast; a push is decoded, passed through deliver to its typed handler, logged, and turned
 * into a reload through qingjiaPushHooks. The handlers never change the model's data themselves,
 * so what the player sees is refreshed only by what the hooks fetch. Until the model has filled
 * the hooks, a push is just logged.
 */
#include "client/message/qingjia/qingjiaMsgs.h"

#include "client/common/gameTools.h"
#include "client/message/Request.h"

namespace game {

namespace {

using M = QingjiaRequestModules;

// Takes a pointer to member, so a caller names only the module and the singleton is looked up here
// at the time of the call. Fields is deduced from the record passed in, which must be the one that
// belongs to that module.
template <class Fields>
BuiltRequest build(RequestModule M::*which, int type, const Fields& fields) {
    return buildRequest((*qingjiaRequests).*which, type, fields);
}

void reloadList() {
    // Calling an empty std::function throws std::bad_function_call, so a push that arrives before
    // the model exists must be stopped here.
    if (qingjiaPushHooks->reloadQingjias) qingjiaPushHooks->reloadQingjias();
}
// The list is asked for first, then the care requests. Each hook is tested by itself, so one being
// empty does not hold back the other.
void reloadListAndApplies() {
    reloadList();
    if (qingjiaPushHooks->reloadApplies) qingjiaPushHooks->reloadApplies();
}

// The handler is a template argument, so each instance is a plain function with the signature the
// registration takes and holds no state. The message id is ignored, and a message that is not a
// Push is dropped.
template <class Push, void (*Handler)(const Push&)>
void deliver(int, const MsgData& d) {
    if (const auto* push = msgAs<Push>(d)) Handler(*push);
}

}  // namespace

// The push has no fields to tell what changed, so the whole list is reloaded.
void message_sc_broadcast_QingjiaCreate_callBack(const sc_broadcast_Qingjia& push) {
    gameTools::printMsg("广播消息 : 30043", push);
    reloadList();
}
void message_sc_broadcast_QingjiaMail_callBack(const sc_broadcast_Qingjia& push) {
    gameTools::printMsg("广播消息 : 30044", push);
    reloadList();
}
// The answer itself is replayed later from the in-law's history.
void message_sc_broadcast_QingjiaAgreeStudyOrNot_callBack(const sc_broadcast_QingjiaAgreeStudyOrNot& push) {
    // Only the log uses the answer's fields; the model gets no argument and has to load both the
    // list and the care requests anew.
    gameTools::printMsg("广播消息 : 30045", push);
    reloadListAndApplies();
}
void message_sc_broadcast_QingjiaStudy_callBack(const sc_broadcast_Qingjia& push) {
    gameTools::printMsg("广播消息 : 30048", push);
    reloadListAndApplies();
}

BuiltRequest cs_QingjiaList(int type) {
    return buildCommandRequest(qingjiaRequests->message_cs_QingjiaList, type);
}
// For an answer, replyID is the mailID of the letter being answered. Unlike the other builders,
// this one can return an empty request, which callers must expect.
BuiltRequest cs_QingjiaMail(int type, std::int64_t playerID, const std::string& content,
                            std::int64_t replyID) {
    cs_QingjiaMail_fields fields;
    fields.playerID = playerID;
    fields.content = content;
    fields.replyID = replyID;
    // The failure flag can be read only after the build, since writing the content is what sets
    // it. The limit counts bytes, not characters: a content of 65,536 bytes is one too many and
    // yields an empty request.
    const BuiltRequest built = build(&M::message_cs_QingjiaMail, type, fields);
    // A text the wire cannot carry would go out as an empty letter: nothing is sent instead.
    if (built.module->buffer->failed()) return {};
    return built;
}
// The flag is sent as given; nothing here looks up or toggles the in-law's present state.
BuiltRequest cs_QingjiaIgnore(int type, std::int64_t playerID, bool ignore) {
    cs_QingjiaIgnore_fields fields;
    fields.playerID = playerID;
    fields.ignore = ignore;
    return build(&M::message_cs_QingjiaIgnore, type, fields);
}
BuiltRequest cs_QingjiaStudy(int type, std::int64_t playerID, std::int64_t childID) {
    cs_QingjiaStudy_fields fields;
    fields.playerID = playerID;
    fields.childID = childID;
    return build(&M::message_cs_QingjiaStudy, type, fields);
}
// The record is an alias of cs_QingjiaStudy_fields, as is the one for refusing a care request. A
// field added for one of the three would go out in all of them; only the module and the command
// type differ.
BuiltRequest cs_QingjiaBack(int type, std::int64_t playerID, std::int64_t childID) {
    cs_QingjiaBack_fields fields;
    fields.playerID = playerID;
    fields.childID = childID;
    return build(&M::message_cs_QingjiaBack, type, fields);
}
// Sends the same in-law and child as a refusal, followed by the wife who takes the care. Its
// reply, 2506, is the one among the care actions that carries values back.
BuiltRequest cs_QingjiaCarefor(int type, std::int64_t playerID, std::int64_t childID, std::int32_t wifeID) {
    cs_QingjiaCarefor_fields fields;
    fields.playerID = playerID;
    fields.childID = childID;
    fields.wifeID = wifeID;
    return build(&M::message_cs_QingjiaCarefor, type, fields);
}
BuiltRequest cs_QingjiaCareforReject(int type, std::int64_t playerID, std::int64_t childID) {
    cs_QingjiaCareforReject_fields fields;
    fields.playerID = playerID;
    fields.childID = childID;
    return build(&M::message_cs_QingjiaCareforReject, type, fields);
}
// Names no in-law or child, in contrast to cs_QingjiaCareforReject, which refuses a single
// request.
BuiltRequest cs_QingjiaCareforRejectAll(int type) {
    return buildCommandRequest(qingjiaRequests->message_cs_QingjiaCareforRejectAll, type);
}
BuiltRequest cs_QingjiaChildrenStatus(int type) {
    return buildCommandRequest(qingjiaRequests->message_cs_QingjiaChildrenStatus, type);
}
BuiltRequest cs_QingjiaCareforStatus(int type) {
    return buildCommandRequest(qingjiaRequests->message_cs_QingjiaCareforStatus, type);
}
BuiltRequest cs_QingjiaAccess(int type) {
    return buildCommandRequest(qingjiaRequests->message_cs_QingjiaAccess, type);
}
// Takes the letter's mailID, not the id of the in-law who wrote it.
BuiltRequest cs_QingjiaMailRead(int type, std::int64_t mailid) {
    cs_QingjiaMailRead_fields fields;
    fields.mailid = mailid;
    return build(&M::message_cs_QingjiaMailRead, type, fields);
}
// Carries only the in-law's id, so it cannot single out one entry of that in-law's history.
BuiltRequest cs_QingjiaStudyHistoryRead(int type, std::int64_t playerid) {
    cs_QingjiaStudyHistoryRead_fields fields;
    fields.playerid = playerid;
    return build(&M::message_cs_QingjiaStudyHistoryRead, type, fields);
}

// Ids are 2500 plus the command type, so a letter of type 2 is answered by 2502; 2510 is absent
// because type 10 is unused. Replies without fields share sc_QingjiaBare and are told apart by id
// alone. The parentheses around deliver<...> in the push entries are needed: without them the
// preprocessor would split the macro argument at the comma between the template arguments.
GAME_REGISTER_MESSAGE(2501, "message_sc_QingjiaList", wire::decode<sc_QingjiaList>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2502, "message_sc_QingjiaMail", wire::decode<sc_QingjiaBare>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2503, "message_sc_QingjiaIgnore", wire::decode<sc_QingjiaBare>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2504, "message_sc_QingjiaStudy", wire::decode<sc_QingjiaBare>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2505, "message_sc_QingjiaBack", wire::decode<sc_QingjiaBare>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2506, "message_sc_QingjiaCarefor", wire::decode<sc_QingjiaCarefor>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2507, "message_sc_QingjiaCareforReject", wire::decode<sc_QingjiaBare>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2508, "message_sc_QingjiaCareforRejectAll", wire::decode<sc_QingjiaBare>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2509, "message_sc_QingjiaChildrenStatus", wire::decode<sc_QingjiaChildrenStatus>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2511, "message_sc_QingjiaCareforStatus", wire::decode<sc_QingjiaCareforStatus>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2512, "message_sc_QingjiaAccess", wire::decode<sc_QingjiaAccess>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2513, "message_sc_QingjiaMailRead", wire::decode<sc_QingjiaBare>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2514, "message_sc_QingjiaStudyHistoryRead", wire::decode<sc_QingjiaBare>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30043, "message_sc_broadcast_QingjiaCreate", wire::decode<sc_broadcast_Qingjia>,
                      (deliver<sc_broadcast_Qingjia, message_sc_broadcast_QingjiaCreate_callBack>))
GAME_REGISTER_MESSAGE(30044, "message_sc_broadcast_QingjiaMail", wire::decode<sc_broadcast_Qingjia>,
                      (deliver<sc_broadcast_Qingjia, message_sc_broadcast_QingjiaMail_callBack>))
GAME_REGISTER_MESSAGE(
    30045, "message_sc_broadcast_QingjiaAgreeStudyOrNot", wire::decode<sc_broadcast_QingjiaAgreeStudyOrNot>,
    (deliver<sc_broadcast_QingjiaAgreeStudyOrNot, message_sc_broadcast_QingjiaAgreeStudyOrNot_callBack>))
GAME_REGISTER_MESSAGE(30048, "message_sc_broadcast_QingjiaStudy", wire::decode<sc_broadcast_Qingjia>,
                      (deliver<sc_broadcast_Qingjia, message_sc_broadcast_QingjiaStudy_callBack>))

}  // namespace game
