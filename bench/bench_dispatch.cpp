// Replies per second through the dispatcher (recieve -> decode -> broadcast -> success callback)
// with the message log off, for a reply of ten fields. Goal: at least 1,000,000 a second on one
// core.

#include "client/common/gameDef.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBlock = 7900;
constexpr int kCommand = 5;
constexpr int kKey = kBlock + kCommand;

struct TenFieldReply : game::MsgData {
    std::int32_t sid = 0;
    std::int64_t money = 0;
    std::int64_t gold = 0;
    std::int32_t level = 0;
    std::int16_t kind = 0;
    bool open = false;
    std::string name;
    std::int32_t count = 0;
    std::int64_t endTime = 0;
    std::int8_t flag = 0;
};

std::unique_ptr<game::MsgData> decodeTenFields(host::ByteBuffer& b) {
    auto r = std::make_unique<TenFieldReply>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->sid = b.ReadInt();
    r->money = b.ReadLong();
    r->gold = b.ReadLong();
    r->level = b.ReadInt();
    r->kind = b.ReadShort();
    r->open = b.ReadBoolean();
    r->name = b.ReadUTF();
    r->count = b.ReadInt();
    r->endTime = b.ReadLong();
    r->flag = b.ReadByte();
    return r;
}

std::vector<std::uint8_t> replyBytes(int uniqueId) {
    host::ByteBuffer b;
    b.WriteShort(kBlock);
    b.WriteInt(uniqueId);
    b.WriteShort(0);
    b.WriteShort(kCommand);
    b.WriteShort(0);
    b.WriteInt(1201);
    b.WriteLong(123'456'789'012);
    b.WriteLong(9'876'543);
    b.WriteInt(42);
    b.WriteShort(3);
    b.WriteBoolean(true);
    b.WriteUTF("宝箱");
    b.WriteInt(17);
    b.WriteLong(1'700'000'000'000);
    b.WriteByte(1);
    return b.bytes();
}

void BM_DispatchTenFieldReply(benchmark::State& state) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    ctx.get<engine::Logger>().setQuiet(true);
    ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
    game::gameDef->MsgLogEnable = false;
    game::ProtocolManager::register_(kKey, {kKey, "message_sc_bench", decodeTenFields, nullptr});

    const std::vector<std::uint8_t> bytes = replyBytes(1);
    std::int64_t sum = 0;
    const game::MsgCallback onReply = [&sum](const game::MsgData& d) {
        sum += static_cast<const TenFieldReply&>(d).money;
    };
    for (auto _ : state) {
        game::ProtocolManager::addListener(1, onReply, {}, kKey);
        host::ByteBuffer message{std::vector<std::uint8_t>(bytes)};
        game::ProtocolManager::recieve(message);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
    if (sum != static_cast<std::int64_t>(state.iterations()) * 123'456'789'012)
        state.SkipWithError("reply lost");
}
BENCHMARK(BM_DispatchTenFieldReply);

}  // namespace
