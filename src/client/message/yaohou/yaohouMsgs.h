#pragma once
// The demon-queen hunt's requests and replies of block 1800, commands 31 to 38: the main
// information, an explore, a target's fight information, a blow (or a chest opened with
// retainer 0), the alliance's targets, a retainer's recovery, the hunt shop and a bought explore.
// Its rankings, rank awards, exchange and purchases are the shared and punishment messages.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/message/records/activityRecords.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A target found by a member of the player's alliance.
struct p_activityExploerAllianceObject : MsgRecord {
    std::int32_t objectid = 0;
    std::int32_t objectSid = 0;  // t_exploreActivity row
    std::string finderName;
    std::int64_t hp = 0;
    GAME_FIELDS(p_activityExploerAllianceObject, objectid, objectSid, finderName, hp)
};

// One line of a target's damage list.
struct p_activityExplorefightObject_record : MsgRecord {
    std::string name;
    std::int16_t viplevel = 0;
    std::int64_t damage = 0;
    GAME_FIELDS(p_activityExplorefightObject_record, name, viplevel, damage)
};

// One kill of the hunt.
struct p_activityExplorefight_record : MsgRecord {
    std::string name;
    std::int32_t guestid = 0;
    std::int32_t killid = 0;  // t_exploreActivity row of the target
    std::int32_t score = 0;
    std::int32_t getid = 0;  // 0: nothing gained
    std::int32_t getcount = 0;
    std::int32_t time = 0;  // seconds since the epoch
    GAME_FIELDS(p_activityExplorefight_record, name, guestid, killid, score, getid, getcount, time)
};

// One ware of the hunt shop.
struct p_exploreactivity_fightshop : MsgRecord {
    std::int32_t itemid = 0;
    std::int32_t buycount = 0;   // purchases left
    std::int32_t price = 0;      // the shop shows the activity row's price instead
    std::int32_t itemcount = 0;  // held
    GAME_FIELDS(p_exploreactivity_fightshop, itemid, buycount, price, itemcount)
};

// 1831: the hunt's state, the own standing (rank, score, plist), and the kills.
struct sc_Explore_MainInfoGet : ActivityRanking {
    std::int32_t hppercent = 0;  // the queen's hit points in hundredths of a percent
    std::int32_t enemycount = 0;
    std::int32_t itemcount = 0;
    std::int32_t explorecount = 0;
    double exploreCDtime = 0;  // seconds to the next explore; lowered by the main window
    std::int16_t explorebuycount = 0;
    std::vector<p_activityExplorefight_record> flist;
    GAME_REPLY_FIELDS(sc_Explore_MainInfoGet, hppercent, enemycount, itemcount, explorecount,
                      (exploreCDtime, wire::i32), rank, score, explorebuycount,
                      plist, flist)
};

struct sc_Explore_StartExploreGet : MsgData {  // 1832
    std::int32_t objectid = 0;
    std::int32_t exploresid = 0;
    GAME_REPLY_FIELDS(sc_Explore_StartExploreGet, objectid, exploresid)
};

struct sc_Explore_FightInfoGet : MsgData {  // 1833
    std::int32_t objectid = 0;
    std::int32_t exploresid = 0;
    std::int64_t hp = 0;
    std::int16_t buffcount = 0;
    std::vector<p_activityExplorefightObject_record> rlist;
    std::vector<std::int32_t> guests;
    GAME_REPLY_FIELDS(sc_Explore_FightInfoGet, objectid, exploresid, hp, buffcount, rlist, guests)
};

struct sc_Explore_StartFight : MsgData {  // 1834
    std::int64_t hp = 0;
    std::int64_t damage = 0;
    bool iskill = false;
    std::int32_t score = 0;
    p_award award;
    std::vector<p_activityExplorefightObject_record> rlist;
    GAME_REPLY_FIELDS(sc_Explore_StartFight, hp, damage, iskill, score, award, rlist)
};

struct sc_Explore_GetAllianceObjectInfo : MsgData {  // 1835
    std::vector<p_activityExploerAllianceObject> livelist;
    std::vector<p_activityExploerAllianceObject> deadlist;
    GAME_REPLY_FIELDS(sc_Explore_GetAllianceObjectInfo, livelist, deadlist)
};

