/*
 * Moves the client between the scenes that init() registers; sceneMap owns them and curScene only
 * points into it. init() has to run before the first changeScene(), since until then no name is
 * found. A change runs exitScene() on the old scene and then handlePreLoad() on the new one, while
 * enterScene() is left to loadCompleted().
 */
#include "client/framework/levelManager.h"

#include "client/common/gameTools.h"
#include "client/scene/LoginScene.h"
#include "client/scene/MainCityScene.h"

namespace game {

void LevelManager::init() {
    if (sceneMap.empty()) {
        auto login = std::make_unique<LoginScene>();
        auto mainCity = std::make_unique<MainCityScene>();
        const std::string loginName = login->sceneName();
        const std::string mainCityName = mainCity->sceneName();
        sceneMap.emplace(loginName, std::move(login));
        sceneMap.emplace(mainCityName, std::move(mainCity));
    }
}

void LevelManager::changeScene(std::string_view sceneName) {
    const auto it = sceneMap.find(sceneName);
    // An unknown name returns before exitScene(), so the current scene stays open and current.
    if (it == sceneMap.end()) {
        gameTools::logError("想要切换的场景不存在 " + std::string(sceneName));
        return;
    }
    if (curScene) curScene->exitScene();
    curScene = it->second.get();
    curScene->handlePreLoad();
}

void LevelManager::loadCompleted() {
    if (!curScene) {
        gameTools::logError("当前场景为空");
        return;
    }
    curScene->enterScene();
}

std::string LevelManager::getCurSceneName() const {
    return curScene ? curScene->sceneName() : std::string();
}

Scene* LevelManager::getSceneByName(std::string_view sceneName) const {
    const auto it = sceneMap.find(sceneName);
    if (it == sceneMap.end()) {
        gameTools::logError("不存在的场景 " + std::string(sceneName));
        return nullptr;
    }
    return it->second.get();
}

}  // namespace game
