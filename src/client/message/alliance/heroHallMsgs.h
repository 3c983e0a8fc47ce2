#pragma once
// The hero hall on the hero house block 2800 (the hall, its bonds, the hand-in pool: commands 1
// to 6) and the hero tasks and ranking on the alliance block 8100 (commands 37 to 40), with the
// two pushes: a bond opened (30050) and the hall's settlement (30051).
//
// Push 30050 carries two layouts under one id: a bond's 4 bytes and the timed activities' group
// purchase of seven 32-bit integers. One decoder reads either by its length, so neither layout
// is dropped as malformed; both only reach the message log.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct p_fetter : MsgRecord {
    std::int32_t sid = 0;  // t_Fetter id
    bool isactive = false;
    std::int32_t level = 0;  // 0 open, not activated, to 5
    GAME_FIELDS(p_fetter, sid, isactive, level)
};

struct p_herotask : MsgRecord {
    std::int32_t taskID = 0;   // t_heroTask id
    std::int16_t isStart = 0;  // 1 started; anything else not
    std::int32_t countdown = 0;
    std::vector<std::int32_t> condition;  // a named-retainer task's retainers
    std::vector<std::int32_t> guests;     // the retainers sent
    GAME_FIELDS(p_herotask, taskID, isStart, countdown, condition, guests)
};

struct p_herorank : MsgRecord {
    std::int32_t rank = 0;  // 0: no place
    std::string allianceName;
    std::string allianceLeaderName;
    std::int32_t allianceLevel = 0;
    std::int32_t allianceMemberCount = 0;
    std::string serverName;
    std::int32_t serverID = 0;
    std::int32_t point_all = 0;
    std::int32_t point_rank = 0;
    GAME_FIELDS(p_herorank, rank, allianceName, allianceLeaderName, allianceLevel, allianceMemberCount,
                serverName, serverID, point_all, point_rank)
};

struct p_turninitem : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t count = 0;
    GAME_FIELDS(p_turninitem, sid, count)
};

// ---- replies ----

struct sc_HeroHouse_GetInfo : MsgData {  // 2801
    std::int32_t level = 0;
    std::int64_t exp = 0;
    std::int32_t point = 0;
    std::vector<p_fetter> fetterlist;
    GAME_REPLY_FIELDS(sc_HeroHouse_GetInfo, level, exp, point, fetterlist)
};

struct sc_HeroHouse_GetTurnInItemList : MsgData {  // 2804
    std::vector<p_turninitem> list;
    GAME_REPLY_FIELDS(sc_HeroHouse_GetTurnInItemList, list)
};

// 2802, 2803, 2805, 2806 and 8139 carry the result alone.
struct sc_HeroHouse_Result : MsgData {
    GAME_REPLY_FIELDS(sc_HeroHouse_Result)
};

struct sc_AllianceHeroTask_GetInfo : MsgData {  // 8137
    std::vector<p_herotask> tasklist;
    bool isfree = false;
    GAME_REPLY_FIELDS(sc_AllianceHeroTask_GetInfo, tasklist, isfree)
};

struct sc_AllianceHeroTask_Start : MsgData {  // 8138
    std::int32_t extscore = 0;
    GAME_REPLY_FIELDS(sc_AllianceHeroTask_Start, extscore)
};

struct sc_AllianceHeroTask_Rank : MsgData {  // 8140
    std::int32_t point_all = 0;
    std::int32_t point_build = 0;
    std::int32_t point_week = 0;
    std::int32_t countdown = 0;
    std::vector<p_award> awards;  // places 1, 2, 3
    std::vector<p_herorank> ranks;
    p_herorank myrank;
    std::string addition_award;
    std::string addition_build;
    GAME_REPLY_FIELDS(sc_AllianceHeroTask_Rank, point_all, point_build, point_week, countdown, awards, ranks,
                      myrank, addition_award, addition_build)
};

// ---- pushes ----

