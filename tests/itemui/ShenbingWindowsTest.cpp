// The divine-weapon windows on their shipped prefabs: the pavilion's list, the detail window's
// browsing, swipe, pages and requests, the get popup and the two tips.

#include "ItemUiTestSupport.h"
#include "menke/WornSkinGuest.h"

#include "client/gameData/menke/menkeData.h"
#include "client/message/item/itemMsgs.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/shenbing/UIShengBin.h"
#include "client/ui/shenbing/UIShengBinInfo.h"
#include "client/ui/shenbing/UIShengBinTips.h"
#include "client/ui/shenbing/shenbingView.h"
#include "platform/host/UIList.h"

#include <fstream>
#include <iterator>

namespace itemui {
namespace {

using game::kEquipBlock;

class ShenbingWindowTest : public ItemUiTest {
protected:
    // Uses EXPECT_TRUE because the fatal assertions return and cannot be used in a constructor.
    // The base fixture is complete by now, so this table is added to a client that is already set
    // up.
    ShenbingWindowTest() {
        EXPECT_TRUE(
            game::dataConfigMgr::loadTableJson("t_systemOpen", R"({"columns": ["n_sid", "n_conditionType",
            "n_value", "n_desc", "n_name", "n_info", "n_order"], "rows": [[132, 1, -1, 9700, 9700, 9700, 30]]})"));
    }
    std::shared_ptr<game::UIShengBinInfo> info() {
        // Finds a window that the client opened by itself, as opposed to one a test got from
        // open(). Null when it is not there.
        return std::dynamic_pointer_cast<game::UIShengBinInfo>(game::uiMgr->findWindow("UIShengBinInfo"));
    }
    std::shared_ptr<game::UIShengBin> pavilion() {
        return std::dynamic_pointer_cast<game::UIShengBin>(game::uiMgr->findWindow("UIShengBin"));
    }
    std::shared_ptr<game::UIShengBinInfo> openInfo(std::int64_t id) {
        return open<game::UIShengBinInfo>("UIShengBinInfo", game::makeArgs(id));
    }
    // Reduces entries to their row ids so that an order can be compared in one line.
    static std::vector<int> rowsOf(const std::vector<game::ShenbingEntry>& list) {
        std::vector<int> out;
        for (const auto& e : list) out.push_back(e.rowId);
        return out;
    }
    // pressed marks the frame in which the finger goes down; later frames of the same drag carry
    // held alone, and a frame with released ends it.
    game::PointerFrame down(float x, float y) { return {.pressed = true, .held = true, .position = {x, y}}; }
    game::PointerFrame held(float x, float y) { return {.held = true, .position = {x, y}}; }
};

// With 20 of 20 fragments, 1003 can be activated and leads the list. 1001 and 1002 both have 3 of
// 20, so n_sort decides between them.
TEST_F(ShenbingWindowTest, PavilionWithNothingOwnedListsActivatableRowsFirst) {
    load({item(6103, 20), item(6101, 3), item(6102, 3)});
    auto w = open<game::UIShengBin>("UIShengBin");
    ASSERT_TRUE(w && w->isOpen());
    // The number after the name counts owned weapons, not rows: three rows are listed here and it
    // still reads 0.
    EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "神兵0");
    EXPECT_EQ(rowsOf(w->entries), (std::vector<int>{1003, 1001, 1002})) << "equal fragments: by sort";
    auto* list = node(*w, "nodeWindow/listShengBin")->getComponent<host::UIList>();
    engine::GameObject* first = list->getItem(0)->go.get();
    EXPECT_TRUE(first->find("imgCanActive")->activeSelf()) << "exactly the needed fragments";
    EXPECT_TRUE(first->find("imgRed")->activeSelf());
    EXPECT_EQ(text(*w, "txtLevel", first), "碎片20/20");
    engine::GameObject* locked = list->getItem(1)->go.get();
    EXPECT_FALSE(locked->find("imgRed")->activeSelf());
    EXPECT_EQ(text(*w, "txtName", locked), "<color=#ADACAB>神剑</color>");
    EXPECT_EQ(locked->find("imgFrame")->getComponent<engine::Image>()->sprite, "item_box001");
    tap(*w, "nodeWindow/btnRule");
    ASSERT_EQ(openedOf("UIMenkeTips").size(), 1u);
    EXPECT_EQ(*game::popupArgs::text(openedOf("UIMenkeTips")[0].args, 0), "规则");
    tapIn(first, "btnEntry");
    // The tap opens the detail; the frame runs its start before its selection is read.
    frame();
    ASSERT_TRUE(info());
    EXPECT_EQ(info()->selected.rowId, 1003);
}

