// The window base: clicks reach the guide first, nothing of a closed window runs, bundles are
// released as often as they were loaded, onClear runs with the prefab gone, prefab texts, child
// panels, the boxes and simulated input.

#include "items/ItemRecordSamples.h"
#include "support/UITestSupport.h"

#include "client/common/EAwardType.h"
#include "client/common/eventManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Components.h"
#include "platform/host/CUIBase.h"

namespace test {
namespace {

using game::uiMgr;

// Drives windows through opening, input, resource loading and closing, and checks what each step
// leaves behind. Nearly all cases open the UIFull fixture, act on it through its own methods or
// the simulated input of host, then read back nodes, reference counts and logged errors. Time
// advances only when a test calls frame or frames, so deferred starts, timed effects, scale steps
// and node destruction can be checked just before and just after they happen. Callbacks set in
// uiFrameworkHooks and inputGate play the part of guide, activity and input blocking, and the box
// cases add item tables to the same fixture.
constexpr int kEventKey = 1045;

// Guide hook and click handler write into one list, so the comparison covers their order and not
// just that both ran.
TEST_F(UITest, ClickReachesTheGuideBeforeTheHandlerAlsoWhenTheHandlerClosesTheWindow) {
    std::vector<std::string> order;
    game::uiFrameworkHooks->guideOnClick = [&](engine::GameObject& o) {
        order.push_back("guide:" + o.name());
    };
    auto w = open("UIFull");
    frame();
    w->addClickByPath("nodeWindow/txtTitle", [&](engine::GameObject&) { order.push_back("handler"); });
    EXPECT_EQ(host::tap(*w->root(), "nodeWindow/txtTitle"), host::InputResult::Done);
    EXPECT_EQ(order, (std::vector<std::string>{"guide:txtTitle", "handler"}));
    order.clear();
    // Taken before the tap because the tap closes the window. The pointer stays usable below only
    // because no frame runs after the close.
    engine::GameObject* root = w->root();
    EXPECT_EQ(host::tap(*root, "nodeWindow/btnClose"), host::InputResult::Done);  // closeSelf inside
    // The close button's own handler writes nothing to the list. That it ran shows in clicks being
    // 1 and the window being closed.
    EXPECT_EQ(order, std::vector<std::string>{"guide:btnClose"});
    EXPECT_EQ(w->clicks, 1);
    EXPECT_FALSE(w->isOpen());
    EXPECT_EQ(host::CUIBase::lastClickObject(), root->find("nodeWindow/btnClose"));
}

// The event and the toggle are both fired by hand after the close, so a counter that does not move
// shows that its binding was dropped.
TEST_F(UITest, AfterCloseNoHandlerOrEventOfTheWindowRunsAndOnClearSeesNoPrefab) {
    auto w = open("UIFull");
    frame();
    int events = 0;
    int toggles = 0;
    w->registerEvent(kEventKey, nullptr, [&](const game::EventParams&) { ++events; });
    w->addToggleValueChange(w->getObj("nodeWindow/toggleA"), [&](engine::GameObject&, bool) { ++toggles; });
    // Fired once while the window is open to show that the registration works; without this, an
    // unchanged count after the close would prove nothing.
    game::eventMgr->broadcastEvent(kEventKey);
    EXPECT_EQ(events, 1);
    // Root and toggle are fetched while the window can still be searched, to be used between the
    // close and the next frame.
    engine::GameObject* root = w->root();
    auto* toggle = root->find("nodeWindow/toggleA")->getComponent<engine::Toggle>();
    uiMgr->closeUIInstance(w);
    EXPECT_EQ(w->log->calls.back(), "onClear");
    EXPECT_FALSE(w->log->objectAliveInClear);
    EXPECT_TRUE(w->eventIDList.empty());
    game::eventMgr->broadcastEvent(kEventKey);
    toggle->setIsOn(true);  // the node lives until the destroy point
    EXPECT_EQ(events, 1);
    EXPECT_EQ(toggles, 0);
    // This frame passes the destroy point, so root and toggle must not be used after it.
    frame();
    EXPECT_FALSE(w->uiObject.alive());
}

// The count of atlas_common goes 1 (dependency of ui_uifull), 2 (com_icon_a), 3 (com_icon_b),
// stays 3 for the cached repeat, and falls to 0 on close.
TEST_F(UITest, WindowReleasesEveryBundleAsOftenAsItLoadedIt) {
    auto w = open("UIFull");  // ui_uifull depends on atlas_common
    EXPECT_EQ(game::resMgr->refCountOf("atlas_common"), 1);
    ASSERT_TRUE(w->loadObject("atlas_common", "com_icon_a"));
    // The upper-case name has to be counted under the lower-case key, otherwise the entry for
    // atlas_common below would hold 1 and not 2.
    w->loadObject("ATLAS_COMMON", "com_icon_b");
    w->loadObject("atlas_common", "com_icon_a");  // cached: no new reference
    // The window's own list counts its two direct loads; the third reference came with the
    // window's bundle, so the two numbers differ by one.
    EXPECT_EQ(w->unloadAbList.at("atlas_common"), 2);
    EXPECT_EQ(game::resMgr->refCountOf("atlas_common"), 3);
    uiMgr->closeUIInstance(w);
    // Zero needs both kinds of reference released: the two in the window's list and the one held
    // through ui_uifull.
    EXPECT_EQ(game::resMgr->refCountOf("atlas_common"), 0);
    EXPECT_EQ(game::resMgr->refCountOf("ui_uifull"), 0);
    EXPECT_TRUE(w->unloadAbList.empty());
    EXPECT_TRUE(w->resCacheList.empty());
}

// An effect lands on its parent at the parent's origin and scale one, its particles with their own
// material and its figures with a material switch to the additive and premultiplied shaders, and
// it goes after the time given; -1 keeps it, and a missing effect is logged.
TEST_F(UITest, EffectsLandOnTheirParentTakeTheUiShadersAndGoWhenTheirTimeIsUp) {
    // The load of missing_fx at the end logs an error on purpose, so the fixture's check for a
    // clean log is switched off.
    expectNoErrors = false;
    auto w = open("UIFull");
    engine::GameObject* parent = w->getObj("nodeWindow/nodeIcons");
    engine::GameObject* timed = w->loadEffect(parent, "probe_fx", 0.5);
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->parent(), parent);
    EXPECT_FLOAT_EQ(timed->position().x, 0.0f);
    EXPECT_FLOAT_EQ(timed->position().y, 0.0f);
    EXPECT_FLOAT_EQ(timed->scale().x, 1.0f);
    EXPECT_EQ(timed->getComponent<engine::ParticleSystem>()->shader, "UI/Particles/Additive");
    // The counter-case: a particle system without a material of its own keeps its empty shader, as
    // bareFigure does among the skeletons.
    EXPECT_EQ(timed->find("plain")->getComponent<engine::ParticleSystem>()->shader, "");
    EXPECT_EQ(timed->find("figure")->getComponent<engine::Skeleton>()->shader,
              "Spine/SkeletonGraphic (Premultiply Alpha)");
    EXPECT_EQ(timed->find("bareFigure")->getComponent<engine::Skeleton>()->shader, "");
    // References are kept here because alive() can still be asked once the node is destroyed,
    // which the raw pointer does not allow.
    const engine::GameObjectRef timedRef = timed->ref();
    const engine::GameObjectRef kept = w->loadEffect(parent, "probe_fx", -1)->ref();
    // Two effects were loaded, but the second came from the cache, so the bundle is counted once.
    EXPECT_EQ(w->unloadAbList.at("eff_probe_fx"), 1) << "one resource, one reference";
    // A default frame is 0.02 s: 20 frames stop short of the 0.5 s lifetime, and the ten after
    // them reach 0.6 s.
    frames(20);  // 0.4 s
    EXPECT_TRUE(timedRef.alive());
    frames(10);
    EXPECT_FALSE(timedRef.alive());
    EXPECT_TRUE(kept.alive());
    EXPECT_EQ(w->loadEffect(parent, "missing_fx", -1), nullptr);
    EXPECT_TRUE(takeError("找不到特效:missing_fx"));
}

// A skeleton takes its data from the skeleton bundle of its name, replacing what it played, takes
// the premultiplied shader when it has a material, and loops the animation given on track 0.
TEST_F(UITest, SkeletonTakesItsDataAndLoopsTheAnimationOnTheFirstTrack) {
    auto w = open("UIFull");
    auto node = engine::GameObject::create("figure", w->root());
    auto& figure = node->addComponent<engine::Skeleton>();
    // The shader switch applies only to a skeleton that has a material, so one is set before
    // loading.
    figure.material = "figure_mat";
    figure.setSkeletonData("old");
    // The old animation sits on track 1 because the new one goes to track 0 and would overwrite,
    // and so hide, a leftover there.
    figure.setAnimation(1, "wave", true);
    w->loadSkeleton(&figure, "bsx_hy1_w001_SkeletonData", "idle");
    EXPECT_EQ(figure.skeletonData, "bsx_hy1_w001_SkeletonData");
    EXPECT_EQ(figure.shader, "Spine/SkeletonGraphic (Premultiply Alpha)");
    EXPECT_EQ(figure.animationOn(0), "idle");
    EXPECT_TRUE(figure.loopingOn(0));
    EXPECT_EQ(figure.animationOn(1), "") << "the earlier skeleton's tracks are gone";
    // The bundle key is "skele_" plus the lower-cased data name, while skeletonData above keeps
    // the name's case.
    EXPECT_EQ(w->unloadAbList.at("skele_bsx_hy1_w001_skeletondata"), 1);
    // Loading the same data again with an empty animation name still clears the tracks, so "idle"
    // stops, and adds no reference.
    w->loadSkeleton(&figure, "bsx_hy1_w001_SkeletonData", "");
    EXPECT_EQ(figure.animationOn(0), "") << "no animation named: none plays";
    EXPECT_EQ(w->unloadAbList.at("skele_bsx_hy1_w001_skeletondata"), 1) << "cached";
}

// Opening the same key after a close returns the same object, so plain fields such as clicks carry
// over, while the event list and the started flag must be reset by the close.
TEST_F(UITest, SingletonKeepsItsFieldsButCloseResetsItsLists) {
    auto w = open("UIFull");
    frame();
    w->clicks = 7;
    w->registerEvent(kEventKey, nullptr, [](const game::EventParams&) {});
    uiMgr->closeUIConfig("UIFull");
    auto again = open("UIFull");
    EXPECT_EQ(again, w);
    EXPECT_EQ(again->clicks, 7);
    EXPECT_TRUE(again->eventIDList.empty());
    // No frame has run since the second open, so a true value here could only be left over from
    // the first opening.
    EXPECT_FALSE(again->_started);
}

TEST_F(UITest, LookupsLogMissingNodesAndComponentsButGetObjStaysSilent) {
    expectNoErrors = false;
    auto w = open("UIFull");
    EXPECT_EQ(w->getObj("nodeWindow/nope"), nullptr);
    // This check has to come before the getCom call, whose error message also contains "nope".
    EXPECT_FALSE(takeError("nope"));
    EXPECT_EQ(w->getCom("nodeWindow/nope", game::UICom::Text), nullptr);
    EXPECT_TRUE(takeError("找不到节点:nodeWindow/nope"));
    // Here the node exists and only the component is missing, so the message names the component
    // after the path instead of reporting a missing node.
    EXPECT_EQ(w->getCom("nodeWindow/btnClose", game::UICom::Text), nullptr);
    EXPECT_TRUE(takeError("找不到组件:nodeWindow/btnClose->Text"));
    // The button on the same node is found, which shows that the failure above was about the Text
    // component alone.
    EXPECT_NE(w->getCom<engine::Button>("nodeWindow/btnClose"), nullptr);
    w->registerEvent(0, nullptr, [](const game::EventParams&) {});
    EXPECT_TRUE(takeError("事件键无效:0"));
}

TEST_F(UITest, SimulatedInputRunsBoundHandlersAndIsRefusedWhileInputIsBlocked) {
    auto w = open("UIFull");
    frame();
    // Both variables start at values the simulated input does not send, so a handler that never
    // ran cannot pass the comparisons below.
    float slid = -1;
    std::string typed;
    w->addSliderValueChange(w->getObj("nodeWindow/sliderA"), [&](float v) { slid = v; });
    w->addInputValueChange(w->getObj("nodeWindow/inputA"), [&](const std::string& t) { typed = t; });
    EXPECT_EQ(host::slide(*w->root(), "nodeWindow/sliderA", 4), host::InputResult::Done);
    EXPECT_EQ(host::input(*w->root(), "nodeWindow/inputA", "abc"), host::InputResult::Done);
    EXPECT_EQ(slid, 4);
    EXPECT_EQ(typed, "abc");
    bool blocked = true;
    // The gate is a callback that reads the local flag by reference, so setting the flag to false
    // later lifts the block without installing a new gate.
    host::inputGate->isBlocked = [&] { return blocked; };
    EXPECT_EQ(host::tap(*w->root(), "nodeWindow/btnClose"), host::InputResult::Blocked);
    EXPECT_TRUE(w->isOpen());
    // Input is still blocked here, yet the answer is NoNode: the node is looked up before the gate
    // is asked.
    EXPECT_EQ(host::tap(*w->root(), "nodeWindow/none"), host::InputResult::NoNode);
    blocked = false;
    EXPECT_EQ(host::toggle(*w->root(), "nodeWindow/sliderA", true), host::InputResult::NoWidget);
    // Only the parent is switched off; the button below it must refuse the tap because an inactive
    // ancestor makes it inactive too.
    w->root()->find("nodeWindow")->setActive(false);
    EXPECT_EQ(host::tap(*w->root(), "nodeWindow/btnClose"), host::InputResult::NotInteractable);
}

TEST_F(UITest, PrefabTextsFillTextWidgetsByLowerCasedPrefabName) {
    // The node is called "uiChengjiu" while the call below passes "UIChengJiu": the table is
    // searched by the lower-cased argument, not by the node's name.
    auto node = engine::GameObject::create("uiChengjiu");
    engine::GameObject* row = node.get();
    // Keeps a shared pointer to each node of the chain while row moves down it as the parent for
    // the next one.
    std::vector<std::shared_ptr<engine::GameObject>> held;
    for (const char* name : {"nodePopup", "nodeWindow", "list", "View", "Content", "nodePrefab"}) {
        held.push_back(engine::GameObject::create(name, row));
        row = held.back().get();
    }
    auto txt = engine::GameObject::create("txtAwardTitle", row);
    txt->addComponent<engine::Text>().text = "old";
    auto status = engine::GameObject::create("nodeStatus", row);
    auto rich = engine::GameObject::create("txtStatus", status.get());
    rich->addComponent<engine::RichText>().text = "rich";
    // The result counts the widgets filled, so the rich text that was passed over is not in it.
    EXPECT_EQ(game::preloadObject("UIChengJiu", *node), 1);
    EXPECT_EQ(txt->getComponent<engine::Text>()->text, "奖励：");
    EXPECT_EQ(rich->getComponent<engine::RichText>()->text, "rich");  // rich text is passed over
    EXPECT_EQ(game::preloadObject("uiNoTexts", *node), 0);
    // One id may fill several nodes: the shipped alliance activity window names both of its open
    // buttons with one text (the table is the program's own, so the test adds no entry to it).
    auto two = engine::GameObject::create("uiLianMengActivityOpen");
    held.push_back(engine::GameObject::create("nodeWindow", two.get()));
    engine::GameObject* window = held.back().get();
    std::vector<engine::Text*> buttons;
    // Builds two branches, nodeMoney/btnOpen/txtName and nodeGold/btnOpen/txtName, which differ
    // only in their first node.
    for (const char* n : {"nodeMoney", "nodeGold"}) {
        engine::GameObject* at = window;
        for (const char* name : {n, "btnOpen", "txtName"}) {
            held.push_back(engine::GameObject::create(name, at));
            at = held.back().get();
        }
        buttons.push_back(&at->addComponent<engine::Text>());
    }
    // Each filled node counts, so one text id on two paths gives 2.
    EXPECT_EQ(game::preloadObject("UILianMengActivityOpen", *two), 2);
    EXPECT_EQ(buttons[0]->text, "开启");
    EXPECT_EQ(buttons[1]->text, "开启");
}

// Counts its start calls, so the test can tell a start that is deferred to the next frame from one
// made during loading.
class ChildProbe : public game::UIBase {
public:
    int starts = 0;
    void start(const game::OpenArgs&) override { ++starts; }
};

TEST_F(UITest, ChildPanelLoadsUnderTheWindowStartsLaterAndClosesWithIt) {
    // The panel is registered with the prefab name uiChild; its bundle is ui_uichild, the name
    // whose references are counted below.
    game::UIChildPanel->add("UIChildFixture", "uiChild", [] { return std::make_shared<ChildProbe>(); });
    auto w = open("UIFull");
    auto child =
        std::dynamic_pointer_cast<ChildProbe>(w->loadChildPanel("UIChildFixture", game::makeArgs(1)));
    ASSERT_TRUE(child);
    EXPECT_EQ(child->root()->parent(), w->root());
    EXPECT_EQ(child->starts, 0);
    frame();
    EXPECT_EQ(child->starts, 1);
    EXPECT_TRUE(child->_started);
    // The child panel does not appear among the open windows; it belongs to UIFull alone and is
    // closed through it.
    EXPECT_EQ(openKeys(), (std::vector<std::string>{"UIGuide", "UIFull"}));
    EXPECT_EQ(game::resMgr->refCountOf("ui_uichild"), 1);
    uiMgr->closeUIInstance(w);
    EXPECT_FALSE(child->isOpen());
    EXPECT_EQ(game::resMgr->refCountOf("ui_uichild"), 0);
}

// The pops: the window pop grows past full size and settles (0 → 1.1 → 1, 0.1 s each), its close
// swells and shrinks away (1 → 1.1 → 0); the simple pops go 0 → 1 and 1 → 0 in 0.1 s, the
// closing one closing the window after its callback. While a guide step runs none animates.
TEST_F(UITest, PopsGrowAndShrinkInTheirStepsAndNotWhileAGuideStepRuns) {
    auto w = open("UIFull");
    frame();
    // Held, so its scale can still be read once the close has let the window's tree go.
    const std::shared_ptr<engine::GameObject> node = w->getObj("nodeWindow")->shared();
    // The lambda copies the shared pointer, so it can read the scale even after the window has
    // closed.
    auto scale = [node] { return node->scale().x; };
    int done = 0;
    game::scaleNode(true, *node, [&] { ++done; });
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    // Two frames of 0.05 s make one 0.1 s step. At the peak of 1.1 the callback must not have run
    // yet; it belongs to the end of the second step.
    frames(2, 0.05);
    EXPECT_NEAR(scale(), 1.1f, 1e-4);
    EXPECT_EQ(done, 0);
    frames(2, 0.05);
    EXPECT_NEAR(scale(), 1.0f, 1e-4);
    EXPECT_EQ(done, 1);
    game::scaleNode(false, *node, [&] { ++done; });
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    frames(2, 0.05);
    EXPECT_NEAR(scale(), 1.1f, 1e-4);
    frames(2, 0.05);
    EXPECT_NEAR(scale(), 0.0f, 1e-4);
    EXPECT_EQ(done, 2);

    int opened = 0;
    // Unlike scaleNode, which takes a plain callback, the window's own pops pass the window itself
    // to theirs.
    w->scaleToOpen(node.get(), [&](game::UIBase& self) {
        ++opened;
        EXPECT_EQ(&self, w.get());
    });
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    frames(2, 0.05);
    EXPECT_NEAR(scale(), 1.0f, 1e-4);
    EXPECT_EQ(opened, 1);
    int closing = 0;
    w->scaleToClose(node.get(), [&](game::UIBase& self) {
        ++closing;
        EXPECT_TRUE(self.isOpen()) << "the callback comes before the close";
    });
    // Half of the 0.1 s is over and the window must still be open; the second frame ends the
    // shrink, runs the callback and closes it.
    frame(0.05);
    EXPECT_TRUE(w->isOpen());
    frame(0.05);
    EXPECT_NEAR(scale(), 0.0f, 1e-4);
    EXPECT_EQ(closing, 1);
    EXPECT_FALSE(w->isOpen());

    // Set only now because the steps above need the animations to run; from here on the pops must
    // skip them.
    game::uiFrameworkHooks->isGuideRunning = [] { return true; };
    auto again = open("UIFull");
    frame();
    engine::GameObject* pop = again->getObj("nodeWindow");
    // 0.5 is neither the start nor the end of a pop, so any write to the scale would show in the
    // last check.
    pop->setScale(engine::Vec3::uniform(0.5f));
    int instant = 0;
    game::scaleNode(true, *pop, [&] { ++instant; });
    again->scaleToOpen(pop, [&](game::UIBase&) { ++instant; });
    // No frame runs after the two calls, so both callbacks must have been made inside them.
    EXPECT_EQ(instant, 2);
    EXPECT_FLOAT_EQ(pop->scale().x, 0.5f) << "no pop while a guide step runs";
}

// No frame follows the call, so the callback and then the close must both have happened before
// scaleToClose returned.
TEST_F(UITest, ScaleToCloseDuringAGuideStepClosesAtOnceAfterTheCallback) {
    game::uiFrameworkHooks->isGuideRunning = [] { return true; };
    auto w = open("UIFull");
    frame();
    bool called = false;
    w->scaleToClose(w->getObj("nodeWindow"), [&](game::UIBase& self) {
        called = true;
        EXPECT_TRUE(self.isOpen());
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(w->isOpen());
}

TEST_F(UITest, ButtonGreyTintsAndStopsClicks) {
    auto w = open("UIFull");
    engine::GameObject* btn = w->getObj("nodeWindow/btnClose");
    // Puts the grey shader on the button's image; the tint and the click state are set separately
    // by setButtonGray.
    w->enableButtonGray(btn);
    EXPECT_EQ(btn->getComponent<engine::Image>()->shader, "QXV/SpriteGray");
    w->setButtonGray(btn, true);
    EXPECT_EQ(btn->getComponent<engine::Image>()->color, engine::Color::black());
    EXPECT_FALSE(btn->getComponent<engine::Button>()->interactable);
    w->setButtonGray(btn, false);
    EXPECT_TRUE(btn->getComponent<engine::Button>()->interactable);
}

class BoxTest : public UITest {
protected:
    // The item model loaded from its rows; the frames of t_global row 16 are named unlike any
    // fallback, so a box that does not draw from the model shows the wrong frame.
    BoxTest() {
        // The second number of a row is the item's quality: 100 has 4, 101 has 9, 102 has 8 and
        // 103 has 3. Item 3 supplies the icon expected for gold.
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_item", itemSamples::itemTable({{3, 1, 1, "atlas_common", "com_ziyuan003"},
                                              {100, 4, 1, "atlas_common", "com_icon_a"},
                                              {101, 9, 1, "atlas_common", "com_icon_a"},
                                              {102, 8, 1, "atlas_common", "com_icon_a"},
                                              {103, 3, 1, "atlas_common", "com_icon_a"}})));
        // The value lists the atlas first and then the frames from quality 1 up, so item 100 with
        // quality 4 shows frame_q4.
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson("t_global", R"({"columns":["n_sid","value"],"rows":[
                [16,"atlas_item,frame_q1,frame_q2,frame_q3,frame_q4"]]})"));
        // The item model is built from the table rows, so both tables have to be loaded before
        // this call.
        game::itemData->loadAll({}, {});
    }
    std::string number(const game::UIBoxPtr& box) {
        return box->txtNumber->getComponent<engine::Text>()->text;
    }
};

