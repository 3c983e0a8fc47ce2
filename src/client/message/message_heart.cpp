#include "client/message/message_heart.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "platform/engine/Context.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {
struct HeartParams : MsgRecord {
    int type = 0;
    void toJson(nlohmann::json& out) const override {
        MsgRecord::toJson(out);
        out["type"] = type;
    }
};
}  // namespace

BuiltRequest cs_heart(int type) {
    auto& module = engine::Context::current().get<message_cs_heart>();
    int uniqueId = 0;
    beginRequest(module, type, uniqueId);
    if (gameDef->MsgLogEnable) {
        HeartParams params;
        params.type = type;
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

void HeartReply::toJson(nlohmann::json& out) const {
    MsgData::toJson(out);
    if (result != 0) return;
    out["serverTime"] = serverTime;
    out["shuyuan"] = shuyuan;
    out["xuanfang"] = xuanfang;
    out["yamen"] = yamen;
    out["huanggong"] = huanggong;
    out["paihangbang"] = paihangbang;
    out["jiulou"] = jiulou;
    out["laofang"] = laofang;
}

std::unique_ptr<MsgData> message_sc_heart_decode(host::ByteBuffer& buffer) {
    auto reply = std::make_unique<HeartReply>();
    reply->result = buffer.ReadShort();
    if (reply->result != 0) return reply;
    reply->serverTime = buffer.ReadLong();
    reply->shuyuan = buffer.ReadBoolean();
    reply->xuanfang = buffer.ReadBoolean();
    reply->yamen = buffer.ReadBoolean();
    reply->huanggong = buffer.ReadBoolean();
    reply->paihangbang = buffer.ReadBoolean();
    reply->jiulou = buffer.ReadBoolean();
    reply->laofang = buffer.ReadBoolean();
    return reply;
}

GAME_REGISTER_MESSAGE(message_sc_heart)

}  // namespace game
