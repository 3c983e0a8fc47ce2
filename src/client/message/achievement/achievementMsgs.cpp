#include "client/message/achievement/achievementMsgs.h"

#include "client/common/gameTools.h"
#include "client/gameData/task/taskStore.h"
#include "client/message/task/taskMsgs.h"
#include "client/message/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

namespace {

std::unique_ptr<MsgData> decodeAward(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_Achievement_GET_AWARD>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->achievement = p_achievement_read(b);
    r->award = wire::read<p_award>(b);
    return r;
}

std::unique_ptr<MsgData> decodePush(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_resetAchievement>();
    r->achievement = p_achievement_read(b);
    return r;
}

}  // namespace

bool sc_Achievement_GET_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("achievement", achievement);
    v("award", award);
    return true;
}
bool sc_broadcast_resetAchievement::visitFields(FieldVisitor& v) const {
    v("achievement", achievement);
    return true;
}

BuiltRequest cs_Achievement_GET_AWARD(int type, std::int16_t kind) {
    return buildClaimRequest(achievementRequests->message_cs_Achievement_GET_AWARD, type, "kind", kind);
}

void p_achievement_write(host::ByteBuffer& b, const p_achievement& r) {
    b.WriteInt(r.sid);
    b.WriteInt(r.kind);
    b.WriteLong(r.value);
    b.WriteBoolean(r.getAward);
}

void message_sc_broadcast_resetAchievement_callBack(const sc_broadcast_resetAchievement& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30016), push);
    if (!taskStore::replaceAchievement(push.achievement))
        gameTools::logWarning("achievement kind " + std::to_string(push.achievement.kind) +
                              " is not in the player's list; push 30016 dropped");
    taskStore::broadcastAchievementChange();
}

GAME_REGISTER_MESSAGE(7902, "message_sc_Achievement_GET_AWARD", decodeAward, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30016, "message_sc_broadcast_resetAchievement", decodePush, [](int, const MsgData& d) {
    if (const auto* push = msgAs<sc_broadcast_resetAchievement>(d))
        message_sc_broadcast_resetAchievement_callBack(*push);
})

}  // namespace game
