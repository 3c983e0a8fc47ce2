#pragma once
// The common part of the publisher SDK bridges. This build links no publisher SDK: every bridge
// is a stand-in that answers the way a publisher's bridge does, scripted by tests.
//
//  - Every operation is recorded with its arguments (calls()); a text that carries the signed-in
//    account's token, or a JSON member named like a token, signature, password or secret, is
//    recorded and logged as "<secret>", never in the clear.
//  - An operation that a publisher answers ends as scripted: Succeed (default), Fail, Cancel or
//    Silent (no answer at all). setOutcome() holds until changed; queueOutcome() scripts the next
//    calls of one operation first.
//  - Answers reach the adapter's callback on the client's thread: during the call
//    (SdkDelivery::DuringCall) or at a later poll() (SdkDelivery::NextPoll, the default, as a
//    real SDK answers after its own window closes). An answer queued while poll() delivers waits
//    for the next poll.
//  - An exception thrown by the adapter's callback is logged and goes no further.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace host {

enum class SdkOutcome { Succeed, Fail, Cancel, Silent };
enum class SdkDelivery { DuringCall, NextPoll };

struct SdkCall {
    std::string op;
    std::vector<std::string> args;  // secrets already replaced by "<secret>"
};

// An answer as it was delivered: its name and a description of its datum (a user id, a number,
// a result text), never a token.
struct SdkAnswer {
    std::string type;
    std::string detail;
};

class SdkBridge {
public:
    static constexpr const char* kSecret = "<secret>";

    virtual ~SdkBridge();
    SdkBridge(const SdkBridge&) = delete;
    SdkBridge& operator=(const SdkBridge&) = delete;

    const std::string& name() const { return name_; }

    // ---- scripting
    void setOutcome(std::string_view op, SdkOutcome outcome);
    void queueOutcome(std::string_view op, SdkOutcome outcome);
    void setDelivery(SdkDelivery delivery) { delivery_ = delivery; }
    SdkDelivery delivery() const { return delivery_; }
    // The account a successful login (or a switch the test sends) hands over.
    void setAccount(std::string uid, std::string token);
    const std::string& accountUid() const { return uid_; }

    // ---- records
    const std::vector<SdkCall>& calls() const { return calls_; }
    std::size_t callCount(std::string_view op) const;
    // The last call of op; nullptr when there was none.
    const SdkCall* lastCall(std::string_view op) const;
    // The operation names in call order.
    std::vector<std::string> callNames() const;
    const std::vector<SdkAnswer>& answers() const { return answers_; }
    void clearRecords();

    // ---- delivery
    void poll();
    std::size_t pendingAnswers() const { return queue_.size(); }

    // QuiteGame: the app should end. The stand-in records it and calls the quit hook once set.
    bool quitRequested() const { return quitRequested_; }
    void setQuitHook(std::function<void()> hook) { quitHook_ = std::move(hook); }

protected:
    explicit SdkBridge(std::string name);

    // Text of one operation argument, as recorded.
    static std::string argText(std::string_view v) { return std::string(v); }
    static std::string argText(const std::string& v) { return v; }
    static std::string argText(const char* v) { return v ? std::string(v) : std::string(); }
    template <class T>
    requires std::is_arithmetic_v<T>
    static std::string argText(T v) {
        if constexpr (std::is_same_v<T, bool>) {
            return v ? "true" : "false";
        } else if constexpr (std::is_floating_point_v<T>) {
            return numberText(static_cast<double>(v));
        } else {
            return std::to_string(v);
        }
    }
    static std::string numberText(double v);

    // Records (and logs) one call; returns how the call is to end.
    SdkOutcome call(std::string_view op, std::vector<std::string> args = {});
    // Delivers now or at a later poll, by the delivery mode; what describes it for answers().
    void answer(SdkAnswer what, std::function<void()> deliver);
    void requestQuit();
    const std::string& accountToken() const { return token_; }
    // A token from elsewhere (an event a test sends): never recorded from now on either.
    void rememberSecret(const std::string& token);
    // Runs an adapter callback, keeping its exceptions in the bridge.
    void guarded(const std::string& what, const std::function<void()>& fn) const;

private:
    std::string redact(std::string text) const;

    std::string name_;
    SdkDelivery delivery_ = SdkDelivery::NextPoll;
    std::map<std::string, SdkOutcome, std::less<>> outcomes_;
    std::map<std::string, std::deque<SdkOutcome>, std::less<>> scripted_;
    std::string uid_ = "10001";
    std::string token_ = "stand-in-token-10001";
    std::vector<std::string> tokens_{token_};  // every token handed out: none is ever recorded
    std::vector<SdkCall> calls_;
    std::vector<SdkAnswer> answers_;
    struct Pending {
        SdkAnswer what;
        std::function<void()> deliver;
    };
    std::deque<Pending> queue_;
    bool quitRequested_ = false;
    std::function<void()> quitHook_;
};

// A publisher's bridge: it calls the adapter back with an event name and two texts (uid, token).
class PublisherBridge : public SdkBridge {
public:
    using Callback =
        std::function<void(const std::string& type, const std::string& uid, const std::string& token)>;

    // Event names the stand-ins send.
    static constexpr const char* kInitSuccess = "onInitSuccess";
    static constexpr const char* kInitFail = "onInitFail";
    static constexpr const char* kLoginFail = "onLoginFail";
    static constexpr const char* kLoginCancel = "onLoginCancel";
    static constexpr const char* kLogoutSuccess = "onLogoutSuccess";
    static constexpr const char* kLogoutFail = "onLogoutFail";
    static constexpr const char* kSwitchAccount = "onSwitchAccount";
    static constexpr const char* kGameLogout = "onGameLogout";
    static constexpr const char* kPaySuccess = "paySuccess";
    static constexpr const char* kPayFail = "payFail";

    // The login-success event of this publisher ("onLoginSuccess" or "loginSuccess").
    const std::string& loginEvent() const { return loginEvent_; }
    bool hasCallback() const { return static_cast<bool>(callback_); }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // Sends an event as the publisher's own interface would (an account switch or a logout made
    // in its window, the quit button): by the delivery mode, like any answer.
    void emit(std::string type, std::string uid = {}, std::string token = {});
    // The publisher's switch to another account: setAccount(uid, token), then onSwitchAccount.
    void switchAccount(std::string uid, std::string token);

    // pay: one text of joined fields, a JSON text or a list of values, as each adapter hands it.
    // Succeed answers paySuccess, Fail and Cancel payFail.
    template <class... A>
    void pay(const A&... values) {
        answerPay(call("pay", {argText(values)...}));
    }

protected:
    PublisherBridge(std::string name, std::string loginEvent)
        : SdkBridge(std::move(name)), loginEvent_(std::move(loginEvent)) {}

    // The init operation: keeps fn(owner, type, uid, token) as the callback; answers nothing.
    template <class Fn, class Owner>
    void registerCallback(std::string_view op, Fn fn, Owner* owner) {
        callback_ = [fn, owner](const std::string& type, const std::string& uid, const std::string& token) {
            std::invoke(fn, owner, type, uid, token);
        };
        call(op);
    }
    // The bridge's start: Succeed answers onInitSuccess, Fail onInitFail.
    void answerInit(std::string_view op);
    // Succeed answers the login event with the account; Fail onLoginFail; Cancel onLoginCancel.
    void answerLogin(std::string_view op);
    // Succeed answers onLogoutSuccess; Fail onLogoutFail.
    void answerLogout(std::string_view op);
    void answerPay(SdkOutcome outcome);

private:
    std::string loginEvent_;
    Callback callback_;
};

}  // namespace host
