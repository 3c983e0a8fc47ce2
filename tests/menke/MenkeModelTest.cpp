// The retainer model: the level cost, fighting power, skill values and academy bonus at their
// worked values, the red flags on both sides of each rule, skins kept off the shared rows, and
// the model's list operations.

#include "menke/MenkeTestSupport.h"

#include "client/common/systemOpen.h"
#include "client/dataConfig/tables.h"
#include "client/framework/frameworkLoad.h"
#include "client/ui/item/itemWindowHooks.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

namespace test {
namespace {

using game::Menke;

// Hands server records to the retainer model and compares what it works out from them with values
// worked by hand. A test first sets what the model draws on, such as a config table, the academy
// level or the bag, then gives the list, because texts, caps, costs and book values are stored
// when a retainer is built or refreshed. Aptitude is the exception and follows the academy level
// at once. The last tests cover the exile request and reply, and the hooks that the client's
// start-up steps set.
class MenkeModelTest : public MenkeFixture {
protected:
    // Replaces the whole list with one record and returns the model's own retainer, not a copy. Do
    // not use a reference from an earlier call after the next one, since the list it came from has
    // been replaced.
    Menke& one(const game::p_guest& g) {
        model().setMenkeList({g});
        Menke* m = model().get(g.sid);
        EXPECT_NE(m, nullptr);
        return *m;
    }
};

TEST_F(MenkeModelTest, CostMoneyAtTheWorkedLevels) {
    // Levels 50 and 51 stand on either side of a step in the cost, from 105034 to 148200. The last
    // cost is above the 32-bit range but still exact in a double, so plain equality holds.
    const std::pair<std::int64_t, double> cases[] = {
        {1, 150},        {2, 238},         {50, 105034},      {51, 148200},
        {200, 12883336}, {276, 207159989}, {351, 1119886152}, {401, 22964986859},
    };
    for (auto [level, cost] : cases) EXPECT_EQ(Menke::costMoneyAt(level), cost) << "level " << level;
    // The retainer derives it at refresh from its own level.
    Menke& m = one(guest(1101, 51, 2200));
    EXPECT_EQ(m.costMoney, 148200);
}

TEST_F(MenkeModelTest, FightPowerIsForceAptitudeTimesLevelTimes5000PlusForce) {
    game::p_guest g = guest(1101, 100, 2200, {{3106, 10}, {3206, 50}});  // 2-star force book at 10
    g.fight = 345;
    g.intelligence = 7;
    g.politics = 11;
    g.charm = 13;
    Menke& m = one(g);
    EXPECT_EQ(m.getZZ(1), 20);
    EXPECT_EQ(m.getZZ(2), 100);
    // Force aptitude is 2 stars * level 10 = 20, so 20 * 100 * 5000 + 345 = 10000345; the
    // intelligence book's 100 plays no part.
    EXPECT_EQ(m.fightPower, 10000345);
    EXPECT_EQ(m.getFightPower(), 10000345);
    // 345 + 7 + 11 + 13, the four attributes without the aptitude.
    EXPECT_EQ(m.ALL, 376);
    EXPECT_EQ(m.getAllTypeZZ(), 120);
    EXPECT_EQ(m.getAttribute(3), 13.0) << "3 is charm";
    EXPECT_EQ(m.getAttribute(4), 11.0) << "4 is politics";
    EXPECT_FALSE(m.getAttribute(5).has_value());
}

TEST_F(MenkeModelTest, SkillValuesAndTexts) {
    Menke& m = one(guest(1101, 10, 2200, {}, {{4101, 1}, {4102, 1}}));
    const game::Skill& force = m.skills[0];
    const game::Skill& flat = m.skills[1];
    // Type 1 gives 0.35 a level at both 1 and 200 (200 * 0.35 = 70), then less: the next hundred
    // levels add 15, not 35. The level is an argument, so values can be asked for beyond the
    // skill's own level 1.
    const std::pair<std::int64_t, double> type1[] = {{1, 0.35}, {200, 70}, {300, 85}};
    for (auto [level, value] : type1) EXPECT_NEAR(force.calcValue(level, 1), value, 1e-9) << level;
    // Type 2 gives 100 + 3 * level here: 103 at level 1, 106 at level 2.
    EXPECT_EQ(flat.calcValue(1, 2), 103);
    EXPECT_EQ(flat.calcValue(2, 2), 106);
    EXPECT_EQ(force.text, "文韬等级1");
    EXPECT_EQ(force.costExp, 2) << "t_skillExp row 1";
    EXPECT_EQ(force.costValue, "消耗技能经验：2");
    EXPECT_EQ(flat.currentValue, "103%被动技能");
    EXPECT_EQ(flat.nextValue, "106%被动技能");
    EXPECT_EQ(force.currentValue, "0.35%主动技能");
    EXPECT_EQ(force.nextValue, "0.7%主动技能");
}

// A specialty or a book type below 1 names nothing, even at the end of the number's range.
TEST_F(MenkeModelTest, SpecialtiesBelowOneNameNothing) {
    std::ifstream file(GAME_SOURCE_DIR "/data/config/t_menke.json");
    nlohmann::json table = nlohmann::json::parse(file);
    const auto& columns = table["columns"];
    const std::size_t special = static_cast<std::size_t>(
        std::find(columns.begin(), columns.end(), "special") - columns.begin());
    // Subtracting 1 from the smallest 64-bit number overflows, so an index into the names may be
    // worked out only after the test for values below 1.
    for (auto& row : table["rows"])
        if (row[0] == 1101) row[special] = "-9223372036854775808,1,0";
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_menke", table.dump()));
    Menke& m = one(guest(1101, 10, 2200, {}, {}));
    // Three entries joined by commas; the first and last are empty pieces, and 1 is 武力.
    EXPECT_EQ(m.specialsName, ",武力,");
}

TEST_F(MenkeModelTest, AcademyBonusSumsTheRowsUpToTheAcademyLevel) {
    // A row counts once the academy level reaches its n_sid and its retainer and book fit, 0
    // fitting whichever is asked. At level 5, row 3 is passed over because it belongs to 1102, row
    // 7 because it comes later.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_hanlinBook", R"({"columns":
        ["n_sid", "|", "n_guestSid", "n_guestBookSid", "n_guestBookLv"], "rows": [
        [1, "", 0, 0, 1], [3, "", 1102, 0, 5], [4, "", 0, 3106, 7], [5, "", 0, 3101, 1], [7, "", 0, 0, 9]]})"));
    game::gameDataManager->playerInfo.hanlinlevel = 5;
    Menke& m = one(guest(1103, 10, 2200, {{3101, 4}, {3106, 4}}));
    const struct {
        std::size_t book;
        std::int64_t bonus;
        // Stars * (own level + bonus): 1 * (4 + 2) = 6 and 2 * (4 + 8) = 24.
        double value;
    } cases[] = {
        {0, 2, 6},   // 3101, 1 star: rows 1 and 5
        {1, 8, 24},  // 3106, 2 stars: rows 1 and 4
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m.books[c.book].getHanlinLevel(), c.bonus) << c.book;
        EXPECT_EQ(m.books[c.book].value, c.value) << c.book;
    }
    EXPECT_EQ(m.books[0].text, "《千字文》等级6");
    EXPECT_EQ(m.books[0].text_nohanlin, "《千字文》等级4");
    EXPECT_EQ(m.books[0].typeName, "武力书");
    EXPECT_EQ(m.books[0].currentValue, "武力书：6");
    // One own level more with the same bonus: 1 * (5 + 2) = 7, and below 2 * (5 + 8) = 26.
    EXPECT_EQ(m.books[0].nextValue, "下一级武力书：7");
    EXPECT_EQ(m.books[1].nextValue, "下一级武力书：26");
    // A new academy level shows at once in the aptitude, and in the stored values at refresh.
    game::gameDataManager->playerInfo.hanlinlevel = 7;
    // Row 7 adds 9 to both books, so the bonuses become 11 and 17 and the aptitude 15 + 42 = 57.
    // getZZ works this out on the call.
    EXPECT_EQ(m.getZZ(1), 1 * (4 + 11) + 2 * (4 + 17));
    EXPECT_EQ(m.books[0].value, 6);
    m.refresh();
    EXPECT_EQ(m.books[0].value, 15);
}

