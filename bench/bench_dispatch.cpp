// Replies per second through the dispatcher (recieve -> decode -> broadcast -> success callback),
// on one core:
//   - a reply of ten fields, message log off: at least 1,000,000 a second;
//   - a reply carrying a reward record with ten item pairs, message log off: at least 3,000,000 a
//     second; with the message log on as shipped (one line a reply, written to a file through the
//     engine log): at least 500,000 a second.
// Each checks that every reply reached its callback, and the log-on run that every reply was
// written.

#include "client/common/gameDef.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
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
    GAME_REPLY_FIELDS(TenFieldReply, sid, money, gold, level, kind, open, name, count, endTime, flag)
};

// A reply's header and a result of 0.
void writeReplyHead(host::ByteBuffer& b, int block, int uniqueId, int commandType) {
    b.WriteShort(static_cast<std::int16_t>(block));
    b.WriteInt(uniqueId);
    b.WriteShort(0);
    b.WriteShort(static_cast<std::int16_t>(commandType));
    b.WriteShort(0);
}

std::vector<std::uint8_t> replyBytes(int uniqueId) {
    host::ByteBuffer b;
    writeReplyHead(b, kBlock, uniqueId, kCommand);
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
    game::ProtocolManager::register_(kKey, {kKey, "message_sc_bench", game::wire::decode<TenFieldReply>, nullptr});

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

constexpr int kAwardBlock = 7600;
constexpr int kAwardCommand = 3;
constexpr int kAwardKey = kAwardBlock + kAwardCommand;

// A reply that carries one reward record, as most feature replies do.
struct AwardReply : game::MsgData {
    game::p_award award;
    GAME_REPLY_FIELDS(AwardReply, award)
};

// A reward of money, gold, experience and ten item pairs; the other lists empty.
std::vector<std::uint8_t> awardReplyBytes(int uniqueId) {
    host::ByteBuffer b;
    writeReplyHead(b, kAwardBlock, uniqueId, kAwardCommand);
    b.WriteInt(4101);  // reasonType
    b.WriteInt(1);     // state
    b.WriteLong(1'250'000);
    b.WriteLong(300);
    b.WriteInt(45);
    b.WriteInt(0);
    b.WriteLong(0);
    b.WriteLong(0);
    for (int i = 0; i < 4; ++i) b.WriteInt(0);  // energy .. recruitCount
    b.WriteShort(20);
    for (int i = 0; i < 10; ++i) {
        b.WriteInt(1001 + i);
        b.WriteInt(5 * (i + 1));
    }
    for (int i = 0; i < 10; ++i) b.WriteShort(0);  // wifeSid .. wifeIntimacy
    for (int i = 0; i < 3; ++i) b.WriteInt(0);     // xunfangEnergy, prestigeMax, prestige
    b.WriteShort(0);                               // childrenEnergy
    b.WriteInt(0);
    b.WriteInt(0);
    b.WriteShort(0);  // menkeSid
    b.WriteInt(0);
    b.WriteInt(0);
    b.WriteShort(0);  // menkeSkin
    b.WriteShort(0);  // wifeSkin
    return b.bytes();
}

void dispatchAwardReplies(benchmark::State& state, bool messageLog) {
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    engine::Logger& log = ctx.get<engine::Logger>();
    if (messageLog && !log.setFile("/dev/null")) {
        state.SkipWithError("cannot open the log");
        return;
    }
    log.setQuiet(!messageLog);
    ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
    game::gameDef->MsgLogEnable = messageLog;
    game::ProtocolManager::register_(kAwardKey, {kAwardKey, "message_sc_bench_award", game::wire::decode<AwardReply>, nullptr});

    const std::vector<std::uint8_t> bytes = awardReplyBytes(1);
    std::int64_t items = 0;
    const game::MsgCallback onReply = [&items](const game::MsgData& d) {
        const auto& award = static_cast<const AwardReply&>(d).award;
        items += static_cast<std::int64_t>(award.itemList.size() / 2);
    };
    const std::uint64_t writtenBefore = log.written();
    for (auto _ : state) {
        game::ProtocolManager::addListener(1, onReply, {}, kAwardKey);
        host::ByteBuffer message{std::vector<std::uint8_t>(bytes)};
        game::ProtocolManager::recieve(message);
    }
    log.flush();
    benchmark::DoNotOptimize(items);
    state.SetItemsProcessed(state.iterations());
    if (items != static_cast<std::int64_t>(state.iterations()) * 10) state.SkipWithError("reply lost");
    const std::uint64_t lines = log.written() - writtenBefore;
    if (messageLog && lines != static_cast<std::uint64_t>(state.iterations()))
        state.SkipWithError("a reply was not logged");
    if (!messageLog && lines != 0) state.SkipWithError("logged with the message log off");
}

void BM_DispatchAwardReply(benchmark::State& state) {
    dispatchAwardReplies(state, false);
}
BENCHMARK(BM_DispatchAwardReply);

void BM_DispatchAwardReplyMessageLogOn(benchmark::State& state) {
    dispatchAwardReplies(state, true);
}
BENCHMARK(BM_DispatchAwardReplyMessageLogOn);

}  // namespace
