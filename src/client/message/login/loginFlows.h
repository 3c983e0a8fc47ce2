#pragma once
// The hand-over of a channel login and the request road of the login cycle. The login window
// plugs into the slots of LoginHooks; an empty slot does what a closed window would (nothing).
// The exit and the reconnect flows are common/reconnect.h.

#include "client/message/login/loginMsgs.h"
#include "platform/engine/Context.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

struct LoginHooks {
    // The login window's part of channelLoginSuccess: copy the login into the window and, while
    // it is open, pick the account's last server and refresh. Called after the login has become
    // loginGlobals->channelLoginInfo.
    std::function<void(const ChannelLoginInfo& info)> loginWindowChannelLogin;
    // Clears the token the login window holds (a publisher logout), so its next connection asks
    // the SDK to log in before any account check.
    std::function<void()> clearLoginWindowToken;
};
inline constexpr engine::Singleton<LoginHooks> loginHooks{};

// The channel login has succeeded: it becomes loginGlobals->channelLoginInfo, then the login
// window's slot runs. Adapters and the own-account window call this in either scene.
void channelLoginSuccess(const ChannelLoginInfo& info);
// The channel login record for a publisher account: uid and token with the "channelID" and
// "subChannelID" metadata values read now.
ChannelLoginInfo makeChannelLogin(const std::string& uid, std::optional<std::string> token);
}  // namespace game