TEST_F(MenkeModelTest, BookCapUsesOwnLevelAndTheLastTitleShowsThePeak) {
    // Title 2200 caps books at 100; the academy may lift the effective level beyond it.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_hanlinBook", R"({"columns":
        ["n_sid", "|", "n_guestSid", "n_guestBookSid", "n_guestBookLv"], "rows": [[1, "", 0, 0, 3]]})"));
    game::gameDataManager->playerInfo.hanlinlevel = 1;
    game::p_guest a = guest(1101, 10, 2200, {{3106, 99}, {3101, 100}});
    game::p_guest b = guest(1102, 10, 2215, {{3106, 5000}});
    model().setMenkeList({a, b});
    const game::Book& below = model().get(1101)->books[0];
    const game::Book& capped = model().get(1101)->books[1];
    const game::Book& peak = model().get(1102)->books[0];
    // The effective level is 99 + 3 = 102, above the cap of 100, but the cap is held against the
    // own level, so the book can still be raised.
    EXPECT_FALSE(below.isMax);
    EXPECT_EQ(below.costValue, "400");
    EXPECT_TRUE(capped.isMax);
    // isFull is kept for the last title; here a higher title would lift the cap.
    EXPECT_FALSE(capped.isFull);
    EXPECT_EQ(capped.nextValue, "已满级");
    EXPECT_EQ(capped.costValue, "已满级");
    EXPECT_EQ(capped.value, 103) << "effective level above the cap";
    EXPECT_TRUE(peak.isFull);
    EXPECT_EQ(peak.nextValue, "已达巅峰");
    EXPECT_EQ(peak.costValue, "已满级");
}

