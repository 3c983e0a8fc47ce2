// The bag's secondary windows on their shipped prefabs: item detail, compose, the choose-one gift
// pack, use on a retainer and the new-outfit popup.

#include "ItemUiTestSupport.h"

#include "client/message/item/itemMsgs.h"
#include "client/ui/item/UIChangeClothes.h"
#include "client/ui/item/UIItemCompose.h"
#include "client/ui/item/UIItemDetail.h"
#include "client/ui/item/UIItemLibao.h"
#include "client/ui/item/UIItemMenkeTarget.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/host/UIList.h"

namespace itemui {
namespace {

using game::kItemBlock;

// Covers the three forms of arguments the window takes: an item sid; a sid of 0 with an award kind
// and a count; and a complete record with an award kind.
TEST_F(ItemUiTest, DetailShowsAnItemOrAnAwardBoxOfAnotherKind) {
    load({item(101, 3)});
    auto w = open<game::UIItemDetail>("UIItemDetail", game::makeArgs(std::int64_t{101}));
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(text(*w, "nodeWindow/txtName"), "甲");
    EXPECT_EQ(text(*w, "nodeWindow/txtDesc"), "描述");
    EXPECT_EQ(node(*w, "nodeWindow/nodeItem")->childCount(), 1u);
    tap(*w, "nodeWindow/btnOk");
    // Gives the close 0.4 s of frames to finish before the window is checked.
    frames(20);
    EXPECT_FALSE(w->isOpen());

    // A gold reward: an award box of that kind, drawn with the gold item.
    auto a = open<game::UIItemDetail>("UIItemDetail", game::makeArgs(std::int64_t{0}, 3, std::int64_t{50}));
    ASSERT_TRUE(a && a->isOpen());
    EXPECT_EQ(node(*a, "nodeWindow/nodeItem")->childCount(), 1u);
    EXPECT_EQ(text(*a, "nodeWindow/nodeItem/itemBox/txtNum"), "50");

    // A reward its window describes: the record's name and text over a box of the reward's kind.
    game::ItemRecord described;
    // No item row has sid 0, so the name and text expected below can come only from the record
    // itself.
    described.sid = 0;
    described.name = "红颜魅力";
    described.desc = "柳如烟+5";
    described.count = 5;
    auto r = open<game::UIItemDetail>("UIItemDetail", game::makeArgs(described, std::int64_t{3}));
    ASSERT_TRUE(r && r->isOpen());
    EXPECT_EQ(text(*r, "nodeWindow/txtName"), "红颜魅力");
    EXPECT_EQ(text(*r, "nodeWindow/txtDesc"), "柳如烟+5");
    EXPECT_EQ(text(*r, "nodeWindow/nodeItem/itemBox/txtNum"), "5");
}

class ComposeWindowTest : public ItemUiTest {
protected:
    // Item 301 needs 2 of 201 and 1 of 202.
    std::shared_ptr<game::UIItemCompose> openCompose(int a, int b) {
        // Both materials are loaded even when a count is 0, so a material the player has run out
        // of is present with nothing held.
        load({item(201, a), item(202, b)});
        // Brings the red marks in line with the counts just loaded, so the later check that 301
        // has lost its mark starts from a computed state.
        game::itemData->refreshRed();
        return open<game::UIItemCompose>("UIItemCompose", game::makeArgs(std::int64_t{301}));
    }
};

TEST_F(ComposeWindowTest, PickerOnlyAboveFivePossible) {
    struct Case {
        int a, b;
        std::int64_t possible;
        bool picker;
    };
    // The possible number is the smallest of held divided by needed, rounded down. 10 and 5 give
    // min(5, 5) = 5; 12 and 7 give min(6, 7) = 6; 2 and 1 give 1. Five and six sit on either side
    // of the picker's limit.
    for (Case c : {Case{10, 5, 5, false}, Case{12, 7, 6, true}, Case{2, 1, 1, false}}) {
        // Recorded openings and sent requests add up over the whole test. Without clearing them,
        // the last case would still see the picker opened by the case before it.
        opened->clear();
        net->clearSent();
        auto w = openCompose(c.a, c.b);
        ASSERT_TRUE(w && w->isOpen());
        EXPECT_EQ(w->possible, c.possible);
        tap(*w, "nodeWindow/btnHeCheng");
        auto pickers = openedOf("uiPopupMultipleUse");
        EXPECT_EQ(pickers.size(), c.picker ? 1u : 0u) << c.possible << " possible";
        if (c.picker) {
            // Opening the picker sends nothing yet, so the request count stays at 0 until an
            // amount is chosen.
            EXPECT_EQ(game::popupArgs::integer(pickers[0].args, 4), c.possible) << "the picker's maximum";
            EXPECT_EQ(sentOf(kItemBlock, 3), 0u);
        } else {
            ASSERT_EQ(sentOf(kItemBlock, 3), 1u);
            // The body is the target item followed by the amount. With 5 possible the amount is
            // still 1: without a picker, a tap composes a single item.
            host::ByteBuffer f = net->fields(*net->findSent(kItemBlock, 3));
            EXPECT_EQ(f.ReadInt(), 301);
            EXPECT_EQ(f.ReadInt(), 1);
        }
        // Closes the window before the next case opens the same key with other counts.
        w->closeSelf();
        frames(20);
    }
}

// 100 of 201 would do for 50, but 0 of 202 allows none, and the smaller number decides. The
// refusal is a toast and no request goes out.
TEST_F(ComposeWindowTest, ShortMaterialRefusesWhateverElseIsPlentiful) {
    auto w = openCompose(100, 0);
    tap(*w, "nodeWindow/btnHeCheng");
    EXPECT_EQ(toasts(), std::vector<std::string>{"材料不足"});
    EXPECT_EQ(sentOf(kItemBlock, 3), 0u);
    auto* list = node(*w, "nodeWindow/listMaterial")->getComponent<host::UIList>();
    ASSERT_EQ(list->getItemCount(), 2u);
    // The cell shows held over needed. Its colour is chosen for each material, so one line is
    // green while the other is red in the same list.
    EXPECT_EQ(text(*w, "txtNum", list->getItem(0)->go.get()), "<color=#15BF0F>(100/2)</color>");
    EXPECT_EQ(text(*w, "txtNum", list->getItem(1)->go.get()), "<color=#FF4B4B>(0/1)</color>");
}

TEST_F(ComposeWindowTest, SuccessRedrawsFromThePushedCounts) {
    auto w = openCompose(2, 1);
    tap(*w, "nodeWindow/btnHeCheng");
    game::gameDataManager->isLoggedIn = true;
    // The pushes arrive before the reply, so by the time the reply makes the window redraw, 201 is
    // down to 2 - 2 = 0 and 202 to 1 - 1 = 0. The reply itself carries no counts.
    itemPush(false, {{201, 2}, {202, 1}});
    itemPush(true, {{301, 1}});
    reply(kItemBlock, 3);
    // min(0 / 2, 0 / 1) = 0, and with nothing left to compose the item's red mark goes as well.
    EXPECT_EQ(w->possible, 0);
    EXPECT_FALSE(game::itemData->get(301)->red);
    auto* list = node(*w, "nodeWindow/listMaterial")->getComponent<host::UIList>();
    EXPECT_EQ(text(*w, "txtNum", list->getItem(0)->go.get()), "<color=#FF4B4B>(0/2)</color>");
}

TEST_F(ItemUiTest, GiftPackOptionsAreTriplesAndTheLastIncompleteOneIsDropped) {
    using O = std::vector<std::pair<int, int>>;
    // Reduces the options to item and count pairs so they can be compared in one go; the first
    // number of each triple is not checked here.
    auto flat = [](const std::vector<game::LibaoOption>& v) {
        O out;
        for (const auto& o : v) out.push_back({o.sid, static_cast<int>(o.count)});
        return out;
    };
    EXPECT_EQ(flat(game::UIItemLibao::parseOptions("10,201,3,10,202,5")), (O{{201, 3}, {202, 5}}));
    // Five numbers hold one full triple and two left over, so one option remains.
    EXPECT_EQ(flat(game::UIItemLibao::parseOptions("10,201,3,10,202")), (O{{201, 3}}));
    EXPECT_TRUE(game::UIItemLibao::parseOptions("").empty());
}

// Follows the amounts from 4 packs: choosing 3 leaves 4 - 3 = 1, and opening that one leaves 0,
// which closes the window.
TEST_F(ItemUiTest, GiftPackCountsDownAndClosesWhenNoneIsLeft) {
    load({item(605, 4), item(201, 0)});
    auto w = open<game::UIItemLibao>("UIItemLibao", game::makeArgs(std::int64_t{605}, std::int64_t{4}));
    ASSERT_TRUE(w && w->isOpen());
    // The value of item 605 has nine numbers, which make three options.
    ASSERT_EQ(w->options.size(), 3u);
    EXPECT_EQ(w->chosen, 0);
    EXPECT_EQ(text(*w, "nodeWindow/txtCount"), "<color=#85CD69>数量：1 / 4</color>");
    auto* slider = node(*w, "nodeWindow/slider")->getComponent<engine::Slider>();
    EXPECT_EQ(slider->maxValue(), 4.0f);
    tap(*w, "nodeWindow/btnMinus");
    EXPECT_EQ(w->count, 1) << "never below 1";
    tap(*w, "nodeWindow/btnPlus");
    tap(*w, "nodeWindow/btnPlus");
    auto* list = node(*w, "nodeWindow/listOption")->getComponent<host::UIList>();
    EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "礼包");
    EXPECT_EQ(text(*w, "nodeWindow/btnChoose/txt"), "选择");
    // Reads the selection frame of each cell in turn, so a comparison shows that the old choice
    // lost its frame as well as that the new one gained it.
    auto chosenFrames = [&] {
        std::vector<bool> out;
        for (std::size_t i = 0; i < list->getItemCount(); ++i)
            out.push_back(list->getItem(static_cast<int>(i))->go->find("imgXuanZhong")->activeSelf());
        return out;
    };
    EXPECT_EQ(chosenFrames(), (std::vector<bool>{true, false, false})) << "option 0 starts chosen";
    tapIn(list->getItem(2)->go.get(), "btnSelect");
    EXPECT_EQ(w->chosen, 2);
    EXPECT_EQ(chosenFrames(), (std::vector<bool>{false, false, true}));
    tap(*w, "nodeWindow/btnChoose");
    auto dialogs = openedOf("uiPopupTwoButtons");
    ASSERT_EQ(dialogs.size(), 1u);
    // The count is 1 + 2 taps on plus, since the minus tap left it at 1. The three option items
    // share the name 甲, so this text does not prove which option is chosen; the request's last
    // field does.
    EXPECT_EQ(*game::popupArgs::text(dialogs[0].args, 0), "确定用3个换甲吗");
    // The dialog is a recording window, so calling the stored callback is what presses its confirm
    // button.
    auto confirm = *game::popupArgs::at<game::PopupConfirmCallback>(dialogs[0].args, 1);
    confirm({}, {});
    // The body is the pack's sid, the number of packs and the option's index, read in the order
    // sent.
    host::ByteBuffer f = net->fields(*net->findSent(kItemBlock, 7));
    EXPECT_EQ(f.ReadInt(), 605);
    EXPECT_EQ(f.ReadInt(), 3);
    EXPECT_EQ(f.ReadInt(), 2) << "the option counted from 0";
    // No item push is sent in this test: the successful reply alone has to bring owned from 4 down
    // to 1. The chosen count drops back to 1 with it, as the next text shows.
    reply(kItemBlock, 7, [](host::ByteBuffer& b) { b.WriteShort(0); });
    EXPECT_EQ(w->owned, 1);
    EXPECT_EQ(text(*w, "nodeWindow/txtCount"), "<color=#85CD69>数量：1 / 1</color>");
    tap(*w, "nodeWindow/btnChoose");
    (*game::popupArgs::at<game::PopupConfirmCallback>(openedOf("uiPopupTwoButtons").back().args, 1))({}, {});
    reply(kItemBlock, 7, [](host::ByteBuffer& b) { b.WriteShort(0); });
    frames(20);
    EXPECT_FALSE(w->isOpen()) << "closes when no pack is left";
}

class MenkeTargetWindowTest : public ItemUiTest {
protected:
    MenkeTargetWindowTest() {
        // Returns a copy of the list on each call, so a test that edits retainers is seen by the
        // window the next time it asks.
        game::itemWindowHooks->menkeList = [this] { return retainers; };
    }
    // The values are picked so that a wrong rule shows. 1102 has the highest WL, 99, and would
    // come first if isLiufang were ignored; 1101 has a higher level than 1103 but a lower WL, so
    // sorting by level would swap them.
    std::vector<game::ItemMenkeTarget> retainers = {
        {.sid = 1101, .name = "张三", .level = 3, .WL = 10},
        {.sid = 1102, .name = "李四", .level = 5, .isLiufang = true, .WL = 99},
        {.sid = 1103, .name = "王五", .level = 1, .WL = 30},
    };
};

TEST_F(MenkeTargetWindowTest, ExiledRetainersAreNotOfferedAndTheRestSortByTheRaisedValue) {
    load({item(501, 5)});
    auto w = open<game::UIItemMenkeTarget>("UIItemMenkeTarget", game::makeArgs(std::int64_t{501}));
    ASSERT_TRUE(w && w->isOpen());
    // 1102 is filtered out and the others go from high to low WL: 30, then 10.
    EXPECT_EQ(w->order, (std::vector<std::int64_t>{1103, 1101}));
    auto* list = node(*w, "nodeWindow/listMenke")->getComponent<host::UIList>();
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(text(*w, "txtValue", list->getItem(0)->go.get()), "武力：30");
    // Five held: one at a time, no picker.
    tapIn(list->getItem(1)->go.get(), "btnUse");
    EXPECT_TRUE(openedOf("UIPopupItemUseBatch").empty());
    // The body is a 64-bit retainer id, then the item's sid and the count. Cell 1 holds 1101
    // because the list is sorted, not because of its place in the hook's list.
    host::ByteBuffer f = net->fields(*net->findSent(kItemBlock, 2));
    EXPECT_EQ(f.ReadLong(), 1101);
    EXPECT_EQ(f.ReadInt(), 501);
    EXPECT_EQ(f.ReadInt(), 1);
}

TEST_F(MenkeTargetWindowTest, SixHeldOpensTheBatchPopupAndNoneHeldRefuses) {
    load({item(501, 6)});
    auto w = open<game::UIItemMenkeTarget>("UIItemMenkeTarget", game::makeArgs(std::int64_t{501}));
    auto* list = node(*w, "nodeWindow/listMenke")->getComponent<host::UIList>();
    tapIn(list->getItem(0)->go.get(), "btnUse");
    auto batch = openedOf("UIPopupItemUseBatch");
    // One more than the five of the previous test is enough to bring up the popup. Calling its
    // callback with 4 stands for the player choosing that amount.
    ASSERT_EQ(batch.size(), 1u);
    (*game::popupArgs::at<game::PopupCountOnlyCallback>(batch[0].args, 1))(4);
    host::ByteBuffer f = net->fields(*net->findSent(kItemBlock, 2));
    EXPECT_EQ(f.ReadLong(), 1103);
    // Skips the item's sid; fields are read in sequence, so it must be consumed to reach the
    // count.
    f.ReadInt();
    EXPECT_EQ(f.ReadInt(), 4);

    game::gameDataManager->isLoggedIn = true;
    // Takes the six held down to 0 while the window stays open, so the next tap has to look at the
    // current count, not at the one it opened with.
    itemPush(false, {{501, 6}});
    tapIn(list->getItem(0)->go.get(), "btnUse");
    EXPECT_EQ(toasts(), std::vector<std::string>{"材料不足"});
}

// Item 501 goes from 5 to 4 and 1101's WL from 10 to 50. A fresh sort would put 1101 first, but
// the rows keep their places so the one just tapped does not move.
TEST_F(MenkeTargetWindowTest, AUseShowsItsAwardsFromTheButtonAndRedrawsInTheOpeningOrder) {
    load({item(501, 5)});
    auto w = open<game::UIItemMenkeTarget>("UIItemMenkeTarget", game::makeArgs(std::int64_t{501}));
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(text(*w, "nodeWindow/txtHeader"), "甲X5");
    auto* list = node(*w, "nodeWindow/listMenke")->getComponent<host::UIList>();
    tapIn(list->getItem(1)->go.get(), "btnUse");  // 张三, 1101
    retainers[0].WL = 50;                          // the use raised him past 王五
    game::gameDataManager->isLoggedIn = true;
    itemPush(false, {{501, 1}});
    // Empties the queue so that the single entry checked below can come only from this reply.
    game::iconAwardQueue->cache.clear();
    // A 16-bit number of awards comes first, then that many award bodies.
    reply(kItemBlock, 2, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        writeAward(b, {.gold = 100});
    });
    const auto& cache = game::iconAwardQueue->cache;
    ASSERT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache[0].type, game::EAwardType::Gold);
    EXPECT_EQ(cache[0].num, 100);
    EXPECT_TRUE(cache[0].pos.has_value()) << "from the tapped button, not the middle of the screen";
    EXPECT_EQ(text(*w, "nodeWindow/txtHeader"), "甲X4");
    EXPECT_EQ(w->order, (std::vector<std::int64_t>{1103, 1101})) << "redrawn, not sorted again";
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(text(*w, "txtValue", list->getItem(0)->go.get()), "武力：30");
    EXPECT_EQ(text(*w, "txtValue", list->getItem(1)->go.get()), "武力：50");
}

