#pragma once
// The tier activities of block 1800 whose windows list reward tiers: the cumulative value and the
// festival gold spending (commands 22, 23, 52, 53), the recharge activity (26, 27), the
// limited-time recharge (48, 49) and the login rewards (50, 51). The messages keep nothing: the
// openers store the info replies in their activity-store slots or hand them to the window.
//
// Every request is {command type, sid Int} or the claim {command type, sid Int, awardid Int}, but
// the limited-time claim, whose tier id is a Short.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// ---- cumulative value (22, 23) and festival gold spending (52, 53)

struct p_awardactivity_award : MsgRecord {
    std::int32_t awardid = 0;
    std::int64_t needvalue = 0;
    std::int32_t prizeid = 0;
    std::int16_t iscollect = 0;  // tierState
    GAME_FIELDS(p_awardactivity_award, awardid, needvalue, prizeid, iscollect)
};

struct sc_AwardTierInfo : MsgData {  // 1822 and 1852
    std::int64_t nowvalue = 0;
    std::vector<p_awardactivity_award> awardlist;
    GAME_REPLY_FIELDS(sc_AwardTierInfo, nowvalue, awardlist)
};
struct sc_Award_AwardInfo : sc_AwardTierInfo {};                    // 1822
struct sc_Activity_FestivalGoldUseAwardInfo : sc_AwardTierInfo {};  // 1852

struct sc_Award_AwardGet : MsgData {  // 1823
    p_award award;
    GAME_REPLY_FIELDS(sc_Award_AwardGet, award)
};
struct sc_Activity_FestivalGoldUseAwardGet : MsgData {  // 1853
    std::int32_t prizeid = 0;
    GAME_REPLY_FIELDS(sc_Activity_FestivalGoldUseAwardGet, prizeid)
};

// ---- recharge activity (26, 27)

struct p_chargeactivity_award : MsgRecord {
    std::int32_t awardid = 0;
    std::int64_t needvalue = 0;
    std::int32_t prizeid = 0;  // a sid without a t_prize row: no awards
    std::int32_t gold = 0;     // the rebate, shown and toasted on activity 401 only
    std::int32_t value = 0;    // carried, shown nowhere
    std::int16_t iscollect = 0;
    GAME_FIELDS(p_chargeactivity_award, awardid, needvalue, prizeid, gold, value, iscollect)
};

struct sc_Charge_ChargeInfo : MsgData {  // 1826
    std::int64_t nowvalue = 0;
    std::int64_t time = 0;  // seconds left in the activity's state, for the entry's countdown
    std::vector<p_chargeactivity_award> awardlist;
    GAME_REPLY_FIELDS(sc_Charge_ChargeInfo, nowvalue, time, awardlist)
};
struct sc_Charge_ChargeGet : MsgData {  // 1827
    p_award award;
    GAME_REPLY_FIELDS(sc_Charge_ChargeGet, award)
};

// ---- limited-time recharge (48, 49)

struct p_festivalcharge_award : MsgRecord {
    std::int16_t chargeid = 0;
    std::int16_t maxcount = 0;  // above 1: a repeat tier
    std::int16_t nowvalue = 0;  // qualifying recharges
    std::int16_t nowcount = 0;  // claims made
    std::int32_t prizeId = 0;
    std::string info;  // the title, shown as it comes
    GAME_FIELDS(p_festivalcharge_award, chargeid, maxcount, nowvalue, nowcount, prizeId, info)
};

struct sc_Activity_FestivalChargeActivityInfoGet : MsgData {  // 1848
    std::vector<p_festivalcharge_award> award;
    GAME_REPLY_FIELDS(sc_Activity_FestivalChargeActivityInfoGet, award)
};
// What the store's slot holds: the tier list of 1848 (not the reply).
struct FestivalChargeAwards : MsgData {
    std::vector<p_festivalcharge_award> award;
    GAME_FIELDS(FestivalChargeAwards, award)
};
struct sc_Activity_FestivalChargeActivityAwardGet : MsgData {  // 1849
    p_award award;
    std::int16_t chargeid = 0;
    GAME_REPLY_FIELDS(sc_Activity_FestivalChargeActivityAwardGet, award, chargeid)
};

