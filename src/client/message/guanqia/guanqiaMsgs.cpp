/*
 * Builds the stage requests and reads the fight reply, which both the single fight and the one-key
 * fight answer with. Each builder fills a small field record and hands it, with its request module
 * and the caller's command type, to the shared request builder. The registrations at the end tie
 * each reply id to its decoder and to broadcast delivery.
 */
#include "client/message/guanqia/guanqiaMsgs.h"

#include "client/message/Request.h"

namespace game {

// The reads must stay in this order, since the buffer has no field names to catch a swap.
void sc_guanqiaFIGHT::readWire(host::ByteBuffer& b, sc_guanqiaFIGHT& r) {
    r.result = b.ReadShort();
    // A refused fight carries nothing after the result, so the other fields keep their defaults.
    if (r.result != 0) return;
    r.win = b.ReadByte();
    r.lastGuanqiaId = b.ReadInt();
    wire::readInto(b, r.award);
    GuanqiaInfo& s = r.state;
    s.guanQiaSid = b.ReadInt();
    s.juqing = b.ReadByte();
    s.fightTime = b.ReadLong();
    s.maxLife = b.ReadLong();
    s.life = b.ReadLong();
    s.menke = wire::readList<std::int16_t>(b);
    r.lossSoilder = b.ReadLong();
}

// Stops at the same point as the reader, so a refused fight logs its result alone and not a row of
// defaults.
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

// The parameter is 16 bits wide: a sid of 40000 would arrive as -25536, so callers must stay at or
// below 32767.
BuiltRequest cs_guanqiaFIGHT(int type, std::int16_t menkeSid) {
    cs_guanqiaFIGHT_fields fields;
    fields.menkeSid = menkeSid;
    return buildRequest(guanqiaRequests->message_cs_guanqiaFIGHT, type, fields);
}

BuiltRequest cs_guanqiaReadStory(int type) {
    return buildCommandRequest(guanqiaRequests->message_cs_guanqiaReadStory, type);
}

BuiltRequest cs_guanqiaADD_MENKE_FIGHT_COUNT(int type, std::int32_t menkeSid) {
    cs_guanqiaADD_MENKE_FIGHT_COUNT_fields fields;
    fields.menkeSid = menkeSid;
    return buildRequest(guanqiaRequests->message_cs_guanqiaADD_MENKE_FIGHT_COUNT, type, fields);
}

BuiltRequest cs_ONE_KEY_FIGHT(int type, std::int32_t fightSid) {
    cs_ONE_KEY_FIGHT_fields fields;
    fields.fightSid = fightSid;
    return buildRequest(guanqiaRequests->message_cs_ONE_KEY_FIGHT, type, fields);
}

// Ids are block plus command, 7500 + 2 = 7502; 7505 decodes into the same type as 7502 through an
// alias.
GAME_REGISTER_MESSAGE(7501, "message_sc_guanqiaGET_INFO", wire::decode<GuanqiaInfo>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7502, "message_sc_guanqiaFIGHT", wire::decode<sc_guanqiaFIGHT>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7503, "message_sc_guanqiaReadStory", wire::decode<sc_guanqiaReadStory>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7504, "message_sc_guanqiaADD_MENKE_FIGHT_COUNT",
                      wire::decode<sc_guanqiaADD_MENKE_FIGHT_COUNT>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7505, "message_sc_ONE_KEY_FIGHT", wire::decode<sc_ONE_KEY_FIGHT>,
                      ProtocolManager::broadcast)

}  // namespace game
