// The claims of the three task windows: the bytes each sends, what the reply changes in the store
// and on screen, and a reply that arrives after its window has closed.

#include "task/TaskTestSupport.h"

#include "client/ui/popup/uiPopupIconAward.h"

namespace tasktest {
namespace {

using game::gameDef;
using game::taskStore::state;

// Drives claims through the task windows' own buttons and checks the bytes sent, the store
// afterwards and what is redrawn. A typical test seeds the store, opens a window, taps a claim
// button and then hands in the server's reply itself, so the time between request and answer can
// be examined or used to close the window. The store must be seeded before the window opens,
// because rows and their order are taken from it then. The tests with a late reply show that the
// store is updated even though the window that sent the claim is gone.
class TaskClaims : public TaskTest {};

// Every claim, sent through its window, as bytes: block twice, unique id, command, field.
TEST_F(TaskClaims, EachClaimSendsItsKindOrSid) {
    // One claim: act opens the window, taps and returns the window so that the loop can close it.
    // The fields are the bytes expected after the command, a 16-bit number with its high byte
    // first, so kind 11 is 00 0b and sid 60 is 00 3c.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<game::UIBase>()> act;
        int block, command;
        std::vector<std::uint8_t> fields;
    };
    // The daily case uses sid 10 because its kind is 11: had the window sent the sid, the last
    // byte would be 0a. Sid 8 has kind 8 and could not tell the two apart.
    const std::vector<Case> cases = {
        {"daily task sid 10 claims by its kind 11",
         [this] {
             auto w = open<game::UIRenwu>("UIRenwu");
             EXPECT_EQ(w->order.at(1), 10);
             tapIn(cells(*w, "nodeWindow/list").at(1), "btnGet");
             return w;
         },
         8000,
         2,
         {0x00, 0x0b}},
        {"the third chest claims by its sid 60",
         [this] {
             // Replaces the day the loop has just seeded. 75 points pass the third chest's 60, and
             // the chests at 10 and 30 are already taken, so the tap on chest3 claims instead of
             // opening the preview.
             setDay(75, {10, 30});
             auto w = open<game::UIRenwu>("UIRenwu");
             tap(*w, "nodeWindow/nodeChest/chest3");
             return w;
         },
         8000,
         3,
         {0x00, 0x3c}},
        {"the main-line claim carries nothing",
         [this] {
             auto w = open<game::UIZhuxianrenwu>("UIZhuxianrenwu");
             tap(*w, "nodeWindow/btnGet");
             return w;
         },
         1700,
         2,
         {}},
        {"an achievement claims by its category 3",
         [this] {
             auto w = open<game::UIChengjiu>("UIChengjiu");
             tapIn(cells(*w, "list")[2], "btnItem");
             tapIn(cells(*w, "nodePopup/nodeWindow/list").front(), "nodeStatus/btnGet");
             return w;
         },
         7900,
         2,
         {0x00, 0x03}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Requests left from the case before would upset the count of exactly one below.
        net->clearSent();
        setDay();
        state().mainTask = main(101, 2);
        // One record for each of categories 1, 2 and 3, in that order, so cells index 2 is
        // category 3. Its value 123456789 is past the need of 100000000, which makes its first
        // step claimable.
        game::gameDataManager->playerInfo.achievementData = {ach(1002, 1, 1), ach(2001, 2, 1),
                                                             ach(3001, 3, 123456789)};
        std::shared_ptr<game::UIBase> w = c.act();
        ASSERT_EQ(sentOf(c.block, c.command), 1u);
        EXPECT_EQ(lastSent(), request(c.block, c.command, c.fields));
        // No reply is given here; the window is closed and given a second to pop out before the
        // next case opens its own.
        game::uiMgr->closeUIInstance(w);
        run(1.0);
    }
}

// The default day has 25 points and the tasks 1, 5, 8 and 10 in the store, which the window lists
// as 8, 10, 1, 5. Store indexes and row indexes therefore differ: sid 10 is list[3] in the store
// but row 1 on screen.
TEST_F(TaskClaims, DailyClaimKeepsTheRowInPlaceAndUpdatesTheStoreAndTheBar) {
    setDay();
    auto w = open<game::UIRenwu>("UIRenwu");
    EXPECT_EQ(w->order, (std::vector<std::int32_t>{8, 10, 1, 5})) << "claimable, unfinished, claimed";
    tapIn(cells(*w, "nodeWindow/list")[1], "btnGet");  // sid 10, kind 11
    // The item effect is held back from the tap until the reply gives it back.
    EXPECT_FALSE(gameDef->IsPlayItemGetEffect);
    // The reply's fields in wire order: the new point total, the task's record, then the award.
    reply(8000, 2, [](host::ByteBuffer& b) {
        b.WriteInt(35);
        game::wire::write(b, day(10, 11, 4, true));
        writeAward(b, {.gold = 20});
    });
    EXPECT_TRUE(gameDef->IsPlayItemGetEffect);
    auto* bar = w->getCom<engine::Slider>("nodeWindow/sliderActive");
    // 25 points stand 15 past the mark at 10, on a stretch where 20 points cover 29 units of bar:
    // 20 + 15 * 29 / 20 = 41.75. The reply has set the store to 35, but the bar has not jumped.
    EXPECT_NEAR(bar->value(), 20 + 15 * 29.0 / 20, 1e-3) << "the bar moves on from where it stood";
    // Part of the way through the move: the value must have left 41.75 and not yet reached 53.67,
    // the place of 35 points, by at least half a unit at either end.
    run(0.15);
    EXPECT_GT(bar->value(), 20 + 15 * 29.0 / 20 + 0.5);
    EXPECT_LT(bar->value(), 49 + 5 * 28.0 / 30 - 0.5) << "under way";
    EXPECT_EQ(tasks().taskData->activePoint, 35);
    EXPECT_TRUE(tasks().taskData->list[3].getAward);
    EXPECT_EQ(w->order, (std::vector<std::int32_t>{8, 10, 1, 5})) << "the claimed task keeps its place";
    auto rows = cells(*w, "nodeWindow/list");
    EXPECT_TRUE(cellShown(rows[1], "imgGot"));
    EXPECT_EQ(cellText(rows[1], "txtGot"), "已领取");
    EXPECT_FALSE(cellShown(rows[1], "btnGet"));
    EXPECT_EQ(text(*w, "nodeWindow/txtActive"), "35");
    run(0.5);
    EXPECT_NEAR(w->getCom<engine::Slider>("nodeWindow/sliderActive")->value(), 49 + 5 * 28.0 / 30, 1e-3);
}

// With 25 points and chest 10 taken, chest1 is already opened and chest2 still needs 30. Both taps
// must lead to the preview, whose box count follows the chest tapped, 2 and then 1.
TEST_F(TaskClaims, ChestBelowItsNeedOrTakenOpensThePreviewAndSendsNothing) {
    setDay(25, {10});
    auto w = open<game::UIRenwu>("UIRenwu");
    engine::GameObject* awards = w->getObj("nodePreview/nodeWindow/nodeAwards");
    ASSERT_TRUE(awards);
    for (auto [chest, boxes] : {std::pair{"nodeWindow/nodeChest/chest1", 2u}, {"nodeWindow/nodeChest/chest2", 1u}}) {
        tap(*w, chest);
        EXPECT_TRUE(shown(*w, "nodePreview")) << chest;
        ASSERT_EQ(awards->childCount(), boxes) << chest;
        for (const auto& box : awards->children()) {
            engine::GameObject* fx = box->find("shouchongfl_fx");
            ASSERT_TRUE(fx) << chest;
            EXPECT_TRUE(fx->activeInHierarchy()) << "each box runs its frame effect";
        }
        tap(*w, "nodePreview/nodeWindow/btnClose");
        // The preview stays until its pop-out ends, so time has to pass before it counts as hidden
        // and its boxes as released. Boxes left behind would add to the next chest's count.
        run(1.0);
        EXPECT_FALSE(shown(*w, "nodePreview")) << "hidden once popped out";
        EXPECT_EQ(awards->childCount(), 0u) << "the boxes are released";
    }
    EXPECT_EQ(sentOf(8000, 3), 0u);
    tap(*w, "nodeWindow/nodeChest/chest2");
    EXPECT_EQ(text(*w, "nodePreview/nodeWindow/txtCondition"), "活跃度达到30可领取");
}

// 35 points reach the chest at 30. The reply holds an award and no sid, so the 30 appended to the
// taken list has to come from the claim that was sent.
TEST_F(TaskClaims, ChestClaimAppendsItsSid) {
    setDay(35, {10});
    auto w = open<game::UIRenwu>("UIRenwu");
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeChest/chest2/imgGlow"));
    tap(*w, "nodeWindow/nodeChest/chest2");
    reply(8000, 3, [](host::ByteBuffer& b) { writeAward(b, {.gold = 100}); });
    EXPECT_EQ(tasks().taskData->getActivePointList, (std::vector<std::int32_t>{10, 30}));
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeChest/chest2/imgOpen"));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeChest/chest2/imgGlow"));
    EXPECT_TRUE(gameDef->IsPlayItemGetEffect);
}