struct sc_Explore_SetGuestRecovery : MsgData {  // 1836
    std::int32_t guestid = 0;
    GAME_REPLY_FIELDS(sc_Explore_SetGuestRecovery, guestid)
};

struct sc_Activity_ExploreActivityItemGet : MsgData {  // 1837
    std::vector<p_exploreactivity_fightshop> shopitem;
    GAME_REPLY_FIELDS(sc_Activity_ExploreActivityItemGet, shopitem)
};

struct sc_Activity_ExploreActivityBuyCount : MsgData {  // 1838
    std::int16_t count = 0;                             // explores left after the purchase
    GAME_REPLY_FIELDS(sc_Activity_ExploreActivityBuyCount, count)
};

struct YaohouRequestModules {
    RequestModule message_cs_Explore_MainInfoGet{1800, "message_cs_Explore_MainInfoGet", 0, {}};
    RequestModule message_cs_Explore_StartExploreGet{1800, "message_cs_Explore_StartExploreGet", 0, {}};
    RequestModule message_cs_Explore_FightInfoGet{1800, "message_cs_Explore_FightInfoGet", 0, {}};
    RequestModule message_cs_Explore_StartFight{1800, "message_cs_Explore_StartFight", 0, {}};
    RequestModule message_cs_Explore_GetAllianceObjectInfo{
        1800, "message_cs_Explore_GetAllianceObjectInfo", 0, {}};
    RequestModule message_cs_Explore_SetGuestRecovery{1800, "message_cs_Explore_SetGuestRecovery", 0, {}};
    RequestModule message_cs_Activity_ExploreActivityItemGet{
        1800, "message_cs_Activity_ExploreActivityItemGet", 0, {}};
    RequestModule message_cs_Activity_ExploreActivityBuyCount{
        1800, "message_cs_Activity_ExploreActivityBuyCount", 0, {}};
};
inline constexpr engine::Singleton<YaohouRequestModules> yaohouRequests{};

// The fields after the command type: the activity, then the target and the retainer where the
// command takes them.
struct cs_Explore_MainInfoGet_fields : MsgRecord {
    std::int32_t actid = 0;
    GAME_FIELDS(cs_Explore_MainInfoGet_fields, actid)
};
using cs_Explore_StartExploreGet_fields = cs_Explore_MainInfoGet_fields;
using cs_Explore_GetAllianceObjectInfo_fields = cs_Explore_MainInfoGet_fields;
struct cs_Explore_FightInfoGet_fields : MsgRecord {
    std::int32_t actid = 0;
    std::int32_t objectid = 0;
    GAME_FIELDS(cs_Explore_FightInfoGet_fields, actid, objectid)
};
struct cs_Explore_StartFight_fields : MsgRecord {
    std::int32_t actid = 0;
    std::int32_t objectid = 0;
    std::int32_t guestid = 0;
    GAME_FIELDS(cs_Explore_StartFight_fields, actid, objectid, guestid)
};
struct cs_Explore_SetGuestRecovery_fields : MsgRecord {
    std::int32_t actid = 0;
    std::int32_t guestid = 0;
    GAME_FIELDS(cs_Explore_SetGuestRecovery_fields, actid, guestid)
};
struct cs_Activity_ExploreActivityItemGet_fields : MsgRecord {
    std::int32_t sid = 0;  // the hunt activity's sid
    GAME_FIELDS(cs_Activity_ExploreActivityItemGet_fields, sid)
};

BuiltRequest cs_Explore_MainInfoGet(int type, std::int32_t actid);                          // 31
BuiltRequest cs_Explore_StartExploreGet(int type, std::int32_t actid);                      // 32
BuiltRequest cs_Explore_FightInfoGet(int type, std::int32_t actid, std::int32_t objectid);  // 33
BuiltRequest cs_Explore_StartFight(int type, std::int32_t actid, std::int32_t objectid,
                                   std::int32_t guestid);                                      // 34
BuiltRequest cs_Explore_GetAllianceObjectInfo(int type, std::int32_t actid);                   // 35
BuiltRequest cs_Explore_SetGuestRecovery(int type, std::int32_t actid, std::int32_t guestid);  // 36
BuiltRequest cs_Activity_ExploreActivityItemGet(int type, std::int32_t sid);                   // 37
// 38 carries nothing after the command type.
BuiltRequest cs_Activity_ExploreActivityBuyCount(int type);

}  // namespace game