// The item is loaded with an overTime of 0, which is why the popup shows the outfit as permanent.
TEST_F(ItemUiTest, NewOutfitPopupIgnoresTapsForFourSeconds) {
    load({item(401, 1, 0, 1)});
    auto w = open<game::UIChangeClothes>("UIChangeClothes",
                                         game::makeArgs(std::string("shizhuang"), std::int64_t{401}));
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeTitle"));
    EXPECT_EQ(text(*w, "nodeWindow/nodeTitle/txtTitle"), "贵妃");
    EXPECT_EQ(text(*w, "nodeWindow/txtTime"), "有效期：永久") << "no end time from the server";
    frames(39, 0.1);  // 3.9 s with the opening frame's 0.02
    tap(*w, "imgMask");
    // 0.02 + 39 × 0.1 + 3 × 0.02 = 3.98 s have passed here, just short of the limit. The 0.1 s
    // frame further down brings it to 4.08 s, and the same tap then closes the popup.
    frames(3);
    EXPECT_TRUE(w->isOpen()) << "a tap before 4 s does nothing";
    EXPECT_FLOAT_EQ(node(*w, "nodeWindow/nodeName")->size().x, game::UIChangeClothes::kStripWidth);
    frame(0.1);
    tap(*w, "imgMask");
    frames(20);
    EXPECT_FALSE(w->isOpen());
}

