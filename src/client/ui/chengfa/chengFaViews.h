#pragma once
// What the punishment and hunt windows compute from their rows and replies: the daily window,
// the pool's percentage, the title line of a ranking row, the band titles and the claim bar of
// the two rank-award windows.

#include "client/dataConfig/ConfigTable.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/host/UIList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game::chengFa {

// The daily window {{start hour, minute}, {end hour, minute}} of a t_activity row.
struct DailyWindow {
    int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
    bool valid = false;  // false: the row holds no such window (logged)
};
DailyWindow dailyWindow(const config::Row* row);
// Whether the server time (seconds) lies in the window, read in the device's time zone to the
// minute, both ends included. A window ending before it starts is never inside.
bool insideDailyWindow(const DailyWindow& w, double serverTime);

// The pool's percentage, "%.2f%": hit points x 10000 / maxhp truncated, then / 100. A maxhp of 0
// or less has no percentage: logged, empty.
std::string poolPercent(std::int64_t hp, std::int64_t maxhp);
// hp x 10000 / full, truncated, without overflow; -1 when full <= 0.
std::int64_t tenThousandths(std::int64_t hp, std::int64_t full);

// The rich title of a title item (a ranking row's title, the player's own): the palace title
// its t_item row names, in the title style; empty for none (-1, 0, fashionTitleID 0, no row).
std::string titleText(std::int64_t titleItem);

// "第1名" or "第4-10名" inside the wrapper text id.
std::string bandTitle(std::int64_t wrapper, std::int32_t startrank, std::int32_t endrank);

// The claim bar of a rank-award tab by state.
struct ClaimView {
    bool buttonShown = false;
    bool buttonLit = false;
    bool claimedMark = false;
    bool counting = false;  // state 0: the time text counts down
    std::string timeText;   // states 1 to 3; state 0 writes countdownText
};
ClaimView claimView(std::int16_t state);
std::string countdownText(double secondsLeft);

// The own-rank lines of the award tabs: personal lang(30083) with the rank or lang(30084);
// alliance lang(15268) alone for -2, else lang(30548) with the rank or lang(30084).
std::string personalRankLine(std::int32_t rank);
std::string allianceRankLine(std::int32_t rank);

// Up to `max` award boxes of a t_prize row under `at`, at the activity's reward rate.
void fillPrizeBoxes(UIBase& w, engine::GameObject* at, std::int64_t prize, std::size_t max,
                    std::int64_t activityId, std::vector<UIBoxPtr>& boxes);

// The band rows of a rank-award tab in `list` (emptied first): personal bands titled in
// lang(30550) with up to 8 awards, alliance bands titled in lang(30103) with up to 4 leader and
// 4 member awards; `captions` writes the leader and member captions lang(15208), lang(15209).
void fillPersonalBands(UIBase& w, host::UIList* list, const std::vector<p_activity_rankaward>& bands,
                       std::int64_t activityId, std::vector<UIBoxPtr>& boxes);
void fillAllianceBands(UIBase& w, host::UIList* list, const std::vector<p_activity_alliancerankaward>& bands,
                       std::int64_t activityId, bool captions, std::vector<UIBoxPtr>& boxes);

// The goods rows of a score exchange in `list` (emptied first, with the boxes it held): name,
// an item box of `boxCount`, the exchanges left, the price lang(11108) and the button `buttonText`,
// whose click hands `onExchange` the good's position.
void fillExchangeRows(UIBase& w, host::UIList* list, const std::vector<p_activity_fightshop>& goods,
                      std::int64_t boxCount, const std::string& buttonText,
                      const std::function<void(std::size_t)>& onExchange, std::vector<UIBoxPtr>& boxes);

// Asks for the activity's ranking (personal or alliance), stores it for the shared rank list
// and opens that list on it.
void openRankList(std::int64_t activityId, bool alliance);

}  // namespace game::chengFa
