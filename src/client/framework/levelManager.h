#pragma once
// The scene manager (levelMgr): holds the login and main-city scenes, knows the current one and
// carries out every change. Leaving a scene closes its windows; entering the login scene drops
// every pending reply listener and opens UILogin; changing to the main city runs its preload list
// through UILoading, which enters the scene with loadCompleted() once its bar is full.

#include "client/scene/Scene.h"
#include "platform/engine/Context.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace game {

namespace ESceneName {
inline constexpr std::string_view Login = "Login";
inline constexpr std::string_view MainCity = "MainCity";
}  // namespace ESceneName

class LevelManager {
public:
    // Registers one LoginScene and one MainCityScene under their names (once; again does
    // nothing).
    void init();
    // Leaves the current scene, makes the named one current (also when it is the one just left)
    // and runs its preload step. A name that is not registered is logged and changes nothing.
    void changeScene(std::string_view sceneName);
    // Enters the current scene; the loading window calls it when its bar is full.
    void loadCompleted();
    // The current scene's name; "" before the first change.
    std::string getCurSceneName() const;
    // The registered scene of that name, or nullptr (logged).
    Scene* getSceneByName(std::string_view sceneName) const;

    Scene* curScene = nullptr;
    std::map<std::string, std::unique_ptr<Scene>, std::less<>> sceneMap;

    // The current scene's name (as getCurSceneName).
    std::string currentScene() const { return getCurSceneName(); }
};

inline constexpr engine::Singleton<LevelManager> levelMgr{};

}  // namespace game
