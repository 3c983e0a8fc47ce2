#pragma once
// The camp city war's messages, block 9100: a request of command n is answered under 9100 + n.
// The records p_battle_* are read with a 16-bit list count; the one record the client sends, the
// team of the save request (p_battle_formation::writeWire), writes its retainer list with an 8-bit
// count. The pushes 30052 (the war achievements changed) and 30053 (a city changed state) carry
// nothing: their handlers reload the achievements and ask the open map to reload.
//
// Key 9105 belongs to the city decoder alone: the player-state reply that shares it in the
// protocol (message_sc_BattlePlayer) is decoded by a function that nothing registers, since no
// request of the client asks for it.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/records/activityRecords.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct p_battle_camp : MsgRecord {
    std::int32_t campID = 0;
    std::int32_t score = 0;
    std::vector<std::int32_t> citiesID;
    GAME_FIELDS(p_battle_camp, campID, score, citiesID)
};

struct p_battle_city : MsgRecord {
    std::int32_t cityID = 0;
    std::int32_t status = 0;     // 1 garrison, 2 contested, 3 garrisoned, 4 empty, 5 protected
    std::int32_t countdown = 0;  // seconds left in the state
    GAME_FIELDS(p_battle_city, cityID, status, countdown)
};

struct p_battle_died : MsgRecord {
    std::int32_t menkeID = 0;
    std::int32_t reviveCount = 0;
    GAME_FIELDS(p_battle_died, menkeID, reviveCount)
};

struct p_battle_formation_menke : MsgRecord {
    std::int32_t title = 0;     // t_menkeTitle key
    std::int32_t menkeID = 0;   // retainer sid, or a garrison's monster code
    std::int16_t memkepos = 0;  // 0 to 4
    GAME_FIELDS(p_battle_formation_menke, title, menkeID, memkepos)
};

struct p_battle_formation : MsgRecord {
    std::int32_t campID = 0;  // 0: a non-player garrison
    std::int64_t playerID = 0;
    std::string playerName;
    std::int32_t teamid = 0;
    std::int32_t cityid = 0;  // 0: not stationed
    std::int32_t time = 0;
    std::int32_t killcount = 0;
    std::vector<p_battle_formation_menke> menke;  // none: an empty slot of a city
    GAME_FIELDS(p_battle_formation, campID, playerID, playerName, teamid, cityid, time, killcount, menke)
    // Read with a 16-bit retainer count, but written (the team of the save request) with an 8-bit
    // one; more than 127 retainers are refused (logged, the buffer failed) rather than sent with a
    // wrong count.
    void writeWire(host::ByteBuffer& buffer) const;
};

struct p_battle_formation_rank : MsgRecord {
    std::int32_t rank = 0;  // from 1; 0 not ranked
    std::string name;
    std::int32_t campID = 0;
    std::int32_t score = 0;
    GAME_FIELDS(p_battle_formation_rank, rank, name, campID, score)
};

struct p_battle_guest_hp : MsgRecord {
    std::int64_t playerID = 0;
    std::int32_t teamID = 0;
    std::int32_t menkeID = 0;
    std::int32_t curHP = 0;
    std::int32_t maxHP = 0;
    GAME_FIELDS(p_battle_guest_hp, playerID, teamID, menkeID, curHP, maxHP)
};

struct sc_BattleGetInfo : MsgData {  // 9101
    std::int32_t status = 0;         // 0 closed, 1 sign-up, 2 fighting, 3 awards
    bool isResting = false;
    bool isApplied = false;
    std::int32_t power = 0;
    std::vector<p_battle_camp> camps;
    std::vector<p_battle_city> cities;
    std::vector<std::int32_t> buffs;  // six percentages
    std::int32_t countdown = 0;       // seconds left in the phase
    std::int32_t campID = 0;
    std::int32_t score_history = 0;
    std::int32_t score_current = 0;
    std::int32_t score_today = 0;
    std::int32_t powerbuycount = 0;
    std::int32_t actionCDcount = 0;  // seconds to the next action point
    bool red_award = false;
    bool red_achivement = false;
    GAME_REPLY_FIELDS(sc_BattleGetInfo, status, isResting, isApplied, power, camps, cities, buffs, countdown,
                      campID, score_history, score_current, score_today, powerbuycount, actionCDcount,
                      red_award, red_achivement)
};

