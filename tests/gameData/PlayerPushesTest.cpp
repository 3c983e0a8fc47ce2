// The player-state pushes through the dispatcher: what each stores and broadcasts, the held power
// push of the practice roulette, and the pushes dropped for impossible values.
#include "client/common/gameDef.h"
#include "client/gameData/player/playerPushes.h"
#include "gameData/StoreFixture.h"

namespace {

using namespace test::samples;

class PlayerPushes : public test::StoreFixture {
protected:
    // Fixes the values the tests compare with: money 2000, power 5000 and VIP level 2. The tip
    // hook is set after the login, and events and sent requests are cleared, so nothing from the
    // login is counted.
    void SetUp() override {
        StoreFixture::SetUp();
        SnapshotShape shape;
        shape.money = 2000;
        shape.power = 5000;
        shape.vipLv = 2;
        login(shape);
        answerReadiness();  // the login's readiness is answered before the pushes come
        events.clear();
        net->clearSent();
        store().hooks.showPowerTips = [this](std::int64_t from, std::int64_t to) {
            tips.push_back({from, to});
        };
    }

    // The first number is the new power and the second is the force that getPlayerWuli returns.
    // The last three are fixed fillers which the tests here do not check, but the push needs them
    // to be complete.
    void powerPush(std::int64_t power, std::int64_t fight = 1) {
        push(30020, [&](host::ByteBuffer& b) {
            b.WriteLong(power);
            b.WriteLong(fight);
            b.WriteLong(2);
            b.WriteLong(3);
            b.WriteLong(4);
        });
    }
    // On the wire the grade comes first and the level last, with the experience between them.
    void levelPush(std::int32_t grade, std::int32_t exp, std::int32_t level) {
        push(30010, [&](host::ByteBuffer& b) {
            b.WriteShort(1);
            b.WriteInt(grade);
            b.WriteInt(exp);
            b.WriteInt(level);
        });
    }
    void statePush(std::int32_t key, std::int32_t value) {
        push(30014, [&](host::ByteBuffer& b) {
            b.WriteInt(key);
            b.WriteInt(value);
        });
    }
    // Returns null when no such event was recorded or when its payload has another type. The
    // pointer leads into the event list, so it must not be used after the list is cleared or
    // grows.
    const game::PlayerInfoChange* firstChange() {
        for (const auto& e : events)
            if (e.first == game::EventType::RefreshPlayerInfo)
                return std::any_cast<game::PlayerInfoChange>(&e.second);
        return nullptr;
    }

