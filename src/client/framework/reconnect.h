#pragma once
// The reconnect flow and the two ways back to the login scene. When the connection breaks in the
// game, the reconnect prompt offers to reconnect or give up; a reconnected socket re-authenticates
// with the reconnect request, whose reply refreshes the store without a new login. Ten prompts
// without a successful reconnect, a ban, or giving up end at the login scene.
//
// The framework reaches the flow through the UI hook slots (gameTools::openReconectWindow,
// switchToLoginScene, sendMsgReconnect in gameTools.h); installReconnectHooks() points those
// slots at the bodies below. The prompt is the confirm/cancel popup opened by its registry key
// (kReconnectPromptKey) with the open arguments {text, confirm, {}, cancel, {}, {}}, where
// confirm and cancel are std::function<void()>.

#include "client/message/MsgData.h"
#include "platform/engine/Context.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kReconnectPromptKey = "uiPopupTwoButtons";

// What the flow asks of features built elsewhere; an empty slot is skipped (logged once a call).
struct ReconnectHooks {
    // gameDataManager.guideData:pause(): the prompt pauses the new-player guide.
    std::function<void()> pauseGuide;
    // The orderly exit drops the guide's running step and hides the guide overlay.
    std::function<void()> clearGuide;
    // The publisher SDK's logout (the SDK manager sets it); empty: sdkMgr->logout itself.
    std::function<void(bool force)> sdkLogout;
};
inline constexpr engine::Singleton<ReconnectHooks> reconnectHooks{};

namespace reconnectFlow {
// Pauses the guide, counts a showing and shows the prompt; from the eleventh showing since the
// last successful reconnect, the one-button give-up popup lang(30001) instead, whose button
// returns to the login scene. Giving up from the prompt keeps the channel login.
void openReconectWindow(const std::string& str);
// Sends the reconnect request (1005) with the account-check fields under the wait mask. Without a
// channel login or a selected server there is nothing to re-authenticate with: logged, and the
// player is taken back to the login scene.
void sendMsgReconnect();
// The one-button popup with str; its button clears the login, logs out of the publisher SDK,
// clears the channel login and changes to the login scene. Nothing changes before the button.
void switchToLoginScene(const std::string& str);
}  // namespace reconnectFlow

namespace gameTools {
// A reconnect reply with result 0: the store refreshes from its record (the count goes back to 0,
// the guide resumes). A reply without a record is logged and changes nothing.
void reconnectSuccess(const MsgData& data);
// A refused reconnect: a ban (118) closes the connection and returns to login with the reason,
// lang(30002) and the ban's end date (lang(30531) format); any other result shows the prompt
// again with lang(30003). Past ten prompts, the give-up popup lang(30001).
void reconnectFailed(const MsgData& data);
// Sends the exit request (1004); on success drops the guide step, clears the login and posts the
// host event 105, which the host answers with onUserDisconnectServer. A refusal shows the common
// error popup and leaves the player in the game.
void exitGame();
}  // namespace gameTools

// Points the UI hook slots openReconectWindow, switchToLoginScene and sendMsgReconnect at the
// flow above. Idempotent.
void installReconnectHooks();

// Every slot the shared helpers fill, for the framework's load: installReconnectHooks,
// installAwardHooks (award boxes' rates and icons) and installRevealHooks (the reveal check
// after every close). Idempotent.
void installHelperHooks();

}  // namespace game
