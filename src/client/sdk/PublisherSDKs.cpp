/*
 * Adapts the publishers' native bridges to the game's common login, logout and payment flow. For a
 * channel with a bridge, initSDK registers onBridgeCallback and starts the bridge; login then
 * begins at once or waits for the init event, depending on the channel. Events come back as a type
 * string with two text values and are passed to the sdkShared functions. Payments read the role's
 * values at the moment of the call and send them as JSON, as joined fields or as separate
 * arguments, whichever the bridge takes. Channels that behave alike share a template over their
 * bridge type.
 */
#include "client/sdk/PublisherSDKs.h"

#include "client/common/gameTools.h"
#include "client/framework/sdkManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/login/loginFlows.h"
#include "platform/host/CGameUtil.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {
using PB = host::PublisherBridge;

// The -1 gives compact output on one line, and false keeps non-ASCII names as UTF-8 instead of
// escaping them. With the replace handler a bad byte becomes U+FFFD, where the library's default
// handler would throw.
std::string dumpJson(const nlohmann::json& j) {
    // Invalid UTF-8 in a name must not throw out of a report.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The keys common to reports and payments; reportJson and payJson add their own to the same flat
// object. The party name is a parameter because it is not taken from RoleValues.
nlohmann::json roleJson(const std::string& partyName) {
    const sdkShared::RoleValues v = sdkShared::roleValues();
    return {{"serverId", v.serverId}, {"serverName", v.serverName}, {"roleName", v.roleName},
            {"roleId", v.roleId},     {"vipLv", v.vipLevel},        {"balance", v.money},
            {"roleLevel", v.level},   {"partyName", partyName},     {"roleCreateTime", v.createTimeMs}};
}
}  // namespace

namespace sdkShared {
// The type is written as a JSON number, so 3 gives "type":3 without quotes.
std::string reportJson(int type, const std::string& partyName) {
    nlohmann::json j = roleJson(partyName);
    j["type"] = type;
    return dumpJson(j);
}

// An order is for one unit, and the count is sent as the text "1", not as a number. extrasParams
// is sent empty so that the key is present.
std::string payJson(const RechargeItem& item, const std::string& orderID, const std::string& partyName) {
    nlohmann::json j = roleJson(partyName);
    j["orderID"] = orderID;
    j["productName"] = productName(item);
    j["productPrice"] = item.price;
    j["productId"] = item.productID;
    j["count"] = "1";
    j["extrasParams"] = "";
    return dumpJson(j);
}
}  // namespace sdkShared

// ---- DataSDK family ---------------------------------------------------------------------------

template <class Bridge>
void DataStyleSDK<Bridge>::login() {
    bridge().Login();
}

// The force flag is ignored. Where emptyAccountOnLogout() is true, a login with an empty account
// is passed through channelLoginSuccess before the bridge is asked to log out. Logging in again is
// left to the kLogoutSuccess branch of onBridgeCallback.
template <class Bridge>
void DataStyleSDK<Bridge>::logout(bool) {
    if (emptyAccountOnLogout()) channelLoginSuccess(makeChannelLogin("", std::nullopt));
    bridge().logout();
}

// Nothing is returned to the caller. The callback below has a branch for a failed payment but none
// for a successful one.
template <class Bridge>
void DataStyleSDK<Bridge>::pay(const RechargeItem& rechargeItem, const std::string& orderID) {
    bridge().pay(sdkShared::payJson(rechargeItem, orderID, partyName()));
}

// Types without a branch are ignored. The uid and token are read only for a login and an account
// switch. The login type is a literal because its spelling differs between bridges: here it is
// "onLoginSuccess", in the Quorin family "loginSuccess". A wrong spelling would drop the login
// without any message.
template <class Bridge>
void DataStyleSDK<Bridge>::onBridgeCallback(const std::string& type, const std::string& uid,
                                            const std::string& token) {
    if (type == "onLoginSuccess") {
        sdkShared::loginSuccess(uid, token);
    } else if (type == PB::kInitSuccess) {
        isInited = true;
        login();
    } else if (type == PB::kPayFail) {
        sdkShared::payFailed();
    } else if (type == PB::kLogoutSuccess) {
        // The login is passed as a function for logoutSuccess to use, and it captures this, so the
        // SDK object must still exist when it runs.
        sdkShared::logoutSuccess([this] { login(); }, true, true);
    } else if (type == PB::kGameLogout) {
        // Quitting is handed to the prompt as an action, so this branch does not itself close the
        // game.
        sdkShared::quitPrompt([] { host::sdkBridge<Bridge>().QuiteGame(); });
    } else if (type == PB::kSwitchAccount) {
        sdkShared::switchAccount(uid, token);
    }
}

