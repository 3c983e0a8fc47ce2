#pragma once
// What the main city and its two bars read of models that are built elsewhere, and the few
// facts they derive themselves (the dungeon hours, the red-packet period, the daily-task dot).
//
// MainCityHooks: one slot a fact or a feature entry, filled by the owning feature when its code
// loads. An empty fact slot reads as "nothing" (no dot, no retainer, no message); an empty entry
// slot means the feature is not in this client yet: the building tells the player so and sends
// nothing.

#include "platform/engine/Context.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct sc_DayTask_GET_INFO;

struct MainCityHooks {
    // ---- facts of other models (empty: false, 0 or "")
    std::function<bool()> menkeRed;                   // menkeData.red
    std::function<bool()> isHaveChildrenCanOperate;   // children model
    std::function<bool()> hasMarriageRequest;         // playerInfo.marriageRequest not empty
    std::function<bool()> getMailRed;                 // mail model
    std::function<void()> getHongBaoData;             // reload the red-packet states
    std::function<bool()> getCanGetHongBao;           // a stored red packet not grabbed
    std::function<std::string()> currentShowMsgData;  // the formatted newest chat line
    std::function<void()> getShieldPlayerData;        // reload the chat block list

    // ---- feature entries behind the buildings (empty: not in this client yet)
    std::function<void()> openShuyuan;       // cs_School_GetList (1200, 1), then UIShuYuan
    std::function<void()> openFuben;         // cs_WarZone_GetNowWar (1500, 1), setFubenData, UIFubenMain
    std::function<void()> openTaofa;         // cs_taofa_get_info (6100, 1), setTaoFaData, UITaoFaMain
    std::function<void()> openXunfang;       // cs_xunfangGET_INFO (7100, 1), xunfangData.load, UIXunfang
    std::function<void()> openJiulou;        // cs_Party_GetList (1600, 2), then UIBanquet
    // The same from a banquet notice: the hall then enters the sender's banquet when it lists it.
    std::function<void(std::int64_t hostId)> openJiulouOf;
    std::function<void()> openHanlin;        // openHanlin of the academy
    std::function<void()> openTongshang;     // cs_TradeGET_INFO (2100, 1), setTradeData, UITradeMain
    std::function<void()> openLiufang;       // menkeData.reloadLiufangStatus, then UILiufangMenke
    std::function<void()> openYamen;         // cs_YaMenGET_INFO (7700, 1), setYamenData, UIYamen
    std::function<void()> openFetter;        // fetterData.loadFetters, then UIAllianceHeroFetter
    std::function<void()> openShilianzhidi;  // cs_Proving_GetInfo (3400, 1), then UIShilianzhidi
    // allianceData.reload: sends cs_AllianceInfo (8100, 1), keeps the membership and calls back
    // with the reply's status.
    std::function<void(std::function<void(int status)> done)> allianceReload;
    // allianceData.msg_password / msg_leader = true.
    std::function<void()> setAllianceMsgPassword;
    std::function<void()> setAllianceMsgLeader;
};
inline constexpr engine::Singleton<MainCityHooks> mainCityHooks{};

namespace mainCityRules {

// Whether the local time of `serverTime` (seconds) lies in one of the dungeon windows of
// t_global row 21 ("h,m;h,m;..." taken two points at a time), both ends included at minute
// precision: with "12,0;14,0" 14:00:59 is inside and 14:01 is not. A malformed value is logged
// and counts as outside.
bool isFubenTime(double serverTime);

// The red-packet period of t_global row 133: two date-times separated by ",", each six numbers
// (year, month, day, hour, minute, second) of the device's local time; seconds since the epoch.
// None (logged) when the row is missing or a date-time lacks a number.
std::optional<double> getHongBaoStartTime();
std::optional<double> getHongBaoEndTime();

// The daily-task dot: a chest of t_dayTaskChest reached and not claimed, or a task whose
// progress reached its t_dayTask need and that is not claimed.
bool isDayTaskRed(const sc_DayTask_GET_INFO& taskData);

// The marquee's preferred width of a text: its characters (rich-text tags left out) at the
// font size each, as the headless engine has no text layout.
double preferredWidth(const std::string& text, int fontSize);
// The laid-out height of a text in a column of the given width: wrapped lines (characters as
// the word counter counts them, each about one font size wide) at 1.2 font sizes a line.
double preferredHeight(const std::string& text, int fontSize, double width);

}  // namespace mainCityRules

}  // namespace game
