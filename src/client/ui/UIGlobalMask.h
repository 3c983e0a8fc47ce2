#pragma once
// The input blocker: one window for the whole run (opened by the window manager's init, out of
// the open list). A feature shows it just before a request whose answer it animates and hides it
// when the animation ends or the request fails. No counting: one onHide undoes any number of
// onShow.

#include "client/ui/UIBase.h"

namespace game {

class UIGlobalMask final : public UIBase {
public:
    void resourceLoaded(const OpenArgs& args) override;

    void onShow();
    void onHide();
    // Shown and taking every touch.
    bool blocksInput() const;
};

}  // namespace game