TEST_F(MenkeModelTest, TitleFields) {
    const struct {
        std::int32_t title;
        // Empty under the first title, 2200. The last one, 2215, uses 无 instead for the next name
        // and value, so the two ends differ.
        const char* last;
        const char* next;
        const char* nextValue;
    } cases[] = {
        {2200, "", "秀才", "150"},
        {2207, "榜眼", "翰林", "600"},
        {2215, "太保", "无", "无"},
    };
    for (const auto& c : cases) {
        Menke& m = one(guest(1101, 1, c.title));
        EXPECT_EQ(m.titleNameLast, c.last) << c.title;
        EXPECT_EQ(m.titleNameNext, c.next) << c.title;
        EXPECT_EQ(m.titleValueNext, c.nextValue) << c.title;
    }
    Menke& m = one(guest(1101, 1, 2207));
    EXPECT_EQ(m.titleName, "状元");
    // Level, books and skills have separate caps under a title, here 500, 1000 and 300.
    EXPECT_EQ(m.maxlevel, 500);
    EXPECT_EQ(m.maxlevel_book, 1000);
    EXPECT_EQ(m.maxlevel_skill, 300);
    EXPECT_EQ(m.headBorder, "lag_tx_mk_box_09");
    ASSERT_EQ(m.costItems.size(), 3u);
    EXPECT_EQ(m.costItems[2].sid, 5576);
    EXPECT_EQ(m.costItems[2].cost, 1);
}

