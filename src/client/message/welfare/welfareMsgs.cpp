#include "client/message/welfare/welfareMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

namespace {

struct SignParams : MsgRecord {
    int type = 0;
    std::optional<bool> repair;
    void toJson(nlohmann::json& out) const override {
        MsgRecord::toJson(out);
        out["type"] = type;
        if (repair) out["repair"] = *repair;
    }
};

BuiltRequest build(RequestModule& module, int type, std::optional<bool> repair = std::nullopt) {
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    if (repair) b.WriteBoolean(*repair);
    if (gameDef->MsgLogEnable) {
        SignParams params;
        params.type = type;
        params.repair = repair;
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

template <class T>
std::unique_ptr<MsgData> decodeSign(host::ByteBuffer& b) {
    return recordRead::reply<T>(b, [](T& r, host::ByteBuffer& in) {
        wire::readInto(in, r.award);
        r.vipAward = wire::readList<p_award>(in);
    });
}

std::unique_ptr<MsgData> decodeSecondDay(host::ByteBuffer& b) {
    return recordRead::reply<sc_playerLOGIN_SECOND_DAY_AWARD>(
        b, [](sc_playerLOGIN_SECOND_DAY_AWARD& r, host::ByteBuffer& in) { wire::readInto(in, r.award); });
}

}  // namespace

bool sc_playerGET_SIGN_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("award", award);
    v("vipAward", vipAward);
    return true;
}

bool sc_playerLOGIN_SECOND_DAY_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("award", award);
    return true;
}

BuiltRequest cs_playerGET_SIGN_AWARD(int type, bool repair) {
    return build(welfareRequests->message_cs_playerGET_SIGN_AWARD, type, repair);
}
BuiltRequest cs_playerGET_SIGN_EXTRA_AWARD(int type) {
    return build(welfareRequests->message_cs_playerGET_SIGN_EXTRA_AWARD, type);
}
BuiltRequest cs_playerLOGIN_SECOND_DAY_AWARD(int type) {
    return build(welfareRequests->message_cs_playerLOGIN_SECOND_DAY_AWARD, type);
}

GAME_REGISTER_MESSAGE(7603, "message_sc_playerGET_SIGN_AWARD", decodeSign<sc_playerGET_SIGN_AWARD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7610, "message_sc_playerGET_SIGN_EXTRA_AWARD",
                      decodeSign<sc_playerGET_SIGN_EXTRA_AWARD>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7609, "message_sc_playerLOGIN_SECOND_DAY_AWARD", decodeSecondDay,
                      ProtocolManager::broadcast)

}  // namespace game