// The template bodies are in this source file, so other files can link against them only for the
// bridges instantiated here. A new channel of this family needs its own line.
template class DataStyleSDK<host::CDataSDK>;
template class DataStyleSDK<host::CDataIosSDK>;
template class DataStyleSDK<host::CDovRelSDK>;

void DataSDK::initSDK() {
    if (isInited) return;
    // The callback is registered before initSDK so that an event raised during initialisation
    // already has a receiver.
    bridge().Init(&DataSDK::onBridgeCallback, this);
    bridge().initSDK();
    isInited = true;
    login();
}

void DataIosSDK::initSDK() {
    if (isInited) return;
    bridge().Init(&DataIosSDK::onBridgeCallback, this);
    bridge().initSDK();
    isInited = true;
    login();
}

// Unlike DataSDK and DataIosSDK, this channel neither sets isInited nor logs in here. Both happen
// in the kInitSuccess branch of onBridgeCallback.
void DovRelSDK::initSDK() {
    if (isInited) return;
    bridge().Init(&DovRelSDK::onBridgeCallback, this);
    bridge().initSDK();
}

// ---- PeluSDK ----------------------------------------------------------------------------------

void PeluSDK::initSDK() {
    host::CPeluSDK& b = host::sdkBridge<host::CPeluSDK>();
    b.init(&PeluSDK::onBridgeCallback, this);
    // Login is not started here; it waits for the kInitSuccess event.
    b.initSDK();
}
void PeluSDK::login() {
    host::sdkBridge<host::CPeluSDK>().login();
}
void PeluSDK::logout(bool bIsForce) {
    // The bridge is not called on this channel; only the shared step that follows a forced logout
    // runs.
    sdkShared::endStayAfterForcedLogout(bIsForce);
}
void PeluSDK::pay(const RechargeItem& item, const std::string& orderID) {
    const sdkShared::RoleValues v = sdkShared::roleValues();
    // The joined fields carry no names, so the bridge can tell them apart only by position: price,
    // order, product, role, server. The other channels use other orders, so a list cannot be
    // copied from one to another.
    host::sdkBridge<host::CPeluSDK>().pay(
        sdkShared::joinFields({item.price, orderID, item.productID, v.roleId, v.serverId}));
}
void PeluSDK::onBridgeCallback(const std::string& type, const std::string& uid, const std::string& token) {
    if (type == "onLoginSuccess") {
        sdkShared::loginSuccess(uid, token);
    } else if (type == PB::kInitSuccess) {
        login();
    } else if (type == PB::kPayFail) {
        sdkShared::payFailed();
    } else if (type == PB::kLogoutSuccess) {
        // Passes false for both flags, where the DataSDK and FenWo families pass true.
        sdkShared::logoutSuccess([this] { login(); }, false, false);
    }
    // onGameLogout: the bridge has no quit operation.
}

// ---- Quorin family ----------------------------------------------------------------------------

template <class Bridge>
void QuorinStyleSDK<Bridge>::initSDK() {
    host::sdkBridge<Bridge>().init(&QuorinStyleSDK<Bridge>::onBridgeCallback, this);
    // Login follows at once because this family's callback has no branch for an init event. It
    // handles only a login and a failed payment.
    login();
}

template <class Bridge>
void QuorinStyleSDK<Bridge>::onBridgeCallback(const std::string& type, const std::string& uid,
                                              const std::string& token) {
    if (type == "loginSuccess") {
        sdkShared::loginSuccess(uid, token);
    } else if (type == PB::kPayFail) {
        sdkShared::payFailed();
    }
}

template class QuorinStyleSDK<host::CQuorinSDK>;
template class QuorinStyleSDK<host::CQuorinHunSDK>;
template class QuorinStyleSDK<host::CKirnavestaSDK>;

