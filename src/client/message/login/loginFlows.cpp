/*
 * Builds a channel login record from an account and the app metadata, and publishes a finished
 * login to the shared login state and then to the login window's hook.
 */
#include "client/message/login/loginFlows.h"

#include "client/common/hooks.h"
#include "platform/host/CGameUtil.h"

namespace game {

void channelLoginSuccess(const ChannelLoginInfo& info) {
    loginGlobals->channelLoginInfo = info;
    callHook(loginHooks->loginWindowChannelLogin, info);
}

ChannelLoginInfo makeChannelLogin(const std::string& uid, std::optional<std::string> token) {
    host::CGameUtil& util = host::gameUtil.get();
    ChannelLoginInfo info;
    info.channel_user_id = uid;
    // An absent token stays absent rather than turning into empty text, since the two mean
    // different things in ChannelLoginInfo.
    info.channel_user_token = std::move(token);
    info.channel_code = util.getStringFromMetaData("channelID");
    info.sub_channel_code = util.getStringFromMetaData("subChannelID");
    return info;
}
}  // namespace game
