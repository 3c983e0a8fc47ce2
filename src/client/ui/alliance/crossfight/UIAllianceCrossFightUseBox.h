#pragma once
// The war's tactic boxes: the six boxes in their fixed order with the player's counts; one box a
// war. While none is used every row offers its use button; once one is, no row does and only the
// used box is marked. A use that goes through shows its toast, has the hub reload, redraws the
// line-up and closes the window; a refusal (a box the player lacks among them) keeps it open.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <map>
#include <memory>

namespace game {

class UIAllianceCrossFightView;

class UIAllianceCrossFightUseBox final : public UIBase {
public:
    // Opened with the line-up (std::weak_ptr<UIAllianceCrossFightView>).
    void start(const OpenArgs& args) override;

private:
    void showRow(engine::GameObject& cell, std::int32_t sid);
    void hideRow(engine::GameObject& cell);
    void use(std::int32_t sid);

    std::weak_ptr<UIAllianceCrossFightView> view_;
    std::map<const engine::GameObject*, UIBoxPtr> icons_;
};

}  // namespace game
