#pragma once
// The invading-army dungeon's wire block 1500: the report / ranking row p_warzone_record, the
// shop goods p_warzone_shop, and the eight requests with their replies 1501 to 1508 (state,
// enter, army strike, boss strike, rankings, shop, purchase, token). The shop request is built
// by the rank encoder given command type 6; cs_WarZone_GetWarShop writes the same bytes.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "client/message/records/playerRecords.h"
#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace game {

// One row of the battle report (army phase) or of the damage ranking (boss phase).
struct p_warzone_record : MsgRecord {
    std::int32_t rank = 0;  // place, from 1
    std::string name;
    std::int32_t title = 0;  // not shown
    std::int16_t viplevel = 0;
    std::int32_t warcount = 0;  // report: the count before the item's name
    std::int64_t value = 0;     // report: the item's sid; ranking: the total damage
    GAME_FIELDS(p_warzone_record, rank, name, title, viplevel, warcount, value)
};

// One goods of the shop.
struct p_warzone_shop : MsgRecord {
    std::int32_t itemid = 0;       // t_fubenShop id
    std::int32_t price = 0;        // not used: the client works the price out itself
    std::int32_t buycount = 0;     // purchases still open
    std::int32_t maxbuycount = 0;  // not used
    GAME_FIELDS(p_warzone_shop, itemid, price, buycount, maxbuycount)
};

struct sc_WarZone_GetNowWar : MsgData {  // 1501
    std::int16_t state = 0;              // 0 to 5, see fubenData
    std::string name;                    // the boss killer (state 5)
    std::int64_t timediff = 0;           // server time (s) at which the state ends
    std::int64_t score = 0;
    std::int64_t jifen = 0;  // shop points
    GAME_REPLY_FIELDS(sc_WarZone_GetNowWar, state, name, timediff, score, jifen)
};

struct sc_WarZone_EnterWar : MsgData {  // 1502
    std::int32_t sid = 0;               // t_fubenMonster id standing; 0 none
    std::int64_t hp = 0;
    std::int64_t maxhp = 0;
    std::vector<p_warzone_record> record;
    std::vector<std::int32_t> guests;  // retainers spent this phase, as the wire has them
    std::int32_t playerrank = 0;       // 0: no row in the damage ranking
    std::int64_t damage = 0;           // the player's total damage to the boss
    // Built by setFubenFightData from guests: the spent retainers, each once.
    std::set<std::int32_t> guestSet;
    GAME_REPLY_FIELDS(sc_WarZone_EnterWar, sid, hp, maxhp, record, guests, playerrank, damage)
};

struct sc_WarZone_AttackMongolia : MsgData {  // 1503
    std::int64_t damage = 0;
    std::int32_t monsterid = 0;  // standing after the strike; 0 no wave left
    std::int64_t monsterhp = 0;
    std::int32_t addscore = 0;
    std::int32_t addshopscore = 0;
    p_award award;
    std::vector<p_warzone_record> record;
    GAME_REPLY_FIELDS(sc_WarZone_AttackMongolia, damage, monsterid, monsterhp, addscore, addshopscore, award, record)
};

struct sc_WarZone_AttackVormek : MsgData {  // 1504
    std::int64_t damage = 0;
    std::int64_t monsterhp = 0;  // 0 or less: the boss fell
    std::int64_t monstermaxhp = 0;
    std::int32_t addscore = 0;
    std::int32_t addshopscore = 0;
    GAME_REPLY_FIELDS(sc_WarZone_AttackVormek, damage, monsterhp, monstermaxhp, addscore, addshopscore)
};

struct sc_WarZone_GetWarRank : MsgData {  // 1505
    std::int32_t rankcount = 0;           // -1: not ranked
    std::vector<p_rank> scoreranklist;
    std::string vormekkillername;
    std::vector<p_rank> killranklist;  // value: the kill's time in ms
    GAME_REPLY_FIELDS(sc_WarZone_GetWarRank, rankcount, scoreranklist, vormekkillername,
                      killranklist)
};

struct sc_WarZone_GetWarShop : MsgData {  // 1506
    std::vector<p_warzone_shop> items;
    GAME_REPLY_FIELDS(sc_WarZone_GetWarShop, items)
};

struct sc_WarZone_GetWarBuy : MsgData {  // 1507
    std::int64_t jifen = 0;
    std::int32_t itemId = 0;  // t_fubenShop id bought
    GAME_REPLY_FIELDS(sc_WarZone_GetWarBuy, jifen, itemId)
};

struct sc_WarZone_UseToken : MsgData {  // 1508
    std::int32_t sid = 0;               // the retainer restored
    GAME_REPLY_FIELDS(sc_WarZone_UseToken, sid)
};

struct FubenRequestModules {
    RequestModule message_cs_WarZone_GetNowWar{1500, "message_cs_WarZone_GetNowWar", 0, {}};
    RequestModule message_cs_WarZone_EnterWar{1500, "message_cs_WarZone_EnterWar", 0, {}};
    RequestModule message_cs_WarZone_AttackMongolia{1500, "message_cs_WarZone_AttackMongolia", 0, {}};
    RequestModule message_cs_WarZone_AttackVormek{1500, "message_cs_WarZone_AttackVormek", 0, {}};
    RequestModule message_cs_WarZone_GetWarRank{1500, "message_cs_WarZone_GetWarRank", 0, {}};
    RequestModule message_cs_WarZone_GetWarShop{1500, "message_cs_WarZone_GetWarShop", 0, {}};
    RequestModule message_cs_WarZone_GetWarBuy{1500, "message_cs_WarZone_GetWarBuy", 0, {}};
    RequestModule message_cs_WarZone_UseToken{1500, "message_cs_WarZone_UseToken", 0, {}};
};
inline constexpr engine::Singleton<FubenRequestModules> fubenRequests{};

// wartype: 2 the army, 1 the boss.
BuiltRequest cs_WarZone_GetNowWar(int commandType);
struct cs_WarZone_EnterWar_fields : MsgRecord {
    std::int16_t wartype = 0;
    GAME_FIELDS(cs_WarZone_EnterWar_fields, wartype)
};
struct cs_WarZone_AttackMongolia_fields : MsgRecord {
    std::int32_t sid = 0;  // the retainer sent
    GAME_FIELDS(cs_WarZone_AttackMongolia_fields, sid)
};
using cs_WarZone_AttackVormek_fields = cs_WarZone_AttackMongolia_fields;
struct cs_WarZone_GetWarBuy_fields : MsgRecord {
    std::int32_t itemid = 0;  // t_fubenShop id
    GAME_FIELDS(cs_WarZone_GetWarBuy_fields, itemid)
};
struct cs_WarZone_UseToken_fields : MsgRecord {
    std::int16_t wartype = 0;
    std::int32_t sid = 0;  // the retainer to restore
    GAME_FIELDS(cs_WarZone_UseToken_fields, wartype, sid)
};
BuiltRequest cs_WarZone_EnterWar(int commandType, std::int16_t wartype);
BuiltRequest cs_WarZone_AttackMongolia(int commandType, std::int32_t sid);
BuiltRequest cs_WarZone_AttackVormek(int commandType, std::int32_t sid);
BuiltRequest cs_WarZone_GetWarRank(int commandType);
BuiltRequest cs_WarZone_GetWarShop(int commandType);
BuiltRequest cs_WarZone_GetWarBuy(int commandType, std::int32_t itemid);
BuiltRequest cs_WarZone_UseToken(int commandType, std::int16_t wartype, std::int32_t sid);

}  // namespace game
