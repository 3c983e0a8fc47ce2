// The team duel compiler: a table of line-ups and logs with the script each must give, and
// properties over generated meetings (one pair a log entry, wins 0 exactly for an entrant, hp_max
// fixed per fighter, members strictly in order, an ambush retainer once and right after its main
// retainer, the reply left as it was).

#include "common/CommonTestSupport.h"
#include "support/DuelTestSupport.h"

#include "client/gameData/alliance/teamDuelCompiler.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using game::p_alliancefight_review_alliance;
using game::p_alliancefight_review_log;
using game::p_alliancefight_review_member;

using M = test::DuelMember;

p_alliancefight_review_alliance side(const std::vector<M>& ms) {
    return test::duelSide(ms);
}
// A log entry holds the hp left on the left and on the right after one duel, not the damage.
std::vector<p_alliancefight_review_log> logsOf(const std::vector<std::pair<std::int64_t, std::int64_t>>& hp) {
    return test::duelLogs(hp);
}
// One line a pair, left | right. A side reads: retainer, how it enters / how it leaves, hp before
// > after, w its earlier wins, x for an ambush, i its item, max its full hp. Entering is 1 for a
// newcomer and 0 for one staying on; leaving is 0 for staying, 1 for knocked out and 2 for having
// used up its wins.
std::vector<std::string> script(const game::CompiledDuels& c) {
    return test::duelScript(c);
}

class TeamDuelCompilerTest : public test::CommonTest {};

