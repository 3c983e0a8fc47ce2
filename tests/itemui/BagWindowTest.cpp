// The bag: the grid's size, the batch/single use rule and who shows the rewards, the use button's
// edge cases, the full grid, and the opening highlight, all on the shipped prefab.

#include "ItemUiTestSupport.h"

#include "client/message/item/itemMsgs.h"
#include "client/ui/item/UIChangeClothes.h"
#include "client/ui/item/UIItem.h"
#include "client/ui/popup/UIPopupInput.h"
#include "client/ui/popup/UIPopupRandomItem.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "platform/host/UIList.h"

namespace itemui {
namespace {

// Both paths start at the window's root node and end at the button itself. The label is reached by
// appending "/txt" to kUse, so neither path may point at a child.
constexpr const char* kUse = "nodeWindow/nodeDetailContent/nodeButtons/btnShiYong";
constexpr const char* kDeclare = "nodeWindow/nodeDetailContent/nodeButtons/btnXuanYan";

// The tests share one path: load fills the store, openBag builds the grid from it, use selects and
// taps, and the test then plays the server with reply or itemPush. Loading comes before opening,
// because the cell counts and the first selection are checked straight after the window opens.
class BagWindowTest : public ItemUiTest {
protected:
    // The arguments are moved into the open call. With none the bag opens on its first item, while
    // a sid as first argument asks for the opening highlight.
    std::shared_ptr<game::UIItem> openBag(game::OpenArgs args = {}) {
        return open<game::UIItem>("UIItem", std::move(args));
    }
    // A t_item of n visible, usable props (sids 1000 ...), plus 2000 which the player lacks.
    static void loadProps(int n) {
        std::string rows;
        // The loop runs one step past n, and that last step writes sid 2000. For n = 2 the rows
        // are 1000, 1001 and 2000, and for n = 0 just 2000. The sid also fills the n_sort column,
        // so sort order and sid order agree.
        for (int i = 0; i <= n; ++i) {
            const int sid = i < n ? 1000 + i : 2000;
            if (!rows.empty()) rows += ",";
            rows += "[" + std::to_string(sid) + ", 1, 2, 1, 10, \"\", " + std::to_string(sid) +
                    ", 1, 1, 0, [], \"atlas_item\", \"i101\", 0, 0, \"\", 0]";
        }
        loadItemRows(rows);
    }
    // A t_item of these rows alone, in the columns of the shared fixture.
    static void loadItemRows(const std::string& rows) {
        // The rows text is pasted into the JSON as it stands, so it must be comma-separated arrays
        // of 17 values in this column order. A failed assertion leaves just this helper, and the
        // calling test runs on.
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_item",
            R"({"columns": ["n_sid", "n_nameid", "n_descid", "n_quality", "n_type", "value", "n_sort",
            "n_visible", "n_use", "n_prizeSid", "nl_syntheticMaterial", "icon_atlas", "icon", "n_fashionTitleID",
            "n_fashionOverTime", "fashionImage", "n_editShow"], "rows": [)" +
                rows + "]}"));
    }
    // The table is loaded before the items, so the sids have their rows by the time the store is
    // filled. Sid 2000 is left out of the owned list, which lets a later push bring it in as a new
    // item.
    void loadOwned(int n) {
        loadProps(n);
        std::vector<game::p_item> owned;
        for (int i = 0; i < n; ++i) owned.push_back(item(1000 + i, 1));
        load(owned);
    }
    static std::size_t filled(const game::UIItem& bag) {
        std::size_t n = 0;
        // An empty cell has item 0, so the comparison adds 1 for a taken cell and 0 for an empty
        // one.
        for (const auto& c : bag.nodes) n += c.item != 0;
        return n;
    }
    // Selects the item and taps use.
    void use(game::UIItem& bag, int sid) {
        bag.selectItem(sid);
        // A hidden button ends the helper before the tap, but not the test. Expectations after the
        // call can then fail as a consequence, and the printed sid points to the first cause.
        ASSERT_TRUE(shown(bag, kUse)) << sid;
        tap(bag, kUse);
    }
    // The callback is the second argument of the batch popup opened last. No popup, or an argument
    // of another type, gives an empty callback, so a caller should check it before calling.
    game::PopupCountOnlyCallback batchCallback() {
        auto o = openedOf("UIPopupItemUseBatch");
        if (o.empty()) return {};
        const auto* f = game::popupArgs::at<game::PopupCountOnlyCallback>(o.back().args, 1);
        return f ? *f : game::PopupCountOnlyCallback{};
    }
    // The count is the third field of the request, after a long and an int. Reads move the buffer
    // forward, so those two must be read off first. A result of -1 means no such request was sent.
    std::int32_t sentUseCount() {
        auto i = net->findSent(game::kItemBlock, 2);
        if (!i) return -1;
        host::ByteBuffer f = net->fields(*i);
        f.ReadLong();
        f.ReadInt();
        return f.ReadInt();
    }
};

