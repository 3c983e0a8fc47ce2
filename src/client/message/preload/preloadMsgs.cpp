/*
 * Builds the main city's preload requests and supplies stand-by decoders for five replies. Each
 * builder hands its own module from the shared preloadRequests, with the caller's command type, to
 * a common build helper and returns the result to the caller. ensurePreloadDecoders works apart
 * from the builders: unless something else serves the id, it has to run before one of the five
 * replies can be decoded.
 */
#include "client/message/preload/preloadMsgs.h"

#include "client/message/Request.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// Each entry pairs a reply id with its wire decoder. The last member is null because these replies
// bring no handler of their own, unlike the feature modules, which pass one when they register.
constexpr MessageModule kPreloadDecoders[] = {
    {5000, "message_sc_Children_List", wire::decode<sc_Children_List>, nullptr},
    {7901, "message_sc_Achievement_GET_INFO", wire::decode<sc_Achievement_GET_INFO>, nullptr},
    {1701, "message_sc_MainTask_GET_INFO", wire::decode<sc_MainTask_GET_INFO>, nullptr},
    {8001, "message_sc_DayTask_GET_INFO", wire::decode<sc_DayTask_GET_INFO>, nullptr},
    {8004, "message_sc_GET_FUND_LIST", wire::decode<sc_GET_FUND_LIST>, nullptr},
};

}  // namespace

BuiltRequest cs_Children_List(int type) {
    return buildCommandRequest(preloadRequests->message_cs_Children_List, type);
}
BuiltRequest cs_guanqiaGET_INFO(int type) {
    return buildCommandRequest(preloadRequests->message_cs_guanqiaGET_INFO, type);
}
BuiltRequest cs_mailGET_ALL_MAILS(int type) {
    return buildCommandRequest(preloadRequests->message_cs_mailGET_ALL_MAILS, type);
}
BuiltRequest cs_Achievement_GET_INFO(int type) {
    return buildCommandRequest(preloadRequests->message_cs_Achievement_GET_INFO, type);
}
BuiltRequest cs_MainTask_GET_INFO(int type) {
    return buildCommandRequest(preloadRequests->message_cs_MainTask_GET_INFO, type);
}
BuiltRequest cs_DayTask_GET_INFO(int type) {
    return buildCommandRequest(preloadRequests->message_cs_DayTask_GET_INFO, type);
}
BuiltRequest cs_marriage_requestMyList(int type) {
    return buildCommandRequest(preloadRequests->message_cs_marriage_requestMyList, type);
}
BuiltRequest cs_Activity_GetInfoList(int type) {
    return buildCommandRequest(preloadRequests->message_cs_Activity_GetInfoList, type);
}
BuiltRequest cs_Prison_GetList(int type) {
    return buildCommandRequest(preloadRequests->message_cs_Prison_GetList, type);
}
// The one preload request with a field besides the command type, so it goes through buildRequest
// with a record instead of buildCommandRequest. The time must be in milliseconds and stays 64 bits
// wide.
BuiltRequest cs_GET_OFFLINE_MESSAGE(int type, std::int64_t oldMsgTime) {
    cs_GET_OFFLINE_MESSAGE_fields fields;
    fields.oldMsgTime = oldMsgTime;
    return buildRequest(preloadRequests->message_cs_GET_OFFLINE_MESSAGE, type, fields);
}
BuiltRequest cs_GET_FUND_LIST(int type) {
    // Block 8000 is also that of cs_DayTask_GET_INFO, so the caller's type has to tell the two
    // apart; their replies are 8004 and 8001.
    return buildCommandRequest(preloadRequests->message_cs_GET_FUND_LIST, type);
}
BuiltRequest cs_GET_INFO(int type) {
    return buildCommandRequest(preloadRequests->message_cs_GET_INFO, type);
}
BuiltRequest cs_SevenSign_GET_INFO(int type) {
    return buildCommandRequest(preloadRequests->message_cs_SevenSign_GET_INFO, type);
}
BuiltRequest cs_SevenSign_GET_INFO_ROUND_B(int type) {
    return buildCommandRequest(preloadRequests->message_cs_SevenSign_GET_INFO_ROUND_B, type);
}

void ensurePreloadDecoders() {
    // Comes before the table is read, so that decoders brought in by loading the modules are
    // already seen by the check below.
    ProtocolManager::loadModules();
    ProtocolState& st = ProtocolManager::state();
    for (const MessageModule& module : kPreloadDecoders) {
        // Checked id by id: if 8001 is already served, that entry is skipped and 8004 can still be
        // registered. Without the check, an entry here would compete with a feature's fuller
        // handling of the same id.
        if (!st.protocol.count(module.MsgId)) ProtocolManager::register_(module.MsgId, module);
    }
}

}  // namespace game