TEST_F(ShenbingWindowTest, PavilionRanksOwnedByQualityAndTheDetailByGrade) {
    // 1001 and 1002 share quality 3: 1001 has the higher level, 1002 the higher grade.
    load({}, {equip(20001, 1001, 50, 1), equip(20002, 1002, 10, 2)});
    auto w = open<game::UIShengBin>("UIShengBin");
    EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "神兵2");
    std::vector<int> owned;
    // Both lists also hold the weapon the player lacks, 1003, so the comparison is limited to
    // owned entries.
    for (const auto& e : w->entries)
        if (e.owned) owned.push_back(e.rowId);
    EXPECT_EQ(owned, (std::vector<int>{1001, 1002})) << "higher level first in the pavilion";
    // The same two weapons rank the other way round here: 1002 has grade 2 against 1, which
    // outweighs its level of 10 against 50. The two lists need separate orderings.
    auto d = openInfo(20001);
    owned.clear();
    for (const auto& e : d->browse)
        if (e.owned) owned.push_back(e.rowId);
    EXPECT_EQ(owned, (std::vector<int>{1002, 1001})) << "higher grade first in the browse list";
}

TEST_F(ShenbingWindowTest, ArrowsWrapAndHideForOneEntry) {
    load({}, {equip(20001, 1001, 1, 1)});
    auto d = openInfo(20001);
    ASSERT_TRUE(d && d->isOpen());
    // The list counts unowned rows too, so one owned weapon out of three rows gives 3. index
    // counts from 1, and the valid range is 1 to length.
    ASSERT_EQ(d->length, 3);
    EXPECT_EQ(d->index, 1);
    tap(*d, "nodeWindow/btnLeft");
    EXPECT_EQ(d->index, 3) << "left on the first shows the last";
    tap(*d, "nodeWindow/btnRight");
    EXPECT_EQ(d->index, 1) << "right on the last shows the first";
    EXPECT_TRUE(shown(*d, "nodeWindow/btnLeft"));

    // Leaves a single weapon row. The columns come in another order and some are left out, which
    // works because the loader goes by column name.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_equipment", R"({"columns": ["n_id", "n_name", "icon", "equipmentBsx", "n_quality",
        "n_qualityvalue", "n_type", "n_sort", "n_maxlevel", "n_maxgrade", "n_guestid", "nl_levelupitem", "nl_gradeupitem",
        "n_fight", "n_intelligence", "n_politics", "n_charm", "nl_syntheticMaterial"],
        "rows": [[1001, 17101, "i", "bsx", 3, 4, 4, 1, 100, 11, 1101, [6201], [[6101, 0, 6202, 0]], 2, 2, 2, 2, [6101, 20]]]})"));
    // The open window keeps the list it has built; going to a weapon builds it again from the new
    // table.
    d->gotoEquipment(20001);
    EXPECT_EQ(d->length, 1);
    EXPECT_FALSE(shown(*d, "nodeWindow/btnLeft"));
    EXPECT_FALSE(shown(*d, "nodeWindow/btnRight"));
}

// Distance is measured from where the press began, not from the previous frame: 416 - 375 = 41
// moves on by one, and 334 - 375 = -41 moves back. Each direction then counts as used until the
// finger is released.
TEST_F(ShenbingWindowTest, SwipeMovesOncePerDirectionPerPressAndOnlyFromTheZone) {
    load({}, {equip(20001, 1001, 1, 1)});
    auto d = openInfo(20001);
    // Screen = canvas 750 x 1334: the zone is x in (124, 625), y in (627, 1067) in screen pixels.
    d->onPointer(down(375, 800));
    d->onPointer(held(416, 800));
    EXPECT_EQ(d->index, 2) << "41 px right";
    d->onPointer(held(334, 800));
    EXPECT_EQ(d->index, 1) << "then 41 px left of the start";
    // 75 px to the right of the start is far enough, but this press has already spent its move to
    // the right.
    d->onPointer(held(450, 800));
    EXPECT_EQ(d->index, 1) << "a second drag right in the same press does nothing";
    // Ends the press, which makes both directions available again.
    d->onPointer({.released = true});
    d->onPointer(down(375, 800));
    d->onPointer(held(420, 800));
    EXPECT_EQ(d->index, 2) << "a new press swipes again";
    d->onPointer({.released = true});
    // x = 100 lies left of the zone's edge at 124. Where the press begins decides, so dragging on
    // through the zone changes nothing.
    d->onPointer(down(100, 800));
    d->onPointer(held(700, 800));
    EXPECT_EQ(d->index, 2) << "a press outside the zone never swipes";
}