TEST_F(BagWindowTest, GridHoldsAtLeast25CellsInWholeRowsOfFive) {
    struct Case {
        int owned;
        std::size_t cells;
    };
    // The size is the item count rounded up to a multiple of five, with 25 as the floor: 3 items
    // stay at 25, 26 need a sixth row and give 30, and 31 need a seventh and give 35.
    for (Case c : {Case{0, 25}, Case{3, 25}, Case{25, 25}, Case{26, 30}, Case{27, 30}, Case{31, 35}}) {
        loadOwned(c.owned);
        auto bag = openBag();
        ASSERT_TRUE(bag);
        EXPECT_EQ(bag->nodes.size(), c.cells) << c.owned << " items";
        EXPECT_EQ(filled(*bag), static_cast<std::size_t>(c.owned));
        for (int i = 0; i < c.owned; ++i) EXPECT_EQ(bag->nodes[i].item, 1000 + i) << "page order";
        EXPECT_EQ(bag->m_selected, c.owned ? 1000 : 0) << "the first item is selected";
        // The window is closed and given frames to go away, so the next case opens a bag on its
        // own store and not on the cells of this one.
        game::uiMgr->closeUIConfig("UIItem");
        frames(20);
    }
}

TEST_F(BagWindowTest, BatchRuleByTypeAndCount) {
    struct Case {
        int type;
        int count;
        bool batch;
    };
    // The counts sit on both sides of each limit: type 25 starts batching at 10, so 9 is still
    // single, and type 10 starts at 6, so 5 is single. Types 44, 46 and 47 stay single even with
    // 100 pieces.
    for (Case c : {Case{25, 9, false}, Case{25, 10, true}, Case{10, 5, false}, Case{10, 6, true},
                   Case{44, 100, false}, Case{46, 100, false}, Case{47, 100, false}, Case{40, 6, true}})
        EXPECT_EQ(game::UIItem::usesBatch(c.type, c.count), c.batch) << "type " << c.type << " x" << c.count;
}

// The tap opens the count popup and raises ItemBoxUpdateHide, and the chosen count sends the
// request. The push then arrives while the flag is up and stays silent, and the reply queues the
// reward and lowers the flag. Lowering it before the push would show the reward twice.
TEST_F(BagWindowTest, BatchUseShowsEveryRewardOnceItselfAndSilencesThePush) {
    load({item(101, 6)});
    auto bag = openBag();
    use(*bag, 101);
    ASSERT_EQ(openedOf("UIPopupItemUseBatch").size(), 1u);
    EXPECT_TRUE(game::itemPushGlobals->ItemBoxUpdateHide);
    EXPECT_EQ(sentOf(game::kItemBlock, 2), 0u) << "nothing sent before the count is chosen";

    auto cb = batchCallback();
    ASSERT_TRUE(cb);
    cb(6);
    EXPECT_EQ(sentUseCount(), 6);
    EXPECT_EQ(bag->curUseCount, 6);

    // The push of the gained items comes before the reply: no toast from it.
    itemPush(true, {{201, 3}});
    EXPECT_EQ(pushToasts, 0u);
    // The queue is emptied between push and reply, so the size of 1 checked below counts what the
    // reply alone added.
    game::uiPopupIconAward::clearCache();
    reply(game::kItemBlock, 2, [](host::ByteBuffer& b) {
        // The body starts with the number of awards as a short, and that many award records must
        // follow.
        b.WriteShort(1);
        writeAward(b, {.items = {201, 3}});
    });
    EXPECT_EQ(game::iconAwardQueue->cache.size(), 1u) << "the bag shows the item reward itself, once";
    EXPECT_FALSE(game::itemPushGlobals->ItemBoxUpdateHide);
    itemPush(true, {{202, 1}});
    EXPECT_EQ(pushToasts, 1u) << "later gains show their toasts again";
}

