#include "client/message/estate/estateMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

namespace {

struct AnswerParams : MsgRecord {
    int type = 0;
    std::int16_t answerIndex = 0;
    void toJson(nlohmann::json& out) const override {
        MsgRecord::toJson(out);
        out["type"] = type;
        out["answerIndex"] = answerIndex;
    }
};

struct RecoveryParams : MsgRecord {
    int type = 0;
    std::int16_t otype = 0;
    void toJson(nlohmann::json& out) const override {
        MsgRecord::toJson(out);
        out["type"] = type;
        out["otype"] = otype;
    }
};

// The three single collections share one shape: gain, counter, cooldown.
template <class T, std::int64_t T::*Gain>
std::unique_ptr<MsgData> decodeCollection(host::ByteBuffer& b) {
    auto r = std::make_unique<T>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    (*r).*Gain = b.ReadLong();
    r->count = b.ReadInt();
    r->cd = b.ReadInt();
    return r;
}

std::unique_ptr<MsgData> decodeOneKey(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_operate_recovery>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->money = b.ReadLong();
    r->food = b.ReadLong();
    r->soldier = b.ReadLong();
    r->moneycount = b.ReadInt();
    r->foodcount = b.ReadInt();
    r->soldiercount = b.ReadInt();
    r->moneycd = b.ReadInt();
    r->foodcd = b.ReadInt();
    r->soldiercd = b.ReadInt();
    return r;
}

std::unique_ptr<MsgData> decodeResetOperate(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_resetOperate>();
    r->Business = b.ReadInt();
    r->BusinessCD = b.ReadInt();
    r->Agriculture = b.ReadInt();
    r->AgricultureCD = b.ReadInt();
    r->Recruit = b.ReadInt();
    r->RecruitCD = b.ReadInt();
    return r;
}

std::unique_ptr<MsgData> decodeAnswer(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_governmentGET_GOVERNMENT_AWARD>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    wire::readInto(b, r->award);
    r->maxCount = b.ReadShort();
    r->count = b.ReadShort();
    r->eventSid = b.ReadShort();
    r->cd = b.ReadInt();
    return r;
}

}  // namespace

BuiltRequest cs_operate_business(int commandType) {
    return buildCommandRequest(estateRequests->message_cs_operate_business, commandType);
}

BuiltRequest cs_operate_agriculture(int commandType) {
    return buildCommandRequest(estateRequests->message_cs_operate_agriculture, commandType);
}

BuiltRequest cs_operate_recruit(int commandType) {
    return buildCommandRequest(estateRequests->message_cs_operate_recruit, commandType);
}

BuiltRequest cs_operate_onekey(int commandType) {
    return buildCommandRequest(estateRequests->message_cs_operate_onekey, commandType);
}

BuiltRequest cs_operate_recovery(int type, std::int16_t otype) {
    int uniqueId = 0;
    RequestModule& module = estateRequests->message_cs_operate_recovery;
    beginRequest(module, type, uniqueId).WriteShort(otype);
    if (gameDef->MsgLogEnable) {
        RecoveryParams params;
        params.type = type;
        params.otype = otype;
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_governmentGET_GOVERNMENT_AWARD(int commandType, std::int16_t answerIndex) {
    int uniqueId = 0;
    RequestModule& module = estateRequests->message_cs_governmentGET_GOVERNMENT_AWARD;
    beginRequest(module, commandType, uniqueId).WriteShort(answerIndex);
    if (gameDef->MsgLogEnable) {
        AnswerParams params;
        params.type = commandType;
        params.answerIndex = answerIndex;
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

void message_sc_broadcast_resetOperate_callBack(const sc_broadcast_resetOperate& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30018), push);
}

bool sc_operate_business::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("money", money);
    v("count", count);
    v("cd", cd);
    return true;
}

bool sc_operate_agriculture::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("food", food);
    v("count", count);
    v("cd", cd);
    return true;
}

bool sc_operate_recruit::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("soldier", soldier);
    v("count", count);
    v("cd", cd);
    return true;
}

bool sc_operate_recovery::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("money", money);
    v("food", food);
    v("soldier", soldier);
    v("moneycount", moneycount);
    v("foodcount", foodcount);
    v("soldiercount", soldiercount);
    v("moneycd", moneycd);
    v("foodcd", foodcd);
    v("soldiercd", soldiercd);
    return true;
}

bool sc_broadcast_resetOperate::visitFields(FieldVisitor& v) const {
    v("Business", Business);
    v("BusinessCD", BusinessCD);
    v("Agriculture", Agriculture);
    v("AgricultureCD", AgricultureCD);
    v("Recruit", Recruit);
    v("RecruitCD", RecruitCD);
    return true;
}

bool sc_governmentGET_GOVERNMENT_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("award", award);
    v("maxCount", maxCount);
    v("count", count);
    v("eventSid", eventSid);
    v("cd", cd);
    return true;
}

GAME_REGISTER_MESSAGE(6001, "message_sc_operate_business",
                      (decodeCollection<sc_operate_business, &sc_operate_business::money>),
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6002, "message_sc_operate_agriculture",
                      (decodeCollection<sc_operate_agriculture, &sc_operate_agriculture::food>),
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6003, "message_sc_operate_recruit",
                      (decodeCollection<sc_operate_recruit, &sc_operate_recruit::soldier>),
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6005, "message_sc_operate_recovery", decodeOneKey, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7003, "message_sc_governmentGET_GOVERNMENT_AWARD", decodeAnswer,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30018, "message_sc_broadcast_resetOperate", decodeResetOperate,
                      [](int, const MsgData& d) {
                          if (const auto* push = msgAs<sc_broadcast_resetOperate>(d))
                              message_sc_broadcast_resetOperate_callBack(*push);
                      })

}  // namespace game
