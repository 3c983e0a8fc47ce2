// Sums and products of a reply's numbers stop at their type's bound, either way, and are plain
// arithmetic inside it.
#include "client/common/checkedMath.h"

#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(CheckedMath, SumsAndProductsStopAtTheBoundOfTheirType) {
    // Each row is run through both the sum and the product, so a row named for one of them still
    // pins the other.
    struct Case32 {
        const char* name;
        std::int32_t a, b, sum, product;
    };
    // 65'536 times -65'536 is -4'294'967'296, below the 32-bit minimum, so the product stops there
    // while the sum of the same pair is a plain 0.
    const Case32 cases32[] = {
        {"plain", 1200, 300, 1500, 360'000},
        {"negative", -7, 3, -4, -21},
        {"sum one short of the top", 2'147'483'646, 1, 2'147'483'647, 2'147'483'646},
        {"sum past the top", 2'147'483'647, 1, 2'147'483'647, 2'147'483'647},
        {"sum past the bottom", -2'147'483'647, -2, -2'147'483'647 - 1, 2'147'483'647},
        {"product past the bottom", 65'536, -65'536, 0, -2'147'483'647 - 1},
        {"product past the top", -65'536, -65'536, -131'072, 2'147'483'647},
    };
    for (const Case32& c : cases32) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::saturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(game::saturatingMul(c.a, c.b), c.product);
    }

    struct Case64 {
        const char* name;
        std::int64_t a, b, c, d, sum;
    };
    // The sum is clamped after each addition, from left to right. In "past the top, then back" the
    // maximum plus 1 stays at the maximum, and -7 then gives ...800, where the exact total would
    // be ...801. The minimum is written as -9'223'372'036'854'775'807 - 1 because its positive
    // counterpart fits no signed 64-bit literal.
    const Case64 cases64[] = {
        {"four aptitudes", 10, 20, 30, 40, 100},
        {"past the top on the last", 9'223'372'036'854'775'000, 800, 0, 7, 9'223'372'036'854'775'807},
        {"past the top, then back", 9'223'372'036'854'775'807, 1, -7, 0, 9'223'372'036'854'775'800},
        {"past the bottom", -9'223'372'036'854'775'807, -1, -1, 0, -9'223'372'036'854'775'807 - 1},
    };
    for (const Case64& c : cases64) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::saturatingSum(c.a, c.b, c.c, c.d), c.sum);
    }
}

// A table cell or reply number turned whole: past the 64-bit range, or not a number, it has none.
TEST(CheckedMath, ANumberIsWholeOnlyWithinTheRange) {
    struct Case {
        const char* name;
        double value;
        std::optional<std::int64_t> whole;
    };
    // Just below 2^63 doubles lie 1024 apart, hence the ...774'784 row. The 64-bit maximum itself
    // has no double and rounds up to 2^63, so a "not above the maximum" test done in doubles would
    // let 2^63 through. The bottom, -2^63, is exact and still valid.
    const Case cases[] = {
        {"a text id", 6022.0, 6022},
        {"a fraction drops", -2.5, -2},
        {"the largest double below the top", 9223372036854774784.0, 9'223'372'036'854'774'784},
        {"the top itself", 9223372036854775808.0, std::nullopt},
        {"an unsigned maximum", 18446744073709551615.0, std::nullopt},
        {"the bottom", -9223372036854775808.0, -9'223'372'036'854'775'807 - 1},
        {"below the bottom", -1e19, std::nullopt},
        {"infinite", std::numeric_limits<double>::infinity(), std::nullopt},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::wholeOf(c.value), c.whole);
    }
}

}  // namespace
