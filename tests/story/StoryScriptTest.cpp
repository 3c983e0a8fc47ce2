// The story script reader: "&#" frames, "#" pages, only the first page of a frame when pages are
// not written out, lists shorter than the frames keeping their defaults (the music unchanged),
// a missing row logged and read as nothing, and the shipped wave stories.

#include "profile/ProfileTestSupport.h"

#include "client/dataConfig/ConfigTable.h"
#include "client/gameData/guanqia/storyScript.h"

#include <fstream>
#include <sstream>

namespace {

namespace ss = game::storyScript;

// Feeds small hand-written story rows to the reader and compares the frames that come out. gtest
// builds a new fixture for each test, so the constructor's table is loaded afresh every time. The
// splitting functions are checked on bare strings first, then whole rows go through read, which
// joins the content's frames with the row's per-frame lists. The last test loads the table file
// from the source tree under the same table name.
class StoryScriptTest : public profile::WindowTest {
protected:
    StoryScriptTest() {
        // Cells follow the order of the columns. nl_npcSize is flat, a width and a height per
        // frame: in row 1, frame 0 takes 463 and 500, and frame 2 takes entries 4 and 5, both 478.
        loadTable("t_storyLine", R"({"columns": ["n_Id", "n_isSkip", "n_isNext", "n_isPrint", "nl_storyType",
            "l_storyBg", "l_npcImg", "nl_npcPos", "nl_npcSize", "l_npcName", "content", "l_bgMusic", "l_npcAudio"],
            "rows": [
            [1, 0, 1, 1, [1, 2, 1], ["bg_a", "", ""], ["npc_a", "", "self"], [2, 1, 2], [463, 500, 0, 0, 478, 478],
             ["山贼", "", "我"], "（拦路）\n站住#留下买路财&#夜深了&#（拔剑）\n拿下", ["story"], ["voice_a"]],
            [2, 0, 1, 0, [1, 1], ["", ""], ["npc_a", "npc_b"], [1, 2], [], ["", ""], "甲#乙#丙&#丁", [], []],
            [3, 0, 1, 1, [1], [""], [""], [1], [0, 0], [""], "一句话", [""], [""]]]})");
    }
};

TEST_F(StoryScriptTest, FramesAndPagesAreSplitBySeparator) {
    struct Case {
        const char* text;
        std::vector<std::string> frames;
    } frames[] = {{"一句话", {"一句话"}},
                  {"甲&#乙&#丙", {"甲", "乙", "丙"}},
                  {"甲#乙&#丙", {"甲#乙", "丙"}},
                  {"", {""}}};
    // A lone "#" stays inside its frame for pagesOf to split, and an empty text still gives one
    // empty frame, not none.
    for (const Case& c : frames) EXPECT_EQ(ss::framesOf(c.text), c.frames) << c.text;
    EXPECT_EQ(ss::pagesOf("（拦路）\n站住#留下买路财"),
              (std::vector<std::string>{"（拦路）\n站住", "留下买路财"}));
    EXPECT_EQ(ss::pagesOf("没有分页"), (std::vector<std::string>{"没有分页"}));
}

TEST_F(StoryScriptTest, RowGivesEachFrameItsListsAndShortListsTheirDefaults) {
    const std::optional<ss::Script> s = ss::read(1);
    // The ASSERT leaves the test here when the row was not read, so the empty optional is not
    // dereferenced below.
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isNext);
    EXPECT_TRUE(s->isPrint);
    ASSERT_EQ(s->frames.size(), 3u);
    const ss::Frame& first = s->frames[0];
    EXPECT_EQ(first.kind, 1);
    EXPECT_EQ(first.bg, "bg_a");
    EXPECT_EQ(first.npcImg, "npc_a");
    EXPECT_EQ(first.npcPos, 2);
    EXPECT_EQ(first.width, 463.0f);
    EXPECT_EQ(first.height, 500.0f);
    EXPECT_EQ(first.npcName, "山贼");
    EXPECT_EQ(first.pages, (std::vector<std::string>{"（拦路）\n站住", "留下买路财"}));
    EXPECT_EQ(first.music, "story");
    EXPECT_EQ(first.audio, "voice_a");
    // One music and one voice for three frames: the later frames leave the music as it is.
    EXPECT_EQ(s->frames[1].kind, 2);
    // l_bgMusic holds one entry, so index 1 is past its end and gives the empty string; "story" is
    // not repeated.
    EXPECT_EQ(s->frames[1].music, "");
    EXPECT_EQ(s->frames[2].music, "");
    EXPECT_EQ(s->frames[2].audio, "");
    EXPECT_EQ(s->frames[2].npcImg, "self");
    EXPECT_EQ(s->frames[2].width, 478.0f);
    EXPECT_EQ(s->frames[2].pages, (std::vector<std::string>{"（拔剑）\n拿下"}));
}

TEST_F(StoryScriptTest, PagesNotWrittenOutShowOnlyTheFirstOfEachFrame) {
    const std::optional<ss::Script> s = ss::read(2);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->isPrint);
    ASSERT_EQ(s->frames.size(), 2u);
    // Row 2 has n_isPrint 0: its first frame is "甲#乙#丙", of which 乙 and 丙 are dropped.
    EXPECT_EQ(s->frames[0].pages, (std::vector<std::string>{"甲"}));
    EXPECT_EQ(s->frames[1].pages, (std::vector<std::string>{"丁"}));
    EXPECT_EQ(s->frames[1].width, 0.0f) << "no sizes given";
    // Each list falls back on its own: the empty size list does not stop the position from being
    // read.
    EXPECT_EQ(s->frames[1].npcPos, 2);

    const std::optional<ss::Script> one = ss::read(3);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->frames.size(), 1u) << "a content without \"&#\" is one frame";
    EXPECT_EQ(one->frames[0].pages, (std::vector<std::string>{"一句话"}));
}

TEST_F(StoryScriptTest, MissingStoryIsLoggedAndReadAsNothing) {
    // Must precede the read, which logs the error during the call.
    allowError("剧情配置表id : 999");
    EXPECT_FALSE(ss::read(999));
    EXPECT_TRUE(logged("剧情配置表id : 999 不存在"));
}

TEST_F(StoryScriptTest, ShippedWaveStoriesAreDialoguesWithAPlayerAndWholeLists) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/data/config/t_storyLine.json");
    std::ostringstream text;
    text << in.rdbuf();
    loadTable("t_storyLine", text.str());
    struct Case {
        std::int64_t id;
        // The expected count must change along with the shipped row when a frame is added or
        // removed.
        std::size_t frames;
    } cases[] = {{101, 4}, {102, 5}, {103, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::optional<ss::Script> s = ss::read(c.id);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->isNext);
        EXPECT_TRUE(s->isPrint);
        ASSERT_EQ(s->frames.size(), c.frames);
        bool self = false;
        for (const ss::Frame& f : s->frames) {
            EXPECT_EQ(f.kind, 1);
            EXPECT_EQ(f.bg, "");
            EXPECT_EQ(f.music, "") << "the stage's music goes on";
            EXPECT_FALSE(f.pages.front().empty());
            // With start 0, rfind can match only at the beginning, so this is a prefix test. The
            // bracket is a full-width, multi-byte character and is therefore compared as a string.
            EXPECT_EQ(f.pages.front().rfind("（", 0), 0u) << "a stage direction first";
            // One "self" frame anywhere in the story is enough.
            self = self || f.npcImg == "self";
            if (f.npcImg != "self") {
                EXPECT_GT(f.width, 0.0f);
            }
        }
        EXPECT_TRUE(self);
    }
}

}  // namespace
