// The activity shops and packs on one core: the store's per-frame limited-pack test over 200
// offers, 199 bought and the one for sale last so the test walks them all (goal: the whole
// per-frame tick under 2 microseconds), and the activity mall's lists built from 500 goods of
// every kind (goal: under 2 milliseconds).

#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/activityshop/activityShopRules.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerGlobals.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct ShopWorld {
    ShopWorld() {
        ctx.get<engine::Logger>().setQuiet(true);
        ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
        game::dataConfigMgr::loadAll(GAME_SOURCE_DIR "/data/config");
        game::gameDataManager->isLoggedIn = true;
    }
    engine::Context ctx;
    engine::ContextScope scope{ctx};
};

void BM_LimitedPackTest200Offers(benchmark::State& state) {
    ShopWorld world;
    game::GameDataManager& store = game::gameDataManager.get();
    std::vector<game::p_levelDirectWelfare> offers(200);
    for (std::size_t i = 0; i < offers.size(); ++i) {
        offers[i].chargeItemSid = static_cast<std::int32_t>(i);
        offers[i].isbuy = i + 1 < offers.size();
        offers[i].overTime = static_cast<std::int64_t>(store.serverTime * 1000) + 3'600'000;
    }
    store.setXianShiLiBaoData(offers);
    game::playerGlobals->isShowXianShiLiBaoIcon = true;
    for (auto _ : state) store.onUpdate();
    benchmark::DoNotOptimize(store.serverTime);
}
BENCHMARK(BM_LimitedPackTest200Offers)->Unit(benchmark::kMicrosecond);

void BM_MallBuiltFrom500Goods(benchmark::State& state) {
    ShopWorld world;
    const auto now = static_cast<std::int32_t>(game::gameDataManager->serverTime);
    // Skins, goods in item 7402, gold goods on sale, out of sale and without a time limit.
    const std::int32_t items[] = {7601, 7602, 5952, 5953, 5954};
    std::vector<game::p_zy_shopItem> goods(500);
    for (std::size_t i = 0; i < goods.size(); ++i) {
        game::p_zy_shopItem& g = goods[i];
        g.sid = static_cast<std::int32_t>(i);
        g.items = {items[i % 5], 1};
        g.countRemain = 5;
        g.startTime = i % 3 == 0 ? -1 : now - 100;
        g.endTime = i % 7 == 0 ? now - 1 : now + 100;
        g.currencyType = static_cast<std::int16_t>(i % 2 == 0 ? 7402 : 3);
        g.price = 100;
    }
    std::size_t listed = 0;
    for (auto _ : state) {
        const game::activityShopRules::MallLists lists = game::activityShopRules::buildMall(goods, now);
        listed = lists.skins.size() + lists.mallCurrency.size() + lists.goods.size();
        benchmark::DoNotOptimize(lists.goods.data());
    }
    state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_MallBuiltFrom500Goods)->Unit(benchmark::kMicrosecond);

}  // namespace