// The flag went up when the popup opened, and a refused reply brings no rewards. It must still
// come down on this path, or later gains would stay silent too.
TEST_F(BagWindowTest, RefusedBatchUseStillGivesThePushItsToastsBack) {
    load({item(101, 6)});
    auto bag = openBag();
    use(*bag, 101);
    batchCallback()(2);
    // The last argument is the result code. A value other than zero, here 5, makes the reply a
    // refusal, and the body is left empty.
    reply(game::kItemBlock, 2, {}, 5);
    EXPECT_FALSE(game::itemPushGlobals->ItemBoxUpdateHide);
}

// Two pieces are below the batch limit, so the tap sends a count of 1 at once and the flag stays
// down. Push and reply both carry 3 of item 201, and the toast has to come from the push alone.
TEST_F(BagWindowTest, SingleUseLeavesItemRewardsToThePush) {
    load({item(101, 2)});
    auto bag = openBag();
    use(*bag, 101);
    EXPECT_TRUE(openedOf("UIPopupItemUseBatch").empty());
    EXPECT_EQ(sentUseCount(), 1);
    EXPECT_FALSE(game::itemPushGlobals->ItemBoxUpdateHide);
    game::uiPopupIconAward::clearCache();
    itemPush(true, {{201, 3}});
    reply(game::kItemBlock, 2, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        writeAward(b, {.items = {201, 3}});
    });
    EXPECT_EQ(pushToasts, 1u);
    EXPECT_TRUE(game::iconAwardQueue->cache.empty()) << "no second toast from the bag";
    EXPECT_TRUE(openedOf("UIPopupRandomItem").empty());
}

TEST_F(BagWindowTest, SingleUseWithGoldAndExperienceShowsBothResultPopupsOnce) {
    load({item(101, 1)});
    auto bag = openBag();
    use(*bag, 101);
    game::uiPopupIconAward::clearCache();
    reply(game::kItemBlock, 2, [](host::ByteBuffer& b) {
        b.WriteShort(2);
        writeAward(b, {.gold = 50, .menkeBookExp = {1101, 10}});
        writeAward(b, {.gold = 50});
    });
    // The first award gives two entries, gold and book experience, and the second gives one more,
    // so 2 + 1 = 3. The result list is opened once for the whole reply and not once per award.
    EXPECT_EQ(game::iconAwardQueue->cache.size(), 3u) << "the whole list once: gold, experience, gold";
    EXPECT_EQ(openedOf("UIPopupRandomItem").size(), 1u);
}

// The flag is raised by the tap, before a count is chosen. Closing the popup without choosing
// sends no request, so no reply will come to lower the flag and the close has to do it.
TEST_F(BagWindowTest, BatchPopupClosedWithoutUseEndsTheSilence) {
    load({item(101, 8)});
    auto bag = openBag();
    use(*bag, 101);
    ASSERT_TRUE(game::itemPushGlobals->ItemBoxUpdateHide);
    auto popup = game::uiMgr->findWindow("UIPopupItemUseBatch");
    ASSERT_TRUE(popup);
    popup->closeSelf();
    // The close is given frames to finish before the flag is read.
    frames(30);
    EXPECT_FALSE(game::itemPushGlobals->ItemBoxUpdateHide);
    itemPush(true, {{201, 1}});
    EXPECT_EQ(pushToasts, 1u);
    EXPECT_EQ(sentOf(game::kItemBlock, 2), 0u);
}