// The exclusive page draws the weapon's retainer as the player has him: in his worn skin, in his
// default look when he wears none, and in the row's own look when the player does not hold him.
TEST_F(ShenbingWindowTest, TheExclusivePageShowsTheRetainerInHisWornSkin) {
    // The player owns the three weapons, so the only difference between the cases is what he has
    // of their retainers.
    load({}, {equip(20001, 1001, 10, 1), equip(20002, 1002, 10, 1), equip(20003, 1003, 10, 1)});
    // Retainer rows the model can build from, 1101 listing skin 10101.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_menke", R"({"columns": ["n_id", "n_nameid", "special",
        "skill", "sounds", "head_atlas", "head", "bsxImg", "nl_skin"], "rows": [
        [1101, 8001, "", "", "", "atlas_ui", "h1", "b1", [10101]], [1102, 8002, "", "", "", "atlas_ui", "h2", "b2", []],
        [1103, 8003, "", "", "", "atlas_ui", "h3", "b3", []]]})"));
    for (const char* table : {"t_menkeSkin", "t_menkeTitle"}) {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/data/config/" + table + ".json");
        // The extra parentheses around the first iterator keep this line from being parsed as a
        // function declaration.
        const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(table, json)) << table;
    }
    // Starts from no retainers, so that 1103, which is not added below, is certain to be one the
    // player does not hold.
    game::menkeData->menkes.clear();
    ASSERT_TRUE(game::menkeData->addMenke(test::wornSkinGuest(1101, 1, 2200, 10101)));
    ASSERT_TRUE(game::menkeData->addMenke(test::wornSkinGuest(1102, 1, 2200, 0)));
    auto d = openInfo(20001);
    // Weapon 20001 belongs to 1101, who wears skin 10101; 20002 to 1102, held without a skin;
    // 20003 to 1103, who is not held, so his picture comes straight from the bsxImg of his row.
    const std::pair<std::int64_t, const char*> cases[] = {
        {20001, "menkeSkin_01_001"}, {20002, "b2"}, {20003, "b3"}};
    for (const auto& [id, portrait] : cases) {
        SCOPED_TRACE(id);
        d->gotoEquipment(id);
        ASSERT_TRUE(tap(*d, "nodeWindow/tabs/tabExclusive"));
        ASSERT_TRUE(shown(*d, "nodeWindow/pageExclusive"));
        EXPECT_EQ(d->getCom<engine::Image>("nodeWindow/pageExclusive/imgMenke")->sprite, portrait);
    }
    game::menkeData->menkes.clear();
}

// Level 100 is the row's n_maxlevel, so the next-level panel repeats the current values and the
// cost gives way to the maximum image. Reaching the cap is also what opens the grade step.
TEST_F(ShenbingWindowTest, LevelCapShowsMaxImageAndEnablesGradeUp) {
    load({}, {equip(20001, 1001, 100, 1), equip(20002, 1002, 10, 1)});
    auto d = openInfo(20001);
    EXPECT_TRUE(shown(*d, "nodeWindow/pageLevel/imgMax"));
    EXPECT_FALSE(shown(*d, "nodeWindow/pageLevel/nodeCost"));
    EXPECT_EQ(text(*d, "nodeWindow/pageLevel/nodeNext/txtLevel"), "100");
    EXPECT_EQ(text(*d, "nodeWindow/pageLevel/nodeNext/txtFight"),
              text(*d, "nodeWindow/pageLevel/nodeCur/txtFight"));
    EXPECT_TRUE(shown(*d, "nodeWindow/tabs/tabGrade/imgRed")) << "grade 1 costs nothing";
    tap(*d, "nodeWindow/tabs/tabGrade");
    EXPECT_TRUE(shown(*d, "nodeWindow/pageGrade"));
    // The first grade step lists 6101 and 6202 with counts of 0, and such entries get no slot.
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(shown(*d, "nodeWindow/pageGrade/nodeCost/slot" + std::to_string(i))) << "counts of 0";
    EXPECT_TRUE(tap(*d, "nodeWindow/pageGrade/nodeCost/btnGradeUp"));
    ASSERT_TRUE(net->findSent(kEquipBlock, 2));

    d->gotoEquipment(20002);
    tap(*d, "nodeWindow/tabs/tabGrade");
    // The request of the first weapon is still in the log; without clearing it, the check that
    // nothing was sent would find that one.
    net->clearSent();
    EXPECT_FALSE(tap(*d, "nodeWindow/pageGrade/nodeCost/btnGradeUp")) << "below the level cap: greyed";
    EXPECT_FALSE(net->findSent(kEquipBlock, 2));
}

