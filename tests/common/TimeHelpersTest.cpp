/*
 * Checks day boundaries, countdowns and the wording of elapsed time against a clock with a fixed
 * offset. Tests build an instant with local, set the server time where the helper reads it, and
 * compare the result. Units matter throughout: server time and durations are in seconds, while
 * stored moments such as createTime are in milliseconds.
 */
#include "client/common/gameTools.h"
#include "client/gameData/gameDataManager.h"

#include "common/CommonTestSupport.h"

#include <ctime>

namespace {

namespace gameTools = game::gameTools;

// Local time is UTC+8 throughout, so a day boundary in local time is not one in UTC.
class TimeHelpersTest : public test::CommonTest {
protected:
    TimeHelpersTest() { clock_.setUtcOffset(8 * 3600); }

    // Epoch seconds of a local date and time.
    std::int64_t local(int y, int mo, int d, int h, int mi, int s) {
        // std::tm counts years from 1900 and months from 0, hence the two subtractions.
        std::tm t{};
        t.tm_year = y - 1900;
        t.tm_mon = mo - 1;
        t.tm_mday = d;
        t.tm_hour = h;
        t.tm_min = mi;
        t.tm_sec = s;
        return clock_.fromLocalTime(t);
    }
    void setServerTime(double s) { game::gameDataManager->serverTime = s; }
};

TEST_F(TimeHelpersTest, SameDayFollowsTheLocalCalendar) {
    const auto lastSecond = static_cast<double>(local(2024, 3, 9, 23, 59, 59));
    const auto nextMidnight = static_cast<double>(local(2024, 3, 10, 0, 0, 0));
    EXPECT_EQ(nextMidnight - lastSecond, 1.0);
    EXPECT_FALSE(gameTools::isSameDay(lastSecond, nextMidnight));
    EXPECT_TRUE(gameTools::isSameDay(static_cast<double>(local(2024, 3, 9, 0, 0, 0)), lastSecond + 0.9));
    // 16:00 UTC is midnight at UTC+8: the same UTC day, but two local days.
    EXPECT_FALSE(gameTools::isSameDay(static_cast<double>(local(2024, 3, 10, 0, 30, 0)),
                                      static_cast<double>(local(2024, 3, 9, 23, 30, 0))));
}

// The created time lies 10:15:42 into its day, so 13 h 44 min 18 s remain; the extra 999 ms are
// dropped. Ten seconds into the next day the result is -10: the target stays the midnight that
// ended the day of creation and does not move on.
TEST_F(TimeHelpersTest, RestOfTodayCountsToTheMidnightAfterCreation) {
    const std::int64_t created = local(2024, 3, 9, 10, 15, 42);
    setServerTime(static_cast<double>(created));
    EXPECT_DOUBLE_EQ(gameTools::getRestOfToday(created * 1000 + 999), 13 * 3600 + 44 * 60 + 18);
    setServerTime(static_cast<double>(local(2024, 3, 10, 0, 0, 10)));
    EXPECT_DOUBLE_EQ(gameTools::getRestOfToday(created * 1000), -10);
    // The form without an argument takes the player's creation time.
    game::gameDataManager->playerInfo.createTime = created * 1000;
    EXPECT_DOUBLE_EQ(gameTools::getRestOfToday(), -10);
}

// Negative input is held at zero, fractions are cut rather than rounded, and hours do not wrap
// into days: 90000 seconds is 25 hours.
TEST_F(TimeHelpersTest, TransHMS) {
    struct Case {
        double seconds;
        const char* want;
    };
    const Case cases[] = {{-5, "00:00:00"},     {0, "00:00:00"},     {59.99, "00:00:59"},
                          {3725.7, "01:02:05"}, {90000, "25:00:00"}, {360000 * 3, "300:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(gameTools::transHMS(c.seconds), c.want) << c.seconds;
}

// A limit still belongs to the smaller unit: 3600 seconds reads as 60 minutes and 3601 as 1 hour.
// A time in the future, -30, reads as just now.
TEST_F(TimeHelpersTest, PastTimeDescription) {
    struct Case {
        double seconds;
        const char* want;
    };
    const Case cases[] = {{0, "刚刚"},          {60, "刚刚"},        {61, "1分钟前"},  {3600, "60分钟前"},
                          {3601, "1小时前"},    {86400, "24小时前"}, {86401, "1天前"}, {2592000, "30天前"},
                          {2592001, "1个月前"}, {-30, "刚刚"}};
    for (const auto& c : cases) EXPECT_EQ(game::getPastTimeDesc(c.seconds), c.want) << c.seconds;
}

// Within a day the text is the clock time of the event, not its age. After that it counts whole
// days, then months: 61 days reads as 2 months.
TEST_F(TimeHelpersTest, YamenPastTimeShowsTheTimeOfDayWithinADay) {
    const std::int64_t at = local(2024, 3, 9, 7, 5, 3);
    setServerTime(static_cast<double>(at + 3600));
    EXPECT_EQ(game::getYamenPastTimeDesc(at * 1000), "07:05:03");
    setServerTime(static_cast<double>(at + 2 * 86400 + 5));
    EXPECT_EQ(game::getYamenPastTimeDesc(at * 1000), "2天前");
    setServerTime(static_cast<double>(at + 61 * 86400));
    EXPECT_EQ(game::getYamenPastTimeDesc(at * 1000), "2个月前");
}

TEST_F(TimeHelpersTest, DateFormatAndDifferences) {
    const std::int64_t at = local(2019, 1, 31, 23, 59, 59);
    EXPECT_EQ(gameTools::transDateFormat(at * 1000 + 999, "%Y-%m-%d %H:%M:%S"), "2019-01-31 23:59:59");
    EXPECT_EQ(gameTools::transDateFormat(at * 1000, ""), "");
    // One millisecond before the epoch must round down to second -1, which is 07:59:59 at UTC+8.
    // Rounding toward zero would show 08:00:00.
    EXPECT_EQ(gameTools::transDateFormat(-1, "%Y-%m-%d %H:%M:%S"), "1970-01-01 07:59:59");
    setServerTime(1000.5);
    EXPECT_DOUBLE_EQ(gameTools::getRemainingTime(1100), 99.5);
    // The result is the second argument minus the first.
    EXPECT_DOUBLE_EQ(gameTools::timeDiff(10, 4), -6);
}

}  // namespace
