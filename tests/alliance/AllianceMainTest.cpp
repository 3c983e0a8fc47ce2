// The alliance main screen: the one-shot notices in order with the password dialog, the manage
// red dot by position, the expel and dissolve flows, the pushes it relays, and the limited-time
// recharge panel.

#include "AllianceTestSupport.h"

#include <cmath>

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/ui/alliance/UIAllianceMain.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "platform/host/UIList.h"
#include "shipped/ShippedFiles.h"
#include "support/ShownTexts.h"

namespace {

using alliancetest::member;

// Runs the main screen against a fake network in which a query stays open until the test answers
// it, and in which time passes only through frame and run. Opening the screen sends its first
// queries, which openMain answers, so that a test starts with none of them pending. From there
// pushes, events and taps set off new loads, and the number of sent commands shows whether loads
// are shared, repeated or held back. A Tier gives the status and prize of one recharge level,
// which answerLimit writes into its reply.
struct Tier {
    std::int32_t status;
    std::int32_t prize;
};

class AllianceMainTest : public alliancetest::AllianceTest {
protected:
    // Opens the screen and answers its queries with an empty log and no limited-time offer, so the
    // recharge button starts hidden. A test that needs another first reply has to open the window
    // itself.
    std::shared_ptr<game::UIAllianceMain> openMain(std::int32_t position, std::int32_t level = 3,
                                                   int applies = 0) {
        // The other member's position depends on the player's, so that there is one leader: with
        // position 3 the other gets 2, otherwise the other gets 3.
        hold(1, alliancetest::alliance(level, position, {member(11, "盟主甲", position == 3 ? 2 : 3)}));
        auto w = open<game::UIAllianceMain>("UIAllianceMain");
        EXPECT_TRUE(w);
        // The queries go out in this frame; the replies below need them to be on their way
        // already.
        frame();  // the log panel and the notices start
        // Below position 2 no application query is sent, so there is nothing to answer.
        if (position >= 2) reply(8100, 22, [&](host::ByteBuffer& b) { writeApplies(b, applies); });
        reply(8100, 4, [](host::ByteBuffer& b) { b.WriteShort(0); });
        answerLimit(0, {});
        return w;
    }
    static void writeApplies(host::ByteBuffer& b, int n) {
        b.WriteShort(static_cast<std::int16_t>(n));
        for (int i = 0; i < n; ++i) {
            game::p_alliance_apply a;
            // Each application gets an id of its own, counted up from the first.
            a.id = 9007199254760101LL + i;
            a.name = "东方白";
            game::wire::write(b, a);
        }
    }
    // Writes a whole recharge reply. The countdown is the time left, and 0 means that the offer is
    // over; tier ids are numbered from 1 in the order given.
    void answerLimit(std::int32_t countdown, const std::vector<Tier>& tiers) {
        reply(8100, 27, [&](host::ByteBuffer& b) {
            b.WriteInt(301);
            b.WriteInt(1'699'000'000);
            b.WriteInt(1'700'100'000);
            b.WriteInt(countdown);
            b.WriteShort(static_cast<std::int16_t>(tiers.size()));
            std::int32_t id = 1;
            for (const Tier& t : tiers) {
                b.WriteInt(id++);
                b.WriteInt(3000);
                b.WriteInt(6000);
                // On the wire the prize comes before the status, the reverse of the order in Tier.
                b.WriteInt(t.prize);
                b.WriteInt(t.status);
                b.WriteShort(0);
            }
            b.WriteShort(1);
            b.WriteUTF("慕容雪");
            b.WriteInt(3);
            b.WriteInt(3000);
        });
    }
};

TEST_F(AllianceMainTest, CreationNoticeComesBeforeThePasswordDialogWhichARefusalBringsBack) {
    // Both flags have to be set before the window opens, as its first frame already acts on them.
    game::allianceData->msg_create = true;
    game::allianceData->msg_password = true;
    auto w = openMain(3);
    ASSERT_TRUE(w);
    EXPECT_TRUE(isOpen("UIAllianceTips"));
    EXPECT_FALSE(isOpen("UIAlliancePassword")) << "the notice first";
    auto tips = game::uiMgr->findWindow("UIAllianceTips");
    ASSERT_TRUE(tips);
    EXPECT_TRUE(shown(*tips, "imgCreate"));
    // Cleared as soon as the notice shows, so a later redraw does not show it again.
    EXPECT_FALSE(game::allianceData->msg_create);
    run(0.5);
    // The tap does reach the button, but the notice ignores it this early. At 1.1 s in all the
    // same tap closes it.
    ASSERT_TRUE(tap(*tips, "btnClose"));
    frame();
    EXPECT_TRUE(isOpen("UIAllianceTips")) << "half a second in, the close waits";
    run(0.6);
    ASSERT_TRUE(tap(*tips, "btnClose"));
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceTips"));
    // Closing the notice redraws the screen, and the redraw asks for the applications again; this
    // answers that query.
    reply(8100, 22, [](host::ByteBuffer& b) { b.WriteShort(0); });
    auto dialog = game::uiMgr->findWindow("UIAlliancePassword");
    ASSERT_TRUE(dialog) << "the redraw after the notice asks for the password";
    EXPECT_EQ(text(*dialog, "txtTitle"), "设置联盟密码");
    EXPECT_FALSE(shown(*dialog, "btnCancel"));
    EXPECT_TRUE(dialog->getCom<engine::InputField>("inputPassword")->password) << "masked";

    input(*dialog, "inputPassword", "abcde");
    ASSERT_TRUE(tap(*dialog, "btnOk"));
    EXPECT_EQ(toasts().back(), "输入长度不能少于6");
    EXPECT_EQ(sentOf(8100, 12), 0u);
    // Six characters but 18 bytes in UTF-8, above the limit of 15. The next input has only five
    // characters, yet its 15 bytes pass, so both limits count bytes and not characters: abcde
    // fails with 5.
    input(*dialog, "inputPassword", "一二三四五六");
    ASSERT_TRUE(tap(*dialog, "btnOk"));
    EXPECT_EQ(toasts().back(), "联盟密码需为6至15个字节");
    EXPECT_EQ(sentOf(8100, 12), 0u);
    input(*dialog, "inputPassword", "一二三四五");
    ASSERT_TRUE(tap(*dialog, "btnOk"));
    run(0.5);
    ASSERT_EQ(sentOf(8100, 12), 1u);
    allowError("错误码");
    reply(8100, 12, {}, 9970);
    // The flag is cleared by the success reply and not by sending, so a refused password is asked
    // for again.
    EXPECT_TRUE(game::allianceData->msg_password) << "refused: still to be set";
    // The dialog does not reopen by itself after the refusal; it takes a redraw, here set off by
    // the event.
    game::eventMgr->broadcastEvent(game::EventType::RefreshAlliance);
    reply(8100, 22, [](host::ByteBuffer& b) { b.WriteShort(0); });
    reply(8100, 4, [](host::ByteBuffer& b) { b.WriteShort(0); });
    frame();
    EXPECT_TRUE(isOpen("UIAlliancePassword")) << "the next redraw brings it back";
    // Looked up again because the first dialog was closed after its tap and the redraw opened a
    // new one.
    dialog = game::uiMgr->findWindow("UIAlliancePassword");
    input(*dialog, "inputPassword", "abcdef");
    ASSERT_TRUE(tap(*dialog, "btnOk"));
    reply(8100, 12);
    EXPECT_FALSE(game::allianceData->msg_password);
    EXPECT_EQ(toasts().back(), "联盟密码设置成功");
}

TEST_F(AllianceMainTest, OnlyDeputiesAndTheLeaderAskForApplicationsAndSeeTheManageDot) {
    // Position 2 appears with and without an application, which separates the two rules: the
    // position decides on the button, and the waiting applications decide on the dot.
    struct Case {
        std::int32_t position;
        int applies;
        bool button, dot;
    } cases[] = {{0, 0, false, false},
                 {1, 0, false, false},
                 {2, 0, true, false},
                 {2, 1, true, true},
                 {3, 2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // The applications query is counted per case, so messages of the case before must not be
        // in the list.
        net->clearSent();
        auto w = openMain(c.position, 3, c.applies);
        ASSERT_TRUE(w);
        EXPECT_EQ(sentOf(8100, 22), c.position >= 2 ? 1u : 0u);
        EXPECT_EQ(node(*w, "nodeButtons/btnManage")->activeSelf(), c.button);
        EXPECT_EQ(node(*w, "nodeButtons/btnManage/imgRed")->activeSelf(), c.dot);
        EXPECT_EQ(text(*w, "nodeInfo/txtPosition"),
                  "我的职位：" + game::allianceRules::positionName(c.position));
        // Closed so that the next case opens the screen afresh with its own position.
        close("UIAllianceMain");
    }
}

// On the shipped texts every text the screen shows has its words: with no boss running and the
// war not shown, the idle bubble speaks.
TEST_F(AllianceMainTest, EveryShownTextHasItsWords) {
    // Loaded before the window opens, since the screen draws its texts from this data.
    ASSERT_TRUE(game::dataConfigMgr::loadAll(std::string(GAME_SOURCE_DIR) + "/data/config"));
    auto w = openMain(0);
    ASSERT_TRUE(w);
    EXPECT_TRUE(test::probeShown(*w, "imgBubbleIdle"));
    // Blank only what has nothing to show yet: no alliance chat line, no log entry.
    EXPECT_EQ(shippedtest::joinedLines(test::blankShownTexts(*w)),
              "btnChat/txtChat\nuiLianMengLog/txtName\nuiLianMengLog/txtText\n");
    EXPECT_EQ(test::probeText(*w, "imgBubbleIdle/txtBubble"), "盟中诸事安好，诸位大人辛苦了！");
}

TEST_F(AllianceMainTest, TopLevelShowsAFullBarAndBaseInformation) {
    auto w = openMain(0, 12);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "txtExp"), "已满级");
    EXPECT_FLOAT_EQ(w->getCom<engine::Slider>("sliderExp")->value(), 1.0f);
    // The id is printed with all its digits.
    EXPECT_EQ(text(*w, "txtId"), "联盟ID：8800000000000123");
    EXPECT_EQ(text(*w, "txtMembers"), "联盟成员：2/44");
    EXPECT_EQ(text(*w, "btnLevel/txtLevel"), "12");
    close("UIAllianceMain");
    auto low = openMain(0, 1);
    EXPECT_EQ(text(*low, "txtExp"), "联盟经验：4500/9000");
    // 4500 of 9000 fills half the bar. At the top level the bar is full and its text gives no
    // numbers.
    EXPECT_FLOAT_EQ(low->getCom<engine::Slider>("sliderExp")->value(), 0.5f);
}

// Both ways end with an information reply holding an empty alliance, which closes this screen and
// opens the outside one. They differ in when the query goes out: after the expel it waits for the
// confirmed box, after the dissolution it follows the push directly with only a toast.
TEST_F(AllianceMainTest, ExpelWaitsForOkWhileDissolveClosesAtOnce) {
    record("UIAllianceOutside");
    auto w = openMain(0);
    push(30033);
    frame();
    EXPECT_TRUE(isOpen("UIAllianceMain")) << "on screen until the box is confirmed";
    EXPECT_EQ(sentOf(8100, 1), 0u);
    const game::UiHookCall* box = game::uiHookLog->last(game::uiHookName::kSingleConfirm);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, "你已被请离联盟");
    box->onConfirm();
    answerInfo(3, game::p_alliance{});
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceMain"));
    EXPECT_TRUE(lastOpened("UIAllianceOutside"));