TEST_F(BagWindowTest, UseButtonRules) {
    bool owned = false;
    // The hook captures owned by reference, so changing the variable later changes the answer
    // while the bag is open.
    game::itemWindowHooks->hasMenke = [&](std::int64_t sid) { return owned && sid == 1101; };
    load({item(602, 1), item(401, 1, 0, 1), item(5635, 1, 0, 1), item(101, 1)});
    auto bag = openBag();
    bag->selectItem(602);
    EXPECT_TRUE(shown(*bag, kUse)) << "retainer not owned yet";
    owned = true;
    // The same item is selected a second time because the button is worked out on selection;
    // changing owned alone would leave it as it was.
    bag->selectItem(602);
    EXPECT_FALSE(shown(*bag, kUse)) << "type 44 whose retainer is owned";

    // Titles and outfits are on page 2, so the page is switched before they are selected and
    // before their cells are searched for.
    bag->onSelectPage(2);
    bag->selectItem(401);
    EXPECT_TRUE(shown(*bag, kDeclare)) << "a worn, editable title";
    // The use button stays for a worn title, but its label now offers to take it off.
    EXPECT_EQ(text(*bag, std::string(kUse) + "/txt"), "卸下");
    bag->selectItem(5635);
    EXPECT_TRUE(shown(*bag, kUse));
    EXPECT_FALSE(shown(*bag, kDeclare)) << "never for 5635";

    // An outfit not owned: greyed, no number, no use button.
    bag->selectItem(403);
    EXPECT_FALSE(shown(*bag, kUse));
    std::size_t i = 0;
    while (i < bag->nodes.size() && bag->nodes[i].item != 403) ++i;
    // The search stops at the size of the grid when 403 has no cell, so this check must come
    // before nodes[i] is read.
    ASSERT_LT(i, bag->nodes.size());
    ASSERT_TRUE(bag->nodes[i].itemNode);
    EXPECT_EQ(bag->nodes[i].itemNode->imgIcon.get()->getComponent<engine::Image>()->color,
              engine::Color::black());
    EXPECT_EQ(bag->nodes[i].itemNode->txtNumber.get()->getComponent<engine::Text>()->text, "");
}

TEST_F(BagWindowTest, DeclarationIsSentOnlyWhenClean) {
    // The word list holds a single entry, so "坏人" is refused because it contains that word, not
    // because it equals it.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_shieldWord", R"({"words": ["坏"]})"));
    struct Case {
        std::string text;
        bool sent;
        // The reason is read for refused cases alone. The default covers the listed word and the
        // emoji, and the overlong text brings its own.
        const char* refusal = "含有敏感词";
    } cases[] = {
        {"坏人", false},
        {"为民\xF0\x9F\x98\x80", false},  // an emoji
        {"一心为民ok", true},
        // The wire's longest text goes out whole; one byte more is refused, never sent cut.
        {std::string(65535, 'a'), true},
        {std::string(65536, 'a'), false, "宣言过长"},
    };
    std::vector<std::pair<std::int32_t, std::string>> sent;
    // The hook takes the place of the real request: it notes what would be sent and reports
    // success at once, so the success toast is there as soon as the input callback returns.
    game::itemWindowHooks->setGreetings = [&](std::int32_t sid, const std::string& text,
                                              std::function<void()> onSuccess) {
        sent.emplace_back(sid, text);
        onSuccess();
    };
    load({item(401, 1, 0, 1)});
    auto bag = openBag();
    bag->onSelectPage(2);
    bag->selectItem(401);
    for (const Case& c : cases) {
        // The trace keeps the first 20 bytes and the length, so a failure does not print a text of
        // 65536 characters.
        SCOPED_TRACE(c.text.substr(0, 20) + " (" + std::to_string(c.text.size()) + " bytes)");
        sent.clear();
        // Opened popups and toasts pile up over the cases. The earlier numbers are kept so that
        // each case looks at what it added itself.
        const std::size_t before = openedOf("UIPopupInput").size();
        const std::size_t toastsBefore = toasts().size();
        tap(*bag, kDeclare);
        auto inputs = openedOf("UIPopupInput");
        ASSERT_EQ(inputs.size(), before + 1);
        EXPECT_EQ(*game::popupArgs::at<bool>(inputs.back().args, 2), true) << "the input stays open itself";
        // The callback expects the popup it belongs to as its second argument, so the test makes
        // one to pass in.
        auto popup = std::make_shared<game::UIPopupInput>();
        (*game::popupArgs::at<game::PopupInputCallback>(inputs.back().args, 1))(c.text, *popup);
        const std::vector<std::string> all = toasts();
        const std::vector<std::string> shownNow(all.begin() + static_cast<std::ptrdiff_t>(toastsBefore),
                                                all.end());
        if (c.sent) {
            log().clearCaptured();  // the stand-in popup was never opened: its own close is refused
            EXPECT_EQ(sent, (std::vector<std::pair<std::int32_t, std::string>>{{401, c.text}}));
            EXPECT_EQ(shownNow, std::vector<std::string>{"设置成功"});
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(shownNow, std::vector<std::string>{c.refusal});
        }
    }
}