TEST_F(BoxTest, AmountsShowInTheirBoxForms) {
    auto w = open("UIFull");
    engine::GameObject* parent = w->getObj("nodeWindow/nodeIcons");
    struct Case {
        std::int64_t amount;
        // From ten thousand up the amount is shown in units of 万, so 12000 gives 1.2万; 500 stays
        // as digits, and zero or less leaves the label empty.
        const char* item;
    } cases[] = {{12000, "1.2万"}, {500, "500"}, {0, ""}, {-1, ""}};
    for (const Case& c : cases) {
        auto box = w->loadItemBox(parent, 100, c.amount);
        EXPECT_EQ(number(box), c.item) << c.amount;
        w->unloadItemBox(box);
    }
    auto box = w->loadItemBox(parent, 100, 1);
    EXPECT_EQ(box->imgIcon->getComponent<engine::Image>()->sprite, "com_icon_a");
    EXPECT_EQ(box->imgBorder->getComponent<engine::Image>()->sprite, "frame_q4");
    // An item the model does not know: an empty icon, the amount, no click.
    auto unknown = w->loadItemBox(parent, 404, 7);
    EXPECT_EQ(unknown->imgIcon->getComponent<engine::Image>()->sprite, "");
    EXPECT_EQ(number(unknown), "7");
    // The tap's result is not checked; what matters is that no detail window opens for an item
    // without a row.
    host::tap(*unknown->go.get(), "imgIcon");
    EXPECT_FALSE(uiMgr->findWindow("UIItemDetail"));
    w->unloadItemBox(unknown);
    w->unloadItemBox(box);
    // Unloading clears the box's node reference, which is how the second unload finds nothing left
    // to do.
    EXPECT_FALSE(box->go);
    w->unloadItemBox(box);  // twice: nothing
}

