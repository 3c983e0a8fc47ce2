#pragma once
// The group number panel (t_fuli row 107, switched off in the shipped table): the official
// player group's number from the app metadata "qq", and a button that copies it.

#include "client/ui/welfare/welfarePanel.h"

namespace game {

class UIFuliGuanQun final : public WelfarePanel {
public:
    void start(const OpenArgs& args) override;
    void activeRefresh() override;
    void onCopyClicked();
};

}  // namespace game