// One tap leads four ways: 603 stops at a toast, 605 opens UIItemLibao, 501 asks for a target, and
// 403 sends request 4. The toast and the empty send list are checked first, before the later uses
// can add to them.
TEST_F(BagWindowTest, UseRoutesByKind) {
    load({item(603, 1), item(605, 4), item(501, 2), item(403, 1)});
    auto bag = openBag();
    use(*bag, 603);
    EXPECT_EQ(toasts(), std::vector<std::string>{"没有红颜"}) << "type 40 without a confidante";
    EXPECT_EQ(sentOf(game::kItemBlock, 2), 0u);
    use(*bag, 605);
    auto libao = game::uiMgr->findWindow("UIItemLibao");
    ASSERT_TRUE(libao);
    libao->closeSelf();
    use(*bag, 501);
    EXPECT_TRUE(game::uiMgr->findWindow("UIItemMenkeTarget"));
    game::uiMgr->findWindow("UIItemMenkeTarget")->closeSelf();
    frames(20);
    bag->onSelectPage(2);
    use(*bag, 403);
    ASSERT_TRUE(net->findSent(game::kItemBlock, 4));
    reply(game::kItemBlock, 4);
    // The reply has no body, so the worn mark in the store is set by the client itself once the
    // request succeeds.
    EXPECT_TRUE(game::itemData->get(403)->using_);
    EXPECT_FALSE(game::uiMgr->findWindow("UIChangeClothes")) << "only a title outfit opens the reveal";
}

// With 25 items no cell is free, so the 26th brings a whole row: 30 cells, the new item at index
// 25 and four empty cells after it. The second push raises the count of an item that has its cell
// already.
TEST_F(BagWindowTest, ItemGainedIntoAFullGridAppendsARow) {
    loadOwned(25);
    auto bag = openBag();
    ASSERT_EQ(bag->nodes.size(), 25u);
    itemPush(true, {{2000, 1}});
    ASSERT_EQ(bag->nodes.size(), 30u);
    EXPECT_EQ(bag->nodes[25].item, 2000);
    EXPECT_TRUE(bag->nodes[25].loaded) << "drawn by the refresh that follows the gains";
    itemPush(true, {{1000, 1}});
    EXPECT_EQ(bag->nodes.size(), 30u) << "an item already in a cell is not added again";
}

TEST_F(BagWindowTest, UsedUpItemStaysGreyInItsCell) {
    load({item(101, 1), item(102, 1)});
    auto bag = openBag();
    game::gameDataManager->isLoggedIn = true;
    // With false the push is a loss, and the number is the amount taken away. Item 101 drops from
    // 1 to 0 but keeps its cell, drawn black.
    itemPush(false, {{101, 1}});
    ASSERT_EQ(bag->nodes[0].item, 101);
    EXPECT_EQ(bag->nodes[0].itemNode->imgIcon.get()->getComponent<engine::Image>()->color,
              engine::Color::black());
    EXPECT_FALSE(shown(*bag, kUse)) << "the selection follows the count";
}

