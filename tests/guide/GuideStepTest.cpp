// A guide step on the screen: the overlay's shapes by holes and dialog, lifting a control and
// giving it back, the click that ends the wait, and the story player.

#include "guide/GuideTestSupport.h"

namespace guidetest {
namespace {

using game::GuideStatus;

// One step with holes, a lifted target with its arrow and a tip; it saves itself and the step
// after it. The second hole lacks a number, the second target its flag: both dropped.
constexpr const char* kPointStep =
    R"([100, "", "", 0, "UIHouse", "", "", "", [-1], [-1], [100, 101], "10,20,100,50,2;5,5,5,5", 128,
        "nodeList/btnA=1;nodeList/btnFirst", [0, 200, 400, 120, 9953], -1, 0])";

TEST_F(GuideTest, HoleStepLiftsItsTargetWaitsForOneClickAndGivesTheControlBack) {
    auto house = openTarget("UIHouse");
    engine::GameObject* list = node(*house, "nodeList");
    engine::GameObject* btnA = node(*house, "nodeList/btnA");
    loadGuide(kPointStep);
    game::guideData->checkActivable();
    ASSERT_EQ(current(), 100);
    EXPECT_EQ(step(100).status, GuideStatus::Click);
    EXPECT_EQ(layers(), "110");  // click and mask layers on, no input block
    auto o = overlay();
    EXPECT_EQ(o->mask()->hollws(), (std::vector<host::HoleRect>{{10, 20, 100, 50}}));
    EXPECT_EQ(o->mask()->shader, "QXV/SpriteHoles");
    engine::GameObject* generate = node(*o, "layer2/nodeDynamic/generate");
    ASSERT_EQ(generate->childCount(), 2u);  // the border of style 2 (dynamic) and the arrow
    EXPECT_EQ(generate->child(0)->name(), "nodeBorderDynamic");
    EXPECT_EQ(generate->child(0)->position(), (engine::Vec3{10, 20, 0}));
    EXPECT_EQ(generate->child(0)->size(), (engine::Vec2{100, 50}));
    EXPECT_EQ(generate->child(1)->name(), "nodeArrow");
    EXPECT_EQ(generate->child(1)->position(), (engine::Vec3{130, 160, 0}));
    // Lifted: under the overlay's holder, at the same place on screen.
    EXPECT_EQ(btnA->parent(), node(*o, "layer2/nodeDynamic/buttons"));
    EXPECT_EQ(btnA->position(), (engine::Vec3{130, 160, 0}));
    EXPECT_EQ(o->mask()->gameObject().getComponent<engine::Image>()->color.a, 128.0f / 255.0f);
    EXPECT_TRUE(shown(*o, "layer2/nodeTips"));
    EXPECT_EQ(node(*o, "layer2/nodeTips/txtDesc")->getComponent<engine::RichText>()->text, "选择一位红颜。");

    // The mask and the click layer do not end the wait of a step with targets.
    tap(*o, "layer1");
    tick();
    EXPECT_EQ(step(100).status, GuideStatus::Click);
    // The lifted control does, and runs its window's handler.
    EXPECT_TRUE(btnA->getComponent<engine::Button>()->click());
    EXPECT_EQ(house->clicks["nodeList/btnA"], 1);
    EXPECT_EQ(step(100).status, GuideStatus::Click);  // the click only clears the flag
    tick();
    EXPECT_TRUE(step(100).isFinish());
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(layers(), "000");
    EXPECT_EQ(generate->childCount(), 0u);
    EXPECT_TRUE(o->mask()->hollws().empty());
    // Back in its window: parent, place among its siblings, position and click binding.
    EXPECT_EQ(btnA->parent(), list);
    EXPECT_EQ(btnA->siblingIndex(), 1);
    EXPECT_EQ(btnA->position(), (engine::Vec3{30, -40, 0}));
    EXPECT_TRUE(tap(*house, "nodeList/btnA"));
    EXPECT_EQ(house->clicks["nodeList/btnA"], 2);
    // The save: 7600/6 with a count of 4 and sid, 1 for each step.
    const auto at = net->findSent(7600, 6);
    ASSERT_TRUE(at);
    host::ByteBuffer b = net->fields(*at);
    EXPECT_EQ(b.ReadShort(), 4);
    for (int expected : {100, 1, 101, 1}) EXPECT_EQ(b.ReadInt(), expected);
}

