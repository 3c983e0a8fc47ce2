// The story player: frames and pages, the typewriter, the opening and the poem animations, who
// may tap when, the music and voices, and the close callback that runs exactly once however the
// window closes. The rows are small fixtures of t_storyLine with the shipped prefab.

#include "ProfileTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/windowHooks.h"
#include "client/scene/MainCityScene.h"
#include "client/ui/story/UIJuqing.h"

namespace {

using game::UIJuqing;

// Kind 1 frames write into the box of nodePanel1 and kind 2 frames into the curtain of nodePanel2.
// A poem's dialogue uses the box too, so kBox also serves the kind 4 frame of story 103.
constexpr const char* kBox = "nodePanel1/nodeBox/txtContent";
constexpr const char* kCurtain = "nodePanel2/btnCurtain/txtContent";

// The constructor loads the texts, tables and player data before a test body opens a window.
// GoogleTest builds a new fixture for each test, so closed starts at 0 every time.
class StoryPlayerTest : public profile::WindowTest {
protected:
    StoryPlayerTest() {
        loadLanguage(R"([13840, "跳过"], [13841, "点击继续"])");
        loadTable("t_government", R"({"columns": ["n_sid", "n_officeName", "officerImg"],
            "rows": [[1, 11001, "clothes_guanzhi01"], [2, 11002, "clothes_guanzhi02"]]})");
        // Columns in file order; rows: id, isNext, isPrint, kinds, backgrounds, speakers, sides,
        // sizes, names, content, music, voices.
        loadTable("t_storyLine", R"({"columns": ["n_Id", "n_isSkip", "n_isNext", "n_isPrint", "nl_storyType",
            "l_storyBg", "l_npcImg", "nl_npcPos", "nl_npcSize", "l_npcName", "content", "l_bgMusic", "l_npcAudio"],
            "rows": [
            [101, 0, 1, 1, [1, 2], ["bg_a", ""], ["npc_a", ""], [2, 1], [300, 500, 0, 0], ["管家", ""],
             "甲乙丙#丁戊&#夜深了", ["story"], ["voice_guanjia01", ""]],
            [102, 0, 1, 0, [1, 1], ["", ""], ["self", ""], [1, 1], [0, 0, 0, 0], ["", "旁人"],
             "甲乙丙#丁戊&#第二帧", [""], []],
            [103, 0, 1, 1, [4, 2], ["bg_poem", ""], ["", ""], [1, 1], [0, 0, 0, 0], ["诗人", ""],
             "春风得意&#完", [], []],
            [104, 0, 0, 1, [1], [""], [""], [1], [0, 0], [""], "等待引导", [], []],
            [105, 0, 1, 1, [7, 2], ["", ""], ["", ""], [1, 1], [0, 0, 0, 0], ["", ""], "怪帧&#正常", [], []],
            [3001, 0, 1, 1, [3, 2], ["bg_open", ""], ["", ""], [1, 1], [0, 0, 0, 0], ["", ""],
             "开场&#旁白", ["story", ""], ["voice_guanjia01", "voice_guanjia01"]]]})");
        // Grade 2 selects the second t_government row, so a "self" speaker wears
        // clothes_guanzhi02, while the head comes from playerInfo.head. Story 102 checks both
        // sprites.
        game::gameDataManager->playerInfo.grade = 2;
        game::gameDataManager->playerInfo.head = "head_nv02";
    }

    // The window takes the story id as a 64-bit integer and then the close callback, in that
    // order. The callback adds to the fixture's counter, so a test that plays several stories has
    // to reset it in between.
    std::shared_ptr<UIJuqing> play(std::int64_t story) {
        return open<UIJuqing>("UIJuqing", game::makeArgs(story, std::function<void()>([this] { ++closed; })));
    }

    // A count and not a flag, so that a callback run twice shows up as 2.
    int closed = 0;
};

