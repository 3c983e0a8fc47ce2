// The estate counters between replies: the period that the retainers' total intelligence sets,
// the cap, a long pause, and the store's tick driving it all while no estate window is open.

#include "EstateTestSupport.h"

#include "client/framework/gameMain.h"
#include "client/gameData/estate/estateData.h"

namespace {

using game::estate::Kind;

class EstateClockTest : public estatetest::WindowTest {
protected:
    EstateClockTest() { game::jingYingStatic.get() = {}; }

    game::PlayerInfo& player() { return game::gameDataManager->playerInfo; }
    game::UIJingYingStatic& regen() { return game::jingYingStatic.get(); }
    // One tick of the store with `seconds` of real frame time.
    void storeTick(double seconds) {
        ctx_.get<game::FrameTime>().RealDetalTime = seconds;
        game::gameDataManager->onUpdate();
    }
};

TEST_F(EstateClockTest, ThePeriodGrowsWithTheRetainersTotalIntelligence) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> intelligence;
        std::int32_t period;
    };
    const Case cases[] = {
        {"no retainers", {}, 60},
        {"9,999", {9999}, 60},
        {"10,000 over two retainers", {6000, 4000}, 120},
        {"289,999", {289999}, 1740},
        {"290,000", {290000}, 1800},
        {"far beyond", {3'100'000'456, 98'000}, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ownRetainers(c.intelligence);
        regen() = {};
        player().recruit = 0;
        player().recruitcd = 5;
        storeTick(5.5);
        EXPECT_EQ(player().recruit, 1);
        EXPECT_EQ(player().recruitcd, c.period) << "the record's cooldown holds the new period";
        EXPECT_EQ(regen().soCDAcc, std::optional<double>(c.period)) << "what ran below 0 is dropped";
    }
}

TEST_F(EstateClockTest, ACounterAtItsCapStaysAndItsCountdownRestarts) {
    // Level 1 caps every counter at 3; a counter raised past it by tokens keeps its tokens.
    player().business = 3;
    player().businesscd = 10;
    player().agriculture = 5;
    player().agriculturecd = 10;
    player().recruit = 2;
    player().recruitcd = 10;
    storeTick(10.5);
    EXPECT_EQ(player().business, 3);
    EXPECT_EQ(player().agriculture, 5);
    EXPECT_EQ(player().recruit, 3);
    for (Kind kind : game::estate::kKinds) EXPECT_EQ(regen().countdownOf(kind), std::optional<double>(60.0));
}

TEST_F(EstateClockTest, AnHoursPauseAddsAtMostOne) {
    player().business = 0;
    player().businesscd = 30;
    storeTick(1.0);
    storeTick(3600.0);
    EXPECT_EQ(player().business, 1);
    EXPECT_EQ(regen().buCDAcc, std::optional<double>(60.0)) << "restarted at the full period";
    storeTick(59.0);
    EXPECT_EQ(player().business, 1);
    storeTick(1.5);
    EXPECT_EQ(player().business, 2);
}

TEST_F(EstateClockTest, TheRecordIsReadOnceAndNothingMovesLoggedOut) {
    player().agriculture = 1;
    player().agriculturecd = 100;
    game::gameDataManager->isLoggedIn = false;
    storeTick(500.0);
    EXPECT_EQ(player().agriculture, 1);
    EXPECT_FALSE(regen().agCDAcc.has_value());
    game::gameDataManager->isLoggedIn = true;
    storeTick(1.0);
    EXPECT_EQ(regen().agCDAcc, std::optional<double>(99.0));
    // A later state reply changes the record's cooldown, not the running countdown.
    player().agriculturecd = 5;
    storeTick(1.0);
    EXPECT_EQ(regen().agCDAcc, std::optional<double>(98.0));
    EXPECT_EQ(player().agriculture, 1);
}

}  // namespace
