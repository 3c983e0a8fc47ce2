/*
 * Turns a typed account name into a channel login. The form starts with the remembered name; a
 * click runs it through the name check, and an accepted one is stored, handed on as the login and
 * the form closed. A refused name ends in an alert and leaves the form open.
 */
#include "client/ui/login/UICPChannelLogin.h"

#include "client/common/gameTools.h"
#include "client/message/login/loginFlows.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/LocalStore.h"

namespace game {

GAME_REGISTER_UI(UICPChannelLogin, .resName = "uimorvekdenglu", .scale = "nodeJieMian");

namespace {
constexpr const char* kAccountPath = "nodeJieMian/inputAccount";
constexpr const char* kPasswordPath = "nodeJieMian/inputPassword";
}  // namespace

void UICPChannelLogin::start(const OpenArgs& /*args*/) {
    addClickByPath("nodeJieMian/btnLogin", &UICPChannelLogin::loginClicked);
    if (auto* account = getCom<engine::InputField>(kAccountPath))
        account->setTextWithoutNotify(host::localStore->GetString(kUserNameKey, ""));
    if (auto* password = getCom<engine::InputField>(kPasswordPath)) password->setTextWithoutNotify("");
}

void UICPChannelLogin::onClear() {
    // The prefab and with it the typed password are gone; nothing of it was kept.
}

int UICPChannelLogin::checkAccount(const std::string& account, bool& warn) {
    warn = false;
    if (account.empty()) return 30453;
    bool plain = true;
    for (unsigned char c : account)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) plain = false;
    // The length limit applies to plain names only: 12 letters pass and 13 give 30454. One other
    // character, as in "a_b", skips the limit and sets `warn` instead.
    if (plain) return account.size() <= kMaxPlainLength ? 0 : 30454;
    warn = true;
    return 0;
}

void UICPChannelLogin::loginClicked(engine::GameObject& /*object*/) {
    auto* field = getCom<engine::InputField>(kAccountPath);
    const std::string account = field ? field->text() : std::string();
    bool warn = false;
    if (const int refusal = checkAccount(account, warn)) {
        alert(lang(refusal));
        return;
    }
    // The warning does not stop the login; it is shown and the flow goes on.
    if (warn) alert(lang(30455));
    loginCallback(account);
}

void UICPChannelLogin::loginCallback(const std::string& account) {
    host::localStore->SetString(kUserNameKey, account);
    if (auto* password = getCom<engine::InputField>(kPasswordPath)) password->setTextWithoutNotify("");
    channelLoginSuccess(makeChannelLogin(account, std::string()));
    closeSelf();
}

}  // namespace game