// 30050 in either layout: `groupPurchase` is empty for a bond's push.
struct sc_broadcast_NewFetterOpen : MsgData {
    std::int32_t fetterId = 0;
    std::vector<std::int32_t> groupPurchase;  // the seven integers of the group purchase's layout
    // The layout follows the push's length, and the log shows the one that arrived: both by hand.
    static void readWire(host::ByteBuffer& buffer, sc_broadcast_NewFetterOpen& out);
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_broadcast_herohouse_settlement : MsgData {  // 30051
    GAME_FIELDS(sc_broadcast_herohouse_settlement)
};

void message_sc_broadcast_NewFetterOpen_callBack(const MsgData& push);
void message_sc_broadcast_herohouse_settlement_callBack(const MsgData& push);

// ---- requests ----

struct HeroHallRequestModules {
    RequestModule message_cs_HeroHouse_GetInfo{2800, "message_cs_HeroHouse_GetInfo", 0, {}};
    RequestModule message_cs_HeroHouse_Study{2800, "message_cs_HeroHouse_Study", 0, {}};
    RequestModule message_cs_HeroHouse_Levelup{2800, "message_cs_HeroHouse_Levelup", 0, {}};
    RequestModule message_cs_HeroHouse_GetTurnInItemList{
        2800, "message_cs_HeroHouse_GetTurnInItemList", 0, {}};
    RequestModule message_cs_HeroHouse_TurnInItem{2800, "message_cs_HeroHouse_TurnInItem", 0, {}};
    RequestModule message_cs_HeroHouse_TurnInItemAll{2800, "message_cs_HeroHouse_TurnInItemAll", 0, {}};
    RequestModule message_cs_AllianceHeroTask_GetInfo{8100, "message_cs_AllianceHeroTask_GetInfo", 0, {}};
    RequestModule message_cs_AllianceHeroTask_Start{8100, "message_cs_AllianceHeroTask_Start", 0, {}};
    RequestModule message_cs_AllianceHeroTask_Refresh{8100, "message_cs_AllianceHeroTask_Refresh", 0, {}};
    RequestModule message_cs_AllianceHeroTask_Rank{8100, "message_cs_AllianceHeroTask_Rank", 0, {}};
};
inline constexpr engine::Singleton<HeroHallRequestModules> heroHallRequests{};

struct cs_HeroHouse_Study_fields : MsgRecord {
    std::int32_t sid = 0;
    GAME_FIELDS(cs_HeroHouse_Study_fields, sid)
};
using cs_HeroHouse_Levelup_fields = cs_HeroHouse_Study_fields;
struct cs_HeroHouse_TurnInItem_fields : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t count = 0;
    GAME_FIELDS(cs_HeroHouse_TurnInItem_fields, sid, count)
};
struct cs_AllianceHeroTask_Start_fields : MsgRecord {
    std::int32_t taskid = 0;
    std::vector<std::int32_t> guestid;  // the retainers sent
    GAME_FIELDS(cs_AllianceHeroTask_Start_fields, taskid, guestid)
};

BuiltRequest cs_HeroHouse_GetInfo(int commandType);
BuiltRequest cs_HeroHouse_Study(int commandType, std::int32_t sid);
BuiltRequest cs_HeroHouse_Levelup(int commandType, std::int32_t sid);
BuiltRequest cs_HeroHouse_GetTurnInItemList(int commandType);
BuiltRequest cs_HeroHouse_TurnInItem(int commandType, std::int32_t sid, std::int32_t count);
BuiltRequest cs_HeroHouse_TurnInItemAll(int commandType);
BuiltRequest cs_AllianceHeroTask_GetInfo(int commandType);
BuiltRequest cs_AllianceHeroTask_Start(int commandType, std::int32_t taskid,
                                       const std::vector<std::int32_t>& guestid);
BuiltRequest cs_AllianceHeroTask_Refresh(int commandType);
BuiltRequest cs_AllianceHeroTask_Rank(int commandType);

}  // namespace game
