// The camp war's fight compile: a table of fights with the script each must give (no bouts, both
// out, a member staying on whatever its count, the office and item bonuses on hp_max), a fight
// outrunning a side, and properties over generated fights (a pair a bout, wins 0 exactly for an
// entrant, the reply unchanged).

#include "common/CommonTestSupport.h"
#include "support/DuelTestSupport.h"

#include "client/gameData/dwzhengduo/campFightCompiler.h"

#include <nlohmann/json.hpp>

#include <random>
#include <string>
#include <vector>

namespace {

using FightBouts = std::vector<std::pair<std::int64_t, std::int64_t>>;

// The sides get camps 1 and 2. The win flag and score are the same for any bouts, even those the
// left side loses, so the expected scripts must follow from the members and bouts alone.
game::sc_BattleFight compileFixture(const std::vector<test::DuelMember>& left,
                                    const std::vector<test::DuelMember>& right, const FightBouts& bouts) {
    game::sc_BattleFight f;
    f.left = test::duelSide(left, "攻方", 1);
    f.right = test::duelSide(right, "守方", 2);
    f.logs = test::duelLogs(bouts);
    f.iswin = true;
    f.score = 10;
    return f;
}

class CampFightCompileTest : public test::CommonTest {};

// Bonuses are in ten-thousandths and are added before they are applied: 1,000,000 with 1500 and
// 1000 gives 1,250,000, where applying one after the other would give 1,265,000. The result is cut
// to a whole number, 3,000,000,001 with 2500 giving 3,750,000,001, which also needs more than 32
// bits. The starting hp in the script stays without the bonus.
TEST_F(CampFightCompileTest, ScriptsOfTheTable) {
    struct Case {
        const char* name;
        std::vector<test::DuelMember> left, right;
        FightBouts bouts;
        // One line a bout, left | right: sid, typein/typeout, hp before>after, w for the wins
        // before this bout, i for the item, max for hp_max. A fighter who stays shows typeout 0,
        // then typein 0 in the next bout, as in 1000>500 w0 followed by 500>200 w1.
        std::vector<std::string> expected;
    };
    // Every member carries a retainer title (extraSid 2206): it never brings a second fighter.
    const std::vector<Case> cases = {
        {"no bouts", {{1101, 100, 2, 2206}}, {{1201, 100, 2, 2206}}, {}, {}},
        {"both out: both bring their next member",
         {{1101, 100, 2, 2206}, {1102, 200, 2, 2206}},
         {{1201, 100, 2, 2206}, {1202, 300, 2, 2206}},
         {{0, 0}, {50, 0}},
         {"1101 1/1 100>0 w0 i0 max100 | 1201 1/1 100>0 w0 i0 max100",
          "1102 1/0 200>50 w0 i0 max200 | 1202 1/1 300>0 w0 i0 max300"}},
        {"the left stays, whatever its count, from the hp it kept",
         {{1101, 1000, 1, 2206}},
         {{1201, 400, 1, 2206}, {1202, 300, 1, 2206}},
         {{500, 0}, {200, 0}},
         {"1101 1/0 1000>500 w0 i0 max1000 | 1201 1/1 400>0 w0 i0 max400",
          "1101 0/0 500>200 w1 i0 max1000 | 1202 1/1 300>0 w0 i0 max300"}},
        {"both stay on",
         {{1101, 900, 0, 2206}},
         {{1201, 800, 0, 2206}},
         {{600, 500}, {300, 0}},
         {"1101 1/0 900>600 w0 i0 max900 | 1201 1/0 800>500 w0 i0 max800",
          "1101 0/0 600>300 w1 i0 max900 | 1201 0/1 500>0 w1 i0 max800"}},
        {"office 2,500 on 3,000,000,001; an item adds its own share",
         {{1101, 3'000'000'001LL, 2, 2206, 0, 0, 2500}},
         {{1201, 1'000'000, 2, 2206, 0, 5802, 1500, 1000}},
         {{0, 7}},
         {"1101 1/1 3000000001>0 w0 i0 max3750000001 | 1201 1/0 1000000>7 w0 i5802 max1250000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::CompiledDuels got = game::compileCampFight(compileFixture(c.left, c.right, c.bouts));
        EXPECT_TRUE(got.complete);
        EXPECT_EQ(test::duelScript(got), c.expected);
    }
}

TEST_F(CampFightCompileTest, BoutsOutrunningASideStopWithALoggedErrorKeepingThePairsSoFar) {
    // Bout 1 takes the left's one member from 100 to 0, so bout 2 has nobody to send in. His count
    // of 2 does not bring him back.
    const game::CompiledDuels got = game::compileCampFight(compileFixture(
        {{1101, 100, 2, 2206}}, {{1201, 90, 2, 2206}, {1202, 90, 2, 2206}}, {{0, 10}, {5, 0}, {1, 0}}));
    EXPECT_FALSE(got.complete);
    // The pair compiled before the stop is kept, and neither later bout adds one.
    EXPECT_EQ(test::duelScript(got),
              (std::vector<std::string>{"1101 1/1 100>0 w0 i0 max100 | 1201 1/0 90>10 w0 i0 max90"}));
    EXPECT_TRUE(log().contains("camp war fight: bout 2 of 3 finds no fighter left on the left side"));
}

TEST_F(CampFightCompileTest, PropertiesHoldOverGeneratedFights) {
    std::mt19937_64 rng(9104);
    // Hp runs up to five billion, past 32 bits, and the retainer title varies from 2200 to 2206 so
    // that no single title decides the outcome.
    auto team = [&rng](std::int32_t base) {
        std::vector<test::DuelMember> out;
        const int n = 1 + static_cast<int>(rng() % 5);
        for (int i = 0; i < n; ++i)
            out.push_back({base + i, 1 + static_cast<std::int64_t>(rng() % 5'000'000'000ULL),
                           static_cast<std::int32_t>(rng() % 3), 2200 + static_cast<std::int32_t>(rng() % 7),
                           0, rng() % 2 ? 5801 : 0, static_cast<std::int32_t>(rng() % 3000),
                           static_cast<std::int32_t>(rng() % 3000), static_cast<std::int32_t>(rng() % 2000)});
        return out;
    };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto left = team(1101), right = team(1201);
        // The server's rule: the stronger keeps the difference, equals fall together.
        FightBouts bouts;
        std::size_t a = 0, b = 0;
        std::int64_t ha = left[0].hp, hb = right[0].hp;
        while (a < left.size() && b < right.size()) {
            // Taking the smaller hp from both brings at least one to 0: 1000 against 400 leaves
            // 600 and 0. Each bout therefore retires a member, and the loop must end.
            const std::int64_t d = std::min(ha, hb);
            ha -= d;
            hb -= d;
            // The bout is recorded before the next member's hp is loaded; the other way round, a
            // fallen fighter would be logged with his successor's full hp.
            bouts.emplace_back(ha, hb);
            // The index moves on only when the fighter is down. After the last member it equals
            // the size, so no hp is read and the loop ends.
            if (ha == 0 && ++a < left.size()) ha = left[a].hp;
            if (hb == 0 && ++b < right.size()) hb = right[b].hp;
        }
        const game::sc_BattleFight fight = compileFixture(left, right, bouts);
        // The whole reply is compared as JSON before and after, so a change to any field it writes
        // shows up.
        nlohmann::json before, after;
        fight.toJson(before);
        const game::CompiledDuels got = game::compileCampFight(fight);
        fight.toJson(after);
        EXPECT_EQ(before, after) << "the reply unchanged";
        ASSERT_TRUE(got.complete);
        ASSERT_EQ(got.steps.size(), bouts.size()) << "a pair a bout";
        for (const game::DuelPair& p : got.steps)
            for (const game::DuelStep* s : {&p.left, &p.right}) {
                // A member who has just entered has won nothing yet, and one who stays on has at
                // least one win behind him.
                EXPECT_EQ(s->wins == 0, s->typein == 1);
                EXPECT_FALSE(s->extra);
                // Counts are drawn from 0 to 2, so a strong member can win more bouts than his
                // count; that must not make him leave.
                EXPECT_NE(s->typeout, game::duelOut::kLeaves) << "a winner always stays";
            }
        EXPECT_EQ(test::duelScript(game::compileCampFight(fight)), test::duelScript(got))
            << "the same script twice";
    }
}

}  // namespace
