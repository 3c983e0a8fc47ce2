// The window manager: the UI root, opening and its calling order, the open list, the top window,
// the big-window pass, the two close roads, the kept residence and clear().

#include "support/UITestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/ui/UIGuide.h"
#include "platform/engine/Components.h"
#include "platform/host/CGameUtil.h"

#include <algorithm>

namespace test {
namespace {

using game::uiMgr;

TEST_F(UITest, InitBuildsLayersInRankOrderWithOverlapLastAndWholeRunWindows) {
    engine::GameObject* canvas = uiMgr->uiCanvas.get();
    ASSERT_NE(canvas, nullptr);
    std::vector<std::string> names;
    for (const auto& c : canvas->children()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"NormalLayer", "PopupLayer", "GuideLayer", "DialogLayer",
                                               "FixedLayer", "overlap"}));
    // The masks are open but never listed; the guide overlay is listed and never the top window.
    EXPECT_EQ(openKeys(), std::vector<std::string>{"UIGuide"});
    EXPECT_TRUE(uiMgr->getUI("UIConnecting")->isOpen());
    EXPECT_TRUE(uiMgr->getUI("UIGlobalMask")->isOpen());
    EXPECT_EQ(uiMgr->getTopUI(), nullptr);
    // The shipped guide prefab holds every node its code looks up (checked by the closing
    // no-error assertion once its start has run).
    frame();
    auto guide = uiMgr->getUIAs<game::UIGuide>("UIGuide");
    ASSERT_TRUE(guide && guide->_started);
    EXPECT_EQ(guide->root()->parent(), uiMgr->guideLayer.get());
    EXPECT_EQ(game::resMgr->refCountOf("atlas_item"), 1);
}

// On a tablet the canvas scales to the screen height; elsewhere the root prefab's own setting
// (matching the width) stands. The device model is compared in any case.
TEST(UIRoot, CanvasMatchesTheScreenHeightOnAnIPadOnly) {
    const struct {
        const char* model;
        float match;
    } cases[] = {{"iPad13,4", 1.0f}, {"IPAD mini", 1.0f}, {"iPhone14,2", 0.0f}, {"headless-linux", 0.0f}};
    for (const auto& c : cases) {
        engine::Context ctx;
        engine::ContextScope scope{ctx};
        ctx.get<engine::Logger>().setCapture(true);
        ctx.get<engine::Logger>().setQuiet(true);
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/ui/fixtures/bundles/";
        engine::bundles->setAssetsDir(std::string(GAME_SOURCE_DIR) + "/assets");
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        host::gameUtil->setDeviceType(c.model);
        game::resMgr->init();
        uiMgr->init();
        engine::GameObject* canvas = uiMgr->uiCanvas.get();
        ASSERT_NE(canvas, nullptr) << c.model;
        const auto* scaler = canvas->getComponent<engine::CanvasScaler>();
        ASSERT_NE(scaler, nullptr) << c.model;
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match) << c.model;
    }
}

TEST_F(UITest, SyncOpenAttachesBeforeReturningAndStartRunsAtTheNextUpdateBeat) {
    int preloads = 0;
    game::eventMgr->registerEvent(game::EventType::PreLoadCallBack,
                                  [&](const game::EventParams&) { ++preloads; });
    auto w = open("UIFull", true, game::makeArgs(1, std::string("x")));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isOpen());
    EXPECT_EQ(w->uiName, "UIFull");
    EXPECT_EQ(w->root()->parent(), uiMgr->normalLayer.get());
    EXPECT_EQ(w->log->calls, std::vector<std::string>{"resourceLoaded"});  // no start inside openUI
    EXPECT_EQ(preloads, 1);
    frame();
    EXPECT_EQ(w->log->calls, (std::vector<std::string>{"resourceLoaded", "start:2", "afterStart"}));
    EXPECT_TRUE(w->_started);
    // Opened from the client's update (a reply, a tap): started in the same frame.
    std::shared_ptr<ProbeWindow> p;
    engine::frameLoop->step(0.02, [&] { p = open("UIPopupFixture"); });
    EXPECT_EQ(p->log->calls, (std::vector<std::string>{"resourceLoaded", "start:0"}));  // pop-in running
    frames(12);
    EXPECT_EQ(p->log->calls.back(), "afterStart");
    // Opened from an update hook: started at the next frame's beat.
    std::shared_ptr<ProbeWindow> h;
    engine::UpdateHandle hook;
    hook = engine::frameLoop->addUpdate([&] {
        h = open("UIMainCity");
        engine::frameLoop->removeUpdate(hook);
    });
    frame();
    EXPECT_EQ(h->log->calls, std::vector<std::string>{"resourceLoaded"});
    frame();
    EXPECT_EQ(h->log->calls, (std::vector<std::string>{"resourceLoaded", "start:0", "afterStart"}));
}

