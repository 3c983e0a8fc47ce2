#pragma once
// A fresh client context for the shared-helper flows: the window fixture (manual clock, fixture
// bundles, UI root), the network double, the scenes, and probe rows for the windows the flows
// open by key, each keeping the open arguments it was given.

#include "client/common/UiHooks.h"
#include "client/dataConfig/EAwardString.h"
#include "client/framework/levelManager.h"
#include "client/framework/reconnect.h"
#include "client/message/ProtocolManager.h"
#include "support/FakeNetwork.h"
#include "ui/support/UITestSupport.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace test {

// A window that keeps its open arguments and closes on request.
class ArgsProbe : public game::UIBase {
public:
    game::OpenArgs args;
    void resourceLoaded(const game::OpenArgs& a) override { args = a; }
};

class HelperTest : public UITest {
protected:
    HelperTest() : net_(installFake(ctx_)) {
        for (const char* key :
             {"uiPopupTwoButtons", "UIJuqing", "UIHuoDeMenKe", "UIHuoDeHongYan", "UILevelUp"})
            game::UIConfig->add(key, {.resName = "uiPopup", .uiLayerType = game::UILayerType::Popup},
                                [] { return std::make_shared<ArgsProbe>(); });
        game::UIConfig->add("UIGuanqia", {.resName = "uiFull"}, [] { return std::make_shared<ArgsProbe>(); });
        game::levelMgr->init();
        game::installHelperHooks();
    }

    static FakeNetwork& installFake(engine::Context& ctx) {
        return FakeNetwork::install(ctx);
    }

    // Loads t_language rows {id, text} on top of the fixture's.
    static void loadTexts(const std::string& rows) {
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_language",
            R"({"columns":["n_id","content"],"rows":[[30591,"找不到节点:"],[30592,"找不到组件:"],)" + rows +
                "]}"));
    }

    // The open top-most window of the key, as a probe (nullptr when none).
    std::shared_ptr<ArgsProbe> window(const std::string& key) const {
        return std::dynamic_pointer_cast<ArgsProbe>(game::uiMgr->findWindow(key));
    }
    int openCount(const std::string& key) const {
        int n = 0;
        for (const auto& w : game::uiMgr->openUIList)
            if (w->uiName == key) ++n;
        return n;
    }
    template <class T>
    static T arg(const std::shared_ptr<ArgsProbe>& w, std::size_t i) {
        return std::any_cast<T>(w->args.at(i));
    }
    game::UiHookLog& shown() { return game::uiHookLog.get(); }
    // Hands one message body to the dispatcher, as the host does.
    static void feed(host::ByteBuffer message) { game::ProtocolManager::recieve(message); }

    FakeNetwork& net_;
};

}  // namespace test