// The window is closed between the tap and the reply, so the store update and the return of the
// effect flag cannot hang on an open window. Sid 8 is list[2] in the store.
TEST_F(TaskClaims, DailyClaimAnsweredAfterTheWindowClosedStillReachesTheStore) {
    setDay();
    auto w = open<game::UIRenwu>("UIRenwu");
    tapIn(cells(*w, "nodeWindow/list").front(), "btnGet");  // sid 8, kind 8
    game::uiMgr->closeUIInstance(w);
    frames(2);
    reply(8000, 2, [](host::ByteBuffer& b) {
        b.WriteInt(30);
        game::wire::write(b, day(8, 8, 1, true));
        writeAward(b, {.gold = 20});
    });
    EXPECT_TRUE(gameDef->IsPlayItemGetEffect);
    EXPECT_EQ(tasks().taskData->activePoint, 30);
    EXPECT_TRUE(tasks().taskData->list[2].getAward);
}

TEST_F(TaskClaims, MainClaimMovesTheStoreOnAndTellsTheResidence) {
    state().mainTask = main(101, 2);
    // The panel gets a weak pointer, so this local has to live until the end of the test for the
    // probe to be told anything.
    auto host = std::make_shared<HostProbe>();
    auto w = open<game::UIZhuxianrenwu>("UIZhuxianrenwu",
                                        game::makeArgs(std::weak_ptr<game::MainTaskPanelHost>(host)));
    EXPECT_EQ(text(*w, "nodeWindow/txtName"), "1.关卡征战");
    EXPECT_EQ(text(*w, "nodeWindow/txtDesc"), "任务描述：关卡胜利2次");
    EXPECT_EQ(text(*w, "nodeWindow/txtTarget"), "<color=#15BF0F>2</color>/2");
    EXPECT_TRUE(shown(*w, "nodeWindow/btnGet"));
    EXPECT_FALSE(shown(*w, "nodeWindow/btnGo"));
    tap(*w, "nodeWindow/btnGet");
    EXPECT_FALSE(gameDef->IsPlayPowerEffect);
    // Empties the award queue so that the size checked below counts this reply's entries alone.
    game::uiPopupIconAward::clearCache();
    // Here the award comes first and the next task's record after it, the reverse of the daily
    // reply.
    reply(1700, 2, [](host::ByteBuffer& b) {
        writeAward(b, {.gold = 50, .items = {5952, 1}});
        game::wire::write(b, main(102, 0));
    });
    EXPECT_TRUE(gameDef->IsPlayPowerEffect);
    EXPECT_EQ(tasks().mainTask->sid, 102);
    // The record just replaced is kept as the last one, so 101 remains readable after 102 has
    // taken its place.
    EXPECT_EQ(tasks().mainTask_last->sid, 101);
    EXPECT_EQ(game::iconAwardQueue->cache.size(), 1u) << "the gold only: items show through their push";
    EXPECT_EQ(host->finger, 3.0) << "row 102 shows the finger while unfinished";
    EXPECT_EQ(host->refreshes, 1);
    EXPECT_EQ(text(*w, "nodeWindow/txtTarget"), "<color=#FF4B4B>0</color>/5");
    EXPECT_TRUE(shown(*w, "nodeWindow/btnGo"));
}

