// The activity store: the pushes' effects on held entries, the per-frame countdowns, the re-list
// and the detail slots, the punishment re-rank.
#include "activity/ActivityTestSupport.h"

#include "client/common/EAwardType.h"
#include "client/common/award/award.h"
#include "client/gameData/yamen/yamenData.h"
#include "client/message/activity/activityPushMsgs.h"

#include <algorithm>
#include <set>

namespace activitytest {
namespace {

// Feeds the activity store pushes, replies and frames, then checks the lists, the detail slots and
// the events raised. Push tests mostly call the message callbacks with filled structs, so no bytes
// are decoded there; the re-list test sends its push and replies through the fixture instead.
// Fixtures built on ActivityTest start logged in, with the login's own requests already cleared,
// so counts of sent messages begin at zero. The re-rank tests need no login: they build a ranking
// whose scores fall by 10 a place and trace a gain through it. The last groups cover the reward
// rates and the arena data that outlives a re-list.
class ActivityPushes : public ActivityTest {
protected:
    void statePush(const std::function<void(game::sc_broadcast_sendActivityState&)>& fill) {
        game::sc_broadcast_sendActivityState p;
        fill(p);
        game::message_sc_broadcast_sendActivityState_callBack(p);
    }
    void stepPush(const std::function<void(game::sc_broadcast_sendActivityStep&)>& fill) {
        game::sc_broadcast_sendActivityStep p;
        fill(p);
        game::message_sc_broadcast_sendActivityStep_callBack(p);
    }
};

TEST_F(ActivityPushes, OnlyStateOneSetsTheFlagAndUnknownSidsAreSkipped) {
    // Each row gives the flag before the push, the pushed state and the flag after it. State 0 and
    // state 2 both clear a set flag, so the flag follows "state equals 1", not "state is
    // non-zero".
    struct Case {
        bool before;
        std::int8_t state;
        bool after;
    } cases[] = {{false, 1, true}, {true, 0, false}, {true, 2, false}, {true, 1, true}};
    for (const Case& c : cases) {
        // Two entries share sid 107 and start with the same flag. In the first three rows the push
        // changes the flag, so an update of both entries would show on the second one.
        lists().ranklist = {rankEntry(107, 1, 0, c.before), rankEntry(107, 1, 0, c.before)};
        lists().chengfalist = {chengfaEntry(2, 1, c.before)};
        statePush([&c](auto& p) {
            // The unheld sid 999 comes first on purpose: skipping it must not end the loop before
            // 107 is reached, and the size check below shows that it adds no entry.
            p.ranksid = {{}, {}};
            p.ranksid[0].sid = 999;  // held by no entry
            p.ranksid[0].state = 1;
            p.ranksid[1].sid = 107;
            p.ranksid[1].state = c.state;
            p.fightsid.resize(1);
            p.fightsid[0].sid = 2;
            p.fightsid[0].state = c.state;
        });
        SCOPED_TRACE(testing::Message() << "state " << int(c.state));
        EXPECT_EQ(lists().ranklist[0].cangetrankaward, c.after);
        EXPECT_EQ(lists().ranklist[1].cangetrankaward, c.before) << "only the first entry of a sid";
        EXPECT_EQ(lists().chengfalist[0].cangetrankaward, c.after);
        EXPECT_EQ(lists().ranklist.size(), 2u);
    }
    // The camp war: its flag exists only through this push, and each match reloads its window.
    game::p_battlecity_activity war;
    war.sid = 2201;
    war.curState = 1;
    // A single held record matches the single pushed sid, so exactly one reload event is expected.
    lists().battlecitylist = {war};
    statePush([](auto& p) {
        p.battlecitysid.resize(1);
        p.battlecitysid[0].sid = 2201;
        p.battlecitysid[0].state = 1;
    });
    EXPECT_TRUE(lists().battlecitylist[0].cangetrankaward);
    EXPECT_EQ(eventCount(game::EventType::RequestBattleCityReload), 1u);
}

TEST_F(ActivityPushes, StepsSetThePhaseAndOnlySomeFamiliesTakeTheCountdown) {
    lists().chengfalist = {chengfaEntry(1, 1)};
    lists().ranklist = {rankEntry(107, 1, 500)};
    lists().festivalchargelist = {rankEntry(1501, 1, 500)};
    lists().serverActivityList = {rankEntry(1302, 1, 500)};
    game::p_battlecity_activity war;
    war.sid = 2201;
    war.curState = 1;
    lists().battlecitylist = {war};
    // curEndTime is a point on the realtimeSinceStartup scale, not a remaining time. With 40
    // seconds on the clock, storing the bare 120 would not equal now + 120.
    clock->advance(40);
    const double now = clock->realtimeSinceStartup();
    auto step = [](std::int32_t sid, std::int32_t phase, std::int32_t countdown) {
        game::p_activity_step s;
        s.sid = sid;
        s.step = phase;
        s.countdown = countdown;
        return s;
    };
    stepPush([&](auto& p) {
        // Every step carries a countdown that differs from the held one, so 77 in an entry proves
        // it was taken and 500 proves it was left. Sid 5 matches no rank entry and must be passed
        // over.
        p.fightstep = {step(1, 3, 77)};
        p.rankstep = {step(107, 2, 77), step(5, 2, 77)};
        p.festivalchargestep = {step(1501, 2, 77)};
        p.serverrankstep = {step(1302, 5, 77)};
        p.battlecitychangelist = {step(2201, 6, 120)};
    });
    EXPECT_EQ(lists().chengfalist[0].curState, 3);
    EXPECT_EQ(lists().ranklist[0].curState, 2);
    EXPECT_EQ(lists().ranklist[0].countdown, 500) << "the rank rush keeps its countdown";
    EXPECT_EQ(lists().festivalchargelist[0].countdown, 77);
    EXPECT_EQ(lists().serverActivityList[0].curState, 5);
    EXPECT_EQ(lists().serverActivityList[0].countdown, 77);
    EXPECT_EQ(lists().battlecitylist[0].curState, 6);
    EXPECT_DOUBLE_EQ(lists().battlecitylist[0].curEndTime, now + 120);
    // One push raises one cross-server refresh, though it changed entries in several families.
    EXPECT_EQ(eventCount(game::EventType::RefreshKuaFuActivity), 1u);
    EXPECT_EQ(eventCount(game::EventType::RefreshBattleActivity), 1u);

    // An empty cross-server step list still tells the cross-server windows.
    stepPush([](auto&) {});
    EXPECT_EQ(eventCount(game::EventType::RefreshKuaFuActivity), 2u);
    EXPECT_EQ(eventCount(game::EventType::RefreshBattleActivity), 1u) << "no camp-war record matched";
}

TEST_F(ActivityPushes, ALoggedOutClientIgnoresStateAndStepPushes) {
    // The entry matches the pushed sid and starts at phase 1 without the flag, so the login state
    // alone decides that nothing changes.
    lists().ranklist = {rankEntry(107, 1)};
    store().isLoggedIn = false;
    statePush([](auto& p) {
        p.ranksid.resize(1);
        p.ranksid[0].sid = 107;
        p.ranksid[0].state = 1;
    });
    stepPush([](auto& p) {
        p.rankstep.resize(1);
        p.rankstep[0].sid = 107;
        p.rankstep[0].step = 3;
    });
    EXPECT_FALSE(lists().ranklist[0].cangetrankaward);
    EXPECT_EQ(lists().ranklist[0].curState, 1);
    EXPECT_EQ(eventCount(game::EventType::RefreshKuaFuActivity), 0u);
}

TEST_F(ActivityPushes, TheReListPushAsksForTheListAndReplacesTheListsButKeepsTheDetailSlots) {
    lists().ranklist = {rankEntry(107, 1)};
    game::sc_Rank_RankAwardInfo award;
    award.rank = 4;
    award.state = 2;
    // Fills a detail slot before the re-list. The reply replaces the lists only, so rank 4 and
    // state 2 must still be readable after it.
    activities().details.setChongBangActivityRankAwardData(award);
    push(30031);
    // The push carries no list itself: it makes the client send request 1800/1, and the lists
    // change only once the reply arrives.
    ASSERT_EQ(sentOf(1800, 1), 1u);
    reply(1800, 1, 0, [](host::ByteBuffer& b) {
        // The reply holds fifteen lists in a fixed order, each opened by a 16-bit count. An empty
        // family still writes its 0, or each list after it would be read from the wrong place.
        // Index 1 is the rank list.
        for (int family = 0; family < 15; ++family) {
            if (family != 1) {
                b.WriteShort(0);
                continue;
            }
            b.WriteShort(1);  // ranklist: 108 only
            b.WriteInt(108);
            b.WriteUTF("冲榜");
            // The three times are start, account and end. After them come the countdown of 600,
            // the phase and the award flag, in the order the record is read.
            for (int t = 0; t < 3; ++t) b.WriteLong(1);
            b.WriteLong(600);
            b.WriteShort(1);
            b.WriteBoolean(true);
        }
    });
    ASSERT_EQ(lists().ranklist.size(), 1u);
    EXPECT_EQ(lists().ranklist[0].sid, 108);
    // An open personal rank-rush window still reads its award information.
    const game::sc_Rank_RankAwardInfo* kept = activities().details.getChongBangActivityRankAwardData();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->rank, 4);
    EXPECT_EQ(kept->state, 2);