struct sc_BattleGetFormation : MsgData {  // 9102
    std::vector<p_battle_formation> formations;
    std::vector<p_battle_died> diedMenkes;
    std::vector<p_battle_guest_hp> menkesHP;
    GAME_REPLY_FIELDS(sc_BattleGetFormation, formations, diedMenkes, menkesHP)
};

struct sc_BattleFight : MsgData {  // 9104
    p_alliancefight_review_alliance left;
    p_alliancefight_review_alliance right;
    std::vector<p_alliancefight_review_log> logs;
    bool iswin = false;
    std::int32_t score = 0;
    GAME_REPLY_FIELDS(sc_BattleFight, left, right,
                      logs, iswin, score)
};

struct sc_BattleGetCityInfo : MsgData {  // 9105
    std::vector<p_battle_formation> formations;
    std::vector<p_battle_guest_hp> menkesHP;
    GAME_REPLY_FIELDS(sc_BattleGetCityInfo, formations, menkesHP)
};

struct sc_BattlePaihangbang : MsgData {  // 9108
    p_battle_formation_rank myrank_camp;
    p_battle_formation_rank myrank_personal;
    p_battle_formation_rank myrank_kill;
    std::vector<p_battle_formation_rank> ranks_camp;
    std::vector<p_battle_formation_rank> ranks_personal;
    std::vector<p_battle_formation_rank> ranks_kill;
    GAME_REPLY_FIELDS(sc_BattlePaihangbang, myrank_camp, myrank_personal, myrank_kill, ranks_camp,
                      ranks_personal, ranks_kill)
};

struct sc_BattleKuoJianDuiWu : MsgData {  // 9109
    std::int32_t teamID = 0;
    GAME_REPLY_FIELDS(sc_BattleKuoJianDuiWu, teamID)
};

struct sc_BattleGetShopInfo : MsgData {  // 9110
    std::int32_t shopscore = 0;
    std::vector<p_activity_fightshop> teams;
    GAME_REPLY_FIELDS(sc_BattleGetShopInfo, shopscore, teams)
};

struct sc_BattleAchievement_GET_INFO : MsgData {  // 9115
    std::vector<p_achievement> list;
    GAME_REPLY_FIELDS(sc_BattleAchievement_GET_INFO, list)
};

struct sc_BattleAchievement_GET_AWARD : MsgData {  // 9116
    p_achievement achievement;
    p_award award;
    GAME_REPLY_FIELDS(sc_BattleAchievement_GET_AWARD, achievement, award)
};

struct sc_BattleGetAwardList : MsgData {  // 9117
    std::int32_t myrank_camp = 0;
    std::int32_t myrank_personal = 0;
    std::int32_t myrank_kill = 0;
    bool got_camp = false;
    bool got_personal = false;
    bool got_kill = false;
    std::vector<p_activity_rankaward> awards_camp;
    std::vector<p_activity_rankaward> awards_personal;
    std::vector<p_activity_rankaward> awards_kill;
    GAME_REPLY_FIELDS(sc_BattleGetAwardList, myrank_camp, myrank_personal, myrank_kill, got_camp,
                      got_personal, got_kill, awards_camp,
                      awards_personal, awards_kill)
};

struct sc_BattleGetRecord : MsgData {  // 9119
    std::vector<p_alliance_log> record;
    GAME_REPLY_FIELDS(sc_BattleGetRecord, record)
};

