/*
 * Turns sign-in configuration and the player's counts into what the welfare windows show, and
 * sorts gated features into locked and unlocked. signDays and extraRewards split flat number lists
 * into records, and the extra-reward functions search the result. dayMark and dayClick take the
 * same four inputs and must agree on which day can be made up. Calendar values come from the
 * engine clock's local time for the given server time.
 */
#include "client/gameData/welfare/welfareRules.h"

#include "client/common/gameTools.h"
#include "client/common/systemOpen.h"
#include "client/dataConfig/tables.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <string>
#include <string_view>

namespace game::welfareRules {

namespace {

std::tm localOf(double serverTime) {
    // Rounding down keeps the last fraction of a second before midnight in the old day.
    const auto whole = static_cast<std::int64_t>(std::floor(serverTime));
    return engine::Context::current().get<engine::Clock>().localTime(whole);
}

}  // namespace

std::vector<SignDay> signDays(std::span<const std::int64_t> award) {
    if (award.size() % 2 != 0)
        gameTools::logError("sign-in day list: an odd number of values; the last dropped");
    std::vector<SignDay> out;
    for (std::size_t i = 0; i + 1 < award.size(); i += 2) out.push_back({award[i], award[i + 1]});
    return out;
}

std::vector<ExtraReward> extraRewards(std::span<const std::int64_t> numbers) {
    if (numbers.size() % 2 != 0)
        gameTools::logError("cumulative sign-in rewards: an odd number of values; the last dropped");
    std::vector<ExtraReward> out;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        if (numbers[i] == 0) continue;
        // The place comes from the position in the source, not in the result, so a skipped pair
        // leaves a gap: 3, 50, 0, 0, 7, 80 gives places 1 and 3.
        out.push_back({numbers[i], static_cast<int>(i / 2 + 1), numbers[i + 1]});
    }
    return out;
}

std::int64_t makeUpPrice(std::span<const std::int64_t> prices, int done) {
    if (prices.empty()) return 0;
    const std::size_t i = static_cast<std::size_t>(std::max(0, done));
    // Once the list is used up its last price holds: with 10, 20, 50 the price is 20 after one
    // make-up and 50 after nine.
    return i < prices.size() ? prices[i] : prices.back();
}

int monthDayth(double serverTime) {
    return localOf(serverTime).tm_mday;
}

int monthLength(double serverTime) {
    const std::tm t = localOf(serverTime);
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = t.tm_year + 1900;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // tm_mon counts from 0, so 1 is February. The century rule makes it 29 days in 2000 but 28 in
    // 2100.
    return t.tm_mon == 1 && leap ? 29 : kDays[static_cast<std::size_t>(t.tm_mon)];
}

int extraGetDayNum(std::span<const ExtraReward> rewards, int signs, int lastClaimed) {
    // Takes the first match in list order, so the list must rise by day for the earliest unclaimed
    // reward to come first. With days 3, 7, 14, 8 signs and 3 last claimed, the result is 7.
    for (const ExtraReward& r : rewards)
        if (r.dayNum <= signs && r.dayNum > lastClaimed) return r.dayNum;
    return 0;
}

int extraRightSection(std::span<const ExtraReward> rewards, int signs) {
    int best = 0;
    // Looks for the smallest day above signs, so the list order does not matter here; 0 means that
    // no further reward is left.
    for (const ExtraReward& r : rewards)
        if (r.dayNum > signs && (best == 0 || r.dayNum < best)) best = r.dayNum;
    return best;
}

DayMark dayMark(int day, int signs, bool signedToday, int today) {
    if (day <= signs) return DayMark::Signed;
    // Only the day right after the signed ones can carry a mark. With 4 signs on the 9th, day 5
    // glows before today's sign-in and offers a make-up after it, and day 6 shows nothing.
    if (day != signs + 1) return DayMark::None;
    if (!signedToday) return DayMark::Glow;
    return day <= today ? DayMark::MakeUp : DayMark::None;
}

DayClick dayClick(int day, int signs, bool signedToday, int today) {
    // Until today is signed a click on any day signs today, so the day itself is not looked at.
    if (!signedToday) return DayClick::SignToday;
    return day == signs + 1 && day <= today ? DayClick::MakeUp : DayClick::Nothing;
}

std::int64_t miracleCount(const config::Row* vipRow, std::int64_t miracleSid) {
    static constexpr std::array<std::string_view, 6> kColumns{"miracleTenBusiness",  "miracleSchoolLearn",
                                                              "miracleMenkeUpLevel", "miracleChildrenUpLevel",
                                                              "miracleWorshipGold",  "miracleWifeWelfare"};
    // The range test must stay in step with the six columns, as the sid minus 1 indexes them
    // directly.
    if (!vipRow || miracleSid < 1 || miracleSid > 6) return -1;
    return vipRow->getInt(kColumns[static_cast<std::size_t>(miracleSid - 1)]);
}

UnlockLists unlockLists() {
    // Pointers are sorted so that the table keeps its own order. The returned lists point into
    // t_systemOpen and own nothing, so they are valid only as long as its rows stay in place.
    std::vector<const config::Row*> rows;
    for (const config::Row& r : t_systemOpen->rows()) rows.push_back(&r);
    std::stable_sort(rows.begin(), rows.end(), [](const config::Row* a, const config::Row* b) {
        return a->getInt("order") < b->getInt("order");
    });
    UnlockLists out;
    for (const config::Row* r : rows) {
        // Rows of this type go into neither list, so the two lists together can be shorter than
        // the table.
        if (r->getInt("conditionType") == 1) continue;
        (gameTools::checkSystemIsOpen(r->key(), true) ? out.unlocked : out.locked).push_back(r);
    }
    return out;
}

}  // namespace game::welfareRules