TEST_F(MenkeModelTest, RedFlagsOnBothSidesOfEachRule) {
    struct Case {
        const char* name;
        game::p_guest record;
        std::vector<std::pair<int, int>> bag;  // empty: the bag has not arrived
        // red sums up the others: in these cases it is set exactly when one of the four is. The
        // skill flag has no column, because no record here is given a skill.
        bool red, book, xiulian, promote, halo;
    };
    auto withExp = [](game::p_guest g, std::int64_t bookExp) {
        g.bookexp = bookExp;
        return g;
    };
    // haloLevels is a flat list of halo and level pairs: {2, 0, 6, 3} is halo 2 at level 0 and
    // halo 6 at level 3.
    auto withHalos = [](game::p_guest g, std::vector<std::int32_t> halos) {
        g.haloLevels = std::move(halos);
        return g;
    };
    // A one-star book asks for experience and a three-star book for treasure 5412, so 5411 lights
    // neither. At level 151, two of 5262 are enough even with 5263 to 5265 at 0, and one is not.
    // Promotion wants the level cap, 100 under title 2200, and the three items together. Halo 2 at
    // level 10 takes 15 of 5703, so 14 fails, and at level 15 it has no further step.
    const Case cases[] = {
        {"1-star book, no exp, treasures held",
         guest(1101, 10, 2200, {{3101, 1}}),
         {{5411, 9}},
         false,
         false,
         false,
         false,
         false},
        {"1-star book with exp",
         withExp(guest(1101, 10, 2200, {{3101, 1}}), 200),
         {},
         true,
         true,
         false,
         false,
         false},
        {"3-star book with its treasure",
         guest(1101, 10, 2200, {{3111, 1}}),
         {{5412, 1}},
         true,
         true,
         false,
         false,
         false},
        {"3-star book, other treasure",
         guest(1101, 10, 2200, {{3111, 1}}),
         {{5411, 1}},
         false,
         false,
         false,
         false,
         false},
        {"3-star book, bag not loaded",
         guest(1101, 10, 2200, {{3111, 1}}),
         {},
         false,
         false,
         false,
         false,
         false},
        {"book at cap with exp",
         withExp(guest(1101, 10, 2200, {{3111, 100}}), 9999),
         {},
         false,
         false,
         false,
         false,
         false},
        {"level 150 with practice items",
         guest(1101, 150, 2202),
         {{5262, 1}},
         false,
         false,
         false,
         false,
         false},
        {"level 151 with practice items",
         guest(1101, 151, 2202, {{3106, 1}}),
         {{5262, 2}, {5263, 0}, {5264, 0}, {5265, 0}},
         true,
         false,
         true,
         false,
         false},
        {"level 151 short of one item",
         guest(1101, 151, 2202, {{3106, 1}}),
         {{5262, 1}},
         false,
         false,
         false,
         false,
         false},
        {"at cap with the promotion items",
         guest(1101, 100, 2200),
         {{5511, 1}, {5512, 1}, {5513, 1}},
         true,
         false,
         false,
         true,
         false},
        {"at cap short of one item",
         guest(1101, 100, 2200),
         {{5511, 1}, {5512, 1}},
         false,
         false,
         false,
         false,
         false},
        {"below cap with the items",
         guest(1101, 99, 2200),
         {{5511, 1}, {5512, 1}, {5513, 1}},
         false,
         false,
         false,
         false,
         false},
        {"last title at cap",
         guest(1101, 2000, 2215, {{3106, 1}}),
         {{5586, 99}, {5587, 99}, {5588, 99}},
         false,
         false,
         false,
         false,
         false},
        {"two item halos, first affordable",
         withHalos(guest(1101, 10, 2200), {2, 0, 6, 3}),
         {{5703, 10}},
         true,
         false,
         false,
         false,
         true},
        {"item halo short of its cost",
         withHalos(guest(1101, 10, 2200), {2, 10}),
         {{5703, 14}},
         false,
         false,
         false,
         false,
         false},
        {"item halo at level 10 paid with 15",
         withHalos(guest(1101, 10, 2200), {2, 10}),
         {{5703, 15}},
         true,
         false,
         false,
         false,
         true},
        {"item halo at its top",
         withHalos(guest(1101, 10, 2200), {2, 15}),
         {{5703, 99}},
         false,
         false,
         false,
         false,
         false},
        {"automatic halo never",
         withHalos(guest(1101, 10, 2200), {1, 1}),
         {{5703, 99}},
         false,
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        // The item data is shared by the cases, so the bag is marked as not arrived; without this
        // a case with an empty bag would see the items of the one before.
        game::itemData->loaded = false;
        if (!c.bag.empty()) bag(c.bag);
        model().setMenkeList({c.record});
        const Menke& m = *model().get(c.record.sid);
        EXPECT_EQ(m.red, c.red) << c.name;
        EXPECT_EQ(m.red_book, c.book) << c.name;
        EXPECT_EQ(m.red_xiulian, c.xiulian) << c.name;
        EXPECT_EQ(m.red_promote, c.promote) << c.name;
        EXPECT_EQ(m.red_halo, c.halo) << c.name;
        // With a single retainer held, the model's own flag must equal his.
        EXPECT_EQ(model().red, c.red) << c.name;
    }
}

TEST_F(MenkeModelTest, SkillRedNeedsExperienceBelowTheCap) {
    game::p_guest g = guest(1101, 10, 2200, {}, {{4101, 1}, {4102, 300}});
    // Level 1 costs 2 experience: 2 is just enough, and 1, tried below, is not.
    g.skillexp = 2;
    Menke& m = one(g);
    EXPECT_TRUE(m.skills[0].red);
    EXPECT_FALSE(m.skills[1].red) << "at the skill cap";
    EXPECT_TRUE(m.skills[1].isMax);
    EXPECT_TRUE(m.red_skill);
    g.skillexp = 1;
    Menke& poor = one(g);
    EXPECT_FALSE(poor.skills[0].red);
    EXPECT_FALSE(poor.red);
}

TEST_F(MenkeModelTest, TheBagArrivingRecomputesTheRedDots) {
    // Built while the bag is missing, so the treasure cannot count yet. No list is handed to the
    // model again after this: the flags change through the hook alone.
    one(guest(1101, 10, 2200, {{3111, 1}}));
    EXPECT_FALSE(model().red);
    bag({{5412, 1}});  // the item model calls the retainer model's hook
    EXPECT_TRUE(model().red);
    EXPECT_TRUE(model().get(1101)->books[0].red);
}

TEST_F(MenkeModelTest, SkinsStayOnThePlayersRetainerAndSkinZeroRestoresTheRow) {
    game::p_guest g = guest(1101, 10, 2200);
    g.curskin = 10101;
    g.skinlist.resize(1);
    g.skinlist[0].skinid = 10101;
    Menke& m = one(g);
    EXPECT_EQ(m.icon, "menkeSkinHead_01_001");
    EXPECT_EQ(m.bsxImg, "menkeSkin_01_001");
    // The record lists one owned skin, yet the retainer shows three: the default as id 0, then the
    // two of its config, owned or not.
    ASSERT_EQ(m.skins.size(), 3u);
    const struct {
        std::int32_t id;
        const char* name;
        // active marks the look worn now, enable the looks he may wear; the default is enabled
        // without being in skinlist.
        bool active, enable;
        const char* head;
    } entries[] = {
        {0, "默认皮肤", false, true, "lag_tx_mk_001"},
        {10101, "青衫素袍", true, true, "menkeSkinHead_01_001"},
        {10102, "紫金朝服", false, false, "menkeSkinHead_02_001"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m.skins[i].id, entries[i].id);
        EXPECT_EQ(m.skins[i].name, entries[i].name);
        EXPECT_EQ(m.skins[i].active, entries[i].active) << i;
        EXPECT_EQ(m.skins[i].enable, entries[i].enable) << i;
        EXPECT_EQ(m.skins[i].head, entries[i].head);
    }
    // Flat pairs of attribute and value: the default adds 0 to attributes 1 to 4, the skin 500 to
    // the same four.
    EXPECT_EQ(m.skins[0].attr, (std::vector<double>{1, 0, 2, 0, 3, 0, 4, 0}));
    EXPECT_EQ(m.skins[1].attr, (std::vector<double>{1, 500, 2, 500, 3, 500, 4, 500}));

    // Another player's retainer of the same sid is drawn from the row: it keeps the default look.
    const game::config::Row* row = game::t_menke[1101];
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getText("head"), "lag_tx_mk_001");
    EXPECT_EQ(row->getText("bsxImg"), "lag_bsx_mk_001");

    // Dressing the default look gives the row's own images back.
    ASSERT_TRUE(m.dressSkin(0));
    EXPECT_EQ(m.curskin, 0);
    EXPECT_EQ(m.icon, "lag_tx_mk_001");
    EXPECT_EQ(m.bsxImg, "lag_bsx_mk_001");
    EXPECT_TRUE(m.skins[0].active);
    EXPECT_FALSE(m.skins[1].active);
    // A skin the retainer does not list changes nothing.
    EXPECT_FALSE(m.dressSkin(10201));
    EXPECT_EQ(m.icon, "lag_tx_mk_001");
    // A rebuild with the default look after a skin was worn shows the row's images.
    g.curskin = 0;
    Menke& again = one(g);
    EXPECT_EQ(again.icon, "lag_tx_mk_001");
    EXPECT_TRUE(again.skins[0].active);
}

