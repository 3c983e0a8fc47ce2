// The cost of one gameMain.update() with nothing open. Goal: under 2 microseconds.

#include "client/framework/gameMain.h"
#include "client/gameData/gameDataManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_GameMainUpdate(benchmark::State& state) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    ctx.get<engine::Logger>().setQuiet(true);
    auto& clock = ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
    game::gameMain.get();
    game::gameDataManager.get();
    for (auto _ : state) {
        clock.advance(1.0 / 60.0);
        game::gameMain->update();
    }
    benchmark::DoNotOptimize(game::gameDataManager->serverTime);
}
BENCHMARK(BM_GameMainUpdate);

}  // namespace