// ---- login rewards (50, 51)

struct p_loginactivity_award : MsgRecord {
    std::int32_t awardid = 0;
    std::int64_t needvalue = 0;
    std::int32_t prizeid = 0;
    std::int16_t iscollect = 0;
    std::string info;  // the title: a t_language id in decimal
    GAME_FIELDS(p_loginactivity_award, awardid, needvalue, prizeid, iscollect, info)
};

struct sc_Activity_LoginAwardInfo : MsgData {  // 1850
    std::int64_t nowvalue = 0;                 // not shown
    std::string backpic;                       // the banner's large image
    std::vector<p_loginactivity_award> awardlist;
    GAME_REPLY_FIELDS(sc_Activity_LoginAwardInfo, nowvalue, backpic, awardlist)
};
struct sc_Activity_LoginAwardGet : MsgData {  // 1851
    std::int32_t prizeid = 0;
    GAME_REPLY_FIELDS(sc_Activity_LoginAwardGet, prizeid)
};

struct RewardTierRequestModules {
    RequestModule message_cs_Award_AwardInfo{1800, "message_cs_Award_AwardInfo", 0, {}};
    RequestModule message_cs_Award_AwardGet{1800, "message_cs_Award_AwardGet", 0, {}};
    RequestModule message_cs_Charge_ChargeInfo{1800, "message_cs_Charge_ChargeInfo", 0, {}};
    RequestModule message_cs_Charge_ChargeGet{1800, "message_cs_Charge_ChargeGet", 0, {}};
    RequestModule message_cs_Activity_FestivalChargeActivityInfoGet{
        1800, "message_cs_Activity_FestivalChargeActivityInfoGet", 0, {}};
    RequestModule message_cs_Activity_FestivalChargeActivityAwardGet{
        1800, "message_cs_Activity_FestivalChargeActivityAwardGet", 0, {}};
    RequestModule message_cs_Activity_LoginAwardInfo{1800, "message_cs_Activity_LoginAwardInfo", 0, {}};
    RequestModule message_cs_Activity_LoginAwardGet{1800, "message_cs_Activity_LoginAwardGet", 0, {}};
    RequestModule message_cs_Activity_FestivalGoldUseAwardInfo{
        1800, "message_cs_Activity_FestivalGoldUseAwardInfo", 0, {}};
    RequestModule message_cs_Activity_FestivalGoldUseAwardGet{
        1800, "message_cs_Activity_FestivalGoldUseAwardGet", 0, {}};
};
inline constexpr engine::Singleton<RewardTierRequestModules> rewardTierRequests{};

BuiltRequest cs_Award_AwardInfo(int type, std::int32_t sid);                         // 22
BuiltRequest cs_Award_AwardGet(int type, std::int32_t sid, std::int32_t awardid);    // 23
BuiltRequest cs_Charge_ChargeInfo(int type, std::int32_t sid);                       // 26
BuiltRequest cs_Charge_ChargeGet(int type, std::int32_t sid, std::int32_t awardid);  // 27
BuiltRequest cs_Activity_FestivalChargeActivityInfoGet(int type, std::int32_t aid);  // 48
struct cs_Activity_FestivalChargeActivityAwardGet_fields : MsgRecord {
    std::int32_t aid = 0;
    std::int16_t chargeid = 0;  // the limited-time tier's id is a Short
    GAME_FIELDS(cs_Activity_FestivalChargeActivityAwardGet_fields, aid, chargeid)
};
BuiltRequest cs_Activity_FestivalChargeActivityAwardGet(int type, std::int32_t aid,
                                                        std::int16_t chargeid);                      // 49
BuiltRequest cs_Activity_LoginAwardInfo(int type, std::int32_t sid);                                 // 50
BuiltRequest cs_Activity_LoginAwardGet(int type, std::int32_t sid, std::int32_t awardid);            // 51
BuiltRequest cs_Activity_FestivalGoldUseAwardInfo(int type, std::int32_t sid);                       // 52
BuiltRequest cs_Activity_FestivalGoldUseAwardGet(int type, std::int32_t sid, std::int32_t awardid);  // 53

}  // namespace game
