// The confidante and retainer reveal popups: the 2 s close delay, the queue walked in order
// (confidantes first, then retainers), the guide flag, the retainer's books and stars.

#include "notice/NoticeTestSupport.h"

#include "client/common/reveal.h"
#include "client/dataConfig/tables.h"
#include "client/ui/guide/GuideData.h"
#include "client/ui/reveal/UIHuoDeHongYan.h"
#include "client/ui/reveal/UIHuoDeMenKe.h"

#include <functional>

namespace noticetest {
namespace {

using game::revealQueues;

// The story player's stand-in: keeps its end callback until the test ends the story.
class StoryStandIn : public game::UIBase {
public:
    // The id list is shared with the fixture, so a story's entry outlasts the story window that
    // wrote it.
    explicit StoryStandIn(std::shared_ptr<std::vector<std::int64_t>> lines) : lines_(std::move(lines)) {}
    // The arguments go by position: 0 is the story line as std::int64_t, 1 the end callback.
    // any_cast needs the exact type, so a caller that packs the id as a 32-bit int makes this
    // throw std::bad_any_cast.
    void resourceLoaded(const game::OpenArgs& args) override {
        lines_->push_back(std::any_cast<std::int64_t>(args.at(0)));
        onClose = std::any_cast<std::function<void()>>(args.at(1));
    }
    std::function<void()> onClose;

private:
    std::shared_ptr<std::vector<std::int64_t>> lines_;
};

// storyLines grows through the whole test and is compared as a whole list, so a story that is
// repeated, skipped or out of order fails the comparison.
class RevealPopupsTest : public NoticeTest {
protected:
    // The tables, the window entries and the reveal hooks are in place before the city window
    // opens, so the popups find their rows and the story window can be made by name.
    RevealPopupsTest() {
        using game::dataConfigMgr::loadTableJson;
        // The two rows differ in story line (7001, 7002) and glamour (88, 95); the tests tell by
        // these which confidante is on screen.
        EXPECT_TRUE(loadTableJson("t_confidante", R"({"columns": ["n_id", "n_name", "n_unlockDialogue",
            "n_identityDes", "n_Glamour", "n_introduce", "bsxImg", "n_storyLine", "n_isShow"], "rows": [
            [1, 501, 502, 503, 88, 504, "", 7001, 1], [2, 503, 502, 503, 95, 504, "", 7002, 1]]})"));
        EXPECT_TRUE(
            loadTableJson("t_menke", R"({"columns": ["n_id", "n_nameid", "head", "bsxImg", "n_storyLine",
            "n_isShow"], "rows": [[1101, 8001, "h1", "", 8101, 1]]})"));
        // The entry is not a singleton, as one test opens several stories one after another. The
        // factory captures this, so it may run only while the fixture lives.
        game::UIConfig->add(
            "UIJuqing", {.resName = "uiProbe", .uiLayerType = game::UILayerType::Popup, .singleton = false},
            [this] {
                auto s = std::make_shared<StoryStandIn>(storyLines);
                // The same object goes to the window manager and into stories; endStory finds it
                // there to run its callback.
                stories.push_back(s);
                return s;
            });
        // The log pointer is captured by value, so this factory does not depend on the fixture
        // object.
        game::UIConfig->add(
            "UIMainCity", {.resName = "uiProbe", .uiLayerType = game::UILayerType::Normal, .singleton = true},
            [log = opened] { return std::make_shared<itemui::RecordWindow>(log); });
        game::installRevealHooks();
        game::uiMgr->openUI("UIMainCity", true);
        frame();
    }
    // The story ends: its callback runs while it closes, then the window manager closes it.
    void endStory() {
        // ASSERT in a helper returns from the helper only; the calling test goes on with the
        // failure recorded.
        ASSERT_FALSE(stories.empty());
        auto s = stories.back();
        // The story is popped before its callback runs. A callback that opens another story pushes
        // onto this vector, and a later pop_back would drop the new story instead of the ended
        // one.
        stories.pop_back();
        if (s->onClose) s->onClose();
        game::uiMgr->closeUIInstance(std::static_pointer_cast<game::UIBase>(s));
        frame();
    }
    // The cast gives null when the top window is of another type, so one ASSERT_TRUE on the result
    // checks both that a window is on top and that it is the expected one.
    template <class W>
    std::shared_ptr<W> top() {
        return std::dynamic_pointer_cast<W>(game::uiMgr->getTopUI());
    }
    // Runs whole frames of 0.1 s, so a length between steps is rounded up: 0.25 gives three
    // frames. The 1e-9 absorbs rounding: ten additions of 0.1 make slightly less than 1.0, and
    // wait(1.0) would otherwise run an eleventh frame. Zero runs none.
    void wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) frame(0.1);
    }

    std::shared_ptr<std::vector<std::int64_t>> storyLines = std::make_shared<std::vector<std::int64_t>>();
    std::vector<std::shared_ptr<StoryStandIn>> stories;
};

