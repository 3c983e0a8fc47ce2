// The award toasts' queue (one after another, 0.8 s each; clearing lets the one on screen finish),
// their texts and styles, the overhang shift, the floating texts shown at once, the miracle
// banner's life and the power tip's restart.

#include "popup/PopupTestSupport.h"

#include "client/common/EAwardType.h"
#include "client/ui/popup/UIPopupPowerTips.h"
#include "client/ui/popup/UIPopupShenji.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupTextAward.h"

#include <string>
#include <vector>

namespace {

using game::uiPopupIconAward;
namespace EAwardType = game::EAwardType;

class AwardPopupsTest : public test::PopupTest {
protected:
    // The queue ids of the award toasts on screen.
    std::vector<std::int64_t> toastIds() {
        std::vector<std::int64_t> out;
        for (const auto& w : windowsOf("uiPopupIconAward"))
            out.push_back(std::static_pointer_cast<uiPopupIconAward>(w)->id);
        return out;
    }
    // Three awards get the ids 0, 1 and 2 in a fresh queue.
    const game::AwardList three{
        {EAwardType::Item, 5711, 1}, {EAwardType::Item, 5902, 2}, {EAwardType::Item, 5903, 3}};
};

TEST_F(AwardPopupsTest, QueuedToastsFollowOneAnotherAndTheCallbackComesAfterHalfASecondEach) {
    int called = 0;
    uiPopupIconAward::showAsyncAwards(three, [&] { ++called; });
    frame(0.01);
    EXPECT_EQ(toastIds(), std::vector<std::int64_t>{0}) << "only the first shows";
    // The toast on screen stays in the cache until it is done, which is why the count is still 3.
    EXPECT_EQ(game::iconAwardQueue->cache.size(), 3u);
    // Start times are sampled once a frame of 0.01 s, with the first toast taken as time 0. The
    // tolerance of 0.03 below is therefore three frames.
    std::vector<double> starts{0.0};
    double t = 0.01;
    double callbackAt = -1;
    // Toast 0 is already recorded in starts, so the loop adds an entry just when a newer id
    // appears.
    std::int64_t last = 0;
    // Three toasts of 0.8 s need 2.4 s, so 3.0 s also covers the emptying of the queue.
    while (t < 3.0) {
        frame(0.01);
        t += 0.01;
        // Keeps the first frame in which the callback is seen; -1 means not yet called.
        if (called && callbackAt < 0) callbackAt = t;
        auto ids = toastIds();
        if (!ids.empty() && ids.back() != last) {
            last = ids.back();
            starts.push_back(t);
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[1] - starts[0], 0.8, 0.03);
    EXPECT_NEAR(starts[2] - starts[1], 0.8, 0.03);
    // Three awards at half a second each give 1.5 s, while the third toast is still waiting for
    // its start at about 1.6 s.
    EXPECT_NEAR(callbackAt, 1.5, 0.03) << "not waiting for the toasts";
    EXPECT_TRUE(toastIds().empty());
    EXPECT_TRUE(game::iconAwardQueue->cache.empty());
}

TEST_F(AwardPopupsTest, ClearingTheQueueLetsTheToastOnScreenFinishAndNothingFollows) {
    uiPopupIconAward::showAsyncAwards(three);
    // Toast 1 starts at 0.8 s, so it is about 0.2 s old when the queue is cleared and is due to
    // end at 1.6 s.
    run(1.0, 0.01);  // the second toast shows
    EXPECT_EQ(toastIds(), std::vector<std::int64_t>{1});
    uiPopupIconAward::clearCache();
    run(0.3, 0.01);
    EXPECT_EQ(toastIds(), std::vector<std::int64_t>{1}) << "finishes its 0.8 s";
    // Brings the clock to about 1.9 s, inside the span from 1.6 to 2.4 s in which toast 2 would
    // have been on screen.
    run(0.6, 0.01);
    EXPECT_TRUE(toastIds().empty()) << "the third never shows";
    uiPopupIconAward::showWithSIDAndNum(EAwardType::Item, 5711, 1);
    EXPECT_EQ(windowsOf("uiPopupIconAward").size(), 1u) << "opened inside the call";
    frame(0.01);
    // Clearing does not reset the numbering: ids 0 to 2 are used up, so the new toast is number 3.
    EXPECT_EQ(toastIds(), std::vector<std::int64_t>{3}) << "a toast queued afterwards shows at once";
}

TEST_F(AwardPopupsTest, AToastClosedEarlyByASceneChangeDoesNotStallTheQueue) {
    uiPopupIconAward::showAsyncAwards(three);
    frame(0.01);
    game::uiMgr->clear();  // leaving the scene closes the toast on screen
    EXPECT_TRUE(toastIds().empty());
    // Closing the toast from outside also takes its entry out of the cache, leaving 2 of 3. If the
    // entry stayed, the queue would go on waiting for a window that no longer exists.
    EXPECT_EQ(game::iconAwardQueue->cache.size(), 2u);
    // The follower needs frames to open, since it is the queue's tick and not the close that
    // starts it.
    frame(0.01);
    frame(0.01);
    EXPECT_EQ(toastIds(), std::vector<std::int64_t>{1}) << "the next one follows";
    // The two toasts left need 1.6 s together.
    run(2.0, 0.01);
    EXPECT_TRUE(game::iconAwardQueue->cache.empty());
    // A drained queue must also be ready to start again, not just be empty.
    uiPopupIconAward::showWithSIDAndNum(EAwardType::Item, 5711, 1);
    EXPECT_EQ(windowsOf("uiPopupIconAward").size(), 1u) << "later toasts still show";
}

TEST_F(AwardPopupsTest, ToastTextsByKindAndStyle) {
    // Row 25 is the style for gains and row 26 the one for losses; each holds one %s for the text.
    const std::string gain = std::string(game::dataConfigMgr::getGlobalConfigData(25));
    const std::string loss = std::string(game::dataConfigMgr::getGlobalConfigData(26));
    // Puts the text in place of the first %s by cutting the format around it, so "a%sb" with
    // "-500" gives "a-500b". The format must contain %s, because both cuts are placed by its
    // position.
    auto styled = [](const std::string& format, const std::string& t) {
        return format.substr(0, format.find("%s")) + t + format.substr(format.find("%s") + 2);
    };
    // The measured text is the bare one without style tags, as tags would spoil a width taken from
    // it. The shown text is the same one wrapped in the gain or loss format.
    struct Case {
        const char* name;
        int type;
        std::optional<std::int64_t> sid;
        std::int64_t num;
        std::string measured;
        bool lossStyle;
        bool icon;
    };
    // Read from the item table, so the expected text follows the shipped name.
    const std::string itemName = game::itemData->get(5711)->name;
    const Case cases[] = {
        {"silver loss keeps its minus", EAwardType::Money, std::nullopt, -500, "-500", true, true},
        {"silver gain", EAwardType::Money, std::nullopt, 500, "+500", false, true},
        {"item: name, +, amount", EAwardType::Item, 5711, 2, itemName + "+2", false, true},
        {"kind without an icon item: its name, a blank, the amount", EAwardType::Menke_WL, std::nullopt, 30,
         std::string(game::EAwardString[EAwardType::Menke_WL]) + " +30", false, false},
        {"no icon item and no name: the bare amount", EAwardType::FetterPoint, std::nullopt, 5, "+5", false,
         false},
    };
    for (const Case& c : cases) {
        const auto texts = uiPopupIconAward::textsOf(c.type, c.sid, c.num);
        EXPECT_EQ(texts.measured, c.measured) << c.name;
        EXPECT_EQ(texts.shown, styled(c.lossStyle ? loss : gain, c.measured)) << c.name;
        // An iconItem of -1 stands for no icon. Silver has one although its sid is not given, so
        // the kind alone can supply it.
        EXPECT_EQ(texts.iconItem != -1, c.icon) << c.name;
    }

    // The cases above check the texts without a window; this one checks what a toast without an
    // icon does to its prefab nodes.
    uiPopupIconAward::showWithSIDAndNum(EAwardType::Menke_WL, std::nullopt, 30);
    frame();
    auto toast = top<uiPopupIconAward>("uiPopupIconAward");
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->getObj("nodeItem")->activeSelf()) << "no icon";
    EXPECT_FLOAT_EQ(toast->getObj("nodeItem")->scale().x, 0.6f);
}

TEST_F(AwardPopupsTest, AToastReachingPastTheRightEdgeMovesLeftByAThirdOfTheOverhang) {
    // "+500" at font size 26 is 4 x 13 = 52 wide; placed at x 340 its right end is 392.
    uiPopupIconAward::showWithSIDAndNum(EAwardType::Money, std::nullopt, 500,
                                        engine::Vec3{340.0f, 0.0f, 0.0f});
    frame();
    auto toast = top<uiPopupIconAward>("uiPopupIconAward");
    ASSERT_NE(toast, nullptr);
    // The right edge lies at 360, so the overhang is 392 - 360 = 32 and the shift 32 x 0.3 = 9.6,
    // which puts the toast at 330.4.
    EXPECT_NEAR(toast->root()->position().x, 340.0f - (392.0f - 360.0f) * 0.3f, 0.01f);

    uiPopupIconAward::clearCache();
    // Outlasts the 0.8 s of the first toast, so that the next one opens at once and is the one
    // found on top.
    run(1.0);
    uiPopupIconAward::showWithSIDAndNum(EAwardType::Money, std::nullopt, 500,
                                        engine::Vec3{100.0f, 0.0f, 0.0f});
    frame();
    // Its right end is 100 + 52 = 152, well short of 360.
    EXPECT_FLOAT_EQ(top<uiPopupIconAward>("uiPopupIconAward")->root()->position().x, 100.0f)
        << "inside: unmoved";
}

TEST_F(AwardPopupsTest, FloatingTextsShowAtOnceAndLiveOneAndAHalfSeconds) {
    game::uiPopupTextAward::showWithStr("-120");
    game::uiPopupTextAward::showWithStr("<color=#ff0000>crit</color>", engine::Vec3{10.0f, 20.0f, 0.0f});
    frame();
    auto texts = windowsOf("uiPopupTextAward");
    ASSERT_EQ(texts.size(), 2u);
    // The colour tags reach the text component as given, without being stripped or wrapped.
    EXPECT_EQ(text(*texts[1], "txt"), "<color=#ff0000>crit</color>");
    run(1.4);
    EXPECT_EQ(windowsOf("uiPopupTextAward").size(), 2u);
    // Its tick first runs in the frame after it started: 70 frames of 0.02 s.
    EXPECT_NEAR(texts[1]->root()->position().y, 20.0f + 50.0f * 1.40f, 0.5f) << "50 units a second";
    // Together with the 1.4 s before, this passes the 1.5 s of life.
    run(0.12);
    EXPECT_TRUE(windowsOf("uiPopupTextAward").empty());
}

TEST_F(AwardPopupsTest, MiracleBannerShowsItsRowAndClosesAfterTwoSeconds) {
    // The banner looks its row up by id, so the table must be loaded before the window opens. Row
    // 3 points to language row 30444 for the description.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_miracle",
        R"({"columns":["n_sid","n_name","n_desc","icon"],"rows":[[3,30443,30444,"miracle3"]]})"));
    game::uiMgr->openUIWith("UIPopupShenji", true, std::int64_t{3});
    frame();
    auto banner = top<game::UIPopupShenji>("UIPopupShenji");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(text(*banner, "nodeDesc/imgBg/txtDesc"), game::lang(30444));
    EXPECT_EQ(game::uiMgr->getTopUI(), banner) << "it counts as the top window";
    // The checks at 1.9 s and 2.1 s enclose the two-second life from both sides.
    run(1.9);
    EXPECT_TRUE(banner->isOpen());
    run(0.2);
    EXPECT_FALSE(banner->isOpen());
    takeError("miracle");  // no such sound is shipped
}

