#include "client/message/guanqia/guanqiaMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/records/RecordRead.h"

#include <memory>
#include <string_view>

namespace game {

namespace {

struct OneFieldParams : MsgRecord {
    int type = 0;
    std::string_view name;
    std::int64_t value = 0;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        if (!name.empty()) v(name, value);
        return true;
    }
};

// The command type and at most one field of `width` bytes (0: none, 2 or 4).
BuiltRequest build(RequestModule& module, int type, std::string_view name, std::int64_t value, int width) {
    int uniqueId = 0;
    host::ByteBuffer& buffer = beginRequest(module, type, uniqueId);
    if (width == 2) buffer.WriteShort(static_cast<std::int16_t>(value));
    if (width == 4) buffer.WriteInt(static_cast<std::int32_t>(value));
    if (gameDef->MsgLogEnable) {
        OneFieldParams params;
        params.type = type;
        params.name = name;
        params.value = value;
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

std::unique_ptr<MsgData> decodeFight(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_guanqiaFIGHT>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->win = b.ReadByte();
    r->lastGuanqiaId = b.ReadInt();
    wire::readInto(b, r->award);
    GuanqiaInfo& s = r->state;
    s.guanQiaSid = b.ReadInt();
    s.juqing = b.ReadByte();
    s.fightTime = b.ReadLong();
    s.maxLife = b.ReadLong();
    s.life = b.ReadLong();
    s.menke = recordRead::shorts(b);
    r->lossSoilder = b.ReadLong();
    return r;
}

template <class T>
std::unique_ptr<MsgData> decodeResult(host::ByteBuffer& b) {
    auto r = std::make_unique<T>();
    r->result = b.ReadShort();
    return r;
}

}  // namespace

bool sc_guanqiaFIGHT::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("win", win);
    v("lastGuanqiaId", lastGuanqiaId);
    v("award", award);
    v("guanQiaSid", state.guanQiaSid);
    v("juqing", state.juqing);
    v("fightTime", state.fightTime);
    v("maxLife", state.maxLife);
    v("life", state.life);
    v("menke", state.menke);
    v("lossSoilder", lossSoilder);
    return true;
}

BuiltRequest cs_guanqiaFIGHT(int type, std::int16_t menkeSid) {
    return build(guanqiaRequests->message_cs_guanqiaFIGHT, type, "menkeSid", menkeSid, 2);
}

BuiltRequest cs_guanqiaReadStory(int type) {
    return build(guanqiaRequests->message_cs_guanqiaReadStory, type, {}, 0, 0);
}

BuiltRequest cs_guanqiaADD_MENKE_FIGHT_COUNT(int type, std::int32_t menkeSid) {
    return build(guanqiaRequests->message_cs_guanqiaADD_MENKE_FIGHT_COUNT, type, "menkeSid", menkeSid, 4);
}

BuiltRequest cs_ONE_KEY_FIGHT(int type, std::int32_t fightSid) {
    return build(guanqiaRequests->message_cs_ONE_KEY_FIGHT, type, "fightSid", fightSid, 4);
}

GAME_REGISTER_MESSAGE(7502, "message_sc_guanqiaFIGHT", decodeFight, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7503, "message_sc_guanqiaReadStory", decodeResult<sc_guanqiaReadStory>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7504, "message_sc_guanqiaADD_MENKE_FIGHT_COUNT",
                      decodeResult<sc_guanqiaADD_MENKE_FIGHT_COUNT>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7505, "message_sc_ONE_KEY_FIGHT", decodeFight, ProtocolManager::broadcast)

}  // namespace game