// The look of a sid: the player's own retainer as he wears it now, any other in the row's look.
TEST_F(MenkeModelTest, TheLookOfASidIsTheHeldRetainersOrTheRows) {
    game::p_guest g = guest(1101, 10, 2200);
    g.curskin = 10101;
    g.skinlist = {game::p_guestskin{}};
    g.skinlist[0].skinid = 10101;
    model().setMenkeList({g, guest(1102, 10, 2200)});
    const struct {
        std::int32_t sid;
        const char* head;
        const char* bsxImg;
    } cases[] = {{1101, "menkeSkinHead_01_001", "menkeSkin_01_001"},
                 {1102, "lag_tx_mk_002", "lag_bsx_mk_002"},
                 {1103, "lag_tx_mk_003", "lag_bsx_mk_003"},  // not held
                 {4040, "", ""}};                            // no row
    for (const auto& c : cases) {
        // A sid need not be held or even known: 4040 gives two empty names, not a failure.
        const game::MenkeLook look = model().lookOf(c.sid);
        EXPECT_EQ(look.head, c.head) << c.sid;
        EXPECT_EQ(look.bsxImg, c.bsxImg) << c.sid;
    }
    ASSERT_TRUE(model().get(1101)->dressSkin(0));
    EXPECT_EQ(model().lookOf(1101).head, "lag_tx_mk_001") << "follows a change of skin";
}

