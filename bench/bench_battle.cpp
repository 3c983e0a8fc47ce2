// The soldier battle, on one core: 48 figures against 48 played to the end at 60 frames a
// second, each frame every figure's state machine and the battle's drain. Goal: under 50
// microseconds a frame. The benchmark checks that the battle ends and reports the frames it took.

#include "client/gameData/gameDataManager.h"
#include "client/unit/soilder/SoilderBattle.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Plays whole battles with no UI behind them: a stub host hands the battle bare animated objects
// and drops its audio calls, and a detached window supplies the position nodes. Each iteration
// builds host, window and battle with timing paused, then times frames until the battle's fightEnd
// call sets the flag that the loop polls.
struct QuietHost : game::SoilderBattleHost {
    std::shared_ptr<engine::GameObject> instSoilderModel(std::string_view model,
                                                         engine::GameObject& parent) override {
        auto figure = engine::GameObject::create(std::string(model), &parent);
        figure->addComponent<engine::Animator>();
        return figure;
    }
    void playFightEffectAudio() override {}
    void showEnemyStrength(std::int64_t v) override { benchmark::DoNotOptimize(v); }
    void showSelfStrength(std::int64_t v) override { benchmark::DoNotOptimize(v); }
    void fightEnd() override { ended = true; }
    bool ended = false;
};

std::shared_ptr<engine::GameObject> battlefield() {
    auto window = engine::GameObject::createDetached("window");
    auto* field = engine::GameObject::create("fightPanel", window.get()).get();
    auto* enemy = engine::GameObject::create("enemyRoot", field).get();
    auto* self = engine::GameObject::create("selfRoot", field).get();
    for (int i = 1; i <= 48; ++i) {
        // Eight columns 60 apart, centred on zero, using integer division for the row: i = 10
        // gives column 1 and row 1, so x = -150 and y = 40. The self side takes the same x with y
        // negated.
        const float x = static_cast<float>(((i - 1) % 8) * 60 - 210);
        const float y = static_cast<float>(((i - 1) / 8) * 40);
        engine::GameObject::create("pos" + std::to_string(i), enemy)->setPosition({x, y, 0});
        engine::GameObject::create("pos" + std::to_string(i), self)->setPosition({x, -y, 0});
    }
    engine::GameObject::create("center", field)->setPosition({-6, 120, 0});
    return window;
}

void BM_SoldierBattle48Against48(benchmark::State& state) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    ctx.get<engine::Logger>().setQuiet(true);
    ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
    game::gameDataManager.get();
    constexpr double kFrame = 1.0 / 60.0;
    std::int64_t frames = 0;
    bool allEnded = true;
    for (auto _ : state) {
        state.PauseTiming();
        QuietHost host;
        auto window = battlefield();
        auto battle = std::make_unique<game::SoilderBattle>(host, window.get());
        battle->spawnSoilders(10'000'000, "liumang_front", 4'800'000);
        battle->fightStart(1, 10'000'000, 1'000'003);
        state.ResumeTiming();
        int n = 0;
        // The cap of 3600 frames, one simulated minute, stops a battle that never ends from
        // hanging the run; it then leaves ended false.
        while (!host.ended && n < 60 * 60) {
            engine::frameLoop->step(kFrame, [&] { battle->update(kFrame); });
            ++n;
        }
        frames += n;
        allEnded = allEnded && host.ended;
        state.PauseTiming();
        // The battle holds a raw window pointer and was built on the host, so it goes before both.
        battle.reset();
        window.reset();
        state.ResumeTiming();
    }
    if (!allEnded) state.SkipWithError("a battle did not end");
    // Averaged over iterations: 3 battles of 900 frames each report 900.
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // An inverted rate, so seconds per frame: 9000 frames in 0.45 s give 50 microseconds.
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SoldierBattle48Against48)->Unit(benchmark::kMillisecond);

}  // namespace