// As above, but the panel is closed by its own button and has popped out before the reply. The
// store moves from 101 to 102 all the same, while the host, though still alive, gets no refresh.
TEST_F(TaskClaims, MainClaimAnsweredAfterThePanelClosedStillReachesTheStore) {
    state().mainTask = main(101, 2);
    auto host = std::make_shared<HostProbe>();
    auto w = open<game::UIZhuxianrenwu>("UIZhuxianrenwu",
                                        game::makeArgs(std::weak_ptr<game::MainTaskPanelHost>(host)));
    tap(*w, "nodeWindow/btnGet");
    tap(*w, "nodeWindow/btnClose");
    run(1.0);
    EXPECT_FALSE(game::mainTaskPanelGlobals->zhuxianWindowOpened);
    reply(1700, 2, [](host::ByteBuffer& b) {
        writeAward(b, {.gold = 50});
        game::wire::write(b, main(102, 0));
    });
    EXPECT_TRUE(gameDef->IsPlayPowerEffect);
    EXPECT_EQ(tasks().mainTask->sid, 102);
    EXPECT_EQ(tasks().mainTask_last->sid, 101);
    EXPECT_EQ(host->refreshes, 0) << "nothing is drawn for a closed panel";
}

// The third argument marks task 116 as already claimed, so there is nothing left to get or to go
// to and both buttons are hidden.
TEST_F(TaskClaims, TheChainsLastTaskClaimedShowsOnlyTheEffect) {
    state().mainTask = main(116, 1, true);
    auto w = open<game::UIZhuxianrenwu>("UIZhuxianrenwu");
    EXPECT_FALSE(shown(*w, "nodeWindow/btnGet"));
    EXPECT_FALSE(shown(*w, "nodeWindow/btnGo"));
    EXPECT_TRUE(shown(*w, "nodeWindow/fxDone"));
}

