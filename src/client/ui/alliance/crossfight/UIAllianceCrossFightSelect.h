#pragma once
// The war's retainer choice: the player's retainers (the dispatched and the ambush one, and every
// one not exiled) by fight power, each with the one action its row allows: dispatch, withdraw or
// change, or a label for the locked and the ambush retainer. An action that goes through shows its
// toast, has the hub reload, redraws the line-up and closes the window; a refusal keeps it open.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class UIAllianceCrossFightView;

class UIAllianceCrossFightSelect final : public UIBase {
public:
    // Opened with the line-up (std::weak_ptr<UIAllianceCrossFightView>).
    void start(const OpenArgs& args) override;
    // The retainers listed, top to bottom.
    const std::vector<std::int32_t>& listed() const { return listed_; }
    void onClickSort();

private:
    void rebuild();
    void showRow(engine::GameObject& cell, std::int32_t sid);
    void hideRow(engine::GameObject& cell);
    void act(std::int32_t sid, bool isSend, std::int32_t toast);

    std::weak_ptr<UIAllianceCrossFightView> view_;
    std::vector<std::int32_t> listed_;
    bool strongestFirst_ = true;
};

}  // namespace game
