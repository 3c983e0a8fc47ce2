/*
 * Checks how numbers and times become the short texts shown to players, and how a date text is
 * read back into its parts. The number and elapsed-time texts are built from the language rows
 * loaded by the fixture, so the expected strings depend on those formats. Elapsed times are
 * measured against the server time that the test sets, not against the machine's clock.
 */
#include "client/common/gameTools.h"
#include "client/gameData/gameDataManager.h"

#include "common/CommonTestSupport.h"

#include <cstdint>

namespace {

namespace gameTools = game::gameTools;

class FormattingTest : public test::CommonTest {};

TEST_F(FormattingTest, BigNumbers) {
    struct Case {
        std::int64_t value;
        const char* amount;
        const char* item;
    };
    // The two functions differ only from 10'000 up to 99'999'999, where the item form already
    // shortens. Decimals are cut after the third, never rounded, and trailing zeros go: 12'345 is
    // 1.2345万 and shows 1.234万, while 100'099'999 is 1.00099999亿 and shows 1亿.
    const Case cases[] = {
        {0, "0", "0"},
        {9'999, "9999", "9999"},
        {10'000, "10000", "1万"},
        {12'000, "12000", "1.2万"},
        {12'345, "12345", "1.234万"},
        {99'999'999, "99999999", "9999.999万"},
        {100'000'000, "1亿", "1亿"},
        {123'456'789, "1.234亿", "1.234亿"},
        {150'000'000, "1.5亿", "1.5亿"},
        {100'099'999, "1亿", "1亿"},
        {1'000'000'000'000, "10000亿", "10000亿"},
        {INT64_MAX, "92233720368.547亿", "92233720368.547亿"},
        {-5, "-5", "-5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gameTools::bigNumberConvert(c.value), c.amount) << c.value;
        EXPECT_EQ(gameTools::bigNumberConvert_Item(c.value), c.item) << c.value;
    }
    EXPECT_TRUE(log().captured().empty());
}

TEST_F(FormattingTest, FractionsAreRoundedDown) {
    EXPECT_EQ(gameTools::bigNumberConvert(99.9), "99");
    EXPECT_EQ(gameTools::bigNumberConvert_Item(12'345.9), "1.234万");
    EXPECT_EQ(gameTools::bigNumberConvert(1.5e8), "1.5亿");
    // 1e20 is beyond the 64-bit integer range, so the result shows that a double is not squeezed
    // into that range first.
    EXPECT_EQ(gameTools::bigNumberConvert(1e20), "1000000000000亿");
}

TEST_F(FormattingTest, TranslateTime) {
    const double now = 1'700'000'000;
    game::gameDataManager->serverTime = now;
    const auto ago = [&](double seconds) {
        // serverTime counts seconds while translateTime takes milliseconds, hence the factor of
        // 1000.
        return gameTools::translateTime(static_cast<std::int64_t>((now - seconds) * 1000));
    };
    // Less than a minute still counts as one minute, and other spans round down: 150 s is 2.5
    // minutes and shows 2. Days are counted up to 7, 8 to 30 days share one text, and 31 has the
    // last.
    EXPECT_EQ(ago(59), "1分钟前");
    EXPECT_EQ(ago(150), "2分钟前");
    EXPECT_EQ(ago(61 * 60), "1小时前");
    EXPECT_EQ(ago(7 * 86400), "7天前");
    EXPECT_EQ(ago(8 * 86400), "一周前");
    EXPECT_EQ(ago(30 * 86400), "一周前");
    EXPECT_EQ(ago(31 * 86400), "很久以前");
    EXPECT_EQ(ago(-500), "1分钟前");  // in the future
}

TEST_F(FormattingTest, TimeInfoFromTextAndComparison) {
    const auto a = game::getTimeInfoFromString("2019-01-31 23:59:59");
    const auto b = game::getTimeInfoFromString("2019-02-01  00:00:00");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, (game::TimeInfo{2019, 1, 31, 23, 59, 59}));
    EXPECT_LT(game::compareTimeInfo(*a, *b), 0);
    EXPECT_GT(game::compareTimeInfo(*b, *a), 0);
    EXPECT_EQ(game::compareTimeInfo(*a, *a), 0);
    EXPECT_EQ(game::compareTimeInfo(game::TimeInfo{2019, 1, 31, 23, 59, 59},
                                    game::TimeInfo{2019, 1, 31, 23, 59, 58}),
              1);

    for (const char* bad : {"", "2019-01-31", "2019-01 10:00:00", "2019-01-31 10:xx:00", "a b"}) {
        // Cleared on each pass so that the message of an earlier bad text cannot satisfy the check
        // for this one.
        log().clearCaptured();
        EXPECT_FALSE(game::getTimeInfoFromString(bad)) << bad;
        EXPECT_TRUE(log().contains("is not a date and a time")) << bad;
    }
}

}  // namespace
