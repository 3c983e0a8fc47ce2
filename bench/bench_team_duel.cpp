// The team duel compiler on one core: a meeting of 44 against 44 members, half of them with an
// ambush retainer, fought to 200 duels. Goal: one compile under 20 microseconds.

#include "client/gameData/alliance/teamDuelCompiler.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

game::p_alliancefight_review_alliance lineUp(char tag) {
    game::p_alliancefight_review_alliance a;
    for (int i = 0; i < 44; ++i) {
        game::p_alliancefight_review_member m;
        m.name = std::string(1, tag) + std::to_string(i);
        m.menkeID = 1000 + i;
        m.fightpower = 3'000'000'000LL + i;
        m.fightCount = 100;
        if (i % 2 == 0) {
            m.menkeID_extra = 1500 + i;
            m.fightpower_extra = 1'000'000'000LL;
            m.usedItems = 5804;
        }
        m.addition_office = 900;
        m.addition_inc = 1000;
        a.members.push_back(m);
    }
    return a;
}

// 200 duels: three of every four leave both fighters standing, the fourth knocks one side's out
// (the sides in turn), so fighters stay on, enter and bring their ambush retainers, and no side runs
// dry.
std::vector<game::p_alliancefight_review_log> duels() {
    std::vector<game::p_alliancefight_review_log> out(200);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const bool knockOut = i % 4 == 3;
        const bool leftFalls = (i / 4) % 2 == 1;
        out[i].fightpower1 = knockOut && leftFalls ? 0 : 2'000'000'000LL - static_cast<std::int64_t>(i);
        out[i].fightpower2 = knockOut && !leftFalls ? 0 : 1'500'000'000LL - static_cast<std::int64_t>(i);
    }
    return out;
}

void BM_TeamDuelCompile44Against44(benchmark::State& state) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    ctx.get<engine::Logger>().setQuiet(true);
    const auto left = lineUp('L'), right = lineUp('R');
    const auto logs = duels();
    for (auto _ : state) {
        game::CompiledDuels c = game::compileTeamDuel(left, right, logs);
        if (!c.complete || c.steps.size() != logs.size())
            state.SkipWithError("the meeting did not compile whole");
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_TeamDuelCompile44Against44)->Unit(benchmark::kMicrosecond);

}  // namespace
