#pragma once
// The aggregator's adapter, for every channel the manager's table does not name. Its bridge
// CQuickSDK answers with a message name and one datum. A logout in the main city either sends
// the exit request (and, except on the store channels 1957, 102 and 531, asks for a new login at
// once) or, after a forced logout, ends the stay at once without one.

#include "client/sdk/SdkAdapter.h"
#include "platform/host/SdkBridges.h"

#include <optional>
#include <string>

namespace game {

class QuickSDK final : public SdkAdapter {
public:
    struct MsgType {
        static constexpr const char* InitSuccess = "onInitSuccess";
        static constexpr const char* LoginSuccess = "onLoginSuccess";
        static constexpr const char* LogoutSuccess = "onLogoutSuccess";
        static constexpr const char* SwitchAccount = "onSwitchAccount";
        static constexpr const char* PaySuccess = "onPaySuccess";
        static constexpr const char* PayFailed = "onPayFailed";
    };

    const char* adapterName() const override { return "QuickSDK"; }
    void initSDK() override;
    void login() override;
    void logout(bool bIsForce) override;
    void pay(const RechargeItem& rechargeItem, const std::string& orderID) override;
    void createRole() override;
    void enterGame() override;
    void roleUpgrade() override;

    void listenCallBack(const std::string& msgType, const host::QuickSdkData& data);

    bool isInited = false;
    std::optional<int> channelType;
    bool isForceLogout = false;

private:
    void onLoginSuccess(const host::QuickUserInfo& user);
    void onLogoutSuccess();
    void onSwitchAccount(const host::QuickUserInfo& user);
};

}  // namespace game
