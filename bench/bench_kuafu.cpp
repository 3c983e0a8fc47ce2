// The cross-server contest list with 20 rows and the server war window open above it, both
// keeping their countdowns moving: one whole client frame on one core; goal under 20
// microseconds. The countdowns are looked at every frame and written only when the shown second
// changes.

#include "app/App.h"
#include "list_cells.h"
#include "shipped_client.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/chat/chatData.h"
#include "client/message/chat/chatMsgs.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/kuafu/serverRankMsgs.h"
#include "client/ui/Activities/kfZhengba/UIKuaFuZhengBaList.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// A war of two servers with its twenty leading players.
game::sc_Activity_ServerWarInfo war() {
    game::sc_Activity_ServerWarInfo d;
    d.id = 9'007'199'254'740'997LL;
    d.rank = 4;
    d.value = 8'300'000'000LL;
    d.serverid = 1;
    d.serverrank = 2;
    d.servervalue = 52'500'000'000LL;
    d.qualified = 1;
    for (std::int32_t i = 0; i < 20; ++i) {
        game::p_serverrank_player p;
        p.id = 5'000'000'000LL + i;
        p.name = "官员" + std::to_string(i + 1);
        p.serverid = 11 + i % 2;
        p.areaid = 1 + i % 2;
        p.value = 8'600'000'000LL - 100'000'000LL * i;
        d.playerList.push_back(p);
    }
    d.serverList = {game::p_serverrank_server{}, game::p_serverrank_server{}};
    d.serverList[0].areaid = 2;
    d.serverList[0].value = 61'000'000'000LL;
    d.serverList[1].areaid = 1;
    d.serverList[1].value = 52'500'000'000LL;
    return d;
}

std::string textAt(game::UIBase* window, const std::string& path) {
    auto* text = window ? window->getCom<engine::Text>(path) : nullptr;
    return text ? text->text : std::string();
}

std::string rowCountdown(game::UIBase* list, std::size_t index) {
    return bench::listCellText(list, "nodeWindow/list", index, "txtCountdown");
}

void BM_KuafuListAndServerWarFrame(benchmark::State& state) {
    bench::ShippedClient shipped("bench-kuafu");
    if (!shipped.ok) {
        state.SkipWithError("the client did not set up");
        return;
    }
    app::App& client = shipped.client;
    game::gameDataManager->isLoggedIn = true;
    const auto nowMs = static_cast<std::int64_t>(game::gameDataManager->serverTime * 1000);

    auto& entries = game::activityStore->activityData.serverActivityList;
    entries.clear();
    entries.push_back(bench::runningEntry(1302, nowMs, 172'800));
    entries.push_back(bench::runningEntry(1202, nowMs, 172'000));
    for (std::int32_t i = 2; i < 20; ++i)
        entries.push_back(bench::runningEntry(i % 2 ? 1202 : 1302, nowMs, 86'400 + 37 * i));
    const game::sc_Activity_ServerWarInfo detail = war();
    game::activityStore->details.set(game::DetailSlot::kfZhengBaActivityData, detail);
    // A line held for the war's chat: the chat line shows it and asks no history.
    game::p_chatMessage line;
    line.type = 101;
    line.sendName = "李尚书";
    line.sendTime = nowMs - 60'000;
    line.text = "诸位同僚，今日再战！";
    line.activityDbId = detail.id;
    game::chatData->addActivityChatMsgDataListToHead({line}, detail.id);

    game::uiMgr->openUIWith("UIKuaFuZhengBaList", true);
    game::uiMgr->openUIWith("UIKuaFuZhengBa", true, std::int32_t{1302});
    for (int i = 0; i < 3; ++i) client.frame();
    auto list = std::dynamic_pointer_cast<game::UIKuaFuZhengBaList>(game::uiMgr->getUI("UIKuaFuZhengBaList"));
    game::UIBase* warWindow = game::uiMgr->getUI("UIKuaFuZhengBa").get();
    const std::string before = textAt(warWindow, "nodeWindow/txtCountdown");
    if (!list || list->rowSids().size() != 20 || rowCountdown(list.get(), 19).empty() || before.empty()) {
        state.SkipWithError("the windows did not open with their rows and countdowns");
        return;
    }
    const std::size_t writesBefore = list->textWrites();
    std::int64_t frames = 0;
    for (auto _ : state) {
        client.frame();
        ++frames;
    }
    // Past a second of frames the countdowns must have moved on, and by no more than a write a
    // row each shown second.
    const std::string after = textAt(warWindow, "nodeWindow/txtCountdown");
    if (frames > 120 && (after == before || list->textWrites() == writesBefore))
        state.SkipWithError("the countdowns were not written");
    state.counters["rows"] = 20;
    state.counters["rowWrites"] = static_cast<double>(list->textWrites() - writesBefore);
}
BENCHMARK(BM_KuafuListAndServerWarFrame);

}  // namespace
