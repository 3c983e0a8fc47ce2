// The guide's driver: progress from the client states, the opening-story gate, pause and resume,
// chains, and the configuration errors it logs instead of stopping the client.

#include "guide/GuideTestSupport.h"

#include "client/common/windowHooks.h"
#include "client/framework/reconnect.h"
#include "client/scene/MainCityScene.h"
#include "records/SnapshotSample.h"
#include "client/ui/reveal/UIHuoDeHongYan.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <set>

namespace guidetest {
namespace {

using game::GuideStatus;

// A chain on UIHouse (601, which opens UIOther when it ends, -> 602 on UIOther) and a second head
// on UIHouse (610). 601 and 610 have a hole and wait for a click; 602 runs through once its window
// has started.
constexpr const char* kChains =
    R"([601, "", "", 0, "UIHouse", "", "", "open=UIOther", [-1], [602], [], "1,1,1,1,1", 200, "", [-1], -1, 0],
       [602, "", "", 0, "UIOther", "", "", "", [601], [-1], [], "", 200, "", [-1], -1, 0],
       [610, "", "", 0, "UIHouse", "", "", "", [-1], [-1], [], "2,2,2,2,2", 200, "", [-1], -1, 0])";

using test::samples::playerStates;

TEST_F(GuideTest, ClientStatesWhoseKeyIsASidMarkThatStepCompleteWhateverTheValue) {
    struct Case {
        const char* what;
        std::vector<game::p_player_states> list;
        std::vector<GuideStatus> expected;  // 601, 602, 610
    };
    const std::vector<Case> cases = {
        {"empty", {}, {GuideStatus::Enable, GuideStatus::Enable, GuideStatus::Enable}},
        {"value 0 counts",
         playerStates({{602, 0}}),
         {GuideStatus::Enable, GuideStatus::Complete, GuideStatus::Enable}},
        {"keys that are no sid",
         playerStates({{9001, 1}, {1314, 3}}),
         {GuideStatus::Enable, GuideStatus::Enable, GuideStatus::Enable}},
        {"two",
         playerStates({{601, 1}, {610, 1}}),
         {GuideStatus::Complete, GuideStatus::Enable, GuideStatus::Complete}},
    };
    for (const Case& c : cases) {
        loadGuide(kChains, c.list);
        EXPECT_EQ((std::vector<GuideStatus>{step(601).status, step(602).status, step(610).status}),
                  c.expected)
            << c.what;
    }
    // The store's login fill reaches the driver through its slot, with the record's list.
    game::gameDataManager->hooks.guideLoadStatus(playerStates({{610, 1}}));
    EXPECT_TRUE(step(610).isFinish());
    EXPECT_FALSE(step(601).isFinish());
}

TEST_F(GuideTest, NoStepStartsBeforeTheOpeningStoryIsStored) {
    game::gameDataManager->playerInfo.clientStates.erase(9001);
    loadGuide(kChains);
    openTarget("UIHouse");  // its start re-checks
    game::guideData->checkActivable();
    EXPECT_EQ(current(), 0);
    game::gameDataManager->playerInfo.clientStates[9001] = 1;
    game::guideData->checkActivable();
    EXPECT_EQ(current(), 601);
}

TEST_F(GuideTest, WindowStartsRepliesAndClosesReachTheStartCheckThroughTheFrameworkSlots) {
    loadGuide(kChains);
    earlierPass.clear();
    openTarget("UIHouse");  // afterStart runs the re-check slot
    EXPECT_EQ(current(), 601);
    // What was in the slot before runs first, before the step started.
    EXPECT_EQ(earlierPass, std::vector<bool>{false});
    // A reply reaches the slot too; the earlier pass still runs while a step is current.
    game::guideData->saveStatus({5});
    reply(7600, 6);
    EXPECT_EQ(earlierPass, (std::vector<bool>{false, true}));
    // The running flag and the click report are the framework's slots too.
    EXPECT_TRUE(game::uiFrameworkHooks->guideRunning());
}

TEST_F(GuideTest, AChainedStepStartsInTheSameUpdateAndAChainEndStartsTheNextHead) {
    loadGuide(kChains);
    openTarget("UIHouse");
    ASSERT_EQ(current(), 601);
    tap(*overlay(), "layer1");
    game::guideData->update();
    // 601 ended and opened UIOther; 602 started in the same update and waits for that window.
    EXPECT_TRUE(step(601).isFinish());
    EXPECT_EQ(current(), 602);
    EXPECT_EQ(step(602).status, GuideStatus::Delay);  // waits for UIOther to start
    frame();                                          // UIOther starts: its afterStart re-checks
    game::guideData->update();
    EXPECT_TRUE(step(602).isFinish());
    EXPECT_EQ(current(), 0);
    game::uiMgr->closeUIConfig("UIOther");
    frame();
    EXPECT_EQ(current(), 610);  // the close's start check
    EXPECT_EQ(step(610).status, GuideStatus::Click);
}

TEST_F(GuideTest, AfterAChainEndsAnotherStepOfTheSameWindowStartsInThatUpdate) {
    loadGuide(R"([701, "", "", 0, "UIHouse", "", "", "", [-1], [-1], [], "1,1,1,1,1", 200, "", [-1], -1, 0],
                 [702, "", "", 0, "UIHouse", "", "", "", [-1], [-1], [], "2,2,2,2,2", 200, "", [-1], -1, 0])");
    openTarget("UIHouse");
    ASSERT_EQ(current(), 701);  // one of the two
    tap(*overlay(), "layer1");
    game::guideData->update();
    EXPECT_TRUE(step(701).isFinish());
    EXPECT_EQ(current(), 702);
    EXPECT_EQ(step(702).status, GuideStatus::Click);
    EXPECT_EQ(overlay()->mask()->hollws(), (std::vector<host::HoleRect>{{2, 2, 2, 2}}));
}

TEST_F(GuideTest, PausedClicksAreIgnoredAndResumeAwaitsAnotherClick) {
    loadGuide(kChains);
    auto house = openTarget("UIHouse");
    ASSERT_EQ(current(), 601);
    // The reconnect prompt pauses through its slot.
    game::reconnectHooks->pauseGuide();
    tap(*overlay(), "layer1");
    tap(*house, "btnOther");
    tick(3);
    EXPECT_EQ(step(601).status, GuideStatus::Click);
    game::gameDataManager->hooks.guideResume();  // a successful reconnect
    EXPECT_FALSE(game::guideData->paused);
    tick();
    EXPECT_EQ(step(601).status, GuideStatus::Click);  // still waiting: the paused clicks are gone
    tap(*house, "btnOther");                          // any reported control counts
    tick();
    EXPECT_TRUE(step(601).isFinish());
}

TEST_F(GuideTest, ANewLoginDropsAPauseAndTheStepLeftOnTheOverlay) {
    loadGuide(kChains);
    auto house = openTarget("UIHouse");
    ASSERT_EQ(current(), 601);
    game::reconnectHooks->pauseGuide();
    // The player gives up the reconnect and logs in again: without the exit flow.
    loadGuide(kChains, playerStates({{601, 1}}));
    EXPECT_FALSE(game::guideData->paused);
    EXPECT_FALSE(overlay()->isShown());
    EXPECT_EQ(layers(), "000");
    // The new login's first startable step on the residence runs.
    game::guideData->checkActivable();
    EXPECT_EQ(current(), 610);
    EXPECT_EQ(layers(), "110");
}

TEST_F(GuideTest, TheExitFlowDropsTheStepAndHidesTheOverlay) {
    loadGuide(kChains);
    openTarget("UIHouse");
    ASSERT_EQ(current(), 601);
    game::reconnectHooks->clearGuide();
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(layers(), "000");
}

TEST_F(GuideTest, WithTheGuideSwitchedOffNoStepStartsButTheCurrentOneGoesOn) {
    loadGuide(kChains);
    openTarget("UIHouse");
    ASSERT_EQ(current(), 601);
    game::gameDef->GuideEnable = false;
    tap(*overlay(), "layer1");
    game::guideData->update();
    EXPECT_TRUE(step(601).isFinish());
    EXPECT_EQ(current(), 602);
    frame();
    game::guideData->update();
    game::uiMgr->closeUIConfig("UIOther");
    frame();
    EXPECT_EQ(current(), 0);  // 610 does not start
    EXPECT_EQ(step(610).status, GuideStatus::Enable);
    game::gameDef->GuideEnable = true;
}

TEST_F(GuideTest, ConfigurationErrorsAreLoggedWithTheirMessageAndTheRestOfTheGuideRuns) {
    loadGuide(R"([801, "", "", 0, "UINoWindow", "", "", "", [-1], [-1], [], "", 200, "", [-1], -1, 0],
                 [802, "", "", 0, "UIHouse", "message=ShowNewWife", "", "", [-1], [-1], [], "", 200, "", [-1], -1, 0],
                 [803, "", "", 0, "UIHouse", "", "", "", [-1], [804], [], "1,1,1,1,1", 200, "", [-1], -1, 0],
                 [804, "", "", 0, "UIHouse", "", "", "", [-1], [-1], [], "", 200, "", [-1], -1, 0])",
              playerStates({{804, 1}}));
    EXPECT_EQ(takeErrors(),
              (std::vector<std::string>{
                  "guide config error in row 801: 引导步骤的界面未注册：UINoWindow",
                  "guide config error in row 802: condition not exist of commandData，name=message"}));
    EXPECT_EQ(game::guideData->guides.count(801), 0u);
    openTarget("UIHouse");
    ASSERT_EQ(current(), 803);
    tap(*overlay(), "layer1");
    game::guideData->update();
    // Its only follower is finished: logged once, and the chain ends instead of holding the
    // overlay for ever.
    EXPECT_EQ(takeErrors(), (std::vector<std::string>{"guide config error sid=803"}));
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(layers(), "000");
    tick(3);
    EXPECT_TRUE(takeErrors().empty());
    // An operator the comparison does not know: logged at every test, the step keeps its status.
    loadGuide(
        R"([805, "", "", 0, "UIHouse", "newlevel=>1", "", "", [-1], [-1], [], "", 200, "", [-1], -1, 0])");
    game::guideData->checkActivable();
    EXPECT_EQ(takeErrors(), (std::vector<std::string>{"guide start check: 未知的比较符号：=>"}));
    EXPECT_EQ(step(805).status, GuideStatus::Enable);
}

}  // namespace
}  // namespace guidetest

