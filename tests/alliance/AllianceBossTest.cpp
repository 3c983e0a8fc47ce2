// The alliance boss windows: the list (which bosses a level shows, the hit-point and countdown
// texts, asking again once a countdown has run out), the opening window, the fight window (the
// retainer chooser, the attack's two seconds, a boss closed meanwhile, the kill, the log) and the
// damage ranking; and the alliance log naming the bosses by their titles.

#include "AllianceTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/alliance/allianceBossMsgs.h"
#include "client/ui/alliance/UIAllianceActivityFight.h"
#include "client/ui/alliance/UIAllianceActivityList.h"
#include "client/ui/alliance/UIAllianceActivityRank.h"
#include "client/ui/alliance/UIAllianceMain.h"
#include "client/ui/alliance/allianceFeatureEntry.h"

#include <functional>

namespace {

using game::p_alliance_activity_status;
using game::allianceBoss::BossRow;

// The tests rely on four states: 0 not opened yet, 1 running, 2 killed, 3 expired. `cd` is the
// time left in seconds and `hp` the hit points left.
p_alliance_activity_status boss(std::int32_t id, std::int32_t status, std::int32_t cd, std::int64_t hp) {
    p_alliance_activity_status s;
    s.id = id;
    s.status = status;
    s.cd = cd;
    s.hp = hp;
    return s;
}

// Type 0 is an attack and type 1 the final blow. `menke` is the id of the retainer sent, and
// `time` decides where the line stands in the log.
game::p_alliance_activity_log entry(std::int32_t type, std::int32_t time, std::string name,
                                    std::int32_t menke, std::int64_t hp) {
    game::p_alliance_activity_log e;
    e.type = type;
    e.time = time;
    e.name = std::move(name);
    e.menkeID = menke;
    e.hp = hp;
    return e;
}

// Each test plays the server by hand: a window sends its request, and an answer helper feeds back
// the reply. The helpers write the wire fields in order, so a change to a message's layout has to
// be made here as well.
class AllianceBossTest : public alliancetest::AllianceTest {
protected:
    AllianceBossTest() {
        for (const char* key : {"uiPopupUse", "UIItemDetail"}) record(key);
        // The entries go in before a test opens anything, because `openList` goes through
        // `allianceHooks`.
        game::installAllianceFeatureEntries();
        // Every test starts in a level 1 alliance, which lists four bosses. A test that needs
        // another level calls `hold` again.
        hold(1, alliancetest::alliance(1, 0));
    }

    // The body is two lists, each led by a 16-bit count: first the boss states, then the ids of
    // the retainers that have already fought. Even when `fought` is empty its zero count is
    // written, so that the reader finds both lists.
    void answerStatus(const std::vector<p_alliance_activity_status>& bosses,
                      const std::vector<std::int32_t>& fought = {}) {
        reply(8100, 14, [&](host::ByteBuffer& b) {
            b.WriteShort(static_cast<std::int16_t>(bosses.size()));
            for (const auto& s : bosses) game::wire::write(b, s);
            b.WriteShort(static_cast<std::int16_t>(fought.size()));
            for (std::int32_t m : fought) b.WriteInt(m);
        });
    }
    // Opens the list through the feature hook and answers the status request it sends on opening,
    // so a test starts with one 8100/14 sent and none pending. A window that did not open comes
    // back as null, which is why callers assert on the result.
    std::shared_ptr<game::UIAllianceActivityList> openList(
        const std::vector<p_alliance_activity_status>& bosses, const std::vector<std::int32_t>& fought = {}) {
        game::allianceHooks->openActivityList();
        frame();
        auto w = std::dynamic_pointer_cast<game::UIAllianceActivityList>(
            game::uiMgr->findWindow("UIAllianceActivityList"));
        if (w) answerStatus(bosses, fought);
        return w;
    }

