// The store's per-frame tick: the device-clock seconds, the logged-in steps, the affairs count
// with exactly one refresh request per increase and one in flight, the back-off after a reply
// without a countdown, and the limited-time pack check.
#include "gameData/StoreFixture.h"

namespace {

using namespace test::samples;

class StoreTick : public test::StoreFixture {
protected:
    // Logged in at level 12 (affairs cap 5) with the affairs state of the main-city preload.
    void loginWithAffairs(std::int16_t count, double cd) {
        login();
        game::sc_governmentGET_GOVERNMENT_INFO affairs;
        affairs.maxCount = 5;
        affairs.count = count;
        affairs.eventSid = 3;
        affairs.cd = cd;
        store().playerInfo.zhengwuData = affairs;
        net->clearSent();
    }
    const game::sc_governmentGET_GOVERNMENT_INFO& affairs() { return *store().playerInfo.zhengwuData; }
    // Answers the last affairs refresh: cap 5, the count and countdown given, event 3.
    void answerAffairs(std::int16_t count, std::int32_t cd) {
        reply(7000, 2, 0, [count, cd](host::ByteBuffer& b) {
            b.WriteShort(5);
            b.WriteShort(count);
            b.WriteShort(3);
            b.WriteInt(cd);
        });
    }
};

TEST_F(StoreTick, RealDeltaTimeCountsWholeDeviceClockSecondsLoggedInOrNot) {
    struct Step {
        double dt;
        std::int64_t want;
    };
    // The manual clock starts on a whole second.
    const Step steps[] = {{0.4, 0}, {0.4, 0}, {0.4, 1}, {5.0, 5}, {0.0, 0}};
    for (const Step& s : steps) {
        frame(s.dt);
        EXPECT_EQ(store().realDeltaTime, s.want) << "after a frame of " << s.dt;
    }
    EXPECT_FALSE(store().isLoggedIn);
}

TEST_F(StoreTick, ADeviceClockSetBackGivesNoNegativeSeconds) {
    frame(1.0);
    clock->setWallClock(kStart - 3600);
    frame(0.1);
    EXPECT_EQ(store().realDeltaTime, 0);
    frame(1.0);
    EXPECT_EQ(store().realDeltaTime, 1) << "counting resumes from the new clock";
}

TEST_F(StoreTick, LoggedOutOnlyTheClockStepRuns) {
    recordHooks();
    frame(0.5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(store().timeSinceLogin, 0.0);
}

TEST_F(StoreTick, LoggedInTheFeatureStepsRunInOrderAndTimeSinceLoginGrows) {
    login();
    recordHooks();
    frame(0.25);
    frame(0.25);
    EXPECT_DOUBLE_EQ(store().getTimePassedSinceLogin(), 0.5);
    const std::vector<std::string> one = {"onConfidanteUpdate", "onChildrenDataUpdate",
                                          "jingYingStaticUpdate", "guideUpdate", "onActivityUpdate"};
    std::vector<std::string> two = one;
    two.insert(two.end(), one.begin(), one.end());
    EXPECT_EQ(calls, two);
}

TEST_F(StoreTick, AtTheCapTheAffairsCountdownStandsStill) {
    loginWithAffairs(5, 0.5);
    frame(1.0);
    EXPECT_EQ(affairs().count, 5);
    EXPECT_DOUBLE_EQ(affairs().cd, 0.5);
    EXPECT_EQ(sentOf(7000, 2), 0u);
}

TEST_F(StoreTick, OneBelowTheCapTheCountRisesOnceWithExactlyOneRefresh) {
    loginWithAffairs(4, 0.5);
    frame(1.0);
    EXPECT_EQ(affairs().count, 5);
    EXPECT_DOUBLE_EQ(affairs().cd, 1800.0);
    EXPECT_EQ(sentOf(7000, 2), 1u);
    // Now at the cap: further frames send nothing more.
    for (int i = 0; i < 10; ++i) frame(300.0);
    EXPECT_EQ(sentOf(7000, 2), 1u);

    // The reply replaces the whole affairs state.
    reply(7000, 2, 0, [](host::ByteBuffer& b) {
        b.WriteShort(6);
        b.WriteShort(2);
        b.WriteShort(9);
        b.WriteInt(77);
    });
    EXPECT_EQ(affairs().maxCount, 6);
    EXPECT_EQ(affairs().count, 2);
    EXPECT_EQ(affairs().eventSid, 9);
    EXPECT_DOUBLE_EQ(affairs().cd, 77.0);
}

TEST_F(StoreTick, EachIncreaseSendsItsOwnRefreshAndTheCountdownRunsOnRealFrameTime) {
    loginWithAffairs(1, 10.0);
    frame(4.0);
    EXPECT_DOUBLE_EQ(affairs().cd, 6.0);
    EXPECT_EQ(sentOf(7000, 2), 0u);
    frame(6.0);  // cd reaches exactly 0: that counts
    EXPECT_EQ(affairs().count, 2);
    answerAffairs(2, 1800);
    frame(1800.0);
    EXPECT_EQ(affairs().count, 3);
    EXPECT_EQ(sentOf(7000, 2), 2u);
}

TEST_F(StoreTick, OneRefreshIsInFlightAtATimeAndAFailureEndsIt) {
    loginWithAffairs(1, 0.5);
    frame(1.0);
    EXPECT_EQ(sentOf(7000, 2), 1u);
    frame(1800.0);
    frame(1800.0);
    EXPECT_EQ(sentOf(7000, 2), 1u) << "no second request before the first is answered";
    EXPECT_EQ(affairs().count, 2);
    reply(7000, 2, 5);  // refused: the local count and countdown stay
    EXPECT_DOUBLE_EQ(affairs().cd, 1800.0);
    frame(1800.0);
    EXPECT_EQ(affairs().count, 3);
    EXPECT_EQ(sentOf(7000, 2), 2u);
}

TEST_F(StoreTick, ARefreshThatLeavesNoCountdownIsAskedAgainAfterOneSecondDoublingToAMinute) {
    loginWithAffairs(2, 0.5);  // cap 5
    frame(1.0);
    ASSERT_EQ(sentOf(7000, 2), 1u);
    // The server keeps answering count 2 with no countdown; 60 frames a second.
    const double gaps[] = {1, 2, 4, 8, 16, 32, 60, 60};
    for (double gap : gaps) {
        const std::size_t before = sentOf(7000, 2);
        answerAffairs(2, 0);
        double waited = 0;
        while (sentOf(7000, 2) == before && waited < 600) {
            frame(0.015625);
            waited += 0.015625;
        }
        EXPECT_DOUBLE_EQ(waited, gap) << "the request after a wait of " << gap << " s";
        EXPECT_EQ(sentOf(7000, 2), before + 1);
    }
    // A reply with a countdown ends the back-off: the next empty countdown waits 1 s again.
    answerAffairs(2, 600);
    frame(600.0);
    EXPECT_EQ(affairs().count, 3);
    answerAffairs(3, 0);
    frame(0.5);
    EXPECT_EQ(sentOf(7000, 2), 10u);
    frame(0.5);
    EXPECT_EQ(sentOf(7000, 2), 11u);
}

TEST_F(StoreTick, AFailedRefreshKeepsTheLocallyRaisedCount) {
    loginWithAffairs(4, 0.1);
    frame(1.0);
    reply(7000, 2, 5);
    EXPECT_EQ(affairs().count, 5);
    EXPECT_DOUBLE_EQ(affairs().cd, 1800.0);
}

TEST_F(StoreTick, WithoutAnAffairsStateNothingIsAsked) {
    login();
    net->clearSent();
    frame(5000.0);
    EXPECT_EQ(sentOf(7000, 2), 0u);
}

TEST_F(StoreTick, ALevelWithoutARowLeavesTheCountStillAndLogsOnce) {
    SnapshotShape shape;
    shape.newLevel = 99;
    login(shape);
    game::sc_governmentGET_GOVERNMENT_INFO a;
    a.count = 0;
    a.cd = 0.1;
    store().playerInfo.zhengwuData = a;
    frame(1.0);
    frame(1.0);
    EXPECT_EQ(affairs().count, 0);
    std::size_t logged = 0;
    for (const auto& line : ctx.get<engine::Logger>().captured())
        logged += line.find("t_newLevel") != std::string::npos;
    EXPECT_EQ(logged, 1u);
}

TEST_F(StoreTick, WithEveryPackGoneTheOpenResidenceRebuildsItsIconsAndNotBefore) {
    SnapshotShape shape;
    // One bought, one expired (its end lies before the server clock), none running.
    shape.welfare = {welfare(1, true, 1'900'000'000'000LL), welfare(2, false, 1'600'000'000'000LL)};
    login(shape);
    bool residenceOpen = false;
    int rebuilds = 0;
    store().hooks.isResidenceOpen = [&] { return residenceOpen; };
    store().hooks.residenceActivityCtrl = [&] {
        ++rebuilds;
        game::playerGlobals->isShowXianShiLiBaoIcon = false;  // the icon builder clears it
    };
    game::playerGlobals->isShowXianShiLiBaoIcon = true;
    frame(0.1);
    frame(0.1);
    EXPECT_EQ(rebuilds, 0) << "the residence is closed";
    residenceOpen = true;
    frame(0.1);
    frame(0.1);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(StoreTick, ARunningPackKeepsTheIcons) {
    SnapshotShape shape;
    shape.welfare = {welfare(1, true, 1'900'000'000'000LL), welfare(2, false, 1'700'000'000'000LL)};
    login(shape);
    int rebuilds = 0;
    store().hooks.isResidenceOpen = [] { return true; };
    store().hooks.residenceActivityCtrl = [&] { ++rebuilds; };
    game::playerGlobals->isShowXianShiLiBaoIcon = true;
    frame(0.0);  // the pack ends exactly now: still running
    EXPECT_EQ(rebuilds, 0);
}

}  // namespace