// In row 101 "&#" parts the frames and a lone "#" the pages: "甲乙丙" and "丁戊" in frame 1, then "夜深了"
// in frame 2. A tap completes a page that is still being typed and moves on from a finished one.
// The five taps below therefore turn to page 2, complete it, enter frame 2, complete its page and
// close the window.
TEST_F(StoryPlayerTest, TypewriterPagesAndTapsTurnPagesThenFrames) {
    auto w = play(101);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->frameIndex(), 1);
    EXPECT_TRUE(shown(*w, "nodePanel1"));
    EXPECT_EQ(text(*w, "nodePanel1/nodeName/txtName"), "管家");
    EXPECT_TRUE(shown(*w, "nodePanel1/imgNpcRight")) << "side 2 is the right";
    EXPECT_FALSE(shown(*w, "nodePanel1/imgNpcLeft"));
    EXPECT_EQ(sprite(*w, "nodePanel1/imgNpcRight"), "npc_a");
    // nl_npcSize holds a width and a height for each frame, so [300, 500, 0, 0] gives frame 1 a
    // portrait of 300 by 500.
    EXPECT_EQ(node(*w, "nodePanel1/imgNpcRight")->size().x, 300.0f);
    EXPECT_EQ(node(*w, "nodePanel1/imgNpcRight")->size().y, 500.0f);
    EXPECT_EQ(sprite(*w, "nodePanel1/imgBg"), "bg_a");
    EXPECT_EQ(text(*w, "nodePanel1/txtGoOn"), "点击继续");

    // 0.1 s a character: three characters take 0.3 s.
    run(0.16);
    // 0.16 s lies between the first character, due at 0.1 s, and the second, due at 0.2 s.
    EXPECT_EQ(text(*w, kBox), "甲");
    run(0.2);
    // 0.16 + 0.2 = 0.36 s is past the 0.3 s the page needs, so the typewriter has stopped by
    // itself.
    EXPECT_EQ(text(*w, kBox), "甲乙丙");
    EXPECT_FALSE(w->typewriterRunning());

    tap(*w, "nodePanel1/btnFull");  // the finished page turns
    EXPECT_EQ(w->pageIndex(), 2);
    // The turn empties the box, so page 2 is typed from nothing and not over the text of page 1.
    EXPECT_EQ(text(*w, kBox), "");
    EXPECT_TRUE(w->typewriterRunning());
    tap(*w, "nodePanel1/nodeBox");  // completes page 2 at once
    EXPECT_EQ(text(*w, kBox), "丁戊");
    EXPECT_FALSE(w->typewriterRunning());
    EXPECT_EQ(w->frameIndex(), 1);
    tap(*w, "nodePanel1/btnFull");
    EXPECT_EQ(w->frameIndex(), 2);
    EXPECT_TRUE(shown(*w, "nodePanel2"));
    EXPECT_FALSE(shown(*w, "nodePanel1"));

    // Music and voice start once a frame; a missing music entry leaves the music alone.
    EXPECT_EQ(game::audioMgr->curMusic, "story");
    // Still one sound although frame 2 is showing: the turn to page 2 did not start the voice
    // again, and the voice entry of frame 2 is "".
    ASSERT_EQ(game::audioMgr->soundsList.size(), 1u);
    EXPECT_EQ(game::audioMgr->soundsList.front().name, "voice_guanjia01");

    tap(*w, "nodePanel2/btnCurtain");  // completes "夜深了"
    EXPECT_EQ(text(*w, kCurtain), "夜深了");
    // Completing the last page does not end the story; the callback waits for the tap that
    // follows.
    EXPECT_EQ(closed, 0);
    tap(*w, "nodePanel2/btnCurtain");  // past the last frame
    frame();
    EXPECT_FALSE(isOpen("UIJuqing"));
    EXPECT_EQ(closed, 1);
}

// Row 102 has n_isPrint 0. Its first frame has a second page, "丁戊", but one tap goes straight from
// "甲乙丙" to frame 2.
TEST_F(StoryPlayerTest, WithoutTypewriterTheFirstPageShowsWholeAndATapMovesOn) {
    auto w = play(102);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, kBox), "甲乙丙");
    EXPECT_FALSE(w->typewriterRunning());
    EXPECT_FALSE(shown(*w, "nodePanel1/nodeName")) << "an empty name hides the plate";
    // "self": the player's portrait in the costume of the office, not the worn costume.
    EXPECT_TRUE(shown(*w, "nodePanel1/nodeSelf"));
    EXPECT_EQ(sprite(*w, "nodePanel1/nodeSelf/imgBody"), "clothes_guanzhi02");
    EXPECT_EQ(sprite(*w, "nodePanel1/nodeSelf/imgHead"), "head_nv02");
    EXPECT_FALSE(shown(*w, "nodePanel1/imgBg")) << "no background";

    tap(*w, "nodePanel1/btnFull");
    EXPECT_EQ(w->frameIndex(), 2) << "page 2 never shows";
    EXPECT_EQ(text(*w, kBox), "第二帧");
    EXPECT_EQ(text(*w, "nodePanel1/nodeName/txtName"), "旁人");
    EXPECT_FALSE(shown(*w, "nodePanel1/nodeSelf"));
    EXPECT_EQ(game::audioMgr->curMusic, "") << "a single \"\" music entry leaves the music alone";
}