    // Retainers 1101 to 1105 with these forces (which decide their power); 1103 exiled.
    static void retainers() {
        // From strongest to weakest this gives 1104, 1105, 1101, 1103, 1102. As 1103 is exiled,
        // the chooser is left with 1104, 1105, 1101, 1102.
        ownRetainers({100, 100, 100, 100, 100});
        const double force[] = {3e12, 1e12, 2e12, 5e12, 4e12};
        for (int i = 0; i < 5; ++i) game::menkeData->menkes.at(1101 + i)->WL = force[i];
        game::menkeData->menkes.at(1103)->isLiufang = true;
    }
    // The window asks for the fight log as it opens. That request is answered here with an empty
    // log, so the 8100/17 count stands at one before the test does anything.
    std::shared_ptr<game::UIAllianceActivityFight> openFight(const BossRow& row) {
        auto w = open<game::UIAllianceActivityFight>("UIAllianceActivityFight",
                                                     game::makeArgs(std::weak_ptr<game::UIBase>(), row));
        if (w) answerLog({});
        return w;
    }
    // Boss 1 with an hour left. The state is set both in the server's record and in the row
    // itself, and `fought` becomes the row's used retainers, which the chooser puts last.
    static BossRow running(std::int64_t hp, std::vector<std::int32_t> fought = {}) {
        BossRow r;
        r.info = boss(1, 1, 3600, hp);
        r.status = 1;
        r.menkes = std::move(fought);
        return r;
    }
    void answerLog(const std::vector<game::p_alliance_activity_log>& logs) {
        reply(8100, 17, [&](host::ByteBuffer& b) {
            b.WriteShort(static_cast<std::int16_t>(logs.size()));
            for (const auto& l : logs) game::wire::write(b, l);
        });
    }
    // The order is: killed, damage, hit points left, alliance experience, personal contribution,
    // item id, item count, closed. Experience and item are filled for a kill alone, while the
    // contribution of 61 is sent even with `closed` set, so a test can tell whether the client
    // wrongly adds it.
    void answerFight(bool finished, std::int64_t damage, std::int64_t left, bool closed = false) {
        reply(8100, 15, [&](host::ByteBuffer& b) {
            b.WriteBoolean(finished);
            b.WriteLong(damage);
            b.WriteLong(left);
            b.WriteLong(finished ? 300 : 0);
            b.WriteInt(61);
            b.WriteInt(finished ? 5712 : 0);
            b.WriteInt(finished ? 1 : 0);
            b.WriteBoolean(closed);
        });
    }
    // Folds each chooser entry into one number, the retainer's id, negated when it has already
    // fought. One comparison then checks order and availability together: -1104 is retainer 1104,
    // used.
    static std::vector<std::int32_t> order(const game::UIAllianceActivityFight& w) {
        std::vector<std::int32_t> out;
        for (const auto& e : w.chooser()) out.push_back(e.sid * (e.used ? -1 : 1));
        return out;
    }
};

constexpr const char* kBossList = "nodeWindow/listBoss";

TEST_F(AllianceBossTest, AlevelListsTheBossesItUnlocksAndABossWithoutARowIsLeftOut) {
    // Boss 99 has no table row, so an error is expected. The check after the loop makes sure that
    // it was really logged and the boss not dropped silently.
    allowError("t_AllianceActivity has no row 99");
    std::vector<p_alliance_activity_status> all;
    for (int id = 1; id <= 12; ++id) all.push_back(boss(id, 0, 0, 0));
    // Boss 99 goes last, so if it were kept it would be the last row and upset both the count and
    // the check of the last id.
    all.push_back(boss(99, 0, 0, 0));
    struct Case {
        int level;
        std::size_t shown;
    } cases[] = {{1, 4}, {2, 5}, {8, 11}, {9, 12}};
    // The same thirteen states are sent each time, so the level alone decides what shows. With ids
    // running from 1 without a gap, the last shown id equals the number of rows: at level 2, five
    // rows ending with boss 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        hold(1, alliancetest::alliance(c.level, 0));
        auto w = openList(all);
        ASSERT_TRUE(w);
        const auto cells = rows(*w, kBossList);
        ASSERT_EQ(cells.size(), c.shown);
        EXPECT_EQ(w->bosses().back().info.id, static_cast<int>(c.shown));
        close("UIAllianceActivityList");
    }
    EXPECT_TRUE(logged("t_AllianceActivity has no row 99"));
}

TEST_F(AllianceBossTest, LinesShowHitPointsRoundedUpAndTheCountdownInFullHours) {
    // One row for each edge: a single hit point left still reads 0.01% and not 0%, and 90,000
    // seconds read 25:00:00 because hours do not turn into days. The unopened boss 3 is sent with
    // 0 hit points yet shows as full, while the running boss 4 with 0 shows 0%.
    auto w =
        openList({boss(1, 1, 90000, 1), boss(2, 1, 59, 123'500'000), boss(3, 0, 0, 0), boss(4, 1, 10, 0)});
    ASSERT_TRUE(w);
    // Boss 2 has 1,000,000,000: 123,500,000 is 12.35 exactly; boss 4 (4,200,000,000) at 0.
    auto cells = rows(*w, kBossList);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cellText(cells[0], "txtInfo"), "剩余血量：0.01%");
    EXPECT_EQ(cellText(cells[0], "txtTime"), "剩余时间：25:00:00");
    EXPECT_EQ(cellText(cells[1], "txtInfo"), "剩余血量：12.35%");
    EXPECT_EQ(cellText(cells[1], "txtTime"), "剩余时间：00:00:59");
    EXPECT_EQ(cellText(cells[2], "txtInfo"), "剩余血量：100%");
    EXPECT_EQ(cells[2]->find("sliderHp")->getComponent<engine::Slider>()->value(), 1.0f)
        << "an unopened boss is full";
    EXPECT_TRUE(cells[2]->find("btnOpen")->activeSelf());
    EXPECT_FALSE(cells[2]->find("txtTime")->activeSelf());
    EXPECT_EQ(cellText(cells[3], "txtInfo"), "剩余血量：0%");
    EXPECT_TRUE(cells[0]->find("btnEnter")->activeSelf());
    EXPECT_FALSE(cells[0]->find("btnView")->activeSelf());
    EXPECT_EQ(cellText(cells[0], "btnEnter/txtName"), "进入");
    EXPECT_EQ(cellText(cells[0], "txtName"), "黑风寨主");
    EXPECT_EQ(cellText(cells[0], "txtScore"), "贡献：200");
    EXPECT_EQ(cellText(cells[0], "txtExp"), "联盟经验：300");
}

