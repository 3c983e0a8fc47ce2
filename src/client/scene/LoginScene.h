#pragma once
// The login scene: nothing to preload; entering it drops every pending reply listener (so
// callbacks of requests from before the return to login never run) and the wait mask's count of
// them, and opens UILogin.

#include "client/scene/Scene.h"

namespace game {

class LoginScene final : public Scene {
public:
    const std::string& sceneName() const override { return sceneName_; }
    // clearCommuniCallBack and dropConnnecting, then UILogin with synchronous loading.
    void enterScene() override;
    // Closes every window (uiMgr->clear()).
    void exitScene() override;
    // An empty list enters at once; a list with entries would go through UILoading.
    void handlePreLoad() override;
    PreLoadList getPreLoadRes() override { return {}; }

private:
    std::string sceneName_ = "Login";
};

}  // namespace game
