#pragma once
// The scene manager (levelMgr). Minimal for now: it knows the two scene names and does what
// entering the login scene must do for the dispatcher (drop every pending listener, restart the
// unique ids); the scenes themselves come with the scene work.

#include "client/message/ProtocolManager.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <string>
#include <string_view>

namespace game {

namespace ESceneName {
inline constexpr std::string_view Login = "Login";
inline constexpr std::string_view MainCity = "MainCity";
}  // namespace ESceneName

class LevelManager {
public:
    void init() { registered_ = true; }

    // A name that is not registered only logs an error and changes nothing.
    void changeScene(std::string_view sceneName) {
        if (!registered_ || (sceneName != ESceneName::Login && sceneName != ESceneName::MainCity)) {
            engine::logError("changeScene: no scene named " + std::string(sceneName));
            return;
        }
        current_ = std::string(sceneName);
        if (sceneName == ESceneName::Login) ProtocolManager::clearCommuniCallBack();
    }

    const std::string& currentScene() const { return current_; }

private:
    bool registered_ = false;
    std::string current_;
};

inline constexpr engine::Singleton<LevelManager> levelMgr{};

}  // namespace game