    std::vector<std::pair<std::int64_t, std::int64_t>> tips;
};

// The push carries the new total, and the broadcast carries the difference. Money going from 2000
// to 1500 gives -500. Soldiers staying at 2000 give 0, and even that is broadcast.
TEST_F(PlayerPushes, AmountPushesStoreTheTotalAndBroadcastTheChange) {
    struct Case {
        int pushId;
        const char* param;
        std::int64_t before;
        std::int64_t total;
        std::int64_t game::PlayerInfo::*field;
    };
    const Case cases[] = {
        {30003, "money", 2000, 1500, &game::PlayerInfo::money},
        {30008, "food", 1000, kBig, &game::PlayerInfo::food},
        {30009, "soldier", 2000, 2000, &game::PlayerInfo::soldier},
    };
    for (const Case& c : cases) {
        events.clear();
        // The starting amount is written straight into the record through the member pointer,
        // which broadcasts nothing. The first change found below is therefore the one from the
        // push.
        store().playerInfo.*c.field = c.before;
        push(c.pushId, [&](host::ByteBuffer& b) {
            b.WriteShort(9);
            b.WriteLong(c.total);
        });
        EXPECT_EQ(store().playerInfo.*c.field, c.total) << c.param;
        const game::PlayerInfoChange* change = firstChange();
        ASSERT_NE(change, nullptr) << c.param;
        EXPECT_EQ(*change, (game::PlayerInfoChange{{c.param, c.total - c.before}})) << c.param;
    }
}

// The first push proves that being logged out does not block an amount. The second is refused for
// its value alone: the money stays at 700, no second event is sent and the log mentions it.
TEST_F(PlayerPushes, AmountPushesWorkLoggedOutButANegativeTotalIsDropped) {
    store().isLoggedIn = false;
    push(30003, [](host::ByteBuffer& b) {
        b.WriteShort(0);
        b.WriteLong(700);
    });
    EXPECT_EQ(store().getMoney(), 700);
    push(30003, [](host::ByteBuffer& b) {
        b.WriteShort(0);
        b.WriteLong(-5);
    });
    EXPECT_EQ(store().getMoney(), 700);
    EXPECT_EQ(eventCount(game::EventType::RefreshPlayerInfo), 1u);
    EXPECT_TRUE(ctx.get<engine::Logger>().contains("negative"));
}

// The player is already at level 12, so this push brings no rise. The broadcast still names all
// three values, with totals instead of differences, unlike the amount pushes.
TEST_F(PlayerPushes, ALevelPushWithTheSameLevelStoresExperienceAndAsksReadinessOnly) {
    int reports = 0;
    store().hooks.roleUpgrade = [&] { ++reports; };
    levelPush(4, 999, 12);
    EXPECT_EQ(store().playerInfo.exp, 999);
    EXPECT_EQ(sentOf(7000, 4), 1u);
    const game::PlayerInfoChange* change = firstChange();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(*change, (game::PlayerInfoChange{{"level", 12}, {"grade", 4}, {"exp", 999}}));
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(game::playerGlobals->levelUpActive);
}

// The old level 12 and old experience 345 have to be taken before the record is overwritten, as
// they could not be recovered afterwards. The pending record keeps both sides of the change.
TEST_F(PlayerPushes, ALevelPushThatRaisesTheLevelReportsAndLeavesThePendingRecord) {
    int reports = 0;
    store().hooks.roleUpgrade = [&] { ++reports; };
    levelPush(5, 10, 14);
    EXPECT_EQ(store().getLevel(), 14);
    EXPECT_EQ(store().getGrade(), 5);
    EXPECT_EQ(reports, 1);
    const game::PlayerGlobals& g = *game::playerGlobals;
    EXPECT_TRUE(g.levelUpActive);
    EXPECT_EQ(g.levelUpOldLevel, 12);
    EXPECT_EQ(g.levelUpNewLevel, 14);
    EXPECT_EQ(g.levelUpOldExp, 345);
    EXPECT_EQ(g.levelUpNewExp, 10);
}

// The key alone decides between the daily map and the lasting one. Each case checks both maps, so
// a value stored in both would fail as well.
TEST_F(PlayerPushes, StateKeysLandInTheirMapAndEveryPushBroadcasts) {
    struct Case {
        std::int32_t key;
        bool daily;
    };
    for (const Case& c :
         {Case{5, true}, Case{7, true}, Case{6997, true}, Case{14, false}, Case{10010, false}}) {
        statePush(c.key, 3);
        EXPECT_EQ(store().getPlayerDailyStatesByKey(c.key).has_value(), c.daily) << c.key;
        EXPECT_EQ(store().getPlayerStatesByKey(c.key).has_value(), !c.daily) << c.key;
    }
    EXPECT_EQ(eventCount(game::EventType::RefreshDailyState), 5u);
}

TEST_F(PlayerPushes, AStatePushWhileLoggedOutOrWithAnImpossibleKeyChangesNothing) {
    store().isLoggedIn = false;
    statePush(10010, 1);
    // Logging in again matters for the next two pushes. They are then refused because of their
    // keys, 70000 and -1, and not because of the login state.
    store().isLoggedIn = true;
    statePush(70000, 1);
    statePush(-1, 1);
    EXPECT_TRUE(store().playerInfo.states.empty());
    EXPECT_EQ(eventCount(game::EventType::RefreshDailyState), 0u);
}

// The hooks read the level from the store while they run, so "2->3" appears only if they are
// called before the new level is stored. The order of the two entries also fixes that the energy
// hook runs ahead of the child hook.
TEST_F(PlayerPushes, TheVipEnergyAdjustmentsReadTheOldLevelBeforeTheRecordTakesTheNew) {
    std::vector<std::string> seen;
    store().hooks.setEnergyNumByVipChanged = [&](int to) {
        seen.push_back("energy " + std::to_string(store().getPlayerVipLv()) + "->" + std::to_string(to));
    };
    store().hooks.setChildEnergyNumByVipChanged = [&](int to) {
        seen.push_back("child " + std::to_string(store().getPlayerVipLv()) + "->" + std::to_string(to));
    };
    push(30019, [](host::ByteBuffer& b) {
        b.WriteInt(3);
        b.WriteInt(120);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"energy 2->3", "child 2->3"}));
    EXPECT_EQ(store().getPlayerVipLv(), 3);
    EXPECT_EQ(store().playerInfo.vipExp, 120);
    EXPECT_EQ(eventCount(game::EventType::RefreshPlayerInfo), 1u);
}