TEST_F(AllianceBossTest, PercentagesRoundUpToTwoDecimalsWithoutTrailingZeros) {
    // Rounding goes up at the second decimal: 49,400,000 of 400,000,000 is exactly 12.35, and one
    // point more makes it 12.36. So a nearly full boss reads 100, and 0 appears for zero hit
    // points alone. Trimming must stop at the decimal point, or 10 and 100 would lose their own
    // zeros.
    struct Case {
        std::int64_t hp, full;
        const char* text;
    } cases[] = {{1, 400'000'000, "0.01"},
                 {49'400'000, 400'000'000, "12.35"},
                 {49'400'001, 400'000'000, "12.36"},
                 {400'000'000, 400'000'000, "100"},
                 {40'000'000, 400'000'000, "10"},
                 {0, 400'000'000, "0"},
                 {199'999'999'999, 200'000'000'000, "100"},
                 {2'000'000'000, 200'000'000'000, "1"},
                 {20'000'000, 200'000'000'000, "0.01"}};
    for (const Case& c : cases)
        EXPECT_EQ(game::allianceBoss::hpPercent(c.hp, c.full), c.text) << c.hp << " of " << c.full;
}

TEST_F(AllianceBossTest, AKilledOrExpiredBossIsGreyWithItsTextsWrappedOnce) {
    auto w = openList({boss(1, 2, 3600, 0), boss(2, 3, 0, 5)});
    ASSERT_TRUE(w);
    // Several once-a-second passes go by. If a pass wrapped a text that is already grey, the
    // colour tags would nest and the exact comparisons below would fail.
    run(3.5);
    auto cells = rows(*w, kBossList);
    EXPECT_EQ(cellText(cells[0], "txtName"), "<color=#9A9A9A>黑风寨主</color>");
    EXPECT_EQ(cellText(cells[0], "txtVictory"), "<color=#9A9A9A>击杀奖励</color>");
    EXPECT_EQ(cellText(cells[0], "txtInfo"), "已击杀");
    // The expired boss still has 5 hit points in the answer, but its state decides the text.
    EXPECT_EQ(cellText(cells[1], "txtInfo"), "<color=#9A9A9A>已逃跑</color>");
    EXPECT_EQ(cells[1]->find("imgBoss")->getComponent<engine::Image>()->color, engine::Color::black());
    EXPECT_FALSE(cells[1]->find("imgNameBg")->activeSelf());
    EXPECT_TRUE(cells[1]->find("btnView")->activeSelf());
    // The one request is the opening one. Boss 1 has an hour left, and boss 2, though at 0, is
    // expired and so has nothing to wait for.
    EXPECT_EQ(sentOf(8100, 14), 1u) << "no countdown of theirs has run out";
}

TEST_F(AllianceBossTest, ARunOutCountdownAsksAtTheNextPassButNeverWithARequestPending) {
    game::allianceHooks->openActivityList();
    frame();  // the first pass: once a second from here
    auto w = std::dynamic_pointer_cast<game::UIAllianceActivityList>(
        game::uiMgr->findWindow("UIAllianceActivityList"));
    ASSERT_TRUE(w);
    // Puts the answer between two passes, so the countdown's end does not fall on a pass. With
    // passes near 0, 1, 2, 3 and 4 s and the answer at 0.5 s, two seconds end at 2.5 s.
    run(0.5);
    answerStatus({boss(1, 1, 2, 300'000'000)});  // ends half-way between two passes
    const struct {
        double run;
        const char* time;
        std::size_t asked;
    } steps[] = {{0.6, "剩余时间：00:00:01", 1},
                 {1.0, "剩余时间：00:00:00", 1},
                 {1.0, "剩余时间：00:00:00", 1},   // this pass finds the time passed
                 {1.0, "剩余时间：00:00:00", 2},   // and the next one asks
                 {5.0, "剩余时间：00:00:00", 2}};  // no reply yet: nothing more is asked
    for (const auto& step : steps) {
        run(step.run);
        EXPECT_EQ(cellText(rows(*w, kBossList).at(0), "txtTime"), step.time);
        EXPECT_EQ(sentOf(8100, 14), step.asked);
    }
    // The server still reports it running with its time passed: a later pass asks again, once a
    // second has gone by since that answer.
    answerStatus({boss(1, 1, 0, 300'000'000)});
    run(2.0);
    EXPECT_EQ(sentOf(8100, 14), 3u);
    game::eventMgr->broadcastEvent(game::EventType::AllianceActivityRefresh);
    EXPECT_EQ(sentOf(8100, 14), 3u) << "an event while a request is pending waits for its reply";
    // This answer clears the pending request, so the event that follows is free to ask at once.
    answerStatus({boss(1, 2, 3600, 0)});
    game::eventMgr->broadcastEvent(game::EventType::AllianceActivityCloseRefresh);
    EXPECT_EQ(sentOf(8100, 14), 4u);
}

// A killed boss whose countdown the server leaves at 0: each answer doubles the wait before the
// list asks again, from 1 s up to a minute, one request at a time; a list scrolled down stays
// where it is, and a countdown the answer puts in the future ends the wait.
TEST_F(AllianceBossTest, ACountdownLeftRunOutIsAskedAgainAfterDoublingWaits) {
    hold(1, alliancetest::alliance(1, 0));
    // Boss 2, killed with its countdown at 0, is what keeps the list asking. Boss 3 has expired
    // and boss 4 is unopened, so their zeros stand for no run-out.
    const std::vector<p_alliance_activity_status> killed = {boss(1, 1, 3600, 300'000'000), boss(2, 2, 0, 0),
                                                            boss(3, 3, 0, 0), boss(4, 0, 0, 400'000'000)};
    auto w = openList(killed);
    ASSERT_TRUE(w);
    auto* list = w->getCom<host::UIList>(kBossList);
    ASSERT_NE(list, nullptr);
    // Scrolls to the last of the four rows, so a redraw that jumped back to the top would show in
    // `viewIndex`.
    list->slideTo(*list->getItem(3));
    std::vector<int> askedAt;  // whole seconds after the opening
    // Steps of a tenth of a second over 150 s, long enough to see the wait reach a minute and
    // short enough to end before the ask that follows the one at 124 s.
    for (int tenth = 1; tenth <= 1500; ++tenth) {
        run(0.1, 0.1);
        const std::size_t sent = sentOf(8100, 14);
        // One request came from the opening and one belongs to each noted time, so a higher count
        // means a new request. It is answered in the same step, which starts the next wait.
        if (sent > askedAt.size() + 1) {
            askedAt.push_back(tenth / 10);
            EXPECT_EQ(list->viewIndex(), 3) << "before the answer at " << tenth / 10 << " s";
            answerStatus(killed);
            EXPECT_EQ(list->viewIndex(), 3) << "the answer at " << tenth / 10 << " s redraws in place";
        }
    }
    // The answer at about 0 s waits 1 s, the next 2 s and so on, each ask at the first pass (once
    // a second) after its wait; from the seventh on a minute.
    EXPECT_EQ(askedAt, (std::vector<int>{1, 3, 7, 16, 32, 64, 124}));
    EXPECT_EQ(cellText(rows(*w, kBossList).at(1), "txtInfo"), "已击杀");
    run(40.0, 0.1);
    // Nine are the opening request, the seven noted above and one more about a minute after 124 s,
    // which the 40 s just run bring within reach.
    ASSERT_EQ(sentOf(8100, 14), 9u) << "the next ask a minute after the last";
    // The killed boss's real time left ends the wait: its run-out is asked for as any other.
    answerStatus(
        {boss(1, 1, 3600, 300'000'000), boss(2, 2, 3, 0), boss(3, 3, 0, 0), boss(4, 0, 0, 400'000'000)});
    run(3.0, 0.1);
    EXPECT_EQ(sentOf(8100, 14), 9u);
    run(3.0, 0.1);  // a pass finds it run out, the next one asks
    EXPECT_EQ(sentOf(8100, 14), 10u);
}

// A refused reload leaves the list as it was, and the next event asks again.
TEST_F(AllianceBossTest, ARefusedReloadKeepsTheListAndLetsTheNextEventAsk) {
    auto w = openList({boss(1, 1, 3600, 300'000'000)});
    ASSERT_TRUE(w);
    game::eventMgr->broadcastEvent(game::EventType::AllianceActivityRefresh);
    ASSERT_EQ(sentOf(8100, 14), 2u);
    allowError("9970");
    // The refusal has to clear the pending request too. Otherwise the next event would go on
    // waiting for a reply that has already come.
    reply(8100, 14, {}, 9970);
    run(1.0);
    // The old countdown runs on from the first answer: one second after 3600 it reads 00:59:59.
    // The refusal also starts no retry of its own.
    EXPECT_EQ(cellText(rows(*w, kBossList).at(0), "txtTime"), "剩余时间：00:59:59");
    EXPECT_EQ(sentOf(8100, 14), 2u);
    game::eventMgr->broadcastEvent(game::EventType::AllianceActivityRefresh);
    EXPECT_EQ(sentOf(8100, 14), 3u);
    answerStatus({boss(1, 2, 3600, 0)});
    EXPECT_EQ(cellText(rows(*w, kBossList).at(0), "txtInfo"), "已击杀");
}

TEST_F(AllianceBossTest, OpeningTakesTheChosenPriceThenReloadsAndCloses) {
    auto list = openList({boss(1, 0, 0, 0)});
    ASSERT_TRUE(list);
    ASSERT_TRUE(test::probeTap(*list, "btnOpen", rows(*list, kBossList)[0]));
    frame();
    auto w = game::uiMgr->findWindow("UIAllianceActivityOpen");
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "开启黑风寨主");
    EXPECT_EQ(text(*w, "nodeWindow/nodeMoney/txtPrice"), "消耗联盟财富：2000");
    EXPECT_EQ(text(*w, "nodeWindow/nodeMoney/txtOwn"), "当前联盟财富：9876543210");
    EXPECT_EQ(text(*w, "nodeWindow/nodeGold/txtPrice"), "消耗元宝：40000");
    EXPECT_EQ(text(*w, "nodeWindow/nodeGold/txtOwn"), "当前元宝：8888");

    // The price is 40,000 and the player holds 8,888, yet the tap must still send the request.
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeGold/btnOpen"));
    auto sent = net->findSent(8100, 13);
    ASSERT_TRUE(sent);
    auto fields = net->fields(*sent);
    EXPECT_EQ(fields.ReadInt(), 1);
    EXPECT_EQ(fields.ReadShort(), 1) << "gold, though the player holds less: the server decides";
    // A refused opening leaves the window up for another choice, and no alliance reload (8100/1)
    // is sent.
    reply(8100, 13, {}, 9971);
    EXPECT_TRUE(isOpen("UIAllianceActivityOpen"));
    EXPECT_EQ(sentOf(8100, 1), 0u);

    ASSERT_TRUE(tap(*w, "nodeWindow/nodeMoney/btnOpen"));
    EXPECT_EQ(net->fields(*net->findSent(8100, 13)).ReadInt(), 1);
    reply(8100, 13);
    EXPECT_EQ(toasts().back(), "使用联盟财富开启成功");
    EXPECT_TRUE(isOpen("UIAllianceActivityOpen")) << "until the alliance has reloaded";
    // The window closes on the alliance reload, not on the opening's own reply. The half second
    // after it leaves time for the closing and for the list to send its second status request.
    answerInfo(1, alliancetest::alliance(1, 0));
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceActivityOpen"));
    EXPECT_EQ(sentOf(8100, 14), 2u) << "the list asks again";
}

TEST_F(AllianceBossTest, TheChooserPutsAvailableFirstByPowerAndNeverListsTheExiled) {
    retainers();
    auto w = openFight(running(300'000'000, {1104}));
    ASSERT_TRUE(w);
    // Power falls from 1105 (4e12) through 1101 (3e12) to 1102 (1e12). 1104 is the strongest at
    // 5e12 but has fought, so it stands last and is not preselected. The exiled 1103 does not
    // appear.
    EXPECT_EQ(order(*w), (std::vector<std::int32_t>{1105, 1101, 1102, -1104}));
    EXPECT_EQ(w->chosen(), 1105) << "the strongest available";
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeSlot/imgFigure"));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeSlot/btnEmpty"));
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeSlot/imgPower"));
    EXPECT_TRUE(shown(*w, "nodeChooser"));
    // The button turns the order of power to weakest first. The used 1104 stays behind the
    // available ones, so the two groups are kept whichever way the sort runs.
    ASSERT_TRUE(tap(*w, "nodeChooser/btnSort"));
    EXPECT_EQ(order(*w), (std::vector<std::int32_t>{1102, 1101, 1105, -1104}));
    EXPECT_TRUE(shown(*w, "nodeChooser/btnSort/imgWeak"));
    const auto cells = rows(*w, "nodeChooser/listMenke");
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cellText(cells[0], "txtName"), "赵子谦");
    EXPECT_TRUE(cells[0]->find("btnChoose")->activeSelf());
    EXPECT_FALSE(cells[3]->find("btnChoose")->activeSelf());
    EXPECT_TRUE(cells[3]->find("btnReset")->activeSelf());
    // The second row is 1101 in the order now shown, weakest first.
    ASSERT_TRUE(test::probeTap(*w, "btnChoose", cells[1]));
    EXPECT_EQ(w->chosen(), 1101);

    // Reset the used one: the item popup first, then the request; it joins the available group.
    ASSERT_TRUE(test::probeTap(*w, "btnReset", rows(*w, "nodeChooser/listMenke")[3]));
    const game::OpenArgs* popup = lastOpened("uiPopupUse");
    ASSERT_NE(popup, nullptr);
    // `any_cast` needs the exact stored type, so these lines also hold the popup's arguments to
    // their types: a 64-bit id, a text and a callback, at places 0, 2 and 3.
    EXPECT_EQ(std::any_cast<std::int64_t>(popup->at(0)), 5712);
    EXPECT_EQ(std::any_cast<std::string>(popup->at(2)), "是否消耗1个出战令，让该门客再次出战？");
    // Calling the stored callback stands for the player confirming in the popup. The reset request
    // follows from it.
    std::any_cast<std::function<void()>>(popup->at(3))();
    EXPECT_EQ(net->fields(*net->findSent(8100, 16)).ReadInt(), 1104);
    reply(8100, 16);
    EXPECT_EQ(toasts().back(), "重置成功");
    // 1104 is last again, but now as an available retainer: the list is still weakest first and it
    // has the most power. The positive id shows the difference.
    EXPECT_EQ(order(*w), (std::vector<std::int32_t>{1102, 1101, 1105, 1104}));
    EXPECT_EQ(w->chosen(), 1101) << "the choice stays";
}

