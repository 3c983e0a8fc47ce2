#pragma once
// The login rewards window: the banner and period of a login-rewards activity and one row per
// tier with its title, all its awards and its state; a claimable tier is claimed by hand. The
// window keeps no countdown and changes no red dot: the server's pushes drive the strip's dot.
//
// A tier's title is the text whose id its `info` writes in decimal; an `info` that is no such id
// gives an empty title (logged). A banner name without an image leaves the banner hidden.

#include "client/ui/UIBase.h"
#include "platform/engine/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class UIHuodongXianshiDenglu final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    // The title of a tier from its `info`.
    static std::string tierTitle(const std::string& info);

private:
    void claim(const engine::GameObjectRef& row, std::int32_t awardid);

    std::int64_t activityId_ = 0;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
