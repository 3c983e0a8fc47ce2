#pragma once
// What the SDK manager asks of a publisher adapter, the recharge row adapters read, and the
// shared steps of the adapters (the account hand-over, the logout and switch steps, the role and
// payment values). An operation a publisher does not have does nothing.
//
// Texts handed to the bridges that carry what a player typed (role names) are built as JSON with
// the JSON writer where the bridge takes JSON, so quotes, backslashes and braces stay data.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

// The fields of a recharge product row that adapters read.
struct RechargeItem {
    std::string productID;
    std::string name;  // the id of a t_language row: the product's display name
    std::string price;
    std::int32_t gold = 0;
};

class SdkAdapter {
public:
    virtual ~SdkAdapter() = default;
    virtual const char* adapterName() const = 0;
    virtual void initSDK() {}
    virtual void login() {}
    virtual void logout(bool /*bIsForce*/) {}
    virtual void pay(const RechargeItem& /*rechargeItem*/, const std::string& /*orderID*/) {}
    virtual void createRole() {}
    virtual void enterGame() {}
    virtual void roleUpgrade() {}
    virtual void selectServer() {}
};

namespace sdkShared {

// The role values every adapter reports, from the store and the selected server.
struct RoleValues {
    std::string serverId;
    std::string serverName;
    std::string roleName;
    std::string roleId;
    std::string level;
    std::string vipLevel;
    std::string money;
    std::string gold;
    std::string createTimeMs;
};
RoleValues roleValues();

// The text of the row's name id (the row's name itself, logged, when it is no text id).
std::string productName(const RechargeItem& item);

// Whether the client is on the login scene.
bool onLoginScene();
// Closes the create-role window when it is open.
void closeCreateRoleIfOpen();

// A publisher's login: sdkUserInfo, then channelLoginSuccess with the account.
void loginSuccess(const std::string& uid, const std::string& token);
// The publisher's logout has succeeded. clearToken: the login window's token is cleared first;
// loginAfterExit: in the main city a new login is asked for right after the exit request.
void logoutSuccess(const std::function<void()>& login, bool clearToken, bool loginAfterExit);
// The publisher switched the account: recorded, logged out of the game; in the main city the
// client exits and comes back with the new account.
void switchAccount(const std::string& uid, const std::string& token);
// "支付失败" as a warning toast.
void payFailed();
// The publisher asks to quit: a two-button popup whose confirm runs quit.
void quitPrompt(std::function<void()> quit);
// A forced logout on a channel whose publisher reports no logout: outside the login scene the
// stay ends at once (the user-disconnect road), so the player is not left in a game they are
// logged out of.
void endStayAfterForcedLogout(bool bIsForce);

// Values joined with "," (nothing escaped: the publishers split the text at commas).
std::string joinFields(std::initializer_list<std::string> fields);

}  // namespace sdkShared

}  // namespace game