TEST_F(BagWindowTest, OpeningHighlightOnlyForAPropsItem) {
    load({item(101, 1), item(102, 1), item(403, 1)});
    // 403 belongs to page 2 while the bag opens on the props. The request is dropped and
    // firstSelectedID goes back to 0, so it cannot act on a later page change.
    auto bag = openBag(game::makeArgs(std::int64_t{403}));
    EXPECT_EQ(bag->m_selected, 101) << "not on the props tab: the first item stays selected";
    EXPECT_EQ(bag->firstSelectedID, 0);
    for (const auto& c : bag->nodes)
        if (auto* go = c.go.get()) {
            EXPECT_FALSE(go->find("shouchongfl_fx")->activeSelf());
        }
    game::uiMgr->closeUIConfig("UIItem");
    frames(20);

    bag = openBag(game::makeArgs(std::int64_t{102}));
    EXPECT_EQ(bag->m_selected, 102);
    EXPECT_EQ(bag->firstSelectedID, 0) << "cleared once the highlight plays";
    // The two props are in page order, 101 in cell 0 and 102 in cell 1, so index 1 is the cell to
    // be highlighted.
    engine::GameObject* fx = bag->nodes[1].go.get()->find("shouchongfl_fx");
    EXPECT_TRUE(fx->activeSelf());
    // The selection is moved away while the effect still plays, which shows that its end selects
    // 102 again. 110 frames of 0.02 s are 2.2 s, long enough for the effect to finish.
    bag->selectItem(101);
    frames(110, 0.02);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(bag->m_selected, 102) << "selected again when the highlight ends";
}

TEST_F(BagWindowTest, PortraitChangeSetsHeadAndRevealsOrToastsOnRefusal) {
    load({item(604, 2)});
    auto bag = openBag();
    use(*bag, 604);
    auto i = net->findSent(game::kItemBlock, 6);
    ASSERT_TRUE(i);
    // The request holds the sid as an int, the head name as a string and the sex as a byte, and
    // must be read in that order.
    host::ByteBuffer f = net->fields(*i);
    EXPECT_EQ(f.ReadInt(), 604);
    EXPECT_EQ(f.ReadUTF(), "head_W");
    EXPECT_EQ(f.ReadByte(), 2) << "woman";
    reply(game::kItemBlock, 6, {}, 7);
    EXPECT_EQ(toasts(), std::vector<std::string>{"更换失败"});
    // The head is still empty after the refusal, so it is not set when the request goes out. The
    // second use succeeds with an empty reply, which means head and sex come from the client's own
    // data.
    EXPECT_EQ(game::gameDataManager->playerInfo.head, "");
    use(*bag, 604);
    reply(game::kItemBlock, 6);
    EXPECT_EQ(game::gameDataManager->playerInfo.head, "head_W");
    EXPECT_EQ(game::gameDataManager->playerInfo.sex, 2);
    frame();
    // The cast gives null both for no window and for a window of another type, so the one
    // assertion below covers both.
    auto reveal =
        std::dynamic_pointer_cast<game::UIChangeClothes>(game::uiMgr->findWindow("UIChangeClothes"));
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->mode, "touxiang");
}

