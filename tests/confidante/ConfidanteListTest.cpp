// The confidante list and the favor scene: the order and look of the cards, previews, hearts,
// summons with their children, the one-key results and the scene's timing.
#include "confidante/ConfidanteTestSupport.h"

#include "client/common/reveal.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/ui/confidante/UIConfidanteDarling.h"
#include "client/ui/confidante/UIConfidanteList.h"
#include "client/ui/guide/GuideData.h"
#include "platform/host/UIList.h"
#include "shipped/ShippedFiles.h"
#include "support/ShownTexts.h"

namespace confidantetest {
namespace {

constexpr const char* kContent = "nodeBack/listHongYan/View/Content/";

class ConfidanteList : public ConfidanteTest {
protected:
    // Opens the list the way the game does, with a server reply as its argument, here built by
    // hand. Each inner vector becomes one ranking; with none given, eleven empty rankings are
    // sent. The energy and the countdown in seconds also come from this reply, so a test sets both
    // here and not in the model.
    std::shared_ptr<game::UIConfidanteList> openList(std::vector<std::vector<std::int32_t>> ranks = {},
                                                     std::int32_t energy = 1, std::int32_t cd = 0) {
        game::sc_getWifeStandingList reply;
        if (ranks.empty()) ranks.resize(11);
        for (const auto& r : ranks) {
            game::p_wife_weifen w;
            w.wifeIdList = r;
            reply.weifenList.push_back(w);
        }
        reply.energy = energy;
        reply.cd = cd;
        auto w = open<game::UIConfidanteList>("UIConfidanteList", game::makeArgs(reply));
        return w;
    }
    std::vector<std::int32_t> shownSids(game::UIConfidanteList& w) {
        std::vector<std::int32_t> out;
        auto* list = w.getCom<host::UIList>("nodeBack/listHongYan");
        // A missing list gives an empty result, so the caller's comparison fails instead of the
        // test crashing.
        for (std::size_t k = 0; list && k < list->getItemCount(); ++k) out.push_back(name(w, k));
        return out;
    }
    // The sid of card k, read back from its name text or its description.
    std::int32_t name(game::UIConfidanteList& w, std::size_t k) {
        // A card with a name must match it exactly. A locked preview has no name, only a
        // description that begins with it, which the rfind from position 0 tests.
        const std::string base = std::string(kContent) + "item" + std::to_string(k) + "/";
        for (std::int32_t sid = 1201; sid <= 1204; ++sid) {
            const std::string n = game::confidanteView::nameOf(sid);
            if (shown(w, base + "nodeName") ? text(w, base + "nodeName/txtName") == n
                                            : text(w, base + "nodeLock/txtDesc").rfind(n, 0) == 0)
                return sid;
        }
        // None of the four known confidantes matched; 0 is no sid, so the mismatch shows up in the
        // comparison of the order.
        return 0;
    }
    // Swaps one row in the text of the shipped table, so the rest of t_global stays real. The row
    // must be spelled exactly as here; the check stops before replace is given an invalid
    // position. Call it before opening the list. A failed assertion leaves only this helper, and
    // the test goes on.
    void setGlobal57(const std::string& value) {
        std::string t = readFile(std::string(GAME_SOURCE_DIR) + "/data/config/t_global.json");
        const std::string row = "[57, \"\", \"1217,1218;1219,1220\", \"\"]";
        ASSERT_NE(t.find(row), std::string::npos);
        t.replace(t.find(row), row.size(), "[57, \"\", \"" + value + "\", \"\"]");
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_global", t));
    }
    void run(double seconds) {
        // The small tolerance absorbs the rounding of repeated 0.02 steps, which could otherwise
        // add a frame: run(0.6) is exactly 30 frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) frame(0.02);
    }
};

TEST_F(ConfidanteList, ExiledConfidantesComeLastGreyAndTakeNoTap) {
    ownFour();
    model().getWifeDataById(1203)->isliufang = true;
    auto w = openList();
    // Sort: 1203 (2), 1204 (9), 1202 (22), 1201 (25); the exiled one after the rest.
    EXPECT_EQ(shownSids(*w), (std::vector<std::int32_t>{1204, 1202, 1201, 1203}));
    const std::string last = std::string(kContent) + "item3/";
    EXPECT_TRUE(shown(*w, last + "imgExile"));
    EXPECT_FALSE(shown(*w, last + "imgPlaque"));
    EXPECT_EQ(w->getCom<engine::Image>(last + "imgBg")->color, (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(w->getCom<engine::Image>(std::string(kContent) + "item0/imgBg")->color, engine::Color::white());
    // The dead card is tapped first, while no detail window has been opened. The tap on item 0
    // afterwards shows that a tap at this path does work on a normal card.
    tap(*w, last + "imgBg");
    EXPECT_FALSE(game::uiMgr->getUI("UIConfidanteDetail")->isOpen());
    tap(*w, std::string(kContent) + "item0/imgBg");
    EXPECT_TRUE(game::uiMgr->getUI("UIConfidanteDetail")->isOpen());
}

// Every text the list shows has its words: an exiled confidante's card says where she is.
TEST_F(ConfidanteList, EveryShownTextHasItsWords) {
    ownFour();
    model().getWifeDataById(1203)->isliufang = true;
    auto w = openList();
    ASSERT_TRUE(w);
    EXPECT_EQ(shippedtest::joinedLines(test::blankShownTexts(*w)), "");
    EXPECT_EQ(text(*w, std::string(kContent) + "item3/imgExile/txt"), "入住换衣坊");
}

// Setting 57 holds two groups divided by a semicolon, the power group first. Owned confidantes
// drop out of the previews, so 1203 is left of the first group and 1204 of the second; both follow
// the owned cards, which keep their own order.
TEST_F(ConfidanteList, LockedPreviewsFollowThePowerGroupThenTheVipGroup) {
    setGlobal57("1203,1202;1204,1201");
    player().wifeList = {wife({.sid = 1201}), wife({.sid = 1202})};
    auto w = openList();
    EXPECT_EQ(shownSids(*w), (std::vector<std::int32_t>{1202, 1201, 1203, 1204}));
    EXPECT_TRUE(shown(*w, std::string(kContent) + "item2/nodeLock"));
    EXPECT_EQ(text(*w, std::string(kContent) + "item2/nodeLock/txtUnlockTitle"), "解锁条件：");
    ownFour();
    w->init();
    frame();  // the cells given up are destroyed at the end of the frame
    EXPECT_EQ(shownSids(*w), (std::vector<std::int32_t>{1203, 1204, 1202, 1201}))
        << "nothing left to preview";
}

// The unmarried tab lists those not owned. A confidante met in the game has an entry in
// nocollectwifeList, whose feeling of 2 lights two of the four hearts; one without an entry has no
// hearts at all. 1204 is owned and so is left out.
TEST_F(ConfidanteList, UnmetCardsLightOneHeartAMeetingAndGivenOnesShowNone) {
    player().wifeList = {wife({.sid = 1204})};
    player().nocollectwifeList.resize(1);
    player().nocollectwifeList[0].sid = 1203;
    player().nocollectwifeList[0].feeling = 2;
    auto w = openList();
    tap(*w, "tabs/tabUnmarried");
    frame();
    ASSERT_EQ(shownSids(*w), (std::vector<std::int32_t>{1203, 1202, 1201}));
    const std::string met = std::string(kContent) + "item0/nodeHearts/heart";
    std::vector<bool> lit;
    for (int k = 1; k <= 4; ++k) lit.push_back(shown(*w, met + std::to_string(k) + "/imgOn"));
    EXPECT_EQ(lit, (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(shown(*w, std::string(kContent) + "item1/nodeHearts")) << "1202 is given, not met";
    EXPECT_FALSE(shown(*w, "nodeBottom"));
}

// The reply updates the model at once, but the scene waits for the effect on the card. Input is
// blocked from the tap until the scene opens, so nothing else can be tapped in between. Both
// children are counted and handed to the hook, while only the first travels with the scene and is
// announced when it closes.
TEST_F(ConfidanteList, ASummonWithTwoChildrenCountsBothAndPassesTheFirstOn) {
    ownFour();
    std::vector<std::int64_t> added;
    // Stands in for the children's module and notes the ids it is given. They are larger than 32
    // bits, so cutting them short anywhere would be noticed.
    game::confidanteHooks->addNewChildren = [&](const std::vector<game::p_children>& c) {
        for (const auto& k : c) added.push_back(k.id);
    };
    player().vipLv = 3;
    // VIP level 3 gives a cap of 4, so the list opens with full energy. Spending one leaves 3 and
    // starts the 1800 s countdown, which was at 0.
    auto w = openList({}, 4, 0);
    EXPECT_EQ(text(*w, "nodeBottom/txtEnergy"), "4/4");
    tap(*w, "nodeBottom/btnSummon");
    EXPECT_TRUE(game::gameTools::isInputBlocked());
    reply(2000, 1, [](host::ByteBuffer& b) {
        b.WriteInt(1202);
        b.WriteLong(150);
        b.WriteShort(2);
        writeChild(b, 9'000'000'001, 1202);
        writeChild(b, 9'000'000'002, 1202);
    });
    EXPECT_EQ(model().getWifeDataById(1202)->childcount, 2);
    EXPECT_EQ(added, (std::vector<std::int64_t>{9'000'000'001, 9'000'000'002}));
    EXPECT_EQ(model().getEnergyNum(), 3);
    EXPECT_DOUBLE_EQ(model().getEnergyCD(), 1800) << "a summon at the cap starts the countdown";
    EXPECT_FALSE(game::uiMgr->getUI("UIConfidanteDarling")->isOpen()) << "the effect plays first";
    // Lets the effect on the card run out; only then may the scene be open and input free.
    run(1.1);
    auto scene = game::uiMgr->getUIAs<game::UIConfidanteDarling>("UIConfidanteDarling");
    ASSERT_TRUE(scene->isOpen());
    EXPECT_FALSE(game::gameTools::isInputBlocked());
    std::optional<game::p_children> announced;
    // Set before the scene is closed, since closing it is what announces the child.
    game::confidanteHooks->showNewChild = [&](const game::p_children& c) { announced = c; };
    run(4);
    tap(*scene, "btnClose");
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->id, 9'000'000'001);
}

// The effect needs a card to play on. When the summoned confidante has none, the scene must open
// straight from the reply; no frame is run here before the check. Waiting for an effect that never
// starts would leave input blocked for good.
TEST_F(ConfidanteList, ASummonedConfidanteWithoutACardStillOpensTheSceneAndGivesInputBack) {
    player().wifeList = {wife({.sid = 1201}), wife({.sid = 1202})};
    auto w = openList();
    push(30028, {.sid = 1204});  // gained after the list was drawn: no card yet
    game::revealQueues->newWifeList.clear();
    tap(*w, "nodeBottom/btnSummon");
    reply(2000, 1, [](host::ByteBuffer& b) {
        b.WriteInt(1204);
        b.WriteLong(90);
        b.WriteShort(0);
    });
    EXPECT_TRUE(game::uiMgr->getUI("UIConfidanteDarling")->isOpen());
    EXPECT_FALSE(game::gameTools::isInputBlocked());
    log().clearCaptured();
}

// The tap blocks input and turns the power tip off before the server has answered. An error reply
// must undo both, and no energy may be spent.
TEST_F(ConfidanteList, ARefusedSummonGivesInputAndThePowerTipBack) {
    ownFour();
    auto w = openList();
    tap(*w, "nodeBottom/btnSummon");
    EXPECT_FALSE(game::gameDef->IsPlayPowerEffect);
    reply(2000, 1, {}, 9990);
    EXPECT_FALSE(game::gameTools::isInputBlocked());
    EXPECT_TRUE(game::gameDef->IsPlayPowerEffect);
    EXPECT_EQ(model().getEnergyNum(), 1);
}

// At VIP level 2 there is only a hint, at level 3 the switch for summoning all at once. Its state
// must live outside the window, because the window is closed and opened again before the switch is
// read.
TEST_F(ConfidanteList, OneKeyLinesCarryTheMiracleAndTheChoiceSurvivesReopening) {
    ownFour();
    player().vipLv = 2;
    auto w = openList({}, 3);
    EXPECT_TRUE(shown(*w, "nodeBottom/txtVipHint"));
    EXPECT_FALSE(shown(*w, "nodeBottom/togOneKey"));
    player().vipLv = 3;
    game::uiMgr->closeUIConfig("UIConfidanteList");
    w = openList({}, 3);
    ASSERT_TRUE(shown(*w, "nodeBottom/togOneKey"));
    tap(*w, "nodeBottom/togOneKey");
    EXPECT_EQ(text(*w, "nodeBottom/btnSummon/txt"), "一键传唤");
    game::uiMgr->closeUIConfig("UIConfidanteList");
    w = openList({}, 3);
    EXPECT_TRUE(w->getCom<engine::Toggle>("nodeBottom/togOneKey")->isOn());
    tap(*w, "nodeBottom/btnSummon");
    // With the switch on, the same button sends one request 5 and no single summon.
    EXPECT_EQ(sentOf(2000, 5), 1u);
    EXPECT_EQ(sentOf(2000, 1), 0u);
    reply(2000, 5, [](host::ByteBuffer& b) {
        // The second short is the number of entries that follow, each with a confidante, her
        // experience and whether a miracle happened. All 3 points of energy are used up.
        b.WriteShort(3);
        b.WriteShort(3);
        for (auto [sid, miracle] : {std::pair{1201, false}, std::pair{1203, true}, std::pair{1204, false}}) {
            b.WriteInt(sid);
            b.WriteLong(100);
            b.WriteBoolean(miracle);
        }
    });
    EXPECT_EQ(model().getEnergyNum(), 0);
    EXPECT_TRUE(shown(*w, "nodeOneKey"));
    const std::string rows = "nodeOneKey/nodeWindow/list/View/Content/item";
    std::vector<std::string> lines;
    // Joining both texts of a row lets one comparison show that the miracle sits on the right line
    // and is empty on the others.
    for (int k = 0; k < 3; ++k)
        lines.push_back(text(*w, rows + std::to_string(k) + "/txtExp") + "|" +
                        text(*w, rows + std::to_string(k) + "/txtMiracle"));
    EXPECT_EQ(lines, (std::vector<std::string>{"获得经验100|", "获得经验100|触发奇迹！", "获得经验100|"}));
    EXPECT_FALSE(game::uiMgr->getUI("UIConfidanteDarling")->isOpen());
    EXPECT_TRUE(shown(*w, "nodeBottom/btnRecover"));
}

// From zero energy, a cap of 4 asks for two pills and a cap of 1 for one. The reply fills the
// energy to the cap and clears the countdown.
TEST_F(ConfidanteList, RecoveryAsksTheMissingPillsOfTheCap) {
    ownFour();
    struct Case {
        int vip;
        std::int64_t wantPills;
    } cases[] = {{3, 2}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        opened->clear();
        player().vipLv = c.vip;
        bag({{5902, 5}});
        auto w = openList({}, 0, 600);
        EXPECT_EQ(text(*w, "nodeBottom/txtEnergy"), "00:10:00");
        tap(*w, "nodeBottom/btnRecover");
        // The checks read the arguments recorded for the popup: number 2 is the question and
        // number 3 the function behind its OK, which is called by hand below.
        ASSERT_EQ(openedOf("uiPopupUse").size(), 1u);
        EXPECT_EQ(textsOf("uiPopupUse", 2).front(),
                  "是否使用" + std::to_string(c.wantPills) + "个精力丹恢复精力？");
        (*std::any_cast<std::function<void()>>(&openedOf("uiPopupUse").front().args[3]))();
        reply(2000, 6);
        EXPECT_EQ(model().getEnergyNum(), c.vip == 3 ? 4 : 1);
        EXPECT_DOUBLE_EQ(model().getEnergyCD(), 0);
        EXPECT_EQ(text(*w, "nodeBottom/txtEnergy"), c.vip == 3 ? "4/4" : "1/1");
        game::uiMgr->closeUIConfig("UIConfidanteList");
    }
}

// A countdown of 5 s has 2.5 s left after the first update and reads 00:00:02, as the fraction is
// cut. The second update of 2.6 s passes zero and gives one point.
TEST_F(ConfidanteList, AtNoEnergyTheBarCountsDownAndThePointBringsTheSummonBack) {
    ownFour();
    player().vipLv = 3;
    game::uiMgr->openUIWith("UIZhuxianrenwu", true);
    ASSERT_TRUE(game::uiMgr->findWindow("UIZhuxianrenwu"));
    auto w = openList({}, 0, 5);
    EXPECT_FALSE(game::uiMgr->findWindow("UIZhuxianrenwu")) << "the task panel closes as the list opens";
    EXPECT_TRUE(shown(*w, "nodeBottom/btnRecover"));
    EXPECT_FALSE(shown(*w, "nodeBottom/btnSummon"));
    EXPECT_EQ(text(*w, "nodeBottom/txtEnergy"), "00:00:05");
    // Moves only the model's countdown; the frame after it is what redraws the text.
    model().onConfidanteUpdate(2.5);
    frame();
    EXPECT_EQ(text(*w, "nodeBottom/txtEnergy"), "00:00:02") << "the countdown is drawn every frame";
    // No frame follows this update, so the swap of the buttons has to come from the model
    // announcing the new point and not from the drawing of each frame.
    model().onConfidanteUpdate(2.6);
    EXPECT_EQ(model().getEnergyNum(), 1);
    EXPECT_TRUE(shown(*w, "nodeBottom/btnSummon"));
    EXPECT_FALSE(shown(*w, "nodeBottom/btnRecover"));
    EXPECT_EQ(text(*w, "nodeBottom/txtEnergy"), "1/4");
}

// Derived to reuse run and the other list helpers for tests that open the scene directly.
class FavorScene : public ConfidanteList {};

// The arguments are the confidante, the experience, the intimacy and an optional first child. The
// experience floats up on opening, the intimacy by 0.6 s. A close at 1.5 s does nothing and must
// not set the guide's flag, or the guide would go on while the scene is still open; by 4.1 s the
// fade is over and the close is taken.
TEST_F(FavorScene, ACloseBeforeTheCrossFadeIsIgnoredAndTheGainsFloatUp) {
    ownFour();
    game::DarlingArgs args{1201, 150, 1, std::nullopt};
    auto scene = open<game::UIConfidanteDarling>("UIConfidanteDarling", game::makeArgs(args));
    EXPECT_EQ(textsOf("uiPopupTextAward"), (std::vector<std::string>{"经验+150"}));
    run(0.6);
    EXPECT_EQ(textsOf("uiPopupTextAward"), (std::vector<std::string>{"经验+150", "亲密度+1"}));
    run(0.9);
    tap(*scene, "btnClose");
    EXPECT_TRUE(scene->isOpen()) << "1.5 s in: still fading";
    EXPECT_FALSE(game::guideFlags->chongxingHongyanWindowClosed);
    run(2.6);
    EXPECT_TRUE(scene->done());
    EXPECT_FLOAT_EQ(game::confidanteView::alphaOf(*scene, "imgStrip"), 1.0f);
    tap(*scene, "btnClose");
    EXPECT_FALSE(scene->isOpen());
    EXPECT_TRUE(game::guideFlags->chongxingHongyanWindowClosed);
}

// Without the fade the scene counts as done sooner, somewhere between 1.9 and 2.1 s. The strip and
// its bubble must still be fully transparent then, which shows they were never faded in.
TEST_F(FavorScene, WithTheStripShieldItIsDoneAtTwoSecondsWithoutBubble) {
    ownFour();
    game::gameDataManager->isShieldWifeStrip = true;
    auto scene = open<game::UIConfidanteDarling>("UIConfidanteDarling",
                                                 game::makeArgs(game::DarlingArgs{1202, 0, 0, {}}));
    EXPECT_TRUE(textsOf("uiPopupTextAward").empty());
    run(1.9);
    EXPECT_FALSE(scene->done());
    run(0.2);
    EXPECT_TRUE(scene->done());
    for (const char* path : {"imgStrip", "imgBubble", "imgBubble/txtBubble"})
        EXPECT_FLOAT_EQ(game::confidanteView::alphaOf(*scene, path), 0.0f) << path;
}

// Sid 1299 has no table row. The scene must still open, with empty texts and no portrait.
TEST_F(FavorScene, AConfidanteWithoutARowDrawsEmpty) {
    auto scene = open<game::UIConfidanteDarling>("UIConfidanteDarling",
                                                 game::makeArgs(game::DarlingArgs{1299, 10, 0, {}}));
    EXPECT_EQ(text(*scene, "txtName"), "");
    EXPECT_EQ(text(*scene, "imgBubble/txtBubble"), "");
    EXPECT_EQ(scene->getCom<engine::Image>("imgPortrait")->sprite, "");
    log().clearCaptured();  // the missing row is logged on purpose
    const game::p_wife skinless = wife({.sid = 1202, .curskin = 29999});
    EXPECT_EQ(skinless.bsxImg, "lag_bsx_hy1_022") << "a worn skin without a row shows the default look";
}

// The portrait and the strip are two pictures, and both must come from the worn skin. The default
// strip look of 1201 is lag_bsx_hy1_025, so a strip taken from the confidante's own row would fail
// here.
TEST_F(FavorScene, AWornSkinShowsItsPortraitAndCrossFadesToItsOwnStrip) {
    player().wifeList = {wife({.sid = 1201, .curskin = 20101, .skins = {20101}})};
    auto scene = open<game::UIConfidanteDarling>("UIConfidanteDarling",
                                                 game::makeArgs(game::DarlingArgs{1201, 0, 0, {}}));
    EXPECT_EQ(scene->getCom<engine::Image>("imgPortrait")->sprite, "hongyanSkin_01_016");
    EXPECT_EQ(scene->getCom<engine::Image>("imgStrip")->sprite, "lag_bsx_hy2_025");
}

}  // namespace
}  // namespace confidantetest