TEST_F(AwardPopupsTest, ASecondPowerRiseRestartsTheCountInTheSameTip) {
    game::UIPopupPowerTips::show(1000, 2000);
    frame();
    auto tip = game::uiMgr->getUIAs<game::UIPopupPowerTips>("UIPopupPowerTips");
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->isOpen());
    const std::string label = game::lang(30485);
    // Stops the count partway, so the text must be neither the start value nor the end value.
    run(0.24);
    const std::string mid = text(*tip, "txtTiShi");
    EXPECT_NE(mid, label + "：1000");
    EXPECT_NE(mid, label + "：2000");

    game::UIPopupPowerTips::show(2000, 3000);  // the stored power is the first rise's value
    // Read without a frame in between: the second show itself drops the unfinished first count and
    // writes its own start value.
    EXPECT_EQ(text(*tip, "txtTiShi"), label + "：2000");
    // Long enough for the whole count from 2000 to 3000, measured from the restart.
    run(0.6);
    EXPECT_EQ(text(*tip, "txtTiShi"), label + "：3000");
    EXPECT_EQ(windowsOf("UIPopupPowerTips").size(), 1u) << "one tip";
    run(2.0);
    // When its time is up the tip just switches its root off. The window stays open, so the next
    // show finds it again and switches the root back on instead of opening a second one.
    EXPECT_FALSE(tip->root()->activeSelf()) << "hidden, not closed";
    EXPECT_TRUE(tip->isOpen());
    game::UIPopupPowerTips::show(3000, 3100);
    EXPECT_TRUE(tip->root()->activeSelf());
    EXPECT_EQ(game::uiMgr->getTopUI() == tip, false) << "the tip never counts as the top window";
}

}  // namespace

namespace {

class PopupHooksTest : public test::PopupTest {};

// The calls go through the hook slots of the data objects and not to the popup classes, so the
// test fails if a slot is filled with the wrong popup or with none.
TEST_F(PopupHooksTest, LowerLayersReachTheRewardPopupsThroughTheirSlots) {
    game::itemData->hooks.showAsyncAwards({{game::EAwardType::Item, 5711, 2}}, engine::GameObjectRef{});
    // Counted before a frame has run, so the window must open inside the hook call.
    EXPECT_EQ(windowsOf("uiPopupIconAward").size(), 1u) << "the item push's toasts";
    game::gameDataManager->hooks.showPowerTips(100, 200);
    EXPECT_EQ(windowsOf("UIPopupPowerTips").size(), 1u);
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_miracle",
        R"({"columns":["n_sid","n_name","n_desc","icon"],"rows":[[3,30443,30444,"miracle3"]]})"));
    // The hook takes just the row id, so the table with row 3 has to be there first.
    game::itemData->hooks.openShenji(3);
    EXPECT_EQ(windowsOf("UIPopupShenji").size(), 1u);
    frame();
    takeError("miracle");  // no such sound is shipped
}

}  // namespace