    // A failed re-list leaves the lists as they were.
    push(30031);
    // A non-zero result has no lists after it. Treating it as an empty list reply would wipe the
    // entry for 108.
    reply(1800, 1, 5);
    ASSERT_EQ(lists().ranklist.size(), 1u);
    EXPECT_EQ(lists().ranklist[0].sid, 108);
    // The login reset empties lists and slots alike.
    login();
    EXPECT_TRUE(lists().ranklist.empty());
    EXPECT_EQ(activities().details.getChongBangActivityRankAwardData(), nullptr);
    ctx.get<engine::Logger>().clearCaptured();
}

class ActivityTick : public ActivityTest {};

TEST_F(ActivityTick, TenFamiliesCountDownBelowZeroAndTheOthersStay) {
    // A reference to the live lists, so the values read after the frames are the ones the store's
    // tick has lowered.
    game::ActivityLists& d = lists();
    auto five = [](std::int32_t sid) { return rankEntry(sid, 1, 5); };
    d.awardlist = {five(201)};
    d.recruitlist = {five(300)};
    d.ranklist = {five(107)};
    d.allianceranklist = {five(110)};
    d.chargelist = {five(400)};
    d.serverActivityList = {five(1302)};
    d.festivalchargelist = {five(1501)};
    d.loginlist = {five(1601)};
    d.festivalgolduselist = {five(1701)};
    game::p_multiple_award_charge_activity festival;
    festival.countdown = 5;
    d.multipleawardchargelist = {festival};
    game::p_jijin_activity fund;
    fund.countdown = 5;
    d.jijinList = {fund};
    game::p_grouppurchase_activity group;
    group.countdown = 5;
    d.grouppurchaselist = {group};
    game::p_battlecity_activity war;
    war.countdown = 5;
    d.battlecitylist = {war};
    // Twelve frames of 0.5 seconds take 6 from a countdown of 5, giving -1: the tick does not stop
    // at zero. Halves are exact in binary, so no rounding builds up.
    for (int i = 0; i < 12; ++i) frame(0.5);
    // These six lists share one record type and can go through one loop; the four checked after it
    // have record types of their own.
    for (const auto* list : {&d.awardlist, &d.recruitlist, &d.ranklist, &d.allianceranklist, &d.chargelist,
                             &d.serverActivityList})
        EXPECT_DOUBLE_EQ(list->at(0).countdown, -1) << list->at(0).sid;
    EXPECT_DOUBLE_EQ(d.multipleawardchargelist[0].countdown, -1);
    EXPECT_DOUBLE_EQ(d.jijinList[0].countdown, -1);
    EXPECT_DOUBLE_EQ(d.grouppurchaselist[0].countdown, -1);
    EXPECT_DOUBLE_EQ(d.battlecitylist[0].countdown, -1);
    for (const auto* list : {&d.festivalchargelist, &d.loginlist, &d.festivalgolduselist})
        EXPECT_DOUBLE_EQ(list->at(0).countdown, 5) << list->at(0).sid << " keeps the server's countdown";

    // A tick in this frame would take the countdown from -1 to -2.
    store().isLoggedIn = false;
    frame(1);
    EXPECT_DOUBLE_EQ(d.ranklist[0].countdown, -1) << "no tick while logged out";
}

TEST_F(ActivityTick, LookupsFindTheFirstEntryAndLogOnlyForPunishment) {
    // Both lookups return null on a miss. The two sids differ, so the log line with sid=3 can only
    // come from the punishment lookup.
    EXPECT_EQ(activities().getChongBangActivityById(107), nullptr);
    EXPECT_EQ(activities().getChengFaActivityById(3), nullptr);
    EXPECT_TRUE(ctx.get<engine::Logger>().contains("can't found activity data, sid=3"));
    // With two entries of sid 400, the setter changes the first from 10 to 99 and leaves the
    // second at 20.
    lists().chargelist = {rankEntry(400, 1, 10), rankEntry(400, 1, 20)};
    activities().setRechargeActivityCountDownTime(400, 99);
    EXPECT_EQ(lists().chargelist[0].countdown, 99);
    EXPECT_EQ(lists().chargelist[1].countdown, 20);
    ctx.get<engine::Logger>().clearCaptured();
}

// ---- the punishment re-rank

game::ActivityRanking ranking(int rows, std::int32_t own) {
    // Scores step by 10, so a total ending in 5 falls between two rows and a multiple of 10 ties
    // with one: 9,900 + 35 = 9,935 lies between row 7 (9,930) and row 6 (9,940).
    game::ActivityRanking r;
    r.rank = own;
    for (int i = 1; i <= rows; ++i) {
        game::p_activity_rank row;
        row.id = i;
        row.name = "官" + std::to_string(i);
        row.rank = i;
        row.score = 10'000 - 10 * i;  // row i holds 10,000 - 10 i
        r.plist.push_back(row);
    }
    // An own place outside 1 to `rows`, such as -1 or 150, leaves every row to the other officials
    // and the own score unset; the caller then supplies it.
    if (own >= 1 && own <= rows) {
        r.plist[own - 1].name = "我";
        r.score = r.plist[own - 1].score;
    }
    return r;
}

TEST(ActivityReRank, ThePlayerPassesOnlyRowsWithALowerScore) {
    struct Case {
        const char* name;
        int rows;
        std::int32_t own;
        std::int64_t start;  // own total before, when not ranked
        std::int64_t gain;
        std::int32_t place;  // own place after
        std::size_t size;    // rows after
    } cases[] = {
        // not ranked, below every row of 37: appended at 38
        {"joins a short ranking", 37, -1, 0, 5, 38, 38},
        // not ranked, below every row of 100: stays off
        {"a full ranking stays", 100, -1, 0, 5, -1, 100},
        // not ranked, above row 40 (9,600) and not above row 39 (9,610): 101 rows
        {"passes into a full ranking", 100, -1, 9'000, 605, 40, 101},
        // at 10 (9,900), above row 7 (9,930) and not above row 6 (9,940)
        {"moves up", 100, 10, 0, 35, 7, 100},
        // equal to row 7 (9,930) and above row 8: takes 8
        {"equal stays behind", 100, 10, 0, 30, 8, 100},
        // at 10, passes nobody but itself
        {"own row only", 100, 10, 0, 5, 10, 100},
        // own place 150 below 100 rows, above row 90 (9,100), not above 89 (9,110)
        {"from below the list", 100, 150, 9'000, 105, 90, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::ActivityRanking r = ranking(c.rows, c.own);
        // A ranked player's total comes from the own row. For a player without a row, `start` sets
        // it, and it must be set before `total` is worked out.
        if (c.own == -1 || c.own > c.rows) r.score = c.start;
        const std::int64_t total = r.score + c.gain;
        const game::ActivityRanking before = r;
        // reRank takes the gain, not the new total, and adds it to the stored score itself. For
        // "moves up" that is 9,900 + 35 = 9,935, placed at 7.
        game::reRank(r, c.gain, "我", 7);
        EXPECT_EQ(r.score, total);
        EXPECT_EQ(r.rank, c.place);
        // Asserted rather than expected, because the own row is indexed by place below and a
        // shorter list would be read past its end.
        ASSERT_EQ(r.plist.size(), c.size);
        // Places must run from 1 without a gap after an insert, a move or an append, so the rows
        // pushed down are renumbered too.
        for (std::size_t i = 0; i < r.plist.size(); ++i)
            EXPECT_EQ(r.plist[i].rank, static_cast<std::int32_t>(i) + 1) << "row " << i + 1;
        // At -1 the player has no row to look at; the total is still raised, as checked above.
        if (c.place != -1) {
            const game::p_activity_rank& mine = r.plist[c.place - 1];
            EXPECT_EQ(mine.name, "我");
            EXPECT_EQ(mine.score, total);
            EXPECT_EQ(mine.title, c.place == c.own ? 0 : 7)
                << "a new row carries the title, a kept one its own";
        }
    }
    // Moving from 10 to 7: rows 7 to 9 become 8 to 10, the old own row is gone.
    game::ActivityRanking r = ranking(100, 10);
    game::reRank(r, 35, "我", 7);
    // Index 7 is place 8, now held by the former row 7, and index 9 is place 10, now held by the
    // former row 9. Row 10's old entry was taken out, which keeps the size at 100.
    EXPECT_EQ(r.plist[7].name, "官7");
    EXPECT_EQ(r.plist[9].name, "官9");
    EXPECT_EQ(std::count_if(r.plist.begin(), r.plist.end(), [](const auto& row) { return row.name == "我"; }),
              1);
}

TEST(ActivityReRank, ANamesakeAboveThePlayerKeepsItsOwnTotal) {
    // Row 5 (9,950) is another official of the player's name; the player at 10 (9,900) gains 60
    // and passes row 5, not row 4 (9,960).
    game::ActivityRanking r = ranking(20, 10);
    // Two rows now carry the player's name, and the namesake's comes first from the top. Finding
    // the own row by name alone would hit row 5, so the id 55 is there to tell the two apart.
    r.plist[4].name = "我";
    r.plist[4].id = 55;
    game::reRank(r, 60, "我", 7);
    EXPECT_EQ(r.rank, 5);
    EXPECT_EQ(r.plist[4].score, 9'960);
    EXPECT_EQ(r.plist[4].id, 0) << "the player's own new row";
    EXPECT_EQ(r.plist[5].id, 55) << "the namesake moved down one place";
    EXPECT_EQ(r.plist[5].score, 9'950);
    // One row is inserted at 5 and the player's old one removed, so the count stays at 20.
    EXPECT_EQ(r.plist.size(), 20u);
}

TEST(ActivityReRank, NoStoredPunishmentInformationLeavesEverythingAlone) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    game::ActivityDetails details;
    // With an empty slot the call must do nothing, and in particular must not create a ranking.
    details.setChengFaSelfScoreData(50, "我", 7);
    EXPECT_FALSE(details.holds(game::DetailSlot::chengfaActivityData));
    // Three rows and an unranked player: a gain of 50 is far below row 3's 9,970, and the list is
    // short, so the player is appended at place 4.
    game::ActivityRanking r = ranking(3, -1);
    details.set(game::DetailSlot::chengfaActivityData, r);
    details.setChengFaSelfScoreData(50, "我", 7);
    EXPECT_EQ(details.get<game::ActivityRanking>(game::DetailSlot::chengfaActivityData)->rank, 4);
    // The hunt's fought list on an empty slot.
    details.removeHaveCurGuestInGuestList(13);
    details.addGustToYaohouActivituFightedList(12);
    EXPECT_TRUE(details.isHavaCurGuestInGuestList(12));
    details.removeHaveCurGuestInGuestList(13);
    EXPECT_EQ(details.getYaohouActivityFightedGuestList(), std::vector<std::int32_t>{12});
    details.removeHaveCurGuestInGuestList(12);
    EXPECT_TRUE(details.getYaohouActivityFightedGuestList().empty());
}

}  // namespace
}  // namespace activitytest

namespace activitytest {
namespace {

class ActivityRates : public ActivityTest {};

TEST_F(ActivityRates, TheLoginBuildsTheRatedItemsAndARateMultipliesAsTheActivityTypeSays) {
    namespace K = game::EAwardType;
    using game::getActivityRatedNum;
    // t_global 263 of the shipped tables holds items 2, 3, 4 and 5; the login built the set.
    EXPECT_EQ(game::activityRewardRates->ratedAwardItems, (std::set<std::int64_t>{2, 3, 4, 5}));
    // Each pair is an activity's sid and its multiplier. Activity 108 is left out so that one case
    // runs without a rate.
    const std::vector<std::pair<std::int64_t, std::int16_t>> rates = {{107, 2}, {400, 2}};
    game::setActivityRates(rates);
    struct Case {
        const char* name;
        int type;
        // The sid of the item or retainer awarded, not of the activity; gold has none.
        std::optional<std::int64_t> sid;
        std::int64_t num;
        std::int64_t activity;  // 107 a rank rush (type 2), 400 the recharge activity (type 5)
        std::int64_t shown;
    } cases[] = {
        {"gold in a rank rush", K::Gold, std::nullopt, 100, 107, 200},
        {"a rated item", K::Item, 3, 7, 107, 14},
        {"an unrated item", K::Item, 1001, 7, 107, 7},
        {"an unrated item in the recharge activity", K::Item, 1001, 7, 400, 14},
        {"a retainer", K::Menke, 1201, 1, 107, 2},
        {"an activity without a rate", K::Gold, std::nullopt, 100, 108, 100},
    };
    // In the rank rush an item is multiplied only if it is in the rated set: item 3 goes from 7 to
    // 14, while item 1001 stays at 7. In the recharge activity 1001 is doubled as well, so the set
    // does not limit that type.
    for (const Case& c : cases)
        EXPECT_EQ(getActivityRatedNum(c.type, c.sid, c.num, c.activity), c.shown) << c.name;
    // Setting the rates replaces the earlier ones instead of merging, so activity 107 falls back
    // to the plain number.
    game::setActivityRates({});
    EXPECT_EQ(getActivityRatedNum(K::Gold, std::nullopt, 100, 107), 100) << "an empty rates reply";
}

}  // namespace
}  // namespace activitytest

namespace activitytest {
namespace {

class ArenaStoreBesideTheActivities : public ActivityTest {};

TEST_F(ArenaStoreBesideTheActivities, TheCrossServerArenaKeepsItsStateOverReconnectsAndReLists) {
    game::sc_YaMenGET_INFO info;
    info.cd = 77;
    // The repeated 5 checks that the list becomes a set: three sids in, two out.
    info.myFightInfo.otherMissionMenkeSid = {5, 9, 5};
    game::kuaFuYamenData->setYamenData(info);
    game::kuaFuYamenData->setYamenFightProcess(
        "a=5000;b=3000;c=true;d=false;e=1200;f=false;g=true;h=800;i=1;j=3");
    // A reconnect from an empty snapshot and then an empty activity list: neither may clear the
    // arena's data, although both reset data around it.
    store().reconectInit(readSnapshot({}));
    game::activityStore->setActivityData(game::sc_Activity_GetInfoList{});
    EXPECT_EQ(game::kuaFuYamenData->getYamenData().cd, 77);
    EXPECT_EQ(game::kuaFuYamenData->getYamenFightMenkeList(), (std::set<std::int32_t>{5, 9}));
    EXPECT_EQ(game::kuaFuYamenData->getYamenFightProcess().rounds.size(), 2u);
    // The same store is emptied here, so the values read above were kept by the reconnect and not
    // merely out of reach of any reset.
    login();
    EXPECT_EQ(game::kuaFuYamenData->getYamenData().cd, 0) << "only a login empties it";
}

}  // namespace
}  // namespace activitytest
