/*
 * Implements the aggregator's bridge, the anti-addiction query and the polling of all bridges on
 * top of the scripted call() and answer(). Order and role records are turned into JSON texts
 * before call() records them, and the outcome it returns selects the message that emit() sends
 * with its datum. Queued messages wait in their own bridge until pollSdkBridges() reaches it.
 */
#include "platform/host/SdkBridges.h"

#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

namespace host {

namespace {

// A list of name and value pairs becomes a JSON object, whose opening brace also makes redact()
// parse the text and check its members.
std::string roleText(const GameRoleInfo& r) {
    const nlohmann::json j = {
        {"serverID", r.serverID},
        {"serverName", r.serverName},
        {"gameRoleName", r.gameRoleName},
        {"gameRoleID", r.gameRoleID},
        {"gameRoleBalance", r.gameRoleBalance},
        {"vipLevel", r.vipLevel},
        {"gameRoleLevel", r.gameRoleLevel},
        {"partyName", r.partyName},
        {"roleCreateTime", r.roleCreateTime},
        {"gameRoleGender", r.gameRoleGender},
        {"gameRolePower", r.gameRolePower},
        {"partyId", r.partyId},
        {"professionId", r.professionId},
        {"profession", r.profession},
        {"partyRoleId", r.partyRoleId},
        {"partyRoleName", r.partyRoleName},
        {"friendlist", r.friendlist},
    };
    return j.dump();
}

// Unlike the role's fields, count and price are written as JSON numbers; amount stays a text.
std::string orderText(const OrderInfo& o) {
    const nlohmann::json j = {
        {"goodsID", o.goodsID}, {"goodsName", o.goodsName},   {"amount", o.amount},
        {"count", o.count},     {"cpOrderID", o.cpOrderID},   {"extrasParams", o.extrasParams},
        {"price", o.price},     {"quantifier", o.quantifier}, {"goodsDesc", o.goodsDesc},
    };
    return j.dump();
}

// Gives the detail shown in the log and in answers(): 5 becomes "5", a user record "uid 10001"
// without its token, and a message without datum an empty text.
std::string describe(const QuickSdkData& data) {
    if (const auto* n = std::get_if<int>(&data)) return std::to_string(*n);
    if (const auto* u = std::get_if<QuickUserInfo>(&data)) return "uid " + u->uid;
    if (const auto* t = std::get_if<std::string>(&data)) return *t;
    return {};
}

}  // namespace

// ---- CQuickSDK

void CQuickSDK::emit(std::string msgType, QuickSdkData data) {
    if (const auto* u = std::get_if<QuickUserInfo>(&data)) rememberSecret(u->token);
    // Has to run before the lambda takes msgType and data by move.
    SdkAnswer what{msgType, describe(data)};
    answer(std::move(what), [this, msgType = std::move(msgType), data = std::move(data)] {
        if (!callback_) {
            engine::logWarning("sdk CQuickSDK: " + msgType + " dropped, no callback was registered");
            return;
        }
        callback_(msgType, data);
    });
}

void CQuickSDK::switchAccount(std::string uid, std::string token) {
    setAccount(uid, token);
    emit(kSwitchAccount, QuickUserInfo{std::move(uid), std::move(token)});
}

void CQuickSDK::answerInit() {
    switch (call("Init")) {
        case SdkOutcome::Succeed:
            // Reads the channel type while Init runs, so setChannelType() must be called earlier
            // to take effect.
            emit(kInitSuccess, channelType_);
            break;
        case SdkOutcome::Fail:
            emit(kInitFailed);
            break;
        case SdkOutcome::Cancel:
        case SdkOutcome::Silent:
            break;
    }
}

void CQuickSDK::Login() {
    switch (call("Login")) {
        case SdkOutcome::Succeed:
            emit(kLoginSuccess, QuickUserInfo{accountUid(), accountToken()});
            break;
        case SdkOutcome::Fail:
            emit(kLoginFailed);
            break;
        case SdkOutcome::Cancel:
            emit(kLoginCancel);
            break;
        case SdkOutcome::Silent:
            break;
    }
}

void CQuickSDK::Logout() {
    switch (call("Logout")) {
        case SdkOutcome::Succeed:
            emit(kLogoutSuccess);
            break;
        case SdkOutcome::Fail:
            emit(kLogoutFailed);
            break;
        case SdkOutcome::Cancel:
        case SdkOutcome::Silent:
            break;
    }
}

void CQuickSDK::Pay(const OrderInfo& order, const GameRoleInfo& role) {
    // Recorded as two arguments, the order first and the role second.
    switch (call("Pay", {orderText(order), roleText(role)})) {
        case SdkOutcome::Succeed:
            // The order id is copied into the message, so the caller's order may be gone by the
            // time a later poll delivers it.
            emit(kPaySuccess, order.cpOrderID);
            break;
        case SdkOutcome::Fail:
        case SdkOutcome::Cancel:
            emit(kPayFailed, order.cpOrderID);
            break;
        case SdkOutcome::Silent:
            break;
    }
}

// A report without an answer: the outcome is ignored, though one queued for this operation is
// still used up.
void CQuickSDK::CreateRole(const GameRoleInfo& role) {
    call("CreateRole", {roleText(role)});
}
void CQuickSDK::EnterGame(const GameRoleInfo& role) {
    call("EnterGame", {roleText(role)});
}
void CQuickSDK::RoleUpgrade(const GameRoleInfo& role) {
    call("RoleUpgrade", {roleText(role)});
}

// ---- CDroSekSDK

void CDroSekSDK::antiaddictionQuery() {
    // The result travels in the uid position, so the default is listed in answers() as "uid 0".
    // Any outcome but Succeed sends nothing.
    if (call("antiaddictionQuery") == SdkOutcome::Succeed) emit(kAntiResponse, antiResult_);
}

// ---- polling

namespace {
template <class... B>
void pollInstalled(engine::Context& ctx) {
    // Only bridges already made: polling must not make every bridge of every channel.
    ((ctx.has<B>() ? ctx.get<B>().poll() : void()), ...);
}
}  // namespace

// A bridge that answers must be listed here, or its queued answers are not delivered by this call.
// Bridges are polled in the order given: an answer that a CQuickSDK callback queues on an existing
// CDataSDK still goes out in the same pass, while the reverse waits for the next.
void pollSdkBridges() {
    pollInstalled<CQuickSDK, CDataSDK, CDataIosSDK, CDovRelSDK, CFenWoSDK, CFenWoIOSSDK, CPeluSDK, CQuorinSDK,
                  CQuorinHunSDK, CKirnavestaSDK, CDroSekSDK, CReYunSDK>(engine::Context::current());
}

}  // namespace host