// A kind 4 frame uses two panels in turn: the characters fade in on nodePanel3, then the frame's
// own text is typed on nodePanel1. Both belong to frame 1, so neither the tap that ends the fade
// nor the one that completes the text changes frameIndex.
TEST_F(StoryPlayerTest, PoemFadesInThenItsDialogueAndATapCompletesTheFade) {
    auto w = play(103);
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(*w, "nodePanel3/nodePoem"));
    EXPECT_FALSE(shown(*w, "nodePanel3/nodeLines"));
    EXPECT_TRUE(shown(*w, "nodePanel3/txtGoOn"));
    // Gives the opacity of one character by its number, counted from 1. The node and its Image
    // must exist, because the result of each lookup is used directly.
    auto alpha = [&](int i) {
        return node(*w, "nodePanel3/nodePoem/imgWord" + std::to_string(i))
            ->getComponent<engine::Image>()
            ->color.a;
    };
    EXPECT_EQ(alpha(1), 0.0f);
    run(0.7);  // 0.5 s wait, then the first character in 0.25 s
    EXPECT_GT(alpha(1), 0.0f);
    EXPECT_LT(alpha(1), 1.0f);
    // The characters fade one after another. At 0.7 s the first is 0.2 s into its fade, and the
    // second has its turn only at 0.5 + 0.25 = 0.75 s.
    EXPECT_EQ(alpha(2), 0.0f);
    run(0.1);
    EXPECT_EQ(alpha(1), 1.0f);
    EXPECT_TRUE(w->poemRunning());
    EXPECT_FALSE(shown(*w, "nodePanel1"));

    tap(*w, "nodePanel3/btnFull");  // every character at once, and the dialogue starts
    EXPECT_EQ(alpha(16), 1.0f);
    EXPECT_FALSE(w->poemRunning());
    EXPECT_TRUE(shown(*w, "nodePanel1"));
    EXPECT_FALSE(shown(*w, "nodePanel1/imgBg")) << "the poem's dialogue has no background of its own";
    EXPECT_EQ(text(*w, "nodePanel1/nodeName/txtName"), "诗人");
    EXPECT_TRUE(w->typewriterRunning());
    tap(*w, "nodePanel1/btnFull");
    EXPECT_EQ(text(*w, kBox), "春风得意");
    EXPECT_EQ(w->frameIndex(), 1);
}

// The delay is the 0.5 s wait plus sixteen fades of 0.25 s: 0.5 + 16 * 0.25 = 4.5 s. The two
// checks bracket it at 4.4 s and 4.6 s, this time without a tap.
TEST_F(StoryPlayerTest, PoemDialogueStartsFourAndAHalfSecondsIn) {
    auto w = play(103);
    ASSERT_TRUE(w);
    run(4.4);
    EXPECT_FALSE(shown(*w, "nodePanel1"));
    run(0.2);
    EXPECT_TRUE(shown(*w, "nodePanel1"));
    EXPECT_FALSE(w->poemRunning());
}

TEST_F(StoryPlayerTest, OpeningHoldsTapsForSixSecondsAndPlaysNoVoice) {
    auto w = play(3001);
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(*w, "nodePanel3/nodeLines"));
    EXPECT_TRUE(shown(*w, "nodePanel3/imgCover"));
    EXPECT_EQ(text(*w, "nodePanel3/nodeLines/txtLine1"), "") << "the lines are written out";
    EXPECT_EQ(game::audioMgr->curMusic, "story");
    EXPECT_TRUE(game::audioMgr->soundsList.empty()) << "no voice in the opening stories";
    // These are readings of the engine clock, not waits to be added up, so the loop relies on the
    // clock standing near zero when the story opens. The last one, 5.9 s, falls just inside the
    // six seconds.
    for (double t : {0.5, 2.0, 5.9}) {
        SCOPED_TRACE(t);
        while (engine::frameClock->realtimeSinceStartup() < t) frame();
        tap(*w, "nodePanel3/btnFull");
        tap(*w, "nodePanel3/imgCover");
        EXPECT_EQ(w->frameIndex(), 1);
    }
    // 5.9 + 0.2 = 6.1 s: the hold is over, the lines stand in full and the next tap counts.
    run(0.2);
    EXPECT_EQ(text(*w, "nodePanel3/nodeLines/txtLine1"), "天子脚下，京城繁华");
    EXPECT_EQ(text(*w, "nodePanel3/nodeLines/txtLine4"), "从此宦海，步步登高");
    EXPECT_FALSE(w->openingRunning());
    tap(*w, "nodePanel3/btnFull");
    EXPECT_EQ(w->frameIndex(), 2);
    // Row 3001 names a voice for frame 2 as well, so the silence covers the whole story and not
    // only its kind 3 frame.
    EXPECT_TRUE(game::audioMgr->soundsList.empty());
}