TEST_F(AllianceBossTest, EveryRetainerFoughtLeavesTheSlotEmptyAndTheAttackAsksForOne) {
    retainers();
    // All four retainers that are not exiled have fought, so nothing is left to preselect.
    auto w = openFight(running(300'000'000, {1101, 1102, 1104, 1105}));
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->chosen());
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeSlot/btnEmpty"));
    ASSERT_TRUE(tap(*w, "nodeWindow/btnAttack"));
    EXPECT_EQ(toasts().back(), "请先选择出战门客");
    EXPECT_EQ(sentOf(8100, 15), 0u);
}

TEST_F(AllianceBossTest, AnAttackHidesTheButtonForItsTwoSecondsThenShowsTheResult) {
    retainers();
    int refreshed = 0;
    game::eventMgr->registerEvent(game::EventType::RefreshAlliance,
                                  [&](const game::EventParams&) { ++refreshed; });
    auto w = openFight(running(300'000'000));
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnAttack"));
    auto fields = net->fields(*net->findSent(8100, 15));
    EXPECT_EQ(fields.ReadInt(), 1);
    EXPECT_EQ(fields.ReadInt(), 1104) << "the strongest";

    // A refusal comes first, to show that the retainer is not used up by sending alone: the same
    // attack can be sent again straight away.
    reply(8100, 15, {}, 9974);
    EXPECT_TRUE(shown(*w, "nodeWindow/btnAttack")) << "refused: nothing changes";
    EXPECT_EQ(w->chosen(), 1104);
    EXPECT_EQ(order(*w).front(), 1104);

    ASSERT_TRUE(tap(*w, "nodeWindow/btnAttack"));
    // The damage is beyond the 32-bit range, so it would come out wrong if it were narrowed
    // anywhere between the reply and the texts.
    answerFight(false, 3'000'000'000LL, 123'456'789);
    answerLog({});
    // The player starts with a contribution of 40, and the reply's 61 make 101. It is added when
    // the reply comes, before the two seconds have played.
    EXPECT_EQ(game::allianceData->player()->score, 101);
    EXPECT_EQ(game::allianceData->player()->scoreMax, 151);
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(shown(*w, "nodeWindow/btnAttack"));
    // One log request came from opening the window, the second from the attack.
    EXPECT_EQ(sentOf(8100, 17), 2u) << "the newest log entry again";
    run(1.0);
    EXPECT_TRUE(shown(*w, "nodeWindow/txtDamage"));
    EXPECT_EQ(text(*w, "nodeWindow/txtDamage"), "-3000000000");
    // 123,456,789 of 400,000,000 is 30.864...%, rounded up to 30.87.
    EXPECT_EQ(text(*w, "nodeWindow/txtHp"), "30.87%");
    EXPECT_FALSE(shown(*w, "nodeWindow/btnAttack"));
    // Checks at 1.9 s and then 2.1 s enclose the end of the two seconds without depending on the
    // exact frame.
    run(0.9);
    EXPECT_FALSE(shown(*w, "nodeWindow/btnAttack")) << "still playing at 1.9 s";
    EXPECT_FALSE(shown(*w, "nodeResult"));
    run(0.2);
    EXPECT_TRUE(shown(*w, "nodeWindow/btnAttack"));
    EXPECT_FALSE(shown(*w, "nodeWindow/txtDamage"));
    EXPECT_TRUE(shown(*w, "nodeResult"));
    EXPECT_EQ(text(*w, "nodeResult/txtDamage"), "对黑风寨主造成3000000000点伤害");
    EXPECT_EQ(text(*w, "nodeResult/txtScore"), "获得个人贡献：61");
    ASSERT_TRUE(tap(*w, "nodeResult/btnMask"));
    run(0.5);
    EXPECT_FALSE(shown(*w, "nodeResult"));
    // With 1104 used, the choice moves on to 1105, the strongest of those left, so the player can
    // attack again without opening the chooser.
    EXPECT_EQ(w->chosen(), 1105) << "the next available";
    EXPECT_EQ(order(*w), (std::vector<std::int32_t>{1105, 1101, 1102, -1104}));
}

TEST_F(AllianceBossTest, ABossClosedMeanwhileTakesThePlayerOutAndKeepsTheRetainerFree) {
    retainers();
    auto w = openFight(running(300'000'000));
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnAttack"));
    // The last flag says that the boss was closed before the blow counted. The 61 in this reply
    // must not be added, so the contribution stays at 40, and 1104 is not marked as used.
    answerFight(false, 0, 0, true);
    const game::UiHookCall* box = game::uiHookLog->last(game::uiHookName::kSingleConfirm);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, "首领已结束，无法继续挑战");
    EXPECT_EQ(order(*w).front(), 1104) << "still available";
    EXPECT_EQ(game::allianceData->player()->score, 40);
    // Confirming does not close the window yet: the fight is left once the alliance reload has
    // been answered.
    box->onConfirm();
    EXPECT_TRUE(isOpen("UIAllianceActivityFight")) << "until the alliance has reloaded";
    answerInfo(1, alliancetest::alliance(1, 0));
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceActivityFight"));
}