namespace guidetest {
namespace {

TEST_F(GuideTest, TheShippedFirstChainBuildsAndItsFirstStepRunsOnTheResidence) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/t_guide.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_guide", text));
    game::guideData->loadStatus({});
    ASSERT_EQ(game::guideData->guides.size(), 8u);
    EXPECT_EQ(step(10104).save, (std::vector<int>{10101, 10102, 10103, 10104}));
    // The chain goes on in the confidante list and the detail window, whose favor it points at.
    EXPECT_EQ(step(10201).targets,
              (std::vector<game::GuideTarget>{{"nodeBack/listHongYan/View/Content/item0", true}}));
    EXPECT_EQ(step(10203).targets,
              (std::vector<game::GuideTarget>{{"nodeButton/nodeChongXing/btnChongXing", true}}));
    EXPECT_EQ(step(10203).save,
              (std::vector<int>{10101, 10102, 10103, 10104, 10200, 10201, 10202, 10203, 10204, 10205}));
    EXPECT_EQ(step(10104).targets,
              (std::vector<game::GuideTarget>{
                  {"Scroll View/Viewport/Content/nodeBg/imgBg4/nodeNpc/nodeHongYan/btnNpc", true}}));
    // The residence's first step reveals the confidante (her shipped popup) and hands over to the
    // step that waits for the popup to close; the player dismisses it after its 2 s delay.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_confidante", R"({"columns": ["n_id", "n_name", "n_unlockDialogue", "n_identityDes", "n_Glamour",
        "n_introduce", "bsxImg"], "rows": [[1219, 1014, 1419, 1114, 60, 1214, ""]]})"));
    openTarget("UIHouse");
    EXPECT_TRUE(step(10101).isFinish());
    auto popup = game::uiMgr->getUIAs<game::UIHuoDeHongYan>("UIHuoDeHongYan");
    ASSERT_TRUE(popup && popup->isOpen());
    EXPECT_EQ(current(), 10102);
    for (int i = 0; i < 20; ++i) tick();  // 0.4 s: the popup is still up, the step still waits
    EXPECT_EQ(step(10102).status, game::GuideStatus::Enable);
    for (int i = 0; i < 90; ++i) frame();  // past the popup's delay
    ASSERT_TRUE(tap(*popup, "imgMask"));
    tick(2);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(current(), 10102);
    EXPECT_NE(step(10102).status, game::GuideStatus::Enable);
    // Its dialogue is story 5000.
    auto story = game::uiMgr->getUIAs<StoryWindow>("UIJuqing");
    ASSERT_TRUE(story && story->isOpen());
    ASSERT_FALSE(story->args.empty());
    EXPECT_EQ(std::any_cast<int>(story->args[0]), 5000);
}