TEST_F(MenkeModelTest, ListOperations) {
    game::p_guest first = guest(1101, 10, 2200);
    game::p_guest later = guest(1101, 20, 2200);
    game::p_guest unknown = guest(4040, 1, 2200);
    game::p_guest badBook = guest(1103, 1, 2200, {{9999, 1}});
    game::p_guest badSkill = guest(1104, 1, 2200, {}, {{8888, 1}});
    // Six records leave two: the second 1101 replaces the first, 4040 has no row, and one bad book
    // or skill is enough to drop the whole of 1103 and 1104. The good records around them are
    // kept.
    model().setMenkeList({first, guest(1102, 5, 2200, {{3106, 3}}), later, unknown, badBook, badSkill});
    EXPECT_EQ(model().getCount(), 2);
    EXPECT_EQ(model().get(1101)->level, 20) << "a later record of the same sid replaces";
    // Each missing row is named by its own text and the id.
    EXPECT_TRUE(logged("门客配置不存在：4040 (t_menke): the retainer is dropped"));
    EXPECT_TRUE(logged("书籍配置不存在：9999 (t_book, retainer 1103): the retainer is dropped"));
    EXPECT_TRUE(logged("技能配置不存在：8888 (t_skill, retainer 1104): the retainer is dropped"));
    EXPECT_FALSE(model().exist(1103));
    EXPECT_FALSE(model().exist(1104));
    // get answers null for a sid not held and logs it, so exist is the way to ask first.
    EXPECT_EQ(model().get(1103), nullptr);
    EXPECT_TRUE(logged("没有该门客：1103"));
    EXPECT_EQ(model().get(1101)->name, "李文渊");
    EXPECT_TRUE(model().get(1101)->getSpecialExist(3)) << "specialty 5 counts for every one";
    EXPECT_TRUE(model().get(1102)->getSpecialExist(1));
    EXPECT_FALSE(model().get(1102)->getSpecialExist(2));

    // Lists hold the model's own objects.
    const auto byAptitude = model().getMenkeList(
        {}, [](const Menke& a, const Menke& b) { return a.getAllTypeZZ() > b.getAllTypeZZ(); });
    ASSERT_EQ(byAptitude.size(), 2u);
    // 1102 leads with 2 stars * level 3 = 6 against 0 for 1101, who has no book; the empty filter
    // let both through.
    EXPECT_EQ(byAptitude[0], model().get(1102));
    const auto high = model().getMenkeList([](const Menke& m) { return m.level > 10; });
    ASSERT_EQ(high.size(), 1u);
    EXPECT_EQ(high[0]->sid, 1101);

    EXPECT_TRUE(model().addMenke(guest(1102, 30, 2200)));
    EXPECT_EQ(model().getCount(), 2) << "replacing keeps the count";
    EXPECT_EQ(model().get(1102)->level, 30);
    // Refused for want of a row, and the list stays as it was.
    EXPECT_FALSE(model().addMenke(unknown));
    EXPECT_EQ(model().getCount(), 2);
}

