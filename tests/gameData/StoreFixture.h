/*
 * Gives each store test its own client, driven by bytes and observed from outside. SetUp() wires
 * the network double to the dispatcher, loads the tables and subscribes to three player events. A
 * test then feeds the store through login(), which encodes a sample snapshot and reads it back, or
 * through reply() and push(), whose bytes take the dispatcher's path. What comes out is read from
 * the sent requests, from calls and from events. Hooks are recorded only after recordHooks(), and
 * reply() needs its request still among those sent, so it has to come before clearSent().
 */
#pragma once
// A fresh client context for the store tests: a manual clock, the network double wired to the
// dispatcher, small configuration fixtures, the store's hooks recording their calls, and the
// player events recorded with their parameters.

#include "client/common/EventType.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/common/eventManager.h"
#include "client/framework/gameMain.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerGlobals.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "records/SnapshotSample.h"
#include "support/FakeNetwork.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

class StoreFixture : public ::testing::Test {
protected:
    // In seconds, and the same value as the server time in the default snapshot.
    static constexpr double kStart = 1'700'000'000.0;

    void SetUp() override {
        // The context owns the clock and the network double; the fixture keeps plain pointers to
        // them, valid as long as ctx lives.
        clock =
            &ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual(kStart)));
        net = &FakeNetwork::install(ctx);
        host::NetworkCallbacks callbacks;
        // Delivered bytes go into the same entry point as real traffic, so a test reply is decoded
        // and matched by the dispatcher and not handed straight to a callback.
        callbacks.recieve = [](host::ByteBuffer& b) { game::ProtocolManager::recieve(b); };
        net->setCallbacks(std::move(callbacks));
        game::ProtocolManager::loadModules();
        ctx.get<engine::Logger>().setCapture(true);
        ctx.get<engine::Logger>().setQuiet(true);
        loadTables();
        for (int key : {game::EventType::RefreshPlayerInfo, game::EventType::RefreshDailyState,
                        game::EventType::RefreshPlayerUpgrade}) {
            // key is captured by value because the handler runs long after this loop has ended.
            // The parameters are stored with it, so a test can check both which event fired and
            // what it carried.
            game::eventMgr->registerEvent(key, [this, key](const game::EventParams& p) {
                events.push_back({key, p});
            });
        }
    }

    // A failed ASSERT leaves only this function and SetUp() carries on, but GoogleTest then skips
    // the test body.
    static void loadTables() {
        using game::dataConfigMgr::loadTableJson;
        // The default login is level 12 and grade 4. The rows for 13 and 14, and grade 5 in the
        // next table, give tests a level and a grade to move up to.
        ASSERT_TRUE(loadTableJson("t_newLevel", R"({"columns": ["n_sid", "n_governmentCount"],
            "rows": [[1, 3], [12, 5], [13, 6], [14, 6]]})"));
        // Cells follow the order of the columns. The second row reads: grade 5, level 10, power
        // 6000, intimacy 0, chapter 2, one wife, one guest, then the title cell, which is itself a
        // list.
        ASSERT_TRUE(loadTableJson("t_government", R"({"columns": ["n_sid", "n_newLevel", "n_totalPower",
            "n_totalWifeIntimacy", "n_guanQiaChapterSid", "n_totalWifeCount", "n_totalGuestCount",
            "nl_totalGuestTitleCount", "n_totalChildrenCount", "n_totalMarriageCount", "n_totalXunFangCount",
            "n_totalYaMenFightCount"],
            "rows": [[4, 12, 0, 0, 1, 0, 0, [], 0, 0, 0, 0],
                     [5, 10, 6000, 0, 2, 1, 1, [2202, 2], 0, 0, 0, 0]]})"));
        ASSERT_TRUE(
            loadTableJson("t_confidante", R"({"columns": ["n_id", "head", "bsxImg", "stripImg", "bgImg",
            "nl_skin", "n_isShow"], "rows": [[1, "h1", "b1", "s1", "g1", [], 1]]})"));
        ASSERT_TRUE(
            loadTableJson("t_menke", R"({"columns": ["n_id", "head"], "rows": [[12, "m12"], [13, "m13"]]})"));
        ASSERT_TRUE(loadTableJson("t_achievement", R"({"columns": ["n_sid", "n_kind", "n_need"],
            "rows": [[1, 1, 5], [2, 2, 7], [3, 1, 10]]})"));
    }

    game::GameDataManager& store() { return *game::gameDataManager; }

    // Every store hook appends its name to `calls`.
    void recordHooks() {
        game::StoreHooks& h = store().hooks;
        // Builds a hook without parameters that records a name. The closure keeps only the
        // pointer, which is fine for string literals. setMenkeList and guideLoadStatus receive a
        // list, so they need lambdas of their own. Hooks not assigned here, such as prisonerCount,
        // stay as they were.
        auto rec = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        h.setMenkeList = [this](const std::vector<game::p_guest>&) { calls.push_back("setMenkeList"); };
        h.initActivityData = rec("initActivityData");
        h.initChatMsgData = rec("initChatMsgData");
        h.initMailListData = rec("initMailListData");
        h.initYamenData = rec("initYamenData");
        h.initKuaFuYamenData = rec("initKuaFuYamenData");
        h.initRechargeData = rec("initRechargeData");
        h.guideLoadStatus = [this](const std::vector<game::p_player_states>&) {
            calls.push_back("guideLoadStatus");
        };
        h.xunfangInit = rec("xunfangInit");
        h.qingjiaInit = rec("qingjiaInit");
        h.initShiTuZhiLv = rec("initShiTuZhiLv");
        h.fetterInit = rec("fetterInit");
        h.dwzhengduoInit = rec("dwzhengduoInit");
        h.juediInit = rec("juediInit");
        h.initJinZhuData = rec("initJinZhuData");
        h.guideResume = rec("guideResume");
        h.onConfidanteUpdate = rec("onConfidanteUpdate");
        h.onChildrenDataUpdate = rec("onChildrenDataUpdate");
        h.jingYingStaticUpdate = rec("jingYingStaticUpdate");
        h.guideUpdate = rec("guideUpdate");
        h.onActivityUpdate = rec("onActivityUpdate");
    }

    static game::p_player_bytesWriteFore readSnapshot(const samples::SnapshotShape& shape) {
        host::ByteBuffer b = samples::snapshot(shape).buffer();
        game::p_player_bytesWriteFore r = game::p_player_bytesWriteFore_read(b);
        // Catches a sample and a reader that disagree on the layout. It is an EXPECT because
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_FALSE(b.failed());
        return r;
    }

    void login(const samples::SnapshotShape& shape = {}) { store().setPlayerInfo(readSnapshot(shape)); }

    // Answers the last request of block/command with result and the fields written by `fields`.
    void reply(int block, int commandType, int result,
               const std::function<void(host::ByteBuffer&)>& fields = {}) {
        const auto i = net->findSent(block, commandType);
        ASSERT_TRUE(i.has_value()) << "no request " << block << "/" << commandType << " was sent";
        // The reply repeats the unique id of the request, which ties it to the callbacks given to
        // send().
        host::ByteBuffer b = FakeNetwork::replyHead(block, net->header(*i).uniqueId, commandType, result);
        // Without fields the reply ends after its head, which is enough for a failure or for a
        // reply that has only a result.
        if (fields) fields(b);
        net->deliverNow(b);
    }

    // Answers the last readiness request (7000/4) with every count at zero, so the next ask sends.
    void answerReadiness() {
        // Zeros still need the right widths and order: an int, two longs, five ints, two longs and
        // an int.
        reply(7000, 4, 0, [](host::ByteBuffer& b) {
            b.WriteInt(0);
            b.WriteLong(0);
            b.WriteLong(0);
            b.WriteInt(0);
            b.WriteInt(0);
            b.WriteInt(0);
            b.WriteInt(0);
            b.WriteInt(0);
            b.WriteLong(0);
            b.WriteLong(0);
            b.WriteInt(0);
        });
    }

    // A push answers no request, so unlike reply() it needs nothing sent beforehand and carries
    // only its push id.
    void push(int pushId, const std::function<void(host::ByteBuffer&)>& fields = {}) {
        host::ByteBuffer b = FakeNetwork::pushHead(pushId);
        if (fields) fields(b);
        net->deliverNow(b);
    }

    // Counts what was sent since the last clearSent(), so clear first to look at a single step.
    std::size_t sentOf(int block, int commandType) const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < net->sentCount(); ++i) {
            const auto h = net->header(i);
            if (h.blockId == block && h.commandType == commandType) ++n;
        }
        return n;
    }

    std::size_t eventCount(int key) const {
        std::size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : events) n += e.first == key;
        return n;
    }

    // One frame: the clock moves by dt, the frame time the store counts down by is dt, one tick.
    void frame(double dt) {
        // The clock and the frame time are both set before the tick, so onUpdate() already sees
        // the new values.
        clock->advance(dt);
        ctx.get<game::FrameTime>().RealDetalTime = dt;
        store().onUpdate();
    }

    // The order matters: scope is built from ctx, and members are destroyed in reverse, so the
    // scope ends before the context it refers to.
    engine::Context ctx;
    engine::ContextScope scope{ctx};
    engine::Clock* clock = nullptr;
    FakeNetwork* net = nullptr;
    std::vector<std::string> calls;
    // Each entry pairs the event key with its EventParams inside a std::any; reading it back takes
    // a std::any_cast to exactly that type.
    std::vector<std::pair<int, std::any>> events;
};

}  // namespace test
