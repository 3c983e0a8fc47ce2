// The cost of a frame, on one core:
//   - one gameMain.update() with nothing open: under 2 microseconds;
//   - a busy frame: one gameMain.update() and one engine frame of the shipped client (its data and
//     bundles), logged in, with the store's countdowns running (the affairs count, the heartbeat)
//     and twenty windows open (popups and item windows): under 100 microseconds.
// The busy frame checks that the windows stay open and the countdown moves.

#include "app/App.h"
#include "shipped_client.h"
#include "client/framework/gameMain.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/player/governmentMsgs.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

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

// Windows that exist today and stay open until closed; the non-singleton ones twice.
constexpr const char* kWindows[] = {
    "UIItem",       "UIItemDetail",       "UIItemCompose",      "UIChangeClothes",    "UIDuihuan",
    "UIShengBin",   "UIShengBinInfo",     "UIHuanYingGongGao",  "uiPopupTwoButtons",  "uiPopupSingleConfirm",
    "UIPopupInput", "UIPopupGouMaiTiShi", "uiPopupMultipleBuy", "uiPopupMultipleUse", "UIPopupItemUseBatch",
    "UIPopupEntry", "uiPopupUse",         "uiPopupUse",         "UIMenkeTips",        "UIMenkeTips",
};
constexpr int kWantOpen = 20;

void BM_BusyFrame(benchmark::State& state) {
    bench::ShippedClient shipped("bench-frame");
    if (!shipped.ok) {
        state.SkipWithError("the client did not set up");
        return;
    }
    app::App& client = shipped.client;

    game::GameDataManager& data = game::gameDataManager.get();
    data.isLoggedIn = true;
    data.playerInfo.level = 1;
    game::sc_governmentGET_GOVERNMENT_INFO affairs;
    affairs.count = 0;
    affairs.cd = 1e9;  // counts down every frame and never runs out in the run
    data.playerInfo.zhengwuData = affairs;

    for (const char* key : kWindows) game::uiMgr->openUI(key, true);
    for (int i = 0; i < 3; ++i) client.frame();
    // The windows of the list that are open (the login scene's own windows and toasts aside).
    auto openOfList = [] {
        int n = 0;
        for (const auto& w : game::uiMgr->openWindows())
            for (const char* key : kWindows)
                if (w.key == key) {
                    ++n;
                    break;
                }
        return n;
    };
    const int open = openOfList();
    if (open < kWantOpen) {
        state.SkipWithError(("only " + std::to_string(open) + " of the windows open").c_str());
        return;
    }

    const double cdBefore = data.playerInfo.zhengwuData->cd;
    for (auto _ : state) client.frame();
    if (openOfList() != open) state.SkipWithError("a window closed during the run");
    if (!(data.playerInfo.zhengwuData->cd < cdBefore)) state.SkipWithError("the countdown did not move");
    state.counters["windows"] = static_cast<double>(open);
}
BENCHMARK(BM_BusyFrame);

}  // namespace
