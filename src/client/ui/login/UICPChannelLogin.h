#pragma once
// The own-account login form of the own channel: an account field (remembered under "username")
// and a password field that is neither stored nor sent. An accepted account name becomes the
// channel login (empty token) handed to the login window.

#include "client/ui/UIBase.h"

#include <string>

namespace game {

class UICPChannelLogin final : public UIBase {
public:
    static constexpr const char* kUserNameKey = "username";
    static constexpr std::size_t kMaxPlainLength = 12;

    void start(const OpenArgs& args) override;
    void onClear() override;
    void loginClicked(engine::GameObject& object);
    void loginCallback(const std::string& account);

    // The verdict on an account name: 0 accepted, else the text id of the refusal (30453 empty,
    // 30454 too long); `warn` is set for a name holding other characters than letters and digits.
    static int checkAccount(const std::string& account, bool& warn);
};

}  // namespace game
