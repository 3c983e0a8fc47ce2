#include "client/message/task/taskMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/gameData/task/taskStore.h"
#include "client/message/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

namespace {

struct ClaimParams : MsgRecord {
    int type = 0;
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

namespace {

template <class T>
std::unique_ptr<T> begin(host::ByteBuffer& b) {
    auto r = std::make_unique<T>();
    r->result = b.ReadShort();
    return r;
}

std::unique_ptr<MsgData> decodeMainAward(host::ByteBuffer& b) {
    auto r = begin<sc_MainTask_GET_AWARD>(b);
    if (r->result != 0) return r;
    r->award = wire::read<p_award>(b);
    r->mainTask = p_mainTask_read(b);
    return r;
}

std::unique_ptr<MsgData> decodeDayAward(host::ByteBuffer& b) {
    auto r = begin<sc_DayTask_GET_AWARD>(b);
    if (r->result != 0) return r;
    r->activePoint = b.ReadInt();
    r->dayTask = p_dayTask_read(b);
    r->award = wire::read<p_award>(b);
    return r;
}

std::unique_ptr<MsgData> decodeChestAward(host::ByteBuffer& b) {
    auto r = begin<sc_DayTask_GET_ACTIVE_POINT_AWARD>(b);
    if (r->result == 0) r->award = wire::read<p_award>(b);
    return r;
}

std::unique_ptr<MsgData> decodeMainPush(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_refreshMainTask>();
    r->mainTask = p_mainTask_read(b);
    return r;
}

std::unique_ptr<MsgData> decodeDayPush(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_resetDayTask>();
    r->dayTask = p_dayTask_read(b);
    return r;
}

template <class T>
void deliverPush(void (*handler)(const T&), const MsgData& data) {
    if (const T* push = msgAs<T>(data)) handler(*push);
}

}  // namespace

void p_mainTask_write(host::ByteBuffer& b, const p_mainTask& r) {
    b.WriteInt(r.sid);
    b.WriteLong(r.value);
    b.WriteBoolean(r.getAward);
}

void p_dayTask_write(host::ByteBuffer& b, const p_dayTask& r) {
    b.WriteInt(r.sid);
    b.WriteInt(r.kind);
    b.WriteLong(r.value);
    b.WriteBoolean(r.getAward);
}

bool sc_MainTask_GET_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("award", award);
    v("mainTask", mainTask);
    return true;
}
bool sc_DayTask_GET_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("activePoint", activePoint);
    v("dayTask", dayTask);
    v("award", award);
    return true;
}
bool sc_DayTask_GET_ACTIVE_POINT_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("award", award);
    return true;
}
bool sc_broadcast_refreshMainTask::visitFields(FieldVisitor& v) const {
    v("mainTask", mainTask);
    return true;
}
bool sc_broadcast_resetDayTask::visitFields(FieldVisitor& v) const {
    v("dayTask", dayTask);
    return true;
}

BuiltRequest cs_MainTask_GET_AWARD(int type) {
    return buildClaimRequest(taskRequests->message_cs_MainTask_GET_AWARD, type, nullptr, 0);
}
BuiltRequest cs_DayTask_GET_AWARD(int type, std::int16_t value) {
    return buildClaimRequest(taskRequests->message_cs_DayTask_GET_AWARD, type, type == 3 ? "sid" : "kind",
                             value);
}
BuiltRequest cs_DayTask_GET_ACTIVE_POINT_AWARD(int type, std::int16_t sid) {
    return buildClaimRequest(taskRequests->message_cs_DayTask_GET_ACTIVE_POINT_AWARD, type, "sid", sid);
}

void message_sc_broadcast_refreshMainTask_callBack(const sc_broadcast_refreshMainTask& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30013), push);
    taskStore::setMainTask(push.mainTask);
}

void message_sc_broadcast_resetDayTask_callBack(const sc_broadcast_resetDayTask& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30015), push);
    if (!taskStore::replaceDayTask(push.dayTask))
        gameTools::logWarning("daily task " + std::to_string(push.dayTask.sid) +
                              " is not among the day's tasks; push 30015 dropped");
    taskStore::broadcastDayTaskChange();
}

GAME_REGISTER_MESSAGE(1702, "message_sc_MainTask_GET_AWARD", decodeMainAward, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8002, "message_sc_DayTask_GET_AWARD", decodeDayAward, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8003, "message_sc_DayTask_GET_ACTIVE_POINT_AWARD", decodeChestAward,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30013, "message_sc_broadcast_refreshMainTask", decodeMainPush,
                      [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_refreshMainTask_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30015, "message_sc_broadcast_resetDayTask", decodeDayPush, [](int, const MsgData& d) {
    deliverPush(message_sc_broadcast_resetDayTask_callBack, d);
})

}  // namespace game
