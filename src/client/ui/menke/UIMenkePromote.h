#pragma once
// The promotion of one retainer to its next title: the current and the next title with their
// level caps and up to three cost items (counts read once, at opening). The promotion is sent only
// while every cost item is held; on success the window writes the new title into the model,
// announces Menke_Promote, opens the result popup and closes.

#include "client/ui/UIBase.h"

#include <memory>

namespace game {

class Menke;

class UIMenkePromote final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    bool isEnough = true;

private:
    void onClickPromote(engine::GameObject& btn);

    std::shared_ptr<Menke> m_menke;
    std::vector<UIBoxPtr> m_boxes;
};

}  // namespace game