TEST_F(UITest, SingletonOpenTwiceIsRefusedAndAsyncOpenEntersTheListWhenAttached) {
    expectNoErrors = false;
    auto w = open("UIFull", false);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->uiObject.alive());
    EXPECT_EQ(openKeys(), std::vector<std::string>{"UIGuide"});
    // Still loading: a second open is refused (it would attach a second prefab).
    EXPECT_EQ(uiMgr->openUI("UIFull", false), nullptr);
    EXPECT_TRUE(takeError("openUI -> uiName \"UIFull\" is loading"));
    frames(5);  // the dependency, then the window's bundle, one read at a time
    EXPECT_TRUE(w->isOpen());
    EXPECT_EQ(openKeys(), (std::vector<std::string>{"UIGuide", "UIFull"}));
    EXPECT_EQ(uiMgr->openUI("UIFull", true), nullptr);
    EXPECT_TRUE(takeError("openUI -> uiName \"UIFull\" was opened"));
    EXPECT_EQ(game::resMgr->refCountOf("ui_uifull"), 1);
    for (const auto& l : log().captured()) EXPECT_NE(l.rfind("E ", 0), 0u) << l;
}

TEST_F(UITest, NonSingletonRowOpensTwoInstancesAndCloseUIConfigClosesBothWithOneFollowUp) {
    auto a = open("uiPopupTextAward");
    auto b = open("uiPopupTextAward");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(uiMgr->getUI("uiPopupTextAward"), nullptr);
    EXPECT_EQ(uiMgr->isUIConfigExistOpenList("uiPopupTextAward").size(), 2u);
    int reveals = 0;
    game::uiFrameworkHooks->checkShowNewGuestOrWife = [&] { ++reveals; };
    frame();
    const int checksBefore = guideChecks;  // afterStart runs the guide check too
    uiMgr->closeUIConfig("uiPopupTextAward");
    EXPECT_TRUE(uiMgr->isUIConfigExistOpenList("uiPopupTextAward").empty());
    EXPECT_FALSE(a->isOpen());
    EXPECT_FALSE(b->isOpen());
    EXPECT_EQ(reveals, 1);
    EXPECT_EQ(guideChecks - checksBefore, 1);
    frame();
    EXPECT_EQ(game::resMgr->refCountOf("ui_uitoast"), 0);
}

TEST_F(UITest, TopWindowIsTheNewestOfTheHighestRankAndSkipsOverlaysAndToasts) {
    EXPECT_EQ(uiMgr->getTopUI(), nullptr);
    open("uiPopupTextAward");
    EXPECT_EQ(uiMgr->getTopUI(), nullptr);  // only the guide and a toast
    auto city = open("UIMainCity");
    EXPECT_EQ(uiMgr->getTopUI(), city);
    auto popup = open("UIPopupFixture");
    auto full = open("UIFull");  // newer but of a lower rank
    EXPECT_EQ(uiMgr->getTopUI(), popup);
    uiMgr->closeUIInstance(popup);
    frames(15);
    EXPECT_EQ(uiMgr->getTopUI(), full);
}

TEST_F(UITest, BigWindowPassHidesTheCityUnderFullScreenWindowsOnly) {
    auto city = open("UIMainCity");
    auto house = open("UIHouse");
    EXPECT_FALSE(city->root()->activeSelf());  // the residence covers it
    EXPECT_TRUE(house->root()->activeSelf());
    uiMgr->closeUIConfig("UIHouse");
    EXPECT_TRUE(city->root()->activeSelf());
    open("UIPopupFixture");  // another layer: nothing changes
    EXPECT_TRUE(city->root()->activeSelf());
    uiMgr->closeUIConfig("UIPopupFixture");
    open("UIPlayerInfo");  // a partial window: nothing changes
    EXPECT_TRUE(city->root()->activeSelf());
    auto full = open("UIFull");
    EXPECT_FALSE(city->root()->activeSelf());
    EXPECT_TRUE(city->isOpen());  // hidden, still open
    frame();
    uiMgr->closeUIConfig("UIPlayerInfo");
    EXPECT_FALSE(city->root()->activeSelf());  // the full-screen window is on top again
    uiMgr->closeUIInstance(full);
    EXPECT_TRUE(city->root()->activeSelf());
}

TEST_F(UITest, ResidenceIsKeptHiddenByCloseUIConfigAndShownAgainWithABareStart) {
    auto house = open("UIHouse", true, game::makeArgs(5));
    frame();
    engine::GameObject* prefab = house->root();
    uiMgr->closeUIConfig("UIHouse");
    EXPECT_EQ(house->uiState, game::EUIState::Close);
    EXPECT_TRUE(house->uiObject.alive());
    EXPECT_FALSE(prefab->activeSelf());
    EXPECT_EQ(openKeys(), std::vector<std::string>{"UIGuide"});
    house->log->calls.clear();
    EXPECT_EQ(uiMgr->openUI("UIHouse", true), nullptr);
    EXPECT_EQ(house->root(), prefab);
    EXPECT_TRUE(prefab->activeSelf());
    EXPECT_TRUE(house->log->calls.empty());  // start is never inside openUI
    frame();
    EXPECT_EQ(house->log->calls, std::vector<std::string>{"start:0"});  // no resourceLoaded, no afterStart
    frame();
    EXPECT_EQ(house->log->calls, std::vector<std::string>{"start:0"});
    EXPECT_EQ(openKeys(), (std::vector<std::string>{"UIGuide", "UIHouse"}));
}

