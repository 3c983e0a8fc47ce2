// The player's own profile and the office promotion: the profile texts in the big-number form,
// the requirement rows against the current office, the promotion request and its gate on both
// sides, the success edict and its guard, and the top office.

#include "ProfileTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/ui/player/UIPlayerInfo.h"
#include "platform/host/Clipboard.h"

namespace {

using game::UIPlayerInfo;

// The store is filled with one fixed player, level 2 and office 1, and with tables for four
// offices (1, 2, 17, 18) that form a short promotion chain. Tests change the grade, write the
// totals through setTotals and then open the window, which reads both from the store.
class ProfileWindowTest : public profile::WindowTest {
protected:
    ProfileWindowTest() {
        loadLanguage(R"([11001, "九品"], [11002, "从八品"], [11017, "一品"], [11018, "王爷"],
            [6045, "九品特权"], [6046, "从八品特权"], [6061, "一品特权"], [6062, "王爷特权"],
            [30629, "官员等级达到%s"], [30630, "势力达到%s"], [30631, "红颜亲密度达到%s"], [30632, "通关第%s章"],
            [30633, "拥有红颜%s位"], [30634, "拥有门客%s位"], [30635, "任意头衔"], [30636, "门客达到%s位"],
            [30637, "拥有子嗣%s位"], [30638, "子嗣联姻%s次"], [30639, "寻访%s次"], [30640, "衙门出战%s次"],
            [30641, "尚未满足晋升条件"], [35141, "复制"], [30179, "编号%s已复制"], [30597, "等级：%s"],
            [30628, "（已满级）"], [30281, "编号："], [30282, "势力：%s"], [10002, "武力："], [10003, "智力："],
            [10004, "政治："], [10005, "魅力："], [30283, "政绩："], [30284, "银两：%s"], [30285, "粮草：%s"],
            [30286, "士兵：%s"], [30251, "已是最高官职"], [30288, "恭喜晋升%s"], [30289, "官职特权"], [8101, "翰林"])");
        // Row 18 colours a requirement that is met (green), row 19 one that is not (red).
        loadTable("t_global", R"({"columns": ["n_sid", "value"], "rows": [
            [18, "<color=#15BF0F>%s</color>"], [19, "<color=#FF4B4B>%s</color>"]]})");
        loadTable("t_errorcode", R"({"columns": ["n_sid", "desc"], "rows": [[21, "条件不足，无法晋升"]]})");
        // Office 1 asks for level, power and the chapter; office 2 for five things, the title
        // requirement among them; office 17 leads to the top office 18.
        loadTable("t_government", R"({"columns": ["n_sid", "n_officeName", "n_prizeSid", "n_nextOfficerId",
            "officerImg", "n_jurisdiction", "n_newLevel", "n_totalPower", "n_totalWifeIntimacy",
            "n_guanQiaChapterSid", "n_totalWifeCount", "n_totalGuestCount", "nl_totalGuestTitleCount",
            "n_totalChildrenCount", "n_totalMarriageCount", "n_totalXunFangCount", "n_totalYaMenFightCount"], "rows": [
            [1, 11001, 0, 2, "guanzhi01", 6045, 5, 4000, 0, 2, 0, 0, [], 0, 0, 0, 0],
            [2, 11002, 4200, 17, "guanzhi02", 6046, 0, 0, 0, 0, 3, 0, [2, 4], 2, 0, 6, 9],
            [17, 11017, 4202, 18, "guanzhi17", 6061, 0, 0, 0, 0, 0, 0, [], 0, 0, 0, 0],
            [18, 11018, 4203, 0, "guanzhi18", 6062, 0, 0, 0, 0, 0, 0, [], 0, 0, 0, 0]]})");
        // Office 2 asks for [2, 4], four guests holding title 2. This row turns the 2 into the
        // name 翰林 that starts the requirement's label.
        loadTable("t_menkeTitle", R"({"columns": ["n_id", "n_nameid"], "rows": [[2, 8101]]})");
        // Level 2 needs 150000000, which is long enough for the short form; level 3 is the last
        // row and therefore the top level.
        loadTable("t_newLevel",
                  R"({"columns": ["n_sid", "n_exp"], "rows": [[1, 10], [2, 150000000], [3, 300]]})");
        // Amounts of 0 take no reward slot: prize 4200 fills two (gold and silver), prize 4203
        // fills four with items alone.
        loadTable("t_prize",
                  R"({"columns": ["n_sid", "n_gold", "n_money", "n_food", "n_soldier", "nl_items"], "rows": [
            [4200, 100, 2000, 0, 0, []],
            [4202, 1, 2, 3, 4, [[101, 1], [102, 1]]],
            [4203, 0, 0, 0, 0, [[101, 1], [102, 1], [103, 1], [104, 1]]]]})");
        loadTable("t_item", R"({"columns": ["n_sid", "n_nameid", "n_quality", "icon_atlas", "icon"], "rows": [
            [2, 1, 1, "atlas_item", "item22"], [3, 1, 1, "atlas_item", "item22"], [4, 1, 1, "atlas_item", "item22"],
            [5, 1, 1, "atlas_item", "item22"], [101, 1, 1, "atlas_item", "item22"], [102, 1, 1, "atlas_item", "item22"],
            [103, 1, 1, "atlas_item", "item22"], [104, 1, 1, "atlas_item", "item22"]]})");
        game::PlayerInfo& p = game::gameDataManager->playerInfo;
        p.id = 9007199254740993;  // beyond a double's whole numbers
        p.name = "李青莲";
        p.head = "head_nan03";
        p.level = 2;
        p.grade = 1;
        p.vipLv = 4;
        // The values below are chosen around the point where numbers get shortened: 99999999 is
        // the last one written in full, 100000000 becomes "1亿", and 2500000000 no longer fits in
        // 32 bits.
        p.power = 123456789;
        p.fight = 99999999;
        p.intelligence = 100000000;
        p.politics = 12;
        p.charm = 7;
        p.exp = 45;
        p.money = 2500000000;
        p.food = 30000;
        p.soldier = 100000001;
    }

    // Writes the promotion totals straight into the store, so no request is sent. Readiness is
    // passed separately and not worked out from the totals, so a test has to keep the two
    // consistent when that matters.
    void setTotals(std::int32_t level, std::int64_t power, std::int32_t chapter, bool valid) {
        game::sc_GET_GOVERNMENT_LV_INFO totals;
        totals.newLevel = level;
        totals.power = power;
        totals.chapterSid = chapter;
        // Fixed counts measured against office 2: 5 of 3 is more than enough, 1 of 4 falls short,
        // and 2 of 2 is just met.
        totals.wifeCount = 5;
        totals.guestTitleCount = 1;
        totals.childrenCount = 2;
        totals.yaMenFightCount = 3;
        game::gameDataManager->levelUpData = totals;
        game::gameDataManager->levelUpValid = valid;
    }

    // One requirement as the player sees it. The label includes its colour tags, and the bar's
    // sprite repeats met or unmet, so comparing rows checks that both agree.
    struct Row {
        std::string label, value, fill;
        bool operator==(const Row&) const = default;
    };
    // Reads the panel's three requirement places from top to bottom and leaves out hidden ones, so
    // the length of the result is the number of rows shown.
    std::vector<Row> conditionRows(UIPlayerInfo& w) {
        std::vector<Row> out;
        for (int i = 1; i <= 3; ++i) {
            const std::string base = "nodeOfficer/nodeCondition" + std::to_string(i);
            if (!shown(w, base)) continue;
            out.push_back({text(w, base + "/txtLabel"), text(w, base + "/txtValue"),
                           sprite(w, base + "/sliderBar/imgFill")});
        }
        return out;
    }
    // The rows are numbered from 1. The row must exist in the prefab, since its node and slider
    // are used without a check.
    float bar(UIPlayerInfo& w, int i) {
        return node(w, "nodeOfficer/nodeCondition" + std::to_string(i) + "/sliderBar")
            ->getComponent<engine::Slider>()
            ->value();
    }
    // Counts the visible slots among the four numbered nodes whose path begins with `base`.
    int slotsShown(UIPlayerInfo& w, const std::string& base) {
        int n = 0;
        for (int i = 1; i <= 4; ++i) n += shown(w, base + std::to_string(i));
        return n;
    }
};

