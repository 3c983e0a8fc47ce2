// The rank rush list with 100 races and a cumulative-value tier window with 50 tiers open at once,
// both redrawing their countdowns every frame: one whole client frame on one core; goal under
// 50 microseconds.

#include "app/App.h"
#include "list_cells.h"
#include "shipped_client.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/activity/activityMsgs.h"
#include "client/message/activity/rewardTierMsgs.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

std::string cellText(game::UIBase* window, std::size_t index, const std::string& node) {
    return bench::listCellText(window, "nodeWindow/list", index, node);
}

void BM_RankRushAndTierWindowsFrame(benchmark::State& state) {
    bench::ShippedClient shipped("bench-rankrush");
    if (!shipped.ok) {
        state.SkipWithError("the client did not set up");
        return;
    }
    app::App& client = shipped.client;
    game::gameDataManager->isLoggedIn = true;
    // One reading of the server time, scaled by 1000, is shared by the races and the tier
    // activity, so they are all built from the same instant.
    const auto nowMs = static_cast<std::int64_t>(game::gameDataManager->serverTime * 1000);

    // The last argument grows by 37 a row, from 86'400 for row 0 to 90'063 for row 99, so no two
    // races are given the same value.
    for (std::int32_t i = 0; i < 100; ++i)
        game::activityStore->activityData.ranklist.push_back(
            bench::runningEntry(i % 2 ? 108 : 107, nowMs, 86'400 + 37 * i));
    // The same entry goes into the store and to openUIWith, so both describe one activity.
    const game::p_rank_activity cumulative = bench::runningEntry(201, nowMs, 172'800);
    game::activityStore->activityData.awardlist = {cumulative};
    game::sc_AwardTierInfo tiers;
    // More than the last tier needs (5'000'000'000), so the value covers all 50 tiers.
    tiers.nowvalue = 6'000'000'000LL;
    for (std::int32_t i = 0; i < 50; ++i) {
        game::p_awardactivity_award t;
        t.awardid = i + 1;
        // The LL keeps the product in 64 bits: from i = 21 on (2'200'000'000) it no longer fits a
        // signed 32-bit integer.
        t.needvalue = 100'000'000LL * (i + 1);
        t.prizeid = 1 + i % 4;
        t.iscollect = static_cast<std::int16_t>(i % 3);
        tiers.awardlist.push_back(t);
    }
    game::uiMgr->openUIWith("UIChongBangMain", true, false);  // the personal races
    game::uiMgr->openUIWith("UIHuodongXianshiDangci", true, cumulative, tiers);
    // Three frames run before anything is read or timed, which keeps them out of the measured
    // loop.
    for (int i = 0; i < 3; ++i) client.frame();
    game::UIBase* list = game::uiMgr->getUI("UIChongBangMain").get();
    game::UIBase* tierWindow = game::uiMgr->getUI("UIHuodongXianshiDangci").get();
    // Index 99 is the last of the 100 races, so text there shows that the list is filled to its
    // end.
    const std::string before = cellText(list, 99, "txtCountdown");
    if (!tierWindow || before.empty()) {
        state.SkipWithError("the windows did not open with their rows");
        return;
    }
    for (auto _ : state) client.frame();
    if (cellText(list, 99, "txtCountdown").empty()) state.SkipWithError("the countdowns were not written");
    state.counters["races"] = 100;
    state.counters["tiers"] = 50;
}
BENCHMARK(BM_RankRushAndTierWindowsFrame);

}  // namespace
