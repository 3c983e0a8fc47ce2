#pragma once
// A client context for the popup tests: manual clock, the network double, the shipped popup
// prefabs (a bundle root of links to assets/bundles, with stand-ins from the window tests'
// fixtures only for bundles nobody ships yet, such as the item box), the shipped texts and items,
// and the popups installed in the UI hook slots. Every test fails when an error was logged that
// it did not expect — a node the code looks up and the prefab lacks, for one.

#include "message/ClientTestSupport.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/EAwardString.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/resourceManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/popup/popupHooks.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Engine.h"
#include "platform/host/CUIBase.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace test {

// The bundle root: every shipped bundle, then the fixture bundles not shipped. Built once a run.
inline const std::string& popupBundleRoot() {
    static const std::string root = [] {
        namespace fs = std::filesystem;
        const fs::path dir = fs::temp_directory_path() / ("popup-bundles-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path shipped = fs::path(GAME_SOURCE_DIR) / "assets/bundles";
        const fs::path fixtures = fs::path(GAME_SOURCE_DIR) / "tests/ui/fixtures/bundles";
        for (const auto& e : fs::directory_iterator(shipped))
            fs::create_symlink(e.path(), dir / e.path().filename());
        for (const auto& e : fs::directory_iterator(fixtures)) {
            if (!e.is_directory() || fs::exists(dir / e.path().filename())) continue;
            fs::create_symlink(e.path(), dir / e.path().filename());
        }
        return dir.string() + "/";
    }();
    return root;
}

class PopupTest : public ClientTest {
protected:
    PopupTest() {
        const std::string data = std::string(GAME_SOURCE_DIR) + "/data/config/";
        EXPECT_TRUE(game::dataConfigMgr::loadTableFile("t_language", data + "t_language.json"));
        game::EAwardString.build();
        EXPECT_TRUE(game::dataConfigMgr::loadTableFile("t_item", data + "t_item.json"));
        EXPECT_TRUE(game::dataConfigMgr::loadTableFile("t_vip", data + "t_vip.json"));
        EXPECT_TRUE(game::dataConfigMgr::loadTableFile("t_global", data + "t_global.json"));
        game::itemData->loadAll({}, {});  // every row, with its frame from t_global row 16
        engine::bundles->setAssetsDir(std::string(GAME_SOURCE_DIR) + "/assets");
        engine::bundles->setBundleRoot(popupBundleRoot());
        game::gameDef->setResRootPath(popupBundleRoot());
        game::resMgr->init();
        game::uiMgr->init();
        game::installPopupHooks();
        frame();
    }

    ~PopupTest() override {
        if (expectNoErrors) {
            for (const auto& line : log().captured())
                EXPECT_NE(line.rfind("E ", 0), 0u) << "unexpected error logged: " << line;
        }
    }

    void frame(double dt = 0.02) {
        engine::frameLoop->step(dt, [] {
            game::resMgr->update();
            game::uiMgr->update();
        });
    }
    void run(double seconds, double dt = 0.02) {
        const int n = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < n; ++i) frame(dt);
    }

    // The open windows of a key, bottom to top.
    static std::vector<std::shared_ptr<game::UIBase>> windowsOf(const std::string& key) {
        std::vector<std::shared_ptr<game::UIBase>> out;
        for (const auto& w : game::uiMgr->openWindows())
            if (w.key == key) out.push_back(w.window);
        return out;
    }
    template <class W>
    static std::shared_ptr<W> top(const std::string& key) {
        return std::dynamic_pointer_cast<W>(game::uiMgr->findWindow(key));
    }
    static std::string text(game::UIBase& w, const std::string& path) {
        engine::GameObject* node = w.getObj(path);
        EXPECT_NE(node, nullptr) << path;
        auto* t = node ? node->getComponent<engine::Text>() : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->text : std::string();
    }
    static void tap(game::UIBase& w, const std::string& path) {
        ASSERT_NE(w.root(), nullptr) << path;
        EXPECT_EQ(host::tap(*w.root(), path), host::InputResult::Done) << path;
    }
    static void slide(game::UIBase& w, const std::string& path, float v) {
        ASSERT_NE(w.root(), nullptr) << path;
        EXPECT_EQ(host::slide(*w.root(), path, v), host::InputResult::Done) << path;
    }
    static engine::Slider* slider(game::UIBase& w, const std::string& path) {
        engine::GameObject* node = w.getObj(path);
        return node ? node->getComponent<engine::Slider>() : nullptr;
    }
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
    static game::GameDataManager& store() { return game::gameDataManager.get(); }

    bool expectNoErrors = true;
};

}  // namespace test