TEST_F(ProfileWindowTest, ProfileShowsTheRecordInTheBigNumberForm) {
    setTotals(2, 0, 1, false);
    auto w = open<UIPlayerInfo>("UIPlayerInfo");
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtName"), "李青莲");
    EXPECT_EQ(text(*w, "nodeWindow/txtId"), "编号：9007199254740993");
    EXPECT_EQ(text(*w, "nodeWindow/txtLevel"), "等级：2");
    EXPECT_EQ(text(*w, "nodeWindow/txtOffice"), "九品");
    // 123456789 divided by 100000000 is 1.23456789, and the expected text cuts it after three
    // decimals; rounding would give 1.235.
    EXPECT_EQ(text(*w, "nodeWindow/txtPower"), "势力：1.234亿");
    EXPECT_EQ(text(*w, "nodeWindow/txtWuli"), "武力：99999999");
    EXPECT_EQ(text(*w, "nodeWindow/txtZhili"), "智力：1亿");
    EXPECT_EQ(text(*w, "nodeWindow/txtZhengzhi"), "政治：12");
    EXPECT_EQ(text(*w, "nodeWindow/txtMeili"), "魅力：7");
    // The part after the slash is what t_newLevel asks for level 2, 150000000, in the short form;
    // the 45 stays as it is.
    EXPECT_EQ(text(*w, "nodeWindow/txtExp"), "政绩：45/1.5亿");
    EXPECT_EQ(text(*w, "nodeWindow/txtMoney"), "银两：25亿");
    // 30000 is written in full, although a text for 万 is loaded.
    EXPECT_EQ(text(*w, "nodeWindow/txtFood"), "粮草：30000");
    // 100000001 loses its last digit here, and no row of zero decimals is left behind.
    EXPECT_EQ(text(*w, "nodeWindow/txtSoldier"), "士兵：1亿");
    EXPECT_EQ(sprite(*w, "nodeWindow/imgVip"), "vip4");
    // The own profile shows the icon without the number text, unlike the player card.
    EXPECT_FALSE(shown(*w, "nodeWindow/imgVip/txtVip"));
    EXPECT_EQ(sprite(*w, "nodeWindow/imgBody"), "guanzhi01");
    EXPECT_EQ(text(*w, "nodeWindow/btnCopy/txtCopy"), "复制");
    EXPECT_TRUE(shown(*w, "nodeWindow/btnShengGuan"));
    EXPECT_FALSE(shown(*w, "nodeWindow/btnShengGuan/effLight")) << "no light while not ready";

    tap(*w, "nodeWindow/btnCopy");
    EXPECT_EQ(host::clipboard->text(), "9007199254740993");
    EXPECT_EQ(toasts(), std::vector<std::string>{"编号9007199254740993已复制"});

    // Readiness changes refill the profile: the light appears.
    game::gameDataManager->levelUpValid = true;
    // The event carries false while the store says true, and the light still comes on: the window
    // goes by the store and not by the event's argument.
    game::eventMgr->broadcastEvent(game::EventType::RefreshPlayerUpgrade, false);
    EXPECT_TRUE(shown(*w, "nodeWindow/btnShengGuan/effLight"));

    // At the top level the label says so; the record still reads against the row's exp.
    close("UIPlayerInfo");
    // Level 3 has no row after it, so the label gets the "（已满级）" suffix. The merit is still shown
    // against that row's own 300.
    game::gameDataManager->playerInfo.level = 3;
    w = open<UIPlayerInfo>("UIPlayerInfo");
    EXPECT_EQ(text(*w, "nodeWindow/txtLevel"), "等级：3（已满级）");
    EXPECT_EQ(text(*w, "nodeWindow/txtExp"), "政绩：45/300");
}

