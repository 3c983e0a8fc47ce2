#pragma once
// The stages' requests and replies (block 7500). The stage info request and its reply (7501, the
// stage state `GuanqiaInfo`) are the main-city preload's; this module adds the fight (2), the
// story read (3), the retainer revive (4) and the one-key fight (5). The fight request carries
// the retainer in 16 bits, the revive request in 32 bits.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/guanqia/guanqiaInfo.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>

namespace game {

// Replies 7502 and 7505: the outcome, the wave fought, the reward, the stage state after the
// fight and the soldiers the player lost.
struct sc_guanqiaFIGHT : MsgData {
    std::int8_t win = 0;  // 1 won, 0 lost
    std::int32_t lastGuanqiaId = 0;
    p_award award;
    GuanqiaInfo state;  // guanQiaSid, juqing, fightTime, maxLife, life, menke
    std::int64_t lossSoilder = 0;
    // The stage state sits between the reward and the loss without a result of its own, and is
    // logged flat under its own names, as the stage info reply logs it.
    static void readWire(host::ByteBuffer& buffer, sc_guanqiaFIGHT& r);
    bool visitFields(FieldVisitor& v) const override;
};
using sc_ONE_KEY_FIGHT = sc_guanqiaFIGHT;

// Replies 7503 and 7504: the result only.
struct sc_guanqiaReadStory : MsgData {
    GAME_REPLY_FIELDS(sc_guanqiaReadStory)
};
struct sc_guanqiaADD_MENKE_FIGHT_COUNT : MsgData {
    GAME_REPLY_FIELDS(sc_guanqiaADD_MENKE_FIGHT_COUNT)
};

struct GuanqiaRequestModules {
    RequestModule message_cs_guanqiaFIGHT{7500, "message_cs_guanqiaFIGHT", 0, {}};
    RequestModule message_cs_guanqiaReadStory{7500, "message_cs_guanqiaReadStory", 0, {}};
    RequestModule message_cs_guanqiaADD_MENKE_FIGHT_COUNT{
        7500, "message_cs_guanqiaADD_MENKE_FIGHT_COUNT", 0, {}};
    RequestModule message_cs_ONE_KEY_FIGHT{7500, "message_cs_ONE_KEY_FIGHT", 0, {}};
};
inline constexpr engine::Singleton<GuanqiaRequestModules> guanqiaRequests{};

// Command 2: 0 for a soldier wave, the striking retainer for a boss wave (16-bit).
struct cs_guanqiaFIGHT_fields : MsgRecord {
    std::int16_t menkeSid = 0;
    GAME_FIELDS(cs_guanqiaFIGHT_fields, menkeSid)
};
BuiltRequest cs_guanqiaFIGHT(int type, std::int16_t menkeSid);
// Command 3: no field.
BuiltRequest cs_guanqiaReadStory(int type);
// Command 4: the retainer to revive (32-bit).
struct cs_guanqiaADD_MENKE_FIGHT_COUNT_fields : MsgRecord {
    std::int32_t menkeSid = 0;
    GAME_FIELDS(cs_guanqiaADD_MENKE_FIGHT_COUNT_fields, menkeSid)
};
BuiltRequest cs_guanqiaADD_MENKE_FIGHT_COUNT(int type, std::int32_t menkeSid);
// Command 5: the current wave's id (32-bit).
struct cs_ONE_KEY_FIGHT_fields : MsgRecord {
    std::int32_t fightSid = 0;
    GAME_FIELDS(cs_ONE_KEY_FIGHT_fields, fightSid)
};
BuiltRequest cs_ONE_KEY_FIGHT(int type, std::int32_t fightSid);

}  // namespace game
