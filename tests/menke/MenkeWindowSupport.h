#pragma once
// The retainer fixture (MenkeTestSupport.h) made ready for the retainer windows: the shipped item
// table, the shipped bundles and prefabs, the framework's load steps (popups, hooks), frames of
// the manual clock, and a recording stand-in for the recharge window. Retainers are built from records
// (MenkeTestSupport.h) with the exile list answered.

#include "menke/MenkeTestSupport.h"

#include "client/common/UiHooks.h"
#include "client/common/gameDef.h"
#include "client/framework/UIConfig.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/resourceManager.h"
#include "client/framework/uiManager.h"
#include "client/ui/UIBase.h"
#include "e2e/SandboxServerProcess.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Engine.h"
#include "platform/host/UIList.h"
#include "support/SandboxRoleLogin.h"
#include "support/WindowProbe.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace test {

class RecordedWindow : public game::UIBase {
public:
    explicit RecordedWindow(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
    void resourceLoaded(const game::OpenArgs&) override { log_->push_back(uiName); }

private:
    std::shared_ptr<std::vector<std::string>> log_;
};

class MenkeWindowTest : public MenkeFixture {
protected:
    void SetUp() override {
        MenkeFixture::SetUp();
        // The windows name the shipped items (costs, books, coupons): the shipped item table.
        std::ifstream in(GAME_SOURCE_DIR "/data/config/t_item.json");
        std::stringstream items;
        items << in.rdbuf();
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_item", items.str()));
        engine::bundles->setAssetsDir(std::string(GAME_SOURCE_DIR) + "/assets");
        const std::string root = std::string(GAME_SOURCE_DIR) + "/assets/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        for (game::FrameworkLoadStep step : game::frameworkLoadSteps()) step();
        game::UIConfigDef recharge;
        recharge.resName = "uiMenkeTips";
        recharge.uiLayerType = game::UILayerType::Popup;
        game::UIConfig->add("UIRecharge", recharge,
                            [log = opened] { return std::make_shared<RecordedWindow>(log); });
        game::resMgr->init();
        game::uiMgr->init();
        game::gameDataManager->playerInfo.gold = 1000000;
    }

    // The retainers as the login gives them; the exile list is answered with no cage.
    void retainers(std::vector<game::p_guest> list) {
        game::menkeData->setMenkeList(list);
        net->answerLast(2300, 1, [](host::ByteBuffer& b) {
            b.WriteInt(3);
            b.WriteShort(0);
        });
        net->clearSent();
    }

    // Carries every request sent so far to the sandbox server and hands each reply back with the
    // pushes before it (a purchase's gold), then runs a frame. Requests the replies' handlers send
    // wait for the next relay.
    void relay(FrameSocket& socket) {
        const std::vector<std::vector<std::uint8_t>> bodies = net->sent();
        net->clearSent();
        for (const auto& body : bodies) {
            ASSERT_TRUE(socket.sendFrame(body));
            for (;;) {
                const std::optional<Bytes> frame = socket.readFrame();
                ASSERT_TRUE(frame) << "no reply to block " << ((body[0] << 8) | body[1]);
                net->deliverNow(host::ByteBuffer(*frame));
                if (((*frame)[0] << 8 | (*frame)[1]) < 30000) break;
            }
        }
        frame();
    }

    // Logs a new role of `account` in on the socket, so the server keeps what the windows change.
    void enterSandboxRole(FrameSocket& socket, const std::string& account) {
        ASSERT_TRUE(test::createSandboxRole(account, "窗口测试", [&] { relay(socket); }));
    }

    void frame(double dt = 0.02) {
        engine::frameLoop->step(dt, [] {
            game::resMgr->update();
            game::uiMgr->update();
        });
    }
    void run(double seconds, double dt = 0.02) {
        for (double t = 0; t < seconds - 1e-9; t += dt) frame(dt);
    }
    template <class W>
    std::shared_ptr<W> open(const std::string& key, game::OpenArgs args = {}) {
        auto w = std::dynamic_pointer_cast<W>(game::uiMgr->openUI(key, true, std::move(args)));
        frame();
        return w;
    }
    // The newest open window of a key, or null.
    template <class W>
    std::shared_ptr<W> top(const std::string& key) {
        return std::dynamic_pointer_cast<W>(game::uiMgr->findWindow(key));
    }

    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& call : game::uiHookLog->calls())
            if (call.hook == game::uiHookName::kAlert) out.push_back(call.text);
        return out;
    }
    std::string lastToast() const {
        const auto all = toasts();
        return all.empty() ? std::string("(no toast)") : all.back();
    }
    // The cells of a list.
    std::vector<engine::GameObject*> cells(game::UIBase& w, const std::string& path) {
        return test::probeCells(w, path);
    }
    static std::string textOf(engine::GameObject* base, const std::string& path) {
        engine::GameObject* o = base ? base->find(path) : nullptr;
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->text : std::string();
    }
    static bool shownIn(engine::GameObject* base, const std::string& path) {
        engine::GameObject* o = base ? base->find(path) : nullptr;
        return o && o->activeInHierarchy();
    }
    // Taps a node under base (a list cell).
    static bool tapIn(engine::GameObject* base, const std::string& path) {
        engine::GameObject* o = base ? base->find(path) : nullptr;
        auto* b = o ? o->getComponent<engine::Button>() : nullptr;
        EXPECT_NE(b, nullptr) << path;
        return b && b->click();
    }
    std::vector<std::uint8_t> lastSent() const {
        return net->sent().empty() ? std::vector<std::uint8_t>{} : net->sent().back();
    }
    std::shared_ptr<std::vector<std::string>> opened = std::make_shared<std::vector<std::string>>();
};

}  // namespace test
