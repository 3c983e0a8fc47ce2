#pragma once
// The UI flows that framework code starts before their popups exist: the warning toast, the
// one-button popup, the reconnect prompt, the return to login, the reconnect request and hiding
// the request-wait mask for a unique id. Callers go through the gameTools functions; each call is
// recorded in uiHookLog (tests assert on it) and logged, and then handed to the slot in uiHooks
// when one is set. The popup code sets the slots when it loads, so callers never change.

#include "platform/engine/Context.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace game {

namespace uiHookName {
inline constexpr std::string_view kAlert = "alert";
inline constexpr std::string_view kSingleConfirm = "singleConfirm";
inline constexpr std::string_view kReconectWindow = "openReconectWindow";
inline constexpr std::string_view kSwitchToLoginScene = "switchToLoginScene";
inline constexpr std::string_view kSendMsgReconnect = "sendMsgReconnect";
inline constexpr std::string_view kCloseConnnecting = "closeConnnecting";
}  // namespace uiHookName

struct UiHookCall {
    std::string_view hook;  // one of uiHookName (static texts: recording a call copies no name)
    std::string text;
    int uniqueId = 0;                 // closeConnnecting
    std::function<void()> onConfirm;  // the one-button popup's button, when given
};

// The recorded calls, oldest first; the oldest are dropped beyond kMaxCalls so a long run does not
// grow without bound.
class UiHookLog {
public:
    static constexpr std::size_t kMaxCalls = 256;

    void record(UiHookCall call);
    const std::deque<UiHookCall>& calls() const { return calls_; }
    // Whether a call of `hook` with exactly `text` was recorded.
    bool has(std::string_view hook, std::string_view text) const;
    std::size_t count(std::string_view hook) const;
    // The newest call of `hook`, or nullptr.
    const UiHookCall* last(std::string_view hook) const;
    void clear() { calls_.clear(); }

private:
    std::deque<UiHookCall> calls_;
};

// Empty slot = record only.
struct UiHooks {
    std::function<void(const std::string& text)> alert;
    std::function<void(const std::string& text, std::function<void()> onConfirm)> showSingleConfirm;
    std::function<void(const std::string& text)> openReconectWindow;
    std::function<void(const std::string& text)> switchToLoginScene;
    std::function<void()> sendMsgReconnect;
    std::function<void(int uniqueId)> closeConnnecting;
};

inline constexpr engine::Singleton<UiHooks> uiHooks{};
inline constexpr engine::Singleton<UiHookLog> uiHookLog{};

}  // namespace game
