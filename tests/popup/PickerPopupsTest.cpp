// The count pickers and the random-item result: clamping and rounding of the count, the caps,
// the batch picker's slider and its callback after the scale-out, and which awards get a row.

#include "popup/PopupTestSupport.h"

#include "client/common/EAwardType.h"
#include "client/ui/popup/UIPopupItemUseBatch.h"
#include "client/ui/popup/UIPopupRandomItem.h"
#include "client/ui/popup/uiPopupMultipleBuy.h"
#include "client/ui/popup/uiPopupMultipleUse.h"
#include "platform/host/UIList.h"

#include <any>
#include <string>
#include <vector>

namespace {

using game::uiPopupMultipleBuy;
using game::uiPopupMultipleUse;

// Opens the count pickers and the random-item result through the window manager, then works them
// by node path as a player would. After a show or openUIWith call a test steps a frame before it
// looks the window up; from there taps and slides change the count, and the checks read the count,
// the label and the slider back. The pickers share the slider's node path, so one constant serves
// their tests. Confirmed counts reach the tests through callbacks, into fields of the fixture or a
// local vector.
constexpr const char* kLabel = "nodeRoot/nodeDaoJuXinXi/txtShuLiang";
constexpr const char* kSlider = "nodeRoot/sliderPiLiang";

class PickerPopupsTest : public test::PopupTest {
protected:
    // The context 42 goes in as an int and comes back in a std::any; any_cast<int> throws if
    // another type arrives. The callback captures the fixture, so the picker must not confirm
    // after the test has ended.
    std::shared_ptr<uiPopupMultipleUse> openUse(std::int64_t maxCount, bool buy = false) {
        uiPopupMultipleUse::show(
            5711, maxCount, "not shown",
            [this](const std::any& ctx, std::int64_t count) {
                confirmed.push_back(count);
                contextSeen = std::any_cast<int>(ctx);
                // Sampled inside the callback, because once the tap returns the picker is closed
                // and the order can't be told any more.
                pickerOpenInCallback = !windowsOf("uiPopupMultipleUse").empty();
            },
            42, buy);
        frame();
        return top<uiPopupMultipleUse>("uiPopupMultipleUse");
    }
    // Holds one entry per callback, so a comparison with the whole vector also catches a second
    // call, and an empty one proves there was none.
    std::vector<std::int64_t> confirmed;
    int contextSeen = 0;
    bool pickerOpenInCallback = false;
};

TEST(CountPickerRules, ClampAndRoundHalvesUp) {
    using game::countPicker::clampCount;
    using game::countPicker::roundSlider;
    EXPECT_EQ(clampCount(8, 7), 7);
    EXPECT_EQ(clampCount(0, 7), 1);
    EXPECT_EQ(clampCount(5, 0), 1) << "a largest count below 1 still gives 1";
    EXPECT_EQ(roundSlider(3.5), 4);
    EXPECT_EQ(roundSlider(3.49), 3);
    EXPECT_EQ(roundSlider(0.4), 0);
    EXPECT_EQ(roundSlider(1e30), 0) << "out of range is no count (the clamp lifts it to 1)";
    // The goods' own number is held to 10000 when no limit is given: 25000 gives 10000, while 3 is
    // below the cap and stays 3. A limit of 12 holds 25000 to 12.
    EXPECT_EQ(game::countPicker::goodsMaxCount(25000, std::nullopt), 10000);
    EXPECT_EQ(game::countPicker::goodsMaxCount(25000, 12), 12);
    EXPECT_EQ(game::countPicker::goodsMaxCount(3, std::nullopt), 3);
}

TEST_F(PickerPopupsTest, MultipleUseStaysWithinOneAndMaxAndSnapsTheSliderBackFromZero) {
    auto picker = openUse(7);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(text(*picker, kLabel), "1 / 7");
    EXPECT_EQ(text(*picker, "nodeRoot/btnShiYong/txtShiYong"), "使用");
    EXPECT_NE(text(*picker, "nodeRoot/nodePiLiangTiShiDiBan/txtTitle").find("批量使用"), std::string::npos);
    EXPECT_FALSE(text(*picker, "nodeRoot/nodeDaoJuXinXi/txtDaoJuMingCheng").empty());
    tap(*picker, "nodeRoot/btnJian");
    EXPECT_EQ(picker->currentCount, 1) << "minus at 1 stays 1";
    // Six taps lead from 1 to 7; the other two must change nothing.
    for (int i = 0; i < 8; ++i) tap(*picker, "nodeRoot/btnJia");
    EXPECT_EQ(picker->currentCount, 7);
    EXPECT_EQ(text(*picker, kLabel), "7 / 7");
    EXPECT_FLOAT_EQ(slider(*picker, kSlider)->value(), 7.0f);

    // Halves round up, so 3.5 counts as 4 and 3.49 as 3. The handle is not moved to the rounded
    // count.
    slide(*picker, kSlider, 3.5f);
    EXPECT_EQ(picker->currentCount, 4);
    slide(*picker, kSlider, 3.49f);
    EXPECT_EQ(picker->currentCount, 3);
    EXPECT_FLOAT_EQ(slider(*picker, kSlider)->value(), 3.49f) << "above 1 only the label changes";
    // 0 rounds to 0 and the clamp lifts it to 1. Here the slider is written back too, or the
    // handle would stand at 0 beside a label of 1.
    slide(*picker, kSlider, 0.0f);
    EXPECT_EQ(picker->currentCount, 1);
    EXPECT_EQ(text(*picker, kLabel), "1 / 7");
    EXPECT_FLOAT_EQ(slider(*picker, kSlider)->value(), 1.0f) << "dragged to 0, put back to 1";

    // One step from the restored 1 gives the 2 that is confirmed, so the count goes on from the
    // clamped value and not from the drag.
    tap(*picker, "nodeRoot/btnJia");
    tap(*picker, "nodeRoot/btnShiYong");
    EXPECT_EQ(confirmed, std::vector<std::int64_t>{2});
    EXPECT_EQ(contextSeen, 42);
    EXPECT_TRUE(pickerOpenInCallback) << "callback first, then the close";
    EXPECT_FALSE(picker->isOpen());
}

TEST_F(PickerPopupsTest, MultipleUseHasNoCapOfItsOwnAndBuyWording) {
    auto picker = openUse(20000, true);
    ASSERT_NE(picker, nullptr);
    // Twice the 10000 at which the buy picker stops, so a cap shared by both would show here.
    slide(*picker, kSlider, 20000.0f);
    EXPECT_EQ(picker->currentCount, 20000);
    EXPECT_EQ(text(*picker, "nodeRoot/btnShiYong/txtShiYong"), "购买");
    tap(*picker, "nodeRoot/btnClose");
    EXPECT_FALSE(picker->isOpen());
    EXPECT_TRUE(confirmed.empty()) << "close never calls back";
}

TEST_F(PickerPopupsTest, MultipleBuyCapsAtTenThousandOrTheLimitGiven) {
    // 25000 exceeds both expected maxima, so each case shows its cap and not the goods' own
    // number.
    const game::PopupGoods goods{77, 25000, {5902, 5}};
    struct Case {
        std::optional<std::int64_t> limit;
        std::int64_t most;
    };
    for (const Case& c : {Case{std::nullopt, 10000}, Case{12, 12}}) {
        uiPopupMultipleBuy::show(goods, {}, {}, c.limit);
        frame();
        auto picker = top<uiPopupMultipleBuy>("uiPopupMultipleBuy");
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->maxCount, c.most);
        // Beyond the maximum of either case, so the count has to come down to it.
        slide(*picker, kSlider, 30000.0f);
        EXPECT_EQ(picker->currentCount, c.most);
        EXPECT_EQ(text(*picker, "nodeRoot/btnShiYong/txtShiYong"), "购买");
        EXPECT_EQ(text(*picker, "nodeRoot/nodeDaoJuXinXi/txtDaoJuMingCheng"), game::itemData->get(5902)->name)
            << "the goods' first item";
        tap(*picker, "nodeRoot/btnClose");
    }
}

