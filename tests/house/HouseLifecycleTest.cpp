// The residence's life: hide versus close, re-show without duplicate handlers, a hidden
// residence that keeps its registrations and its per-frame work, the household entries and
// their gates, and the main-task bar.
#include "house/HouseTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/reveal.h"
#include "client/common/systemOpen.h"
#include "client/common/eventManager.h"
#include "client/gameData/itemData.h"
#include "client/message/preload/preloadMsgs.h"

namespace house {
namespace {

namespace EUIState = game::EUIState;

// Drives the residence window through opening, hiding, reopening and destruction, and judges it by
// what can be observed: requests sent, toasts, windows opened and nodes shown. Apart from the
// entry-table test and the router test, each test opens the window with openHouse(), which also
// runs two frames so that its start has happened. Game state sits in gameDataManager and
// houseHooks, which the tests change directly. Such a change reaches the screen through an
// explicit refresh, a broadcast event or the 3-second tick, so a test has to trigger one of these
// before it looks.
class HouseLifecycleTest : public HouseTest {};

TEST_F(HouseLifecycleTest, ARegistryCloseHidesAndAReShowRunsStartAgainWithoutSecondHandlers) {
    auto house = openHouse();
    ASSERT_TRUE(house);
    EXPECT_EQ(sentOf(5000, 0), 1u);
    EXPECT_EQ(sentOf(2700, 1), 1u);
    EXPECT_EQ(sentOf(2700, 11), 1u);
    EXPECT_EQ(sentOf(7600, 7), 1u);
    EXPECT_TRUE(house->initialized());

    // Closing by name is the hiding kind of close. The object stays alive with its root inactive
    // and initialized() stays true, while closeUIInstance() destroys the object.
    game::uiMgr->closeUIConfig("UIHouse");
    frames(2);
    EXPECT_EQ(house->uiState, EUIState::Close);
    ASSERT_TRUE(house->uiObject.alive()) << "hidden, not destroyed";
    EXPECT_FALSE(house->root()->activeSelf());
    EXPECT_TRUE(house->initialized());
    EXPECT_EQ(game::uiMgr->findWindow("UIHouse"), nullptr) << "out of the open list";
}

TEST_F(HouseLifecycleTest, AReShowKeepsTheObjectsAndBindsNothingTwice) {
    // Two icons plus the fold toggle give three cells. Folding leaves just the toggle, so the
    // count goes 3, 1 and back to 3 on the re-show.
    setIcons({{.activityId = -107}, {.activityId = -112}});
    auto house = openHouse();
    ASSERT_TRUE(tapIn(cells(*house).at(0), "btnIcon"));  // fold
    EXPECT_EQ(cells(*house).size(), 1u);
    // Root and bar are remembered before the hide, so that comparing pointers afterwards tells
    // reused objects from rebuilt lookalikes.
    engine::GameObject* const rootBefore = house->root();
    auto bar = house->bottomBar();

    game::uiMgr->closeUIConfig("UIHouse");
    frames(2);
    game::uiMgr->openUI("UIHouse", true);
    frames(2);
    ASSERT_EQ(game::uiMgr->getUIAs<UIHouse>("UIHouse"), house);
    EXPECT_EQ(house->root(), rootBefore);
    EXPECT_EQ(house->bottomBar(), bar) << "the bars are restarted, not made again";
    EXPECT_EQ(house->uiState, EUIState::Open);
    EXPECT_TRUE(house->activityListSpread());
    EXPECT_EQ(cells(*house).size(), 3u) << "expanded again: the toggle and both icons";
    // The counts run on across both openings: one request from the first start and one from the
    // second. A 1 would mean that the re-show skipped its start, a 3 that something sent twice.
    EXPECT_EQ(sentOf(5000, 0), 2u);
    EXPECT_EQ(sentOf(2700, 1), 2u);
    EXPECT_EQ(sentOf(2700, 11), 2u);
    EXPECT_EQ(sentOf(7600, 7), 2u);
    EXPECT_TRUE(shown(*bar, "btnSwitch/imgChuFu")) << "the bar stays in residence mode";

    // One tap, one request: a second binding would send two.
    ASSERT_TRUE(tap(*house, npc("nodeGuanJia", "btnNpc")));
    EXPECT_EQ(sentOf(6000, 6), 1u);
    // One event, one handler run: the in-laws bubble follows the model's flag.
    int reads = 0;
    // The hook goes in after the re-show has finished, so reads made by the start itself are not
    // counted. No frame runs before the check either, which leaves the broadcast as the sole
    // source of reads.
    game::houseHooks->qingjiaIsRed = [&reads] {
        ++reads;
        return true;
    };
    game::eventMgr->broadcastEvent(game::EventType::Qingjia_Red);
    EXPECT_EQ(reads, 1);
}

TEST_F(HouseLifecycleTest, ACloseByInstanceDestroysAndTheNextOpeningBuildsItAnew) {
    auto house = openHouse();
    // Closing by instance destroys the engine object and resets initialized(), but the UIHouse
    // object itself stays in the registry. That is why the next opening returns the same pointer
    // with a new uiObject, and why its buttons must be bound again.
    game::uiMgr->closeUIInstance(house);
    frames(2);
    EXPECT_FALSE(house->uiObject.alive());
    EXPECT_FALSE(house->initialized());
    house->refreshNpc();  // does nothing after a close
    // No expectation follows, because the check is that a broadcast after destruction does no
    // harm. The fixture fails the test if an unexpected error is logged.
    game::eventMgr->broadcastEvent(game::EventType::Qingjia_Refresh);

    auto again = openHouse();
    ASSERT_EQ(again, house) << "the registry's one instance";
    ASSERT_TRUE(again->uiObject.alive());
    EXPECT_TRUE(again->initialized());
    ASSERT_TRUE(tap(*again, npc("nodeGuanJia", "btnNpc")));
    EXPECT_EQ(sentOf(6000, 6), 1u) << "bound once in the new creation";
}

TEST_F(HouseLifecycleTest, AHiddenResidenceRunsItsEventHandlersAndItsTick) {
    auto house = openHouse();
    // Asserted before the level changes, so that the later activation can be put down to the push
    // and not to the opening.
    EXPECT_FALSE(shown(*house, npc("nodeQingJia")));
    game::uiMgr->closeUIConfig("UIHouse");
    frames(2);
    ASSERT_EQ(house->uiState, EUIState::Close);

    // A push while hidden: the in-laws open at level 40.
    game::gameDataManager->playerInfo.level = 40;
    game::eventMgr->broadcastEvent(game::EventType::Qingjia_Refresh);
    // The node's own flag is read here, since the root above it is inactive while the residence is
    // hidden. The same holds for the bubble checks further down.
    EXPECT_TRUE(house->getObj(npc("nodeQingJia"))->activeSelf());
    // The steward's outfit while hidden.
    game::eventMgr->broadcastEvent(game::EventType::WearFashionOff, false, std::vector<std::int32_t>{5502});
    // Taking the outfit off puts the default sprite back on the steward, even though nobody can
    // see him at this moment.
    EXPECT_EQ(house->getCom<engine::Image>(npc("nodeGuanJia", "btnNpc"))->sprite, "lag_npc_fuzhai_001");
    // Put on, the steward wears it; another outfit put on leaves him as he is.
    game::ItemRecord& outfit = game::itemData->items[5502];
    outfit.sid = 5502;
    outfit.using_ = true;
    outfit.fashionImage = "lag_npc_guanjia_xinyi";
    // The second outfit is also marked as worn and has an image of its own, so its id is all that
    // can keep it off the steward.
    game::ItemRecord& other = game::itemData->items[5503];
    other.sid = 5503;
    other.using_ = true;
    other.fashionImage = "lag_npc_other";
    game::eventMgr->broadcastEvent(game::EventType::WearFashionOn, false, std::vector<std::int32_t>{5502});
    EXPECT_EQ(house->getCom<engine::Image>(npc("nodeGuanJia", "btnNpc"))->sprite, "lag_npc_guanjia_xinyi");
    game::eventMgr->broadcastEvent(game::EventType::WearFashionOn, false, std::vector<std::int32_t>{5503});
    EXPECT_EQ(house->getCom<engine::Image>(npc("nodeGuanJia", "btnNpc"))->sprite, "lag_npc_guanjia_xinyi");

    // The 3-second refresh goes on: the steward's bubble follows the estate counts.
    game::PlayerInfo& p = game::gameDataManager->playerInfo;
    // With the other two counts at 0, recruit alone decides the bubble: 1 shows it and 0 hides it
    // at the next refresh.
    p.business = 0;
    p.agriculture = 0;
    p.recruit = 1;
    // 3.2 seconds is just over one refresh period, enough for one tick to be certain without
    // relying on exact frame timing.
    run(3.2);
    EXPECT_TRUE(house->getObj(npc("nodeGuanJia", "btnDialogue"))->activeSelf());
    p.recruit = 0;
    run(3.2);
    EXPECT_FALSE(house->getObj(npc("nodeGuanJia", "btnDialogue"))->activeSelf());
}

TEST_F(HouseLifecycleTest, TheFirstRefreshRunsOnTheFirstFrameAfterStart) {
    game::gameDataManager->playerInfo.zhengwuData = game::sc_governmentGET_GOVERNMENT_INFO{};
    // The count is set before the opening, and openHouse() runs just two frames. A bubble that is
    // already showing must therefore come from a refresh at the start, not from one that waits out
    // the first 3 seconds.
    game::gameDataManager->playerInfo.zhengwuData->count = 2;
    auto house = openHouse();
    EXPECT_TRUE(shown(*house, npc("nodeShiYe", "btnDialogue")));
    // Changing the data alone does not touch the bubble. The periodic refresh has to run before
    // the count of 0 takes it away.
    game::gameDataManager->playerInfo.zhengwuData->count = 0;
    run(3.2);
    EXPECT_FALSE(shown(*house, npc("nodeShiYe", "btnDialogue")));
}

// ---- household entries ---------------------------------------------------------------------------

struct EntryCase {
    const char* name;
    // Runs after the loop has wiped hooks and wives, so a case must set up here whatever it
    // depends on. A plain function pointer cannot carry captured state.
    void (*setup)();
    const char* figure;  // tapped on the residence; also called on the class where it is static
    void (*action)();    // the class-level action, or nullptr for an instance-only click
    // A block of 0 also selects the branch that demands that nothing at all was sent.
    int block, command;  // the request sent, 0 for none
    std::vector<std::string> toasts;
    const char* window;  // the window opened after the reply, "" none
};

void noSetup() {}
void oneWife() {
    // setWives() is public and static in the fixture so that free functions like this one can call
    // it.
    HouseTest::setWives(1);
}
void oneWifeWithEntry() {
    HouseTest::setWives(1);
    // Supplies the feature behind the confidantes. Without this hook the same click passes its
    // gate and ends in the "not yet available" toast, as the case before it shows.
    game::houseHooks->openHongYan = [] { game::uiMgr->openUI("UIJingYing", true); };
}

TEST_F(HouseLifecycleTest, HouseholdEntriesTestTheirGateAndOpenTheirFeature) {
    // The gates come from the fixture's t_systemOpen rows. One wife meets the confidantes' value
    // of 1 but not the children's value of 2, so the children's click is refused with that row's
    // own text. The steward and the secretary send a request first, and their window opens on the
    // reply.
    const std::vector<EntryCase> cases = {
        {"steward", noSetup, "nodeGuanJia", UIHouse::onGuanJiaClicked, 6000, 6, {}, "UIJingYing"},
        {"secretary", noSetup, "nodeShiYe", UIHouse::onShiYeClicked, 7000, 2, {}, "UIZhengWu"},
        {"confidantes without one", noSetup, nullptr, UIHouse::onHongYanClicked, 0, 0, {"红颜开启"}, ""},
        {"confidantes before their feature",
         oneWife,
         nullptr,
         UIHouse::onHongYanClicked,
         0,
         0,
         {"功能暂未开启"},
         ""},
        {"confidantes", oneWifeWithEntry, nullptr, UIHouse::onHongYanClicked, 0, 0, {}, "UIJingYing"},
        {"children with one confidante",
         oneWife,
         nullptr,
         UIHouse::onZiSiClicked,
         0,
         0,
         {"两位红颜开启"},
         ""},
        {"matchmaker without a grown child",
         noSetup,
         nullptr,
         UIHouse::onMeiPoClicked,
         0,
         0,
         {"子嗣成年开启"},
         ""},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Hooks, logs, sent requests and wives are reset so that no case inherits from the one
        // before. The estate counts and the affairs data are left alone on purpose of the checks
        // after the loop, which read what the first two replies stored.
        game::houseHooks.get() = {};
        game::uiHookLog->clear();
        opened->clear();
        net->clearSent();
        game::gameDataManager->playerInfo.wifeList.clear();
        c.setup();
        // Called on the class: no residence was ever opened.
        ASSERT_FALSE(game::uiMgr->getUI("UIHouse")->uiObject.alive());
        c.action();
        if (c.block) {
            EXPECT_EQ(sentOf(c.block, c.command), 1u);
            if (c.block == 6000)
                reply(6000, 6, [](host::ByteBuffer& b) {
                    // The six ints fill business, agriculture and recruit, each followed by its
                    // cooldown, in the order compared after the loop.
                    for (int v : {3, 60, 0, 0, 1, 90}) b.WriteInt(v);
                });
            else
                reply(c.block, c.command, [](host::ByteBuffer& b) {
                    // The second short is the affairs count, hence the 4 expected below. The reply
                    // is three shorts and then an int, and a write of another width would shift
                    // the fields after it.
                    b.WriteShort(10);
                    b.WriteShort(4);
                    b.WriteShort(7);
                    b.WriteInt(120);
                });
        } else {
            // Covers the refused clicks and also the confidantes that do open, since their window
            // comes through the hook without a request.
            EXPECT_EQ(net->sentCount(), 0u);
        }
        EXPECT_EQ(toasts(), c.toasts);
        // An empty window name has the terminator as its first character, so the expected list is
        // empty. The list must match exactly, so an extra window fails the case too.
        EXPECT_EQ(openedKeys(),
                  c.window[0] ? std::vector<std::string>{c.window} : std::vector<std::string>{});
    }
    const game::PlayerInfo& p = game::gameDataManager->playerInfo;
    EXPECT_EQ(
        std::vector<int>({p.business, p.businesscd, p.agriculture, p.agriculturecd, p.recruit, p.recruitcd}),
        std::vector<int>({3, 60, 0, 0, 1, 90}));
    ASSERT_TRUE(p.zhengwuData);
    EXPECT_EQ(p.zhengwuData->count, 4);
}

// The task windows' go buttons reach the steward and the secretary through the router names the
// residence registers at framework load.
TEST_F(HouseLifecycleTest, TheRouterReachesTheStewardAndTheSecretaryUnderTheTaskWindowsNames) {
    // The route exists because the fixture's constructor calls installHouseRoutes(). The name is a
    // plain string, so renaming the method does not update its callers. No residence is open here.
    game::gotoRouter->call("UIHouse.onGuanJiaClicked");
    EXPECT_EQ(sentOf(6000, 6), 1u);
    game::gotoRouter->call("UIHouse.onShiYeClicked");
    EXPECT_EQ(sentOf(7000, 2), 1u);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(HouseLifecycleTest, TheInLawsAndTheLaundryHouseShowBehindTheirGatesAndOpenThroughTheirFeature) {
    auto house = openHouse();
    const std::string laundry = "Scroll View/Viewport/Content/nodeBg/imgBg4/btnHuanYiFang";
    EXPECT_FALSE(shown(*house, npc("nodeQingJia")));
    EXPECT_FALSE(shown(*house, laundry));
    EXPECT_EQ(text(*house, laundry + "/imgNpcNameBg/txtNpcName"), "换衣坊");

    game::gameDataManager->playerInfo.level = 40;
    // Sixteen wives meet the laundry house's gate and, with it, the children's gate of 2, which is
    // why nodeZiSi is expected to show as well. The in-laws depend on level 40 instead.
    setWives(16);
    house->refreshNpc();
    EXPECT_TRUE(shown(*house, npc("nodeQingJia")));
    EXPECT_EQ(text(*house, npc("nodeQingJia", "nodeNpc/imgNpcNameBg/txtNpcName")), "亲家");
    EXPECT_EQ(text(*house, npc("nodeQingJia", "btnDialogue/txtContent")), "亲家来信");
    EXPECT_TRUE(shown(*house, laundry));
    EXPECT_TRUE(shown(*house, npc("nodeZiSi")));

    game::uiHookLog->clear();
    ASSERT_TRUE(tap(*house, npc("nodeQingJia", "btnNpc")));
    EXPECT_EQ(toasts(), std::vector<std::string>{"功能暂未开启"}) << "the in-laws feature comes later";
    int laundryOpened = 0;
    game::houseHooks->openHuanYiFang = [&laundryOpened] { ++laundryOpened; };
    ASSERT_TRUE(tap(*house, laundry));
    EXPECT_EQ(laundryOpened, 1);

    // Below the gate again (a new role record): a click is refused with the gate's text.
    setWives(15);
    game::uiHookLog->clear();
    // The click method is called directly and no refresh has run since the wives changed, so the
    // gate has to be tested at the click itself. The hook is still installed, and a count that
    // stays at 1 shows that the gate comes before it.
    house->onClickHuanYiFangBtnClick();
    EXPECT_EQ(laundryOpened, 1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"十六位红颜开启"});
}

TEST_F(HouseLifecycleTest, AReplyAfterTheHideStillOpensItsWindow) {
    auto house = openHouse();
    ASSERT_TRUE(tap(*house, npc("nodeShiYe", "btnNpc")));
    game::uiMgr->closeUIConfig("UIHouse");
    frames(2);
    // Drops the opening of the residence itself from the record, so the exact list below holds
    // just what the late reply opened.
    opened->clear();
    reply(7000, 2, [](host::ByteBuffer& b) {
        b.WriteShort(10);
        b.WriteShort(1);
        b.WriteShort(7);
        b.WriteInt(120);
    });
    EXPECT_EQ(openedKeys(), std::vector<std::string>{"UIZhengWu"});
}

TEST_F(HouseLifecycleTest, TheNewConfidanteFigureStandsInForTheConfidantesUntilTheFirstArrives) {
    auto house = openHouse();
    const std::string tips = "Scroll View/Viewport/Content/nodeBg/imgBg4/nodeHongYanTips";
    EXPECT_TRUE(shown(*house, tips));
    EXPECT_FALSE(shown(*house, npc("nodeHongYan")));
    opened->clear();
    ASSERT_TRUE(tap(*house, tips + "/BtnNpc"));
    ASSERT_EQ(openedOf("UIJuqing").size(), 1u);
    // any_cast needs the exact stored type and throws for any other, so the caller has to pass the
    // id as a 64-bit integer. A plain int of the same value would fail here.
    EXPECT_EQ(std::any_cast<std::int64_t>(openedOf("UIJuqing")[0].args.at(0)), 10000);

    setWives(1);
    // Stands in for the push by calling the hook directly. One wife is enough to swap the two
    // figures, so they are never expected together.
    game::revealHooks->refreshHouseNpc();  // the new-confidante push
    EXPECT_FALSE(shown(*house, tips));
    EXPECT_TRUE(shown(*house, npc("nodeHongYan")));
    EXPECT_EQ(text(*house, npc("nodeHongYan", "nodeNpc/imgNpcNameBg/txtNpcName")), "红颜");
    EXPECT_EQ(text(*house, npc("nodeHongYan", "btnDialogue/txtContent")), "红颜等候");
}

TEST_F(HouseLifecycleTest, TheLeaveHomeDotCountsTheVisitAndBanquetFlagsOnlyBehindTheirGates) {
    auto house = openHouse();
    auto bar = house->bottomBar();
    ASSERT_TRUE(bar);
    game::BuildRedDot& f = game::gameDataManager->buildRedDot;
    struct Case {
        bool xuanfang, jiulou, shuyuan;
        int level;
        bool dot;
    };
    // Each gated flag is tried on both sides of its level: 5 and 6 for the visit, 16 and 17 for
    // the banquet. The shuyuan flag lights the dot at level 1, and with no flag set even level 60
    // leaves it dark.
    for (const Case& c : {Case{true, false, false, 5, false}, Case{true, false, false, 6, true},
                          Case{false, true, false, 16, false}, Case{false, true, false, 17, true},
                          Case{false, false, true, 1, true}, Case{false, false, false, 60, false}}) {
        // f refers to the live record, so clearing it keeps the flag of the previous case from
        // lighting the dot in this one.
        f = {};
        f.xuanfang = c.xuanfang;
        f.jiulou = c.jiulou;
        f.shuyuan = c.shuyuan;
        game::gameDataManager->playerInfo.level = c.level;
        house->refreshRed();
        EXPECT_EQ(shown(*bar, "btnSwitch/imgChuFu/imgRed"), c.dot) << c.level;
    }
}

// ---- main-task bar -------------------------------------------------------------------------------

TEST_F(HouseLifecycleTest, TheTaskBarShowsProgressColourAndHidesAfterTheLastAward) {
    auto& tasks = game::gameDataManager->playerInfo.feature<game::TaskState>();
    tasks.mainTask = game::p_mainTask{};
    tasks.mainTask->sid = 2;
    // One short of the 5,000,000,000 that task 2 needs. Both numbers exceed 32 bits, so a narrower
    // type anywhere in the comparison would give a wrong state.
    tasks.mainTask->value = 4'999'999'999LL;
    auto house = openHouse();
    const std::string label = "nodeView/nodeTask/btnTask/txtTask";
    EXPECT_EQ(text(*house, label), "2.再接再厉");
    EXPECT_EQ(house->getCom<engine::Image>("nodeView/nodeTask/btnTask/imgState")->sprite, "fuzhai_renwu001");
    const engine::Color red = house->getCom<engine::Text>(label)->color;

    tasks.mainTask->value = 5'000'000'000LL;
    house->refresh();
    EXPECT_EQ(house->getCom<engine::Image>("nodeView/nodeTask/btnTask/imgState")->sprite, "fuzhai_renwu002");
    EXPECT_NE(house->getCom<engine::Text>(label)->color.g, red.g);
    EXPECT_TRUE(shown(*house, "nodeView/nodeTask"));

    // Task 2 is the last row of the fixture's task table, so once its award is taken there is no
    // next task to show.
    tasks.mainTask->getAward = true;
    house->refresh();
    EXPECT_FALSE(shown(*house, "nodeView/nodeTask"));
    run(3.2);
    EXPECT_FALSE(shown(*house, "nodeView/nodeTask")) << "nothing in the residence shows it again";
}

TEST_F(HouseLifecycleTest, TheTaskFingerShowsWhileItsTimerRuns) {
    auto house = openHouse();
    EXPECT_FALSE(shown(*house, "nodeView/nodeTask/btnTask/imgEff"));
    house->mainTaskFingerTimer = 3.0;
    house->refresh();
    EXPECT_TRUE(shown(*house, "nodeView/nodeTask/btnTask/imgEff"));
    // 6.5 seconds outlasts the 3-second timer and spans two periods of the residence's refresh, so
    // the finger has had time to go.
    run(6.5);
    EXPECT_FALSE(shown(*house, "nodeView/nodeTask/btnTask/imgEff"));
}

}  // namespace
}  // namespace house
