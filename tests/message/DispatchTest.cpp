// The dispatcher: reply keys, pushes, unknown keys, delivery to listeners, the common failure
// handler, the three replies it reads itself, unique ids, and the two protections: a stale reply
// never answers a newer request of another key, a message that ends early changes nothing, and
// bytes after the known fields are ignored (logged once per key).

#include "message/ClientTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/eventManager.h"
#include "client/common/hooks.h"
#include "client/gameData/playerRecord.h"
#include "client/message/ProtocolManager.h"
#include "client/message/message_heart.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using game::MsgData;
using test::FakeNetwork;
namespace pm = game::ProtocolManager;

// Feeds hand-built messages to the dispatcher and checks which callbacks run, which listeners stay
// in the table, and which UI calls and log lines are recorded. The fixture registers a probe reply
// and a probe push, so the tests control every field that is decoded. A listener is filed under a
// request's unique id together with the reply key it expects; a reply must match both, while a
// push goes straight to its registered handler. Tables, logs and counters live in the engine
// context, so each test starts from a fresh set.
constexpr int kProbeBlock = 7900;
constexpr int kProbeCommand = 2;
// The dispatcher finds a decoder by the sum of block and command, 7900 + 2 = 7902; command 3 of
// the same block would look for 7903.
constexpr int kProbeKey = kProbeBlock + kProbeCommand;
constexpr int kProbePush = 30003;

// A reply with two fields, registered under 7902 for these tests.
struct ProbeReply : MsgData {
    std::int32_t value = 0;
    std::string name;
};
// Reads the result first and stops there when it is not 0, because a refused reply carries no
// fields. Reading on would run past the end and turn a plain refusal into a malformed message.
std::unique_ptr<MsgData> decodeProbe(host::ByteBuffer& b) {
    auto r = std::make_unique<ProbeReply>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->value = b.ReadInt();
    r->name = b.ReadUTF();
    return r;
}

// A push with one field, registered under 30003; its handler writes into the context.
struct ProbePush : MsgData {
    std::int64_t money = 0;
};
// Kept in the context because the push handler is a plain function and cannot capture a test's
// locals. A fresh context starts with both lists empty.
struct PushLog {
    std::vector<std::int64_t> money;
    std::vector<int> uniqueIds;
};
std::unique_ptr<MsgData> decodeProbePush(host::ByteBuffer& b) {
    auto r = std::make_unique<ProbePush>();
    r->money = b.ReadLong();
    return r;
}
// May only be registered with a decoder that returns a ProbePush, since the cast result is used at
// once. The unique id is stored as well, so a test can see that a push brings 0.
void probePushCallBack(int uniqueId, const MsgData& data) {
    auto& log = engine::Context::current().get<PushLog>();
    log.uniqueIds.push_back(uniqueId);
    log.money.push_back(game::msgAs<ProbePush>(data)->money);
}

// Builds the counterpart of decodeProbe: head with result, then value and name only for result 0.
// The two must change together, or the tests would feed messages their own decoder rejects.
host::ByteBuffer probeReply(int uniqueId, int result, std::int32_t value = 42,
                            const std::string& name = "ok") {
    host::ByteBuffer b = FakeNetwork::replyHead(kProbeBlock, uniqueId, kProbeCommand, result);
    if (result == 0) {
        b.WriteInt(value);
        b.WriteUTF(name);
    }
    return b;
}

// What reached a request's callbacks.
struct Calls {
    std::vector<int> successResults;
    std::vector<int> failedResults;
    std::vector<std::int32_t> values;
    // The callback holds a pointer to this object, so a Calls must stay in place for as long as
    // its listener can still be called.
    game::MsgCallback success() {
        return [this](const MsgData& d) {
            successResults.push_back(d.result);
            // Replies of another type, such as the heartbeat's, add a result but no value.
            if (auto* p = game::msgAs<ProbeReply>(d)) values.push_back(p->value);
        };
    }
    game::MsgCallback failed() {
        return [this](const MsgData& d) { failedResults.push_back(d.result); };
    }
    bool none() const { return successResults.empty() && failedResults.empty(); }
};