TEST_F(PickerPopupsTest, ItemUseBatchRangesOverTheOwnedCountAndCallsBackAfterTheScaleOut) {
    // Set before the window opens, since the owned count becomes the slider's maximum and the
    // second half of the label.
    game::itemData->get(5711)->count = 12;
    std::vector<std::int64_t> used;
    game::PopupCountOnlyCallback onUse = [&](std::int64_t n) { used.push_back(n); };
    game::uiMgr->openUIWith("UIPopupItemUseBatch", true, std::int64_t{5711}, onUse);
    frame();
    auto picker = top<game::UIPopupItemUseBatch>("UIPopupItemUseBatch");
    ASSERT_NE(picker, nullptr);
    engine::Slider* s = slider(*picker, kSlider);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->minValue(), 1.0f);
    EXPECT_FLOAT_EQ(s->maxValue(), 12.0f);
    EXPECT_EQ(text(*picker, kLabel), "1/12");
    EXPECT_EQ(text(*picker, "nodeRoot/nodePiLiangTiShiDiBan/txtTitle"),
              "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>批量使用</outline></gradient>");
    run(0.3);  // the scale-in
    tap(*picker, "nodeRoot/btnJia");
    tap(*picker, "nodeRoot/btnJia");
    EXPECT_EQ(text(*picker, kLabel), "3/12");
    // Nine taps lead from 3 to 12; the eleven left over must not pass the owned count.
    for (int i = 0; i < 20; ++i) tap(*picker, "nodeRoot/btnJia");
    EXPECT_EQ(text(*picker, kLabel), "12/12") << "the slider keeps its range";
    tap(*picker, "nodeRoot/btnShiYong");
    EXPECT_TRUE(used.empty()) << "not before the scale-out";
    // Fifteen frames of 0.02 s, enough for the scale-out to end. Only then does the callback run,
    // unlike in the multiple-use picker, which calls back within the tap.
    run(0.3);
    EXPECT_EQ(used, std::vector<std::int64_t>{12});
    EXPECT_FALSE(picker->isOpen());
}

