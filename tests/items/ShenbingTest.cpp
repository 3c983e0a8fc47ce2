// Equipment lists and the divine-weapon values, costs, readiness and list order.

#include "ItemTestSupport.h"

#include <limits>

namespace test {
namespace {

using game::EquipmentRecord;
using game::ShenbingValues;

class ShenbingTest : public ItemFixture {
protected:
    // Gives the live record, not a copy. Writing to its level or grade skips the re-sorting that
    // levelup() and gradeup() do.
    EquipmentRecord& weapon(std::int64_t id) {
        EquipmentRecord* r = model().getEquipmentById(id);
        // A non-fatal check, as ASSERT can't be used in a function that returns a value. The
        // record is dereferenced either way, so the id must have been loaded.
        EXPECT_NE(r, nullptr) << id;
        return *r;
    }
};

TEST_F(ShenbingTest, ValuesAtTheWorkedExamples) {
    load({}, {equip(20001, 1001, 1, 1), equip(20002, 1002, 1, 1)});
    struct Case {
        std::int64_t id;
        int level;
        int grade;
        // An empty `{}` is all zeros and means "not checked"; the loop looks at the first number
        // to decide. Percentage and cost are compared in every row.
        std::array<std::int64_t, 4> attrs;
        std::array<std::int64_t, 4> next;
        std::int64_t pct;
        std::int64_t cost;
    };
    // The rows support each other: the next values at level 0 (540) are the current ones at level
    // 1, and the next at level 1 (561) are the current ones at level 2.
    const Case cases[] = {
        {20001, 1, 1, {540, 540, 540, 540}, {561, 561, 561, 561}, 0, 10},
        {20001, 0, 1, {529, 529, 529, 529}, {540, 540, 540, 540}, 0, 8},
        {20002, 1, 1, {977, 366, 366, 488}, {1016, 381, 381, 508}, 0, 10},
        {20001, 100, 1, {}, {}, 0, 268},
        {20001, 1, 2, {}, {}, 2, 71},  // X = 101
        {20001, 2, 1, {561, 561, 561, 561}, {}, 0, 12},
    };
    for (const Case& c : cases) {
        // Rows reuse the loaded records, so level and grade are both set every time and nothing is
        // left over from the row before.
        EquipmentRecord& r = weapon(c.id);
        r.level = c.level;
        r.grade = c.grade;
        const ShenbingValues now = model().shenbingshuxing(r);
        const ShenbingValues next = model().shenbingNextLevelshuxing(r);
        const std::string name = "level " + std::to_string(c.level) + " grade " + std::to_string(c.grade);
        for (int i = 0; i < 4; ++i) {
            if (c.attrs[0] != 0) {
                EXPECT_EQ(now.attr[i], c.attrs[i]) << name << " attribute " << i;
            }
            if (c.next[0] != 0) {
                EXPECT_EQ(next.attr[i], c.next[i]) << name << " next attribute " << i;
            }
            EXPECT_EQ(now.percentage[i], c.pct) << name;
            EXPECT_EQ(next.percentage[i], c.pct) << name << ": the next level keeps the grade";
        }
        if (c.attrs[0] != 0) {
            EXPECT_EQ(now.display[0], std::to_string(c.attrs[0])) << name;
        }
        // Takes an id and reads the level and grade just written to the record, which works
        // because `r` refers to the model's own record.
        EXPECT_EQ(model().shenbingupcost(c.id), c.cost) << name;
    }
    EXPECT_EQ(model().shenbingupcost(99999), 0) << "no record, no cost";
}

// A grade from the wire and aptitudes from the table at their type's ends: the values saturate
// where the sums and the grade step would overflow.
TEST_F(ShenbingTest, ValuesAtTheNumbersEndsSaturate) {
    load({}, {equip(20001, 1001, 1, 1)});
    EquipmentRecord& r = weapon(20001);
    // The lowest grade would overflow if 1 were subtracted from it in 32 bits to find its table
    // entry.
    r.grade = std::numeric_limits<std::int32_t>::min();
    r.fight = r.intelligence = r.politics = r.charm = std::numeric_limits<std::int64_t>::max();
    const ShenbingValues v = model().shenbingshuxing(r);
    for (int i = 0; i < 4; ++i) {
        // The largest 64-bit value: the result stops there instead of wrapping to a negative
        // number.
        EXPECT_EQ(v.attr[i], 9223372036854775807) << i;
        EXPECT_EQ(v.percentage[i], 0) << i << ": no grade below 1";
    }
    // 9223372036854775807 divided by 100,000,000 is 92233720368.5477..., cut after three decimals;
    // rounding would give .548. The unit comes from t_language row 30005.
    EXPECT_EQ(v.display[0], "92233720368.547亿");
}

TEST_F(ShenbingTest, ListsHoldTheSameRecordsInTheirOrder) {
    // Six records go in and four stay: the default-built one is empty, and 4242 has no row in
    // t_equipment. Only the latter is checked for in the log.
    load({}, {equip(30001, 1001, 5, 2), equip(30002, 2001, 1, 1), equip(30003, 1002, 1, 3),
              equip(30004, 1003, 9, 2), game::p_equipment{}, equip(30005, 4242, 1, 1)});
    EXPECT_TRUE(log().contains("装备配置不存在：4242"));
    ASSERT_EQ(model().playerequipment.size(), 4u) << "empty entries and unknown rows are skipped";
    std::vector<std::int64_t> all, weapons;
    for (const auto& r : model().playerequipment) all.push_back(r->id);
    for (const auto& r : model().playershenbing) weapons.push_back(r->id);
    // The sort values equal the row ids, so the order is 1001, 1002, 1003, 2001 whatever the order
    // of arrival.
    EXPECT_EQ(all, (std::vector<std::int64_t>{30001, 30003, 30004, 30002})) << "by sort";
    // 30003 leads with grade 3; the two at grade 2 follow by level, 9 before 5.
    EXPECT_EQ(weapons, (std::vector<std::int64_t>{30003, 30004, 30001})) << "grade, then level";
    // Both lists point to one record, so a level or grade change made through either is seen in
    // the other.
    EXPECT_EQ(model().playershenbing[0].get(), model().getEquipmentById(30003)) << "shared, not copied";
    EXPECT_EQ(model().getEquipmentById(30002)->border, "item_box002");

    // Sets the grade to 3 and puts the level back from 5 to 1. That ties with 30003 on both keys,
    // so the sort value decides, 1001 before 1002.
    model().gradeup(30001, 3);
    EXPECT_EQ(weapon(30001).grade, 3);
    EXPECT_EQ(weapon(30001).level, 1);
    EXPECT_EQ(model().playershenbing[0]->id, 30001) << "two at grade 3 level 1: the lower sort first";
    // Level 7 breaks the tie, and 30003 moves to the front again: the number given is the new
    // level, not an increase.
    model().levelup(30003, 7);
    EXPECT_EQ(weapon(30003).level, 7);
    EXPECT_EQ(model().playershenbing[0]->id, 30003);
    // An unknown id is logged and changes nothing here.
    model().levelup(99999, 3);
    EXPECT_TRUE(log().contains("names no record 99999"));

    // Finds the weapon's row id from the retainer in the row's n_guestid; a retainer without a
    // weapon gives an empty optional.
    EXPECT_EQ(model().getmenkeshengbinSid(1102), 1002);
    EXPECT_FALSE(model().getmenkeshengbinSid(5555).has_value());
    EXPECT_EQ(model().getshenbing(1003)->id, 30004);
    EXPECT_EQ(model().getshenbing(2001), nullptr) << "gear is no divine weapon";
}

TEST_F(ShenbingTest, SynthesisAddsAndReordersAndGetshenbingTakesTheLast) {
    load({}, {equip(40001, 1001, 3, 1)});
    // A second weapon of the same row. The full list takes it at the end, while the weapon list is
    // ordered again and puts its grade 2 before the older one's grade 1.
    auto made = model().addEquipmentByData(equip(40002, 1001, 1, 2));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->border, "item_box003");
    EXPECT_EQ(model().playerequipment.back()->id, 40002) << "appended at the end";
    EXPECT_EQ(model().playershenbing.front()->id, 40002) << "re-ordered by grade";
    // With two records of one row the last in the weapon list wins, here the weaker 40001.
    EXPECT_EQ(model().getshenbing(1001)->id, 40001) << "the later record in list order";
}

TEST_F(ShenbingTest, LevelStepNeedsTheCostOfEveryMaterialBelowTheCap) {
    // Exactly the cost of level 1, so one level more (12) is already out of reach.
    load({item(fx::kLevelMat, 10)}, {equip(50001, 1001, 1, 1)});
    EXPECT_TRUE(model().shenbingcanLevelUp(50001)) << "level 1 costs 10";
    EXPECT_TRUE(model().shenbingcancaozuo(50001));
    EXPECT_TRUE(model().shenbinred());
    weapon(50001).level = 2;  // costs 12
    EXPECT_FALSE(model().shenbingcanLevelUp(50001));
    EXPECT_FALSE(model().shenbinred());
    weapon(50001).level = 100;
    // Far more than the 268 that level 100 costs, so only the level cap can be what refuses the
    // step.
    model().get(fx::kLevelMat)->count = 100000;
    EXPECT_FALSE(model().shenbingcanLevelUp(50001)) << "at the level cap whatever the bag holds";
    // Clears the list on this record. With no material to test, the answer has to be no, not yes
    // by default.
    weapon(50001).levelupitem.clear();
    weapon(50001).level = 1;
    EXPECT_FALSE(model().shenbingcanLevelUp(50001)) << "no material, no step";
    EXPECT_FALSE(model().shenbingcanLevelUp(99999));
}

// The grade step reads entry `grade` of gradeupitem as (material, count) couples, as the detail
// window shows the step's cost.
TEST_F(ShenbingTest, GradeStepReadsTheStepsMaterialCouples) {
    // Starts at level 100 because the grade step is open only at the level cap.
    load({}, {equip(60001, 1001, 100, 1)});
    EXPECT_TRUE(model().shenbingcanGrowUp(60001)) << "grade 1 costs 0 and 0";
    EXPECT_TRUE(model().shenbingcancaozuo(60001)) << "a capped weapon shows the dot at once";
    // Now the second step applies: 10 of 6101 and 12 of 6202. They are added one after the other
    // below to show that one material alone isn't enough.
    weapon(60001).grade = 2;
    EXPECT_FALSE(model().shenbingcanGrowUp(60001)) << "needs 10 fragments and 12 grade materials";
    model().add(fx::kFragment, 10);
    EXPECT_FALSE(model().shenbingcanGrowUp(60001));
    model().add(fx::kGradeMat, 12);
    EXPECT_TRUE(model().shenbingcanGrowUp(60001));
    EXPECT_TRUE(model().shenbinred());
    weapon(60001).level = 99;
    EXPECT_FALSE(model().shenbingcanGrowUp(60001)) << "only at the level cap";
    weapon(60001).level = 100;
    weapon(60001).grade = 3;  // the global cap (t_global 229 = 3) is reached; the row allows 11
    // Brings the stock to 110 and 112, well over the 20 and 25 of the third step, so cost can't be
    // the reason for the refusal.
    model().add(fx::kFragment, 100);
    model().add(fx::kGradeMat, 100);
    EXPECT_FALSE(model().shenbingcanGrowUp(60001));
    EXPECT_FALSE(model().shenbingcancaozuo(60001)) << "no step left at both caps";
    weapon(60001).grade = 4;
    weapon(60001).gradeupitem.clear();
    EXPECT_FALSE(model().shenbingcanGrowUp(60001));
}

TEST_F(ShenbingTest, ListOrderPutsActivatableRowsFirstAndLockedRowsLast) {
    // Row 1001 owned; 1002 has exactly its 20 fragments (activatable); 1003 has 5 (locked).
    load({item(6102, 20), item(6103, 5)}, {equip(70001, 1001, 1, 1)});
    auto ids = [](const std::vector<game::ShenbingEntry>& list) {
        std::vector<int> out;
        for (const auto& e : list) out.push_back(e.rowId);
        return out;
    };
    const auto list = game::shenbingList(model(), game::ShenbingOrderKey::Quality);
    // 1003 has the highest quality yet comes last, so being activatable, owned or locked weighs
    // more than quality. Gear row 2001 isn't listed.
    EXPECT_EQ(ids(list), (std::vector<int>{1002, 1001, 1003}));
    EXPECT_TRUE(list[0].activatable);
    EXPECT_EQ(list[0].num, 20);
    EXPECT_NE(list[1].owned, nullptr);
    EXPECT_FALSE(list[2].activatable);

    // Owned weapons of one quality: the pavilion puts the higher level first, the browse list
    // the higher grade.
    load({}, {equip(70002, 1001, 50, 1), equip(70003, 1002, 10, 2)});
    // The new load also emptied the bag, so 1003 stays locked and last. By level 1001 leads with
    // 50 against 10; by grade 1002 leads with 2 against 1.
    EXPECT_EQ(ids(game::shenbingList(model(), game::ShenbingOrderKey::Quality)),
              (std::vector<int>{1001, 1002, 1003}));
    EXPECT_EQ(ids(game::shenbingList(model(), game::ShenbingOrderKey::Grade)),
              (std::vector<int>{1002, 1001, 1003}));
}

}  // namespace
}  // namespace test
