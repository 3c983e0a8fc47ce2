#pragma once
// The feature unlock list (t_fuli row 102): the gated features of t_systemOpen by `order`, the
// locked ones first with their condition and introduction, then the unlocked ones; redrawn at
// every selection of its tab.

#include "client/ui/welfare/welfarePanel.h"

namespace game {

class UIFuliGongNengJieSuo final : public WelfarePanel {
public:
    void start(const OpenArgs& args) override;
    void activeRefresh() override;
    void refresh();
};

}  // namespace game
