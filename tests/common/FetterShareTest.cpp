// A bond's share, as the bonds page shows it and the sandbox credits it: the level's bonus of the
// column, and that part of the base rounded down, exact for bases past 32 bits.
#include "client/common/fetterShare.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(FetterShare, TheLevelsBonusOfTheBaseRoundedDown) {
    struct Case {
        const char* name;
        std::int64_t base, bonus, share;
    };
    const Case cases[] = {
        {"15 % of a starting base", 76'522, 1500, 11'478},
        {"20 % of it", 76'522, 2000, 15'304},
        {"10 % exactly", 83'000, 1000, 8'300},
        {"rounded down", 9'999, 1500, 1'499},
        {"a base past 32 bits", 5'000'000'123, 3000, 1'500'000'036},
        {"a base near the top of 64 bits", 9'000'000'000'000'000'000, 3000, 2'700'000'000'000'000'000},
        {"no bonus", 76'522, 0, 0},
        {"no base", 0, 1500, 0},
        {"a negative base gives nothing", -100, 1500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::fetterShare(c.base, c.bonus), c.share);
    }
}

TEST(FetterShare, AColumnOfFiveEntriesHoldsALevelsBonusAndAnyOtherNone) {
    const std::vector<std::int64_t> five{1000, 1500, 2000, 2500, 3000};
    EXPECT_EQ(game::fetterBonusAt(five, 1), 1000);
    EXPECT_EQ(game::fetterBonusAt(five, 3), 2000);
    EXPECT_EQ(game::fetterBonusAt(five, 5), 3000);
    EXPECT_EQ(game::fetterBonusAt(five, 0), 0) << "not active";
    EXPECT_EQ(game::fetterBonusAt(five, 6), 0) << "past the top";
    EXPECT_EQ(game::fetterBonusAt({0}, 2), 0) << "the rows' single 0";
    EXPECT_EQ(game::fetterBonusAt({1000, 1500, 2000, 2500}, 2), 0) << "a short column";
}

}  // namespace
