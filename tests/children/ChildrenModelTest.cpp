// The children model: vitality on the store's whole-second clock, experience caps and carrying,
// seat prices, the young and grown lists with their counts and the red dot, the vitality list,
// the marriage merges, and operations on an id the store does not hold.
#include "children/ChildrenTestSupport.h"
#include <limits>
#include <tuple>

namespace childrentest {
namespace {

using Model = ChildrenTest;

// Each row starts one young child at a given vitality and countdown, performs one action and
// checks both values. The countdown runs only below the cap: leaving the cap starts it at 1800,
// spending below the cap leaves it running, and reaching the cap by pill or by clock sets it to 0.
TEST_F(Model, VitalityAtCapTwoFollowsSpendingPillsClockJumpsAndCapRises) {
    struct Case {
        const char* what;
        std::int32_t energy, cd;
        std::function<void(Model&)> act;
        std::int32_t wantEnergy, wantCd;
    };
    // Two rows fix limits that are easy to break. Two pills at 1 end at 2, because recovery stops
    // at the cap. A jump of 600 seconds with 1 left gives one point and a full 1800, so the other
    // 599 seconds are not taken off the new countdown.
    const std::vector<Case> cases = {
        {"cultivated at the cap", 2, 0, [](Model&) { cd().subChildEnergyNum(kA, 1); }, 1, 1800},
        {"cultivated below the cap keeps its countdown", 1, 700,
         [](Model&) { cd().subChildEnergyNum(kA, 1); }, 0, 700},
        {"one pill at 0", 0, 900, [](Model&) { cd().recoverChildEnergy(kA, 1); }, 2, 0},
        {"two pills at 1", 1, 900, [](Model&) { cd().recoverChildEnergy(kA, 2); }, 2, 0},
        {"a ten-minute jump with 1 s left", 0, 1, [](Model& m) { m.clockTick(600); }, 1, 1800},
        {"a second at the cap moves nothing", 2, 5, [](Model& m) { m.clockTick(1); }, 2, 5},
        {"a second below the cap counts down", 1, 5, [](Model& m) { m.clockTick(1); }, 1, 4},
        {"the last second fills the cap", 1, 1, [](Model& m) { m.clockTick(1); }, 2, 0},
        {"a cap rise from 2 to 3 at the cap", 2, 0,
         [](Model&) {
             // The stored level is 4 while 5 is passed in, and the cap goes from 2 to 3 between
             // them. The last row passes 3 against a stored 0, where the cap is the same and
             // nothing moves.
             game::gameDataManager->playerInfo.vipLv = 4;
             cd().setChildEnergyNumByVipChanged(5);
         },
         3, 0},
        {"a VIP change with the same cap", 1, 60, [](Model&) { cd().setChildEnergyNumByVipChanged(3); }, 1,
         60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player info is shared by all rows and the cap-rise row leaves level 4 behind, so the
        // level goes back to 0 before each child is set up.
        game::gameDataManager->playerInfo.vipLv = 0;
        children({{.id = kA, .energy = c.energy, .energyCd = c.cd}});
        c.act(*this);
        EXPECT_EQ(stored(kA).energy, c.wantEnergy);
        EXPECT_EQ(stored(kA).energyCd, c.wantCd);
    }
}

// The rise adds one point to what a child has and does not fill it up: 2 becomes 3, 0 becomes 1.
// The second child is still below the new cap of 3, so its countdown stays at 99.
TEST_F(Model, ACapRiseGivesEveryYoungChildAPointAndNoneToTheGrown) {
    children({{.id = kA, .energy = 2},
              {.id = kB, .energy = 0, .energyCd = 99},
              {.id = kC, .grownstage = 2, .energy = 0}});
    game::gameDataManager->playerInfo.vipLv = 4;
    cd().setChildEnergyNumByVipChanged(5);
    EXPECT_EQ(stored(kA).energy, 3);
    EXPECT_EQ(stored(kB).energy, 1);
    EXPECT_EQ(stored(kB).energyCd, 99);
    EXPECT_EQ(stored(kC).energy, 0);
}

TEST_F(Model, APointComesBackOnceAFrameAndIsAnnounced) {
    children({{.id = kA, .energy = 0, .energyCd = 1}});
    // After the 1 second that was left, 3999 remain, enough for two more periods of 1800, yet a
    // single point is given. The tick of 0 that follows shows that the surplus is not kept for a
    // later frame either.
    clockTick(4000);
    EXPECT_EQ(stored(kA).energy, 1) << "at most one point a frame";
    EXPECT_EQ(events[game::EventType::Child_Energy_CD_Check], 1);
    clockTick(0);
    EXPECT_EQ(stored(kA).energy, 1);
    EXPECT_EQ(stored(kA).energyCd, 1800);
}

TEST_F(Model, ExperienceCapsByLevelAndCarryingOverLevels) {
    // Levels 0 and 51 lie on either side of the levels with larger caps and both come back as 10,
    // so a level out of range still gets a positive cap to divide by.
    const std::vector<std::pair<std::int64_t, std::int64_t>> caps = {
        {9, 20}, {10, 30}, {50, 100}, {0, 10}, {51, 10}};
    for (auto [level, cap] : caps)
        EXPECT_EQ(game::dataConfigMgr::getChildrenCurLevelMaxExp(1, level), cap) << level;
    struct Carry {
        std::int32_t level;
        std::int64_t exp;
        std::int32_t levels;
        std::int64_t left;
    };
    // Level 9 with 15 and 10 more; 15 and 45 more over two levels (20 for 9, 30 for 10); not enough.
    for (const Carry& c : {Carry{9, 25, 1, 5}, Carry{9, 60, 2, 10}, Carry{9, 19, 0, 19}}) {
        // The experience passed in is the total held, not the gain. For 60 at level 9, taking off
        // 20 and then 30 leaves 10, which does not fill level 11, so two levels are gained.
        const auto g = game::ChildrenData::carryExperience(1, c.level, c.exp);
        EXPECT_EQ(g.levels, c.levels) << c.exp;
        EXPECT_EQ(g.exp, c.left) << c.exp;
    }
    // A huge server experience ends at once: level 51 on needs 10 a level.
    const auto huge = game::ChildrenData::carryExperience(1, 51, std::numeric_limits<std::int64_t>::max());
    // The largest 64-bit value is 9223372036854775807. At 10 a level the quotient is far beyond 32
    // bits, so the level count stops at the 32-bit maximum, while the remainder is still the exact
    // 7.
    EXPECT_EQ(huge.levels, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(huge.exp, 7);
    const auto many = game::ChildrenData::carryExperience(1, 51, 20007);
    EXPECT_EQ(std::tie(many.levels, many.exp), std::make_tuple(2000, std::int64_t{7}));
    // Both calls pass the 1000-level mark, the second with 20007 / 10 = 2000 levels, so one error
    // is expected from each. The error reports the size and does not cut the result down.
    EXPECT_EQ(takeErrors("fills more than 1000 levels"), 2u);
}

TEST_F(Model, SeatPricesByTheSeatsHeld) {
    // With 1 or 10 seats there is no price at all, which is nullopt and not 0, so a caller has to
    // test for a value before using it. Eight and nine seats cost the same.
    const std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> prices = {
        {1, std::nullopt}, {2, 12000}, {3, 24000}, {8, 200000}, {9, 200000}, {10, std::nullopt}};
    for (auto [seats, price] : prices) EXPECT_EQ(game::ChildrenData::seatPrice(seats), price) << seats;
}

TEST_F(Model, ListsCountsAndTheRedDot) {
    children({{.id = 1, .grownstage = 0},
              {.id = kA},
              {.id = kB},
              {.id = kC},
              {.id = 7, .grownstage = 2},
              {.id = 8, .grownstage = 2}});
    EXPECT_EQ(cd().getAllChildrenListData().size(), 6u) << "stage 0 counts in the total";
    EXPECT_EQ(cd().getChildrenListData().size(), 3u);
    EXPECT_EQ(cd().getKejuChildrenListData().size(), 2u);
    // The number matches the grown list, not the three young children or the total of six.
    EXPECT_EQ(cd().getChildNum(), 2) << "three young and two grown";
    // The position counts from 1 within the young list, so the stage 0 child that arrived first
    // does not shift it. The record is built anew here, so the match can't depend on it being the
    // stored object. An id that isn't found also gives 1, which looks the same as the first child.
    EXPECT_EQ(cd().getIndexInChildListData(child({.id = kC})), 3);
    EXPECT_EQ(cd().getIndexInChildListData(child({.id = 99})), 1);
    EXPECT_GE(events[game::EventType::Qingjia_Red], 1);

    struct Dot {
        const char* what;
        std::vector<ChildFields> kids;
        bool red;
    };
    // The dot asks whether some young child can be acted on. Without a name, or at the maximum
    // level (10 for this child), it shows even at 0 vitality. A named child below that level needs
    // vitality, and a grown child does not count, whatever vitality it has.
    const std::vector<Dot> dots = {
        {"no young child", {{.id = 7, .grownstage = 2, .energy = 2}}, false},
        {"unnamed at 0 vitality", {{.id = kA, .name = "", .energy = 0, .energyCd = 9}}, true},
        {"named at its maximum level", {{.id = kA, .level = 10, .energy = 0, .energyCd = 9}}, true},
        {"named below it with vitality", {{.id = kA, .level = 5, .energy = 1}}, true},
        {"named below it without vitality", {{.id = kA, .level = 5, .energy = 0, .energyCd = 9}}, false},
    };
    for (const Dot& d : dots) {
        children(d.kids);
        EXPECT_EQ(cd().isHaveChildrenCanOperate(), d.red) << d.what;
        // The main city reaches the same answer through its hook, so the two must agree for every
        // row.
        EXPECT_EQ(game::mainCityHooks->isHaveChildrenCanOperate(), d.red) << d.what << " (residence slot)";
    }
}

// State and father's name are fixed, so a test can tell later whether values from the marriage
// list survived.
game::p_children_marriage married(std::int64_t id, const std::string& partner) {
    game::p_children_marriage m;
    m.id = id;
    m.marriagestate = 4;
    m.marriagename = partner;
    m.marriagefathername = "李大人";
    return m;
}

TEST_F(Model, MarriageListsMergeAndTheAttributeRefreshKeepsThem) {
    children({{.id = kA}, {.id = kB, .grownstage = 2}, {.id = kC, .grownstage = 2}});
    // Being grown is not enough: two grown children are held and the count is still 0 until a
    // marriage list arrives.
    EXPECT_EQ(cd().getMarriageChildNum(), 0) << "no marriage list merged yet";
    cd().setChidren_Marrialist({married(kB, "孙婉")});
    EXPECT_EQ(cd().getMarriageChildNum(), 1);
    // A proposal reply or push 30027 carries a child record: only its wedding time is taken.
    game::p_children record = child({.id = kB, .marriagetime = 1'700'000'000'123});
    cd().refreshMarriageState(record);
    // The marriage part is optional, so the test stops here if it is absent instead of reading
    // through an empty value.
    ASSERT_TRUE(stored(kB).marriage.has_value());
    EXPECT_EQ(stored(kB).marriage->marriagename, "孙婉");
    EXPECT_EQ(stored(kB).marriage->marriagestate, 4);
    EXPECT_EQ(stored(kB).marriage->marriagefathername, "李大人");
    EXPECT_EQ(stored(kB).marriagetime, 1'700'000'000'123);
    EXPECT_EQ(cd().getMarriageChildNum(), 1);
    // A list that leaves a child out keeps its values; a new children list resets them.
    cd().setChidren_Marrialist({});
    EXPECT_EQ(cd().getMarriageChildNum(), 1);
    // Setting the children again replaces the stored records, so the second child comes back
    // without its marriage. After a new children list the marriage list has to be merged again.
    children({{.id = kA}, {.id = kB, .grownstage = 2}});
    EXPECT_EQ(cd().getMarriageChildNum(), 0);
}

TEST_F(Model, TheVitalityListKeepsAYoungChildItLeavesOutYoung) {
    children({{.id = kA, .energy = 0, .energyCd = 50}, {.id = kB, .energy = 0, .energyCd = 50}});
    game::p_children_energycd e;
    e.sid = kA;
    e.nowEnergy = 2;
    e.cd = 0;
    // The list names only the first child. The other one must keep its stage and vitality, and its
    // absence is reported once with its id.
    cd().setAllChildrenEnergyAndCd(std::vector{e});
    EXPECT_EQ(stored(kA).energy, 2);
    EXPECT_EQ(stored(kB).grownstage, 1) << "a child left out is not taken for grown without an exam identity";
    EXPECT_EQ(stored(kB).energy, 0);
    EXPECT_EQ(cd().getChildrenListData().size(), 2u);
    EXPECT_EQ(cd().getKejuChildrenListData().size(), 0u);
    EXPECT_EQ(takeErrors("leaves out young child 5000000002"), 1u);
}

TEST_F(Model, OperationsOnAnIdNotHeldAreLoggedAndChangeNothing) {
    children({{.id = kA, .name = "赵乾", .level = 3, .exp = 5, .energy = 1, .energyCd = 40},
              {.id = kB, .grownstage = 2, .identity = 2}});
    const std::int64_t none = 5'000'000'099;
    game::sc_broadcast_resetChildAttr attrs;
    attrs.id = none;
    attrs.fight = 999;
    // The first seven operations use an id that isn't held. The last two use a child that is held
    // but already grown, for which an exam or a new name is refused in the same way.
    const std::vector<std::pair<const char*, std::function<void()>>> ops = {
        {"name", [&] { cd().changeChildNameData(none, "钱穆"); }},
        {"cultivation", [&] { cd().setChildLevelExpData(none, 1, 9); }},
        {"spending", [&] { cd().subChildEnergyNum(none, 1); }},
        {"recovery", [&] { cd().recoverChildEnergy(none, 1); }},
        {"vitality", [&] { cd().setChildEnergy(none, 2, 0); }},
        {"attributes", [&] { cd().setChildData(attrs); }},
        {"marriage", [&] { cd().refreshMarriageState(child({.id = none})); }},
        {"exam of a grown child", [&] { cd().setChildKejuData(kB, 5); }},
        {"name of a grown child", [&] { cd().changeChildNameData(kB, "钱穆"); }},
    };
    for (const auto& [what, op] : ops) {
        op();
        // The text is the leading part shared by the unknown id 5000000099 and the grown child's
        // 5000000002, so one check serves every row. Exactly one error is wanted for each
        // operation.
        EXPECT_EQ(takeErrors("5000000"), 1u) << what;
    }
    const game::p_children& a = stored(kA);
    // The fight value must still be 10, so the 999 sent for the unknown id did not land on another
    // child.
    EXPECT_EQ(std::tie(a.name, a.level, a.exp, a.energy, a.energyCd, a.fight),
              std::make_tuple(std::string("赵乾"), 3, std::int64_t{5}, 1, 40, std::int64_t{10}));
    EXPECT_EQ(stored(kB).identity, 2);
    EXPECT_EQ(stored(kB).name, "赵乾");
}

TEST_F(Model, TheExamMakesTheChildGrownWithItsIdentity) {
    children({{.id = kA, .level = 10}, {.id = kB}});
    // One call sets both stage and identity and moves the child between the lists: the first child
    // leaves the young list, so the second becomes its element 0.
    cd().setChildKejuData(kA, 3);
    EXPECT_EQ(stored(kA).grownstage, 2);
    EXPECT_EQ(stored(kA).identity, 3);
    ASSERT_EQ(cd().getChildrenListData().size(), 1u);
    EXPECT_EQ(cd().getChildrenListData()[0]->id, kB);
    EXPECT_EQ(cd().getKejuChildrenListData()[0]->id, kA);
}

TEST_F(Model, NewbornAreAppendedAndTheListsRebuilt) {
    children({{.id = kA}});
    int asked = 0;
    // Replaces the hook with a counter, which makes the refresh visible: one call for each
    // addition, including the one with an empty list.
    game::revealHooks->refreshHouseNpc = [&] { ++asked; };
    game::confidanteHooks->addNewChildren({child({.id = kB, .name = ""})});
    EXPECT_EQ(cd().getChildrenListData().size(), 2u);
    EXPECT_EQ(cd().getIndexInChildListData(child({.id = kB})), 2);
    EXPECT_EQ(asked, 1);
    game::confidanteHooks->addNewChildren({});
    EXPECT_EQ(asked, 2) << "a favor with no child refreshes all the same";
    // Both children are young, so this count stays 0 even after a birth.
    EXPECT_EQ(game::confidanteHooks->getChildNum(), 0);
}

}  // namespace
}  // namespace childrentest
