#pragma once
// What the scene manager asks of a scene. The two scenes are the only implementations; the
// interface exists so the manager can hold them in one map by name.

#include "client/scene/PreLoadInfo.h"

#include <string>

namespace game {

class Scene {
public:
    virtual ~Scene() = default;
    virtual const std::string& sceneName() const = 0;
    virtual void enterScene() = 0;
    virtual void exitScene() = 0;
    virtual void handlePreLoad() = 0;
    virtual PreLoadList getPreLoadRes() = 0;
};

}  // namespace game
