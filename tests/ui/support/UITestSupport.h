#pragma once
// A fresh context for the window tests: manual clock, capturing quiet log, the fixture bundle
// root (tests/ui/fixtures/bundles; its ui_uiguide and mask bundles are the shipped ones), the app's UI root,
// a few t_language rows, and fixture rows for generic windows. Every test fails when an error
// was logged that it did not expect (a node the code looks up and the prefab lacks, for one).

#include "client/common/gameDef.h"
#include "client/common/windowHooks.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/common/hooks.h"
#include "client/framework/resourceManager.h"
#include "client/framework/uiManager.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Rows are written with designated initialisers that leave defaulted fields out, which GCC 12
// warns about.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace test {

// What a probe window saw, in order ("resourceLoaded", "start:<n args>", "afterStart", "onClear").
struct ProbeLog {
    std::vector<std::string> calls;
    bool objectAliveInClear = true;
};

// A generic window: records its hooks; binds nodeWindow/btnClose to closeSelf in start.
class ProbeWindow : public game::UIBase {
public:
    std::shared_ptr<ProbeLog> log = std::make_shared<ProbeLog>();
    int clicks = 0;
    bool bindClose = true;

    void resourceLoaded(const game::OpenArgs&) override { log->calls.push_back("resourceLoaded"); }
    void start(const game::OpenArgs& args) override {
        log->calls.push_back("start:" + std::to_string(args.size()));
        if (bindClose) addClickByPath("nodeWindow/btnClose", &ProbeWindow::onClose);
    }
    void onAfterStart() override { log->calls.push_back("afterStart"); }
    void onClear() override {
        log->calls.push_back("onClear");
        log->objectAliveInClear = uiObject.alive();
    }
    void onClose(engine::GameObject&) {
        ++clicks;
        closeSelf();
    }
};

class UITest : public ::testing::Test {
protected:
    UITest()
        : scope_(ctx_),
          clock_(ctx_.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()))) {
        log().setCapture(true);
        log().setQuiet(true);
        engine::bundles->setAssetsDir(std::string(GAME_SOURCE_DIR) + "/assets");
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/ui/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson("t_language", R"({"columns":["n_id","content"],"rows":[
            [30591,"找不到节点:"],[30592,"找不到组件:"],[30593,"找不到特效:"],[30594,"事件键无效:"],
            [30005,"%s亿"],[30006,"%s万"],[35001,"成就"],[35002,"名称"],[35005,"奖励："],[35280,"开启"]]})"));
        // The whole-run masks open with their own classes and shipped prefabs (linked into the
        // fixture root); fixture rows stand in only where no real row is registered.
        if (!game::UIConfig->find("UIConnecting"))
            addRow("UIConnecting",
                   {.resName = "uiConnecting", .uiLayerType = game::UILayerType::Fixed, .ignoreManage = true},
                   false);
        if (!game::UIConfig->find("UIGlobalMask"))
            addRow("UIGlobalMask",
                   {.resName = "uiGlobalMask", .uiLayerType = game::UILayerType::Fixed, .ignoreManage = true},
                   false);
        addRow("UIMainCity", {.resName = "uiZhucheng"});
        addRow("UIHouse", {.resName = "uiHouse"});
        addRow("UIFull", {.resName = "uiFull"});
        addRow("UIPlayerInfo", {.resName = "uiPartial"});  // one of the partial windows
        addRow("UIPopupFixture",
               {.resName = "uiPopup", .uiLayerType = game::UILayerType::Popup, .scale = "nodeWindow"});
        addRow("uiPopupTextAward",
               {.resName = "uiToast", .uiLayerType = game::UILayerType::Popup, .singleton = false});
        addRow("UIItemDetail", {.resName = "uiDetail", .uiLayerType = game::UILayerType::Dialog});
        game::frameworkHooks->checkActivable = [this] { ++guideChecks; };
        game::resMgr->init();
        game::uiMgr->init();
    }

    ~UITest() override {
        if (expectNoErrors) {
            for (const auto& line : log().captured())
                EXPECT_NE(line.rfind("E ", 0), 0u) << "unexpected error logged: " << line;
        }
    }

    // A row of probe windows; bindClose false for prefabs without nodeWindow/btnClose.
    static void addRow(const std::string& key, game::UIConfigDef def, bool bindClose = true) {
        game::UIConfig->add(key, std::move(def), [bindClose] {
            auto w = std::make_shared<ProbeWindow>();
            w->bindClose = bindClose;
            return w;
        });
    }

    std::shared_ptr<ProbeWindow> probe(const std::shared_ptr<game::UIBase>& w) {
        return std::dynamic_pointer_cast<ProbeWindow>(w);
    }
    std::shared_ptr<ProbeWindow> open(const std::string& key, bool isSync = true, game::OpenArgs args = {}) {
        return probe(game::uiMgr->openUI(key, isSync, std::move(args)));
    }
    // One frame of dt seconds, with the client's per-frame work between.
    void frame(double dt = 0.02) {
        engine::frameLoop->step(dt, [] {
            game::resMgr->update();
            game::uiMgr->update();
        });
    }
    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    std::vector<std::string> openKeys() const {
        std::vector<std::string> out;
        for (const auto& w : game::uiMgr->openUIList) out.push_back(w->uiName);
        return out;
    }
    // Whether an error containing the fragment was logged; drops those lines so the closing check
    // does not count them.
    bool takeError(const std::string& fragment) {
        auto& lines = const_cast<std::vector<std::string>&>(log().captured());
        bool found = false;
        std::erase_if(lines, [&](const std::string& l) {
            const bool hit = l.rfind("E ", 0) == 0 && l.find(fragment) != std::string::npos;
            found = found || hit;
            return hit;
        });
        return found;
    }

    engine::Logger& log() { return ctx_.get<engine::Logger>(); }

    engine::Context ctx_;
    engine::ContextScope scope_;
    engine::Clock& clock_;
    int guideChecks = 0;
    bool expectNoErrors = true;
};

}  // namespace test
