#include "client/message/preload/preloadMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {

namespace {

struct TypeParams : MsgRecord {
    int type = 0;
    std::optional<std::int64_t> oldMsgTime;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        if (oldMsgTime) v("oldMsgTime", *oldMsgTime);
        return true;
    }
};

BuiltRequest build(RequestModule& module, int type, std::optional<std::int64_t> oldMsgTime = std::nullopt) {
    int uniqueId = 0;
    host::ByteBuffer& buffer = beginRequest(module, type, uniqueId);
    if (oldMsgTime) buffer.WriteLong(*oldMsgTime);
    if (gameDef->MsgLogEnable) {
        TypeParams params;
        params.type = type;
        params.oldMsgTime = oldMsgTime;
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

template <class T>
std::unique_ptr<T> begin(host::ByteBuffer& buffer) {
    auto reply = std::make_unique<T>();
    reply->result = buffer.ReadShort();
    return reply;
}

std::unique_ptr<MsgData> decodeChildren(host::ByteBuffer& b) {
    auto r = begin<sc_Children_List>(b);
    if (r->result == 0) r->chlidrenlist = recordRead::list<p_children>(b, p_children_read);
    return r;
}
std::unique_ptr<MsgData> decodeGuanqia(host::ByteBuffer& b) {
    auto r = begin<GuanqiaInfo>(b);
    if (r->result != 0) return r;
    r->guanQiaSid = b.ReadInt();
    r->juqing = b.ReadByte();
    r->fightTime = b.ReadLong();
    r->maxLife = b.ReadLong();
    r->life = b.ReadLong();
    r->menke = recordRead::shorts(b);
    return r;
}
std::unique_ptr<MsgData> decodeAchievements(host::ByteBuffer& b) {
    auto r = begin<sc_Achievement_GET_INFO>(b);
    if (r->result == 0) r->list = recordRead::list<p_achievement>(b, p_achievement_read);
    return r;
}
std::unique_ptr<MsgData> decodeMainTask(host::ByteBuffer& b) {
    auto r = begin<sc_MainTask_GET_INFO>(b);
    if (r->result == 0) r->mainTask = p_mainTask_read(b);
    return r;
}
std::unique_ptr<MsgData> decodeDayTask(host::ByteBuffer& b) {
    auto r = begin<sc_DayTask_GET_INFO>(b);
    if (r->result != 0) return r;
    r->activePoint = b.ReadInt();
    r->getActivePointList = recordRead::ints(b);
    r->list = recordRead::list<p_dayTask>(b, p_dayTask_read);
    return r;
}
std::unique_ptr<MsgData> decodeFunds(host::ByteBuffer& b) {
    auto r = begin<sc_GET_FUND_LIST>(b);
    if (r->result == 0) r->fundList = recordRead::list<p_fund>(b, p_fund_read);
    return r;
}

constexpr MessageModule kPreloadDecoders[] = {
    {5000, "message_sc_Children_List", decodeChildren, nullptr},
    {7501, "message_sc_guanqiaGET_INFO", decodeGuanqia, nullptr},
    {7901, "message_sc_Achievement_GET_INFO", decodeAchievements, nullptr},
    {1701, "message_sc_MainTask_GET_INFO", decodeMainTask, nullptr},
    {8001, "message_sc_DayTask_GET_INFO", decodeDayTask, nullptr},
    {8004, "message_sc_GET_FUND_LIST", decodeFunds, nullptr},
};

}  // namespace

p_mainTask p_mainTask_read(host::ByteBuffer& buffer) {
    p_mainTask r;
    r.sid = buffer.ReadInt();
    r.value = buffer.ReadLong();
    r.getAward = buffer.ReadBoolean();
    return r;
}

p_dayTask p_dayTask_read(host::ByteBuffer& buffer) {
    p_dayTask r;
    r.sid = buffer.ReadInt();
    r.kind = buffer.ReadInt();
    r.value = buffer.ReadLong();
    r.getAward = buffer.ReadBoolean();
    return r;
}

bool p_mainTask::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("value", value);
    v("getAward", getAward);
    return true;
}
bool p_dayTask::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("kind", kind);
    v("value", value);
    v("getAward", getAward);
    return true;
}
bool sc_Children_List::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("chlidrenlist", chlidrenlist);
    return true;
}
bool sc_Achievement_GET_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("list", list);
    return true;
}
bool sc_MainTask_GET_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("mainTask", mainTask);
    return true;
}
bool sc_DayTask_GET_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("activePoint", activePoint);
    v("getActivePointList", getActivePointList);
    v("list", list);
    return true;
}
bool sc_GET_FUND_LIST::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("fundList", fundList);
    return true;
}

BuiltRequest cs_Children_List(int type) {
    return build(preloadRequests->message_cs_Children_List, type);
}
BuiltRequest cs_guanqiaGET_INFO(int type) {
    return build(preloadRequests->message_cs_guanqiaGET_INFO, type);
}
BuiltRequest cs_mailGET_ALL_MAILS(int type) {
    return build(preloadRequests->message_cs_mailGET_ALL_MAILS, type);
}
BuiltRequest cs_Achievement_GET_INFO(int type) {
    return build(preloadRequests->message_cs_Achievement_GET_INFO, type);
}
BuiltRequest cs_MainTask_GET_INFO(int type) {
    return build(preloadRequests->message_cs_MainTask_GET_INFO, type);
}
BuiltRequest cs_DayTask_GET_INFO(int type) {
    return build(preloadRequests->message_cs_DayTask_GET_INFO, type);
}
BuiltRequest cs_marriage_requestMyList(int type) {
    return build(preloadRequests->message_cs_marriage_requestMyList, type);
}
BuiltRequest cs_Activity_GetInfoList(int type) {
    return build(preloadRequests->message_cs_Activity_GetInfoList, type);
}
BuiltRequest cs_Prison_GetList(int type) {
    return build(preloadRequests->message_cs_Prison_GetList, type);
}
BuiltRequest cs_GET_OFFLINE_MESSAGE(int type, std::int64_t oldMsgTime) {
    return build(preloadRequests->message_cs_GET_OFFLINE_MESSAGE, type, oldMsgTime);
}
BuiltRequest cs_GET_FUND_LIST(int type) {
    return build(preloadRequests->message_cs_GET_FUND_LIST, type);
}
BuiltRequest cs_GET_INFO(int type) {
    return build(preloadRequests->message_cs_GET_INFO, type);
}
BuiltRequest cs_SevenSign_GET_INFO(int type) {
    return build(preloadRequests->message_cs_SevenSign_GET_INFO, type);
}
BuiltRequest cs_SevenSign_GET_INFO_ROUND_B(int type) {
    return build(preloadRequests->message_cs_SevenSign_GET_INFO_ROUND_B, type);
}

void ensurePreloadDecoders() {
    ProtocolManager::loadModules();
    ProtocolState& st = ProtocolManager::state();
    for (const MessageModule& module : kPreloadDecoders) {
        if (!st.protocol.count(module.MsgId)) ProtocolManager::register_(module.MsgId, module);
    }
}

}  // namespace game
