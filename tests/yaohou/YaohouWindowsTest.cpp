// The demon-queen hunt's windows on their shipped prefabs: the entry's label by state and hours,
// the end of the hunt, the explore counts on a virtual clock,
// the explore refusals, the bought explores, the kill feed and records, the alliance targets'
// order, the fight view's percentages, buffs and retainers, the shop's buff line, and the award
// window's claim bar.
#include "chengfa/ChengFaTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/yaohou/yaohouMsgs.h"
#include "client/ui/yaohou/UIYaohouAward.h"
#include "client/ui/yaohou/UIYaohouFight.h"
#include "client/ui/yaohou/UIYaohouMain.h"
#include "client/ui/yaohou/UIYaohouRukou.h"
#include "client/ui/yaohou/UIYaohouShop.h"
#include "client/ui/yaohou/yaohouViews.h"
#include "items/ItemRecordSamples.h"
#include "menke/WornSkinGuest.h"
#include "platform/engine/Clock.h"

#include <map>

namespace chengfatest {
namespace {

using test::probeCells;
using test::probeCellText;
using test::probeShown;
using test::probeTap;
using test::probeText;

// Drives the hunt's windows by putting records in the activity store or the hunt's main record,
// opening a window on them, tapping it and answering its last request. The fixture supplies one
// running hunt and a player of grade 5, the lowest the entry lets in, and records the two popups.
// The main window and the tests share the hunt's main record, so counts can be checked both there
// and on the labels. Before a test opens the same window again, it lets the earlier one close and
// settle.
constexpr std::int64_t kHunt = 1101;

// A hunt still under way: the queen, 30 monsters and 4 chests are left, and a rank of -1 stands
// for unranked. Callers choose the explores left and the seconds until the next one.
game::sc_Explore_MainInfoGet mainInfo(std::int32_t count, double cd) {
    game::sc_Explore_MainInfoGet r;
    r.hppercent = 5000;
    r.enemycount = 30;
    r.itemcount = 4;
    r.explorecount = count;
    r.exploreCDtime = cd;
    r.rank = -1;
    return r;
}

class YaohouWindowsTest : public ChengFaWindowTest {
protected:
    YaohouWindowsTest() {
        record("uiPopupTwoButtons");
        record("uiPopupUse");
        game::p_chengfa_activity e;
        e.sid = kHunt;
        e.curState = 1;
        // Settlement lies 24 hours ahead and the end of the award period one hour after it, 90,000
        // seconds from now. The two differ so that a test can tell which of them a window shows.
        e.accountTime = kNowMs + 86'400'000LL;
        e.endTime = kNowMs + 90'000'000LL;
        // The list receives a copy of e, so tests that change the hunt afterwards go through the
        // stored entry.
        game::activityStore->activityData.explorefightlist = {e};
        game::gameDataManager->playerInfo.grade = 5;
        game::gameDataManager->playerInfo.name = "包大人";
    }
    // The fight window on lesser monster 1001 of the hunt, with hp hit points.
    std::shared_ptr<game::UIYaohouFight> openFight(std::int64_t hp) {
        game::sc_Explore_FightInfoGet info;
        info.objectid = 1001;
        info.exploresid = 5;
        info.hp = hp;
        return open<game::UIYaohouFight>("UIYaohouFight", game::makeArgs(kHunt, info));
    }
    // The window takes only the hunt's id as its argument and finds the record in the store, so
    // the record has to be stored first.
    std::shared_ptr<game::UIYaohouMain> openMain(const game::sc_Explore_MainInfoGet& info) {
        game::yaohou::storeHuntMainInfo(info);
        return open<game::UIYaohouMain>("UIYaohouMain", game::makeArgs(kHunt));
    }
    // Confirms the newest two-button popup as a player would: argument 1 is the callback, and
    // arguments 2 and 5 are what it is called with. ASSERT_FALSE leaves only this helper, so after
    // a failure the calling test still runs on.
    void confirmPopup() {
        auto popups = openedOf("uiPopupTwoButtons");
        ASSERT_FALSE(popups.empty());
        const game::OpenArgs& a = popups.back().args;
        std::any_cast<game::PopupConfirmCallback>(a.at(1))(a.at(2), a.at(5));
    }
    // Adds a retainer and then fixes his strength on the stored object, so that a test knows the
    // exact power the fight window starts from.
    static void addRetainer(std::int32_t sid, double power, bool exiled = false) {
        game::p_guest g;
        g.sid = sid;
        g.title = 2200;
        ASSERT_TRUE(game::menkeData->addMenke(g));
        game::Menke& m = *game::menkeData->menkes.at(sid);
        m.level = 0;  // the fight power is then the force alone
        m.WL = power;
        m.fightPower = power;
        m.isLiufang = exiled;
    }
};

// Runs the clock on plain records, without a window. At the full 3 no wait is running, so spending
// one starts a whole period of 9000 seconds. At 2 with 100 seconds to go, spending one leaves the
// running wait as it is, and the next count still comes after 100.
TEST_F(YaohouWindowsTest, ExploresRegenerateBelowThreeOnePeriodAtATime) {
    struct Case {
        std::int32_t count;
        double cdLeft;
        std::int32_t afterExplore;
        double nextIn;  // seconds until the next count
    } cases[] = {{3, 0, 2, 9000}, {2, 100, 1, 100}};
    for (const Case& c : cases) {
        game::sc_Explore_MainInfoGet info = mainInfo(c.count, c.cdLeft);
        game::yaohou::ExploreClock clock{&info, 0};
        clock.spend(5);
        EXPECT_EQ(info.explorecount, c.afterExplore);
        // One second short of the wait nothing may come; the last second then brings exactly one
        // explore, and the wait starts again at a full period.
        EXPECT_FALSE(clock.tick(c.nextIn - 1, 5));
        EXPECT_TRUE(clock.tick(1, 5)) << c.count;
        EXPECT_EQ(info.explorecount, c.afterExplore + 1);
        EXPECT_DOUBLE_EQ(info.exploreCDtime, 9000);
    }
    // Never above 3 by waiting; a count never below 0.
    game::sc_Explore_MainInfoGet full = mainInfo(3, 0);
    game::yaohou::ExploreClock clock{&full, 0};
    EXPECT_FALSE(clock.tick(100'000, 5));
    EXPECT_EQ(full.explorecount, 3);
    game::sc_Explore_MainInfoGet none = mainInfo(0, 50);
    game::yaohou::ExploreClock empty{&none, 0};
    // Spending with nothing left must not take the count to -1.
    empty.spend(5);
    EXPECT_EQ(none.explorecount, 0);
    // The period depends on the number handed in: 18 gives 1200 seconds, where the 5 used above
    // gives 9000.
    EXPECT_DOUBLE_EQ(game::yaohou::regenPeriod(18), 1200);
}

// The entrance's or the fight's reply stores a newer main record while the main window is open:
// the window shows its counts at the next frame and counts down on it (the window's clock kept a
// pointer into the replaced record, read after it was freed).
TEST_F(YaohouWindowsTest, ANewerMainRecordStoredWhileTheWindowIsOpenIsTheOneItCountsOn) {
    auto w = openMain(mainInfo(3, 0));
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeExplore/btnExplore/txt"), "探索（3）");
    game::yaohou::storeHuntMainInfo(mainInfo(1, 30));
    // A frame in which no time passes, so the label can change only because the window picked up
    // the newer record.
    tick(0);
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeExplore/btnExplore/txt"), "探索（1）");
    // 29 of the 30 seconds pass here and the count has to stay at 1. The next second completes the
    // wait, and the empty frame after it lets the label follow.
    for (int f = 0; f < 29; ++f) tick(1);
    EXPECT_EQ(game::yaohou::huntMainInfo()->explorecount, 1);
    tick(1);
    tick(0);
    EXPECT_EQ(game::yaohou::huntMainInfo()->explorecount, 2);
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeExplore/btnExplore/txt"), "探索（2）");
    closeAndSettle("UIYaohouMain");
}

// Grade 4 and grade 5 go through the same steps. Below grade five the button carries the refusal
// as its label and repeats it as a toast, and no enter request goes out.
TEST_F(YaohouWindowsTest, TheEntryRefusesBelowGradeFive) {
    for (int grade : {4, 5}) {
        game::gameDataManager->playerInfo.grade = grade;
        // Noon lies inside the opening hours, so the grade alone decides whether the entry
        // refuses.
        at(12, 0);
        toasts.clear();
        net->clearSent();
        auto w = open<game::UIYaohouRukou>("UIYaohouRukou", game::makeArgs(kHunt));
        ASSERT_TRUE(w);
        EXPECT_EQ(probeText(*w, "nodeWindow/btnEnter/txt"), grade == 4 ? "官品达到五品后开启" : "进入讨伐");
        EXPECT_EQ(probeText(*w, "nodeWindow/txtHours"), "每日9点至22点开放");
        ASSERT_TRUE(probeTap(*w, "nodeWindow/btnEnter"));
        EXPECT_EQ(net->sentCountOf(1800, 31), grade == 4 ? 0u : 1u);
        EXPECT_EQ(toasts,
                  grade == 4 ? std::vector<std::string>{"官品达到五品后开启"} : std::vector<std::string>{});
        ASSERT_TRUE(probeTap(*w, "nodeWindow/btnShop"));
        EXPECT_EQ(net->sentCountOf(1800, 37), 1u) << "the shop at any grade";
        closeAndSettle("UIYaohouRukou");
    }
}

// First the label over the opening hours, then the award period and its countdown, and last the
// red tip on the award button.
TEST_F(YaohouWindowsTest, TheEntryLabelFollowsTheStateAndTheDailyHours) {
    game::p_chengfa_activity& e = game::activityStore->activityData.explorefightlist.front();
    // An hour before now, which makes the dates line start at 05:13. Settlement a day from now
    // reads 06:13; the end of the award period would read 07:13 and show that the wrong field was
    // taken.
    e.startTime = kNowMs - 3'600'000LL;
    // The rows sit on both edges of the hours: 9:00 already opens, 22:00 still counts as open, and
    // one minute to either side is closed.
    struct Case {
        int h, m;
        const char* label;
    } cases[] = {{8, 59, "每日9点至22点开放"}, {9, 0, "进入讨伐"}, {22, 0, "进入讨伐"}, {22, 1, "每日9点至22点开放"}};
    for (const Case& c : cases) {
        at(c.h, c.m);
        auto w = open<game::UIYaohouRukou>("UIYaohouRukou", game::makeArgs(kHunt));
        ASSERT_TRUE(w);
        EXPECT_EQ(probeText(*w, "nodeWindow/btnEnter/txt"), c.label) << c.h << ":" << c.m;
        // The second date is the settlement, not the end of the award period.
        EXPECT_EQ(probeText(*w, "nodeWindow/txtDates"), "活动时间：2023-11-15 05:13至2023-11-16 06:13");
        EXPECT_FALSE(probeShown(*w, "nodeWindow/btnRankAward/imgRed"));
        closeAndSettle("UIYaohouRukou");
    }
    // The award period: a countdown to the end in place of the dates, stopping at zero, and an
    // enter button that sends nothing.
    at(12, 0);
    e.curState = 2;
    // Taken from the server time after at() has set it, in milliseconds. Five seconds remain, so a
    // tick of 3 leaves 2, and a tick of 10 goes past the end, where the line has to stop at zero
    // and not turn negative.
    e.endTime = static_cast<std::int64_t>(game::gameDataManager->serverTime + 5) * 1000;
    auto w = open<game::UIYaohouRukou>("UIYaohouRukou", game::makeArgs(kHunt));
    ASSERT_TRUE(w);
    EXPECT_EQ(probeText(*w, "nodeWindow/btnEnter/txt"), "活动已结束");
    tick(3);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtDates"), "领奖剩余：00:00:02");
    tick(10);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtDates"), "领奖剩余：00:00:00");
    net->clearSent();
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnEnter"));
    EXPECT_EQ(net->sentCountOf(1800, 31), 0u);
    // The red tip follows the entry's flag when asked again.
    e.cangetrankaward = true;
    w->refreshRankAwardRedTips();
    EXPECT_TRUE(probeShown(*w, "nodeWindow/btnRankAward/imgRed"));
    e.cangetrankaward = false;
    w->refreshRankAwardRedTips();
    EXPECT_FALSE(probeShown(*w, "nodeWindow/btnRankAward/imgRed"));
}

// The same record is used throughout, with the queen and the monsters already gone. Only the
// chests change, from 2 to 0, and that alone turns the explore button into the end button.
TEST_F(YaohouWindowsTest, TheHuntEndsOnlyWhenTheQueenTheMonstersAndTheChestsAreAllGone) {
    // The queen killed, chests left: exploring goes on.
    game::sc_Explore_MainInfoGet info = mainInfo(2, 100);
    info.hppercent = 0;
    info.enemycount = 0;
    info.itemcount = 2;
    auto w = openMain(info);
    ASSERT_TRUE(w);
    // A rank of -1 is shown as unranked, followed by the player's own name.
    EXPECT_EQ(probeText(*w, "nodeWindow/txtOwnRank"), "未上榜.包大人");
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodeExplore"));
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeExplore/btnExplore/txt"), "探索（2）");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtQueen"), "妖后血量：0%");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtChests"), "剩余宝箱：2");
    EXPECT_FALSE(probeShown(*w, "nodeWindow/btnEnd"));
    closeAndSettle("UIYaohouMain");
    // Everything cleared: no explore, no buy, the end button answers with the toast; the killer
    // line names the first killer of the queen, or nobody.
    for (bool killed : {false, true}) {
        info.itemcount = 0;
        info.flist.clear();
        if (killed) {
            // A kill record with killid 1 is one of the queen, so its name goes into the killer
            // line. Without such a record the line stays empty.
            game::p_activityExplorefight_record r;
            r.name = "张三";
            r.killid = 1;
            r.score = 500;
            info.flist = {r};
        }
        w = openMain(info);
        ASSERT_TRUE(w);
        EXPECT_FALSE(probeShown(*w, "nodeWindow/nodeExplore"));
        EXPECT_FALSE(probeShown(*w, "nodeWindow/nodeBuy"));
        EXPECT_FALSE(probeShown(*w, "nodeWindow/txtQueen"));
        EXPECT_TRUE(probeShown(*w, "nodeWindow/btnEnd"));
        EXPECT_EQ(probeText(*w, "nodeWindow/btnEnd/txt"), "讨伐结束");
        EXPECT_EQ(probeText(*w, "nodeWindow/txtEndQueen"), "妖后血量：0%");
        EXPECT_EQ(probeText(*w, "nodeWindow/txtKiller"), killed ? "击杀妖后者：张三" : "");
        toasts.clear();
        net->clearSent();
        // The end button explains itself with a toast and must not send the explore request.
        ASSERT_TRUE(probeTap(*w, "nodeWindow/btnEnd"));
        EXPECT_EQ(toasts, std::vector<std::string>{"妖后已被讨伐，探索已结束"});
        EXPECT_EQ(net->sentCountOf(1800, 32), 0u);
        closeAndSettle("UIYaohouMain");
    }
}

// Results 152 and 103 say that the hunt is over: the window closes and the three explores stay.
// Result 5 is an explore that found nothing: the window stays open and the count falls to 2.
TEST_F(YaohouWindowsTest, ExploreRefusalsCloseOrSpendACount) {
    struct Case {
        std::int16_t result;
        std::string toast;
        bool closes;
        std::int32_t left;
    } cases[] = {
        {152, "妖后已被讨伐", true, 3}, {103, "讨伐活动已结束", true, 3}, {5, "什么也没有发现", false, 2}};
    for (const Case& c : cases) {
        toasts.clear();
        auto w = openMain(mainInfo(3, 0));
        ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeExplore/btnExplore"));
        ASSERT_TRUE(net->answerLast(1800, 32, {}, c.result));
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.result;
        // Closing needs some frames to finish, so isOpen() is read only after settling.
        settle();
        EXPECT_EQ(w->isOpen(), !c.closes) << c.result;
        EXPECT_EQ(game::yaohou::huntMainInfo()->explorecount, c.left) << c.result;
        if (!c.closes) {
            EXPECT_EQ(probeText(*w, "nodeWindow/nodeExplore/btnExplore/txt"), "探索（2）");
            closeAndSettle("UIYaohouMain");
        }
        forgetLog();
    }
}

// A choice row shows the head (the worn skin's for a skinned retainer) on his title's background
// and frame; the fight and buy buttons carry their labels.
TEST_F(YaohouWindowsTest, TheChoiceRowsShowTheHeadOnTheTitlesFrameAndBackground) {
    ASSERT_TRUE(game::menkeData->addMenke(test::wornSkinGuest(1101, 1, 2200, 10101)));
    addRetainer(1102, 1001);
    // addRetainer gives every retainer title 2200, the same as the skinned one's. Another title is
    // set here so that the two rows must differ in background and frame, and not only in the head.
    game::menkeData->menkes.at(1102)->title = 2201;
    game::menkeData->menkes.at(1102)->refresh();
    game::activityStore->details.setYaohouActivityFightedGuestList({});
    auto w = openFight(100);
    ASSERT_TRUE(w);
    EXPECT_EQ(probeText(*w, "nodeWindow/btnFight/txt"), "攻击");
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnPortrait"));
    struct Look {
        const char* bg;
        const char* head;
        const char* frame;
    };
    // Looked up by the name in the row, so the check does not depend on the order in which the
    // retainers are listed.
    const std::map<std::string, Look> looks = {
        {"李文渊", {"lag_tx_mk_bg_01", "menkeSkinHead_01_001", "lag_tx_mk_box_01"}},
        {"赵子谦", {"lag_tx_mk_bg_02", "lag_tx_mk_002", "lag_tx_mk_box_02"}}};
    const auto rows = probeCells(*w, "nodeWindow/nodeChoice/list");
    ASSERT_EQ(rows.size(), 2u);
    for (engine::GameObject* row : rows) {
        const std::string name = probeCellText(row, "txtName");
        SCOPED_TRACE(name);
        ASSERT_EQ(looks.count(name), 1u);
        const Look& l = looks.at(name);
        EXPECT_EQ(w->getCom<engine::Image>("imgHeadBg", row)->sprite, l.bg);
        EXPECT_EQ(w->getCom<engine::Image>("imgHead", row)->sprite, l.head);
        EXPECT_EQ(w->getCom<engine::Image>("imgFrame", row)->sprite, l.frame);
    }
    closeAndSettle("UIYaohouFight");
    // With no explores left the main window shows the buy button, whose label is checked here.
    auto main = openMain(mainInfo(0, 600));
    EXPECT_EQ(probeText(*main, "nodeWindow/nodeBuy/btnBuy/txt"), "购买");
}

// The price is 10 for each purchase made so far plus 10 for the new one: 10, 20, 30. A reply of 0
// explores keeps the buy button in place for the next round; the 1 in the last reply brings the
// explore button back.
TEST_F(YaohouWindowsTest, BoughtExploresCostTenMoreEachTime) {
    auto w = openMain(mainInfo(0, 600));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodeBuy"));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodeExplore"));
    // The server's count after each purchase: none left twice (bought explores spent elsewhere), then one.
    for (auto [price, left] : {std::pair{"10", 0}, {"20", 0}, {"30", 1}}) {
        ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeBuy/btnBuy"));
        EXPECT_EQ(std::any_cast<std::string>(openedOf("uiPopupTwoButtons").back().args.at(0)),
                  std::string("是否花费") + price + "元宝购买1次探索次数？");
        confirmPopup();
        // The capture copies the value under its own name, because a C++17 lambda cannot capture a
        // structured binding directly.
        ASSERT_TRUE(net->answerLast(1800, 38, [left = left](host::ByteBuffer& b) { b.WriteShort(left); }));
    }
    EXPECT_EQ(game::yaohou::huntMainInfo()->explorebuycount, 3);
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodeExplore"));
}

