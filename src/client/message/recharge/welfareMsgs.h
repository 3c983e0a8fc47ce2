#pragma once
// The requests of the paid side's windows: the weekly VIP gift claim, the first-charge gift, the
// VIP daily gifts and the VIP rewards (player block 7600), the fund purchase and the day's fund
// reward (block 8000), the lucky wheel (block 4500) and the gold pig state (block 3300). Every
// reply starts with its result; its fields follow only when that is 0.

#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

struct sc_playerGET_VIP_WEEK_GIFT : MsgData {  // 7612
    GAME_REPLY_FIELDS(sc_playerGET_VIP_WEEK_GIFT)
};
struct sc_playerGET_FIRST_CHARGE_AWARD : MsgData {  // 7608
    p_award award;
    GAME_REPLY_FIELDS(sc_playerGET_FIRST_CHARGE_AWARD, award)
};
struct sc_playerGET_VIP_DAILY_GIFT_INFO : MsgData {  // 7625
    std::vector<std::int32_t> vipgiftstate;          // position k (from 1): VIP level k - 1; 1 taken
    GAME_REPLY_FIELDS(sc_playerGET_VIP_DAILY_GIFT_INFO, vipgiftstate)
};
struct sc_playerGET_VIP_DAILY_GIFT : MsgData {  // 7626
    GAME_REPLY_FIELDS(sc_playerGET_VIP_DAILY_GIFT)
};
struct sc_playerGET_VIP_AWARD : MsgData {  // 7604
    p_award award;
    GAME_REPLY_FIELDS(sc_playerGET_VIP_AWARD, award)
};
struct sc_BUY_FUND : MsgData {  // 8005
    std::int64_t overTime = 0;  // milliseconds
    GAME_REPLY_FIELDS(sc_BUY_FUND, overTime)
};
struct sc_DayTask_GET_FUND_AWARD : MsgData {  // 8006
    p_award award;
    GAME_REPLY_FIELDS(sc_DayTask_GET_FUND_AWARD, award)
};

// One prize of a wheel draw.
struct p_turntable_prize : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t num = 0;
    GAME_FIELDS(p_turntable_prize, sid, num)
};
struct sc_turntable : MsgData {  // 4501 (one draw), 4502 (ten draws)
    std::vector<p_turntable_prize> list;
    GAME_REPLY_FIELDS(sc_turntable, list)
};

// One prize of the gold pig's table.
struct p_turntable_tableitem : MsgRecord {
    std::int32_t pos = 0;  // the pig 1..9 that revealed it; -1 still to be won
    std::int32_t itemid = 0;
    std::int32_t itemtype = 0;
    std::int32_t itemcount = 0;
    bool isable = false;
    GAME_FIELDS(p_turntable_tableitem, pos, itemid, itemtype, itemcount, isable)
};
struct sc_GoldPig_GetInfo : MsgData {  // 3301
    std::int32_t tablecountdown = 0;
    std::int32_t freecountdown = 0;
    std::int32_t flashcount = 0;
    std::vector<p_turntable_tableitem> tableitem;
    GAME_REPLY_FIELDS(sc_GoldPig_GetInfo, tablecountdown, freecountdown, flashcount, tableitem)
};

struct PaidWelfareRequestModules {
    RequestModule message_cs_playerGET_VIP_WEEK_GIFT{7600, "message_cs_playerGET_VIP_WEEK_GIFT", 0, {}};
    RequestModule message_cs_playerGET_FIRST_CHARGE_AWARD{
        7600, "message_cs_playerGET_FIRST_CHARGE_AWARD", 0, {}};
    RequestModule message_cs_playerGET_VIP_DAILY_GIFT_INFO{
        7600, "message_cs_playerGET_VIP_DAILY_GIFT_INFO", 0, {}};
    RequestModule message_cs_playerGET_VIP_DAILY_GIFT{7600, "message_cs_playerGET_VIP_DAILY_GIFT", 0, {}};
    RequestModule message_cs_playerGET_VIP_AWARD{7600, "message_cs_playerGET_VIP_AWARD", 0, {}};
    RequestModule message_cs_BUY_FUND{8000, "message_cs_BUY_FUND", 0, {}};
    RequestModule message_cs_GET_FUND_AWARD{8000, "message_cs_GET_FUND_AWARD", 0, {}};
    RequestModule message_cs_turntable{4500, "message_cs_turntable", 0, {}};
    RequestModule message_cs_GoldPig_GetInfo{3300, "message_cs_GoldPig_GetInfo", 0, {}};
};
inline constexpr engine::Singleton<PaidWelfareRequestModules> paidWelfareRequests{};

// The fields of the requests that carry one (the VIP level and the fund sid are 16-bit).
struct cs_playerGET_VIP_WEEK_GIFT_fields : MsgRecord {
    std::int16_t Viplevel = 0;
    GAME_FIELDS(cs_playerGET_VIP_WEEK_GIFT_fields, Viplevel)
};
struct cs_playerGET_VIP_DAILY_GIFT_fields : MsgRecord {
    std::int16_t Viplevel = 0;
    GAME_FIELDS(cs_playerGET_VIP_DAILY_GIFT_fields, Viplevel)
};
struct cs_playerGET_VIP_AWARD_fields : MsgRecord {
    std::int32_t vipWelfareSid = 0;
    GAME_FIELDS(cs_playerGET_VIP_AWARD_fields, vipWelfareSid)
};
struct cs_BUY_FUND_fields : MsgRecord {
    std::int16_t sid = 0;
    GAME_FIELDS(cs_BUY_FUND_fields, sid)
};
struct cs_GET_FUND_AWARD_fields : MsgRecord {
    std::int16_t sid = 0;
    GAME_FIELDS(cs_GET_FUND_AWARD_fields, sid)
};
struct cs_turntable_fields : MsgRecord {
    std::int32_t count = 0;
    GAME_FIELDS(cs_turntable_fields, count)
};

BuiltRequest cs_playerGET_VIP_WEEK_GIFT(int commandType, std::int32_t Viplevel);
BuiltRequest cs_playerGET_FIRST_CHARGE_AWARD(int commandType);
BuiltRequest cs_playerGET_VIP_DAILY_GIFT_INFO(int commandType);
BuiltRequest cs_playerGET_VIP_DAILY_GIFT(int commandType, std::int32_t Viplevel);
BuiltRequest cs_playerGET_VIP_AWARD(int commandType, std::int32_t vipWelfareSid);
BuiltRequest cs_BUY_FUND(int commandType, std::int32_t sid);
BuiltRequest cs_GET_FUND_AWARD(int commandType, std::int32_t sid);
// commandType: the t_lottery row (1 one draw, 2 ten draws); count: its cost count.
BuiltRequest cs_turntable(int commandType, std::int32_t count);
BuiltRequest cs_GoldPig_GetInfo(int commandType);

}  // namespace game
