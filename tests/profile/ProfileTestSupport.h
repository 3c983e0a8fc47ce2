/*
 * Builds the client around a fake network and a hand-driven clock, so window tests can tap a node,
 * inspect the request this sends, answer it and read the result from the nodes. An answer given
 * through reply() passes through ProtocolManager like server data, and the windows then change as
 * frame() or run() steps the managers. Popups named in the constructor are swapped for windows
 * that write their arguments into a shared list, from which toasts() reads. Derived fixtures load
 * their tables in their own constructors, after the managers are up and before a test opens a
 * window. Log lines are captured from early in the constructor and judged in the destructor.
 */
#pragma once
// A fresh context for the story, level-up, profile, player-card and strategy-guide windows:
// manual clock, the network double wired to the dispatcher, a quiet capturing log, the fixture
// bundle root (tests/profile/fixtures/bundles, whose bundles are links to the shipped ones), the
// small tables each test loads, and a recording toast. Every test fails when an error was logged
// that it did not expect (a node the code looks up and the shipped prefab lacks, for one).

#include "client/common/gameDef.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/framework/resourceManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/ProtocolManager.h"
#include "client/ui/UIBase.h"
#include "client/ui/popup/popupHooks.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/ByteBuffer.h"
#include "support/FakeNetwork.h"
#include "support/WindowProbe.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace profile {

// One opening of a recorded window: the key it was opened under and the arguments it got.
struct Opened {
    std::string key;
    game::OpenArgs args;
};

// Takes the place of a real window under a recorded key: when its resource has loaded it notes the
// opening and does nothing else.
class RecordWindow : public game::UIBase {
public:
    explicit RecordWindow(std::shared_ptr<std::vector<Opened>> log) : log_(std::move(log)) {}
    void resourceLoaded(const game::OpenArgs& args) override { log_->push_back({uiName, args}); }

private:
    // Shared with the fixture and with the factory in record(). The fixture's own pointer is
    // destroyed before ctx_, so a window still alive at that moment must hold the list itself.
    std::shared_ptr<std::vector<Opened>> log_;
};

