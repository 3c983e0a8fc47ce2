/*
 * Runs the scripted side of an SDK operation: call() masks the arguments, logs and records them,
 * and picks how the operation ends; the PublisherBridge helpers turn that outcome into an event
 * for emit(). From there answer() either delivers at once or parks the event in the queue that
 * poll() works through, and both ways end in guarded(), which runs the adapter's callback. Masking
 * of plain text rests on the shared token list, so a token has to be remembered before a text
 * holding it is recorded.
 */
#include "platform/host/SdkBridge.h"

#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace host {

namespace {

// Matches by substring, ignoring case: "accessToken" becomes "accesstoken" and hits "token",
// "signature" hits "sign".
bool secretName(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"token", "sign", "password", "secret"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// Every occurrence of a token in the text replaced; whether there was one.
bool replaceTokens(std::string& text, const std::vector<std::string>& tokens) {
    bool replaced = false;
    for (const auto& token : tokens) {
        // An empty token would match at every position, and the loop would insert placeholders
        // without end.
        if (token.empty()) continue;
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at)) {
            text.replace(at, token.size(), SdkBridge::kSecret);
            // The search resumes behind the placeholder; a token such as "secret" would otherwise
            // be found again inside "<secret>" and replaced forever.
            at += std::string_view(SdkBridge::kSecret).size();
            replaced = true;
        }
    }
    return replaced;
}

// Replaces the values of secret-named members, at any depth, and every token inside a member's
// name or a text: the parser has decoded their escapes, so a token written "\u0074oken" in the
// text is found here and would otherwise come out whole when the document is written again.
nlohmann::json redactJson(const nlohmann::json& j, const std::vector<std::string>& tokens) {
    if (j.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, value] : j.items()) {
            std::string name = key;
            replaceTokens(name, tokens);
            // The test looks at the original key, not the masked name. A secret-named member loses
            // its whole value, be it a number, an array or an object.
            out[name] = secretName(key) ? nlohmann::json(SdkBridge::kSecret) : redactJson(value, tokens);
        }
        return out;
    }
    if (j.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& v : j) out.push_back(redactJson(v, tokens));
        return out;
    }
    if (j.is_string()) {
        std::string text = j.get<std::string>();
        if (replaceTokens(text, tokens)) return text;
    }
    return j;
}

}  // namespace

SdkBridge::SdkBridge(std::string name) : name_(std::move(name)) {}
SdkBridge::~SdkBridge() = default;

// Keeps up to 15 significant digits and drops trailing zeros: 6.0 gives "6", 0.1 gives "0.1", 1e15
// gives "1e+15".
std::string SdkBridge::numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

void SdkBridge::setOutcome(std::string_view op, SdkOutcome outcome) {
    outcomes_[std::string(op)] = outcome;
}

void SdkBridge::queueOutcome(std::string_view op, SdkOutcome outcome) {
    scripted_[std::string(op)].push_back(outcome);
}

// Adds to the token list and removes nothing, so the previous account's token is still masked
// after a switch.
void SdkBridge::setAccount(std::string uid, std::string token) {
    uid_ = std::move(uid);
    token_ = std::move(token);
    rememberSecret(token_);
}

void SdkBridge::rememberSecret(const std::string& token) {
    if (!token.empty() && std::find(tokens_.begin(), tokens_.end(), token) == tokens_.end())
        tokens_.push_back(token);
}

std::size_t SdkBridge::callCount(std::string_view op) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [op](const SdkCall& c) { return c.op == op; }));
}

// The pointer leads into calls_, so the next call() or clearRecords() can invalidate it.
const SdkCall* SdkBridge::lastCall(std::string_view op) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->op == op) return &*it;
    return nullptr;
}

std::vector<std::string> SdkBridge::callNames() const {
    std::vector<std::string> names;
    names.reserve(calls_.size());
    for (const auto& c : calls_) names.push_back(c.op);
    return names;
}

// Queued answers, scripted outcomes and remembered tokens survive; an answer still waiting shows
// up in answers() once poll() delivers it.
void SdkBridge::clearRecords() {
    calls_.clear();
    answers_.clear();
}

std::string SdkBridge::redact(std::string text) const {
    replaceTokens(text, tokens_);
    if (!text.empty() && text.front() == '{') {
        // With exceptions turned off, a text that is no valid JSON yields a discarded value and
        // keeps just the plain replacement made above.
        const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (!j.is_discarded() && j.is_object()) {
            const nlohmann::json redacted = redactJson(j, tokens_);
            // Written again only when something was masked, because dump() would otherwise change
            // the spacing and member order of a harmless text.
            if (redacted != j) text = redacted.dump();
        }
    }
    return text;
}

