// The recruitment window's per-frame step on one core: twenty offers in view, the activity's
// countdown running at 60 frames a second; goal under 5 microseconds a frame. Only a change of the
// shown second rewrites the rows' timer texts, once a second; the argument 1 makes every frame
// such a frame.

#include "app/App.h"
#include "shipped_client.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/recruit/recruitMsgs.h"
#include "client/ui/recruit/UIZhaoMu.h"
#include "platform/engine/Components.h"
#include "platform/engine/Context.h"
#include "platform/host/UIList.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_RecruitWindowFrame(benchmark::State& state) {
    bench::ShippedClient shipped("bench-recruit");
    if (!shipped.ok) {
        state.SkipWithError("the client did not set up");
        return;
    }
    app::App& client = shipped.client;
    game::gameDataManager->isLoggedIn = true;

    game::p_rank_activity entry;
    entry.sid = 300;
    entry.curState = 1;
    entry.countdown = 86'400;
    game::activityStore->activityData.recruitlist = {entry};
    game::sc_Recruit_RecruitInfo info;
    for (std::int32_t i = 0; i < 20; ++i) {
        game::p_recruitactivity_award a;
        a.guestid = 1101 + i % 14;
        a.itemid = 5960;
        a.itemneedcount = 10 + i;
        info.awardlist.push_back(a);
    }
    game::activityStore->details.set(game::DetailSlot::zhaomuAwardData, info);
    game::uiMgr->openUIWith("UIZhaoMuJinGuo", true, std::int64_t{300});
    for (int i = 0; i < 3; ++i) client.frame();
    auto w = game::uiMgr->getUIAs<game::UIZhaoMu>("UIZhaoMuJinGuo");
    if (!w || w->shown().size() != 20) {
        state.SkipWithError("the window did not open with twenty offers");
        return;
    }
    game::p_rank_activity& e = game::activityStore->activityData.recruitlist.front();
    const double step = 1.0 / static_cast<double>(state.range(0));
    for (auto _ : state) {
        e.countdown -= step;
        if (e.countdown < 1) e.countdown = 86'400;  // a long run keeps counting down
        w->onUpdate();
    }
    auto* list = w->getCom<host::UIList>("nodeWindow/list");
    engine::GameObject* last = list ? list->getItem(19)->go.get() : nullptr;
    auto* timer = last ? last->find("txtTimer")->getComponent<engine::Text>() : nullptr;
    if (!timer || timer->text.find("距离结算") == std::string::npos)
        state.SkipWithError("the timers were not written");
}
// 60 frames a second; and the worst case, a new second every frame.
BENCHMARK(BM_RecruitWindowFrame)->Arg(60)->Arg(1);

}  // namespace
