// Day and time helpers at the ends of the 64-bit range, in a fixed zone either side of UTC: a
// stored time no calendar holds is simply not today, never an overflow.

#include "client/common/gameTools.h"

#include "common/CommonTestSupport.h"

namespace {

namespace gameTools = game::gameTools;

class TimeLimitsTest : public test::CommonTest {};

TEST_F(TimeLimitsTest, TimesAtTheEndsOfTheRangeAreNotToday) {
    const double now = 1'700'000'000.0;
    for (const int offset : {8 * 3600, -5 * 3600}) {
        clock_.setUtcOffset(offset);
        for (const double far : {1e19, 9.2e18, -1e19, -9.2e18}) {
            EXPECT_FALSE(gameTools::isSameDay(far, now)) << far << " at offset " << offset;
            EXPECT_FALSE(gameTools::isSameDay(now, far)) << far << " at offset " << offset;
        }
        EXPECT_TRUE(gameTools::isSameDay(now, now + 60)) << "offset " << offset;
    }
}

}  // namespace