TEST_F(AllianceBossTest, AKillShowsTheKillPanelAndClosingItLeaves) {
    retainers();
    auto w = openFight(running(100));
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnAttack"));
    // The blow takes the last 100 hit points. With `finished` set, the kill panel takes the place
    // of the ordinary result panel once the two seconds are over.
    answerFight(true, 100, 0);
    answerLog({});
    run(2.1);
    EXPECT_FALSE(shown(*w, "nodeResult"));
    EXPECT_TRUE(shown(*w, "nodeKill"));
    EXPECT_EQ(text(*w, "nodeKill/txtExp"), "联盟经验+300");
    EXPECT_EQ(text(*w, "nodeKill/txtScore"), "个人贡献+61");
    ASSERT_TRUE(tap(*w, "nodeKill/btnMask"));
    run(0.5);
    // Closing the kill panel asks for the alliance again, and the fight window goes away after
    // this answer, as it does for a boss closed meanwhile.
    answerInfo(1, alliancetest::alliance(1, 0));
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceActivityFight"));
}

TEST_F(AllianceBossTest, AnEffectAfterTheWindowClosedTouchesNothing) {
    retainers();
    auto w = openFight(running(300'000'000));
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnAttack"));
    answerFight(false, 5000, 299'995'000);
    // Closes the window while the attack is still playing. The test keeps its own pointer to the
    // window, and the 3 s that follow run past the moment when the result would have shown.
    close("UIAllianceActivityFight");
    run(3.0);
    EXPECT_FALSE(isOpen("UIAllianceActivityFight"));
    EXPECT_EQ(game::allianceData->player()->score, 101) << "the gain counted once, at the reply";
}