TEST_F(UITest, ClearLeavesGuideAndMasksClosesEverythingElseAndTheKeptResidence) {
    auto house = open("UIHouse");
    auto full = open("UIFull");
    auto popup = open("UIPopupFixture");
    frames(12);
    uiMgr->closeUIConfig("UIHouse");
    uiMgr->clear();
    EXPECT_FALSE(full->isOpen());
    EXPECT_FALSE(house->uiObject.alive());
    EXPECT_TRUE(popup->isOpen());  // popping out
    frames(15);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(openKeys(), std::vector<std::string>{"UIGuide"});
    EXPECT_TRUE(uiMgr->getUI("UIConnecting")->isOpen());
    EXPECT_TRUE(uiMgr->getUI("UIGlobalMask")->isOpen());
    frame();
    EXPECT_EQ(game::resMgr->refCountOf("ui_uihouse"), 0);
    EXPECT_EQ(game::resMgr->refCountOf("ui_uifull"), 0);
}

TEST_F(UITest, TheTwoCloseRoadsDifferInWhenTheWindowLeavesTheOpenList) {
    auto popup = open("UIPopupFixture");
    frames(12);
    uiMgr->closeUIConfig("UIPopupFixture");
    EXPECT_EQ(openKeys(), std::vector<std::string>{"UIGuide"});  // out before the pop
    EXPECT_TRUE(popup->isOpen());
    frames(5);  // 0.1 s
    EXPECT_TRUE(popup->isOpen());
    frames(6);
    EXPECT_FALSE(popup->isOpen());

    popup = open("UIPopupFixture");
    frames(12);
    uiMgr->closeUIInstance(popup);
    EXPECT_EQ(uiMgr->getTopUI(), popup);  // listed during its pop
    frames(11);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(openKeys(), std::vector<std::string>{"UIGuide"});

    // While a guide step runs there is no pop.
    game::uiFrameworkHooks->isGuideRunning = [] { return true; };
    popup = open("UIPopupFixture");
    frame();
    uiMgr->closeUIInstance(popup);
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(UITest, MissingScaleNodeIsLoggedAndTheWindowOpensAndClosesWithoutThePop) {
    expectNoErrors = false;
    addRow("UIBadScale", {.resName = "uiFull", .scale = "nodeMissing"});
    auto w = open("UIBadScale");
    frame();
    EXPECT_TRUE(takeError("node nodeMissing not exist when scale window UIBadScale"));
    EXPECT_EQ(w->log->calls.back(), "afterStart");
    uiMgr->closeUIInstance(w);
    EXPECT_TRUE(takeError("node nodeMissing not exist when scale window UIBadScale"));
    EXPECT_FALSE(w->isOpen());
}

TEST_F(UITest, ClosingWhatIsNotOpenOnlyLogs) {
    expectNoErrors = false;
    uiMgr->closeUIConfig("UIFull");
    EXPECT_TRUE(takeError("closeUI -> uiName \"UIFull\" was not opened"));
    auto w = open("UIFull");
    uiMgr->closeUIInstance(w);
    uiMgr->closeUIInstance(w);
    EXPECT_TRUE(takeError("closeUI -> uiName \"UIFull\" was not opened"));
    EXPECT_EQ(uiMgr->openUI("UINoSuchRow", true), nullptr);
    EXPECT_TRUE(takeError("UINoSuchRow"));
}

TEST_F(UITest, ClosingAWindowThatIsAlreadyLeavingNeitherPopsItAgainNorClosesItTwice) {
    expectNoErrors = false;
    auto popup = open("UIPopupFixture");
    frames(12);
    uiMgr->closeUIConfig("UIPopupFixture");
    uiMgr->closeUIInstance(popup);
    EXPECT_TRUE(takeError("closeUI -> uiName \"UIPopupFixture\" was not opened"));
    frames(12);
    EXPECT_EQ(std::count(popup->log->calls.begin(), popup->log->calls.end(), "onClear"), 1);
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(UITest, ConsoleListsOpenWindowsBottomToTopAndFindsThemByKey) {
    auto city = open("UIMainCity");
    auto popup = open("UIPopupFixture");
    auto full = open("UIFull");
    std::vector<std::string> lines;
    for (const auto& w : uiMgr->openWindows()) lines.push_back(w.key + " " + w.layer);
    EXPECT_EQ(lines, (std::vector<std::string>{"UIMainCity Normal", "UIFull Normal", "UIPopupFixture Popup",
                                               "UIGuide Guide", "UIConnecting Fixed", "UIGlobalMask Fixed"}));
    EXPECT_EQ(uiMgr->findWindow("UIFull"), full);
    EXPECT_EQ(uiMgr->findWindow("UIHouse"), nullptr);
}

}  // namespace
}  // namespace test
