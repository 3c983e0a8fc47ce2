// The timed activities on one core: the store's per-frame tick with 100 running activities and
// 50 limited-time packs (goal: under 5 microseconds a frame), and one build of the residence's
// activity strip from that store (goal: under 50 microseconds).

#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/gameMain.h"
#include "client/gameData/activity/activityIcons.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerGlobals.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

game::p_rank_activity running(std::int32_t sid, bool flag) {
    game::p_rank_activity e;
    e.sid = sid;
    e.curState = 1;
    e.countdown = 345'600;
    e.cangetrankaward = flag;
    return e;
}

// 100 running entries over the families the tick counts and the strip reads, 49 bought packs
// and one still for sale at the end, so both passes walk everything.
struct ActivityWorld {
    ActivityWorld() {
        ctx.get<engine::Logger>().setQuiet(true);
        ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
        game::dataConfigMgr::loadAll(GAME_SOURCE_DIR "/data/config");
        game::GameDataManager& store = game::gameDataManager.get();
        store.isLoggedIn = true;
        game::ActivityLists& d = game::activityStore->activityData;
        std::vector<game::p_rank_activity>* families[] = {
            &d.ranklist,           &d.awardlist,        &d.recruitlist,
            &d.chargelist,         &d.allianceranklist, &d.serverActivityList,
            &d.festivalchargelist, &d.loginlist,        &d.festivalgolduselist};
        for (int i = 0; i < 90; ++i) families[i % 9]->push_back(running(1000 + i, i % 7 == 0));
        for (int i = 0; i < 10; ++i) {
            game::p_jijin_activity fund;
            fund.sid = 1201;
            fund.curState = 1;
            fund.countdown = 345'600;
            d.jijinList.push_back(fund);
        }
        std::vector<game::p_levelDirectWelfare> packs(50);
        for (std::size_t i = 0; i < packs.size(); ++i) {
            packs[i].isbuy = i + 1 < packs.size();
            packs[i].overTime = static_cast<std::int64_t>(store.serverTime * 1000) + 3'600'000;
        }
        store.setXianShiLiBaoData(packs);
        game::playerGlobals->isShowXianShiLiBaoIcon = true;
        ctx.get<game::FrameTime>().RealDetalTime = 1.0 / 60.0;
    }
    engine::Context ctx;
    engine::ContextScope scope{ctx};
};

void BM_ActivityTick100ActivitiesAnd50Packs(benchmark::State& state) {
    ActivityWorld world;
    game::GameDataManager& store = game::gameDataManager.get();
    for (auto _ : state) store.onUpdate();
    benchmark::DoNotOptimize(game::activityStore->activityData.ranklist.front().countdown);
}
BENCHMARK(BM_ActivityTick100ActivitiesAnd50Packs)->Unit(benchmark::kMicrosecond);

void BM_ActivityIconListBuild(benchmark::State& state) {
    ActivityWorld world;
    std::size_t icons = 0;
    for (auto _ : state) {
        const std::vector<game::ActivityIconEntry> list = game::activityIcons::getAllActivityIconData();
        icons = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["icons"] = static_cast<double>(icons);
}
BENCHMARK(BM_ActivityIconListBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
