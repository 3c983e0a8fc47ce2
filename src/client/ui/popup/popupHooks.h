#pragma once
// Points the slots through which the frame loop, the dispatcher and the lower layers ask for
// popups at the real ones: the warning toast and the one-button popup (client/common/UiHooks.h),
// the award toasts of the reveal flow and the item push, the miracle banner and the power tip.
// gameMain.start() calls it once the UI root exists (GAME_ON_UI_ROOT_READY); a context that shows
// windows without that start calls it itself once the framework has loaded (it reaches the store
// and the item model); calling again changes nothing.

namespace game {

void installPopupHooks();

}  // namespace game
