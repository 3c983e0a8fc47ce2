#pragma once
// A fresh client context for the login road: the window fixture (manual clock, fixture bundles,
// UI root), the network double wired to the dispatcher, app metadata of a test build, the scenes,
// and probe rows for the windows the login road opens by key, each keeping its open arguments.

#include "client/common/UiHooks.h"
#include "client/framework/levelManager.h"
#include "client/gameData/playerRecord.h"
#include "client/message/ProtocolManager.h"
#include "platform/host/CGameUtil.h"
#include "support/FakeNetwork.h"
#include "ui/support/UITestSupport.h"

#include <any>
#include <map>
#include <memory>
#include <string>

namespace test {

class LoginProbe : public game::UIBase {
public:
    game::OpenArgs args;
    void resourceLoaded(const game::OpenArgs& a) override { args = a; }
};

class LoginTest : public UITest {
protected:
    explicit LoginTest(std::string channel = "tavrin") : net_(installFake(ctx_)) {
        for (const char* key : {"UILogin", "UILoading", "UICPChannelLogin", "UICreateRole"})
            game::UIConfig->add(key, {.resName = "uiFull"}, [] { return std::make_shared<LoginProbe>(); });
        for (const char* key : {"uiPopupTwoButtons", "UIJuqing"})
            game::UIConfig->add(key, {.resName = "uiPopup", .uiLayerType = game::UILayerType::Popup},
                                [] { return std::make_shared<LoginProbe>(); });
        setMeta(std::move(channel));
        host::NetworkCallbacks callbacks;
        callbacks.recieve = [](host::ByteBuffer& m) { game::ProtocolManager::recieve(m); };
        net_.setCallbacks(std::move(callbacks));
        // A successful login or role-creation reply carries no record bytes here.
        game::ProtocolManager::state().readPlayerRecord = [](host::ByteBuffer&) {
            return std::shared_ptr<const game::p_player_bytesWriteFore>(
                std::make_shared<game::p_player_bytesWriteFore>());
        };
        game::levelMgr->init();
    }

    void setMeta(std::string channel) {
        host::gameUtil->setMetaData({{"channelID", std::move(channel)},
                                     {"subChannelID", "sub9"},
                                     {"bundleid", "com.example.game"},
                                     {"version", "2.5.13.907"},
                                     {"gameid", "42"},
                                     {"rechargeChannelID", "pay7"},
                                     {"GMCDomainName", "http://127.0.0.1"},
                                     {"GMCPort", "8701"}});
        host::gameUtil->setDeviceID("dev-1");
        host::gameUtil->setDeviceType("phone");
    }

    static FakeNetwork& installFake(engine::Context& ctx) {
        return FakeNetwork::install(ctx);
    }

    static void loadTexts(const std::string& rows) {
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_language",
            R"({"columns":["n_id","content"],"rows":[[30591,"找不到节点:"],[30592,"找不到组件:"],)" + rows +
                "]}"));
    }

    std::shared_ptr<LoginProbe> window(const std::string& key) const {
        return std::dynamic_pointer_cast<LoginProbe>(game::uiMgr->findWindow(key));
    }
    int openCount(const std::string& key) const {
        int n = 0;
        for (const auto& w : game::uiMgr->openUIList)
            if (w->uiName == key) ++n;
        return n;
    }
    game::UiHookLog& shown() { return game::uiHookLog.get(); }

    FakeNetwork& net_;
};

}  // namespace test