TEST_F(GuideTest, ShapesByHolesAndDialog) {
    struct Case {
        const char* what;
        const char* holes;
        int dialog;
        bool storyOpened;
        GuideStatus beforeStoryCloses;  // after the start
        GuideStatus afterStoryCloses;   // after the story closed and a frame
        const char* layersWhileWaiting;
    };
    const std::vector<Case> cases = {
        {"no holes, no dialog", "", -1, false, GuideStatus::Complete, GuideStatus::Complete, "000"},
        {"no holes, story 0", "", 0, true, GuideStatus::Dialog, GuideStatus::Complete, "110"},
        {"holes, no dialog", "1,2,3,4,1", -1, false, GuideStatus::Click, GuideStatus::Click, "110"},
        {"holes, story 7", "1,2,3,4,1", 7, true, GuideStatus::Click, GuideStatus::Click, "110"},
    };
    openTarget("UIHouse");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadGuide(std::string(R"([300, "", "", 0, "UIHouse", "", "", "", [-1], [-1], [], ")") + c.holes +
                  R"(", 200, "", [-1], )" + std::to_string(c.dialog) + ", 0]");
        game::guideData->checkActivable();
        EXPECT_EQ(step(300).status, c.beforeStoryCloses);
        EXPECT_EQ(layers(), c.layersWhileWaiting);
        auto story = game::uiMgr->getUIAs<StoryWindow>("UIJuqing");
        const bool opened = story && story->isOpen();
        EXPECT_EQ(opened, c.storyOpened);
        if (opened) {
            ASSERT_EQ(story->args.size(), 5u);
            EXPECT_EQ(std::any_cast<int>(story->args[0]), c.dialog);
            EXPECT_EQ(std::any_cast<bool>(story->args[2]), std::string(c.holes).empty());
            game::uiMgr->closeUIConfig("UIJuqing");
        }
        tick(2);
        EXPECT_EQ(step(300).status, c.afterStoryCloses);
        if (step(300).status == GuideStatus::Click) {
            // One click ends it; a story still open then closes with the step.
            if (c.dialog >= 0) game::uiMgr->openUI("UIJuqing", true, game::makeArgs(1));
            tap(*overlay(), "layer1");  // no targets: the click layer counts
            tick(2);
            EXPECT_TRUE(step(300).isFinish());
            EXPECT_TRUE(game::uiMgr->isUIConfigExistOpenList("UIJuqing").empty());
        }
        EXPECT_EQ(layers(), "000");
    }
}

TEST_F(GuideTest, DelayBlocksInputThenWaitsForItsWindowWithTheMaskShown) {
    loadGuide(
        R"([400, "", "", 0, "UIOther", "", "", "", [-1], [-1], [], "1,2,3,4,2", 200, "", [-1], -1, 500])");
    openTarget("UIHouse");
    // Chained in: the step's window is not open.
    game::guideData->guide = game::guideData->guides.at(400);
    game::guideData->update();
    EXPECT_EQ(step(400).status, GuideStatus::Delay);
    EXPECT_EQ(layers(), "101");  // delay running: click layer and input block
    tick(30);                    // 0.6 s
    EXPECT_EQ(step(400).status, GuideStatus::Delay);
    EXPECT_EQ(layers(), "111");  // dimmed without holes while it waits for its window
    EXPECT_TRUE(overlay()->mask()->hollws().empty());
    openTarget("UIOther");
    tick();
    EXPECT_EQ(step(400).status, GuideStatus::Click);
    EXPECT_EQ(layers(), "110");
    EXPECT_EQ(overlay()->mask()->hollws(), (std::vector<host::HoleRect>{{1, 2, 3, 4}}));
}

TEST_F(GuideTest, AStepIsNotLeftWaitingForAStoryOrATargetThatNeverCame) {
    // A story already plays, so the step's own does not open: the full-dialog step would wait
    // for a close that never comes.
    openTarget("UIHouse");
    game::uiMgr->openUI("UIJuqing", true, game::makeArgs(1));
    frame();
    loadGuide(R"([500, "", "", 0, "UIHouse", "", "", "", [-1], [-1], [], "", 200, "", [-1], 5000, 0],
                 [501, "", "", 0, "UIHouse", "", "", "", [500], [-1], [], "1,1,1,1,1", 200, "nodeList/btnMissing=1", [-1], -1, 0])");
    game::guideData->guide = game::guideData->guides.at(500);  // a chain's follower
    game::guideData->update();
    EXPECT_TRUE(step(500).isFinish());
    EXPECT_EQ(takeErrors(),
              (std::vector<std::string>{"openUI -> uiName \"UIJuqing\" was opened",
                                        "guide 500: story 5000 did not open; the step goes on without it"}));
    game::uiMgr->closeUIConfig("UIJuqing");
    frame();
    // A target that is not there: nothing lifted, so the click layer ends the wait.
    game::guideData->checkActivable();
    ASSERT_EQ(current(), 501);
    EXPECT_EQ(takeErrors(),
              (std::vector<std::string>{"guide 501: no target nodeList/btnMissing in UIHouse"}));
    tap(*overlay(), "layer1");
    tick();
    EXPECT_TRUE(step(501).isFinish());
}

}  // namespace
}  // namespace guidetest