// Closing has two stages: the window leaves the open list at once, while isOpen stays true until
// the pop-out has run. A second closeAll in between must be harmless.
TEST_F(TaskClaims, ClosingThePanelForAnotherWindowEndsAndTheWindowLeavesAfterItsPop) {
    state().mainTask = main(101, 2);
    auto w = open<game::UIZhuxianrenwu>("UIZhuxianrenwu");
    ASSERT_TRUE(w->isOpen());
    // Once while it pops out and once more, as the retainer list and its detail each do.
    game::UIZhuxianrenwu::closeAll();
    game::UIZhuxianrenwu::closeAll();
    EXPECT_EQ(game::uiMgr->findWindow("UIZhuxianrenwu"), nullptr) << "out of the open list at once";
    frames(30);
    EXPECT_FALSE(w->isOpen()) << "closed once its pop-out is over";
    game::UIZhuxianrenwu::closeAll();  // nothing open: nothing to close, nothing logged
}

// Result 5 with no fields stands for a refusal. The effect flag must come back even so, or it
// would stay down after a failed claim; the task stays 101 and no last task is recorded.
TEST_F(TaskClaims, FailedClaimChangesNothingAndGivesTheEffectsBack) {
    state().mainTask = main(101, 2);
    auto w = open<game::UIZhuxianrenwu>("UIZhuxianrenwu");
    tap(*w, "nodeWindow/btnGet");
    reply(1700, 2, {}, 5);
    EXPECT_TRUE(gameDef->IsPlayPowerEffect);
    EXPECT_EQ(tasks().mainTask->sid, 101);
    EXPECT_FALSE(tasks().mainTask_last.has_value());
}

// Step 1002 is reached with a value of 2. The reply moves the category on to 1003, which needs 3,
// so the popup now starts with that step at 2/3, in progress and without a claim button.
TEST_F(TaskClaims, AchievementClaimReplacesTheRecordAndRebuildsTheSteps) {
    game::gameDataManager->playerInfo.achievementData = {ach(1002, 1, 2)};
    auto w = open<game::UIChengjiu>("UIChengjiu");
    tapIn(cells(*w, "list").front(), "btnItem");
    auto steps = cells(*w, "nodePopup/nodeWindow/list");
    ASSERT_EQ(steps.size(), 4u);
    tapIn(steps.front(), "nodeStatus/btnGet");
    reply(7900, 2, [](host::ByteBuffer& b) {
        game::wire::write(b, ach(1003, 1, 2));
        writeAward(b, {.gold = 30});
    });
    EXPECT_EQ(game::gameDataManager->playerInfo.achievementData.front().sid, 1003);
    // Fetched again because the claim rebuilds the list; the cells taken before the reply may no
    // longer be the ones shown.
    steps = cells(*w, "nodePopup/nodeWindow/list");
    EXPECT_EQ(cellText(steps.front(), "txtName"), "3.关卡胜利次数(<color=#3C301E>2/3</color>)");
    EXPECT_EQ(cellText(steps.front(), "nodeStatus/txtStatus"), "进行中");
    EXPECT_FALSE(cellShown(steps.front(), "nodeStatus/btnGet"));
    // The reward's label is not the claimed mark's text.
    EXPECT_EQ(cellText(steps.front(), "txtAwardTitle"), "奖励：");
}

// The reply arrives after the window has popped out. It must still replace 1002 with 1003, and
// since 1003 stands at 2 of 3 nothing claimable is left, which puts the dot out.
TEST_F(TaskClaims, AchievementClaimAnsweredAfterTheWindowClosedStillReachesTheStore) {
    game::gameDataManager->playerInfo.achievementData = {ach(1002, 1, 2)};
    auto w = open<game::UIChengjiu>("UIChengjiu");
    tapIn(cells(*w, "list").front(), "btnItem");
    tapIn(cells(*w, "nodePopup/nodeWindow/list").front(), "nodeStatus/btnGet");
    tap(*w, "nodeBg/btnClose");
    run(1.0);
    reply(7900, 2, [](host::ByteBuffer& b) {
        game::wire::write(b, ach(1003, 1, 2));
        writeAward(b, {.gold = 30});
    });
    EXPECT_EQ(game::gameDataManager->playerInfo.achievementData.front().sid, 1003);
    EXPECT_FALSE(game::gameDataManager->hasFinishAndNotCollectedForAll()) << "the dot goes out";
}

}  // namespace
}  // namespace tasktest
