// The rank rush list with 100 races and a cumulative-value tier window with 50 tiers open at once,
// both redrawing their countdowns every frame: one whole client frame on one core; goal under
// 50 microseconds.

#include "app/App.h"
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

game::p_rank_activity race(std::int32_t sid, std::int64_t nowMs, std::int64_t left) {
    game::p_rank_activity e;
    e.sid = sid;
    e.curState = 1;
    e.startTime = nowMs - 3'600'000;
    e.accountTime = nowMs + left * 1000;
    e.endTime = e.accountTime + 86'400'000;
    e.countdown = static_cast<double>(left);
    return e;
}

// The text of a list cell's node, or "" when the list, the cell or the node is not there.
std::string cellText(game::UIBase* window, std::size_t index, const std::string& node) {
    auto* list = window ? window->getCom<host::UIList>("nodeWindow/list") : nullptr;
    host::UIListItem* item = list ? list->getItem(index) : nullptr;
    engine::GameObject* cell = item ? item->go.get() : nullptr;
    engine::GameObject* go = cell ? cell->find(node) : nullptr;
    auto* text = go ? go->getComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

void BM_RankRushAndTierWindowsFrame(benchmark::State& state) {
    bench::ShippedClient shipped("bench-rankrush");
    if (!shipped.ok) {
        state.SkipWithError("the client did not set up");
        return;
    }
    app::App& client = shipped.client;
    game::gameDataManager->isLoggedIn = true;
    const auto nowMs = static_cast<std::int64_t>(game::gameDataManager->serverTime * 1000);

    for (std::int32_t i = 0; i < 100; ++i)
        game::activityStore->activityData.ranklist.push_back(race(i % 2 ? 108 : 107, nowMs, 86'400 + 37 * i));
    const game::p_rank_activity cumulative = race(201, nowMs, 172'800);
    game::activityStore->activityData.awardlist = {cumulative};
    game::sc_AwardTierInfo tiers;
    tiers.nowvalue = 6'000'000'000LL;
    for (std::int32_t i = 0; i < 50; ++i) {
        game::p_awardactivity_award t;
        t.awardid = i + 1;
        t.needvalue = 100'000'000LL * (i + 1);
        t.prizeid = 1 + i % 4;
        t.iscollect = static_cast<std::int16_t>(i % 3);
        tiers.awardlist.push_back(t);
    }
    game::uiMgr->openUIWith("UIChongBangMain", true, false);  // the personal races
    game::uiMgr->openUIWith("UIHuodongXianshiDangci", true, cumulative, tiers);
    for (int i = 0; i < 3; ++i) client.frame();
    game::UIBase* list = game::uiMgr->getUI("UIChongBangMain").get();
    game::UIBase* tierWindow = game::uiMgr->getUI("UIHuodongXianshiDangci").get();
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
