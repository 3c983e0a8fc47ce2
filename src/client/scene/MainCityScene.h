#pragma once
// The main-city scene: each change to it builds the preload list (seventeen requests that fill
// the game state, then the windows UIMainCity, UIHouse and UIGonggao) and opens UILoading with
// it; the loading window enters the scene through levelMgr->loadCompleted() when its bar is full.
// Entering sets 60 frames a second, plays the opening story once (until the client state
// KaiChangDongHua has a value) and sends the SDK's enter-game report.

#include "client/scene/Scene.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

struct p_shopItem;

class MainCityScene final : public Scene {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr int kStoryMale = 3001;
    static constexpr int kStoryFemale = 3002;

    const std::string& sceneName() const override { return sceneName_; }
    void enterScene() override;
    void exitScene() override;
    // Builds the list and opens UILoading (synchronous) with it as the open argument.
    void handlePreLoad() override;
    PreLoadList getPreLoadRes() override;

    // The list built by the last handlePreLoad (kept until the next change).
    const PreLoadList& preLoadList() const { return preLoadList_; }

    // The shop red dots of a shop list against the goods ids stored for the player.
    static void applyShopRedDots(const std::vector<p_shopItem>& shops);

private:
    std::string sceneName_ = "MainCity";
    PreLoadList preLoadList_;
};

// The frame rate the client asks the engine for (the headless engine keeps it for the renderer).
struct SceneSettings {
    int targetFrameRate = 0;
};

}  // namespace game