struct sc_BattleBuyActionPoint : MsgData {  // 9120
    std::int32_t point = 0;
    std::int32_t buycount = 0;
    GAME_REPLY_FIELDS(sc_BattleBuyActionPoint, point, buycount)
};

struct sc_BattleBuy : MsgData {  // 9107, asked for by nothing
    std::int16_t itemid = 0;
    GAME_REPLY_FIELDS(sc_BattleBuy, itemid)
};

struct sc_BattlePlayer : MsgData {  // the player-state reply, asked for by nothing
    bool resultIsApply = false;
    GAME_REPLY_FIELDS(sc_BattlePlayer, resultIsApply)
};
// The player-state decoder; registered under no key (see the top of this file).
std::unique_ptr<MsgData> message_sc_BattlePlayer(host::ByteBuffer& buffer);

// Pushes 30052 and 30053: no fields (the camp war model handles them,
// client/gameData/dwzhengduo/dwzhengduoData.cpp).
struct sc_broadcast_battlecity_achievement : MsgData {
    GAME_FIELDS(sc_broadcast_battlecity_achievement)
};
struct sc_broadcast_battlecity_citystatechange : MsgData {
    GAME_FIELDS(sc_broadcast_battlecity_citystatechange)
};

struct BattleRequestModules {
    RequestModule message_cs_BattleGetInfo{9100, "message_cs_BattleGetInfo", 0, {}};
    RequestModule message_cs_BattleGetFormation{9100, "message_cs_BattleGetFormation", 0, {}};
    RequestModule message_cs_BattleSaveFormation{9100, "message_cs_BattleSaveFormation", 0, {}};
    RequestModule message_cs_BattleFight{9100, "message_cs_BattleFight", 0, {}};
    RequestModule message_cs_BattleGetCityInfo{9100, "message_cs_BattleGetCityInfo", 0, {}};
    RequestModule message_cs_BattleFightApply{9100, "message_cs_BattleFightApply", 0, {}};
    RequestModule message_cs_BattleBuy{9100, "message_cs_BattleBuy", 0, {}};
    RequestModule message_cs_BattlePaihangbang{9100, "message_cs_BattlePaihangbang", 0, {}};
    RequestModule message_cs_BattleKuoJianDuiWu{9100, "message_cs_BattleKuoJianDuiWu", 0, {}};
    RequestModule message_cs_BattleGetShopInfo{9100, "message_cs_BattleGetShopInfo", 0, {}};
    RequestModule message_cs_BattleExchange{9100, "message_cs_BattleExchange", 0, {}};
    RequestModule message_cs_BattleMenkeResurgence{9100, "message_cs_BattleMenkeResurgence", 0, {}};
    RequestModule message_cs_BattleTeamInOrOutCity{9100, "message_cs_BattleTeamInOrOutCity", 0, {}};
    RequestModule message_cs_BattleUseItem{9100, "message_cs_BattleUseItem", 0, {}};
    RequestModule message_cs_BattleAchievement_GET_INFO{9100, "message_cs_BattleAchievement_GET_INFO", 0, {}};
    RequestModule message_cs_BattleAchievement_GET_AWARD{
        9100, "message_cs_BattleAchievement_GET_AWARD", 0, {}};
    RequestModule message_cs_BattleGetAwardList{9100, "message_cs_BattleGetAwardList", 0, {}};
    RequestModule message_cs_BattleGetAward{9100, "message_cs_BattleGetAward", 0, {}};
    RequestModule message_cs_BattleGetRecord{9100, "message_cs_BattleGetRecord", 0, {}};
    RequestModule message_cs_BattleBuyActionPoint{9100, "message_cs_BattleBuyActionPoint", 0, {}};
    RequestModule message_cs_BattlePlayer{9100, "message_cs_BattlePlayer", 0, {}};
};
inline constexpr engine::Singleton<BattleRequestModules> battleRequests{};

