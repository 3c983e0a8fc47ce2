#pragma once
// The punitive expedition's wire block 6100: the expedition state p_taofa_info with its targets
// p_taofa_enemy, the extra-award record p_taofa_extraAward (no message carries it), and the five
// requests with their replies 6101 to 6105 (state, fight, sweep, ranking, sweep costs).

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/item/itemRecords.h"
#include "client/message/records/p_award.h"
#include "client/message/records/playerRecords.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

// One target of a wave.
struct p_taofa_enemy : MsgRecord {
    std::int8_t index = 0;        // place 1 to 3: selects its entries in the wave's row
    std::int64_t wuli = 0;        // force
    std::int64_t soldier = 0;     // left
    std::int64_t maxSoldier = 0;  // at full strength
    std::int32_t sid = 0;         // t_crusade id of its wave
    p_award extraAward;
    GAME_FIELDS(p_taofa_enemy, index, wuli, soldier, maxSoldier, sid, extraAward)
};

// The expedition's state: the current wave and its targets in place order.
struct p_taofa_info : MsgRecord {
    std::int32_t sid = 0;
    std::vector<p_taofa_enemy> targetList;
    GAME_FIELDS(p_taofa_info, sid, targetList)
};

struct p_taofa_extraAward : MsgRecord {
    std::int32_t wifeId = 0;
    std::int32_t addCharm = 0;
    std::int32_t guestId = 0;
    std::int32_t skillExp = 0;
    std::vector<p_simple_item> items;
    GAME_FIELDS(p_taofa_extraAward, wifeId, addCharm, guestId, skillExp, items)
};

struct sc_taofa_get_info : MsgData {  // 6101
    p_taofa_info taoFaInfo;
    GAME_REPLY_FIELDS(sc_taofa_get_info, taoFaInfo)
};

struct sc_taofa_fight : MsgData {  // 6102
    std::int32_t zhengji = 0;
    std::int32_t score = 0;
    bool iswin = false;
    std::int64_t beforeSoldier = 0;
    std::int64_t lossSoilder = 0;
    p_award award;
    p_taofa_info newTaoFaInfo;
    GAME_REPLY_FIELDS(sc_taofa_fight, zhengji, score, iswin, beforeSoldier, lossSoilder, award, newTaoFaInfo)
};

struct sc_taofa_onekey_fight : MsgData {  // 6103
    std::int32_t totalWave = 0;
    std::int32_t zhengji = 0;
    std::int32_t score = 0;
    p_award award;
    p_taofa_info newTaoFaInfo;
    GAME_REPLY_FIELDS(sc_taofa_onekey_fight, totalWave, zhengji, score, award, newTaoFaInfo)
};

struct sc_taofa_get_rank : MsgData {  // 6104
    std::int32_t selfRank = 0;        // 0 or less: not ranked
    std::int32_t selfScore = 0;
    std::vector<p_rank> rankList;
    GAME_REPLY_FIELDS(sc_taofa_get_rank, selfRank, selfScore, rankList)
};

struct sc_taofa_get_onekey_fight : MsgData {    // 6105
    std::vector<std::int64_t> costSoldierList;  // entry i: the i-th wave from the current one
    GAME_REPLY_FIELDS(sc_taofa_get_onekey_fight, costSoldierList)
};

struct TaofaRequestModules {
    RequestModule message_cs_taofa_get_info{6100, "message_cs_taofa_get_info", 0, {}};
    RequestModule message_cs_taofa_fight{6100, "message_cs_taofa_fight", 0, {}};
    RequestModule message_cs_taofa_onekey_fight{6100, "message_cs_taofa_onekey_fight", 0, {}};
    RequestModule message_cs_taofa_get_rank{6100, "message_cs_taofa_get_rank", 0, {}};
    RequestModule message_cs_taofa_get_onekey_fight{6100, "message_cs_taofa_get_onekey_fight", 0, {}};
};
inline constexpr engine::Singleton<TaofaRequestModules> taofaRequests{};

BuiltRequest cs_taofa_get_info(int commandType);
// sid: the current wave; index: the target's place 1 to 3.
struct cs_taofa_fight_fields : MsgRecord {
    std::int32_t sid = 0;
    std::int8_t index = 0;
    GAME_FIELDS(cs_taofa_fight_fields, sid, index)
};
BuiltRequest cs_taofa_fight(int commandType, std::int32_t sid, std::int8_t index);
// sid: the last wave to sweep.
struct cs_taofa_onekey_fight_fields : MsgRecord {
    std::int32_t sid = 0;
    GAME_FIELDS(cs_taofa_onekey_fight_fields, sid)
};
BuiltRequest cs_taofa_onekey_fight(int commandType, std::int32_t sid);
BuiltRequest cs_taofa_get_rank(int commandType);
BuiltRequest cs_taofa_get_onekey_fight(int commandType);

}  // namespace game