TEST_F(PlayerPushes, PowerTipOnlyWhenPowerRisesWithTheEffectOn) {
    powerPush(4000);
    EXPECT_TRUE(tips.empty()) << "power fell";
    EXPECT_EQ(store().playerInfo.power, 4000);
    // The readiness request made by each push is answered before the next push, so no push finds
    // an earlier one still open. The count of three below is taken under that condition.
    answerReadiness();
    game::gameDef->IsPlayPowerEffect = false;
    powerPush(4500);
    EXPECT_TRUE(tips.empty()) << "effect off";
    answerReadiness();
    game::gameDef->IsPlayPowerEffect = true;
    powerPush(4800, 9);
    ASSERT_EQ(tips.size(), 1u);
    // The tip starts from 4500, not from 4000, so the push that came with the effect off was still
    // stored. Only its tip was left out.
    EXPECT_EQ(tips[0], (std::pair<std::int64_t, std::int64_t>{4500, 4800}));
    EXPECT_EQ(store().getPlayerWuli(), 9);
    EXPECT_EQ(sentOf(7000, 4), 3u) << "each applied push asks readiness";
    EXPECT_EQ(sentOf(7600, 7), 3u) << "each applied push asks for the power awards";
}

// There is room for one held push, and a later one replaces it, so 6000 never reaches the record.
// On release the tip goes straight from 5000 to 7000, and both the flag and the held data are
// cleared.
TEST_F(PlayerPushes, DuringPracticeOnlyTheLaterPushIsAppliedOnRelease) {
    game::playerGlobals->xiulianRunning = true;
    powerPush(6000);
    powerPush(7000);
    EXPECT_EQ(store().playerInfo.power, 5000) << "held, not applied";
    EXPECT_EQ(eventCount(game::EventType::RefreshPlayerInfo), 0u);
    game::dealBroadcastPowerInfo();
    EXPECT_EQ(store().playerInfo.power, 7000);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].first, 5000) << "compared with the power before the practice";
    EXPECT_FALSE(game::playerGlobals->xiulianRunning);
    EXPECT_FALSE(game::playerGlobals->xiulianPowerData.has_value());
}

// The first call ends the practice with no push to apply. The second finds the flag already clear.
// Neither may broadcast or ask for readiness.
TEST_F(PlayerPushes, ReleasingWithNothingHeldOnlyClearsTheFlag) {
    game::playerGlobals->xiulianRunning = true;
    game::dealBroadcastPowerInfo();
    EXPECT_FALSE(game::playerGlobals->xiulianRunning);
    game::dealBroadcastPowerInfo();  // flag clear: nothing at all
    EXPECT_EQ(eventCount(game::EventType::RefreshPlayerInfo), 0u);
    EXPECT_EQ(sentOf(7000, 4), 0u);
}

TEST_F(PlayerPushes, TheNewDayEmptiesTheDailyMapEvenLoggedOut) {
    // Key 14 in the daily map is what makes isSignin false, and emptying the map turns it true
    // again. It is set directly here because a state push with key 14 lands in the lasting map.
    store().setPlayerDailyStatesByKey(14, 1);
    store().setPlayerDailyStatesByKey(5, 2);
    EXPECT_FALSE(store().isSignin());
    int redraws = 0;
    store().hooks.refreshSignInPanel = [&] { ++redraws; };
    store().isLoggedIn = false;
    push(30032);
    EXPECT_TRUE(store().playerInfo.dailyStates.empty());
    EXPECT_TRUE(store().isSignin());
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(events.empty()) << "the new day broadcasts nothing";
}

// The body ends after four of the eight bytes of the total. The push must be read completely
// before anything is stored, or the money would change to a value built from half a number.
TEST_F(PlayerPushes, APushCutShortIsDroppedWhole) {
    host::ByteBuffer b = test::FakeNetwork::pushHead(30003);
    b.WriteShort(0);
    b.WriteInt(1);  // half of the 64-bit total
    net->deliverNow(b);
    EXPECT_EQ(store().getMoney(), 2000);
    EXPECT_TRUE(events.empty());
}

}  // namespace