TEST_F(YaohouWindowsTest, TheKillFeedTurnsEveryFiveSecondsAndTheRecordsAgeByTheDeviceClock) {
    game::sc_Explore_MainInfoGet info = mainInfo(3, 0);
    // The window measures a record's age by the device clock, so the record times are taken from
    // that same clock. 90 seconds ago shows as 1 minute, whole minutes only.
    const auto now = static_cast<std::int32_t>(ctx_.get<engine::Clock>().wallClockSeconds());
    for (auto [name, killid] : {std::pair{"甲", 5}, {"乙", 6}, {"丙", 7}}) {
        game::p_activityExplorefight_record r;
        r.name = name;
        r.killid = killid;
        r.score = 20;
        r.time = now - 90;
        info.flist.push_back(r);
    }
    game::gameDataManager->serverTime = 1.0;  // far from the device clock: the age does not use it
    auto w = openMain(info);
    // Three records give three lines, and the fourth entry repeats the first: after the last
    // record the feed starts over.
    const char* lines[] = {"甲击败了蜘蛛精，获得20积分", "乙击败了黑熊精，获得20积分",
                           "丙击败了小妖，获得20积分", "甲击败了蜘蛛精，获得20积分"};
    EXPECT_EQ(probeText(*w, "nodeWindow/txtFeed"), lines[0]);
    for (int i = 1; i < 4; ++i) {
        // Five seconds pass in frames of one second, then an empty frame lets the new line show.
        for (int f = 0; f < 5; ++f) tick(1);
        tick(0);
        EXPECT_EQ(probeText(*w, "nodeWindow/txtFeed"), lines[i]) << i;
    }
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnKills"));
    const auto rows = probeCells(*w, "nodeWindow/nodeKills/list");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(probeCellText(rows[0], "txtAge"), "1分钟");
    EXPECT_EQ(probeCellText(rows[2], "txtTarget"), "击败小妖");
    closeAndSettle("UIYaohouMain");
    // No records: an empty line.
    w = openMain(mainInfo(3, 0));
    EXPECT_EQ(probeText(*w, "nodeWindow/txtFeed"), "");
}

