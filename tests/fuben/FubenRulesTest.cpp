// The dungeon's rules: the player's damage row re-placed after a boss strike, the shop price of
// each purchase, the boss's HP percentage and the retainer the fight proposes.

#include "FubenTestSupport.h"

#include <nlohmann/json.hpp>

namespace {

using fubentest::row;
using FubenStoreTest = fubentest::FubenTest;
using game::fubenData::Candidate;

// A ten-row ranking of strangers at 1000, 900, ... 100, the player's row at `own` (1-based, 0
// none) holding that place's value.
std::vector<game::p_warzone_record> tenRows(int own) {
    // Row i holds 1100 - 100 × i, so place 7 is worth 400 whether a stranger or the player stands
    // there.
    std::vector<game::p_warzone_record> rows;
    for (int i = 1; i <= 10; ++i)
        rows.push_back(row(i, i == own ? "林大人" : "甲" + std::to_string(i), 1100 - 100 * i));
    return rows;
}

// The names in place order with their places, "name@place".
std::vector<std::string> places(const std::vector<game::p_warzone_record>& rows) {
    // Order and rank are joined in one string because the rank is stored in each row: a row moved
    // without being renumbered, or renumbered without being moved, fails the comparison.
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.name + "@" + std::to_string(r.rank));
    return out;
}

