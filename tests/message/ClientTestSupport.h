#pragma once
// A fresh client context for the dispatcher and frame-loop tests: manual clock, the network
// double, a capturing quiet log and the texts the connection callbacks and the common failure
// handler show.

#include "client/common/UiHooks.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "support/FakeNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test {

class ClientTest : public ::testing::Test {
protected:
    ClientTest()
        : scope_(ctx_),
          clock_(ctx_.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()))),
          net_(installNetwork(ctx_)) {
        auto& log = ctx_.get<engine::Logger>();
        log.setCapture(true);
        log.setQuiet(true);
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson("t_language", R"({"columns":["n_id","content"],"rows":[
            [30012,"连接失败"],[30013,"网络异常"],[30014,"服务器已关闭"],[30015,"正在重连"],
            [30016,"账号在别处登录"],[30017,"连接已断开"],[30019,"错误码："]
        ]})"));
    }

    static FakeNetwork& installNetwork(engine::Context& ctx) {
        return FakeNetwork::install(ctx);
    }

    // Leaves the popups and the reconnect and back-to-login flows as recorded calls only, so a
    // test sees what the code under test asked for and not what those flows did next.
    static void recordUiFlowsOnly() {
        game::UiHooks& hooks = game::uiHooks.get();
        hooks.alert = nullptr;
        hooks.showSingleConfirm = nullptr;
        hooks.openReconectWindow = nullptr;
        hooks.switchToLoginScene = nullptr;
        hooks.sendMsgReconnect = nullptr;
    }

    // Hands one message body to the dispatcher.
    static void feed(host::ByteBuffer message) { game::ProtocolManager::recieve(message); }

    engine::Logger& log() { return ctx_.get<engine::Logger>(); }
    game::UiHookLog& shown() { return game::uiHookLog.get(); }
    game::ProtocolState& protocol() { return game::ProtocolManager::state(); }

    engine::Context ctx_;
    engine::ContextScope scope_;
    engine::Clock& clock_;
    FakeNetwork& net_;
};

}  // namespace test