game::p_wife wife(std::int32_t sid) {
    game::p_wife w;
    w.sid = sid;
    return w;
}
game::p_guest guest(std::int32_t sid) {
    game::p_guest g;
    g.sid = sid;
    return g;
}

TEST_F(RevealPopupsTest, TwoConfidantesThenTheRetainerEachAfterTheDelay) {
    ASSERT_TRUE(game::queueNewWife(wife(1)));
    ASSERT_TRUE(game::queueNewWife(wife(2)));
    ASSERT_TRUE(game::queueNewGuest(guest(1101)));
    // With three reveals queued, the check opens one story only, 7001. The others wait until the
    // popup before them has closed.
    game::gameTools::checkShowNewGuestOrWife();
    frame();
    EXPECT_EQ(*storyLines, std::vector<std::int64_t>{7001});

    endStory();
    auto first = top<game::UIHuoDeHongYan>();
    ASSERT_TRUE(first);
    // The name comes out as words although the table row holds only the id 501, while the glamour
    // 88 is shown as the number in the row.
    EXPECT_EQ(text(*first, "nodeJiemian/txtName"), "林黛玉");
    EXPECT_EQ(text(*first, "nodeJiemian/imgQipaokuang/txtDialogue"), "妾身初来乍到");
    EXPECT_EQ(text(*first, "nodeJiemian/txtGlamour"), "88");
    EXPECT_EQ(text(*first, "nodeJiemian/txtIntroduce"), "金陵才女，诗书双绝");
    EXPECT_FALSE(game::guideFlags->getHongyanWindowClosed);
    EXPECT_EQ(*storyLines, std::vector<std::int64_t>{7001}) << "the retainer waits";

    // The early tap must be lost, not kept for later: the popup is still open a frame after it,
    // and it takes a second tap, 0.1 s on, to close it.
    wait(1.9);
    tap(*first, "imgMask");
    frame();
    EXPECT_TRUE(first->isOpen()) << "a tap at 1.9 s does nothing";
    wait(0.1);
    tap(*first, "imgMask");
    frame();
    EXPECT_FALSE(first->isOpen());
    // Closing the first popup leads straight into the second confidante's story, with no new call
    // to the check.
    EXPECT_EQ(*storyLines, (std::vector<std::int64_t>{7001, 7002}));
    EXPECT_TRUE(game::guideFlags->getHongyanWindowClosed);

    endStory();
    auto second = top<game::UIHuoDeHongYan>();
    ASSERT_TRUE(second);
    EXPECT_EQ(text(*second, "nodeJiemian/txtGlamour"), "95");
    wait(2.0);
    tap(*second, "imgMask");
    frame();
    EXPECT_EQ(*storyLines, (std::vector<std::int64_t>{7001, 7002, 8101})) << "then the retainer";
    // The confidante list is already empty when the retainer's story 8101 starts.
    EXPECT_TRUE(revealQueues->newWifeList.empty());

    endStory();
    auto menke = top<game::UIHuoDeMenKe>();
    ASSERT_TRUE(menke);
    EXPECT_EQ(text(*menke, "nodeJiemian/txtName"), "张三");
    // The queued guest carries nothing but its sid, so there are no books to add up and the total
    // is 0.
    EXPECT_EQ(text(*menke, "nodeJiemian/txtTitle"), "总资质：0");
    wait(2.0);
    tap(*menke, "imgMask");
    frame();
    EXPECT_FALSE(menke->isOpen());
    EXPECT_TRUE(revealQueues->newGuestList.empty());
    // Still three stories: closing the last popup starts nothing more.
    EXPECT_EQ(storyLines->size(), 3u);
}

TEST_F(RevealPopupsTest, GuideOpenedPopupLeavesTheQueueAlone) {
    // Confidante 2 waits in the queue while the popup is opened directly with row 1. If closing
    // took the front of the queue regardless, her reveal would be lost.
    ASSERT_TRUE(game::queueNewWife(wife(2)));
    game::uiMgr->openUI("UIHuoDeHongYan", true, game::makeArgs(game::t_confidante[1]));
    frame();
    auto w = top<game::UIHuoDeHongYan>();
    ASSERT_TRUE(w);
    wait(2.0);
    tap(*w, "imgMask");
    frame();
    EXPECT_FALSE(w->isOpen());
    ASSERT_EQ(revealQueues->newWifeList.size(), 1u) << "her own reveal is still to come";
    EXPECT_EQ(revealQueues->newWifeList.front().sid, 2);
    EXPECT_TRUE(game::guideFlags->getHongyanWindowClosed);
}