TEST_F(ShenbingWindowTest, GlobalGradeCapShowsMaxGrade) {
    load({}, {equip(20001, 1001, 100, 3)});  // t_global 229 is 3; the row allows 11
    auto d = openInfo(20001);
    tap(*d, "nodeWindow/tabs/tabGrade");
    EXPECT_TRUE(shown(*d, "nodeWindow/pageGrade/imgMax"));
    // The page shows the grade minus 1, so grade 3 reads 2, and its percentage is the third in the
    // list, 4%. At the cap the next panel stays on the current grade.
    EXPECT_EQ(text(*d, "nodeWindow/pageGrade/nodeNext/txtLevel"), "2");
    EXPECT_EQ(text(*d, "nodeWindow/pageGrade/nodeNext/txtFight"), "4%");
}

// Grade 2 reads the second cost entry: 10 of 6101, with 15 held, and 12 of 6202, with 5 held and
// so in red. The entry has two pairs, which leaves the third slot hidden.
TEST_F(ShenbingWindowTest, GradePageCostTextsAndAGradeUp) {
    load({item(6101, 15), item(6202, 5)}, {equip(20001, 1001, 100, 2)});
    auto d = openInfo(20001);
    tap(*d, "nodeWindow/tabs/tabGrade");
    EXPECT_EQ(text(*d, "nodeWindow/pageGrade/nodeCost/slot1/txtNum"), "15/10") << "held, then needed";
    EXPECT_EQ(text(*d, "nodeWindow/pageGrade/nodeCost/slot2/txtNum"), "<color=red>5/12</color>");
    EXPECT_FALSE(shown(*d, "nodeWindow/pageGrade/nodeCost/slot3"));
    // The panels show grade minus 1, so grades 2 and 3 read 1 and 2, while txtGrade further down
    // shows the grade itself.
    EXPECT_EQ(text(*d, "nodeWindow/pageGrade/nodeCur/txtLevel"), "1");
    EXPECT_EQ(text(*d, "nodeWindow/pageGrade/nodeNext/txtLevel"), "2");
    EXPECT_EQ(text(*d, "nodeWindow/pageGrade/nodeNext/txtFight"), "4%");
    EXPECT_FALSE(shown(*d, "nodeWindow/tabs/tabLevel/imgRed")) << "at the level cap";
    EXPECT_EQ(text(*d, "nodeWindow/txtGrade"), "2");
    ASSERT_TRUE(tap(*d, "nodeWindow/pageGrade/nodeCost/btnGradeUp")) << "sent even when short";
    // The reply carries the new grade and nothing about the level. The client puts the level back
    // to 1 on its own, which the check two lines down relies on.
    reply(kEquipBlock, 2, [](host::ByteBuffer& b) { b.WriteInt(3); });
    const game::EquipmentRecord* r = game::itemData->getEquipmentById(20001);
    EXPECT_EQ(r->grade, 3);
    EXPECT_EQ(r->level, 1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"升阶成功"});
    EXPECT_EQ(text(*d, "nodeWindow/txtGrade"), "3");
    EXPECT_TRUE(shown(*d, "nodeWindow/pageGrade/imgMax")) << "grade 3 is t_global 229's cap";
    EXPECT_FALSE(shown(*d, "nodeWindow/pageGrade/nodeCost"));
}

