// The team duel compiler and the shared playback on one core. The alliance war: a meeting of 44
// against 44 members, half of them with an ambush retainer, fought to 200 duels; goals: one
// compile under 20 microseconds, under 1 ms with both playback sequences built. The camp war: a
// fight of 30 against 30 members, 60 bouts; goals: 10 microseconds, 1 ms with the sequences.

#include "client/gameData/alliance/teamDuelCompiler.h"
#include "client/gameData/dwzhengduo/campFightCompiler.h"
#include "client/ui/duel/duelPlayback.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>

#include <array>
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

// ---- both sequences, and the camp war's fight ----

// Goal: the meeting compiled and both sequences built under 1 ms.
void BM_TeamDuelCompileAndSequences44Against44(benchmark::State& state) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    ctx.get<engine::Logger>().setQuiet(true);
    const auto left = lineUp('L'), right = lineUp('R');
    const auto logs = duels();
    game::duel::DuelScript script;  // shows nothing
    for (auto _ : state) {
        game::duel::DuelPlayback playback(nullptr, script, game::duelRules::kAllianceWar);
        playback.play(left, right, game::compileTeamDuel(left, right, logs));
        if (!playback.playing()) state.SkipWithError("nothing to play");
        playback.stop();
        engine::tweens->update(0);  // sweeps the stopped sequences, as the next frame would
    }
}
BENCHMARK(BM_TeamDuelCompileAndSequences44Against44)->Unit(benchmark::kMicrosecond);

// The camp war: 30 against 30 members with office, item and debuff bonuses, 60 bouts: a third
// knocks out the left fighter, a third the right one, a third leaves both standing.
game::sc_BattleFight campFight() {
    game::sc_BattleFight f;
    for (auto* side : {&f.left, &f.right}) {
        side->name = side == &f.left ? "王大人" : "李大人";
        side->area = side == &f.left ? 1 : 2;
        side->fightpower = 5601;
        for (int i = 0; i < 30; ++i) {
            game::p_alliancefight_review_member m;
            m.name = side->name;
            m.menkeID = 1101 + i;
            m.menkeID_extra = 2206;
            m.fightpower = 3'000'000'000LL + i;
            m.usedItems = i % 3 == 0 ? 5802 : 0;
            m.addition_office = 2500;
            m.addition_inc = i % 3 == 0 ? 2000 : 0;
            m.addition_dec = i % 4 == 0 ? 1000 : 0;
            side->members.push_back(m);
        }
    }
    f.logs.resize(60);
    for (std::size_t i = 0; i < f.logs.size(); ++i) {
        f.logs[i].fightpower1 = i % 3 == 0 ? 0 : 2'000'000'000LL - static_cast<std::int64_t>(i);
        f.logs[i].fightpower2 = i % 3 == 1 ? 0 : 1'500'000'000LL - static_cast<std::int64_t>(i);
    }
    f.iswin = true;
    f.score = 10;
    return f;
}

// Goal: under 10 microseconds.
void BM_CampFightCompile30Against30(benchmark::State& state) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    ctx.get<engine::Logger>().setQuiet(true);
    const game::sc_BattleFight fight = campFight();
    for (auto _ : state) {
        game::CompiledDuels c = game::compileCampFight(fight);
        if (!c.complete || c.steps.size() != fight.logs.size())
            state.SkipWithError("the fight did not compile whole");
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_CampFightCompile30Against30)->Unit(benchmark::kMicrosecond);

// Goal: the fight compiled and both sequences built under 1 ms.
void BM_CampFightCompileAndSequences30Against30(benchmark::State& state) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    ctx.get<engine::Logger>().setQuiet(true);
    const game::sc_BattleFight fight = campFight();
    game::duel::DuelScript script;  // shows nothing
    for (auto _ : state) {
        game::duel::DuelPlayback playback(nullptr, script, game::duelRules::kCampWar);
        playback.play(fight.left, fight.right, game::compileCampFight(fight));
        if (!playback.playing()) state.SkipWithError("nothing to play");
        playback.stop();
        engine::tweens->update(0);  // sweeps the stopped sequences, as the next frame would
    }
}
BENCHMARK(BM_CampFightCompileAndSequences30Against30)->Unit(benchmark::kMicrosecond);

}  // namespace
