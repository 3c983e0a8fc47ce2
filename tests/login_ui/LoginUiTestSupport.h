#pragma once
// A fresh client on a fake host for the login windows: the shipped configuration and prefabs
// (assets/bundles), a manual clock, the network double, an in-memory store, the app metadata of
// the own channel. The client is started (gameMain.start), so the login scene and UILogin are
// live. HTTP is never polled: tests hand server-list replies to the window directly. Every test
// fails when a window looked up a node or component its shipped prefab lacks.

#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/message/login/loginFlows.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/gameMain.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerRecord.h"
#include "client/message/ProtocolManager.h"
#include "client/message/login/loginMsgs.h"
#include "client/common/gameDef.h"
#include "client/ui/login/UILogin.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/CUIBase.h"
#include "support/FakeNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test {

inline const char* kTwoServers = R"({"servers":[
  {"id":"1","sort":"1","name":"One","address":"127.0.0.1:9001","online":"1","recommend":"0","showState":"0"},
  {"id":"2","sort":"2","name":"Two","address":"127.0.0.1:9002","online":"1","recommend":"1","showState":"1"},
  {"id":"9","sort":"9","name":"Review","address":"127.0.0.1:9009","online":"1","recommend":"1","showState":"3"}],
  "clothes":"close","payJump":"1","isreviewing":"0","serverTime":1700000000000})";

class LoginUiTest : public ::testing::Test {
protected:
    LoginUiTest()
        : scope_(ctx_),
          clock_(ctx_.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()))),
          net_(installFake(ctx_)) {
        ctx_.get<engine::Logger>().setCapture(true);
        ctx_.get<engine::Logger>().setQuiet(true);
        const std::string source = GAME_SOURCE_DIR;
        engine::bundles->setAssetsDir(source + "/assets");
        game::gameDef->setResRootPath(source + "/assets/bundles/");
        EXPECT_TRUE(game::dataConfigMgr::loadAll(source + "/data/config"));
        host::gameUtil->setMetaData({{"channelID", "tavrin"},
                                     {"subChannelID", "tavrin"},
                                     {"bundleid", "com.example.game"},
                                     {"version", "2.5.13.907"},
                                     {"gameid", "42"},
                                     {"rechargeChannelID", "pay7"},
                                     {"productName", "Tavrin"},
                                     {"GMCDomainName", "127.0.0.1"},
                                     {"GMCPort", "8701"}});
        host::gameUtil->setDeviceID("dev-1");
        // A successful login or role-creation reply carries no record bytes here.
        game::ProtocolManager::state().readPlayerRecord = [](host::ByteBuffer&) {
            auto record = std::make_shared<game::p_player_bytesWriteFore>();
            return std::shared_ptr<const game::p_player_bytesWriteFore>(record);
        };
        game::loadFramework();
        game::gameMain->start();
        frames(2);
    }

    ~LoginUiTest() override {
        for (const auto& line : ctx_.get<engine::Logger>().captured()) {
            EXPECT_EQ(line.find(game::lang(30591)), std::string::npos) << "missing node: " << line;
            EXPECT_EQ(line.find(game::lang(30592)), std::string::npos) << "missing component: " << line;
        }
    }

    static FakeNetwork& installFake(engine::Context& ctx) {
        return FakeNetwork::install(ctx);
    }

    // One frame of dt seconds: network, the client's update, the engine's steps.
    void frame(double dt = 1.0 / 60.0) {
        engine::frameLoop->step(dt, [this] {
            net_.poll();
            game::gameMain->update();
        });
    }
    void frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) frame(dt);
    }

    std::shared_ptr<game::UILogin> login() { return game::uiMgr->getUIAs<game::UILogin>("UILogin"); }
    engine::GameObject& node(const std::string& window, const std::string& path) {
        auto w = game::uiMgr->findWindow(window);
        engine::GameObject* n = w && w->root() ? w->root()->find(path) : nullptr;
        EXPECT_NE(n, nullptr) << window << "/" << path;
        static engine::GameObject* none = nullptr;
        return n ? *n : *none;
    }
    std::string text(const std::string& window, const std::string& path) {
        auto w = game::uiMgr->findWindow(window);
        engine::GameObject* n = w && w->root() ? w->root()->find(path) : nullptr;
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    bool isOpen(const std::string& key) { return game::uiMgr->findWindow(key) != nullptr; }
    bool toasted(const std::string& text) { return game::uiHookLog->has(game::uiHookName::kAlert, text); }

    // The own-account form accepts `account`; then the list arrives.
    void channelLogin(const std::string& account, const char* list = kTwoServers) {
        ASSERT_EQ(host::input(*game::uiMgr->findWindow("UICPChannelLogin")->root(),
                              "nodeJieMian/inputAccount", account),
                  host::InputResult::Done);
        ASSERT_EQ(host::tap(*game::uiMgr->findWindow("UICPChannelLogin")->root(), "nodeJieMian/btnLogin"),
                  host::InputResult::Done);
        frames(2);
        if (list) login()->applyServerListReply(list, "");
    }

    // A reply head for the request last sent with this block (command 0).
    host::ByteBuffer replyTo(int block, int result) {
        auto at = net_.findSent(block, 0);
        EXPECT_TRUE(at.has_value()) << "no request " << block;
        return FakeNetwork::replyHead(block, at ? net_.header(*at).uniqueId : 0, 0, result);
    }

    engine::Context ctx_;
    engine::ContextScope scope_;
    engine::Clock& clock_;
    FakeNetwork& net_;
};

}  // namespace test