// From place 7 a total of 850 beats the 800 at place 3 but not the 900 above it, so the old places
// 3 to 6 each slide down one and places 8 to 10 stay. A player without a row is inserted instead,
// and the ranking grows to eleven.
TEST(FubenRulesTest, DamageRowIsRePlacedPastTheRowsItOvertakes) {
    struct Case {
        const char* name;
        int own;             // the player's old place, 0 none
        std::int64_t total;  // the player's new total
        std::int32_t place;  // expected playerrank
        std::vector<std::string> order;
    } cases[] = {
        {"from place 7 past place 3",
         7,
         850,
         3,
         {"甲1@1", "甲2@2", "林大人@3", "甲3@4", "甲4@5", "甲5@6", "甲6@7", "甲8@8", "甲9@9", "甲10@10"}},
        {"a first strike passing place 5",
         0,
         650,
         5,
         {"甲1@1", "甲2@2", "甲3@3", "甲4@4", "林大人@5", "甲5@6", "甲6@7", "甲7@8", "甲8@9", "甲9@10",
          "甲10@11"}},
        {"a first strike passing none is added at the end",
         0,
         50,
         11,
         {"甲1@1", "甲2@2", "甲3@3", "甲4@4", "甲5@5", "甲6@6", "甲7@7", "甲8@8", "甲9@9", "甲10@10",
          "林大人@11"}},
        {"a total still below the row above keeps the place",
         7,
         450,
         7,
         {"甲1@1", "甲2@2", "甲3@3", "甲4@4", "甲5@5", "甲6@6", "林大人@7", "甲8@8", "甲9@9", "甲10@10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rows = tenRows(c.own);
        // The rank goes in as the old place and is rewritten by the call, so it needs a fresh
        // variable for each case.
        std::int32_t playerrank = c.own;
        game::fubenData::rePlaceDamageRow(rows, playerrank, "林大人", c.total, 2);
        EXPECT_EQ(places(rows), c.order);
        EXPECT_EQ(playerrank, c.place);
        for (const auto& r : rows) {
            if (r.name == "林大人") {
                EXPECT_EQ(r.value, c.total);
            }
        }
    }
}

// A ranking holds at most 100 rows. The rows here are worth 99,999 down to 99,900.
TEST(FubenRulesTest, AFullRankingDropsItsLastRowOrAddsNothing) {
    std::vector<game::p_warzone_record> full;
    for (int i = 1; i <= 100; ++i) full.push_back(row(i, "乙" + std::to_string(i), 100'000 - i));

    auto passing = full;
    std::int32_t playerrank = 0;
    // The total is 99,996, exactly what 乙4 holds and one more than 乙5. Landing on place 5 shows
    // that an equal total does not overtake.
    game::fubenData::rePlaceDamageRow(passing, playerrank, "林大人", 100'000 - 5 + 1, 4);
    ASSERT_EQ(passing.size(), 100u);
    EXPECT_EQ(playerrank, 5);
    EXPECT_EQ(passing[4].name, "林大人");
    EXPECT_EQ(passing[4].rank, 5);
    EXPECT_EQ(passing[4].viplevel, 4);
    EXPECT_EQ(passing[5].name, "乙5");
    EXPECT_EQ(passing[5].rank, 6);
    EXPECT_EQ(passing.back().name, "乙99") << "the last row is dropped";
    EXPECT_EQ(passing.back().rank, 100);

    auto below = full;
    playerrank = 0;
    // A total of 10 lies below the last row's 99,900. With the ranking full there is no place to
    // append to, so the rank stays 0, meaning none.
    game::fubenData::rePlaceDamageRow(below, playerrank, "林大人", 10, 4);
    EXPECT_EQ(places(below), places(full)) << "nothing is added to a full ranking";
    EXPECT_EQ(playerrank, 0);
}

// The strike is passed as a single blow and added to the stored damage: 500 + 150 = 650, which
// beats the 600 at place 5. The new row takes its VIP level from the player's state 12011.
TEST_F(FubenStoreTest, BossStrikeAddsTheDamageAndUsesTheVipState) {
    fightAt(1200, 1000, 2000);
    auto* f = game::fubenData::getFubenFightData();
    ASSERT_NE(f, nullptr);
    f->record = tenRows(0);
    f->damage = 500;
    game::gameDataManager->playerInfo.name = "林大人";
    game::gameDataManager->playerInfo.states[12011] = 6;
    game::fubenData::setFubenSelfDamageData(150);
    EXPECT_EQ(f->damage, 650);
    EXPECT_EQ(f->playerrank, 5);
    EXPECT_EQ(f->record[4].name, "林大人");
    EXPECT_EQ(f->record[4].viplevel, 6);
    // The player now has a row, so this goes through the re-placing path with an unchanged total
    // of 650; a second row for the player would push 甲5 off place 6.
    game::fubenData::setFubenSelfDamageData(0);
    EXPECT_EQ(f->playerrank, 5) << "a strike of 0 leaves every row where it is";
    EXPECT_EQ(places(f->record)[5], "甲5@6");
}

// The number of purchases made is the allowance minus the count left, and it indexes the tables.
// Fractions are cut once, at the end: three purchases give 172.8, shown as 172, and four give
// 207.36, shown as 207. Raising the already cut 172 would give 206.
TEST(FubenRulesTest, ShopPricesRiseAFifthWithEveryPurchase) {
    const std::vector<std::int64_t> base100 = {100, 120, 144, 172, 207, 248, 298, 358, 429, 515, 619};
    const std::vector<std::int64_t> base200 = {200, 240, 288, 345, 414, 497, 597, 716, 859, 1031, 1238};
    for (int left = 10; left >= 0; --left) {
        SCOPED_TRACE(left);
        EXPECT_EQ(game::fubenData::shopPrice(100, 10, left), base100[static_cast<std::size_t>(10 - left)]);
        EXPECT_EQ(game::fubenData::shopPrice(200, 10, left), base200[static_cast<std::size_t>(10 - left)]);
    }
    // A count left far below the allowance (the server's) raises 1.2 past what 64 bits hold:
    // the price stops at the bound on its side, where the conversion was undefined; a price of
    // nothing stays nothing.
    EXPECT_EQ(game::fubenData::shopPrice(100, 10, -2147483648), 9223372036854775807);
    EXPECT_EQ(game::fubenData::shopPrice(100, 10, -7000), 9223372036854775807);
    // The lowest 64-bit value is written as a subtraction because 9223372036854775808 on its own
    // does not fit a signed 64-bit literal.
    EXPECT_EQ(game::fubenData::shopPrice(-100, 10, -7000), -9223372036854775807 - 1);
    EXPECT_EQ(game::fubenData::shopPrice(0, 10, -2147483648), 0);
    // 1.2 to the power 7010 is about 10 to the 555th, beyond a double's range. Zero times the
    // resulting infinity is not a number, so a zero price cannot simply go through the
    // multiplication.
    EXPECT_EQ(game::fubenData::shopPrice(0, 10, -7000), 0);
}

// The percentage is cut, not rounded, so 2 of 3 gives 66.66. Trailing zeros go, as in 50 and 10.5,
// but the inner one in 10.05 stays. A maximum of 0 yields 0, and so does a share too small for two
// decimals.
TEST(FubenRulesTest, BossPercentKeepsTwoDecimalsAndNeverDividesByZero) {
    struct Case {
        std::int64_t hp, maxhp;
        const char* text;
    } cases[] = {{1, 3, "33.33"},
                 {2, 3, "66.66"},
                 {1, 2, "50"},
                 {21, 200, "10.5"},
                 {201, 2000, "10.05"},
                 {3, 3, "100"},
                 {0, 3, "0"},
                 {5, 0, "0"},
                 {200'000'000'000, 200'000'000'000, "100"},
                 {1, 200'000'000'000, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.maxhp));
        EXPECT_EQ(game::fubenData::bossPercentText(c.hp, c.maxhp), c.text);
    }
}

// The proposal depends on the order made by the sort, so the two calls belong together. Against
// 500 HP, 600 is the first that suffices; with 300 and 400 neither does, and the first unspent,
// 300, is taken. An id of 0 means nobody can be sent.
TEST(FubenRulesTest, ProposalIsTheWeakestThatFellsOrTheFirstUnspent) {
    struct Case {
        const char* name;
        std::vector<Candidate> retainers;
        // 1 puts the weakest first and 2 the strongest first, each among the unspent; in the boss
        // case that makes 900 the proposal, as the 5000 is spent.
        int sortType;
        std::int64_t hp;
        std::int32_t proposed;
    } cases[] = {
        {"500 HP with 300, 600, 900: 600", {{1, 300, false}, {2, 600, false}, {3, 900, false}}, 1, 500, 2},
        {"500 HP with 300, 400: 300", {{1, 400, false}, {2, 300, false}}, 1, 500, 2},
        {"a spent strong one is passed over", {{1, 300, false}, {2, 600, true}, {3, 900, false}}, 1, 500, 3},
        {"boss phase: the strongest unspent",
         {{1, 300, false}, {2, 900, false}, {3, 5000, true}},
         2,
         1'000'000,
         2},
        {"all spent: none", {{1, 300, true}, {2, 900, true}}, 2, 100, 0},
        {"no retainer: none", {}, 1, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = c.retainers;
        game::fubenData::sortCandidates(list, c.sortType);
        EXPECT_EQ(game::fubenData::proposeCandidate(list, c.hp), c.proposed);
        // Starting at 1 compares neighbours and skips the empty list. False sorts below true, so
        // an unspent retainer after a spent one breaks the check.
        for (std::size_t i = 1; i < list.size(); ++i) {
            EXPECT_LE(list[i - 1].spent, list[i].spent) << "the unspent stand first";
        }
    }
}

// The reply may name a retainer twice, and the set keeps one entry, so a single recovery of 1102
// is enough to clear it.
TEST_F(FubenStoreTest, EnterReplyGuestsBecomeASetOfSpentRetainers) {
    fightAt(1101, 10, 10, {1102, 1101, 1102});
    EXPECT_EQ(game::fubenData::getFubenFightData()->guestSet, (std::set<std::int32_t>{1101, 1102}));
    game::fubenData::recoverFubenMenke(1102);
    game::fubenData::addFubenFightMenke(1103);
    EXPECT_EQ(game::fubenData::getFubenFightData()->guestSet, (std::set<std::int32_t>{1101, 1103}));
    // Entering again replaces the set instead of merging into it: 1101 and 1103 are gone after an
    // empty list.
    fightAt(1101, 10, 10, {});
    EXPECT_TRUE(game::fubenData::getFubenFightData()->guestSet.empty());
    // The change lies between states 3 and 4: state 3, the wait for the boss, still gives 2.
    EXPECT_EQ(game::fubenData::wartypeOf(4), 1);
    EXPECT_EQ(game::fubenData::wartypeOf(5), 1);
    EXPECT_EQ(game::fubenData::wartypeOf(1), 2);
    EXPECT_EQ(game::fubenData::wartypeOf(3), 2);
}

}  // namespace
