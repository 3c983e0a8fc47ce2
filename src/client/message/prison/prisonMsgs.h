#pragma once
// The prison's wire block 1300: the prisoner record, the list reply (1301, kept on the player
// record as laofangData), the punishment (2, reply 1302) and the one-key punishment (3, reply
// 1303: decoded, never sent: the one-key punishment goes through 2 with isonekey 1), and the
// new-prisoner push 30026, which is only logged. The list request itself (command 1) is one of
// the main-city preloads (message/preload).

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

// One corrupt official held.
struct p_prisoner : MsgRecord {
    std::int16_t sid = 0;  // t_prisoner id
    std::int32_t hp = 0;   // health left; 0 or less: finished
    GAME_FIELDS(p_prisoner, sid, hp)
};

struct sc_Prison_GetList : MsgData {    // 1301
    std::int32_t nowfame = 0;           // current prestige
    std::int32_t addfame = 0;           // prestige gained per day
    std::int32_t maxfame = 0;           // prestige cap
    std::vector<p_prisoner> prisoners;  // in the server's order; finished ones stay
    GAME_REPLY_FIELDS(sc_Prison_GetList, nowfame, addfame, maxfame, prisoners)
};

struct sc_Prison_Punish : MsgData {  // 1302
    std::int32_t nowfame = 0;        // prestige left
    std::int32_t nowhp = 0;          // the punished prisoner's health left
    p_award award;
    GAME_REPLY_FIELDS(sc_Prison_Punish, nowfame, nowhp, award)
};

struct sc_Prison_OneKeyPunish : MsgData {  // 1303
    std::int32_t nowfame = 0;
    p_award award;
    GAME_REPLY_FIELDS(sc_Prison_OneKeyPunish, nowfame, award)
};

// Push 30026: a prisoner taken, his record's fields at the push's top level. The client learns
// of him from the next list reply.
struct sc_broadcast_sendNewPrisoner : MsgData {
    std::int16_t sid = 0;
    std::int32_t hp = 0;
    GAME_FIELDS(sc_broadcast_sendNewPrisoner, sid, hp)
};
// Writes the push to the message log; changes nothing else.
void message_sc_broadcast_sendNewPrisoner_callBack(const sc_broadcast_sendNewPrisoner& push);

struct PrisonRequestModules {
    RequestModule message_cs_Prison_Punish{1300, "message_cs_Prison_Punish", 0, {}};
    RequestModule message_cs_Prison_OneKeyPunish{1300, "message_cs_Prison_OneKeyPunish", 0, {}};
};
inline constexpr engine::Singleton<PrisonRequestModules> prisonRequests{};

// isonekey: 1 when the one-key box is ticked, else 0; sid: the prisoner punished.
struct cs_Prison_Punish_fields : MsgRecord {
    std::int16_t isonekey = 0;
    std::int32_t sid = 0;
    GAME_FIELDS(cs_Prison_Punish_fields, isonekey, sid)
};
BuiltRequest cs_Prison_Punish(int commandType, std::int16_t isonekey, std::int32_t sid);
BuiltRequest cs_Prison_OneKeyPunish(int commandType);

}  // namespace game