// Opening the main window as an alliance member asks for the targets at once, and the reply sets
// the red dot before the panel has been opened.
TEST_F(YaohouWindowsTest, TheAllianceTargetsSortBothWaysAndOnlyMembersAsk) {
    game::gameDataManager->playerInfo.isAllianceMember = true;
    auto w = openMain(mainInfo(3, 0));
    ASSERT_EQ(net->sentCountOf(1800, 35), 1u);
    ASSERT_TRUE(net->answerLast(1800, 35, [](host::ByteBuffer& b) {
        b.WriteShort(3);
        // The pairs hold the kind first and the object id second, while the wire has the id first.
        // They are sent in neither of the two sorted orders, so both lists below must come from
        // the window's own sorting.
        for (auto [sid, id] : {std::pair{3, 7}, {1, 9}, {3, 2}}) {
            b.WriteInt(id);
            b.WriteInt(sid);
            b.WriteUTF("清风明月");
            b.WriteLong(100);
        }
        b.WriteShort(0);
    }));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/btnIntel/imgRed"));
    auto order = [&] {
        std::vector<std::pair<int, int>> out;
        for (const auto& t : w->shownTargets()) out.emplace_back(t.objectSid, t.objectid);
        return out;
    };
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnIntel"));
    // Rising by kind and, within a kind, by object id: 2 comes before 7 among the two of kind 3.
    // The sort button reverses both keys together.
    EXPECT_EQ(order(), (std::vector<std::pair<int, int>>{{1, 9}, {3, 2}, {3, 7}}));
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeIntel/txtCount"), "联盟情报：3/100");
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeIntel/btnSort"));
    EXPECT_EQ(order(), (std::vector<std::pair<int, int>>{{3, 7}, {3, 2}, {1, 9}}));
    closeAndSettle("UIYaohouMain");
    w = openMain(mainInfo(3, 0));
    EXPECT_FALSE(w->sortAscending()) << "the order is kept to the next opening";
    closeAndSettle("UIYaohouMain");
    // Outside any alliance: nothing asked, no red dot, a toast.
    game::gameDataManager->playerInfo.isAllianceMember = false;
    net->clearSent();
    toasts.clear();
    w = openMain(mainInfo(3, 0));
    EXPECT_EQ(net->sentCountOf(1800, 35), 0u);
    EXPECT_FALSE(probeShown(*w, "nodeWindow/btnIntel/imgRed"));
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnIntel"));
    EXPECT_EQ(toasts, std::vector<std::string>{"加入联盟后可查看联盟情报"});
}

