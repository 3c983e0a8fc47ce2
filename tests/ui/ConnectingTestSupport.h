#pragma once
// The client with its window manager started on the shipped assets (UI root, the masks' prefabs,
// the item atlas), a manual clock, the network double and the texts the masks show.

#include "message/ClientTestSupport.h"

#include "client/common/gameDef.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/resourceManager.h"
#include "client/framework/uiManager.h"
#include "client/message/message_heart.h"
#include "client/ui/UIConnecting.h"
#include "client/ui/UIGlobalMask.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Engine.h"
#include "platform/host/CUIBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test {

class MaskTest : public ClientTest {
protected:
    MaskTest() {
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson("t_language", R"({"columns":["n_id","content"],"rows":[
            [30211,"网络连接超时，请重试"],[30212,"网络异常，请重新登录"],[30019,"错误码："],
            [30591,"节点不存在："],[30592,"组件不存在："]
        ]})"));
        engine::bundles->setAssetsDir(std::string(GAME_SOURCE_DIR) + "/assets");
        game::gameDef->setResRootPath(std::string(GAME_SOURCE_DIR) + "/assets/bundles/");
        game::resMgr->init();
        game::uiMgr->init();
        frame();  // the host components start the windows
    }

    // One frame of dt seconds: the client's per-frame work, then the engine (update beats, where
    // the mask counts down).
    void frame(double dt = 0.1) {
        engine::frameLoop->step(dt, [] { game::resMgr->update(); });
    }
    void run(double seconds, double dt = 0.1) {
        const int n = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < n; ++i) frame(dt);
    }

    // A request through the wrapper (the heartbeat's encoder: the network double answers nothing).
    int send(game::MsgCallback ok = {}, game::MsgCallback failed = {}) {
        return game::gameTools::sendMsg(game::cs_heart, std::tuple{0}, std::move(ok), std::move(failed));
    }
    // The reply to it, through the dispatcher.
    void reply(int uniqueId, int result = 0) {
        host::ByteBuffer message = FakeNetwork::replyHead(1003, uniqueId, 0, result);
        if (result == 0) {
            message.WriteLong(1'700'000'000'000);
            for (int i = 0; i < 7; ++i) message.WriteBoolean(false);
        }
        feed(std::move(message));
    }

    static game::UIConnecting& mask() {
        auto w = game::uiMgr->getUIAs<game::UIConnecting>("UIConnecting");
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static game::UIGlobalMask& blocker() {
        auto w = game::uiMgr->getUIAs<game::UIGlobalMask>("UIGlobalMask");
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static bool maskVisible() { return mask().root() && mask().root()->activeSelf(); }
    static bool spinnerVisible() { return mask().imgRotate.alive() && mask().imgRotate->activeSelf(); }
    static bool inputBlocked() { return host::inputGate->blocked(); }

    std::size_t prompts() { return shown().count(game::uiHookName::kSingleConfirm); }
    const game::UiHookCall* lastPrompt() { return shown().last(game::uiHookName::kSingleConfirm); }
    void pressPrompt() {
        const game::UiHookCall* prompt = lastPrompt();
        ASSERT_NE(prompt, nullptr);
        ASSERT_TRUE(prompt->onConfirm);
        prompt->onConfirm();
    }
};

}  // namespace test