TEST_F(ProfileWindowTest, RequirementRowsShowTheFirstThreeInTableOrder) {
    struct Case {
        const char* name;
        int grade;
        std::int32_t level;
        std::int64_t power;
        std::int32_t chapter;
        std::vector<Row> rows;
    };
    // The bar pictures for a met and an unmet requirement.
    const std::string green = "com_bar005", red = "com_bar003";
    // Office 1 tests the edges: level 5 of 5 is met, power 3999 of 4000 is not. The chapter in the
    // table and in the totals is the one reached, so the row shows one less on both sides: 2
    // against 2 reads "1/1". Office 2 asks for five things in all; its 6 and 9 for the last two do
    // not appear.
    const std::vector<Case> cases{
        {"office 1: level met, power unmet, chapters cleared against 1",
         1,
         5,
         3999,
         2,
         {{"官员等级达到<color=#15BF0F>5</color>", "5/5", green},
          {"势力达到<color=#FF4B4B>4000</color>", "3999/4000", red},
          {"通关第<color=#15BF0F>1</color>章", "1/1", green}}},
        {"office 2: five requirements, the first three shown",
         2,
         0,
         0,
         0,
         {{"拥有红颜<color=#15BF0F>3</color>位", "5/3", green},
          {"翰林门客达到<color=#FF4B4B>4</color>位", "1/4", red},
          {"拥有子嗣<color=#15BF0F>2</color>位", "2/2", green}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The grade and the totals have to be in the store before the window opens and fills
        // itself from them.
        game::gameDataManager->playerInfo.grade = c.grade;
        setTotals(c.level, c.power, c.chapter, false);
        auto w = open<UIPlayerInfo>("UIPlayerInfo");
        ASSERT_TRUE(w);
        tap(*w, "nodeWindow/btnShengGuan");
        EXPECT_TRUE(shown(*w, "nodeOfficer"));
        EXPECT_EQ(conditionRows(*w), c.rows);
        EXPECT_TRUE(shown(*w, "nodeOfficer/btnPromote"));
        // Without this the next case would open its window while the old one is still there.
        close("UIPlayerInfo");
    }
    // Power is shown in the big-number form; the bar stops at full.
    game::gameDataManager->playerInfo.grade = 1;
    setTotals(9, 250000000, 0, false);
    auto w = open<UIPlayerInfo>("UIPlayerInfo");
    tap(*w, "nodeWindow/btnShengGuan");
    // Only the long number is shortened: 250000000 becomes "2.5亿" and the 4000 beside it stays.
    EXPECT_EQ(text(*w, "nodeOfficer/nodeCondition2/txtValue"), "2.5亿/4000");
    // Level 9 against 5 would be 1.8, so the value is held at 1.
    EXPECT_EQ(bar(*w, 1), 1.0f);
    // The left side is the present office and the right side the next one, taken from
    // n_nextOfficerId: 1 leads to 2.
    EXPECT_EQ(text(*w, "nodeOfficer/nodeRight/txtName"), "从八品");
    EXPECT_EQ(text(*w, "nodeOfficer/nodeRight/txtJurisdiction"), "从八品特权");
    EXPECT_EQ(sprite(*w, "nodeOfficer/nodeLeft/imgBody"), "guanzhi01");
    EXPECT_EQ(sprite(*w, "nodeOfficer/nodeRight/imgBody"), "guanzhi02");
    EXPECT_EQ(slotsShown(*w, "nodeOfficer/nodeReward/nodeItem"), 2) << "gold and silver of the next office";
}

// A readiness reply that turns the promotion ready (the one a reconnect asks for) refills the
// promotion panel shown, so it does not offer as unmet what the store holds met.
TEST_F(ProfileWindowTest, AReadinessChangeRefillsTheShownPromotionPanel) {
    game::gameDataManager->playerInfo.grade = 1;
    // Everything for office 1 is met but the power, which is one short.
    setTotals(5, 3999, 2, false);
    auto w = open<UIPlayerInfo>("UIPlayerInfo");
    ASSERT_TRUE(w);
    tap(*w, "nodeWindow/btnShengGuan");
    ASSERT_EQ(conditionRows(*w).at(1),
              (Row{"势力达到<color=#FF4B4B>4000</color>", "3999/4000", "com_bar003"}));
    // Sends the readiness request that the reply below answers; reply() would fail without it.
    game::gameDataManager->initLevelUpData();
    // Level 5 and power 4000 meet office 1 exactly, and the other values are large enough to leave
    // nothing unmet, so the readiness worked out from them turns true.
    reply(7000, 4, [](host::ByteBuffer& b) {
        b.WriteInt(5);
        b.WriteLong(4000);
        b.WriteLong(1'000'000);
        b.WriteInt(1000);
        for (int i = 0; i < 4; ++i) b.WriteInt(100);
        b.WriteLong(1000);
        b.WriteLong(1000);
        b.WriteInt(100);
    });
    // Compared as an optional, so "no answer yet" is not taken for false or true.
    ASSERT_EQ(game::gameDataManager->levelUpValid, std::optional<bool>(true));
    // The row has changed from red to green without a tap and without reopening the panel.
    EXPECT_EQ(conditionRows(*w).at(1),
              (Row{"势力达到<color=#15BF0F>4000</color>", "4000/4000", "com_bar005"}));
    tap(*w, "nodeOfficer/btnPromote");
    EXPECT_EQ(sentOf(7000, 1), 1u);
}

// Follows one promotion through its stages: refused on the client with a toast and no request,
// then sent once the store says ready, then answered. Each stage checks what the player sees and
// also what is sent or stored.
TEST_F(ProfileWindowTest, PromoteIsRefusedWhileNotReadyAndSentWhenReady) {
    game::gameDataManager->playerInfo.grade = 2;
    setTotals(0, 0, 0, false);
    auto w = open<UIPlayerInfo>("UIPlayerInfo");
    ASSERT_TRUE(w);
    tap(*w, "nodeWindow/btnShengGuan");
    tap(*w, "nodeOfficer/btnPromote");
    EXPECT_EQ(toasts(), std::vector<std::string>{"尚未满足晋升条件"});
    EXPECT_EQ(sentOf(7000, 1), 0u);

    game::gameDataManager->levelUpValid = true;
    tap(*w, "nodeOfficer/btnPromote");
    ASSERT_EQ(sentOf(7000, 1), 1u);
    // The count asserted just above guarantees that findSent has a request to give.
    EXPECT_EQ(net->fields(*net->findSent(7000, 1)).remaining(), 0u) << "no field after the command";
    EXPECT_FALSE(game::gameDef->IsPlayPowerEffect) << "off until the reply";

    // The level push of the promotion comes first; then the reply with one gift pack.
    game::gameDataManager->playerInfo.grade = 17;
    // No totals were asked for until now, so the single request counted after the reply is caused
    // by the promotion.
    EXPECT_EQ(sentOf(7000, 4), 0u);
    // The first number is the count of gift packs, followed by the fields of that one pack in the
    // decoder's order. Its end time, 4102444800000, needs 64 bits.
    reply(7000, 1, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        b.WriteInt(9101);
        b.WriteUTF("升官贺礼");
        b.WriteUTF("限时特惠");
        b.WriteUTF("libao");
        b.WriteUTF("30");
        b.WriteUTF("com.gift");
        b.WriteInt(17);
        b.WriteInt(4200);
        b.WriteLong(4102444800000);
        b.WriteBoolean(false);
        b.WriteInt(0);
    });
    EXPECT_TRUE(game::gameDef->IsPlayPowerEffect);
    ASSERT_EQ(game::gameDataManager->getXianShiLiBaoData().size(), 1u);
    EXPECT_EQ(game::gameDataManager->getXianShiLiBaoData()[0].chargeItemName, "升官贺礼");
    EXPECT_EQ(sentOf(7000, 4), 1u) << "the totals are asked again";
    // Three places must move on together: the profile now names office 17, the panel offers office
    // 18, and the edict announces 17, the office just reached.
    EXPECT_EQ(text(*w, "nodeWindow/txtOffice"), "一品") << "the profile shows the store's grade";
    EXPECT_EQ(text(*w, "nodeOfficer/nodeRight/txtName"), "王爷") << "the panel is now for the new office";
    EXPECT_TRUE(shown(*w, "nodeJinSheng"));
    EXPECT_EQ(text(*w, "nodeJinSheng/nodeEdict/txtTitle"), "恭喜晋升一品");
    EXPECT_EQ(text(*w, "nodeJinSheng/nodeEdict/txtPrivTitle"), "官职特权");
    EXPECT_EQ(text(*w, "nodeJinSheng/nodeEdict/txtJurisdiction"), "一品特权");
    EXPECT_EQ(sprite(*w, "nodeJinSheng/nodeEdict/imgBody"), "guanzhi17");
    // Exactly one sound, so the edict does not start it twice.
    ASSERT_EQ(game::audioMgr->soundsList.size(), 1u);
    EXPECT_EQ(game::audioMgr->soundsList.front().name, "levelup");
}

// The request switches the power tip off, so the refusal has to switch it on again just as a
// success does. The refusal also leaves the edict closed and the office as it was; the toast is
// the text of error 21.
TEST_F(ProfileWindowTest, RefusedPromotionTurnsThePowerTipBackOn) {
    setTotals(5, 4000, 2, true);
    auto w = open<UIPlayerInfo>("UIPlayerInfo");
    tap(*w, "nodeWindow/btnShengGuan");
    tap(*w, "nodeOfficer/btnPromote");
    EXPECT_FALSE(game::gameDef->IsPlayPowerEffect);
    reply(7000, 1, {}, 21);
    EXPECT_TRUE(game::gameDef->IsPlayPowerEffect);
    EXPECT_EQ(toasts(), std::vector<std::string>{"条件不足，无法晋升"});
    EXPECT_FALSE(shown(*w, "nodeJinSheng"));
    EXPECT_EQ(text(*w, "nodeWindow/txtOffice"), "九品");
}

TEST_F(ProfileWindowTest, EdictUnrollsAndItsBackdropClosesItFromTwoSeconds) {
    game::gameDataManager->playerInfo.grade = 17;
    setTotals(0, 0, 0, true);
    auto w = open<UIPlayerInfo>("UIPlayerInfo");
    tap(*w, "nodeWindow/btnShengGuan");
    tap(*w, "nodeOfficer/btnPromote");
    // Office 18 has 0 as its next office, which makes it the top one.
    game::gameDataManager->playerInfo.grade = 18;
    // A count of 0 is a complete reply without gift packs.
    reply(7000, 1, [](host::ByteBuffer& b) { b.WriteShort(0); });
    engine::GameObject* edict = node(*w, "nodeJinSheng/nodeEdict");
    // The edict starts as an invisible strip 5 wide and opens to 604. Both values are read before
    // a frame has run, so they are the starting state.
    EXPECT_EQ(edict->size().x, 5.0f);
    EXPECT_EQ(edict->getComponent<engine::CanvasGroup>()->alpha, 0.0f);
    EXPECT_FALSE(shown(*w, "nodeJinSheng/nodeEdict/nodeReward"));
    EXPECT_EQ(slotsShown(*w, "nodeJinSheng/nodeEdict/nodeReward/nodeItem"), 0)
        << "the row is hidden until unrolled";

    // At 1.5 s the fade is over but the width is still growing, which is the moment when a tap
    // must not close the edict.
    run(1.5);
    EXPECT_EQ(edict->getComponent<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_GT(edict->size().x, 5.0f);
    EXPECT_LT(edict->size().x, 604.0f);
    tap(*w, "nodeJinSheng/btnBackdrop");
    EXPECT_TRUE(shown(*w, "nodeJinSheng")) << "a tap while it unrolls does nothing";
    // Brings the total to 2.1 s, just past the two seconds after which the edict is open and its
    // backdrop accepts a tap.
    run(0.6);
    EXPECT_EQ(edict->size().x, 604.0f);
    EXPECT_EQ(edict->size().y, 368.0f);
    EXPECT_TRUE(w->unrolled());
    // Prize 4203 has no currency, so its four items fill all the slots.
    EXPECT_EQ(slotsShown(*w, "nodeJinSheng/nodeEdict/nodeReward/nodeItem"), 4) << "four items of office 18";
    tap(*w, "nodeJinSheng/btnBackdrop");
    EXPECT_FALSE(shown(*w, "nodeJinSheng"));

    // Under it, the promotion panel took the top-office layout; the entry button is gone.
    EXPECT_EQ(text(*w, "nodeOfficer/nodeRight/txtName"), "已是最高官职");
    // The right side has its text set but is hidden as a whole, with no next office to present.
    // The left side moves to x = 0 in its place.
    EXPECT_FALSE(shown(*w, "nodeOfficer/nodeRight"));
    EXPECT_FALSE(shown(*w, "nodeOfficer/btnPromote"));
    EXPECT_EQ(conditionRows(*w), std::vector<Row>{});
    EXPECT_EQ(slotsShown(*w, "nodeOfficer/nodeReward/nodeItem"), 0);
    EXPECT_EQ(node(*w, "nodeOfficer/nodeLeft")->position().x, 0.0f);
    EXPECT_FALSE(shown(*w, "nodeWindow/btnShengGuan"));
}

}  // namespace

namespace {

// The reply must be handled without the window: the power tip comes back on, the gift pack is
// stored and the totals are asked again, and none of this may depend on a window that has been
// closed.
TEST_F(ProfileWindowTest, PromotionAnsweredAfterTheWindowClosedStillTurnsThePowerTipBackOn) {
    setTotals(5, 4000, 2, true);
    auto w = open<UIPlayerInfo>("UIPlayerInfo");
    tap(*w, "nodeWindow/btnShengGuan");
    tap(*w, "nodeOfficer/btnPromote");
    close("UIPlayerInfo");
    // Closing does not restore the tip by itself; it stays off until the reply arrives.
    EXPECT_FALSE(game::gameDef->IsPlayPowerEffect);
    reply(7000, 1, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        b.WriteInt(9101);
        for (const char* text : {"升官贺礼", "限时特惠", "libao", "30", "com.gift"}) b.WriteUTF(text);
        b.WriteInt(2);
        b.WriteInt(4200);
        b.WriteLong(4102444800000);
        b.WriteBoolean(false);
        b.WriteInt(0);
    });
    EXPECT_TRUE(game::gameDef->IsPlayPowerEffect) << "else no power tip would show for the rest of the run";
    ASSERT_EQ(game::gameDataManager->getXianShiLiBaoData().size(), 1u);
    EXPECT_EQ(game::gameDataManager->getXianShiLiBaoData()[0].chargeItemSid, 9101);
    EXPECT_EQ(sentOf(7000, 4), 1u);
    // The late reply does not bring the window back.
    EXPECT_FALSE(isOpen("UIPlayerInfo"));
}

}  // namespace
