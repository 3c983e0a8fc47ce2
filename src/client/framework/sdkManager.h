#pragma once
// The publisher SDK layer (sdkMgr). It picks the one adapter of the build's channel ("channelID"
// of the app metadata; for "quorin_ios" and "Trostel" also the platform) when it is made, and the
// rest of the client talks only to it: initialise, log in, log out, switch account, pay and the
// role reports. The own channel "tavrin" uses no SDK: pay is refused (the payers then charge
// through the game server), logout posts the host's event 105 and switching account opens the
// own-account window. It also builds the aggregator's role and order records and holds the
// analytics hooks, which act only while reyunEnable is set on Android (nothing sets it).

#include "client/sdk/SdkAdapter.h"
#include "platform/engine/Context.h"
#include "platform/host/SdkBridges.h"

#include <memory>
#include <string>

namespace game {

class SDKManager {
public:
    SDKManager();

    void initSDK();
    void login();
    void logout(bool bIsForce = false);
    void switchAccount();
    // True when a publisher takes the payment; false on the own channel (or without an adapter).
    bool pay(const RechargeItem& rechargeItem, const std::string& orderID);
    void createRole();
    void enterGame();
    void roleUpgrade();
    void selectServer();
    // The payment type every payment road reports to the publisher: a placeholder the publisher
    // replaces, kept in one place so that the roads cannot drift apart.
    static constexpr const char* kPaymentType = "yourPaymentType";
    void startRecharge(const std::string& orderId, const std::string& payType,
                       const std::string& currencyType, const std::string& currencyCount);
    void rechargeSuccess(const std::string& orderId, const std::string& payType,
                         const std::string& currencyType, const std::string& currencyCount);

    host::GameRoleInfo getGameRoleInfo() const;
    host::OrderInfo getOrderInfo(const RechargeItem& rechargeItem, const std::string& orderID) const;

    // The adapter's class name ("" without one).
    std::string adapterName() const { return curSDK ? curSDK->adapterName() : std::string(); }

    std::unique_ptr<SdkAdapter> curSDK;
    bool isTavrin = false;
    bool isSwitchAccount = false;
    bool reyunEnable = false;

private:
    bool analyticsOn() const;
    // Forwards to the adapter unless on the own channel or without one.
    SdkAdapter* forward() const;
};

inline constexpr engine::Singleton<SDKManager> sdkMgr{};

// The adapter of a channel and platform, as the manager picks it (nullptr: none).
std::unique_ptr<SdkAdapter> makeSdkAdapter(const std::string& channelID, int platform);

}  // namespace game
