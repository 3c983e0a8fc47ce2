#include "client/message/message_heart.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "platform/engine/Context.h"

namespace game {

namespace {
struct HeartParams : MsgRecord {
    int type = 0;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        return true;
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

bool HeartReply::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("serverTime", serverTime);
    v("shuyuan", shuyuan);
    v("xuanfang", xuanfang);
    v("yamen", yamen);
    v("huanggong", huanggong);
    v("paihangbang", paihangbang);
    v("jiulou", jiulou);
    v("laofang", laofang);
    return true;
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