TEST_F(ShenbingWindowTest, LevelPageCostTextsAndALevelUp) {
    load({item(6201, 5)}, {equip(20001, 1001, 1, 1)});
    auto d = openInfo(20001);
    // The order is the reverse of the grade page: the cost comes first here, so 10/5 means 10
    // needed and 5 held.
    EXPECT_EQ(text(*d, "nodeWindow/pageLevel/nodeCost/slot1/txtNum"), "<color=red>10/5</color>")
        << "cost, then held";
    EXPECT_FALSE(shown(*d, "nodeWindow/pageLevel/nodeCost/slot2"));
    tap(*d, "nodeWindow/pageLevel/nodeCost/btnLevelUp");
    // A result other than 0 must leave the level alone and show no toast. The second tap then
    // proves that a refusal does not block the next request.
    reply(kEquipBlock, 1, {}, 9);  // refused: nothing changes
    EXPECT_EQ(game::itemData->getEquipmentById(20001)->level, 1);
    EXPECT_TRUE(toasts().empty());
    tap(*d, "nodeWindow/pageLevel/nodeCost/btnLevelUp");
    // Carries the new level. The cost is worked out again for it and rises from 10 at level 1 to
    // 12 at level 2; the held count stays at 5 because no item push was sent.
    reply(kEquipBlock, 1, [](host::ByteBuffer& b) { b.WriteInt(2); });
    EXPECT_EQ(game::itemData->getEquipmentById(20001)->level, 2);
    EXPECT_EQ(toasts(), std::vector<std::string>{"升级成功"});
    EXPECT_EQ(text(*d, "nodeWindow/pageLevel/nodeCur/txtFight"), "561");
    EXPECT_EQ(text(*d, "nodeWindow/pageLevel/nodeCost/slot1/txtNum"), "<color=red>12/5</color>");
}

TEST_F(ShenbingWindowTest, ActivationOpensTheGetPopupOverTheNewWeapon) {
    load({item(6101, 19)});
    auto p = open<game::UIShengBin>("UIShengBin", game::makeArgs(std::int64_t{1001}));
    // open() already ran one frame for the pavilion, whose start opens the detail. This second
    // frame runs the start of the detail.
    frame();
    auto d = info();
    ASSERT_TRUE(d && d->isOpen()) << "the pavilion opened the detail on its weapon";
    EXPECT_EQ(d->selected.rowId, 1001);
    EXPECT_EQ(text(*d, "nodeWindow/txtGrade"), "") << "not owned";
    EXPECT_EQ(text(*d, "nodeWindow/nodeNoGet/txtLimit"), "需要20个甲");
    EXPECT_FALSE(tap(*d, "nodeWindow/nodeNoGet/btnActive")) << "one fragment short: greyed";
    // 19 + 1 = 20 reaches the needed number. The window is then sent to the same weapon again, so
    // its text and button are worked out from the new count.
    itemPush(true, {{6101, 1}});
    d->gotoEquipment(1001);
    EXPECT_EQ(text(*d, "nodeWindow/nodeNoGet/txtLimit"), "可用20个甲激活");
    EXPECT_TRUE(tap(*d, "nodeWindow/nodeNoGet/btnActive"));
    // Order and widths have to match the decoder. The fifth value, 30001, is the id of the new
    // weapon, which is not the same as its row id 1001 in the first.
    reply(kEquipBlock, 11, [](host::ByteBuffer& b) {
        b.WriteInt(1001);
        b.WriteInt(1);
        b.WriteLong(0);
        b.WriteLong(0);
        b.WriteLong(30001);
        b.WriteInt(1);
        b.WriteInt(1);
        for (int i = 0; i < 4; ++i) b.WriteInt(0);
    });
    frame();
    // openWindows() lists from bottom to top, and this is a copy, so removing entries does not
    // touch the open windows. What is left at the end is the topmost window opened by the
    // activation.
    auto top = game::uiMgr->openWindows();
    std::erase_if(
        top, [](const auto& w) { return w.layer == "Fixed" || w.key == "UIGuide"; });  // whole-run windows
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.back().key, "UIShengBinGet");
    // The detail under the popup has to switch from the bare row to the owned weapon, or its level
    // page would have nothing to work on.
    ASSERT_TRUE(d->selected.owned);
    EXPECT_EQ(d->selected.owned->id, 30001);
    EXPECT_EQ(text(*d, "nodeWindow/txtGrade"), "1");
    EXPECT_TRUE(shown(*d, "nodeWindow/pageLevel"));
    EXPECT_EQ(text(*p, "nodeWindow/txtTitle"), "神兵1") << "the pavilion lists it";
    EXPECT_EQ(text(*top.back().window, "nodeWindow/txtMenke"), "张三的神兵");
}