TEST_F(PickerPopupsTest, RandomItemListsOnlyPortraitKindsInOrder) {
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_menke", R"({"columns":["n_id","n_nameid","head","bsxImg"],"rows":[[11,30443,"h11","b11"]]})"));
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_confidante", R"({"columns":["n_id","n_name","bsxImg"],"rows":[[21,30444,"b21"]]})"));
    // The money award comes first and gets no row, so row 0 shows the second award and row 1 the
    // third. The ids 11 and 21 match the table rows loaded above.
    game::PopupRandomItemResult result{5711,
                                       3,
                                       {{game::EAwardType::Money, std::nullopt, 500},
                                        {game::EAwardType::Menke_BookExp, 11, 40},
                                        {game::EAwardType::Wife_Intimacy, 21, 7}}};
    game::uiMgr->openUIWith("UIPopupRandomItem", true, result);
    frame();
    auto window = game::uiMgr->findWindow("UIPopupRandomItem");
    ASSERT_NE(window, nullptr);
    auto* list = window->getObj("listYiJian")->getComponent<host::UIList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(text(*window, "txtMiaoShu"),
              game::lang(30530, std::int64_t{3}, game::itemData->get(5711)->name));
    auto rowText = [&](std::size_t i) {
        return list->getItem(i)->go->find("txtJingYan")->getComponent<engine::Text>()->text;
    };
    EXPECT_EQ(rowText(0), game::lang(13150) + " +40");
    EXPECT_EQ(rowText(1), game::lang(13153) + " +7");
    tap(*window, "mask");
    EXPECT_TRUE(windowsOf("UIPopupRandomItem").empty());
    // The portraits' large images are not shipped with the client's test data.
    EXPECT_TRUE(takeError("pic_b11"));
    // Taken without a check, as these errors may or may not be logged; any error left in the log
    // would fail the test in the fixture's destructor.
    takeError("pic_b21");
    takeError("TransToSprite");
}

}  // namespace
