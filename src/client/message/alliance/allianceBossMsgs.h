#pragma once
// The alliance bosses on block 8100: opening (13), the states (14), an attack (15), a retainer's
// reset (16), the fight log (17) and the damage ranking (26), and the two pushes that say a boss
// opened (30035) or closed (30042), which carry no fields. Hit points and damage are 64-bit on
// the wire and stay 64-bit here: the last boss has 200,000,000,000.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One boss's state.
struct p_alliance_activity_status : MsgRecord {
    std::int32_t id = 0;      // t_AllianceActivity id
    std::int32_t status = 0;  // 0 not opened, 1 running, 2 killed, 3 expired
    std::int32_t cd = 0;      // seconds until the server next changes it
    std::int64_t hp = 0;      // hit points now
    GAME_FIELDS(p_alliance_activity_status, id, status, cd, hp)
};

// One attack on a boss.
struct p_alliance_activity_log : MsgRecord {
    std::int32_t type = 0;  // 1 the killing blow
    std::int32_t time = 0;  // epoch seconds
    std::string name;
    std::int32_t menkeID = 0;
    std::int64_t hp = 0;  // damage
    GAME_FIELDS(p_alliance_activity_log, type, time, name, menkeID, hp)
};

// One member's row of a boss's damage ranking.
struct p_alliance_activity_rank : MsgRecord {
    std::int64_t id = 0;
    std::string name;
    std::int32_t rank = 0;
    std::int64_t damage = 0;
    std::int32_t score = 0;
    bool finished = false;  // dealt the killing blow
    GAME_FIELDS(p_alliance_activity_rank, id, name, rank, damage, score, finished)
};

// ---- replies ----

struct sc_AllianceActivityStatus : MsgData {  // 8114
    std::vector<p_alliance_activity_status> activities;
    std::vector<std::int32_t> menkeID;  // retainers that have fought
    GAME_REPLY_FIELDS(sc_AllianceActivityStatus, activities, menkeID)
};

struct sc_AllianceActivityFight : MsgData {  // 8115
    bool finished = false;                   // this attack killed the boss
    std::int64_t hp = 0;                     // damage dealt
    std::int64_t currentHP = 0;              // hit points left
    std::int64_t exp = 0;                    // alliance experience of the kill
    std::int32_t score = 0;                  // contribution gained
    std::int32_t itemid = 0;                 // the kill's reward
    std::int32_t itemcount = 0;
    bool closed = false;  // the boss was no longer running: no attack was made
    GAME_REPLY_FIELDS(sc_AllianceActivityFight, finished, hp, currentHP, exp, score, itemid, itemcount,
                      closed)
};

struct sc_AllianceActivityLog : MsgData {  // 8117
    std::vector<p_alliance_activity_log> logs;
    GAME_REPLY_FIELDS(sc_AllianceActivityLog, logs)
};

struct sc_AllianceActivityRank : MsgData {  // 8126
    std::vector<p_alliance_activity_rank> ranks;
    GAME_REPLY_FIELDS(sc_AllianceActivityRank, ranks)
};

// 8113 and 8116 carry the result alone (sc_AllianceResult of allianceMsgs.h).

// ---- pushes: no fields ----

void message_sc_broadcast_AllianceActivityOpen_callBack(const MsgData& push);   // 30035
void message_sc_broadcast_AllianceActivityClose_callBack(const MsgData& push);  // 30042

// ---- requests ----

struct AllianceBossRequestModules {
    RequestModule message_cs_AllianceActivityOpen{8100, "message_cs_AllianceActivityOpen", 0, {}};
    RequestModule message_cs_AllianceActivityStatus{8100, "message_cs_AllianceActivityStatus", 0, {}};
    RequestModule message_cs_AllianceActivityFight{8100, "message_cs_AllianceActivityFight", 0, {}};
    RequestModule message_cs_AllianceActivityResetMenke{8100, "message_cs_AllianceActivityResetMenke", 0, {}};
    RequestModule message_cs_AllianceActivityLog{8100, "message_cs_AllianceActivityLog", 0, {}};
    RequestModule message_cs_AllianceActivityRank{8100, "message_cs_AllianceActivityRank", 0, {}};
};
inline constexpr engine::Singleton<AllianceBossRequestModules> allianceBossRequests{};

struct cs_AllianceActivityOpen_fields : MsgRecord {
    std::int32_t id = 0;        // t_AllianceActivity id
    std::int16_t openType = 0;  // 0 pays with the alliance's wealth, 1 with the player's gold
    GAME_FIELDS(cs_AllianceActivityOpen_fields, id, openType)
};
struct cs_AllianceActivityFight_fields : MsgRecord {
    std::int32_t activityID = 0;
    std::int32_t menkeID = 0;
    GAME_FIELDS(cs_AllianceActivityFight_fields, activityID, menkeID)
};
struct cs_AllianceActivityResetMenke_fields : MsgRecord {
    std::int32_t menkeID = 0;
    GAME_FIELDS(cs_AllianceActivityResetMenke_fields, menkeID)
};
struct cs_AllianceActivityLog_fields : MsgRecord {
    std::int32_t activityID = 0;
    std::int32_t count = 0;  // 1 the newest entry, -1 all
    GAME_FIELDS(cs_AllianceActivityLog_fields, activityID, count)
};
struct cs_AllianceActivityRank_fields : MsgRecord {
    std::int32_t activityID = 0;
    GAME_FIELDS(cs_AllianceActivityRank_fields, activityID)
};

BuiltRequest cs_AllianceActivityOpen(int commandType, std::int32_t id, std::int16_t openType);
BuiltRequest cs_AllianceActivityStatus(int commandType);
BuiltRequest cs_AllianceActivityFight(int commandType, std::int32_t activityID, std::int32_t menkeID);
BuiltRequest cs_AllianceActivityResetMenke(int commandType, std::int32_t menkeID);
BuiltRequest cs_AllianceActivityLog(int commandType, std::int32_t activityID, std::int32_t count);
BuiltRequest cs_AllianceActivityRank(int commandType, std::int32_t activityID);

}  // namespace game