void QuorinSDK::pay(const RechargeItem& item, const std::string& orderID) {
    const sdkShared::RoleValues v = sdkShared::roleValues();
    // The level is read from playerInfo directly and not from the text copy in v, which
    // QuorinHunSDK uses.
    host::sdkBridge<host::CQuorinSDK>().pay(orderID, v.roleName, gameDataManager->playerInfo.level, v.roleId,
                                            item.productID, item.price, std::string("NO"), std::string(),
                                            v.serverId);
}

void QuorinHunSDK::pay(const RechargeItem& item, const std::string& orderID) {
    const sdkShared::RoleValues v = sdkShared::roleValues();
    // The closing single space fills a seventh field, so that the list keeps its length.
    host::sdkBridge<host::CQuorinHunSDK>().pay(
        sdkShared::joinFields({item.productID, item.price, orderID, v.roleName, v.level, v.roleId, " "}));
}

void KirnavestaSDK::pay(const RechargeItem& item, const std::string& orderID) {
    const sdkShared::RoleValues v = sdkShared::roleValues();
    // The two empty strings hold the fifth and tenth places; dropping either would shift the
    // arguments after it. The product is named by item.name directly, not through productName as
    // in the JSON payments.
    host::sdkBridge<host::CKirnavestaSDK>().pay(orderID, v.serverId, v.serverName, item.productID,
                                                std::string(), item.price, v.roleId, v.roleName, item.name,
                                                std::string(), lang(7220));
}

// ---- DroSekSDK --------------------------------------------------------------------------------

void DroSekSDK::initSDK() {
    host::sdkBridge<host::CDroSekSDK>().init(&DroSekSDK::onBridgeCallback, this);
    login();
}
void DroSekSDK::login() {
    host::sdkBridge<host::CDroSekSDK>().login();
}
void DroSekSDK::logout(bool bIsForce) {
    host::sdkBridge<host::CDroSekSDK>().logout();
    // Runs after the bridge logout and receives the force flag, which the bridge itself is not
    // given.
    sdkShared::endStayAfterForcedLogout(bIsForce);
}
// The domain comes from the app's metadata and the path from a constant. They are joined with
// nothing in between, so the slash must be part of one of them.
std::string DroSekSDK::payBackAddress() {
    return host::gameUtil->getStringFromMetaData("GMCDomainName") + kPayBackPath;
}
void DroSekSDK::pay(const RechargeItem& item, const std::string& orderID) {
    const sdkShared::RoleValues v = sdkShared::roleValues();
    host::sdkBridge<host::CDroSekSDK>().pay(orderID, sdkShared::productName(item), item.price,
                                            std::string("1"), payBackAddress(), v.serverId, item.productID);
}
void DroSekSDK::gamestart() {
    const sdkShared::RoleValues v = sdkShared::roleValues();
    host::sdkBridge<host::CDroSekSDK>().gamestart(v.roleId, v.level, v.serverName, v.roleName, v.serverId);
}
void DroSekSDK::onBridgeCallback(const std::string& type, const std::string& uid, const std::string& token) {
    if (type == "loginSuccess") {
        sdkShared::loginSuccess(uid, token);
        // Asked only after the login has been passed on; the answer arrives as a separate
        // kAntiResponse event.
        host::sdkBridge<host::CDroSekSDK>().antiaddictionQuery();
    } else if (type == host::CDroSekSDK::kAntiResponse) {
        // For this event the uid parameter carries the answer, not a user id. It is compared as
        // text: "0" needs nothing more, while any other value, an empty one included, starts the
        // real-name registration.
        if (uid != "0") host::sdkBridge<host::CDroSekSDK>().realnamereg();
    } else if (type == PB::kPayFail) {
        sdkShared::payFailed();
    }
}

// ---- FenWoSDK ---------------------------------------------------------------------------------

