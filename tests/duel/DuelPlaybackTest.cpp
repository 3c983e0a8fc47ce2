// The shared team duel playback's timelines: how long each phase of each pair lasts, for scripts
// of both wars, and that the two sides' timelines stay in step for generated scripts.

#include "common/CommonTestSupport.h"
#include "support/DuelTestSupport.h"

#include "client/ui/duel/duelPlayback.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using game::duel::Phase;

// Ten significant digits drop the rounding noise that adding binary fractions leaves, so a length
// of 2.1 prints as "2.1" and lengths can be compared as text.
std::string seconds(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", d);
    return buf;
}

// "enter bonus box taunt strike leave" of each pair, in seconds, for one side.
std::vector<std::string> phaseLengths(const game::duel::Timeline& t, std::size_t pairs) {
    // An entry's index is its pair's index, and zero pairs give an empty list, which is what the
    // "no duels" case expects.
    std::vector<std::string> out;
    for (std::size_t n = 0; n < pairs; ++n) {
        std::string line;
        for (Phase p : {Phase::Enter, Phase::Bonus, Phase::Box, Phase::Taunt, Phase::Strike, Phase::Leave})
            line += (line.empty() ? "" : " ") + seconds(t.length(p, static_cast<int>(n)));
        out.push_back(line);
    }
    return out;
}

class DuelPlaybackTest : public test::CommonTest {
protected:
    // The same rules go to the playback and to the compile. prepare hands over the compiled pairs
    // and has to come before build. The result holds the left side's timeline at 0 and the right's
    // at 1, and it is used after the local playback is gone.
    std::array<game::duel::Timeline, 2> timelines(const game::p_alliancefight_review_alliance& l,
                                                  const game::p_alliancefight_review_alliance& r,
                                                  const std::vector<game::p_alliancefight_review_log>& logs,
                                                  const game::DuelRules& rules) {
        game::duel::DuelPlayback playback(nullptr, script_, rules);
        playback.prepare(l, r, game::compileDuels(l, r, logs, rules));
        return playback.build();
    }
    game::duel::DuelScript script_;  // shows nothing
};

// One expected list serves both sides, since a phase that only one side needs still takes the same
// time on the other. In the last case the box is the right's and the taunt the left's, yet both
// timelines must show 2 and 2.1.
TEST_F(DuelPlaybackTest, PhaseLengthsOfTheTable) {
    struct Case {
        const char* name;
        game::DuelRules rules;
        std::vector<test::DuelMember> left, right;
        std::vector<std::pair<std::int64_t, std::int64_t>> logs;
        std::vector<std::string> expected;
    };
    // A length of 0 means the phase is skipped. In the case where neither enters, hp of 900 and
    // then 800 keeps both fighters standing, so the second pair is a bare strike of 3.15; at 0 and
    // 0 both fall, which brings back a leave of 0.5. The last pair's strike takes 3.25 instead of
    // 3.15.
    const std::vector<Case> cases = {
        {"no duels", game::duelRules::kAllianceWar, {{1001, 100}}, {{2001, 100}}, {}, {}},
        {"alliance war: bonus, box and taunt; a fighter staying on; an ambush; a leave",
         game::duelRules::kAllianceWar,
         {{1001, 1000, 3, 0, 0, 5801, 500, 1000}},
         {{2001, 100, 2, 0, 0, 0, 0, 0, 300}, {2002, 100, 2, 2501, 50}},
         {{900, 0}, {800, 0}, {700, 0}},
         {"0.5 1 2 2.1 3.15 0.5", "0.5 1 0 0 3.15 0.5", "0.5 1 0 0 3.25 1"}},
        {"camp war: neither enters, then both fall",
         game::duelRules::kCampWar,
         {{1101, 1000, 1, 2206}},
         {{1201, 1000, 1, 2206}},
         {{900, 900}, {800, 800}, {0, 0}},
         {"0.5 0 0 0 3.15 0", "0 0 0 0 3.15 0", "0 0 0 0 3.25 0.5"}},
        {"camp war: a box only on the right, a taunt only on the left",
         game::duelRules::kCampWar,
         {{1101, 1000, 1, 2206, 0, 0, 0, 0, 2000}},
         {{1201, 1000, 1, 2206, 0, 5806, 0, 1500}},
         {{0, 10}},
         {"0.5 0 2 2.1 3.25 0.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto t =
            timelines(test::duelSide(c.left), test::duelSide(c.right), test::duelLogs(c.logs), c.rules);
        EXPECT_EQ(phaseLengths(t[0], c.logs.size()), c.expected) << "left";
        EXPECT_EQ(phaseLengths(t[1], c.logs.size()), c.expected) << "right";
        // The opening belongs to no pair, hence the index -1, and it lasts 0.1 even when there are
        // no duels.
        EXPECT_EQ(seconds(t[0].length(Phase::Opening, -1)), "0.1");
        EXPECT_EQ(seconds(t[1].length(Phase::Opening, -1)), "0.1");
    }
}

TEST_F(DuelPlaybackTest, BothSidesStayInStepForGeneratedScriptsOfBothWars) {
    std::mt19937_64 rng(30047);
    // A team has one to six members with hp of 1 to 1000, so it is never empty and never starts
    // with a fallen fighter.
    auto team = [&rng](std::int32_t base) {
        std::vector<test::DuelMember> out;
        const int n = 1 + static_cast<int>(rng() % 6);
        for (int i = 0; i < n; ++i)
            out.push_back({base + i, 1 + static_cast<std::int64_t>(rng() % 1000),
                           static_cast<std::int32_t>(rng() % 4), rng() % 2 ? 1500 + i : 0,
                           1 + static_cast<std::int64_t>(rng() % 500),
                           static_cast<std::int32_t>(rng() % 3 ? 0 : 5801 + rng() % 6),
                           static_cast<std::int32_t>(rng() % 2 ? 0 : rng() % 3000),
                           static_cast<std::int32_t>(rng() % 2 ? 0 : rng() % 3000),
                           static_cast<std::int32_t>(rng() % 2 ? 0 : rng() % 3000)});
        return out;
    };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const game::DuelRules rules = round % 2 ? game::duelRules::kCampWar : game::duelRules::kAllianceWar;
        const auto l = test::duelSide(team(1001)), r = test::duelSide(team(2001));
        // These results are drawn without regard to the members' hp or number, and there may be
        // none at all.
        std::vector<std::pair<std::int64_t, std::int64_t>> hp;
        for (int n = static_cast<int>(rng() % 12); n > 0; --n)
            hp.emplace_back(rng() % 3 ? static_cast<std::int64_t>(rng() % 100) : 0, rng() % 3 ? 5 : 0);
        const auto logs = test::duelLogs(hp);
        const auto t = timelines(l, r, logs, rules);
        // Pairs are counted from the compiled steps because random bouts need not match what the
        // sides can field.
        const std::size_t pairs = game::compileDuels(l, r, logs, rules).steps.size();
        EXPECT_EQ(phaseLengths(t[0], pairs), phaseLengths(t[1], pairs));
        // The total also catches a difference outside the pairs' six phases, such as one in the
        // opening.
        EXPECT_EQ(seconds(t[0].length()), seconds(t[1].length()));
    }
}

}  // namespace