TEST_F(BagWindowTest, PortraitItemSendsTheSexOfItsValueAndAManForAnythingElse) {
    loadItemRows(R"(
        [611, 1, 2, 2, 42, "man", 1, 1, 1, 0, [], "atlas_item", "i42", 0, 0, "head_M", 0],
        [612, 1, 2, 2, 42, "woman", 2, 1, 1, 0, [], "atlas_item", "i42", 0, 0, "head_W", 0],
        [613, 1, 2, 2, 42, "Woman", 3, 1, 1, 0, [], "atlas_item", "i42", 0, 0, "head_X", 0],
        [614, 1, 2, 2, 42, "", 4, 1, 1, 0, [], "atlas_item", "i42", 0, 0, "head_Y", 0])");
    load({item(611, 1), item(612, 1), item(613, 1), item(614, 1)});
    auto bag = openBag();
    struct Case {
        int sid;
        const char* head;
        int sex;
    };
    // The value is compared exactly: "woman" gives 2, while "Woman" with a capital and the empty
    // string both fall back to 1, like "man".
    for (const Case c : {Case{611, "head_M", 1}, Case{612, "head_W", 2}, Case{613, "head_X", 1},
                         Case{614, "head_Y", 1}}) {
        // Earlier requests are cleared so that the one found below belongs to this case.
        net->clearSent();
        use(*bag, c.sid);
        auto i = net->findSent(game::kItemBlock, 6);
        ASSERT_TRUE(i) << c.sid;
        host::ByteBuffer f = net->fields(*i);
        EXPECT_EQ(f.ReadInt(), c.sid);
        EXPECT_EQ(f.ReadUTF(), c.head);
        EXPECT_EQ(f.ReadByte(), c.sex) << c.sid;
        reply(game::kItemBlock, 6);
        EXPECT_EQ(game::gameDataManager->playerInfo.head, c.head);
        EXPECT_EQ(game::gameDataManager->playerInfo.sex, c.sex) << c.sid;
        game::uiMgr->closeUIConfig("UIChangeClothes");
        frame();
    }
}

TEST_F(BagWindowTest, ExpiryShowsForATitleWithoutTitleIdOnlyWhileWornAndForOthersWhenItEnds) {
    // Type 28 rows are titles and type 29 rows are outfits. 706 differs from 702 by its title id
    // 7001, and 703 has no duration in the table, where the others have 86400000.
    loadItemRows(R"(
        [701, 1, 2, 2, 28, "", 1, 1, 0, 0, [], "atlas_item", "i401", 0, 86400000, "t1", 0],
        [702, 1, 2, 2, 28, "", 2, 1, 0, 0, [], "atlas_item", "i401", 0, 86400000, "t2", 0],
        [703, 1, 2, 2, 28, "", 3, 1, 0, 0, [], "atlas_item", "i401", 0, 0, "t3", 0],
        [704, 1, 2, 2, 29, "", 4, 1, 0, 0, [], "atlas_item", "i401", 0, 86400000, "c4", 0],
        [705, 1, 2, 2, 29, "", 5, 1, 0, 0, [], "atlas_item", "i401", 0, 86400000, "c5", 0],
        [706, 1, 2, 2, 28, "", 6, 1, 0, 0, [], "atlas_item", "i401", 7001, 86400000, "t6", 0])");
    // The time is in milliseconds. Noon keeps the printed date at 2026-01-01 for zones from 12
    // hours behind UTC to just under 12 hours ahead.
    constexpr std::int64_t kNoonOfNewYear2026 = 1767268800000;  // 2026-01-01 12:00 UTC
    // The third argument is the end time and the fourth the worn mark. 705 is worn but has end
    // time 0, so its expiry stays hidden although the table gives a duration.
    load({item(701, 1, kNoonOfNewYear2026, 1), item(702, 1, kNoonOfNewYear2026, 0), item(703, 1, 0, 1),
          item(704, 1, kNoonOfNewYear2026, 0), item(705, 1, 0, 1), item(706, 1, kNoonOfNewYear2026, 0)});
    auto bag = openBag();
    bag->onSelectPage(2);
    const std::string tip = "nodeWindow/nodeDetailContent/txtTimeTip";
    const std::string time = "nodeWindow/nodeDetailContent/txtTime";
    struct Case {
        int sid;
        const char* expiry;  // nullptr: caption and text hidden
    };
    const Case cases[] = {
        {701, "2026-01-01"},  // a title without title id, worn
        {702, nullptr},       // the same, not worn
        {703, "永久"},         // worn, lasting
        {704, "2026-01-01"},  // an outfit that ends, worn or not
        {705, nullptr},       // an outfit without an end time from the server
        {706, "2026-01-01"},  // a title with a title id: as any other item
    };
    for (const Case& c : cases) {
        bag->selectItem(c.sid);
        EXPECT_EQ(shown(*bag, tip), c.expiry != nullptr) << c.sid;
        EXPECT_EQ(shown(*bag, time), c.expiry != nullptr) << c.sid;
        if (c.expiry) {
            EXPECT_EQ(text(*bag, time), c.expiry) << c.sid;
        }
    }
}