class Dispatch : public test::ClientTest {
protected:
    // Runs after the base constructor has made the test's context current, so the entries go into
    // that context's table. An entry is key, log name, decoder and push handler; a reply has no
    // handler because its listener takes it.
    Dispatch() {
        pm::register_(kProbeKey, {kProbeKey, "message_sc_probe", decodeProbe, nullptr});
        pm::register_(kProbePush,
                      {kProbePush, "message_sc_broadcast_probe", decodeProbePush, probePushCallBack});
    }
    std::size_t maskCalls() { return shown().count(game::uiHookName::kCloseConnnecting); }
    std::size_t toasts() { return shown().count(game::uiHookName::kAlert); }
};

TEST_F(Dispatch, ReplyIsDecodedUnderIdPlusCommandTypeAndReachesItsListener) {
    Calls calls;
    pm::addListener(5, calls.success(), calls.failed(), kProbeKey);
    feed(probeReply(5, 0, 77));
    EXPECT_EQ(calls.successResults, std::vector<int>{0});
    EXPECT_EQ(calls.values, std::vector<std::int32_t>{77});
    EXPECT_EQ(protocol().communiCallBack.count(5), 0u) << "the listener is removed after delivery";
    ASSERT_NE(shown().last(game::uiHookName::kCloseConnnecting), nullptr);
    EXPECT_EQ(shown().last(game::uiHookName::kCloseConnnecting)->uniqueId, 5);
}

TEST_F(Dispatch, PushReachesItsHandlerWithoutListenerOrMask) {
    Calls calls;
    // A push has unique id 0, so this listener is the bait: it would be called and removed if
    // pushes were looked up in the listener table.
    pm::addListener(0, calls.success(), calls.failed());
    host::ByteBuffer push = FakeNetwork::pushHead(kProbePush);
    push.WriteLong(123456789012345);
    feed(std::move(push));
    auto& got = ctx_.get<PushLog>();
    EXPECT_EQ(got.money, std::vector<std::int64_t>{123456789012345});
    EXPECT_EQ(got.uniqueIds, std::vector<int>{0});
    EXPECT_TRUE(calls.none());
    EXPECT_EQ(protocol().communiCallBack.count(0), 1u);
    EXPECT_EQ(maskCalls(), 0u);
}

TEST_F(Dispatch, UnknownKeyIsLoggedAndDroppedAndTheNextMessageIsRead) {
    Calls calls;
    pm::addListener(5, calls.success(), calls.failed(), kProbeKey);
    feed(FakeNetwork::replyHead(kProbeBlock, 5, 3, 0));  // key 7903: no module
    EXPECT_TRUE(log().contains("未定义协议：  7900 itype = 3 7903"));
    EXPECT_TRUE(calls.none());
    EXPECT_EQ(protocol().communiCallBack.count(5), 1u) << "no listener is removed";

    // A key that is registered without a decoder takes a different path from an unknown key and
    // logs its own line, but must leave the listener alone just the same.
    pm::register_(7950, {7950, "message_sc_nodecode", nullptr, nullptr});
    feed(FakeNetwork::replyHead(7950, 5, 0, 0));
    EXPECT_TRUE(log().contains("协议 7950 没有decode函数"));
    EXPECT_TRUE(calls.none());

    // The listener added at the start is still there and takes this reply, so neither dropped
    // message used it up.
    feed(probeReply(5, 0));
    EXPECT_EQ(calls.successResults, std::vector<int>{0});
}