TEST_F(BoxTest, AwardBoxAppliesTheActivityRateAndResourceKindsUseTheirItem) {
    // Doubles the amount for activity 9 only, so 500 becomes 1000 in the first box and stays 500
    // in the second, which names no activity.
    game::uiFrameworkHooks->getActivityRatedNum = [](int, std::int64_t, std::int64_t num, std::int64_t act) {
        return act == 9 ? num * 2 : num;
    };
    auto w = open("UIFull");
    engine::GameObject* parent = w->getObj("nodeWindow/nodeIcons");
    auto rated = w->loadAwardBox(parent, game::EAwardType::Gold, 0, 500, {}, 9);
    EXPECT_EQ(number(rated), "1000");
    // Gold is passed with id 0, so this icon can only come from the row of item 3, the item that
    // stands for the resource.
    EXPECT_EQ(rated->imgIcon->getComponent<engine::Image>()->sprite, "com_ziyuan003");
    auto plain = w->loadAwardBox(parent, game::EAwardType::Gold, 0, 500);
    EXPECT_EQ(number(plain), "500");
}

TEST_F(BoxTest, ItemBoxWithoutHandlerOpensTheItemDetailWindow) {
    auto w = open("UIFull");
    frame();
    auto box = w->loadItemBox(w->getObj("nodeWindow/nodeIcons"), 100, 2);
    EXPECT_EQ(host::tap(*box->go.get(), "imgIcon"), host::InputResult::Done);
    auto detail = std::dynamic_pointer_cast<ProbeWindow>(uiMgr->getUI("UIItemDetail"));
    ASSERT_TRUE(detail && detail->isOpen());
    // The start of the detail window comes with the next frame, so its log entry can be read only
    // after this.
    frame();
    EXPECT_EQ(detail->log->calls[1], "start:1");
}

