// The stage map: which stage points show done, the current knives or the boss; a boss at life 0
// that starts nothing; a wave's story read once before its fight.

#include "GuanqiaTestSupport.h"

#include "client/ui/guanqia/UIGuanqia.h"
#include "client/ui/popup/popupArgs.h"

namespace {

using game::UIGuanqia;
using test::probeShown;

// Each test stores a stage state with stageAt before it opens the window, so the map is drawn from
// shared game data and not from a server reply. The tests then read which child nodes are shown,
// or tap a point and check both the requests sent and the windows opened. The story player is a
// probe, so its closing callback is run by hand.
class GuanqiaMapTest : public guanqiatest::WindowTest {
protected:
    // The look shown at each of the six points: 0 hidden, else 1 to 3.
    std::vector<int> looks(UIGuanqia& w) {
        std::vector<int> out;
        for (int i = 1; i <= 6; ++i) {
            const std::string point = "imgMap/point" + std::to_string(i);
            // Stays 0 for a hidden point, whose looks are then not probed. If several looks were
            // shown, the highest would be returned.
            int look = 0;
            if (probeShown(w, point))
                for (int k = 1; k <= 3; ++k)
                    if (probeShown(w, point + "/look" + std::to_string(k))) look = k;
            out.push_back(look);
        }
        return out;
    }
};

TEST_F(GuanqiaMapTest, StagePointsShowDoneCurrentAndHidden) {
    struct Case {
        const char* name;
        std::int32_t wave;
        std::int64_t life;
        std::vector<int> looks;
        bool knives;
    };
    // A point's look follows its stage's place in the chapter's list: wave 10131 belongs to stage
    // 1013, the third, so points 1 and 2 are done and 3 is current. Stages 1014 and 1015 have no
    // table row here, yet their points show done once the boss is reached.
    const Case cases[] = {
        {"a wave of the first stage", 10111, 800, {1, 0, 0, 0, 0, 0}, true},
        {"a wave of the third stage", 10131, 1320, {2, 2, 1, 0, 0, 0}, true},
        {"the boss to fight", 10161, 4'000'000, {2, 2, 2, 2, 2, 3}, false},
        {"the boss beaten", 10161, 0, {2, 2, 2, 2, 2, 2}, false},
    };
    for (const Case& c : cases) {
        stageAt(c.wave, c.life, 5'000'000);
        auto w = open<UIGuanqia>("UIGuanqia");
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(looks(*w), c.looks) << c.name;
        frame();
        EXPECT_EQ(w->knifeRunning(), c.knives) << c.name;
        EXPECT_EQ(test::probeText(*w, "txtChapterName"), "第一章 初入京城") << c.name;
        game::uiMgr->closeUIConfig("UIGuanqia");
        frame();
    }
}

TEST_F(GuanqiaMapTest, ABeatenBossStartsNothing) {
    stageAt(10161, 0, 5'000'000);
    auto w = open<UIGuanqia>("UIGuanqia");
    // Leaves only what the click itself sends to be counted.
    net->clearSent();
    w->onPointClick(2);
    frame();
    EXPECT_EQ(net->sentCount(), 0u);
    EXPECT_FALSE(isOpen("UIGuanqiaFightBoss"));
}

TEST_F(GuanqiaMapTest, AStoryIsReadOnceThenTheFightOpens) {
    stageAt(10121, 1060, 1060, /*juqing=*/0);
    auto w = open<UIGuanqia>("UIGuanqia");
    ASSERT_TRUE(test::probeTap(*w, "imgMap/point2/look1"));
    EXPECT_EQ(net->sentCountOf(7500, 3), 1u);
    EXPECT_FALSE(isOpen("UIGuanqiaFight")) << "the fight waits for the story";
    reply(7500, 3);
    EXPECT_EQ(game::gameDataManager->getGuanqiaData().juqing, 1);
    const game::OpenArgs* story = lastOpened("UIJuqing");
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(game::popupArgs::integer(*story, 0), 102);
    // The second argument is the callback that continues to the fight.
    const auto* onClosed = game::popupArgs::at<std::function<void()>>(*story, 1);
    ASSERT_NE(onClosed, nullptr);
    (*onClosed)();
    frame();
    EXPECT_TRUE(isOpen("UIGuanqiaFight")) << "the story's close opens the fight";
    // Closed so that the second tap has to open it again.
    game::uiMgr->closeUIConfig("UIGuanqiaFight");
    frame();

    ASSERT_TRUE(test::probeTap(*w, "imgMap/point2/look1"));
    frame();
    // The count was not cleared, so 1 means the second tap sent nothing.
    EXPECT_EQ(net->sentCountOf(7500, 3), 1u) << "a story is read once";
    EXPECT_TRUE(isOpen("UIGuanqiaFight"));
}

TEST_F(GuanqiaMapTest, AWaveWithoutAStoryOpensTheFightAtOnce) {
    // The story counts as unread, but this wave's story list is [0].
    stageAt(10111, 800, 800, /*juqing=*/0);
    auto w = open<UIGuanqia>("UIGuanqia");
    ASSERT_TRUE(test::probeTap(*w, "imgMap/point1/look1"));
    frame();
    EXPECT_EQ(net->sentCountOf(7500, 3), 0u);
    EXPECT_TRUE(isOpen("UIGuanqiaFight"));
}

}  // namespace