TEST_F(Dispatch, CommonFailureHandler) {
    struct Case {
        const char* name;
        int result;
        const char* errorcodeRows;  // t_errorcode fixture rows, or nullptr for no table
        std::optional<std::string> toast;
        bool event;
    };
    const Case cases[] = {
        {"row of the result", 5, R"([[5,"体力不足"]])", "体力不足", false},
        {"no row", 5, R"([[6,"别的"]])", "错误码：5", false},
        {"no table", 5, nullptr, "错误码：5", false},
        {"book level-up failure", 110, R"([[110,"不该显示"]])", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own context, so language and error tables, UI calls and events from
        // one row cannot reach the next. The probe decoder therefore has to be registered again
        // further down.
        engine::Context ctx;
        engine::ContextScope scope(ctx);
        ctx.get<engine::Logger>().setQuiet(true);
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_language", R"({"columns":["n_id","content"],"rows":[[30019,"错误码："]]})"));
        if (c.errorcodeRows) {
            ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
                "t_errorcode",
                std::string(R"({"columns":["n_sid","desc"],"rows":)") + c.errorcodeRows + "}"));
        }
        pm::register_(kProbeKey, {kProbeKey, "message_sc_probe", decodeProbe, nullptr});
        int events = 0;
        // An event that came with params would add 100 instead of 1, so a total of 1 proves both a
        // single event and the absence of params.
        game::eventMgr->registerEvent(game::EventType::Menke_LevelUpBookFail,
                                      [&](const game::EventParams& p) { events += p.has_value() ? 100 : 1; });
        // Both flags start false so that the handler's setting them to true can be seen; result
        // 110 must leave them as they are.
        game::gameDef->IsPlayItemGetEffect = false;
        game::gameDef->IsPlayPowerEffect = false;

        Calls calls;
        // No failure callback is given, and that is what sends the failure to the common handler.
        pm::addListener(9, calls.success(), {}, kProbeKey);
        feed(probeReply(9, c.result));

        EXPECT_TRUE(calls.none());
        const auto& ui = game::uiHookLog.get();
        if (c.toast) {
            ASSERT_EQ(ui.count(game::uiHookName::kAlert), 1u);
            EXPECT_EQ(ui.last(game::uiHookName::kAlert)->text, *c.toast);
            EXPECT_TRUE(game::gameDef->IsPlayItemGetEffect);
            EXPECT_TRUE(game::gameDef->IsPlayPowerEffect);
        } else {
            EXPECT_EQ(ui.count(game::uiHookName::kAlert), 0u);
            EXPECT_FALSE(game::gameDef->IsPlayItemGetEffect) << "110 only raises its event";
        }
        EXPECT_EQ(events, c.event ? 1 : 0) << "the event carries no params";
        EXPECT_EQ(game::eventMgr->eventKeyMap.count(game::EventType::Menke_LevelUpBookFail), 1u)
            << "handlers are kept";
    }
}

TEST_F(Dispatch, FailureCallbackTakesTheFailureInsteadOfTheCommonHandler) {
    Calls calls;
    pm::addListener(3, calls.success(), calls.failed(), kProbeKey);
    // Result 5 would raise a toast if the listener had no failure callback, so zero toasts shows
    // that the callback replaces the common handler.
    feed(probeReply(3, 5));
    EXPECT_EQ(calls.failedResults, std::vector<int>{5});
    EXPECT_EQ(toasts(), 0u);
}