TEST_F(MenkeModelTest, ExileMarksComeFromTheExileList) {
    // Drops earlier messages, so the one counted below is the exile query that setting the list
    // sends.
    net->clearSent();
    model().setMenkeList({guest(1101, 10, 2200), guest(1102, 10, 2200)});
    ASSERT_EQ(net->sentCount(), 1u);
    const std::vector<std::uint8_t>& sent = net->sent()[0];
    // The request is 10 bytes: the number 2300 (0x08FC) twice, a 4-byte uid with the high byte
    // first, and two closing bytes.
    ASSERT_EQ(sent.size(), 10u);
    EXPECT_EQ(std::vector<std::uint8_t>(sent.begin(), sent.begin() + 4),
              (std::vector<std::uint8_t>{0x08, 0xFC, 0x08, 0xFC}));
    EXPECT_EQ(std::vector<std::uint8_t>(sent.begin() + 8, sent.end()), (std::vector<std::uint8_t>{0, 1}));
    const int uid = (sent[4] << 24) | (sent[5] << 16) | (sent[6] << 8) | sent[7];
    // Time passes between request and reply, and now is read after it: the end times count from
    // the reply's arrival, not from the request.
    ctx.get<engine::Clock>().advance(12.0);
    const double now = ctx.get<engine::Clock>().realtimeSinceStartup();
    host::ByteBuffer b = FakeNetwork::replyHead(2300, uid, 1, 0);
    b.WriteInt(3);    // size
    b.WriteShort(2);  // menkes
    // Two entries of three numbers; the second is the retainer's sid and the third the seconds
    // left, so 1102 ends at now + 600.
    for (std::int32_t v : {1, 1102, 600, 2, 7777, 30}) b.WriteInt(v);
    net->deliverNow(b);
    EXPECT_FALSE(model().get(1101)->isLiufang);
    EXPECT_TRUE(model().get(1102)->isLiufang);
    ASSERT_EQ(model().liufangList.size(), 2u);
    EXPECT_EQ(model().liufangList[0].endTime, now + 600);
    EXPECT_EQ(model().liufangList[1].endTime, now + 30) << "an unknown retainer is stamped, marks nothing";
    EXPECT_TRUE(logged("names retainer 7777")) << "and is logged";
    EXPECT_EQ(model().getCount(), 2);
}

TEST_F(MenkeModelTest, TheShippedClientWiresTheModelIn) {
    for (game::FrameworkLoadStep step : game::frameworkLoadSteps()) step();
    ASSERT_TRUE(game::gameDataManager->hooks.setMenkeList);
    game::gameDataManager->hooks.setMenkeList({guest(1101, 10, 2200), guest(1102, 12, 2201)});
    EXPECT_EQ(model().getCount(), 2);
    ASSERT_TRUE(game::systemOpenCounts->retainers);
    EXPECT_EQ(game::systemOpenCounts->retainers(), 2);
    ASSERT_TRUE(game::itemWindowHooks->hasMenke);
    EXPECT_TRUE(game::itemWindowHooks->hasMenke(1102));
    EXPECT_FALSE(game::itemWindowHooks->hasMenke(1103));
    // Comes in the order the records were given, so index 1 is 1102; the fields are the model's
    // worked-out ones, such as the head border of title 2201.
    const std::vector<game::ItemMenkeTarget> list = game::itemWindowHooks->menkeList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].sid, 1102);
    EXPECT_EQ(list[1].name, "赵子谦");
    EXPECT_EQ(list[1].level, 12);
    EXPECT_EQ(list[1].headBorder, "lag_tx_mk_box_02");
    EXPECT_EQ(list[1].icon, "lag_tx_mk_002");
    // Takes just the skin id: 10202 is found at index 2 of 1102's skins, after the default and one
    // other, which stays locked.
    game::itemWindowHooks->enableMenkeSkin(10202);
    EXPECT_TRUE(model().get(1102)->skins[2].enable);
    EXPECT_FALSE(model().get(1102)->skins[1].enable);
}

}  // namespace
}  // namespace test