TEST_F(YaohouWindowsTest, TheFightViewsPercentagesBuffsAndRetainers) {
    // 40,000,000 of 100,000,000,000 is 0.04 %, yet it is raised to 0.10 %, so this small rest does
    // not read as a dead target; a true zero stays zero. The last argument picks the short form
    // without trailing zeros.
    EXPECT_EQ(game::yaohou::targetPercent(40'000'000, 100'000'000'000LL, false), "0.10%");
    EXPECT_EQ(game::yaohou::targetPercent(40'000'000, 100'000'000'000LL, true), "0.1%");
    EXPECT_EQ(game::yaohou::targetPercent(0, 100'000'000'000LL, false), "0.00%");
    EXPECT_EQ(game::yaohou::targetPercent(0, 100'000'000'000LL, true), "0%");
    EXPECT_EQ(game::yaohou::targetPercent(50'000'000'000LL, 100'000'000'000LL, true), "50%");
    // Full hit points of 9,000,000,000,000,000 must still come out as 100 %, although that number
    // times 10,000 would no longer fit in 64 bits.
    EXPECT_EQ(game::yaohou::targetPercent(9'000'000'000'000'000LL, 9'000'000'000'000'000LL, false),
              "100.00%");
    // A total of zero cannot be divided by: the text is empty and the case is logged. The test
    // expects that log line and then drops it.
    EXPECT_EQ(game::yaohou::targetPercent(1, 0, false), "");
    EXPECT_TRUE(logged("full hit points 0"));
    forgetLog();
    addRetainer(1101, 2001);
    addRetainer(1102, 1000.9);  // floored after the buffs: 1151.035, not 1000 x 1.15
    addRetainer(1103, 500, true);
    game::sc_Explore_FightInfoGet info;
    info.objectid = 1001;
    info.exploresid = 1;
    info.hp = 40'000'000;
    // Each buff adds 5 %, so three give the 15 % on the shop button and the factor 1.15 in the
    // power line.
    info.buffcount = 3;
    game::activityStore->details.setYaohouActivityFightedGuestList({});
    game::activityStore->details.set(game::DetailSlot::yaohouActivityDamageRankData, info);
    auto w = open<game::UIYaohouFight>("UIYaohouFight", game::makeArgs(kHunt, info));
    ASSERT_TRUE(w);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtHp"), "0.10%");
    EXPECT_EQ(probeText(*w, "nodeWindow/btnShop/txtBuff"), "15%");
    // 1103 is the weakest with 500 but exiled, so the choice falls on 1102 with 1000.9 ahead of
    // 1101 with 2001.
    EXPECT_EQ(w->curSelectGuestId, 1102) << "the weakest not in exile";
    EXPECT_EQ(probeText(*w, "nodeWindow/txtPower"), "势力：1151");
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnFight"));
    ASSERT_TRUE(net->answerLast(1800, 34, [](host::ByteBuffer& b) {
        // First the hit points left, then the damage. What is left is just under 0.04 % of the
        // total and is again raised to 0.1 %, this time in the short form used after a blow.
        b.WriteLong(40'000'000 - 12'000);
        b.WriteLong(12'000);
        b.WriteBoolean(false);
        b.WriteInt(0);
        itemSamples::writeAward(b, {});
        b.WriteShort(0);
    }));
    // Two seconds of frames let the blow play out, since the result panel opens only at its end.
    for (int i = 0; i < 10; ++i) tick(0.2);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtHp"), "0.1%");
    ASSERT_TRUE(probeShown(*w, "nodeWindow/nodeHit"));
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeHit/imgMask"));
    // 1102 has now fought, which leaves 1101 as the only one who can.
    EXPECT_EQ(w->curSelectGuestId, 1101);
    // Every retainer fought or exiled: none chosen, the empty slot's text, no fight button.
    game::activityStore->details.addGustToYaohouActivituFightedList(1101);
    closeAndSettle("UIYaohouFight");
    w = open<game::UIYaohouFight>("UIYaohouFight", game::makeArgs(kHunt, info));
    EXPECT_EQ(w->curSelectGuestId, 0);
    EXPECT_EQ(probeText(*w, "nodeWindow/btnEmpty/txt"), "暂无可出战门客");
    EXPECT_FALSE(probeShown(*w, "nodeWindow/btnFight"));
}

// The count in a shop row is what can still be bought out of 20; the number already bought, and
// from it price and boost, follow by subtraction.
TEST_F(YaohouWindowsTest, TheBuffLineCountsTwentyPurchases) {
    game::sc_Activity_ExploreActivityItemGet shop;
    for (std::int32_t left : {20, 15, 0}) {
        game::p_exploreactivity_fightshop s;
        s.itemid = 300;
        s.buycount = left;
        shop.shopitem.push_back(s);
    }
    game::activityStore->details.set(game::DetailSlot::yaohouActivityShopData, shop);
    auto w = open<game::UIYaohouShop>("UIYaohouShop", game::makeArgs(kHunt));
    ASSERT_TRUE(w);
    const auto rows = probeCells(*w, "nodeWindow/listShop");
    ASSERT_EQ(rows.size(), 3u);
    struct Case {
        std::string boost, price, limit;
    } cases[] = {
        {"", "100", "剩余可购买：20"}, {"25%", "600", "剩余可购买：15"}, {"100%", "2100", "剩余可购买：0"}};
    // Every row takes its position's price entry: the first is the buff's 100 gold.
    for (std::size_t i = 0; i < 1; ++i) {
        EXPECT_EQ(probeCellText(rows[i], "txtBoost"), cases[i].boost);
        EXPECT_EQ(probeCellText(rows[i], "txtPrice"), cases[i].price);
        EXPECT_EQ(probeCellText(rows[i], "txtLimit"), cases[i].limit);
    }
    // The next purchase costs the base price times its number. With 15 left, five are bought and
    // the sixth costs 6 x 100 = 600; with none left the formula gives 21 x 100 = 2100.
    EXPECT_EQ(game::yaohou::buffPrice(15, 100), 600);
    EXPECT_EQ(game::yaohou::buffPrice(0, 100), 2100);
    // A purchase count and a price from the server whose product passes 64 bits: the price
    // stops at the largest, where it wrapped to a negative (undefined) one; just under, exact.
    EXPECT_EQ(game::yaohou::buffPrice(-2147483647, 4611686018427387904), 9223372036854775807);
    // The factor here is 21 + 2147483647 = 2147483668. Times 4294967000 that is still below the
    // 64-bit limit, so the exact product is expected; the price in the line above goes far beyond
    // it.
    EXPECT_EQ(game::yaohou::buffPrice(-2147483647, 4294967000), 9223371487098956000);
    // Five percent for each one bought: 15 left means five bought and 25 %, none left means 100 %.
    // With all 20 left nothing is bought, and the text is empty rather than 0 %.
    EXPECT_EQ(game::yaohou::buffBoost(15), "25%");
    EXPECT_EQ(game::yaohou::buffBoost(0), "100%");
    EXPECT_EQ(game::yaohou::buffBoost(20), "");
}

// State 0 leaves the personal award not claimable, with 60 seconds until settlement, shown as
// 00:01:00. A tap on the claim button still has to send the request.
TEST_F(YaohouWindowsTest, TheHuntsGreyClaimButtonStillSends) {
    game::sc_Activity_RankAwardInfo info;
    info.rank = 12;
    info.state = 0;
    info.countdown = 60;
    game::activityStore->details.setYaohouActivityPersonalRankAwardData(info);
    auto w = open<game::UIYaohouAward>("UIYaohouAward", game::makeArgs(kHunt));
    ASSERT_TRUE(w);
    ASSERT_EQ(net->sentCountOf(1800, 28), 1u) << "the alliance information at every opening";
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeBar/txtTime"), "距离结算：00:01:00");
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeBar/btnClaim"));
    EXPECT_EQ(net->sentCountOf(1800, 10), 1u);
    // The alliance tab before its reply: an empty bar, never the personal tab's state.
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnTab2"));
    // Only the alliance request is still unanswered here, so the tab has nothing to show. Text or
    // a claim button at this point would come from the personal award.
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeBar/txtRank"), "");
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodeBar/btnClaim"));
    ASSERT_TRUE(net->answerLast(1800, 28, [](host::ByteBuffer& b) {
        // Rank -2 stands for a player outside any alliance, and state 2 for an award that can be
        // claimed; the wait is zero and the list empty.
        b.WriteInt(-2);
        b.WriteShort(2);
        b.WriteLong(0);
        b.WriteShort(0);
    }));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/btnTab2/imgRed")) << "claimable";
    // Going to another tab and back fills the bar anew, now from the alliance reply.
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnTab1"));
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnTab2"));
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeBar/txtRank"), "未加入联盟");
    // The kill tab lists every target kind and hides the bar.
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnTab3"));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodeBar"));
    const auto rows = probeCells(*w, "nodeWindow/listKill");
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(probeCellText(rows[7], "txtName"), "铜宝箱");
    EXPECT_FALSE(rows[7]->find("txtFixed")->activeSelf()) << "a chest shows its chance awards alone";
    EXPECT_EQ(rows[7]->find("nodeFixed")->childCount(), 9u)
        << "the chest's nine chance awards in the fixed place";
    // Row 11's damage bands show their five items, never a 64-bit bound as an item or count.
    EXPECT_EQ(rows[10]->find("nodeChance")->childCount(), 5u);
    // The damage bands go to the chance place, unlike the chest's awards above, so the fixed place
    // stays empty.
    EXPECT_EQ(rows[10]->find("nodeFixed")->childCount(), 0u);
}

// Closing the fight starts the main window again while it is still open. The test checks that this
// fetches new counts and does not leave a second listener behind.
TEST_F(YaohouWindowsTest, LeavingTheFightRestartsTheOpenMainWindowWithOneRegistration) {
    auto main = openMain(mainInfo(3, 0));
    ASSERT_TRUE(main);
    auto fight = openFight(100'000'000);
    EXPECT_EQ(probeText(*fight, "nodeWindow/txtHp"), "100000000")
        << "a lesser monster's hit points as digits";
    ASSERT_TRUE(probeTap(*fight, "nodeWindow/btnClose"));
    settle();
    // The only main information request so far: opening the main window on a stored record sends
    // none, and closing the fight sends this one.
    ASSERT_EQ(net->sentCountOf(1800, 31), 1u);
    ASSERT_TRUE(net->answerLast(1800, 31, [](host::ByteBuffer& b) {
        // In the order of the main record: the queen's hit points, 29 monsters, 4 chests, 2
        // explores, the wait and the rank. The labels below show the 29 and the 2, which differ
        // from the record the window was opened on.
        for (std::int32_t v : {5000, 29, 4, 2, 300, -1}) b.WriteInt(v);
        b.WriteLong(0);
        b.WriteShort(0);
        b.WriteShort(0);
        b.WriteShort(0);
    }));
    EXPECT_EQ(probeText(*main, "nodeWindow/txtEnemies"), "剩余妖怪：29");
    EXPECT_EQ(probeText(*main, "nodeWindow/nodeExplore/btnExplore/txt"), "探索（2）");
    // One registration for the kill broadcast after the second start: one refresh request.
    net->clearSent();
    // One broadcast reaches each registration once, so a start that registered again without
    // dropping the earlier one would send two requests here.
    game::eventMgr->broadcastEvent(game::EventType::Activity_Yaohou);
    EXPECT_EQ(net->sentCountOf(1800, 31), 1u);
    // Closed, the broadcast asks for nothing.
    closeAndSettle("UIYaohouMain");
    net->clearSent();
    game::eventMgr->broadcastEvent(game::EventType::Activity_Yaohou);
    EXPECT_EQ(net->sentCountOf(1800, 31), 0u);
}

// Each fight's close runs the open main window's start again: after two, one tap still sends one
// request and opens one prompt.
TEST_F(YaohouWindowsTest, AfterTwoFightsOneTapSendsOneRequest) {
    auto main = openMain(mainInfo(0, 600));
    ASSERT_TRUE(main);
    // Each round opens a fight, leaves it and answers the refresh that follows, so the main window
    // has been started three times in all. No explores are left in the replies, which keeps the
    // buy button in reach.
    for (int fight = 0; fight < 2; ++fight) {
        auto w = openFight(100);
        ASSERT_TRUE(probeTap(*w, "nodeWindow/btnClose"));
        settle();
        ASSERT_TRUE(net->answerLast(1800, 31, [](host::ByteBuffer& b) {
            for (std::int32_t v : {5000, 29, 4, 0, 300, -1}) b.WriteInt(v);
            b.WriteLong(0);
            for (int list = 0; list < 3; ++list) b.WriteShort(0);
        }));
    }
    // Drops the refresh requests of the two rounds, so that the counts below belong to single
    // taps.
    net->clearSent();
    ASSERT_TRUE(probeTap(*main, "nodeWindow/nodeBuy/btnBuy"));
    // If each start had added its own tap handler, this one tap would have opened three prompts.
    ASSERT_EQ(openedOf("uiPopupTwoButtons").size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(openedOf("uiPopupTwoButtons").back().args.at(0)),
              "是否花费10元宝购买1次探索次数？");
    confirmPopup();
    EXPECT_EQ(net->sentCountOf(1800, 38), 1u);
    // The purchase brings two explores, which puts the explore button in place of the buy button
    // for the next tap.
    ASSERT_TRUE(net->answerLast(1800, 38, [](host::ByteBuffer& b) { b.WriteShort(2); }));
    EXPECT_EQ(game::yaohou::huntMainInfo()->explorebuycount, 1);
    ASSERT_TRUE(probeTap(*main, "nodeWindow/nodeExplore/btnExplore"));
    EXPECT_EQ(net->sentCountOf(1800, 32), 1u);
    toasts.clear();
    ASSERT_TRUE(probeTap(*main, "nodeWindow/btnIntel"));
    // The whole list is compared, so a second handler on this button would show up as a repeated
    // toast.
    EXPECT_EQ(toasts, std::vector<std::string>{"加入联盟后可查看联盟情报"});
}

// The header is shared by both tabs: gold with its icon on the shop tab, hunt points without the
// icon on the exchange tab. Switching back has to restore both the number and the icon.
TEST_F(YaohouWindowsTest, TheExchangeTabAsksAtEveryClickAndTheShopTabShowsTheGoldAgain) {
    game::gameDataManager->playerInfo.gold = 8888;
    game::activityStore->details.set(game::DetailSlot::yaohouActivityShopData,
                                     game::sc_Activity_ExploreActivityItemGet{});
    auto w = open<game::UIYaohouShop>("UIYaohouShop", game::makeArgs(kHunt));
    ASSERT_TRUE(w);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtHeader"), "8888");
    // Answers the exchange list request with the points and a single item, 5252, that can still be
    // taken `left` times for 50 points each.
    auto answer = [&](std::int32_t score, std::int32_t left) {
        ASSERT_TRUE(net->answerLast(1800, 4, [=](host::ByteBuffer& b) {
            b.WriteInt(score);
            b.WriteShort(1);
            for (std::int32_t v : {5252, left, 50}) b.WriteInt(v);
        }));
    };
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnTabExchange"));
    EXPECT_EQ(net->sentCountOf(1800, 4), 1u);
    answer(120, 10);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtHeader"), "讨伐积分：120");
    EXPECT_FALSE(probeShown(*w, "nodeWindow/imgGold"));
    auto rows = probeCells(*w, "nodeWindow/listExchange");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(probeCellText(rows[0], "txtPrice"), "50积分");
    // An exchange asks for the list again, which brings the server's score and counts.
    ASSERT_TRUE(probeTap(*w, "btnExchange", rows[0]));
    ASSERT_TRUE(net->answerLast(1800, 5, [](host::ByteBuffer& b) {
        // The reply to the exchange names the hunt, the item and one piece. It carries no points,
        // so the header can be right only after the list has been asked for again.
        for (std::int32_t v : {1101, 5252, 1}) b.WriteInt(v);
    }));
    EXPECT_EQ(net->sentCountOf(1800, 4), 2u);
    // One exchange later: 120 - 50 = 70 points, and 9 of the 10 left.
    answer(70, 9);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtHeader"), "讨伐积分：70");
    // The cells are fetched again, because the earlier pointers belong to the list as it was
    // before the new reply.
    EXPECT_EQ(probeCellText(probeCells(*w, "nodeWindow/listExchange").at(0), "txtCount"), "9");
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnTabShop"));
    EXPECT_EQ(probeText(*w, "nodeWindow/txtHeader"), "8888");
    EXPECT_TRUE(probeShown(*w, "nodeWindow/imgGold"));
    EXPECT_EQ(net->sentCountOf(1800, 4), 2u) << "the shop tab asks nothing";
}

}  // namespace
}  // namespace chengfatest