// Retainer and confidante boxes: the head picture, the portrait frame, the amount in plain digits,
// and the award box choosing them by kind.
TEST_F(BoxTest, PortraitBoxesShowTheHeadThePortraitFrameAndPlainDigits) {
    // The row fills both head and bsxImg with different names, so a box that reads the wrong
    // column fails.
    EXPECT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_menke", R"({"columns":["n_id","head","bsxImg"],"rows":[[21,"menke_head_1","menke_bsx_1"]]})"));
    EXPECT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_confidante", R"({"columns":["n_id","headIcon"],"rows":[[31,"hy_head_1"]]})"));
    auto w = open("UIFull");
    engine::GameObject* parent = w->getObj("nodeWindow/nodeIcons");
    auto sprite = [](const engine::GameObjectRef& ref) { return ref->getComponent<engine::Image>()->sprite; };
    struct Case {
        const char* name;
        int type;
        std::int64_t sid;
        const char* head;
    } cases[] = {
        {"retainer", game::EAwardType::Menke, 21, "menke_head_1"},
        {"retainer skill experience", game::EAwardType::Menke_SkillExp, 21, "menke_head_1"},
        {"retainer book experience", game::EAwardType::Menke_BookExp, 21, "menke_head_1"},
        {"confidante", game::EAwardType::Wife, 31, "hy_head_1"},
        {"confidante charm", game::EAwardType::Wife_ML, 31, "hy_head_1"},
    };
    // Each of the five kinds is tried with 12000, 0 and -1; the first must stay "12000" and the
    // other two leave the label empty.
    for (const Case& c : cases) {
        for (const auto& [amount, shown] : std::vector<std::pair<std::int64_t, std::string>>{
                 {12000, "12000"}, {0, ""}, {-1, ""}}) {
            auto box = w->loadAwardBox(parent, c.type, c.sid, amount);
            EXPECT_EQ(sprite(box->imgIcon), c.head) << c.name;
            EXPECT_EQ(sprite(box->imgBorder), "item_box006") << c.name;
            EXPECT_EQ(number(box), shown) << c.name << " " << amount;
            w->unloadAwardBox(box);
        }
    }
    // The item box of the same amount takes the ten-thousand form.
    auto item = w->loadAwardBox(parent, game::EAwardType::Item, 100, 12000);
    // The same 12000 that a portrait box shows in full is shortened here, so the two forms are
    // chosen by the kind of award and not by the amount.
    EXPECT_EQ(number(item), "1.2万");
}

