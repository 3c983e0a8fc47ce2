#pragma once
// What the stage windows share around a fight reply: storing the new stage state, asking for the
// prison list (a beaten boss may bring a prisoner, and the prison's gate counts prisoners), and
// going back to the stage map.

#include "client/message/guanqia/guanqiaMsgs.h"
#include "client/ui/UIBase.h"

#include <string_view>

namespace game::guanqiaFlow {

// The stage state of the reply becomes the store's (the retainer list as a set).
void storeFightReply(const sc_guanqiaFIGHT& reply);
// Block 1300 command 1: the reply replaces laofangData and RefreshOpenFunction is broadcast; a
// refusal goes to the common failure handler.
void refreshPrisonList();
// Redraws the stage map when it is open.
void bindMapPanel();
// The experience bar of a win panel: from the level row's exp (or, with a pending level-up, the
// old level's, then the new level's with the overflow), over 0.5 s after 0.2 s; hidden at the
// last level. Shared by the wave and the boss win panels.
void showExpAnimation(UIBase& window, std::string_view area, std::int32_t gained);

}  // namespace game::guanqiaFlow
