// The camp war's map with 500 cities of six neighbours and six slots each, one core: a reload of
// the war's state that moves every city to the other holder, applied and drawn (goal: under 500
// microseconds); the once-a-second tick of the map, which works out the attackable cities once
// (goal: under 100 microseconds); and the map's per-frame hook between ticks (goal: under 1
// microsecond).

#include "app/App.h"
#include "shipped_client.h"
#include "client/framework/uiManager.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduo.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

constexpr std::int32_t kCities = 500;

// Holder of city `id` in reply `flip`: every city alternates between the camps from one reply
// to the other; every tenth city is contested and every seventh protected.
game::sc_BattleGetInfo infoReply(bool flip) {
    game::sc_BattleGetInfo r;
    r.status = 2;
    r.isApplied = true;
    r.power = 10;
    r.campID = 1;
    r.countdown = 7200;
    r.buffs = {10, 20, 30, 40, 50, 60};
    for (std::int32_t camp : {1, 2}) {
        game::p_battle_camp c;
        c.campID = camp;
        c.score = 1000 * camp + (flip ? 1 : 0);
        for (std::int32_t id = 1; id <= kCities; ++id)
            if ((id % 2 == 1) == (camp == (flip ? 2 : 1))) c.citiesID.push_back(id);
        r.camps.push_back(c);
    }
    for (std::int32_t id = 1; id <= kCities; ++id) {
        game::p_battle_city c;
        c.cityID = id;
        c.status = id % 10 == 0 ? 2 : id % 7 == 0 ? 5 : 3;
        c.countdown = c.status == 5 ? 900 : 0;
        r.cities.push_back(c);
    }
    return r;
}

// The shipped client with the war model holding 500 cities on a grid, each linked to six
// others, and the map window open on them.
struct CampWarMap {
    CampWarMap() : shipped("bench-campwar") {
        if (!shipped.ok) return;
        game::gameDataManager->isLoggedIn = true;
        game::DwzhengduoData& w = *game::dwzhengduoData;
        w.init();
        w.cities.clear();
        for (std::int32_t id = 1; id <= kCities; ++id) {
            game::BattleCity c;
            c.id = id;
            c.name = "城" + std::to_string(id);
            c.type = id <= 2 ? 2 : 1;
            c.capacity = 6;
            c.x = 100 * ((id - 1) % 25);
            c.y = 100 * ((id - 1) / 25);
            for (std::int32_t step : {1, 2, 24, 25, 26, 50})
                c.nearbysID.push_back((id - 1 + step) % kCities + 1);
            w.cities[id] = c;
        }
        w.applyBattleInfo(infoReply(false));
        game::uiMgr->openUI("UIDWzhengduo", true);
        for (int i = 0; i < 3; ++i) shipped.client.frame();
        map = std::dynamic_pointer_cast<game::UIDWzhengduo>(game::uiMgr->getUI("UIDWzhengduo"));
    }
    // Whether the map opened; a benchmark without it is skipped with the reason.
    bool ready(benchmark::State& state) const {
        if (!map) state.SkipWithError("the map did not open");
        return map != nullptr;
    }
    bench::ShippedClient shipped;
    std::shared_ptr<game::UIDWzhengduo> map;
    const game::sc_BattleGetInfo replies[2] = {infoReply(true), infoReply(false)};
};

void BM_CampWarMapReload500Cities(benchmark::State& state) {
    CampWarMap world;
    if (!world.ready(state)) return;
    std::size_t i = 0;
    for (auto _ : state) {
        game::dwzhengduoData->applyBattleInfo(world.replies[i++ % 2]);
        world.map->refresh();
    }
    benchmark::DoNotOptimize(game::dwzhengduoData->cities.at(1).campID);
    state.counters["cities"] = kCities;
}
BENCHMARK(BM_CampWarMapReload500Cities)->Unit(benchmark::kMicrosecond);

void BM_CampWarMapTick500Cities(benchmark::State& state) {
    CampWarMap world;
    if (!world.ready(state)) return;
    std::size_t i = 0;
    for (auto _ : state) {
        // A city changes hands between ticks, as the server's pushes make it do.
        state.PauseTiming();
        game::dwzhengduoData->applyBattleInfo(world.replies[i++ % 2]);
        state.ResumeTiming();
        world.map->tick();
    }
    state.counters["cities"] = kCities;
}
BENCHMARK(BM_CampWarMapTick500Cities)->Unit(benchmark::kMicrosecond);

void BM_CampWarMapIdleFrame500Cities(benchmark::State& state) {
    CampWarMap world;
    if (!world.ready(state)) return;
    world.map->onUpdate();  // the tick of this second has run
    for (auto _ : state) world.map->onUpdate();
    state.counters["cities"] = kCities;
}
BENCHMARK(BM_CampWarMapIdleFrame500Cities);

}  // namespace
