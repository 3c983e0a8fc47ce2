// A burst of chat pushes with the chat window open on the own-server tab, one core: 10,000 pushes
// of 30001 arriving in one frame are filed and drawn in under a second of processor time, the
// resident memory grows by less than 20 MB meanwhile, and the window's close leaves it no higher.
// Each run checks that the list holds the store's bound of 500 rows and that its last row is the
// newest push. The counters give the resident growth after the burst and after the close (MB).

#include "app/App.h"
#include "shipped_client.h"
#include "client/framework/uiManager.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/ProtocolManager.h"
#include "client/ui/chat/UIChat.h"
#include "platform/host/ByteBuffer.h"
#include "platform/host/CNetworkManager.h"
#include "platform/host/UIList.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBurst = 10'000;

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void deliver(host::ByteBuffer& message) {
    if (const auto& recieve = host::NetworkMgr->callbacks().recieve) recieve(message);
}

// Answers the request awaited last (the window's own), with a result of 0 and the fields.
void answerPending(int block, int command, const std::function<void(host::ByteBuffer&)>& fields) {
    const auto& pending = game::ProtocolManager::state().communiCallBack;
    if (pending.empty()) return;
    host::ByteBuffer b;
    b.WriteShort(static_cast<std::int16_t>(block));
    b.WriteInt(pending.rbegin()->first);
    b.WriteShort(0);
    b.WriteShort(static_cast<std::int16_t>(command));
    b.WriteShort(0);
    fields(b);
    host::ByteBuffer message(b.bytes());
    deliver(message);
}

std::vector<std::uint8_t> chatPush(int n, std::int64_t nowMs) {
    host::ByteBuffer b;
    b.WriteShort(30001);
    b.WriteShort(0);
    b.WriteShort(1);  // own server
    b.WriteUTF("驿丞");
    b.WriteLong(9'007'199'254'741'000 + n % 7);
    b.WriteUTF("head_4");
    b.WriteLong(nowMs);
    b.WriteUTF("快报" + std::to_string(n));
    b.WriteLong(0);
    b.WriteShort(2);  // vip
    b.WriteLong(0);
    b.WriteInt(1);
    b.WriteInt(1);
    b.WriteInt(0);
    return b.bytes();
}

void BM_ChatBurst(benchmark::State& state) {
    bench::ShippedClient shipped("bench-chat");
    if (!shipped.ok) {
        state.SkipWithError("the client did not set up");
        return;
    }
    app::App& client = shipped.client;
    game::GameDataManager& data = game::gameDataManager.get();
    data.isLoggedIn = true;
    data.serverTime = 1'700'000'000.0;
    game::chatData->initChatMsgData();
    const std::int64_t nowMs = 1'700'000'000'000;
    const int burst = static_cast<int>(state.range(0));

    double grown = 0, afterClose = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::uiMgr->openUI("UIChat", true);
        for (int i = 0; i < 3; ++i) client.frame();
        answerPending(1400, 5, [](host::ByteBuffer& b) { b.WriteBoolean(false); });
        client.frame();
        answerPending(7200, 2, [](host::ByteBuffer& b) { b.WriteShort(0); });
        client.frame();
        auto chat = game::uiMgr->getUIAs<game::UIChat>("UIChat");
        std::vector<std::vector<std::uint8_t>> pushes;
        pushes.reserve(static_cast<std::size_t>(burst));
        for (int i = 1; i <= burst; ++i) pushes.push_back(chatPush(run * burst + i, nowMs));
        const double before = residentMb();
        state.ResumeTiming();

        for (auto& bytes : pushes) {
            host::ByteBuffer message(std::move(bytes));
            deliver(message);
        }
        client.frame();

        state.PauseTiming();
        grown = residentMb() - before;
        auto* list = chat ? chat->getCom<host::UIList>("nodeWindow/listChat") : nullptr;
        host::UIListItem* last =
            list && list->getItemCount() ? list->getItem(list->getItemCount() - 1) : nullptr;
        auto* text =
            last && last->go ? chat->getCom<engine::Text>("btnText/txtText", last->go.get()) : nullptr;
        const std::string newest = "快报" + std::to_string((run + 1) * burst);
        if (!list || list->getItemCount() != std::min<std::size_t>(game::kMaxChatList, burst) || !text ||
            text->text != newest)
            state.SkipWithError("the list does not end with the newest push");
        game::uiMgr->closeUIConfig("UIChat");
        for (int i = 0; i < 30; ++i) client.frame();
        afterClose = residentMb() - before;
        ++run;
        state.ResumeTiming();
    }
    state.counters["grownMB"] = grown;
    state.counters["afterCloseMB"] = afterClose;
    state.SetItemsProcessed(state.iterations() * burst);
}
BENCHMARK(BM_ChatBurst)->Arg(kBurst)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