class WindowTest : public ::testing::Test {
protected:
    WindowTest() : scope_(ctx_) {
        ctx_.install<engine::Clock>(
            std::make_unique<engine::Clock>(engine::Clock::makeManual(1'700'000'000.0)));
        net = &test::FakeNetwork::install(ctx_);
        // Incoming buffers go to the client's own entry point, so a reply with wrong fields fails
        // in the real decoder and is not hidden by the test.
        host::NetworkCallbacks callbacks;
        callbacks.recieve = [](host::ByteBuffer& b) { game::ProtocolManager::recieve(b); };
        net->setCallbacks(std::move(callbacks));
        game::ProtocolManager::loadModules();
        // Capture starts before the bundle roots, the tables and the managers are set up, so an
        // error logged during that setup fails the test too.
        log().setCapture(true);
        log().setQuiet(true);
        engine::bundles->setAssetsDir(std::string(GAME_SOURCE_DIR) + "/assets");
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/profile/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        // Only the framework's texts for now. A test's constructor calls this again with its own
        // rows, and the framework rows are sent along each time.
        loadLanguage("");
        for (const char* key : {"uiPopupWarning", "UIZhuxianrenwu"}) record(key);
        game::resMgr->init();
        game::uiMgr->init();
        game::audioMgr->init();
        game::installPopupHooks();
    }

    // Runs after the test body and while the log still exists, because members are destroyed only
    // after this block. What is logged during their destruction is no longer looked at.
    ~WindowTest() override {
        for (const auto& line : log().captured())
            if (line.rfind("E ", 0) == 0 && !allowed(line))
                ADD_FAILURE() << "unexpected error logged: " << line;
    }

    // An error line holding `part` is expected by this test.
    void allowError(std::string part) { allowedErrors_.push_back(std::move(part)); }
    // Plain substring match; an empty part would match every line and switch the error check off.
    bool allowed(const std::string& line) const {
        for (const std::string& part : allowedErrors_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    bool logged(const std::string& part) {
        for (const auto& line : log().captured())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // The t_language rows the framework texts need, and the test's own ("[id, \"text\"], ...").
    static void loadLanguage(const std::string& rows) {
        // The test's rows are joined with a leading comma only if there are some, since a trailing
        // comma would make the JSON invalid. A failed ASSERT leaves just this function, but
        // GoogleTest does not run the test body after a fatal failure in the fixture's
        // constructor.
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_language",
            R"({"columns": ["n_id", "content"], "rows": [[30591, "找不到节点:"], [30592, "找不到组件:"],
            [30593, "找不到特效:"], [30005, "%s亿"], [30006, "%s万"], [30019, "错误码："])" +
                (rows.empty() ? std::string() : ", " + rows) + "]}"));
    }
    static void loadTable(const std::string& name, const std::string& json) {
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(name, json)) << name;
    }

    void record(const std::string& key) {
        // The factory copies the shared pointer and does not capture the fixture, so it stays
        // valid however long the configuration keeps it.
        game::UIConfig->add(
            key, {.resName = "uiProbe", .uiLayerType = game::UILayerType::Popup, .singleton = false},
            [log = opened] { return std::make_shared<RecordWindow>(log); });
    }

    // Resources are updated before the windows, so a window can use in the same step what has just
    // finished loading.
    void frame(double dt = 0.02) {
        engine::frameLoop->step(dt, [] {
            game::resMgr->update();
            game::uiMgr->update();
            game::audioMgr->update();
        });
    }
    // Runs frames for `seconds` of clock time, in steps of dt.
    void run(double seconds, double dt = 0.02) {
        // Rounds to the nearest count. A quotient such as 0.6 / 0.02 may land just under 30, and
        // plain truncation would then lose a frame.
        const int n = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < n; ++i) frame(dt);
    }
    template <class W>
    std::shared_ptr<W> open(const std::string& key, game::OpenArgs args = {}) {
        // Gives null if the window is not a W. The frame stepped here means that an opening
        // animation has already begun when the test gets the window.
        auto w = std::dynamic_pointer_cast<W>(game::uiMgr->openUI(key, true, std::move(args)));
        frame();
        return w;
    }
    // Lists every toast since the fixture was built, in order; nothing clears it between taps. The
    // pointer form of any_cast gives null for an argument that is not a std::string, and such an
    // opening is skipped.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const Opened& o : *opened)
            if (o.key == "uiPopupWarning")
                if (const auto* s = std::any_cast<std::string>(&o.args.at(0))) out.push_back(*s);
        return out;
    }

    engine::GameObject* node(game::UIBase& w, const std::string& path) { return test::probeNode(w, path); }
    bool tap(game::UIBase& w, const std::string& path) { return test::probeTap(w, path); }
    bool shown(game::UIBase& w, const std::string& path) { return test::probeShown(w, path); }
    std::string text(game::UIBase& w, const std::string& path) { return test::probeText(w, path); }
    std::string sprite(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = node(w, path);
        auto* i = o ? o->getComponent<engine::Image>() : nullptr;
        // A missing node or image is reported with its path and read as an empty string, so the
        // test goes on without following a null pointer.
        EXPECT_NE(i, nullptr) << path;
        return i ? i->sprite : std::string();
    }
    // Closes every window of the key and lets its pop-out finish.
    void close(const std::string& key) {
        game::uiMgr->closeUIConfig(key);
        run(0.5);
    }
    bool isOpen(const std::string& key) const { return game::uiMgr->findWindow(key) != nullptr; }

    // Answers the latest request of this block and command. It fails if there was none, so it also
    // checks that the client asked. A result other than 0 makes the answer a refusal.
    void reply(int block, int command, const std::function<void(host::ByteBuffer&)>& fields = {},
               int result = 0) {
        ASSERT_TRUE(net->answerLast(block, command, fields, result))
            << block << "/" << command << " was not sent";
    }
    std::size_t sentOf(int block, int command) const { return net->sentCountOf(block, command); }

    engine::Logger& log() { return ctx_.get<engine::Logger>(); }

    // Declared before scope_, so it is built first and destroyed last.
    engine::Context ctx_;
    engine::ContextScope scope_;
    test::FakeNetwork* net = nullptr;
    std::shared_ptr<std::vector<Opened>> opened = std::make_shared<std::vector<Opened>>();
    std::vector<std::string> allowedErrors_;
};

}  // namespace profile