TEST_F(TeamDuelCompilerTest, ScriptsOfTheTable) {
    struct Case {
        const char* name;
        std::vector<M> left, right;
        // The hp after each duel; the compiler has to work out from them who fought.
        std::vector<std::pair<std::int64_t, std::int64_t>> logs;
        std::vector<std::string> expected;
    };
    // In the case where both win, 1001 may win once and leaves with 30 hp, while 2001 may win
    // twice and stays, entering the next duel with its 40 hp and w1. In the first ambush case the
    // bonus of 1500 lifts both maxima by 15%, 100 to 115 and 80 to 92, and the item is shown on
    // the main retainer only.
    const std::vector<Case> cases = {
        {"no entries", {{1001, 100}}, {{2001, 100}}, {}, {}},
        {"both knocked out: both bring their next",
         {{1001, 100}, {1002, 200}},
         {{2001, 100}, {2002, 300}},
         {{0, 0}, {50, 0}},
         {"1001 1/1 100>0 w0 i0 max100 | 2001 1/1 100>0 w0 i0 max100",
          "1002 1/0 200>50 w0 i0 max200 | 2002 1/1 300>0 w0 i0 max300"}},
        {"both won: each stays or leaves by its own count",
         {{1001, 100, 1}, {1002, 60}},
         {{2001, 100, 2}},
         {{30, 40}, {10, 0}},
         {"1001 1/2 100>30 w0 i0 max100 | 2001 1/0 100>40 w0 i0 max100",
          "1002 1/0 60>10 w0 i0 max60 | 2001 0/1 40>0 w1 i0 max100"}},
        {"fightCount 3 winning thrice",
         {{1001, 1000, 3}},
         {{2001, 100}, {2002, 100}, {2003, 100}, {2004, 100}},
         {{900, 0}, {800, 0}, {700, 0}},
         {"1001 1/0 1000>900 w0 i0 max1000 | 2001 1/1 100>0 w0 i0 max100",
          "1001 0/0 900>800 w1 i0 max1000 | 2002 1/1 100>0 w0 i0 max100",
          "1001 0/2 800>700 w2 i0 max1000 | 2003 1/1 100>0 w0 i0 max100"}},
        {"counts 0 and 1 leave after the first win",
         {{1001, 100, 0}, {1002, 100}},
         {{2001, 100, 1}, {2002, 100}},
         {{5, 5}, {0, 0}},
         {"1001 1/2 100>5 w0 i0 max100 | 2001 1/2 100>5 w0 i0 max100",
          "1002 1/1 100>0 w0 i0 max100 | 2002 1/1 100>0 w0 i0 max100"}},
        {"an ambush after a knock-out, then the next member",
         {{1001, 100, 2, 1501, 80, 5804, 1500}, {1002, 50}},
         {{2001, 500, 5}},
         {{0, 400}, {0, 320}, {0, 100}},
         {"1001 1/1 100>0 w0 i5804 max115 | 2001 1/0 500>400 w0 i0 max500",
          "1501 1/1 80>0 w0 x i0 max92 | 2001 0/0 400>320 w1 i0 max500",
          "1002 1/1 50>0 w0 i0 max50 | 2001 0/0 320>100 w2 i0 max500"}},
        {"an ambush after leaving with the permitted wins",
         {{1001, 100, 1, 1501, 80, 5804}},
         {{2001, 40}, {2002, 90}},
         {{60, 0}, {0, 10}},
         {"1001 1/2 100>60 w0 i5804 max100 | 2001 1/1 40>0 w0 i0 max40",
          "1501 1/1 80>0 w0 x i0 max80 | 2002 1/0 90>10 w0 i0 max90"}},
        {"hp above 2^31",
         {{1001, 5'000'000'000LL}},
         {{2001, 4'000'000'000LL}, {2002, 3'000'000'000LL}},
         {{1'000'000'000LL, 0}, {0, 2'147'483'648LL}},
         {"1001 1/0 5000000000>1000000000 w0 i0 max5000000000 | 2001 1/1 4000000000>0 w0 i0 max4000000000",
          "1001 0/1 1000000000>0 w1 i0 max5000000000 | 2002 1/0 3000000000>2147483648 w0 i0 max3000000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::CompiledDuels got = game::compileTeamDuel(side(c.left), side(c.right), logsOf(c.logs));
        // An empty log, or one that ends with fighters left on both sides, still counts as
        // complete.
        EXPECT_TRUE(got.complete);
        EXPECT_EQ(script(got), c.expected);
    }
}

TEST_F(TeamDuelCompilerTest, HpMaxIsTheFlooredBaseWithBothBonuses) {
    // The two bonuses are added first and count in ten-thousandths: 1,000,000 x (10,000 + 500 +
    // 1,000) / 10,000 = 1,150,000.
    EXPECT_EQ(game::duelHpMax(1'000'000, 500, 1'000), 1'150'000);
    EXPECT_EQ(game::duelHpMax(999, 1'500, 0), 1'148);  // 1148.85
    EXPECT_EQ(game::duelHpMax(6'000'000'000LL, 1'500, 1'000), 7'500'000'000LL);
    // The plain product, 4e18 x 15,000, is far beyond 64 bits although the result of 6e18 fits, so
    // the multiplication must not be done directly in std::int64_t.
    EXPECT_EQ(game::duelHpMax(4'000'000'000'000'000'000LL, 5'000, 0), 6'000'000'000'000'000'000LL)
        << "no wrap in the product";
    const game::DuelStep s =
        game::makeStep(1, -1, side({{1001, 1'000'000, 2, 0, 0, 5801, 500, 1'000}}).members[0], false);
    EXPECT_EQ(s.hp_max, 1'150'000);
    // The bonuses raise only the maximum; the fighter enters with its base hp.
    EXPECT_EQ(s.hp, 1'000'000);
}

TEST_F(TeamDuelCompilerTest, ALogOutrunningASideStopsWithALoggedErrorKeepingThePairsSoFar) {
    // The only left fighter falls in the first duel, so the second entry has nobody for that side.
    // Compiling stops there, and the third entry is not tried.
    const game::CompiledDuels got = game::compileTeamDuel(side({{1001, 100}}), side({{2001, 90}, {2002, 90}}),
                                                          logsOf({{0, 10}, {5, 0}, {1, 0}}));
    EXPECT_FALSE(got.complete);
    EXPECT_EQ(script(got),
              (std::vector<std::string>{"1001 1/1 100>0 w0 i0 max100 | 2001 1/0 90>10 w0 i0 max90"}));
    // The message counts duels from 1 and names the side that ran out.
    EXPECT_TRUE(log().contains("duel 2 of 3 finds no fighter left on the left side"));
}

// ---- generated meetings ----

struct Fighter {
    // Index into the side's members; a main retainer and its ambush share it and differ by extra.
    std::size_t member;
    bool extra;
    std::int64_t hp;
    int wins = 0;
    int count;
};

// Fights a meeting by the server's rule: the stronger keeps the difference, equals fall together.
std::vector<std::pair<std::int64_t, std::int64_t>> fight(const p_alliancefight_review_alliance& l,
                                                         const p_alliancefight_review_alliance& r,
                                                         std::mt19937_64& rng) {
    // Lines a side up in fighting order, with an ambush directly behind its main retainer and
    // under the same limit of wins.
    auto queue = [](const p_alliancefight_review_alliance& a) {
        std::deque<Fighter> q;
        for (std::size_t i = 0; i < a.members.size(); ++i) {
            // A count of 0 fights like a count of 1: the fighter leaves after its first win.
            const int count = std::max(1, a.members[i].fightCount);
            q.push_back({i, false, a.members[i].fightpower, 0, count});
            if (a.members[i].menkeID_extra > 0)
                q.push_back({i, true, a.members[i].fightpower_extra, 0, count});
        }
        return q;
    };
    std::deque<Fighter> a = queue(l), b = queue(r);
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    while (!a.empty() && !b.empty()) {
        // Taking the smaller hp from both brings at least one of them to 0, so each pass removes a
        // fighter and the loop must end.
        const std::int64_t d = std::min(a.front().hp, b.front().hp);
        a.front().hp -= d;
        b.front().hp -= d;
        out.emplace_back(a.front().hp, b.front().hp);
        for (std::deque<Fighter>* q : {&a, &b}) {
            // The win is counted only for a survivor, as the hp test comes first. With a count of
            // 2, the first win gives 1 < 2 and the fighter stays; the second gives 2 < 2, which is
            // false, and it leaves.
            if (q->front().hp > 0 && ++q->front().wins < q->front().count) continue;
            q->pop_front();
        }
    }
    // Roughly one meeting in four is cut short. The new length lies between 1 and the full size,
    // so a log is not cut to nothing.
    if (!out.empty() && rng() % 4 == 0) out.resize(rng() % out.size() + 1);  // a log cut anywhere
    return out;
}

p_alliancefight_review_alliance generated(std::mt19937_64& rng, char tag) {
    p_alliancefight_review_alliance a;
    const int n = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < n; ++i) {
        p_alliancefight_review_member m;
        // The tag and the index make a name unique within its side. The property checks find
        // members by name, so they depend on this.
        m.name = std::string(1, tag) + std::to_string(i);
        m.menkeID = 1000 + i;
        // Between 1 and 6,000,000,000: not zero, and often beyond 32 bits.
        m.fightpower = 1 + static_cast<std::int64_t>(rng() % 6'000'000'000ULL);
        // From 0 to 3, so the count of 0 comes up as well.
        m.fightCount = static_cast<std::int32_t>(rng() % 4);
        if (rng() % 2) {
            m.menkeID_extra = 1500 + i;
            m.fightpower_extra = 1 + static_cast<std::int64_t>(rng() % 3'000'000'000ULL);
            m.usedItems = 5804;
        }
        m.addition_office = static_cast<std::int32_t>(rng() % 1600);
        m.addition_inc = static_cast<std::int32_t>(rng() % 1100);
        a.members.push_back(m);
    }
    return a;
}

TEST_F(TeamDuelCompilerTest, PropertiesHoldOverGeneratedMeetings) {
    // A fixed seed gives the same meetings on each run, so the round named in a failure can be
    // repeated. Adding or moving a draw changes all the meetings after it.
    std::mt19937_64 rng(20261228);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const p_alliancefight_review_alliance left = generated(rng, 'L'), right = generated(rng, 'R');
        const std::vector<p_alliancefight_review_log> logs = logsOf(fight(left, right, rng));
        // A copy taken before compiling, compared at the end to show that the compiler left its
        // input alone.
        nlohmann::json before;
        left.toJson(before["l"]);
        right.toJson(before["r"]);
        const game::CompiledDuels got = game::compileTeamDuel(left, right, logs);
        ASSERT_TRUE(got.complete);
        ASSERT_EQ(got.steps.size(), logs.size()) << "one pair an entry";
        for (int sideNo = 0; sideNo < 2; ++sideNo) {
            const p_alliancefight_review_alliance& team = sideNo == 0 ? left : right;
            // Keyed by the address of the info, which stands for one fighter. got keeps the infos
            // alive through the checks, so an address cannot be reused for another.
            std::map<const game::DuelStepInfo*, std::int64_t> hpMax;
            std::map<std::string, int> ambushes;
            // Moves only forward. A member out of order is not found again, and the index runs to
            // the end, where the assertion below fails.
            std::size_t memberAt = 0;
            const game::DuelStep* previous = nullptr;
            for (const game::DuelPair& p : got.steps) {
                const game::DuelStep& s = sideNo == 0 ? p.left : p.right;
                EXPECT_EQ(s.wins == 0, s.typein == 1);
                // emplace keeps the first hp_max stored for a fighter and tells whether the
                // fighter is new, which serves both checks below.
                auto [it, fresh] = hpMax.emplace(s.info.get(), s.hp_max);
                EXPECT_EQ(it->second, s.hp_max) << "hp_max fixed per fighter";
                if (s.typein == 0) {
                    ASSERT_NE(previous, nullptr);
                    EXPECT_EQ(previous->info, s.info) << "a fighter staying on shares its info";
                    EXPECT_EQ(s.hp, previous->hp_next);
                } else {
                    // A newcomer must bring an info of its own, so an ambush may not share that of
                    // its main retainer.
                    EXPECT_TRUE(fresh);
                }
                // Members strictly in order: the current one, or the very next.
                while (memberAt < team.members.size() && team.members[memberAt].name != s.info->m.name)
                    ++memberAt;
                ASSERT_LT(memberAt, team.members.size());
                // When the name changes, the one before must belong to the member directly in
                // front, so no member is skipped. memberAt has moved past that member and is at
                // least 1 here.
                if (previous && previous->info->m.name != s.info->m.name) {
                    EXPECT_EQ(team.members[memberAt - 1].name, previous->info->m.name);
                }
                // Only the ambush's entry is checked, as it may win and stay on for several pairs.
                if (s.extra && s.typein == 1) {
                    EXPECT_EQ(++ambushes[s.info->m.name], 1) << "an ambush once";
                    ASSERT_NE(previous, nullptr);
                    EXPECT_FALSE(previous->extra);
                    EXPECT_EQ(previous->info->m.name, s.info->m.name) << "right after its main";
                    EXPECT_EQ(s.info->item, 0);
                    EXPECT_EQ(s.info->baseHp, s.info->m.fightpower_extra);
                }
                previous = &s;
            }
        }
        nlohmann::json after;
        left.toJson(after["l"]);
        right.toJson(after["r"]);
        EXPECT_EQ(before, after) << "the reply unchanged";
        // Compiling again from the same input must give the same script, so nothing is carried
        // over from the first call.
        EXPECT_EQ(script(game::compileTeamDuel(left, right, logs)), script(got)) << "the same script twice";
    }
}

}  // namespace