SdkOutcome SdkBridge::call(std::string_view op, std::vector<std::string> args) {
    // Must come before the log line and the record, which both use the masked arguments.
    for (auto& a : args) a = redact(std::move(a));
    std::string line = "sdk " + name_ + "." + std::string(op) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) line += ", ";
        line += "\"" + args[i] + "\"";
    }
    engine::logInfo(line + ")");
    calls_.push_back(SdkCall{std::string(op), std::move(args)});

    // A queued outcome is used up by one call and wins over the lasting one: after
    // queueOutcome("Login", Cancel), the first Login is cancelled and the next falls back to
    // setOutcome()'s value, or to Succeed if there is none.
    if (auto it = scripted_.find(op); it != scripted_.end() && !it->second.empty()) {
        const SdkOutcome o = it->second.front();
        it->second.pop_front();
        return o;
    }
    if (auto it = outcomes_.find(op); it != outcomes_.end()) return it->second;
    return SdkOutcome::Succeed;
}

// With NextPoll nothing is logged or added to answers() yet; that happens on delivery. With
// DuringCall the callback runs before the SDK operation returns to the adapter.
void SdkBridge::answer(SdkAnswer what, std::function<void()> deliver) {
    if (delivery_ == SdkDelivery::NextPoll) {
        queue_.push_back(Pending{std::move(what), std::move(deliver)});
        return;
    }
    engine::logInfo("sdk " + name_ + " -> " + what.type +
                    (what.detail.empty() ? "" : " (" + what.detail + ")"));
    answers_.push_back(what);
    guarded(what.type, deliver);
}

void SdkBridge::poll() {
    // Answers queued while these are delivered wait for the next poll.
    std::size_t n = queue_.size();
    // The count alone is not enough: if n is 3 and the first callback calls poll() itself, the
    // nested call delivers the other two and this loop has to stop.
    while (n-- > 0 && !queue_.empty()) {
        // Taken out of the queue before its callback runs, since the callback may add answers or
        // poll again and so change the deque.
        Pending p = std::move(queue_.front());
        queue_.pop_front();
        engine::logInfo("sdk " + name_ + " -> " + p.what.type +
                        (p.what.detail.empty() ? "" : " (" + p.what.detail + ")"));
        answers_.push_back(p.what);
        guarded(p.what.type, p.deliver);
    }
}

void SdkBridge::guarded(const std::string& what, const std::function<void()>& fn) const {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        engine::logError("sdk " + name_ + ": the callback for " + what + " threw: " + e.what());
    } catch (...) {
        engine::logError("sdk " + name_ + ": the callback for " + what + " threw");
    }
}

void SdkBridge::requestQuit() {
    // Set before the hook runs, so the hook already sees quitRequested(). The hook is called at
    // once, whatever the delivery mode.
    quitRequested_ = true;
    engine::logInfo("sdk " + name_ + ": the player quits the game");
    if (quitHook_) guarded("QuiteGame", quitHook_);
}

// ---- PublisherBridge

void PublisherBridge::emit(std::string type, std::string uid, std::string token) {
    rememberSecret(token);
    // Built first, while type and uid still hold their texts; the lambda below moves them away.
    SdkAnswer what{type, uid.empty() ? std::string() : "uid " + uid};
    answer(std::move(what), [this, type = std::move(type), uid = std::move(uid), token = std::move(token)] {
        // Checked on delivery, not when the event is sent, so a callback registered before the
        // next poll() still receives a queued event.
        if (!callback_) {
            engine::logWarning("sdk " + name() + ": " + type + " dropped, no callback was registered");
            return;
        }
        callback_(type, uid, token);
    });
}

void PublisherBridge::switchAccount(std::string uid, std::string token) {
    // Copies both texts, so it has to precede the moves below; later logins then hand over the new
    // account.
    setAccount(uid, token);
    emit(kSwitchAccount, std::move(uid), std::move(token));
}

void PublisherBridge::answerInit(std::string_view op) {
    switch (call(op)) {
        case SdkOutcome::Succeed:
            emit(kInitSuccess);
            break;
        case SdkOutcome::Fail:
            emit(kInitFail);
            break;
        case SdkOutcome::Cancel:
        case SdkOutcome::Silent:
            break;
    }
}

void PublisherBridge::answerLogin(std::string_view op) {
    switch (call(op)) {
        case SdkOutcome::Succeed:
            // The account is copied now: a setAccount() made before the next poll() does not alter
            // a login answer already queued.
            emit(loginEvent_, accountUid(), accountToken());
            break;
        case SdkOutcome::Fail:
            emit(kLoginFail);
            break;
        case SdkOutcome::Cancel:
            emit(kLoginCancel);
            break;
        case SdkOutcome::Silent:
            break;
    }
}

void PublisherBridge::answerLogout(std::string_view op) {
    switch (call(op)) {
        case SdkOutcome::Succeed:
            emit(kLogoutSuccess);
            break;
        case SdkOutcome::Fail:
            emit(kLogoutFail);
            break;
        case SdkOutcome::Cancel:
        case SdkOutcome::Silent:
            break;
    }
}

void PublisherBridge::answerPay(SdkOutcome outcome) {
    switch (outcome) {
        case SdkOutcome::Succeed:
            emit(kPaySuccess);
            break;
        case SdkOutcome::Fail:
        case SdkOutcome::Cancel:
            emit(kPayFail);
            break;
        case SdkOutcome::Silent:
            break;
    }
}

}  // namespace host