// Her content fades in over 2 s; only then does her speech bubble grow, in 0.2 s.
TEST_F(RevealPopupsTest, TheConfidanteFadesInAndThenHerBubbleGrows) {
    game::uiMgr->openUI("UIHuoDeHongYan", true, game::makeArgs(game::t_confidante[1]));
    frame();
    auto w = top<game::UIHuoDeHongYan>();
    ASSERT_TRUE(w);
    auto* content = w->getObj("nodeJiemian");
    auto* bubble = w->getObj("nodeJiemian/imgQipaokuang");
    ASSERT_TRUE(content && bubble);
    auto alpha = [&] { return content->getComponent<engine::CanvasGroup>()->alpha; };
    // Both bounds are inclusive, so an equal minimum and maximum ask for the exact value.
    struct Step {
        double at;  // seconds since the open
        float alphaMin, alphaMax, bubbleMin, bubbleMax;
    };
    // At 1.0 s the 2 s fade is half done, so alpha lies near 0.5. At 0.0 one frame has already
    // run, hence the small allowance of 0.06. At 2.1 s the bubble is midway through its 0.2 s, and
    // the wide range asks only that it has started and not finished.
    const Step steps[] = {
        {0.0, 0.0f, 0.06f, 0.0f, 0.0f},  {1.0, 0.45f, 0.55f, 0.0f, 0.0f}, {1.9, 0.9f, 0.99f, 0.0f, 0.0f},
        {2.1, 1.0f, 1.0f, 0.05f, 0.99f}, {2.3, 1.0f, 1.0f, 1.0f, 1.0f},
    };
    double now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        // The times count from the open, so each step waits only for the difference: from 1.0 to
        // 1.9 that is 0.9 s.
        wait(s.at - now);
        now = s.at;
        EXPECT_GE(alpha(), s.alphaMin);
        EXPECT_LE(alpha(), s.alphaMax);
        EXPECT_GE(bubble->scale().x, s.bubbleMin);
        EXPECT_LE(bubble->scale().x, s.bubbleMax);
    }
}

// Each popup turns the light behind its picture half a degree clockwise a frame.
TEST_F(RevealPopupsTest, TheLightBehindEachPopupsPictureTurnsHalfADegreeAFrame) {
    game::MenkeReveal m;
    m.sid = 1101;
    const std::pair<const char*, game::OpenArgs> popups[] = {
        {"UIHuoDeHongYan", game::makeArgs(game::t_confidante[1])}, {"UIHuoDeMenKe", game::makeArgs(m)}};
    // Runs parallel to popups: index i picks the window and the path of its light, so both lists
    // must keep the same order.
    const char* lights[] = {"nodeJiemian/imgBgTexiao", "nodeJiemian/imgBgGuang"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(popups[i].first);
        game::uiMgr->openUI(popups[i].first, true, popups[i].second);
        frame();
        auto w = std::dynamic_pointer_cast<game::UIBase>(game::uiMgr->getTopUI());
        ASSERT_TRUE(w);
        engine::GameObject* light = w->getObj(lights[i]);
        ASSERT_TRUE(light);
        // The angle is taken after the opening frame, so only the ten frames below count: 10 times
        // -0.5 is -5 degrees, clockwise being negative.
        const float before = light->rotation().z;
        for (int f = 0; f < 10; ++f) frame(0.02);
        EXPECT_NEAR(light->rotation().z - before, -5.0f, 0.001f);
        // The popup is closed before the next round, so that getTopUI finds the second one there.
        game::uiMgr->closeUIInstance(w);
        frame();
    }
}

TEST_F(RevealPopupsTest, RetainerBooksShowTheirStars) {
    game::MenkeReveal m;
    m.sid = 1101;
    m.name = "张三";
    // The two books' values add up to the total in the title: 1200 + 34 = 1234.
    m.books = {{"atlas_item", "i101", "兵法 3级", "武力", 1200, 9},
               {"atlas_item", "i101", "诗经 1级", "智力", 34, 3}};
    game::uiMgr->openUI("UIHuoDeMenKe", true, game::makeArgs(m));
    frame();
    auto w = top<game::UIHuoDeMenKe>();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeJiemian/txtTitle"), "总资质：1234");
    engine::GameObject* content = node(*w, "nodeJiemian/listBook/View/Content");
    ASSERT_TRUE(content);
    std::vector<engine::GameObject*> cells;
    for (std::size_t i = 0; i < content->childCount(); ++i)
        if (content->child(i)->activeSelf()) cells.push_back(content->child(i));
    ASSERT_EQ(cells.size(), 2u);
    const std::vector<int> stars = {9, 3};
    for (std::size_t c = 0; c < cells.size(); ++c) {
        EXPECT_EQ(text(*w, "txtName", cells[c]), c == 0 ? "兵法 3级" : "诗经 1级");
        EXPECT_EQ(text(*w, "txtValue", cells[c]), c == 0 ? "1200" : "34");
        // All nine star nodes are checked, the dark ones too: for the second book stars 1 to 3 are
        // on and 4 to 9 are off.
        for (int s = 1; s <= 9; ++s)
            EXPECT_EQ(cells[c]->find("nodeStar/imgStar" + std::to_string(s))->activeSelf(), s <= stars[c])
                << "cell " << c << " star " << s;
    }
}

}  // namespace
}  // namespace noticetest