// The replies the dispatcher reads itself: what each result carries.
TEST_F(Dispatch, LoginReconnectAndChatSendReplies) {
    // A small stand-in for the player snapshot: its reader takes one 64-bit id.
    protocol().readPlayerRecord = [](host::ByteBuffer& b) {
        auto p = std::make_shared<game::p_player_bytesWriteFore>();
        p->id = b.ReadLong();
        return std::shared_ptr<const game::p_player_bytesWriteFore>(std::move(p));
    };
    // What follows the result on the wire: nothing, a reason text with an int time, or the player
    // record.
    enum class Tail { None, Ban, Player };
    struct Case {
        const char* name;
        int block;
        int result;
        Tail tail;
        bool toFailure;
    };
    const Case cases[] = {
        {"login ok", 1001, 0, Tail::Player, false},
        {"login banned", 1001, 118, Tail::Ban, true},
        {"login no role", 1001, 11, Tail::None, true},
        {"login 7", 1001, 7, Tail::None, true},
        {"login unhandled result", 1001, 42, Tail::None, true},
        {"reconnect ok", 1005, 0, Tail::Player, false},
        {"reconnect banned", 1005, 118, Tail::Ban, true},
        {"reconnect refused", 1005, 3, Tail::None, true},
        {"chat muted", 7200, 34, Tail::Ban, true},
        {"chat refused", 7200, 222, Tail::None, true},
        {"chat ok", 7200, 0, Tail::None, false},
    };
    int uid = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++uid;
        std::vector<std::string> seen;
        // The key must equal block plus command. Chat goes out with command 1, so it is 7201,
        // while the login and reconnect blocks use command 0 and keep their own number.
        const int key = c.block == 7200 ? 7201 : c.block;
        // Flattens a reply into one string for comparison. A banned login gives
        // 118|刷屏|1700086400|-, a good one 0||0|9000000001, and a chat reply has no player part, so
        // chat ok gives 0||0.
        auto record = [&](const MsgData& d) {
            std::string s = std::to_string(d.result);
            if (auto* l = game::msgAs<game::LoginReply>(d)) {
                s += "|" + l->reason + "|" + std::to_string(l->time);
                s += l->player_bytesWriteFore ? "|" + std::to_string(l->player_bytesWriteFore->id) : "|-";
            } else if (auto* ch = game::msgAs<game::ChatSendReply>(d)) {
                s += "|" + ch->reason + "|" + std::to_string(ch->time);
            }
            seen.push_back(s);
        };
        // The same recorder serves both callbacks, so the single entry expected in seen also rules
        // out a reply being delivered twice.
        pm::addListener(uid, record, record, key);
        host::ByteBuffer b = FakeNetwork::replyHead(c.block, uid, c.block == 7200 ? 1 : 0, c.result);
        std::string expect = std::to_string(c.result);
        if (c.tail == Tail::Ban) {
            b.WriteUTF("刷屏");
            b.WriteInt(1'700'086'400);
            expect += "|刷屏|1700086400";
        } else {
            expect += "||0";
        }
        if (c.tail == Tail::Player) b.WriteLong(9'000'000'001);
        if (c.block != 7200) expect += c.tail == Tail::Player ? "|9000000001" : "|-";
        feed(std::move(b));
        EXPECT_EQ(seen, std::vector<std::string>{expect});
        EXPECT_EQ(protocol().communiCallBack.count(uid), 0u);
    }
    // Result 42 is logged as unhandled even though its failure callback was also given the reply.
    EXPECT_TRUE(log().contains("未处理的错误码: 42"));
    EXPECT_EQ(toasts(), 0u);
}

TEST_F(Dispatch, UniqueIdsRestartAfterClearingAndOldRepliesAreDropped) {
    EXPECT_EQ(pm::getUniqueId(), 1);
    EXPECT_EQ(pm::getUniqueId(), 2);
    Calls old;
    // This takes id 3. After the clearing the counter starts at 1 again, so ids are unique only
    // between two clearings.
    const int oldId = pm::getUniqueId();
    pm::addListener(oldId, old.success(), old.failed(), kProbeKey);
    pm::clearCommuniCallBack();
    EXPECT_TRUE(protocol().communiCallBack.empty());
    EXPECT_EQ(pm::getUniqueId(), 1);

    // A success reply whose id has no listener is dropped without a toast, yet it still makes one
    // call to close the wait mask.
    feed(probeReply(oldId, 0));
    EXPECT_TRUE(old.none()) << "its listener went with the clearing";
    EXPECT_EQ(toasts(), 0u);
    EXPECT_EQ(maskCalls(), 1u) << "still counted off the wait mask, which ignores ids it does not hold";
}

// A reply to a request from before the clearing whose id a newer request of another key holds
// must not answer the newer request.
TEST_F(Dispatch, StaleReplyDoesNotAnswerANewerRequestOfAnotherKey) {
    Calls old;
    pm::addListener(pm::getUniqueId(), old.success(), old.failed(), kProbeKey);
    pm::clearCommuniCallBack();

    Calls fresh;
    const game::BuiltRequest heart = game::cs_heart(0);
    // The test needs this collision: the old probe request and the new heartbeat both hold id 1
    // and differ only in their reply key, 7902 against 1003.
    ASSERT_EQ(heart.uniqueId, 1);
    heart.send(fresh.success(), fresh.failed());
    EXPECT_EQ(protocol().communiCallBack.at(1).replyKey, 1003);

    feed(probeReply(1, 0));  // answers 7902, not the heartbeat
    EXPECT_TRUE(fresh.none());
    EXPECT_TRUE(old.none());
    EXPECT_EQ(protocol().communiCallBack.count(1), 1u) << "the newer request is still pending";
    EXPECT_EQ(maskCalls(), 0u) << "the newer request's wait is not counted off";
    EXPECT_TRUE(log().contains("does not answer the pending request"));

    host::ByteBuffer ok = FakeNetwork::replyHead(1003, 1, 0, 0);
    // The heartbeat's decoder needs its whole body, a long and seven booleans, or the reply would
    // be dropped as cut short.
    ok.WriteLong(1'700'000'000'000);
    for (int i = 0; i < 7; ++i) ok.WriteBoolean(false);
    feed(std::move(ok));
    EXPECT_EQ(fresh.successResults, std::vector<int>{0});
}

// A message that ends early changes nothing; the next one is read normally.
TEST_F(Dispatch, MalformedMessageIsDroppedWhole) {
    // The fields take 12 bytes: 4 for the int, 2 for the text length and 6 for abcdef. Cutting 2
    // breaks the text, and cutting 10 leaves only half of the int.
    auto truncated = [](std::size_t cut) {
        host::ByteBuffer full = probeReply(5, 0, 1, "abcdef");
        std::vector<std::uint8_t> bytes = full.bytes();
        bytes.resize(bytes.size() - cut);
        return host::ByteBuffer(std::move(bytes));
    };
    // The result is the last short of the head, so taking 2 bytes off leaves a complete header
    // with no result to read.
    auto cutHead = [] {
        std::vector<std::uint8_t> bytes = FakeNetwork::replyHead(kProbeBlock, 5, kProbeCommand, 0).bytes();
        bytes.resize(bytes.size() - 2);
        return host::ByteBuffer(std::move(bytes));
    };
    struct Case {
        const char* name;
        host::ByteBuffer message;
        const char* logged;
    };
    Case cases[] = {
        {"text cut short", truncated(2), "key 7902"},
        {"int cut short", truncated(10), "key 7902"},
        {"result missing", cutHead(), "key 7902"},
        {"header cut short", host::ByteBuffer(std::vector<std::uint8_t>{0x1e, 0xdc, 0, 0}),
         "shorter than its header"},
        {"empty", host::ByteBuffer(), "shorter than its header"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Captured lines and UI calls pile up over the rows, so both are emptied for the counts
        // and the log check to speak of this row alone.
        log().clearCaptured();
        shown().clear();
        Calls calls;
        pm::addListener(5, calls.success(), calls.failed(), kProbeKey);
        feed(std::move(c.message));
        EXPECT_TRUE(calls.none());
        EXPECT_EQ(protocol().communiCallBack.count(5), 1u) << "no listener removed";
        EXPECT_EQ(maskCalls(), 0u);
        EXPECT_EQ(toasts(), 0u);
        EXPECT_TRUE(log().contains(c.logged));

        // The good reply also uses up the listener, which frees id 5 for the next row.
        feed(probeReply(5, 0, 9));
        EXPECT_EQ(calls.values, std::vector<std::int32_t>{9}) << "the next message is read normally";
    }
}

// A newer server may append fields: what the decoder knows is delivered, and the extra is logged
// once per key however often it comes.
TEST_F(Dispatch, BytesAfterTheKnownFieldsAreDeliveredAndLoggedOncePerKey) {
    // The comparison is on the whole line, including the level letter W and the byte count, so a
    // change of wording in the dispatcher has to be made here too.
    const std::string extraReply =
        "W message id 7900 itype 2 key 7902 (message_sc_probe) carries 3 bytes after its fields; "
        "delivered, the extra ignored (logged once)";
    const std::string extraPush =
        "W message id 30003 itype 0 key 30003 (message_sc_broadcast_probe) carries 1 bytes after its "
        "fields; delivered, the extra ignored (logged once)";
    // Takes the buffer by value and appends bytes 1, 2, 3 and so on behind the known fields, where
    // the decoder has already stopped reading.
    auto withTail = [](host::ByteBuffer b, int extra) {
        for (int i = 0; i < extra; ++i) b.WriteByte(static_cast<std::int8_t>(i + 1));
        return b;
    };

    // A success reply with three bytes more than its fields.
    Calls ok;
    pm::addListener(5, ok.success(), ok.failed(), kProbeKey);
    feed(withTail(probeReply(5, 0, 77), 3));
    EXPECT_EQ(ok.successResults, std::vector<int>{0});
    EXPECT_EQ(ok.values, std::vector<std::int32_t>{77});
    EXPECT_EQ(protocol().communiCallBack.count(5), 0u);
    ASSERT_NE(shown().last(game::uiHookName::kCloseConnnecting), nullptr) << "the wait ends";
    EXPECT_EQ(shown().last(game::uiHookName::kCloseConnnecting)->uniqueId, 5);

    // A failure result followed by bytes reaches the failure callback ...
    Calls refused;
    pm::addListener(6, refused.success(), refused.failed(), kProbeKey);
    // With result 7 the decoder stops after the result, so all 3 added bytes count as extra here
    // as well.
    feed(withTail(probeReply(6, 7), 3));
    EXPECT_EQ(refused.failedResults, std::vector<int>{7});
    EXPECT_TRUE(refused.successResults.empty());
    // ... or, without one, the common failure handler's toast.
    pm::addListener(7, {}, {}, kProbeKey);
    feed(withTail(probeReply(7, 5), 3));
    ASSERT_NE(shown().last(game::uiHookName::kAlert), nullptr);
    // No error table is loaded in this fixture, so the toast is the prefix text from t_language
    // with the number 5 behind it.
    EXPECT_EQ(shown().last(game::uiHookName::kAlert)->text, "错误码：5");

    // A push with one byte more still reaches its handler.
    host::ByteBuffer push = FakeNetwork::pushHead(kProbePush);
    // The value does not fit in 32 bits, so it would come out wrong if the long were read or
    // stored as an int.
    push.WriteLong(5'000'000'000);
    feed(withTail(std::move(push), 1));
    host::ByteBuffer again = FakeNetwork::pushHead(kProbePush);
    again.WriteLong(6);
    feed(withTail(std::move(again), 1));
    EXPECT_EQ(ctx_.get<PushLog>().money, (std::vector<std::int64_t>{5'000'000'000, 6}));

    // Three replies and two pushes with extra bytes: one line for each key.
    std::vector<std::string> extraLines;
    for (const std::string& line : log().captured())
        if (line.find("after its fields") != std::string::npos) extraLines.push_back(line);
    // The order is that of first arrival: the reply's key was met before the push's.
    EXPECT_EQ(extraLines, (std::vector<std::string>{extraReply, extraPush}));

    // A reply without extra bytes logs nothing of the kind.
    log().clearCaptured();
    pm::addListener(8, ok.success(), ok.failed(), kProbeKey);
    feed(probeReply(8, 0, 1));
    EXPECT_EQ(ok.values, (std::vector<std::int32_t>{77, 1}));
    EXPECT_FALSE(log().contains("after its fields"));

    // Back at the login the next session may be with another server: its extra bytes get their
    // line again.
    pm::clearCommuniCallBack();
    EXPECT_TRUE(protocol().extraBytesLogged.empty());
    EXPECT_FALSE(protocol().spareListener) << "the spare node goes with the table";
    pm::addListener(5, ok.success(), ok.failed(), kProbeKey);
    feed(withTail(probeReply(5, 0, 78), 3));
    EXPECT_EQ(ok.values, (std::vector<std::int32_t>{77, 1, 78}));
    EXPECT_TRUE(log().contains(extraReply));
}

TEST_F(Dispatch, PushWithNegativeListCountIsDropped) {
    pm::register_(30040, {30040, "message_sc_broadcast_list",
                          [](host::ByteBuffer& b) -> std::unique_ptr<MsgData> {
                              // The decoder returns an object even when the count is bad, so the
                              // drop has to come from the buffer's failed state and not from a
                              // null result. If it were delivered, the handler would record a 0
                              // and the money list would not be empty.
                              auto r = std::make_unique<ProbePush>();
                              const int n = b.ReadCount();
                              for (int i = 0; i < n && !b.failed(); ++i) r->money += b.ReadInt();
                              return r;
                          },
                          probePushCallBack});
    host::ByteBuffer push = FakeNetwork::pushHead(30040);
    push.WriteShort(-1);
    feed(std::move(push));
    EXPECT_TRUE(ctx_.get<PushLog>().money.empty());
    EXPECT_TRUE(log().contains("key 30040"));
}

// A success callback that returns to login (clearing the table) and sends again gets id 1 back;
// that new request's listener must survive the end of the delivery that caused it.
TEST_F(Dispatch, CallbackThatClearsAndSendsKeepsTheNewListener) {
    Calls later;
    pm::addListener(
        1,
        [&](const MsgData&) {
            // This empties the table that held the running callback's own listener, yet the next
            // statement still uses what the callback captured. The dispatcher therefore has to
            // keep the callback alive outside the table during the call.
            pm::clearCommuniCallBack();
            game::cs_heart(0).send(later.success());
        },
        {}, kProbeKey);
    feed(probeReply(1, 0));
    ASSERT_EQ(protocol().communiCallBack.count(1), 1u);
    EXPECT_EQ(protocol().communiCallBack.at(1).replyKey, 1003);
}

// A lost connection answers nothing: every pending request fails at once, each counted off the
// mask, the ones without a failure callback silently (the connection's own popup tells the
// player); a request its failure path sends again stays pending, and a late reply to a failed
// one reaches nobody.
TEST_F(Dispatch, ALostConnectionFailsEveryPendingRequestOnce) {
    // Set to false so that the checks below can tell that failing a request resets both flags,
    // even though no toast is shown.
    game::gameDef->IsPlayItemGetEffect = false;
    game::gameDef->IsPlayPowerEffect = false;
    Calls withFailure, common, resent;
    // Three kinds of pending request are set up: one with a failure callback, one without, and one
    // whose failure callback files a new request while the pending ones are being failed.
    pm::addListener(3, withFailure.success(), withFailure.failed(), kProbeKey);
    pm::addListener(4, common.success(), {}, kProbeKey);
    pm::addListener(
        5, {},
        [&](const MsgData& d) {
            resent.failedResults.push_back(d.result);
            pm::addListener(6, resent.success(), resent.failed(), kProbeKey);
        },
        kProbeKey);

    pm::failPending();

    // 65536 is the result failPending hands to callbacks. decodeProbe reads its result as a short,
    // so a probe reply could not have brought this value.
    EXPECT_EQ(withFailure.failedResults, std::vector<int>{65536});
    EXPECT_TRUE(withFailure.successResults.empty());
    EXPECT_TRUE(common.none());
    EXPECT_EQ(resent.failedResults, std::vector<int>{65536});
    EXPECT_EQ(toasts(), 0u) << "no error-code toast for a lost connection";
    EXPECT_TRUE(game::gameDef->IsPlayItemGetEffect);
    EXPECT_TRUE(game::gameDef->IsPlayPowerEffect);
    std::vector<int> counted;
    for (const game::UiHookCall& call : shown().calls())
        if (call.hook == game::uiHookName::kCloseConnnecting) counted.push_back(call.uniqueId);
    // Each of the three is counted off once, in id order. Id 6 is missing because it was added
    // during the pass and must not be failed by it.
    EXPECT_EQ(counted, (std::vector<int>{3, 4, 5}));
    ASSERT_EQ(protocol().communiCallBack.size(), 1u);
    EXPECT_EQ(protocol().communiCallBack.count(6), 1u) << "the request sent again waits for its reply";

    feed(probeReply(3, 0, 77));
    EXPECT_EQ(withFailure.successResults, std::vector<int>{}) << "a late reply reaches nobody";
    // The second pass finds only id 6. Its failure callback just records and sends nothing again,
    // so the table ends up empty.
    pm::failPending();
    EXPECT_EQ(withFailure.failedResults, std::vector<int>{65536}) << "failed once only";
    EXPECT_EQ(resent.failedResults, (std::vector<int>{65536, 65536}));
    EXPECT_TRUE(protocol().communiCallBack.empty());
}

TEST_F(Dispatch, ThrowingCallbackIsLoggedAndDoesNotEscape) {
    pm::addListener(
        4, [](const MsgData&) { throw std::runtime_error("boom"); }, {}, kProbeKey);
    EXPECT_NO_THROW(feed(probeReply(4, 0)));
    EXPECT_TRUE(log().contains("boom"));
    // The listener is gone although its callback threw, so a repeated reply would not run it a
    // second time.
    EXPECT_EQ(protocol().communiCallBack.count(4), 0u);
}

TEST_F(Dispatch, GuideIsAskedAfterEveryDeliveredReplyOnly) {
    int checks = 0;
    game::frameworkHooks->checkActivable = [&] { ++checks; };
    // Both callbacks are empty, yet the reply counts as delivered because a listener is on file;
    // that is what the guide check depends on.
    pm::addListener(2, {}, {}, kProbeKey);
    feed(probeReply(2, 0));
    EXPECT_EQ(checks, 1);
    feed(probeReply(2, 0));  // no listener any more
    EXPECT_EQ(checks, 1);
}

TEST_F(Dispatch, RequestHeaderAndSend) {
    game::RequestModule chat;
    chat.MsgId = 7200;
    int uid = 0;
    // Writes the head, stores the new id in uid and returns the module's own buffer. The fields
    // must be appended before send, which lets go of that buffer and ends the use of this
    // reference.
    host::ByteBuffer& b = game::beginRequest(chat, 1, uid);
    b.WriteUTF("hi");
    chat.send(uid);
    game::RequestModule other;
    other.MsgId = 4000;
    host::ByteBuffer& b2 = game::beginRequest(other, 6, uid);
    b2.WriteInt(7);
    other.send(uid);

    ASSERT_EQ(net_.sentCount(), 2u);
    const std::vector<std::uint8_t> chatBytes{0x1c, 0x20, 0x1c, 0x20, 0, 0, 0, 1, 1, 0, 2, 'h', 'i'};
    EXPECT_EQ(net_.sent()[0], chatBytes) << "the chat block's command type is one byte";
    // The id of 2 shows that one counter serves both modules; with separate counters their replies
    // could not be told apart by id.
    const FakeNetwork::Header h = net_.header(1);
    EXPECT_EQ(h.blockId, 4000);
    EXPECT_EQ(h.blockIdAgain, 4000);
    EXPECT_EQ(h.uniqueId, 2);
    EXPECT_EQ(h.commandType, 6);
    // send files an entry even without callbacks. The expected key is block plus command, so 7200
    // + 1 = 7201 and 4000 + 6 = 4006.
    EXPECT_EQ(protocol().communiCallBack.at(1).replyKey, 7201);
    EXPECT_EQ(protocol().communiCallBack.at(2).replyKey, 4006);
    EXPECT_EQ(chat.buffer, nullptr) << "send drops the buffer";

    // The buffer went with the first send, so this call must neither put a message on the wire nor
    // leave a listener that nothing would answer.
    chat.send(9);  // nothing built
    EXPECT_EQ(net_.sentCount(), 2u);
    EXPECT_EQ(protocol().communiCallBack.count(9), 0u);
}

TEST_F(Dispatch, EveryRegisteredDecoderIsInAFreshContext) {
    for (const game::MessageModule& m : game::messageRegistry()) {
        EXPECT_EQ(protocol().protocol.count(m.MsgId), 1u) << m.name;
    }
    // The loop above would also pass on an empty registry; checking two keys by number makes sure
    // that real entries are there.
    EXPECT_EQ(protocol().protocol.count(1003), 1u);
    EXPECT_STREQ(protocol().protocol.at(1001).name, "message_sc_login");
}

}  // namespace