TEST_F(ItemUiTest, NewOutfitShowsItsTitlePlateAndAnEndDateOnlyWithBothPeriodAndEndTime) {
    struct Case {
        std::int64_t titleId;
        std::int64_t period;  // ms
        std::int64_t endTime;  // ms
        bool plate;
        std::string validity;
    };
    // The end date needs both a period and an end time; the last two cases each lack one of them.
    // 1,800,000,000,000 ms is 08:00 UTC on 2027-01-15, so time zones from UTC-8 eastwards to
    // UTC+14 format the same date.
    const std::vector<Case> cases = {
        {7001, 0, 0, true, "有效期：永久"},
        {0, 86'400'000, 1'800'000'000'000, false, "有效期：2027-01-15"},
        {7001, 86'400'000, 0, true, "有效期：永久"},
        {0, 0, 1'800'000'000'000, false, "有效期：永久"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.validity + " title " + std::to_string(c.titleId));
        load({item(401, 1)});
        // Edits the stored record in place, replacing what the table gave it, so one item serves
        // the four cases. The reference is fetched again after each load() because loading may
        // replace the record.
        game::ItemRecord& outfit = game::itemData->items.at(401);
        outfit.fashionTitleID = c.titleId;
        outfit.overtime = c.period;
        outfit.endtime = c.endTime;
        auto w = open<game::UIChangeClothes>("UIChangeClothes",
                                             game::makeArgs(std::string("shizhuang"), std::int64_t{401}));
        ASSERT_TRUE(w && w->isOpen());
        EXPECT_EQ(shown(*w, "nodeWindow/nodeTitle"), c.plate);
        if (c.plate) {
            EXPECT_EQ(text(*w, "nodeWindow/nodeTitle/txtTitle"), "贵妃");
        }
        EXPECT_TRUE(shown(*w, "nodeWindow/txtTime"));
        EXPECT_EQ(text(*w, "nodeWindow/txtTime"), c.validity);
        EXPECT_EQ(text(*w, "nodeWindow/nodeName/txtName"), "获得" + game::itemData->get(401)->name);
        // Closed by key and given time to go, so the next case builds the popup from the changed
        // record.
        game::uiMgr->closeUIConfig("UIChangeClothes");
        frames(20);
    }
}

TEST_F(ItemUiTest, PortraitChangeShowsNoTitleNorValidity) {
    // 604 is the portrait being shown; 403 is loaded with a use of 1, which makes it the outfit
    // worn. The popup should draw both together.
    load({item(604, 1), item(403, 1, 1'800'000'000'000, 1)});
    game::gameDataManager->playerInfo.head = "head_W";
    auto w = open<game::UIChangeClothes>("UIChangeClothes",
                                         game::makeArgs(std::string("touxiang"), std::int64_t{604}));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeTitle"));
    EXPECT_FALSE(shown(*w, "nodeWindow/txtTime"));
    EXPECT_EQ(node(*w, "nodeWindow/imgHead")->getComponent<engine::Image>()->sprite, "head_W");
    // The expected image is asked from itemData rather than written out, so the check ties the
    // body to the worn outfit whatever its table row says.
    EXPECT_EQ(node(*w, "nodeWindow/imgBody")->getComponent<engine::Image>()->sprite,
              game::itemData->getFashionData(0).image.value_or(""))
        << "the outfit already worn";
}

}  // namespace
}  // namespace itemui
