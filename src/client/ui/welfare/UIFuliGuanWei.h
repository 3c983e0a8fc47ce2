#pragma once
// The next-day login reward panel (t_fuli row 118, and row 108 when switched on): a countdown to
// midnight after the character's day of creation, then the claim button, then the claimed mark.
// The countdown runs through the hub's per-frame delegate, also while other tabs show.

#include "client/ui/welfare/welfarePanel.h"

namespace game {

class UIFuliGuanWei final : public WelfarePanel {
public:
    void start(const OpenArgs& args) override;
    void activeRefresh() override;

    void onUpdate();
    void onCopyClicked();
    void sendMsgGetCallBack();

private:
    void setClaimedMark(bool shown, bool animate);
    bool bound_ = false;
};

}  // namespace game
