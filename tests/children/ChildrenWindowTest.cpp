// The children window with its naming and exam panels, and the new-child notice: the list and its
// seats, the default selection, the centre panel and bar, cultivation, recovery, seats, names,
// the exam result and the notice's road into the window.
#include "children/ChildrenTestSupport.h"

#include "client/common/shieldWord.h"
#include "client/common/systemOpen.h"
#include "client/framework/uiManager.h"
#include "client/ui/children/UIChildrenList.h"
#include "client/ui/children/UIGetNewChild.h"
#include "client/ui/guide/GuideData.h"
#include "platform/host/UIList.h"

namespace childrentest {
namespace {

// Ends in a slash so that a node name can be appended. It is a plain C string, so one operand must
// be a std::string before + works.
constexpr const char* kCentre = "nodeCentre/nodeChild/";
// Takes a zero-based index, while selectedPosition() and the window's opening argument count from
// one: item2 is position 3.
const std::string kItems = "listChildren/View/Content/item";

// Opens the real window over a store filled by children() and seats(), drives it with taps, and
// feeds replies in by hand. Tests then compare what the window shows with what the store holds.
// Several tests call frame() before checking, because cells that are given up go at the end of a
// frame.
class ChildrenWindow : public ChildrenTest {
protected:
    // Without a position the window makes its own default selection. With one it starts at that
    // child and, if the child is unnamed, with the naming panel open.
    std::shared_ptr<game::UIChildrenList> openWindow(std::optional<int> position = std::nullopt) {
        return open<game::UIChildrenList>("UIChildrenList",
                                          position ? game::makeArgs(*position) : game::OpenArgs{});
    }
    // What each list entry is: 'c' child, 'f' free seat, '+' add seat.
    std::string entries(game::UIChildrenList& w) {
        std::string out;
        auto* list = w.getCom<host::UIList>("listChildren");
        for (std::size_t k = 0; list && k < list->getItemCount(); ++k) {
            const std::string cell = kItems + std::to_string(k) + "/";
            // '+' is the fallback for a cell that shows neither a child nor a free seat. A missing
            // list gives an empty string, which matches none of the expected patterns.
            out += shown(w, cell + "nodeChild") ? 'c' : shown(w, cell + "nodeFree") ? 'f' : '+';
        }
        return out;
    }
    // A missing field reads as empty, so a check that the input is not empty also proves that the
    // field exists.
    std::string input(game::UIChildrenList& w) {
        auto* field = w.getCom<engine::InputField>("nodeName/nodeWindow/input");
        return field ? field->text() : std::string();
    }
    void type(game::UIChildrenList& w, const std::string& text) {
        w.getCom<engine::InputField>("nodeName/nodeWindow/input")->setText(text);
    }
    std::vector<std::string> floating() const { return textsOf("uiPopupTextAward"); }
};

// The add-seat entry follows the seats as long as more can be bought; at ten seats it is gone and
// the list holds just the ten children.
TEST_F(ChildrenWindow, TheListHoldsChildrenThenFreeSeatsThenTheAddSeatEntry) {
    struct Case {
        int young, seats;
        std::string want;
    };
    for (const Case& c : {Case{0, 2, "ff+"}, Case{2, 4, "ccff+"}, Case{10, 10, "cccccccccc"}}) {
        std::vector<ChildFields> kids;
        for (int k = 0; k < c.young; ++k) kids.push_back({.id = kA + k});
        children(kids);
        seats(c.seats);
        auto w = openWindow();
        EXPECT_EQ(entries(*w), c.want) << c.young << " in " << c.seats;
        // Closes the window and lets a frame pass so that the next case opens afresh with its own
        // children and seats.
        game::uiMgr->closeUIConfig("UIChildrenList");
        frame();
    }
    children({});
    seats(2);
    auto w = openWindow();
    EXPECT_TRUE(shown(*w, "nodeCentre/txtNoChild"));
    EXPECT_FALSE(shown(*w, "nodeCentre/nodeChild"));
    EXPECT_EQ(text(*w, "nodeBottom/txtSeats"), "席位：0/2");
}

// The order is vitality, then the exam, then a missing name, then simply the first child.
TEST_F(ChildrenWindow, TheDefaultSelectionPrefersVitalityThenTheExamThenAName) {
    struct Case {
        std::vector<ChildFields> kids;
        int want;
    };
    // An unnamed child or one at its maximum level does not count as having vitality. In the first
    // case kA and kB both hold the default 2 points, yet kC with 1 point wins. With kC at 0 the
    // choice falls to kB, whose level 10 is the maximum and allows the exam.
    const std::vector<Case> cases = {
        {{{.id = kA, .name = ""}, {.id = kB, .level = 10}, {.id = kC, .energy = 1, .energyCd = 60}}, 3},
        {{{.id = kA, .name = ""}, {.id = kB, .level = 10}, {.id = kC, .energy = 0, .energyCd = 60}}, 2},
        {{{.id = kA, .energy = 0, .energyCd = 5}, {.id = kB, .name = ""}}, 2},
        {{{.id = kA, .energy = 0, .energyCd = 5}}, 1},
    };
    for (const Case& c : cases) {
        children(c.kids);
        // A static call that works from the store, so no window is needed here.
        EXPECT_EQ(game::UIChildrenList::defaultSelection(), c.want);
    }
    // The loop left the last case in the store, so the first is loaded again for the window.
    children(cases[0].kids);
    seats(3);
    auto w = openWindow();
    EXPECT_EQ(w->selectedPosition(), 3);
    EXPECT_TRUE(shown(*w, kItems + "2/imgSelect"));
    EXPECT_FALSE(shown(*w, kItems + "0/imgSelect"));
    EXPECT_EQ(text(*w, kItems + "0/nodeChild/txtName"), "<color=red>未起名</color>");
    EXPECT_EQ(text(*w, kItems + "1/nodeChild/txtVitality"), "<color=#68c4ef>可科举</color>");
    EXPECT_EQ(text(*w, kItems + "2/nodeChild/txtVitality"), "<color=#68c4ef>活力：1/2</color>");
}

// Four children, one for each state: unnamed, at maximum level, out of vitality, and ready to be
// cultivated.
TEST_F(ChildrenWindow, TheCentrePanelShowsTheOneActionThatApplies) {
    seats(4);
    children({{.id = kA, .name = ""},
              {.id = kB, .level = 10},
              {.id = kC, .level = 4, .exp = 7, .energy = 0, .energyCd = 3725},
              {.id = kC + 1, .energy = 2}});
    auto w = openWindow();
    const std::string c(kCentre);
    // Compares the visibility of all four buttons with the wanted one, so it fails both when that
    // button is hidden and when a second one shows.
    auto only = [&](const char* button) {
        for (const char* b : {"btnName", "btnRecover", "btnKeju", "btnTrain"})
            EXPECT_EQ(shown(*w, c + b), std::string(b) == button) << button << " / " << b;
    };
    tap(*w, kItems + "0/btnItem");
    only("btnName");
    EXPECT_EQ(text(*w, c + "txtName"), "未起名");
    tap(*w, kItems + "1/btnItem");
    only("btnKeju");
    EXPECT_EQ(text(*w, c + "nodeExp/txtExp"), "已满级");
    // At the maximum level the vitality row is hidden, although this child still has its default 2
    // points.
    EXPECT_FALSE(shown(*w, c + "nodeVitality"));
    tap(*w, kItems + "2/btnItem");
    only("btnRecover");
    EXPECT_EQ(text(*w, c + "nodeExp/txtExp"), "7/20");
    EXPECT_EQ(text(*w, c + "txtLevel"), "等级：4");
    // The total is the sum of the four attributes: 10 + 20 + 30 + 40.
    EXPECT_EQ(text(*w, c + "txtTotal"), "实力：100");
    EXPECT_EQ(text(*w, c + "txtFight"), "武力：10");
    EXPECT_EQ(text(*w, c + "txtMother"), "母亲：" + game::confidanteView::nameOf(1201));
    EXPECT_EQ(w->getObj(c + "nodeVitality/txtCd")->position().x, -84.0f)
        << "right of the second pip at cap 2";
    frame();
    // 3725 seconds are 3600 + 2 * 60 + 5, hence 01:02:05.
    EXPECT_EQ(text(*w, c + "nodeVitality/txtCd"), "(01:02:05)");
    std::vector<bool> pips;
    // Pips are numbered from one. The cap of 2 decides how many are visible, not the points held:
    // this child has 0 and still shows two.
    for (int i = 1; i <= 5; ++i) pips.push_back(shown(*w, c + "nodeVitality/pip" + std::to_string(i)));
    EXPECT_EQ(pips, (std::vector<bool>{true, true, false, false, false}));
    tap(*w, kItems + "3/btnItem");
    only("btnTrain");
    EXPECT_TRUE(shown(*w, c + "nodeVitality/pip2/imgOn"));
    EXPECT_EQ(text(*w, c + "nodeVitality/txtCd"), "");
}

TEST_F(ChildrenWindow, TheOneKeyActionsOpenAtFiveSeats) {
    struct Case {
        int seats;
        std::vector<ChildFields> kids;
        bool hint, train, recover;
    };
    // With four seats only the hint shows. From five on, a single child with vitality is enough
    // for the cultivate button, even an unnamed one. The recover button appears when no child has
    // any left, so the last case, with one child spent and one ready, shows cultivate.
    const std::vector<Case> cases = {
        {4, {{.id = kA}}, true, false, false},
        {5, {{.id = kA, .name = ""}}, false, true, false},
        {5, {{.id = kA, .energy = 0, .energyCd = 9}}, false, false, true},
        {5, {{.id = kA, .energy = 0, .energyCd = 9}, {.id = kB, .energy = 1}}, false, true, false},
    };
    for (const Case& c : cases) {
        children(c.kids);
        seats(c.seats);
        auto w = openWindow();
        EXPECT_EQ(shown(*w, "nodeBottom/txtOneKeyHint"), c.hint) << c.seats;
        EXPECT_EQ(shown(*w, "nodeBottom/btnAllTrain"), c.train) << c.seats;
        EXPECT_EQ(shown(*w, "nodeBottom/btnAllRecover"), c.recover) << c.seats;
        game::uiMgr->closeUIConfig("UIChildrenList");
        frame();
    }
}

// Covers the single reply (command 2) and the one-key reply (command 7), which both add to the
// stored level and experience but treat vitality differently.
TEST_F(ChildrenWindow, CultivationCarriesExperienceLevelByLevel) {
    seats(2);
    children({{.id = kA, .aptitude = 2, .level = 9, .exp = 15, .energy = 2},
              {.id = kB, .aptitude = 2, .level = 9, .exp = 15}});
    auto w = openWindow();
    // Both children have vitality, so the default selection is the first of them, kA, and the
    // button acts on it.
    tap(*w, std::string(kCentre) + "btnTrain");
    reply(5000, 2, [](host::ByteBuffer& b) {
        b.WriteLong(kA);
        b.WriteInt(1);
        b.WriteInt(10);
    });
    // 15 + 10 = 25 passes level 9's cap of 20 and leaves 5 at level 10. The reply carries no
    // vitality, so the client takes one point itself and starts the 1800-second countdown.
    EXPECT_EQ(std::tie(stored(kA).level, stored(kA).exp, stored(kA).energy, stored(kA).energyCd),
              std::make_tuple(10, std::int64_t{5}, 1, 1800));
    seats(5);
    // The one-key button needs five seats; the open window has to be bound again to pick up the
    // changed seat count.
    w->bindPanelData();
    tap(*w, "nodeBottom/btnAllTrain");
    reply(5000, 7, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        b.WriteLong(kB);
        // Levels gained, experience gained, vitality left and countdown. Here the vitality is a
        // value to store, not an amount to take away: kB goes from 2 to 0.
        for (int v : {2, 45, 0, 1800}) b.WriteInt(v);
    });
    // 15 + 45 = 60, less 20 for level 9 and 30 for level 10, leaves 10 at level 11.
    EXPECT_EQ(std::tie(stored(kB).level, stored(kB).exp, stored(kB).energy),
              std::make_tuple(11, std::int64_t{10}, 0));
    // Both replies raised a child, yet one level-up text is expected by this point.
    EXPECT_EQ(floating(), (std::vector<std::string>{"升级了！"}));
}

// Two levels at once from level 9 (cap 20) through level 10 (cap 30): 15 + 45 leaves 10, not the
// 0 that the first level's cap taken three times would leave.
TEST_F(ChildrenWindow, ATwoLevelCultivationTakesEachLevelsOwnCap) {
    seats(2);
    children({{.id = kA, .aptitude = 2, .level = 9, .exp = 15, .energy = 2}});
    auto w = openWindow();
    tap(*w, std::string(kCentre) + "btnTrain");
    // The same gain as in the one-key case above, now through command 2, so both paths must arrive
    // at level 11 with 10 experience.
    reply(5000, 2, [](host::ByteBuffer& b) {
        b.WriteLong(kA);
        b.WriteInt(2);
        b.WriteInt(45);
    });
    EXPECT_EQ(std::tie(stored(kA).level, stored(kA).exp), std::make_tuple(11, std::int64_t{10}));
}

// With an empty bag the recover button leads to the purchase popup, whose arguments are checked by
// position; a changed order would break the popup's reading of them.
TEST_F(ChildrenWindow, RecoveryWithoutAPillOffersWhatTheCapLacks) {
    seats(2);
    children({{.id = kA, .energy = 0, .energyCd = 9}});
    bag({});
    auto w = openWindow();
    tap(*w, std::string(kCentre) + "btnRecover");
    ASSERT_EQ(openedOf("UIPopupGouMaiTiShi").size(), 1u);
    const game::OpenArgs args = openedOf("UIPopupGouMaiTiShi").front().args;
    EXPECT_EQ(std::any_cast<std::int64_t>(args[0]), 5901);
    EXPECT_EQ(std::any_cast<int>(args[1]), 27);
    EXPECT_EQ(std::any_cast<std::int64_t>(args[2]), kA);
    EXPECT_EQ(std::any_cast<std::int64_t>(args[4]), 1) << "cap 2 at 0 needs one pill";
    (*std::any_cast<game::PopupCountOnlyCallback>(&args[3]))(1);
    // No reply is fed in here: running the popup's callback with a count of 1 is what refills the
    // child in the store.
    EXPECT_EQ(stored(kA).energy, 2);
    EXPECT_EQ(alerts(), (std::vector<std::string>{"活力恢复成功"}));
    EXPECT_TRUE(shown(*w, std::string(kCentre) + "btnTrain"));
}

// A recovery is applied to the child that was selected when the request was made; the id in the
// reply does not decide it.
TEST_F(ChildrenWindow, ARecoveryReplyGoesToTheChildOfTheRequest) {
    seats(2);
    children({{.id = kA, .energy = 0, .energyCd = 9}, {.id = kB, .energy = 0, .energyCd = 9}});
    bag({{5901, 2}});
    auto w = openWindow();
    tap(*w, std::string(kCentre) + "btnRecover");
    // With a pill in the bag the purchase popup is skipped and a confirmation opens instead.
    EXPECT_TRUE(openedOf("UIPopupGouMaiTiShi").empty());
    ASSERT_EQ(openedOf("uiPopupUse").size(), 1u);
    const game::OpenArgs args = openedOf("uiPopupUse").front().args;
    EXPECT_EQ(std::any_cast<std::string>(args[2]), "是否使用1个活力丹恢复子嗣3点活力？");
    (*std::any_cast<std::function<void()>>(&args[3]))();
    // Deliberately names kB although the request was for kA. A client that went by the reply's id
    // would refill the wrong child.
    reply(5000, 3, [](host::ByteBuffer& b) { b.WriteLong(kB); });
    // The pill is worth 3 points, but the child stops at the cap of 2.
    EXPECT_EQ(stored(kA).energy, 2);
    EXPECT_EQ(stored(kB).energy, 0);
}

// The price is asked from the server first, and gold is checked only when the player confirms.
TEST_F(ChildrenWindow, ASeatCostsTheListPriceTimesTheRunningDoubling) {
    seats(3);
    children({});
    // Enough for the seat's undoubled price of 24000 but not for the doubled 48000, so a check
    // against the wrong one would let the purchase through.
    game::gameDataManager->playerInfo.gold = 40000;
    auto w = openWindow();
    // With three free seats the cells 0 to 2 are taken, so index 3 is the add-seat entry.
    tap(*w, kItems + "3/btnItem");
    reply(1800, 56, [](host::ByteBuffer& b) {
        b.WriteBoolean(true);
        b.WriteUTF("2");
    });
    EXPECT_EQ(textsOf("uiPopupUse", 2),
              (std::vector<std::string>{"是否花费<color=#15BF0F>48000元宝</color>开启新席位？"}));
    ASSERT_EQ(openedOf("uiPopupUse").size(), 1u);
    (*std::any_cast<std::function<void()>>(&openedOf("uiPopupUse").front().args[3]))();
    EXPECT_EQ(alerts(), (std::vector<std::string>{"元宝不足"}));
    EXPECT_EQ(net->sentCountOf(5000, 5), 0u);
    // The same popup's callback is run a second time. It reads the gold when called, not when the
    // popup was made, and an amount equal to the price is enough.
    game::gameDataManager->playerInfo.gold = 48000;
    (*std::any_cast<std::function<void()>>(&openedOf("uiPopupUse").front().args[3]))();
    // The reply gives the new number of seats, 4, not the number added.
    reply(5000, 5, [](host::ByteBuffer& b) { b.WriteShort(4); });
    frame();  // the cells given up go at the end of the frame
    EXPECT_EQ(cd().getChildrenSeatCount(), 4);
    EXPECT_EQ(entries(*w), "ffff+");
}

TEST_F(ChildrenWindow, NamesAreCheckedInOrderAndARenameCostsTwentyGold) {
    seats(2);
    children({{.id = kA, .name = "赵乾"}});
    auto w = openWindow();
    tap(*w, std::string(kCentre) + "txtName");
    EXPECT_TRUE(shown(*w, "nodeName"));
    EXPECT_EQ(input(*w), "赵乾");
    EXPECT_EQ(text(*w, "nodeName/nodeWindow/txtCost"), "花费20");
    EXPECT_TRUE(shown(*w, "nodeName/nodeWindow/imgGold"));
    struct Case {
        std::string name;
        std::optional<std::string> refusal;
    };
    // Each refused name breaks a different rule. The limit counts characters: eight are refused
    // and seven pass, although seven take 21 bytes. The valid name comes last because the panel
    // must stay open through the refusals and the reply below belongs to it.
    const std::vector<Case> cases = {
        {"", "名字不能为空"},
        {"一二三四五六七八", "名字不能超过7个字"},
        {"赵乾\xF0\x9F\x98\x80", "名字中含有非法字符"},
        {"赵乾", "新名字不能与原名字相同"},
        {"一二三四五六七", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the recorded popups so that alerts() holds just this case's message.
        game::uiHookLog->clear();
        const std::size_t before = net->sentCountOf(5000, 1);
        type(*w, c.name);
        tap(*w, "nodeName/nodeWindow/btnOk");
        if (c.refusal) {
            EXPECT_EQ(alerts(), (std::vector<std::string>{*c.refusal}));
            EXPECT_EQ(net->sentCountOf(5000, 1), before);
            EXPECT_TRUE(shown(*w, "nodeName"));
            EXPECT_EQ(input(*w), c.name) << "the text stays as entered";
        } else {
            EXPECT_TRUE(alerts().empty());
            EXPECT_EQ(net->sentCountOf(5000, 1), before + 1);
        }
    }
    reply(5000, 1, [](host::ByteBuffer& b) {
        b.WriteLong(kA);
        b.WriteUTF("一二三四五六七");
    });
    EXPECT_EQ(stored(kA).name, "一二三四五六七");
    // The panel closes with the reply.
    EXPECT_FALSE(shown(*w, "nodeName"));
}

TEST_F(ChildrenWindow, AFirstNamingShowsNoCostAndAVitalityPointKeepsThePanelAndItsText) {
    seats(2);
    // Both countdowns have one second left, so a single tick gives each child a point.
    children({{.id = kA, .name = "", .energy = 0, .energyCd = 1}, {.id = kB, .energy = 1, .energyCd = 1}});
    auto w = openWindow(1);
    ASSERT_TRUE(shown(*w, "nodeName")) << "opened with a position at an unnamed child";
    // The field of an unnamed child comes already filled with a suggested name.
    EXPECT_FALSE(input(*w).empty());
    EXPECT_EQ(text(*w, "nodeName/nodeWindow/txtCost"), "");
    EXPECT_FALSE(shown(*w, "nodeName/nodeWindow/imgGold"));
    type(*w, "孙婉");
    clockTick(1);
    // One event for each child. The window handles them with the naming panel open, and the text
    // typed so far must survive that.
    EXPECT_EQ(events[game::EventType::Child_Energy_CD_Check], 2);
    EXPECT_TRUE(shown(*w, "nodeName"));
    EXPECT_EQ(input(*w), "孙婉");
    tap(*w, "nodeName/nodeWindow/btnCancel");
    EXPECT_FALSE(shown(*w, "nodeName"));
    EXPECT_EQ(net->sentCountOf(5000, 1), 0u);
    game::uiMgr->closeUIConfig("UIChildrenList");
    frame();
    auto again = openWindow();
    EXPECT_FALSE(shown(*again, "nodeName")) << "not from the residence";
}

TEST_F(ChildrenWindow, TheRandomNameDrawIsBounded) {
    // Every family name a banned word: no draw passes, and the draw gives up.
    using game::dataConfigMgr::loadTableJson;
    ASSERT_TRUE(loadTableJson("t_shieldWord", R"({"words": ["赵"]})"));
    ASSERT_TRUE(
        loadTableJson("t_childrenFamilyName", R"({"columns": ["n_Id", "familyName"], "rows": [[1, "赵"]]})"));
    // The word tree is built from the table, so it has to be rebuilt after the new words are
    // loaded; otherwise the draw would still be checked against the old ones.
    game::rebuildShieldWordTree();
    EXPECT_EQ(game::UIChildrenList::randomChildName(), "");
    // The error is expected here. Taking it out of the log keeps the fixture's own check from
    // failing on it.
    EXPECT_EQ(takeErrors("no random child name"), 1u);
}

TEST_F(ChildrenWindow, TheExamResultIgnoresTapsForTwoSeconds) {
    seats(2);
    children({{.id = kA,
               .name = "赵乾",
               .sex = 2,
               .level = 10,
               .fight = 100,
               .intelligence = 200,
               .politics = 300,
               .charm = 400},
              {.id = kB}});
    int npcs = 0;
    game::revealHooks->refreshHouseNpc = [&] { ++npcs; };
    auto w = openWindow();
    EXPECT_EQ(w->selectedPosition(), 2) << "kB has vitality";
    tap(*w, kItems + "0/btnItem");
    tap(*w, std::string(kCentre) + "btnKeju");
    reply(5000, 4, [](host::ByteBuffer& b) {
        b.WriteLong(kA);
        b.WriteShort(3);
    });
    EXPECT_EQ(stored(kA).grownstage, 2);
    EXPECT_EQ(stored(kA).identity, 3);
    // kA has grown up and left the list, so position 1 is now kB, which was at 2.
    EXPECT_EQ(w->selectedPosition(), 1);
    frame();
    EXPECT_EQ(entries(*w), "cf+");
    ASSERT_TRUE(shown(*w, "nodeKeju"));
    EXPECT_EQ(text(*w, "nodeKeju/nodeWindow/txtIdentity"),
              "<gradient=#f7f5c2,#e2bb7e><outline=3,2,#44150f>举人</outline></gradient>");
    EXPECT_EQ(text(*w, "nodeKeju/nodeWindow/txtTotal"), "总属性：1000");
    EXPECT_EQ(text(*w, "nodeKeju/nodeWindow/txtCharm"), "魅力：400");
    // Not the portrait kA was stored with (lag_bsx_zs_nan1_05): the result shows one for the new
    // identity.
    EXPECT_EQ(w->getCom<engine::Image>("nodeKeju/nodeWindow/imgPortrait")->sprite, "lag_bsx_zs_nv2_03");
    frames(50);  // one second
    tap(*w, "nodeKeju/imgMask");
    frames(10);
    EXPECT_TRUE(shown(*w, "nodeKeju")) << "a tap within 2 s";
    // Brings the total to 120 frames, or 2.4 seconds at 50 a second, so the next tap counts. The
    // earlier one came after 50 frames and was ignored, not kept for later.
    frames(60);
    tap(*w, "nodeKeju/imgMask");
    frames(30);
    EXPECT_FALSE(shown(*w, "nodeKeju"));
}

// An identity missing from the table still opens the result, but with no title and no portrait,
// and logs one error.
TEST_F(ChildrenWindow, AnExamIdentityWithNoRowDrawsTheResultEmpty) {
    seats(2);
    children({{.id = kA, .level = 10}});
    auto w = openWindow();
    tap(*w, std::string(kCentre) + "btnKeju");
    reply(5000, 4, [](host::ByteBuffer& b) {
        b.WriteLong(kA);
        b.WriteShort(9);
    });
    EXPECT_EQ(text(*w, "nodeKeju/nodeWindow/txtIdentity"), "");
    EXPECT_EQ(w->getCom<engine::Image>("nodeKeju/nodeWindow/imgPortrait")->sprite, "");
    EXPECT_EQ(takeErrors("exam identity 9 has no row"), 1u);
}

// A gain is the pushed value minus the stored one, shown only for the selected child and queued
// one text after another.
TEST_F(ChildrenWindow, GainsShowForTheSelectedChildAndRunOnAfterTheWindowCloses) {
    seats(2);
    children({{.id = kA, .energy = 1}, {.id = kB, .energy = 0, .energyCd = 5}});
    auto w = openWindow();
    auto push = [&](std::int64_t id) {
        host::ByteBuffer b = test::FakeNetwork::pushHead(30022);
        b.WriteLong(id);
        for (std::int64_t v : {15, 20, 29, 44}) b.WriteLong(v);
        net->deliverNow(b);
    };
    push(kB);
    // Gives queued texts ample time to appear, so that finding none means that none were made.
    frames(100);
    EXPECT_TRUE(floating().empty());
    push(kA);
    frames(100);
    // Against the stored 10, 20, 30, 40 the pushed 15, 20, 29, 44 give 5, 0, -1 and 4. Zero and
    // negative changes are shown too.
    EXPECT_EQ(floating(),
              (std::vector<std::string>{"武力加成：5", "智力加成：0", "政治加成：-1", "魅力加成：4"}));
    EXPECT_EQ(stored(kA).fight, 15);
    push(kA);
    frame();
    // One frame after the second push only its first text is out; the window is closed while the
    // other three are still waiting.
    EXPECT_EQ(floating().size(), 5u);
    game::uiMgr->closeUIConfig("UIChildrenList");
    frames(100);
    EXPECT_EQ(floating(), (std::vector<std::string>{"武力加成：5", "智力加成：0", "政治加成：-1", "魅力加成：4",
                                                    "武力加成：0", "智力加成：0", "政治加成：0", "魅力加成：0"}))
        << "the second push's texts run on after the window has closed";
}

// A confidante window that notes whether the guide was paused when it was closed.
class PauseProbe : public game::UIBase {
public:
    // The vector is shared with the test, so the notes outlive the window that made them.
    explicit PauseProbe(std::shared_ptr<std::vector<bool>> seen) : seen_(std::move(seen)) {}
    void onClear() override { seen_->push_back(game::guideData->paused); }

private:
    std::shared_ptr<std::vector<bool>> seen_;
};

TEST_F(ChildrenWindow, TheNoticesOkTakesThePlayerToTheNewbornWithItsNamingPanel) {
    auto seenPaused = std::make_shared<std::vector<bool>>();
    // Registers the probe under both confidante keys, so closing either window adds one entry.
    for (const char* key : {"UIConfidanteList", "UIConfidanteDetail"})
        game::UIConfig->add(key, {.resName = "uiProbe", .uiLayerType = game::UILayerType::Popup},
                            [seenPaused] { return std::make_shared<PauseProbe>(seenPaused); });
    // The road to the children window must be the same whether feature 117 is open or not.
    for (const bool featureOpen : {false, true}) {
        SCOPED_TRACE(featureOpen);
        // Feature 117 opens with the second confidante.
        if (featureOpen)
            ownFour();
        else
            player().wifeList.resize(1);
        ASSERT_EQ(game::gameTools::checkSystemIsOpen(117, true), featureOpen);
        seenPaused->clear();
        seats(4);
        children({{.id = kA}, {.id = kB}, {.id = kC}});
        const game::p_children born = child({.id = kC + 1, .name = "", .aptitude = 3});
        // The child has to be in the store before the notice is shown, because OK leads to its
        // place in the list: after three others, that is position 4.
        game::confidanteHooks->addNewChildren({born});
        game::uiMgr->openUI("UIConfidanteList", true);
        game::uiMgr->openUI("UIConfidanteDetail", true);
        game::confidanteHooks->showNewChild(born);
        frame();
        auto notice = game::uiMgr->getUIAs<game::UIGetNewChild>("UIGetNewChild");
        ASSERT_TRUE(notice && notice->isOpen());
        EXPECT_EQ(text(*notice, "nodeWindow/txtIdentity"), "资质：天资聪颖");
        EXPECT_EQ(text(*notice, "nodeWindow/txtMessage"), "恭喜大人喜得贵子，快去为孩子起个好名字吧！");
        tap(*notice, "nodeWindow/btnOk");
        frame();
        // Two entries, one for each confidante window, both noted while the guide was paused.
        EXPECT_EQ(*seenPaused, (std::vector<bool>{true, true}))
            << "the guide paused while the windows switch";
        EXPECT_FALSE(game::guideData->paused) << "and resumed after";
        for (const char* key : {"UIGetNewChild", "UIConfidanteList", "UIConfidanteDetail"})
            EXPECT_FALSE(game::uiMgr->getUI(key) && game::uiMgr->getUI(key)->isOpen()) << key;
        auto w = game::uiMgr->getUIAs<game::UIChildrenList>("UIChildrenList");
        ASSERT_TRUE(w && w->isOpen());
        EXPECT_EQ(w->selectedPosition(), 4);
        EXPECT_TRUE(shown(*w, "nodeName"));
        EXPECT_FALSE(input(*w).empty());
        game::uiMgr->closeUIConfig("UIChildrenList");
        frame();
    }
}

// The close button dismisses the notice alone, unlike OK, which also closes the confidante windows
// and opens the children window.
TEST_F(ChildrenWindow, TheNoticesCloseButtonLeavesTheConfidanteWindowsOpen) {
    seats(2);
    children({{.id = kA, .name = ""}});
    record("UIConfidanteList");
    game::uiMgr->openUI("UIConfidanteList", true);
    game::confidanteHooks->showNewChild(stored(kA));
    frame();
    auto notice = game::uiMgr->getUIAs<game::UIGetNewChild>("UIGetNewChild");
    ASSERT_TRUE(notice);
    tap(*notice, "nodeWindow/btnClose");
    frame();
    EXPECT_FALSE(notice->isOpen());
    EXPECT_FALSE(game::uiMgr->isUIConfigExistOpenList("UIConfidanteList").empty());
    // A window that was never created gives null, which counts as not open.
    EXPECT_FALSE(game::uiMgr->getUI("UIChildrenList") && game::uiMgr->getUI("UIChildrenList")->isOpen());
}

}  // namespace
}  // namespace childrentest
