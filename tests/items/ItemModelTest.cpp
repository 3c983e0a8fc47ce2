// The item model: loading, pages, spending and gaining, compose red dots and the fashion looks.

#include "ItemTestSupport.h"

#include "client/common/UiHooks.h"

#include <algorithm>

namespace test {
namespace {

using game::ItemData;
using game::ItemRecord;

// Fills the item model from short item lists and checks what it derives from them: records, pages,
// red dots and the looks of players. Each test calls load() first, because the records that use(),
// add() and resetFashion() change are set up there. Those calls work on the same shared records,
// so the steps inside a test depend on their order. Refusals are checked through the captured log
// and the alert log, which are cleared just before the lines that count.
std::vector<int> sids(const std::vector<ItemRecord*>& page) {
    std::vector<int> out;
    for (const ItemRecord* r : page) out.push_back(r->sid);
    return out;
}

class ItemModelTest : public ItemFixture {};

TEST_F(ItemModelTest, LoadTakesCountsAndOnlyUseOneAsWorn) {
    int menkeRefreshes = 0;
    model().hooks.menkeRefreshRed = [&] { ++menkeRefreshes; };
    EXPECT_FALSE(model().loaded);
    // After id and count, item() takes the end time and the use value, so the first entry is 5
    // pieces, end time 123, worn. Id 999 has no table row: it is logged and skipped, and the load
    // goes on.
    load({item(fx::kPlainA, 5, 123, 1), item(fx::kTitleA, 1, 0, 2), item(0, 9), item(999, 3)});

    EXPECT_TRUE(model().loaded);
    EXPECT_EQ(menkeRefreshes, 1) << "retainer red dots depend on item counts";
    const ItemRecord* a = model().get(fx::kPlainA);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->count, 5);
    EXPECT_TRUE(a->using_);
    EXPECT_EQ(a->endtime, 123);
    EXPECT_EQ(a->border_atlas, "atlas_item");
    EXPECT_EQ(a->border, "item_box002") << "quality 2 takes the third element";
    EXPECT_EQ(a->name, "甲");
    EXPECT_FALSE(model().get(fx::kTitleA)->using_) << "only use 1 means worn";
    EXPECT_EQ(model().getCount(fx::kPlainB), 0) << "an item not listed stays at 0";
    EXPECT_EQ(model().getCount(999), 0);
    EXPECT_EQ(model().get(999), nullptr);
    EXPECT_TRUE(log().contains("警告！！！道具不存在,ID = 999"));
    EXPECT_EQ(model().items.size(), 15u) << "one record for every t_item row";
}

TEST_F(ItemModelTest, DerivedFlagsFollowTheKind) {
    // An empty load still builds the records, with counts of 0. The flags below therefore come
    // from the table row and not from what is held.
    load({});
    struct Case {
        int sid;
        bool menke, wear, compose, usable;
    };
    // The flags do not exclude each other: the outfit can be worn, composed and used at once.
    for (const Case& c :
         {Case{fx::kPlainA, false, false, false, true},  // row use 1
          Case{fx::kPlainB, false, false, false, false}, Case{fx::kComposite, false, false, true, false},
          Case{fx::kOutfitC, false, true, true, true}, Case{fx::kForceItem, true, false, false, true}}) {
        const ItemRecord* r = model().get(c.sid);
        ASSERT_NE(r, nullptr) << c.sid;
        EXPECT_EQ(r->useForMenke, c.menke) << c.sid;
        EXPECT_EQ(r->useForWear, c.wear) << c.sid;
        EXPECT_EQ(r->useForCompose, c.compose) << c.sid;
        EXPECT_EQ(r->usable, c.usable) << c.sid;
    }
    EXPECT_EQ(model().get(fx::kTitleA)->fashionTitle, "尚书");
    EXPECT_EQ(model().get(fx::kPlainA)->fashionTitle, "") << "no title id, no title text";
}

TEST_F(ItemModelTest, PagesSortedAndPageOneSkipsEmptyStacks) {
    load({item(fx::kPlainA, 2), item(fx::kPlainB, 1), item(fx::kHidden, 4)});
    // B comes before A although A was loaded first and has the larger count, so the page follows
    // its own sort and not the order of the list.
    EXPECT_EQ(sids(model().getList(ItemData::kPageUse)), (std::vector<int>{fx::kPlainB, fx::kPlainA}));
    EXPECT_EQ(sids(model().getList(ItemData::kPageCompose)), (std::vector<int>{fx::kComposite, fx::kOutfitC}))
        << "the compose page keeps counts of 0";
    // None of these three was in the load, so the wear page keeps counts of 0 too.
    EXPECT_EQ(sids(model().getList(ItemData::kPageWear)),
              (std::vector<int>{fx::kTitleA, fx::kTitleB, fx::kOutfitC}));
    // The composite item (kind 10) sits on page 1 as well, just hidden there while none is held.
    EXPECT_EQ(std::count(model().items_use.begin(), model().items_use.end(), model().get(fx::kComposite)), 1);
    EXPECT_EQ(model().get(fx::kHidden)->count, 4) << "invisible items are on no page but found";
    for (int page : {1, 2, 3})
        for (const ItemRecord* r : model().getList(page)) EXPECT_NE(r->sid, fx::kHidden);
    EXPECT_TRUE(model().getList(4).empty());
}

TEST_F(ItemModelTest, ComposeRedDotNeedsEveryMaterial) {
    load({item(fx::kMatA, 2)});
    // These flags are read straight after load(), which has to work them out itself, as
    // refreshRed() has not been called yet.
    EXPECT_FALSE(model().get(fx::kComposite)->red) << "2 A but no B";
    EXPECT_TRUE(model().get(fx::kOutfitC)->red) << "needs one A";
    EXPECT_TRUE(model().red);
    ASSERT_TRUE(model().use(fx::kMatA, 2));
    // The array has one flag for each page, with compose in the middle. Spending both A leaves
    // nothing composable, so all three go out.
    EXPECT_EQ(model().refreshRed(), (std::array<bool, 3>{false, false, false}));
    ASSERT_TRUE(model().add(fx::kMatA, 2));
    ASSERT_TRUE(model().add(fx::kMatB, 1));
    // Two A and one B now cover the composite item as well as the outfit. The materials themselves
    // never light up, so the first flag stays off.
    EXPECT_EQ(model().refreshRed(), (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(model().get(fx::kComposite)->red);
    EXPECT_FALSE(model().get(fx::kPlainA)->red);
}

TEST_F(ItemModelTest, UseAndAddRules) {
    struct Case {
        const char* name;
        bool isUse;
        int held;
        int count;
        bool accepted;
        int after;
        bool toast;
    };
    // Spending subtracts the count, so using -2 of 1 gives 3. Adding -2 to 1 would give -1 and is
    // refused, while adding -1 lands on 0 and is allowed. Using 0 needs a held item, and the
    // shortage toast belongs to overspending alone.
    const Case cases[] = {
        {"use 0 of none", true, 0, 0, false, 0, false},
        {"use 0 of some clears worn", true, 3, 0, true, 3, false},
        {"use within held", true, 3, 3, true, 0, false},
        {"use more than held", true, 3, 4, false, 3, true},
        {"use negative adds", true, 1, -2, true, 3, false},
        {"add", false, 1, 4, true, 5, false},
        {"add below zero", false, 1, -2, false, 1, false},
        {"add down to zero", false, 1, -1, true, 0, false},
    };
    for (const Case& c : cases) {
        // Reloading restores both the count and the worn flag, which an accepted use in the
        // previous case has cleared.
        load({item(fx::kTitleA, c.held, 0, 1)});
        game::uiHookLog->clear();
        int callbacks = 0;
        const auto cb = [&] { ++callbacks; };
        const bool got =
            c.isUse ? model().use(fx::kTitleA, c.count, cb) : model().add(fx::kTitleA, c.count, cb);
        EXPECT_EQ(got, c.accepted) << c.name;
        EXPECT_EQ(model().getCount(fx::kTitleA), c.after) << c.name;
        // The callback has run by the time the call returns, once on success and not at all on a
        // refusal.
        EXPECT_EQ(callbacks, c.accepted ? 1 : 0) << c.name;
        EXPECT_EQ(game::uiHookLog->has(game::uiHookName::kAlert, "合成材料不足"), c.toast) << c.name;
        // Spending, even nothing, takes an outfit off; gaining never touches the flag.
        EXPECT_EQ(model().get(fx::kTitleA)->using_, !(c.isUse && c.accepted)) << c.name;
    }
    // The loop's refused add has logged an error of its own, which would upset the exact
    // comparison below.
    log().clearCaptured();
    EXPECT_FALSE(model().use(999, 1));
    EXPECT_FALSE(model().add(999, 1));
    EXPECT_EQ(log().captured(), (std::vector<std::string>{"E 道具配置不存在：999", "E 道具配置不存在：999"}));
    log().clearCaptured();
    load({item(fx::kPlainA, 1)});
    EXPECT_FALSE(model().add(fx::kPlainA, -2));
    EXPECT_EQ(log().captured(), std::vector<std::string>{"E 数量不足"});
}

TEST_F(ItemModelTest, FashionListsSetEndTimesInPairs) {
    load({item(fx::kTitleB, 1, 77)});
    // Each list is flat: id, end time, id, end time. The last list names an unknown id, which must
    // be passed over without harm.
    const game::FashionLists lists{{fx::kTitleA, 1000, fx::kOutfitC, 2000, fx::kTitleB}, {}, {999, 5}};
    model().resetFashion(&lists);
    EXPECT_EQ(model().get(fx::kTitleA)->endtime, 1000);
    EXPECT_EQ(model().get(fx::kOutfitC)->endtime, 2000);
    EXPECT_EQ(model().get(fx::kTitleB)->endtime, 77) << "the odd fifth value is ignored";
    ASSERT_TRUE(model().fashionData.has_value());
    // The list is kept as it came, so 2 counts raw numbers and not pairs, and the unknown 999 is
    // still in it.
    EXPECT_EQ(model().fashionData->npcList.size(), 2u);
}

TEST_F(ItemModelTest, OwnLookFromTitlesThenOutfitsThenGrade) {
    load({});
    struct Case {
        const char* name;
        game::FashionLists lists;
        std::vector<std::string> titles;
        std::optional<int> current;
        std::string image;
    };
    // Titles outrank outfits, and an outfit outranks the grade. currentSID is set just by a title,
    // so the outfit case has an image but no id. An outfit in the third list does not affect the
    // player's own look, which falls to the image for grade 5.
    const Case cases[] = {
        {"last title wins",
         {{fx::kTitleA, 1, fx::kTitleB, 2}, {fx::kOutfitC, 3}, {}},
         {"尚书", "太傅"},
         fx::kTitleB,
         "title_B"},
        {"outfit without titles", {{}, {fx::kOutfitC, 3}, {}}, {}, std::nullopt, "cloth_C"},
        {"grade image", {{}, {}, {fx::kOutfitC, 3}}, {}, std::nullopt, "officer_5"},
    };
    for (const Case& c : cases) {
        model().resetFashion(&c.lists);
        const game::FashionLook look = model().getFashionData(5);
        EXPECT_EQ(look.titles, c.titles) << c.name;
        EXPECT_EQ(look.currentSID, c.current) << c.name;
        EXPECT_EQ(look.image.value_or(""), c.image) << c.name;
    }
    const game::FashionLists two{{fx::kTitleA, 1, fx::kTitleB, 2}, {}, {}};
    model().resetFashion(&two);
    game::gameDataManager->playerInfo.grade = 5;
    EXPECT_EQ(game::gameDataManager->getPlayerTitle(), fx::kTitleB);
    const game::FashionLists none{};
    // Empty lists replace the previous ones instead of adding to them, so the title is gone and -1
    // stands for none.
    model().resetFashion(&none);
    EXPECT_EQ(game::gameDataManager->getPlayerTitle(), -1);
}

TEST_F(ItemModelTest, OtherPlayersLook) {
    load({});
    game::OtherFashionLook look = model().getOtherFashionData(5, "", 0);
    EXPECT_TRUE(look.titles.empty());
    EXPECT_EQ(look.image, "officer_5");
    // The arguments are grade, comma-separated title ids and outfit id. Titles keep the order of
    // the text, so "2,1" lists the second title first.
    look = model().getOtherFashionData(6, "2,1", fx::kOutfitC);
    EXPECT_EQ(look.titles, (std::vector<std::string>{"宫二", "宫一"}));
    EXPECT_EQ(look.image, "cloth_C");
    look = model().getOtherFashionData(6, "1,x,9", 999);
    EXPECT_EQ(look.titles, (std::vector<std::string>{"宫一"})) << "unknown titles are left out";
    EXPECT_EQ(look.image, "officer_6") << "an unknown outfit falls back to the grade";
}

TEST_F(ItemModelTest, LoadTakesTheFashionListsOfThePlayerRecord) {
    // Set before load(), which reads it. The item entry brings an end time of 1, so finding 4242
    // afterwards shows that the lists were applied last; the other order would leave 1.
    game::gameDataManager->playerInfo.palaceList = {fx::kTitleA, 4242};
    load({item(fx::kTitleA, 1, 1)});
    EXPECT_EQ(model().get(fx::kTitleA)->endtime, 4242) << "the record's lists are applied after the counts";
    EXPECT_EQ(model().getFashionData(5).currentSID, fx::kTitleA);
}

}  // namespace
}  // namespace test
