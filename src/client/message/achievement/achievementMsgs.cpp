#include "client/message/achievement/achievementMsgs.h"

#include "client/message/Request.h"

namespace game {

void sc_Achievement_GET_AWARD::readWire(host::ByteBuffer& b, sc_Achievement_GET_AWARD& r) {
    r.result = b.ReadShort();
    if (r.result != 0) return;
    r.achievement = p_achievement_read(b);
    wire::readInto(b, r.award);
}

void sc_broadcast_resetAchievement::readWire(host::ByteBuffer& b, sc_broadcast_resetAchievement& r) {
    r.achievement = p_achievement_read(b);
}

BuiltRequest cs_Achievement_GET_AWARD(int type, std::int16_t kind) {
    cs_Achievement_GET_AWARD_fields fields;
    fields.kind = kind;
    return buildRequest(achievementRequests->message_cs_Achievement_GET_AWARD, type, fields);
}

void p_achievement_write(host::ByteBuffer& b, const p_achievement& r) {
    b.WriteInt(r.sid);
    b.WriteInt(r.kind);
    b.WriteLong(r.value);
    b.WriteBoolean(r.getAward);
}

GAME_REGISTER_MESSAGE(7902, "message_sc_Achievement_GET_AWARD", wire::decode<sc_Achievement_GET_AWARD>,
                      ProtocolManager::broadcast)

}  // namespace game