    // Without this the opening recorded in the first half would satisfy the check at the end of
    // the second.
    opened->clear();
    w = openMain(0);
    push(30036);
    EXPECT_EQ(toasts().back(), "联盟已被盟主解散");
    answerInfo(2, game::p_alliance{});
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceMain"));
    EXPECT_TRUE(lastOpened("UIAllianceOutside"));
}

// A build's reply reloads the alliance and broadcasts RefreshAlliance; its push (30040) comes
// right after and reloads and relays too. Each query goes out once; a later push asks again.
TEST_F(AllianceMainTest, ABuildAndItsPushAskEachQueryOnce) {
    auto w = openMain(3);
    // Counts the information, applications and log queries, in this order.
    auto counts = [this] {
        return std::vector<std::size_t>{sentOf(8100, 1), sentOf(8100, 22), sentOf(8100, 4)};
    };
    const std::vector<std::size_t> before = counts();
    // Stands in for the build's reply: the callback broadcasts the refresh once the information is
    // there. The push that follows finds this query still pending and joins it, so only one goes
    // out, and the other two counts do not move before the answer.
    game::allianceData->reload([](const game::sc_AllianceInfo&) {
        game::eventMgr->broadcastEvent(game::EventType::RefreshAlliance);
    });
    push(30040);
    EXPECT_EQ(counts(), (std::vector<std::size_t>{before[0] + 1, before[1], before[2]}));
    answerInfo(1, alliancetest::alliance(3, 3, {member(11, "盟主甲", 2)}));
    frame();
    // One answer serves both askers and both refresh the screen, yet the applications and the log
    // are asked for once each, as the redraws within one frame are merged.
    EXPECT_EQ(counts(), (std::vector<std::size_t>{before[0] + 1, before[1] + 1, before[2] + 1}));
    // Answered so that nothing is pending when the push comes again; that push must then cause a
    // full new round, two above the start in each count.
    reply(8100, 22, [&](host::ByteBuffer& b) { writeApplies(b, 0); });
    reply(8100, 4, [](host::ByteBuffer& b) { b.WriteShort(0); });
    push(30040);
    answerInfo(1, alliancetest::alliance(3, 3, {member(11, "盟主甲", 2)}));
    frame();
    EXPECT_EQ(counts(), (std::vector<std::size_t>{before[0] + 2, before[1] + 2, before[2] + 2}));
}

TEST_F(AllianceMainTest, LevelPushRaisesTheNoticeOnceAndIsRelayed) {
    auto w = openMain(0);
    int relayed = 0;
    game::eventMgr->registerEvent(game::EventType::AllianceLevelUpRefresh,
                                  [&](const game::EventParams&) { ++relayed; });
    push(30039);
    // The alliance was at level 3, and the notice and the relayed event are checked only after
    // this reply with level 4, from which the level button is redrawn too.
    answerInfo(1, alliancetest::alliance(4, 0, {member(11, "盟主甲", 3)}));
    frame();
    EXPECT_EQ(relayed, 1);
    auto tips = game::uiMgr->findWindow("UIAllianceTips");
    ASSERT_TRUE(tips);
    EXPECT_TRUE(shown(*tips, "imgLevelUp"));
    EXPECT_FALSE(shown(*tips, "imgCreate"));
    EXPECT_EQ(text(*w, "btnLevel/txtLevel"), "4");
}

TEST_F(AllianceMainTest, RechargePanelDrawsTiersWithSevenItemsOnTwoLines) {
    auto w = openMain(0);
    // The event makes the screen load the offer again; the answer below replaces the empty one
    // that openMain gave.
    game::eventMgr->broadcastEvent(game::EventType::AllianceLimitRefresh);
    // Status 2 is claimed, 0 still has to be paid for and 1 can be claimed. The red dot comes from
    // the third tier alone, and the checks further down expect one matching mark or button per
    // tier.
    answerLimit(3600, {{2, 30101}, {0, 30102}, {1, 30103}});
    ASSERT_TRUE(shown(*w, "btnLimit"));
    EXPECT_TRUE(shown(*w, "btnLimit/imgRed")) << "one tier waits to be claimed";
    ASSERT_TRUE(tap(*w, "btnLimit"));
    EXPECT_TRUE(w->limitPanelOpen());
    EXPECT_FALSE(w->logShown());
    engine::GameObject* levels = node(*w, "panelLimit/nodeLevels");
    std::vector<engine::GameObject*> tiers;
    // The list may also hold inactive children, so only the active ones count as drawn tiers.
    for (const auto& c : levels->children())
        if (c->activeSelf()) tiers.push_back(c.get());
    ASSERT_EQ(tiers.size(), 3u);
    // Gives the number of item boxes on each visible line of a tier, so {5, 2} stands for two
    // lines.
    auto lines = [](engine::GameObject* tier) {
        std::vector<std::size_t> out;
        for (const auto& l : tier->find("nodeLines")->children())
            if (l->activeSelf()) out.push_back(l->children().size());
        return out;
    };
    EXPECT_EQ(lines(tiers[1]), (std::vector<std::size_t>{5, 2})) << "seven items: five, then two";
    EXPECT_EQ(lines(tiers[0]), (std::vector<std::size_t>{3}));
    for (engine::GameObject* tier : tiers)
        for (const auto& l : tier->find("nodeLines")->children()) {
            if (!l->activeSelf()) continue;
            for (const auto& box : l->children()) {
                engine::GameObject* glow = box->find("shouchongfl_fx");
                ASSERT_TRUE(glow);
                // Checks the parents too: a glow that is switched on under a hidden box would not
                // be seen.
                EXPECT_TRUE(glow->activeInHierarchy()) << "each box shows its glow";
            }
        }
    EXPECT_TRUE(tiers[0]->find("imgGot")->activeSelf());
    EXPECT_FALSE(tiers[0]->find("btnGet")->activeSelf());
    EXPECT_TRUE(tiers[1]->find("btnPay")->activeSelf());
    EXPECT_TRUE(tiers[2]->find("btnGet")->activeSelf());
    EXPECT_FALSE(tiers[2]->find("btnPay")->activeSelf());
    EXPECT_EQ(text(*w, "panelLimit/txtPayTotal"), "累计充值：3000元宝");

    // Past its end the panel asks again, one request at a time however many frames pass.
    net->clearSent();
    // The countdown of 3600 s runs out in one-second frames and further frames follow while the
    // new request is unanswered. A count of 1 shows that a pending request holds back the next.
    run(3601, 1.0);
    run(0.2);
    EXPECT_EQ(sentOf(8100, 27), 1u);
    answerLimit(0, {});
    EXPECT_FALSE(w->limitPanelOpen()) << "no time left closes it";
    EXPECT_TRUE(w->logShown());
    EXPECT_FALSE(shown(*w, "btnLimit"));
}

// The panel open past its end while the server refuses the load: a wait of 1 s after the first
// ask, doubling after each refusal; a load with time left ends the wait.
TEST_F(AllianceMainTest, RefusedLoadsPastTheEndAreAskedAfterDoublingWaits) {
    auto w = openMain(0);
    game::eventMgr->broadcastEvent(game::EventType::AllianceLimitRefresh);
    answerLimit(5, {{0, 30101}});
    ASSERT_TRUE(tap(*w, "btnLimit"));
    // From here on only the loads asked for past the end are counted.
    net->clearSent();
    allowError("9970");
    // Holds the moment of each ask. Its size is also the number of asks already dealt with, so a
    // larger sent count means a new one.
    std::vector<int> askedAt;  // tenths of a second after the end
    run(5.0, 0.1);
    for (int tenth = 1; tenth <= 160; ++tenth) {
        if (sentOf(8100, 27) > askedAt.size()) {
            // The check runs before the frame of this step, so an ask found at tenth 2 was sent in
            // the frame that ended at tenth 1. The refusal is given in the same step, which starts
            // the next wait without delay.
            askedAt.push_back(tenth - 1);
            reply(8100, 27, {}, 9970);
        }
        run(0.1, 0.1);
    }
    // Each refusal answered at once: the waits of 1, 2, 4 and 8 s each end a frame late, as the
    // frames' sum of tenths lands a hair short of them.
    EXPECT_EQ(askedAt, (std::vector<int>{1, 12, 33, 74, 154}));
    EXPECT_TRUE(w->limitPanelOpen()) << "a refusal keeps what the panel shows";
    EXPECT_EQ(text(*w, "panelLimit/txtTime"), "剩余时间：00:00:00");
    // The push does not wait for the current pause to end: it loads at once, which makes the sixth
    // request after the five above.
    push(30046);
    answerLimit(3600, {{0, 30101}});
    // Five seconds with a running countdown bring no further ask, and 3600 - 5 = 3595 s reads
    // 00:59:55.
    run(5.0, 0.1);
    EXPECT_EQ(sentOf(8100, 27), 6u);
    EXPECT_EQ(text(*w, "panelLimit/txtTime"), "剩余时间：00:59:55");
}

TEST_F(AllianceMainTest, EveryLimitPushReloadsWhileTheScreenStaysOpen) {
    auto w = openMain(0);
    net->clearSent();
    // Each push is answered before the next, so two requests show that the screen still listens
    // after the first one. The second answer has status 1, and the dot shows that it was drawn.
    push(30046);
    answerLimit(3600, {{0, 30101}});
    push(30046);
    answerLimit(3600, {{1, 30101}});
    EXPECT_EQ(sentOf(8100, 27), 2u);
    EXPECT_TRUE(shown(*w, "btnLimit/imgRed"));
}

TEST_F(AllianceMainTest, TheLogBarShowsTheNewestEntryAndTheUnfoldedListNumbersItsRows) {
    // Opened by hand because openMain would answer the log query with an empty list.
    hold(1, alliancetest::alliance(3, 0, {member(11, "盟主甲", 3)}));
    auto w = open<game::UIAllianceMain>("UIAllianceMain");
    frame();
    auto writeLogs = [](host::ByteBuffer& b) {
        b.WriteShort(2);
        game::p_alliance_log older;
        older.type = 1;
        older.time = 1'700'000'000;
        older.args = "慕容雪";
        game::p_alliance_log newer;
        newer.type = 3;
        newer.time = 1'700'000'600;
        // The two arguments are joined by &&: the first is shown as the name, the second goes into
        // the sentence.
        newer.args = "盟主甲&&楚留香";
        // The older entry is written first on purpose. The bar must pick the newer one, and the
        // list must put it in row 1, so neither may simply follow the wire order.
        game::wire::write(b, older);
        game::wire::write(b, newer);
    };
    EXPECT_EQ(net->fields(*net->findSent(8100, 4)).ReadInt(), 1) << "the newest entry only";
    reply(8100, 4, writeLogs);
    answerLimit(0, {});
    auto log = game::uiMgr->findWindow("UIAllianceMain")->childPanelList.front().first;
    ASSERT_TRUE(log);
    EXPECT_EQ(text(*log, "txtName"), "盟主甲");
    EXPECT_EQ(text(*log, "txtText"), "楚留香被请离了联盟");
    EXPECT_FALSE(shown(*log, "listLog"));
    ASSERT_TRUE(tap(*log, "btnOpen"));
    // Unfolding asks again with -1, and the list itself appears only after that reply.
    EXPECT_EQ(net->fields(*net->findSent(8100, 4)).ReadInt(), -1) << "the whole log";
    EXPECT_FALSE(shown(*log, "btnOpen"));
    EXPECT_TRUE(shown(*log, "btnClose"));
    reply(8100, 4, writeLogs);
    EXPECT_TRUE(shown(*log, "listLog"));
    auto* list = log->getCom<host::UIList>("listLog");
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(list->getItem(0)->go->find("txtName")->getComponent<engine::Text>()->text, "1  盟主甲");
    // The older entry has type 1 and shows 系统 in the name column instead of its argument.
    EXPECT_EQ(list->getItem(1)->go->find("txtName")->getComponent<engine::Text>()->text, "2  系统");
    ASSERT_TRUE(tap(*log, "btnClose"));
    EXPECT_FALSE(shown(*log, "listLog"));
    EXPECT_TRUE(shown(*log, "btnOpen"));
}

// The bottom mode switch plays its four slides one after another; the idle bubble pops, and a
// tap while it pops changes nothing.
TEST_F(AllianceMainTest, TheModeSwitchSlidesThePanelsAndTheIdleBubblePops) {
    auto w = openMain(0);
    ASSERT_TRUE(w);
    // A node's position in whole units.
    using P = std::pair<long, long>;
    // The slides leave fractional positions, so they are rounded before they are compared.
    auto at = [&](const char* path) {
        const engine::Vec3 p = node(*w, path)->position();
        return P{std::lround(p.x), std::lround(p.y)};
    };
    ASSERT_TRUE(tap(*w, "btnFigure"));
    // The mode changes at the tap, while the slides have yet to run.
    EXPECT_EQ(w->mode(), 2);
    // Each row gives the state after its own run, counted on from the row before. The way down is
    // 400 units: half the time covers three quarters of it, so a panel going down stands at -300
    // and one coming up at -100. The chat line moves with whichever panel is moving.
    const struct {
        double run;
        P figure, info, buttons, chat;
        bool infoShown, buttonsShown;
    } steps[] = {
        // In 0.1 s frames; the slides ease out (half their time: three quarters of the way).
        {0.1, {-300, 0}, {0, 0}, {0, 0}, {0, 0}, true, false},        // the figure is out
        {0.1, {-300, 0}, {0, -300}, {0, 0}, {0, -300}, true, false},  // the information panel goes down
        {0.1, {-300, 0}, {0, 0}, {0, -400}, {0, -400}, false, true},  // and hides; the buttons below
        {0.1, {-300, 0}, {0, 0}, {0, -100}, {0, -100}, false, true},  // come up with the chat line
        {0.1, {-300, 0}, {0, 0}, {0, 0}, {0, 0}, false, true},        // in place
        {0.1, {0, 0}, {0, 0}, {0, 0}, {0, 0}, false, true},           // the figure back
    };
    for (const auto& s : steps) {
        run(s.run, 0.1);
        EXPECT_EQ(at("btnFigure"), s.figure);
        EXPECT_EQ(shown(*w, "nodeInfo"), s.infoShown);
        EXPECT_EQ(shown(*w, "nodeButtons"), s.buttonsShown);
        EXPECT_EQ(at("nodeInfo"), s.info);
        EXPECT_EQ(at("nodeButtons"), s.buttons);
        EXPECT_EQ(at("btnChat"), s.chat);
    }
    // Back with the close button; a tap half-way finishes the running switch first.
    ASSERT_TRUE(tap(*w, "nodeButtons/btnCloseButtons"));
    // Only two of the six frames a switch needs, so the tap on the figure falls into a running
    // switch. The mode must be 2 again afterwards, and six more frames must bring all parts to
    // rest at 0.
    run(0.2, 0.1);
    ASSERT_TRUE(tap(*w, "btnFigure"));
    EXPECT_EQ(w->mode(), 2);
    run(0.6, 0.1);
    EXPECT_FALSE(shown(*w, "nodeInfo"));
    EXPECT_TRUE(shown(*w, "nodeButtons"));
    EXPECT_EQ(at("btnFigure"), (P{0, 0}));
    EXPECT_EQ(at("nodeInfo"), (P{0, 0}));
    EXPECT_EQ(at("btnChat"), (P{0, 0}));

    ASSERT_TRUE(shown(*w, "imgBubbleIdle"));
    // A tap at scale 0 is ignored: the pop grows on instead of fading out again.
    expectBubblePop(*w, "imgBubbleIdle", [&] { EXPECT_TRUE(tap(*w, "imgBubbleIdle")); });
}

TEST_F(AllianceMainTest, TheWarStepPushSetsTheBubbleOnlyWhileTheScreenIsOpen) {
    // The body is a single boolean. A push answers no request, so its head is made without a
    // request id.
    auto stepPush = [&](bool display) {
        host::ByteBuffer b = test::FakeNetwork::pushHead(30047);
        b.WriteBoolean(display);
        net->deliverNow(b);
        frame();
    };
    auto w = openMain(0);
    stepPush(true);
    EXPECT_TRUE(game::allianceData->isDisplayBattle);
    EXPECT_TRUE(shown(*w, "imgBubbleBoss"));
    EXPECT_EQ(text(*w, "imgBubbleBoss/txtBubble"), "盟战开启");
    stepPush(false);
    EXPECT_FALSE(game::allianceData->isDisplayBattle) << "false with the screen open clears the flag";
    EXPECT_TRUE(shown(*w, "imgBubbleIdle"));

    stepPush(true);
    // A frame passes so that the closing is done before the next push arrives.
    close("UIAllianceMain");
    frame();
    allowError("AllianceCrossFightTipsRefresh");
    // The flag is true here and the push says false. It must stay true, because the flag is
    // changed through the open screen and not by the push alone.
    stepPush(false);
    EXPECT_TRUE(game::allianceData->isDisplayBattle) << "with the screen closed the push changes nothing";
}

}  // namespace