// The fields of the requests that carry any.
struct cs_BattleSaveFormation_fields : MsgRecord {
    std::vector<p_battle_formation> menke;  // the teams
    GAME_FIELDS(cs_BattleSaveFormation_fields, menke)
};
struct cs_BattleFight_fields : MsgRecord {
    std::int32_t myTeamId = 0;
    std::int64_t enemyPlayerId = 0;
    std::int32_t enemyTeamId = 0;
    std::int32_t cityID = 0;
    GAME_FIELDS(cs_BattleFight_fields, myTeamId, enemyPlayerId, enemyTeamId, cityID)
};
struct cs_BattleGetCityInfo_fields : MsgRecord {
    std::int32_t cityID = 0;
    GAME_FIELDS(cs_BattleGetCityInfo_fields, cityID)
};
struct cs_BattleBuy_fields : MsgRecord {
    std::int16_t itemid = 0;
    GAME_FIELDS(cs_BattleBuy_fields, itemid)
};
struct cs_BattleExchange_fields : MsgRecord {
    std::int32_t itemID = 0;
    GAME_FIELDS(cs_BattleExchange_fields, itemID)
};
struct cs_BattleMenkeResurgence_fields : MsgRecord {
    std::int32_t menkeId = 0;
    GAME_FIELDS(cs_BattleMenkeResurgence_fields, menkeId)
};
struct cs_BattleTeamInOrOutCity_fields : MsgRecord {
    std::int16_t inorout = 0;
    std::int32_t cityid = 0;
    std::int32_t teamid = 0;
    GAME_FIELDS(cs_BattleTeamInOrOutCity_fields, inorout, cityid, teamid)
};
struct cs_BattleUseItem_fields : MsgRecord {
    std::int32_t itemSid = 0;
    GAME_FIELDS(cs_BattleUseItem_fields, itemSid)
};
struct cs_BattleAchievement_GET_AWARD_fields : MsgRecord {
    std::int16_t kind = 0;
    GAME_FIELDS(cs_BattleAchievement_GET_AWARD_fields, kind)
};
struct cs_BattleGetAward_fields : MsgRecord {
    std::int32_t awardType = 0;
    GAME_FIELDS(cs_BattleGetAward_fields, awardType)
};

BuiltRequest cs_BattleGetInfo(int type);
BuiltRequest cs_BattleGetFormation(int type);
BuiltRequest cs_BattleSaveFormation(int type, const std::vector<p_battle_formation>& menke);
BuiltRequest cs_BattleFight(int type, std::int32_t myTeamId, std::int64_t enemyPlayerId,
                            std::int32_t enemyTeamId, std::int32_t cityID);
BuiltRequest cs_BattleGetCityInfo(int type, std::int32_t cityID);
BuiltRequest cs_BattleFightApply(int type);
BuiltRequest cs_BattleBuy(int type, std::int16_t itemid);
BuiltRequest cs_BattlePaihangbang(int type);
BuiltRequest cs_BattleKuoJianDuiWu(int type);
BuiltRequest cs_BattleGetShopInfo(int type);
BuiltRequest cs_BattleExchange(int type, std::int32_t itemID);
BuiltRequest cs_BattleMenkeResurgence(int type, std::int32_t menkeId);
BuiltRequest cs_BattleTeamInOrOutCity(int type, std::int16_t inorout, std::int32_t cityid,
                                      std::int32_t teamid);
BuiltRequest cs_BattleUseItem(int type, std::int32_t itemSid);
BuiltRequest cs_BattleAchievement_GET_INFO(int type);
BuiltRequest cs_BattleAchievement_GET_AWARD(int type, std::int16_t kind);
BuiltRequest cs_BattleGetAwardList(int type);
BuiltRequest cs_BattleGetAward(int type, std::int32_t awardType);
BuiltRequest cs_BattleGetRecord(int type);
BuiltRequest cs_BattleBuyActionPoint(int type);
BuiltRequest cs_BattlePlayer(int type);

}  // namespace game