TEST_F(AllianceBossTest, TheKillLineStandsJustAboveItsAttack) {
    retainers();
    auto w = openFight(running(300'000'000));
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeLog/btnLog"));
    EXPECT_EQ(net->fields(*net->findSent(8100, 17)).ReadInt(), 1);
    // Reading consumes the fields, so the request is fetched afresh and the boss id read past to
    // reach the second value.
    auto fields = net->fields(*net->findSent(8100, 17));
    fields.ReadInt();
    EXPECT_EQ(fields.ReadInt(), -1);
    allowError("t_menke has no row 9999");
    // Sent out of time order on purpose: the rows must come out newest first, at 2000, 1500 and
    // 1000. The final blow at 2000 makes two rows, the kill line and its attack, so three entries
    // give four rows. Retainer 9999 has no table row, so its line names no retainer but still
    // shows the damage.
    answerLog({entry(0, 1000, "萧远山", 1101, 2'500'000'000LL), entry(1, 2000, "段正淳", 1102, 70),
               entry(0, 1500, "林朝英", 9999, 5)});
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeLog/listLog"));
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeLog/btnLogClose"));
    const auto cells = rows(*w, "nodeWindow/nodeLog/listLog");
    ASSERT_EQ(cells.size(), 4u);
    const char* expected[][3] = {{"1", "段正淳", "给予首领最后一击"},
                                 {"2", "段正淳", "派遣赵子谦造成70点伤害"},
                                 {"3", "林朝英", "派遣造成5点伤害"},
                                 {"4", "萧远山", "派遣李文渊造成2500000000点伤害"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cellText(cells[i], "txtIndex"), expected[i][0]);
        EXPECT_EQ(cellText(cells[i], "txtName"), expected[i][1]);
        EXPECT_EQ(cellText(cells[i], "txtText"), expected[i][2]);
    }
    // The head line carries the text of the newest row, here the kill line.
    EXPECT_EQ(text(*w, "nodeWindow/nodeLog/txtHeadText"), "给予首领最后一击");
}

TEST_F(AllianceBossTest, TheListAndTheRankingScrollOnlyOnceTheyHavePoppedOpen) {
    auto list = openList({boss(1, 0, 0, 0)});
    ASSERT_TRUE(list);
    auto* bosses = list->getCom<host::UIList>(kBossList);
    ASSERT_TRUE(bosses);
    EXPECT_FALSE(bosses->scrollable) << "while the list pops open";
    // Half a second is enough for the window to finish popping open, and scrolling is released
    // after that.
    run(0.5);
    EXPECT_TRUE(bosses->scrollable);

    BossRow expired;
    expired.info = boss(1, 3, 0, 0);
    expired.status = 3;
    auto rank = open<game::UIAllianceActivityRank>(
        "UIAllianceActivityRank", game::makeArgs(expired, std::vector<game::p_alliance_activity_rank>{}));
    ASSERT_TRUE(rank);
    auto* ranks = rank->getCom<host::UIList>("nodeWindow/listRank");
    ASSERT_TRUE(ranks);
    EXPECT_FALSE(ranks->scrollable) << "while the ranking pops open";
    run(0.5);
    EXPECT_TRUE(ranks->scrollable);
}

TEST_F(AllianceBossTest, TheRankingShowsMedalsDamageFormsAndTheKiller) {
    BossRow killed;
    killed.info = boss(1, 2, 0, 0);
    killed.status = 2;
    auto rank = [](std::int64_t id, std::string name, int place, std::int64_t damage, bool finished) {
        game::p_alliance_activity_rank r;
        r.id = id;
        r.name = std::move(name);
        r.rank = place;
        r.damage = damage;
        r.score = place * 10;
        r.finished = finished;
        return r;
    };
    // The amounts stand on both sides of 100,000,000, where the short form with 亿 begins:
    // 99,999,999 is written out and 100,000,000 becomes 1亿. Further decimals are cut, not rounded:
    // 123,456,789,012 is 1234.56789亿 and shows as 1234.567亿.
    std::vector<game::p_alliance_activity_rank> ranks = {
        rank(11, "萧远山", 1, 123'456'789'012LL, false),
        rank(alliancetest::kSelf, "我自己", 2, 99'999'999, false), rank(13, "段正淳", 3, 100'000'000, true),
        rank(14, "林朝英", 4, 5, false)};
    auto w = open<game::UIAllianceActivityRank>("UIAllianceActivityRank", game::makeArgs(killed, ranks));
    ASSERT_TRUE(w);
    const auto cells = rows(*w, "nodeWindow/listRank");
    ASSERT_EQ(cells.size(), 4u);
    struct Row {
        bool medal[3];
        bool number;
        const char* place;
        const char* damage;
    } expected[] = {{{true, false, false}, false, "", "1234.567亿"},
                    {{false, true, false}, false, "", "99999999"},
                    {{false, false, true}, true, "3", "1亿"},
                    {{false, false, false}, true, "4", "5"}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ(cells[i]->find("imgRank" + std::to_string(m + 1))->activeSelf(), expected[i].medal[m]);
        EXPECT_EQ(cells[i]->find("txtRank")->activeSelf(), expected[i].number);
        EXPECT_EQ(cellText(cells[i], "txtRank"), expected[i].place);
        EXPECT_EQ(cellText(cells[i], "txtDamage"), expected[i].damage);
    }
    EXPECT_EQ(text(*w, "nodeWindow/txtMyName"), "玩家：我自己");
    EXPECT_EQ(text(*w, "nodeWindow/txtMyDamage"), "伤害：99999999");
    EXPECT_EQ(text(*w, "nodeWindow/txtMyRank"), "排名：2");
    EXPECT_EQ(text(*w, "nodeWindow/txtMyScore"), "贡献：20");
    // The killer is the row with `finished` set, in third place here, and not the one with the
    // most damage.
    EXPECT_EQ(text(*w, "nodeWindow/txtKill"), "段正淳击杀了黑风寨主，联盟获得300经验");
    close("UIAllianceActivityRank");

    // Without an own row, each label is followed by the no-entry text; an expired boss has no kill line.
    BossRow expired = killed;
    expired.status = 3;
    // Takes out the player's own row, the second. The row of the finisher stays in the list, so
    // the kill line must be hidden because of the boss's state and not for want of a killer.
    ranks.erase(ranks.begin() + 1);
    w = open<game::UIAllianceActivityRank>("UIAllianceActivityRank", game::makeArgs(expired, ranks));
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtMyDamage"), "伤害：暂无");
    EXPECT_EQ(text(*w, "nodeWindow/txtMyRank"), "排名：暂无");
    EXPECT_EQ(text(*w, "nodeWindow/txtMyScore"), "贡献：暂无");
    EXPECT_FALSE(shown(*w, "nodeWindow/txtKill"));
}

// The alliance log names the bosses of its openings (kind 7) and kills (kind 8) by the title of
// their table row.
TEST_F(AllianceBossTest, TheAllianceLogNamesItsBossesByTheirTitles) {
    // The arguments are joined by `&&`. For an opening they are member, boss id, currency (0
    // alliance wealth, 1 gold) and price; for a kill they are member, boss id, item id and count.
    // So `2&&0&&4000` reads as boss 2 opened for 4000 alliance wealth.
    struct Case {
        std::int32_t type;
        const char* args;
        const char* text;
    } cases[] = {{7, "萧远山&&2&&0&&4000", "消耗4000联盟财富开启了青龙帮"},
                 {7, "萧远山&&12&&1&&880000", "消耗880000元宝开启了南蛮魔窟"},
                 {8, "段正淳&&1&&5712&&1", "击败了黑风寨，获得出战令×1"}};
    for (const Case& c : cases) {
        game::p_alliance_log e;
        e.type = c.type;
        e.time = 1'798'243'200;
        e.args = c.args;
        EXPECT_EQ(game::allianceRules::logRow(e).text, c.text) << c.args;
    }
}

// A boss closed by another member: the main screen reloads and asks for the states, then tells
// the list, whose reload waits for that same reply; both show it.
TEST_F(AllianceBossTest, ABossClosedPushAsksForTheStatesOnceForTheMainScreenAndTheList) {
    auto main = open<game::UIAllianceMain>("UIAllianceMain");
    ASSERT_TRUE(main);
    frame();
    reply(8100, 4, [](host::ByteBuffer& b) { b.WriteShort(0); });
    // The main screen sends a status request of its own. It has to be answered before the list
    // opens, so that each window starts with nothing pending.
    answerStatus({boss(1, 1, 3600, 300'000'000)});
    auto w = openList({boss(1, 1, 3600, 300'000'000)});
    ASSERT_TRUE(w);
    // Sets the counts back to zero, so the checks below see just what the push causes.
    net->clearSent();

    push(30042);
    answerInfo(1, alliancetest::alliance(1, 0));
    EXPECT_EQ(sentOf(8100, 14), 1u) << "the list's reload waits for the main screen's request";
    // One answer serves both: the list's row turns to killed, and the shared `activityStatuses`
    // holds the new state 2.
    answerStatus({boss(1, 2, 3600, 0)});
    EXPECT_EQ(cellText(rows(*w, kBossList).at(0), "txtInfo"), "已击杀");
    EXPECT_EQ(game::allianceData->activityStatuses, (std::vector<std::int32_t>{2}));

    // With nothing on its way, the list's own reload asks.
    game::eventMgr->broadcastEvent(game::EventType::AllianceActivityCloseRefresh);
    EXPECT_EQ(sentOf(8100, 14), 2u);
}

}  // namespace
