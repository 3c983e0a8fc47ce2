/*
 * Routes the client's account, payment and role calls to the single publisher adapter that the
 * constructor picks from the channel text. Operations that need only the adapter go through
 * forward(), whose nullptr covers both the own channel and a missing adapter, so callers need no
 * check of their own. Analytics calls have a separate switch in analyticsOn() and, where an
 * adapter call is made too, come after it. The role and order records are built anew from the
 * shared role values at each request.
 */
#include "client/framework/sdkManager.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/login/loginMsgs.h"
#include "client/sdk/PublisherSDKs.h"
#include "client/sdk/QuickSDK.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/CNetworkManager.h"

#include <cmath>
#include <cstdlib>

namespace game {

namespace {
// The level push reports a rise of the player level through the manager.
void installSdkStoreHooks(StoreHooks& hooks) {
    // The manager is looked up when the hook is called, so installing the hook does not touch it.
    hooks.roleUpgrade = [] { sdkMgr->roleUpgrade(); };
}
GAME_STORE_HOOKS(installSdkStoreHooks);
}  // namespace

// Names are matched exactly, case included: "Fenwo" and "Fenwoios" are two channels, and "fenwo"
// would fall through to QuickSDK. The platform is read only for "quorin_ios" and "Trostel"; there
// a platform that is neither iOS nor Android gives nullptr, while an unknown channel still gets an
// adapter.
std::unique_ptr<SdkAdapter> makeSdkAdapter(const std::string& channelID, int platform) {
    constexpr int kIos = host::CGameUtil::kPlatformIos;
    constexpr int kAndroid = host::CGameUtil::kPlatformAndroid;
    if (channelID == "quorin_ios") {
        if (platform == kIos) return std::make_unique<QuorinSDK>();
        if (platform == kAndroid) return std::make_unique<QuorinHunSDK>();
        return nullptr;
    }
    if (channelID == "belsat") return std::make_unique<QuorinSDK>();
    if (channelID == "kirnavesta") return std::make_unique<KirnavestaSDK>();
    if (channelID == "Fenwo") return std::make_unique<FenWoSDK>();
    if (channelID == "Brumvale") return std::make_unique<DroSekSDK>();
    if (channelID == "Corvath") return std::make_unique<CorvathSDK>();
    if (channelID == "Fenwoios") return std::make_unique<FenWoiosSDK>();
    if (channelID == "Pelu") return std::make_unique<PeluSDK>();
    if (channelID == "Trostel") {
        if (platform == kIos) return std::make_unique<DataIosSDK>();
        if (platform == kAndroid) return std::make_unique<DataSDK>();
        return nullptr;
    }
    if (channelID == "Dovrel") return std::make_unique<DovRelSDK>();
    return std::make_unique<QuickSDK>();
}

SDKManager::SDKManager() {
    host::CGameUtil& util = host::gameUtil.get();
    const std::string channel = util.getStringFromMetaData("channelID");
    isTavrin = channel == "tavrin";
    // These two names must match the branches of makeSdkAdapter that read the platform. The other
    // channels get a fixed Android value that is not read, so a new platform-dependent channel
    // left out here would receive its Android adapter on iOS as well.
    const bool byPlatform = channel == "quorin_ios" || channel == "Trostel";
    curSDK = makeSdkAdapter(channel, byPlatform ? util.GetPlatform() : host::CGameUtil::kPlatformAndroid);
    if (!curSDK) {
        // Neither iOS nor Android: no publisher serves this build; every operation does nothing.
        gameTools::logError("no SDK adapter for channel " + channel + " on platform " +
                            std::to_string(util.GetPlatform()));
    }
}

// The check of isTavrin is needed although curSDK exists: "tavrin" matches no branch of
// makeSdkAdapter, so a QuickSDK is made on the own channel too and must not be reached.
SdkAdapter* SDKManager::forward() const {
    return isTavrin ? nullptr : curSDK.get();
}

bool SDKManager::analyticsOn() const {
    return reyunEnable && host::gameUtil->GetPlatform() == host::CGameUtil::kPlatformAndroid;
}

void SDKManager::initSDK() {
    if (SdkAdapter* sdk = forward()) {
        sdk->initSDK();
        if (analyticsOn()) host::sdkBridge<host::CReYunSDK>().Init();
    }
}

void SDKManager::login() {
    if (SdkAdapter* sdk = forward()) sdk->login();
}

// Tests isTavrin itself because a nullptr from forward() would not tell the own channel, which
// posts an event, from a missing adapter, which does nothing.
void SDKManager::logout(bool bIsForce) {
    if (isTavrin) {
        host::NetworkMgr->AddEvent(host::netcode::kUserLeave);
        return;
    }
    if (curSDK) curSDK->logout(bIsForce);
}

void SDKManager::switchAccount() {
    if (isTavrin) {
        uiMgr->openUI("UICPChannelLogin", true);
        return;
    }
    // With a publisher, switching account is an unforced logout.
    if (curSDK) curSDK->logout(false);
}

bool SDKManager::pay(const RechargeItem& rechargeItem, const std::string& orderID) {
    SdkAdapter* sdk = forward();
    if (!sdk) return false;
    sdk->pay(rechargeItem, orderID);
    // True tells only that the request was handed to the adapter, not that the payment succeeded.
    return true;
}

void SDKManager::createRole() {
    if (SdkAdapter* sdk = forward()) {
        sdk->createRole();
        if (analyticsOn()) host::sdkBridge<host::CReYunSDK>().Register(gameDataManager->playerInfo.userId);
    }
}

void SDKManager::enterGame() {
    if (SdkAdapter* sdk = forward()) {
        sdk->enterGame();
        if (analyticsOn()) host::sdkBridge<host::CReYunSDK>().Login(gameDataManager->playerInfo.userId);
    }
}

void SDKManager::roleUpgrade() {
    if (SdkAdapter* sdk = forward()) sdk->roleUpgrade();
}

void SDKManager::selectServer() {
    if (SdkAdapter* sdk = forward()) sdk->selectServer();
}

void SDKManager::startRecharge(const std::string& orderId, const std::string& payType,
                               const std::string& currencyType, const std::string& currencyCount) {
    // Unlike initSDK, createRole and enterGame, the two recharge reports do not ask for an
    // adapter; the channel and the analytics switch alone decide.
    if (!isTavrin && analyticsOn())
        host::sdkBridge<host::CReYunSDK>().StartRecharge(orderId, payType, currencyType, currencyCount);
}

void SDKManager::rechargeSuccess(const std::string& orderId, const std::string& payType,
                                 const std::string& currencyType, const std::string& currencyCount) {
    if (!isTavrin && analyticsOn())
        host::sdkBridge<host::CReYunSDK>().RechargeSuccess(orderId, payType, currencyType, currencyCount);
}

host::GameRoleInfo SDKManager::getGameRoleInfo() const {
    const sdkShared::RoleValues v = sdkShared::roleValues();
    host::GameRoleInfo info;
    info.serverID = v.serverId;
    info.serverName = v.serverName;
    info.gameRoleName = v.roleName;
    info.gameRoleID = v.roleId;
    info.gameRoleBalance = v.gold;
    info.vipLevel = v.vipLevel;
    info.gameRoleLevel = v.level;
    info.partyName = "";
    info.roleCreateTime = std::to_string(gameDataManager->playerInfo.createTime / 1000);
    info.gameRoleGender = "";
    info.gameRolePower = "1";
    return info;
}

host::OrderInfo SDKManager::getOrderInfo(const RechargeItem& rechargeItem, const std::string& orderID) const {
    const sdkShared::RoleValues v = sdkShared::roleValues();
    host::OrderInfo order;
    order.goodsID = rechargeItem.productID;
    order.goodsName = sdkShared::productName(rechargeItem);
    order.amount = rechargeItem.price;
    order.count = rechargeItem.gold;
    order.cpOrderID = orderID;
    // Server and role joined by an underscore: server "12" and role "3456" give "12_3456".
    order.extrasParams = v.serverId + "_" + v.roleId;
    char* end = nullptr;
    const double price = std::strtod(rechargeItem.price.c_str(), &end);
    // The whole text must be a finite number: "6.5" gives 6.5, while "6.5x" stops strtod before
    // the end and "inf" fails isfinite. The empty text needs its own test, since there strtod
    // stops at the start, which is also the end. A refused price sets only order.price to 0;
    // order.amount keeps the text as it was.
    if (rechargeItem.price.empty() || end != rechargeItem.price.c_str() + rechargeItem.price.size() ||
        !std::isfinite(price)) {
        gameTools::logError("recharge price \"" + rechargeItem.price + "\" is not a number; 0 is given");
        order.price = 0.0;
    } else {
        order.price = price;
    }
    order.quantifier = "个";
    order.goodsDesc = order.goodsName;
    return order;
}

}  // namespace game