TEST_F(BagWindowTest, ASkinIsMarkedOwnedOnlyWhenTheUseGaveOneRewardWithOneSkinAndTheConfidantesWins) {
    std::vector<std::string> marked;
    // Both hooks write to one list with their own prefix, so a case also fails when the wrong hook
    // runs or when both do.
    game::itemWindowHooks->enableMenkeSkin = [&](std::int32_t id) { marked.push_back("menke " + std::to_string(id)); };
    game::itemWindowHooks->enableWifeSkin = [&](std::int32_t id) { marked.push_back("wife " + std::to_string(id)); };
    using itemSamples::AwardFields;
    struct Case {
        const char* name;
        std::vector<AwardFields> awards;
        std::vector<std::string> marked;
    };
    const Case cases[] = {
        {"a retainer skin", {{.menkeSkin = {301}}}, {"menke 301"}},
        {"a confidante skin", {{.wifeSkin = {401}}}, {"wife 401"}},
        {"one of each", {{.menkeSkin = {301}, .wifeSkin = {401}}}, {"wife 401"}},
        {"two retainer skins", {{.menkeSkin = {301, 302}}}, {}},
        {"two rewards", {{.menkeSkin = {301}}, {.menkeSkin = {302}}}, {}},
    };
    // One piece is enough for five uses: the reply does not lower the count, and no loss is pushed
    // here, so the button stays visible.
    load({item(101, 1)});
    auto bag = openBag();
    for (const Case& c : cases) {
        marked.clear();
        use(*bag, 101);
        reply(game::kItemBlock, 2, [&](host::ByteBuffer& b) {
            b.WriteShort(static_cast<std::int16_t>(c.awards.size()));
            for (const AwardFields& a : c.awards) writeAward(b, a);
        });
        EXPECT_EQ(marked, c.marked) << c.name;
    }
}

TEST_F(BagWindowTest, ADrawnResultGoesToTheResultListAndNotToTheToasts) {
    loadItemRows(R"(
        [801, 1, 2, 2, 41, "", 1, 1, 1, 0, [], "atlas_item", "i401", 0, 0, "", 0],
        [802, 1, 2, 2, 10, "", 2, 1, 1, 0, [], "atlas_item", "i401", 0, 0, "", 0])");
    load({item(801, 2), item(802, 2)});
    auto bag = openBag();
    struct Case {
        int sid;
        std::size_t toasts;
        std::size_t resultLists;
    };
    // The same 50 gold takes two ways: type 10 puts it in the toast queue and opens no list, type
    // 41 opens the list and leaves the queue empty.
    for (const Case c : {Case{802, 1, 0}, Case{801, 0, 1}}) {
        game::uiPopupIconAward::clearCache();
        // The record of opened windows is emptied as well, so the lists counted below come from
        // this case.
        opened->clear();
        use(*bag, c.sid);
        reply(game::kItemBlock, 2, [](host::ByteBuffer& b) {
            b.WriteShort(1);
            writeAward(b, {.gold = 50});
        });
        EXPECT_EQ(game::iconAwardQueue->cache.size(), c.toasts) << c.sid;
        const auto lists = openedOf("UIPopupRandomItem");
        ASSERT_EQ(lists.size(), c.resultLists) << c.sid;
        // Without a result list there are no arguments to read, so the checks below run for 801
        // alone.
        if (c.resultLists == 0) continue;
        const auto* result = game::popupArgs::at<game::PopupRandomItemResult>(lists.front().args, 0);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->sid, 801);
        EXPECT_EQ(result->count, 1);
        ASSERT_EQ(result->awards.size(), 1u);
        EXPECT_EQ(result->awards.front().type, game::EAwardType::Gold);
        EXPECT_EQ(result->awards.front().num, 50);
    }
}

}  // namespace
}  // namespace itemui