// The tip for an owned weapon takes the weapon's id, 20001, while the tip for a missing one takes
// the row id, 1002.
TEST_F(ShenbingWindowTest, TipsShowTheirPanelsAndGoToThePavilion) {
    load({item(6102, 7)}, {equip(20001, 1001, 100, 1)});
    auto t = open<game::UIShengBinGetTips>("UIShengBinGetTips", game::makeArgs(std::int64_t{20001}));
    ASSERT_TRUE(t && t->isOpen());
    // Grade 1 reads 0, and the next grade's percentage is the second in the list, 2%.
    EXPECT_EQ(text(*t, "nodeWindow/txtGrade"), "0阶");
    EXPECT_EQ(text(*t, "nodeWindow/txtMenke"), "可激活：张三");
    EXPECT_EQ(text(*t, "nodeWindow/nodeLevel/nodeNext/txtLevel"), "100") << "at the level cap";
    EXPECT_EQ(text(*t, "nodeWindow/nodeLevel/nodeNext/txtFight"),
              text(*t, "nodeWindow/nodeLevel/nodeCur/txtFight"));
    EXPECT_EQ(text(*t, "nodeWindow/nodeGrade/nodeNext/txtFight"), "2%");

    auto n = open<game::UIShengBinNoGetTips>("UIShengBinNoGetTips", game::makeArgs(std::int64_t{1002}));
    // Needed comes first, then held: 20 fragments against the 7 loaded above.
    EXPECT_EQ(text(*n, "nodeWindow/txtFragment"), "甲 20/7") << "the count held when it opens";
    EXPECT_EQ(text(*n, "nodeWindow/txtMenke"), "专属：李四");
    // One tap closes the tip, opens the pavilion and, through it, the detail on the tip's weapon;
    // the frames give the three steps time to finish.
    tap(*n, "nodeWindow/btnGo");
    frames(20);
    EXPECT_FALSE(n->isOpen());
    ASSERT_TRUE(pavilion());
    ASSERT_TRUE(info());
    EXPECT_EQ(info()->selected.rowId, 1002);
}

TEST_F(ShenbingWindowTest, TheOwnedTipsGradePanelStopsAtTheGlobalGradeCap) {
    // Grade 2 reads 1 and 2%, with 2 and 4% next. Grade 3 is at the cap, so its next panel repeats
    // 2 and 4% instead of moving on to the fourth percentage, 6%.
    struct Case {
        int grade;
        std::vector<std::string> current, next;  // grade line, then force's percentage
    };
    // t_global 229 holds 3 here, while the row allows 11 grades.
    for (const Case& c : {Case{2, {"1", "2%"}, {"2", "4%"}}, Case{3, {"2", "4%"}, {"2", "4%"}}}) {
        SCOPED_TRACE(c.grade);
        load({}, {equip(20001, 1001, 5, c.grade)});
        auto t = open<game::UIShengBinGetTips>("UIShengBinGetTips", game::makeArgs(std::int64_t{20001}));
        ASSERT_TRUE(t && t->isOpen());
        EXPECT_EQ(std::vector<std::string>({text(*t, "nodeWindow/nodeGrade/nodeCur/txtLevel"),
                                            text(*t, "nodeWindow/nodeGrade/nodeCur/txtFight")}),
                  c.current);
        EXPECT_EQ(std::vector<std::string>({text(*t, "nodeWindow/nodeGrade/nodeNext/txtLevel"),
                                            text(*t, "nodeWindow/nodeGrade/nodeNext/txtFight")}),
                  c.next);
        EXPECT_EQ(text(*t, "nodeWindow/nodeLevel/nodeNext/txtLevel"), "6") << "below the level cap";
        // Closes the tip by key so that the second case is drawn from its own weapon and not from
        // the window of the first.
        game::uiMgr->closeUIConfig("UIShengBinGetTips");
        frames(20);
    }
}

}  // namespace
}  // namespace itemui