void FenWoSDK::initSDK() {
    if (isInited) return;
    host::CFenWoSDK& b = host::sdkBridge<host::CFenWoSDK>();
    b.Init(&FenWoSDK::onBridgeCallback, this);
    b.initSDK();
    // Set as soon as initSDK returns, without waiting for an event, so a repeated call stops at
    // the check above.
    isInited = true;
    login();
}
void FenWoSDK::login() {
    host::sdkBridge<host::CFenWoSDK>().Login();
}
void FenWoSDK::logout(bool) {
    host::sdkBridge<host::CFenWoSDK>().logout();
}
void FenWoSDK::pay(const RechargeItem& item, const std::string& orderID) {
    const sdkShared::RoleValues v = sdkShared::roleValues();
    const std::string name = sdkShared::productName(item);
    // Eleven fields in a fixed order. The fifth is the same literal text for every product, not a
    // description of the item.
    host::sdkBridge<host::CFenWoSDK>().pay(
        sdkShared::joinFields({orderID, item.price, item.productID, name, "描述", v.roleId, v.level,
                               v.roleName, v.serverId, v.serverName, v.vipLevel}));
}
// Always joins seven fields. Without a role the name, level and id are sent empty, not left out,
// so the server fields keep their places: submit(1, false) gives "1", the server id, the server
// name and four empty fields.
void FenWoSDK::submit(int type, bool withRole) {
    const sdkShared::RoleValues v = sdkShared::roleValues();
    host::sdkBridge<host::CFenWoSDK>().submitExtendData(
        sdkShared::joinFields({std::to_string(type), v.serverId, v.serverName, withRole ? v.roleName : "",
                               withRole ? v.level : "", withRole ? v.roleId : "", ""}));
}
// The init, payment, logout and quit branches match those of DataStyleSDK, but an account switch
// has no branch here and is ignored.
void FenWoSDK::onBridgeCallback(const std::string& type, const std::string& uid, const std::string& token) {
    if (type == "onLoginSuccess") {
        sdkShared::loginSuccess(uid, token);
    } else if (type == PB::kInitSuccess) {
        isInited = true;
        login();
    } else if (type == PB::kPayFail) {
        sdkShared::payFailed();
    } else if (type == PB::kLogoutSuccess) {
        sdkShared::logoutSuccess([this] { login(); }, true, true);
    } else if (type == PB::kGameLogout) {
        sdkShared::quitPrompt([] { host::sdkBridge<host::CFenWoSDK>().QuiteGame(); });
    }
}

// ---- FenWoiosSDK ------------------------------------------------------------------------------

void FenWoiosSDK::initSDK() {
    // isInited is set only by the kInitSuccess branch, which also starts the login; this method
    // does neither.
    if (isInited) return;
    host::CFenWoIOSSDK& b = host::sdkBridge<host::CFenWoIOSSDK>();
    b.Init(&FenWoiosSDK::onBridgeCallback, this);
    b.initSDK();
}
void FenWoiosSDK::login() {
    host::sdkBridge<host::CFenWoIOSSDK>().login();
}
void FenWoiosSDK::logout(bool) {
    host::sdkBridge<host::CFenWoIOSSDK>().loginout();
}
void FenWoiosSDK::pay(const RechargeItem& item, const std::string& orderID) {
    const sdkShared::RoleValues v = sdkShared::roleValues();
    const std::string name = sdkShared::productName(item);
    // The product name fills both of the last two of the nine fields.
    host::sdkBridge<host::CFenWoIOSSDK>().pay(sdkShared::joinFields(
        {orderID, item.price, v.serverId, v.serverName, v.roleName, v.roleId, item.productID, name, name}));
}
// The login type here is "loginSuccess", while FenWoSDK expects "onLoginSuccess", so the two
// callbacks are not interchangeable.
void FenWoiosSDK::onBridgeCallback(const std::string& type, const std::string& uid,
                                   const std::string& token) {
    if (type == "loginSuccess") {
        sdkShared::loginSuccess(uid, token);
    } else if (type == PB::kInitSuccess) {
        isInited = true;
        login();
    } else if (type == PB::kPayFail) {
        sdkShared::payFailed();
    } else if (type == PB::kLogoutSuccess) {
        sdkShared::logoutSuccess([this] { login(); }, true, true);
    } else if (type == PB::kGameLogout) {
        sdkShared::quitPrompt([] { host::sdkBridge<host::CFenWoIOSSDK>().QuiteGame(); });
    }
    // onSwitchAccount: this publisher's switch is not handled.
}

// ---- CorvathSDK -------------------------------------------------------------------------------

void CorvathSDK::initSDK() {
    // No bridge is registered, so no callback follows this call.
    gameTools::logWarning("CorvathSDK: this channel has no publisher SDK in the client; no login is started");
}

}  // namespace game