TEST_F(StoryPlayerTest, CloseCallbackRunsOnceHoweverTheWindowCloses) {
    struct Case {
        const char* name;
        std::function<void(StoryPlayerTest&)> close;
    };
    const std::vector<Case> cases{
        {"closed from outside mid-story", [](StoryPlayerTest&) { game::uiMgr->closeUIConfig("UIJuqing"); }},
        {"every window closed by a scene change", [](StoryPlayerTest&) { game::uiMgr->clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the fixture's counter, so each starts it again from 0.
        closed = 0;
        auto w = play(101);
        ASSERT_TRUE(w);
        // Page 1 needs 0.3 s, so the window closes while its typewriter is still at work.
        run(0.1);
        c.close(*this);
        frame();
        EXPECT_EQ(closed, 1);
        run(1.0);  // the typewriter of the closed window runs no more
        EXPECT_EQ(closed, 1);
    }
    // Closed in the frame it opened, before it started.
    closed = 0;
    // The id is spelled std::int64_t so that the window receives the same argument type as from
    // play(). No frame() comes before the close.
    game::uiMgr->openUI("UIJuqing", true,
                        game::makeArgs(std::int64_t{101}, std::function<void()>([this] { ++closed; })));
    close("UIJuqing");
    EXPECT_EQ(closed, 1);
    // A story without a row closes at once and calls back.
    allowError("剧情配置表id : 999 不存在");
    closed = 0;
    // The returned window is not checked, because this story closes by itself. The logged error
    // has to be allowed before this call.
    play(999);
    frame();
    EXPECT_FALSE(isOpen("UIJuqing"));
    EXPECT_EQ(closed, 1);
}

TEST_F(StoryPlayerTest, AFrameLeftToTheGuideHoldsOnlyWhileAGuideStepRuns) {
    bool guide = true;
    // The hook reads the local variable by reference, so setting guide to false further down takes
    // effect without installing a new hook.
    game::uiFrameworkHooks->isGuideRunning = [&guide] { return guide; };
    auto w = play(104);
    ASSERT_TRUE(w);
    // The four characters of story 104 take 0.4 s, so the page is complete here. Without the hold,
    // the tap below would leave the only frame and close the window.
    run(0.5);
    EXPECT_FALSE(shown(*w, "imgMask")) << "the step's target must be reachable";
    EXPECT_FALSE(shown(*w, "nodePanel1/txtGoOn"));
    tap(*w, "nodePanel1/btnFull");
    EXPECT_TRUE(isOpen("UIJuqing"));
    EXPECT_EQ(closed, 0);

    // The guide step ends (or never ran): the player is not trapped under the mask.
    guide = false;
    // One frame is enough, so the window must ask about the guide while it is open and not just
    // when the frame starts.
    frame();
    EXPECT_TRUE(shown(*w, "imgMask"));
    EXPECT_TRUE(shown(*w, "nodePanel1/txtGoOn"));
    EXPECT_TRUE(tap(*w, "nodePanel1/btnFull"));
    frame();
    EXPECT_FALSE(isOpen("UIJuqing"));
    EXPECT_EQ(closed, 1);
}

// Row 105 has the kinds 7 and 2. The unknown frame is passed over without a tap but keeps its
// number, so the story stands at frame 2 and not at a renumbered frame 1.
TEST_F(StoryPlayerTest, FrameOfUnknownKindIsSkipped) {
    allowError("has the unknown kind 7");
    auto w = play(105);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->frameIndex(), 2);
    EXPECT_TRUE(shown(*w, "nodePanel2"));
    EXPECT_TRUE(logged("story 105: frame 1 has the unknown kind 7; skipped"));
}

TEST_F(StoryPlayerTest, EnteringTheMainCityPlaysTheOpeningAndHomeMusicAfterIt) {
    game::gameDataManager->playerInfo.sex = 1;
    game::MainCityScene scene;
    scene.enterScene();
    frame();
    auto w = std::dynamic_pointer_cast<UIJuqing>(game::uiMgr->findWindow("UIJuqing"));
    ASSERT_TRUE(w);
    // No reply has been delivered yet, so this value was written locally. at() throws if the key
    // is missing, which also fails the test.
    EXPECT_EQ(game::gameDataManager->playerInfo.clientStates.at(game::EClientStates::KaiChangDongHua), 1)
        << "recorded before the reply";
    ASSERT_TRUE(net->findSent(7600, 6));
    host::ByteBuffer f = net->fields(*net->findSent(7600, 6));
    EXPECT_EQ(f.ReadShort(), 2);
    EXPECT_EQ(f.ReadInt(), 9001);
    EXPECT_EQ(f.ReadInt(), 1);

    // Entering again before the reply does not play it twice.
    close("UIJuqing");
    EXPECT_EQ(game::audioMgr->curMusic, "home") << "the music starts when the story ends";
    // The only thing that can stop a second opening here is the local record, since the request is
    // still unanswered.
    scene.enterScene();
    frame();
    EXPECT_FALSE(isOpen("UIJuqing"));
}

}  // namespace