TEST_F(BoxTest, QualityEffectsStartAboveThreeAndCapAtEight) {
    // Asking for the effect of quality 4, which the fixture does not have, logs an error on
    // purpose.
    expectNoErrors = false;
    auto w = open("UIFull");
    EXPECT_EQ(w->loadItemQualityEffect(3, w->root()), nullptr);
    EXPECT_EQ(w->loadItemQualityEffect(103, w->root()), nullptr) << "quality 3";
    // At quality 3 and below no load is attempted, so nothing is logged. The check must precede
    // the quality 4 case, whose message contains the same word.
    EXPECT_FALSE(takeError("itemQuality"));
    EXPECT_EQ(w->loadItemQualityEffect(100, w->root()), nullptr);  // the fixture ships no quality 4
    EXPECT_TRUE(takeError("找不到特效:itemQuality4"));
    // Qualities 8 and above share the effect of 8, under the given parent.
    engine::GameObject* parent = w->getObj("nodeWindow/nodeIcons");
    // Item 102 has quality 8 and takes that effect directly; item 101 has quality 9 and is capped
    // to it.
    for (std::int64_t sid : {102, 101}) {
        engine::GameObject* effect = w->loadItemQualityEffect(sid, parent);
        ASSERT_NE(effect, nullptr) << sid;
        EXPECT_EQ(effect->name(), "itemQuality8") << sid;
        EXPECT_EQ(effect->parent(), parent) << sid;
    }
    // Both items loaded the same effect, the second time from the cache, so the bundle holds a
    // single reference.
    EXPECT_EQ(game::resMgr->refCountOf("eff_itemquality8"), 1) << "one resource, one reference";
}

}  // namespace
}  // namespace test