// A step's dialogue that t_storyLine lacks closes at once, and the step goes on without it.
TEST_F(GuideTest, EveryShippedGuideDialogueIsAStory) {
    auto rows = [](const std::string& table) {
        std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/" + table + ".json");
        return nlohmann::json::parse(file)["rows"];
    };
    std::set<std::int64_t> stories;
    for (const auto& row : rows("t_storyLine")) stories.insert(row[0].get<std::int64_t>());
    std::vector<std::int64_t> dialogues, missing;
    for (const auto& row : rows("t_guide")) {
        const std::int64_t dialog = row[15].get<std::int64_t>();
        if (dialog < 0) continue;
        dialogues.push_back(dialog);
        if (!stories.count(dialog)) missing.push_back(dialog);
    }
    EXPECT_EQ(dialogues, (std::vector<std::int64_t>{5000, 5001, 5002}));
    EXPECT_EQ(missing, std::vector<std::int64_t>{});
}

}  // namespace
}  // namespace guidetest

namespace guidetest {
namespace {

TEST_F(GuideTest, LeavingTheMainCityGivesTheLiftedControlsBackAndEmptiesTheOverlay) {
    loadGuide(
        R"([900, "", "", 0, "UIHouse", "", "", "", [-1], [-1], [], "1,1,1,1,1", 200, "nodeList/btnA=1", [-1], -1, 0])");
    openTarget("UIHouse");
    ASSERT_EQ(current(), 900);
    engine::GameObject* buttons = node(*overlay(), "layer2/nodeDynamic/buttons");
    ASSERT_EQ(buttons->childCount(), 1u);  // btnA, lifted
    game::MainCityScene().exitScene();     // a return to the login scene
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(layers(), "000");
    EXPECT_EQ(overlay()->mask()->hollws(), std::vector<host::HoleRect>{});
    EXPECT_EQ(buttons->childCount(), 0u);  // back in the residence, which closed with it
    EXPECT_TRUE(game::uiMgr->isUIConfigExistOpenList("UIHouse").empty());
}

}  // namespace
}  // namespace guidetest
