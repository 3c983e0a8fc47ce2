#pragma once
// The guide tests' fixture: the item window fixture's context (manual clock, network double,
// quiet capturing log) with the bundle root tests/guide/fixtures/bundles (the shipped overlay and
// a small target window), the guide's hooks installed as the framework installs them, a logged-in
// player who has seen the opening story, and stand-ins: "UIHouse" and "UIOther" show the target
// prefab and count the clicks of their bound buttons; "UIJuqing" keeps its open arguments and runs
// its close callback when closed. Each test loads its own small t_guide.

#include "itemui/ItemUiTestSupport.h"

#include "client/common/gameDef.h"
#include "client/common/hooks.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/UIGuide.h"
#include "client/ui/guide/GuideData.h"
#include "platform/host/UIImage.h"

#include <functional>
#include <map>
#include <string>

namespace guidetest {

// A window of the target prefab whose buttons count their clicks.
class TargetWindow : public game::UIBase {
public:
    std::map<std::string, int> clicks;
    void start(const game::OpenArgs&) override {
        for (const char* path : {"nodeList/btnFirst", "nodeList/btnA", "nodeList/btnLast", "btnOther"})
            addClickByPath(path, [this, path](engine::GameObject&) { ++clicks[path]; });
    }
};

// The story player: open arguments kept, close callback run when it closes.
class StoryWindow : public game::UIBase {
public:
    game::OpenArgs args;
    void resourceLoaded(const game::OpenArgs& a) override { args = a; }
    void onClear() override {
        if (args.size() > 1)
            if (const auto* cb = std::any_cast<std::function<void()>>(&args[1]))
                if (*cb) (*cb)();
    }
};

class GuideTest : public itemui::ItemUiTest {
protected:
    GuideTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/guide/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        for (const char* key : {"UIHouse", "UIOther"})
            game::UIConfig->add(key, {.resName = "uiGuideTarget", .uiLayerType = game::UILayerType::Normal},
                                [] { return std::make_shared<TargetWindow>(); });
        game::UIConfig->add("UIJuqing", {.resName = "uiProbe", .uiLayerType = game::UILayerType::Dialog},
                            [] { return std::make_shared<StoryWindow>(); });
        EXPECT_TRUE(
            game::dataConfigMgr::loadTableJson("t_language", R"({"columns": ["n_id", "content"], "rows": [
            [9953, "选择一位红颜。"], [30375, "引导移动的界面不存在：%s"], [30376, "未知的比较符号："],
            [30378, "重复的引导指令："], [30379, "引导条件不存在："], [30381, "引导步骤的界面未注册："],
            [30591, "找不到节点:"], [30592, "找不到组件:"]]})"));
        // What the slot held before the guide (the main city's plate pass): it records whether a
        // step was running when it ran.
        game::frameworkHooks->checkActivable = [this] {
            earlierPass.push_back(game::guideData->isRunning());
        };
        game::installGuideHooks();
        frame();  // the overlay's start
        game::GameDataManager& store = game::gameDataManager.get();
        store.isLoggedIn = true;
        store.playerInfo.clientStates[9001] = 1;
        store.playerInfo.level = 1;
        store.playerInfo.grade = 1;
    }

    std::vector<bool> earlierPass;

    // Loads t_guide from rows written after the table's header and builds the steps.
    void loadGuide(const std::string& rows, const std::vector<game::p_player_states>& states = {}) {
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_guide",
            R"({"columns": ["n_sid", "|", "|", "n_type", "window", "openCondition", "closeCondition",
            "operation", "nl_last", "nl_next", "nl_save", "holes", "n_alpha", "targets", "nl_tips", "n_dialog",
            "n_delay"], "rows": [)" +
                rows + "]}"));
        game::guideData->loadStatus(states);
    }

    std::shared_ptr<TargetWindow> openTarget(const std::string& key) {
        auto w = std::dynamic_pointer_cast<TargetWindow>(game::uiMgr->openUI(key, true));
        frame();  // start, afterStart: the re-check
        return w;
    }
    std::shared_ptr<game::UIGuide> overlay() { return game::uiMgr->getUIAs<game::UIGuide>("UIGuide"); }
    game::Guide& step(int sid) { return *game::guideData->guides.at(sid); }
    int current() const { return game::guideData->guide ? game::guideData->guide->sid : 0; }
    // The overlay's layers as the player meets them: click, mask, input block.
    std::string layers() {
        auto o = overlay();
        auto on = [](const engine::GameObjectRef& r) { return r && r->activeSelf() ? "1" : "0"; };
        return std::string(on(o->layer1)) + on(o->layer2) + on(o->layer3);
    }
    // The driver's per-frame advance between frames.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            frame();
            game::guideData->update();
        }
    }
    // The errors logged since the last call, as their texts read; the log is then cleared.
    std::vector<std::string> takeErrors() {
        std::vector<std::string> out;
        for (const auto& line : log().captured())
            if (line.rfind("E ", 0) == 0) out.push_back(engine::stripRichText(line.substr(2)));
        log().clearCaptured();
        return out;
    }
};

}  // namespace guidetest
