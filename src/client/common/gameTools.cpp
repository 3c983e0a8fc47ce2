#include "client/common/gameTools.h"
#include "client/common/msgLogLine.h"

#include "client/common/ReportShown.h"
#include "client/common/gameDef.h"
#include "client/message/MsgData.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <system_error>
#include <exception>

namespace game {

namespace gameTools {

// ---- Logging -----------------------------------------------------------------------------------

void logError(std::string_view msg) {
    if (!gameDef->LogEnable) return;
    std::string text = "<color=yellow>";
    text.append(msg);
    text += "</color>";
    engine::logError(text);
}

void logWarning(std::string_view msg) {
    if (!gameDef->LogEnable) return;
    engine::logWarning(msg);
}

void logInfo(std::string_view msg) {
    if (!gameDef->LogEnable) return;
    engine::logInfo(msg);
}

namespace {

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Whether `lower` (lower case) starts at name[i], in any case.
bool matchesAt(std::string_view name, std::size_t i, std::string_view lower) {
    if (name.size() - i < lower.size()) return false;
    for (std::size_t j = 0; j < lower.size(); ++j)
        if (asciiLower(name[i + j]) != lower[j]) return false;
    return true;
}

}  // namespace

namespace {

// Whether any of the bytes of `v`, taken with the ASCII lower-case bit set, is 'k' or 'w': exact,
// since only 'k'/'K' and 'w'/'W' give those bytes with the bit set.
bool hasKOrW(std::uint64_t v) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    v |= kOnes * 0x20;
    const std::uint64_t k = v ^ (kOnes * 'k'), w = v ^ (kOnes * 'w');
    return (((k - kOnes) & ~k) | ((w - kOnes) & ~w)) & kHigh;
}

// Eight bytes of `s` from `at`, which leaves at least four; fewer than eight are padded with
// copies of bytes of `s` (harmless to hasKOrW: they are bytes of the name).
std::uint64_t word(std::string_view s, std::size_t at) {
    std::uint64_t v;
    if (s.size() - at >= 8) {
        std::memcpy(&v, s.data() + at, 8);
        return v;
    }
    std::uint32_t lo, hi;
    std::memcpy(&lo, s.data() + at, 4);
    std::memcpy(&hi, s.data() + s.size() - 4, 4);
    return lo | static_cast<std::uint64_t>(hi) << 32;
}

}  // namespace

bool isSecretField(std::string_view name) {
    // Runs for every field the message log writes: no allocation, no locale. A secret name holds
    // "token" or "password", so one of five bytes or more without a 'k' or a 'w' (in any case) is
    // none; most field names are told apart that way eight bytes at a time.
    if (name.size() < 5) return false;
    bool candidate = false;
    for (std::size_t at = 0; at < name.size() && !candidate; at += 8) {
        if (name.size() - at < 4) at = name.size() - 4;  // the last bytes, overlapping the word before
        candidate = hasKOrW(word(name, at));
    }
    if (!candidate) return false;
    // Only the 'k' of "token" and the 'w' of "password" are looked at more closely (c | 0x20 is 'k'
    // for 'k' and 'K' alone, 'w' for 'w' and 'W').
    for (std::size_t i = 2; i < name.size(); ++i) {
        const char c = static_cast<char>(name[i] | 0x20);
        if (c == 'k') {
            if (matchesAt(name, i - 2, "token")) return true;
        } else if (c == 'w' && i >= 4 && matchesAt(name, i - 4, "password")) {
            return true;
        }
    }
    return false;
}

std::string maskSecret(std::string_view value) {
    return maskedSecret(value);
}

namespace {

std::string valueText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return "nil";
    // Invalid UTF-8 inside a value must not throw out of a log writer.
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool isNested(const nlohmann::json& v) {
    return v.is_object() || v.is_array();
}

// Calls f(key, value) for every entry of a record or list (lists keyed from 1).
template <class F>
void forEachEntry(const nlohmann::json& tab, F&& f) {
    if (tab.is_object()) {
        for (auto it = tab.begin(); it != tab.end(); ++it) f(it.key(), it.value());
    } else if (tab.is_array()) {
        std::size_t i = 0;
        for (const auto& v : tab) f(std::to_string(++i), v);
    }
}

void dumpTable(const nlohmann::json& tab, const std::string& indent, std::vector<std::string>& pieces) {
    forEachEntry(tab, [&](const std::string& key, const nlohmann::json& value) {
        if (isSecretField(key)) {
            pieces.push_back(indent + key + "\n");
        } else if (isNested(value)) {
            pieces.push_back(indent + key + ":\n");
            dumpTable(value, indent + " ", pieces);
        } else {
            pieces.push_back(indent + key + ": " + valueText(value) + "\n");
        }
    });
}

// Writes a message's fields as one line: "a: 1, b: {c: x}, d: [1, 2]". A secret field is written
// by its name alone, whatever it holds. Texts are escaped so a line break in a value cannot start
// a new log line.
class LineWriter final : public FieldVisitor {
public:
    explicit LineWriter(std::string& out) : out_(out), len_(out.size()) {}
    ~LineWriter() { out_.resize(len_); }
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void integer(std::string_view name, std::int64_t v) override {
        if (!key(name)) return;
        // Straight into the line: 20 digits and a sign at most.
        constexpr std::size_t kDigits = 20;
        if (len_ + kDigits > out_.size()) [[unlikely]]
            grow(kDigits);
        char* at = out_.data() + len_;
        const auto [end, ec] = std::to_chars(at, at + kDigits, v);
        (void)ec;
        len_ += static_cast<std::size_t>(end - at);
    }
    void number(std::string_view name, double v) override {
        if (!key(name)) return;
        char buf[32];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        if (ec == std::errc()) put(buf, static_cast<std::size_t>(end - buf));
    }
    void boolean(std::string_view name, bool v) override {
        if (!key(name)) return;
        if (v)
            put("true", 4);
        else
            put("false", 5);
    }
    void text(std::string_view name, std::string_view v) override {
        if (key(name)) escaped(v);
    }
    void beginList(std::string_view name) override {
        if (skipping_ || !key(name)) {
            ++skipping_;
            return;
        }
        put('[');
        first_ = true;
    }
    void endList() override {
        if (skipping_) {
            --skipping_;
            return;
        }
        put(']');
        first_ = false;
    }
    void record(std::string_view name, const MsgRecord& r) override {
        if (!key(name)) return;
        const std::size_t start = len_;
        put('{');
        first_ = true;
        if (r.visitFields(*this)) {
            put('}');
        } else {
            len_ = start;
            nlohmann::json j = nlohmann::json::object();
            r.toJson(j);
            jsonValue(j);
        }
        first_ = false;
    }

    // A value built by toJson, written the same way.
    void jsonValue(const nlohmann::json& v) {
        if (v.is_object()) {
            put('{');
            first_ = true;
            for (auto it = v.begin(); it != v.end(); ++it)
                if (key(it.key())) jsonValue(it.value());
            put('}');
        } else if (v.is_array()) {
            put('[');
            first_ = true;
            for (const auto& e : v)
                if (key({})) jsonValue(e);
            put(']');
        } else if (v.is_string()) {
            escaped(v.get_ref<const std::string&>());
        } else {
            put(valueText(v));
        }
        first_ = false;
    }
    // The fields of a top-level toJson object, without braces.
    void jsonFields(const nlohmann::json& v) {
        for (auto it = v.begin(); it != v.end(); ++it)
            if (key(it.key())) jsonValue(it.value());
    }

private:
    // Writes the separator and "name: "; false when the value is to be left out (a secret, or
    // inside a secret list).
    bool key(std::string_view name) {
        if (skipping_) return false;
        if (!first_) put(", ", 2);
        first_ = false;
        if (name.empty()) return true;
        put(name);
        if (isSecretField(name)) return false;
        put(": ", 2);
        return true;
    }
    void escaped(std::string_view v) {
        for (const char c : v) {
            const auto u = static_cast<unsigned char>(c);
            if (u >= 0x20 && u != 0x7f && c != '\\') {
                put(c);
            } else if (c == '\n') {
                put("\\n", 2);
            } else if (c == '\r') {
                put("\\r", 2);
            } else if (c == '\t') {
                put("\\t", 2);
            } else if (c == '\\') {
                put("\\\\", 2);
            } else {
                static constexpr char kHex[] = "0123456789abcdef";
                put("\\x", 2);
                put(kHex[u >> 4]);
                put(kHex[u & 15]);
            }
        }
    }

    // Appends straight into the string's storage: std::string's own append is not inlined, and a
    // line is a few hundred small pieces.
    [[gnu::always_inline]] void put(const char* p, std::size_t n) {
        if (len_ + n > out_.size()) [[unlikely]]
            grow(n);
        copyShort(out_.data() + len_, p, n);
        len_ += n;
    }
    // Most pieces are a field name or a separator, under 16 bytes: copied by two overlapping loads
    // and stores of the fragment's own bytes, where a call of memcpy would cost more than the copy.
    [[gnu::always_inline]] static void copyShort(char* to, const char* from, std::size_t n) {
        if (n >= 8 && n <= 16) {
            std::uint64_t a, b;
            std::memcpy(&a, from, 8);
            std::memcpy(&b, from + n - 8, 8);
            std::memcpy(to, &a, 8);
            std::memcpy(to + n - 8, &b, 8);
        } else if (n >= 4 && n < 8) {
            std::uint32_t a, b;
            std::memcpy(&a, from, 4);
            std::memcpy(&b, from + n - 4, 4);
            std::memcpy(to, &a, 4);
            std::memcpy(to + n - 4, &b, 4);
        } else if (n < 4) {
            for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
        } else {
            std::memcpy(to, from, n);
        }
    }
    [[gnu::always_inline]] void put(std::string_view v) { put(v.data(), v.size()); }
    [[gnu::always_inline]] void put(char c) {
        if (len_ == out_.size()) [[unlikely]]
            grow(1);
        out_[len_++] = c;
    }
    // To the capacity the string already has (a reused line buffer grows once, not every line).
    void grow(std::size_t n) { out_.resize(std::max({out_.capacity(), out_.size() * 2, len_ + n + 256})); }

    std::string& out_;
    std::size_t len_;
    bool first_ = true;
    int skipping_ = 0;
};

void appendFields(std::string& out, const MsgRecord& data) {
    LineWriter writer(out);
    if (!data.visitFields(writer)) {
        nlohmann::json fields = nlohmann::json::object();
        data.toJson(fields);
        writer.jsonFields(fields);
    }
}

// One buffer for every line of the thread: a line costs no allocation once it has grown.
thread_local std::string msgLine;

void writeMsg(std::string_view idText, const MsgRecord& data) {
    if (!gameDef->MsgLogEnable) return;
    std::string& line = msgLine;
    line.clear();
    line.append("msg print : '");
    line.append(idText);
    line.append("' ");
    const std::size_t head = line.size();
    try {
        appendFields(line, data);
    } catch (const std::exception& e) {
        // A record that cannot describe itself must not break the caller: say so instead.
        line.resize(head);
        line += std::string("(record not printable: ") + e.what() + ")";
    }
    engine::logWarning(line);
}

}  // namespace

std::string printTable(const nlohmann::json& tab) {
    std::vector<std::string> pieces;
    dumpTable(tab, "  ", pieces);
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += "  ";
        out += pieces[i];
    }
    return out;
}

std::string formatMsgFields(const MsgRecord& data) {
    std::string out;
    appendFields(out, data);
    return out;
}

void releaseMsgLine() {
    std::string().swap(msgLine);
}

void printMsg(int uniqueId, const MsgRecord& data) {
    if (!gameDef->MsgLogEnable) return;
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, uniqueId);
    (void)ec;
    writeMsg(std::string_view(buf, static_cast<std::size_t>(end - buf)), data);
}

void printMsg(std::string_view label, const MsgRecord& data) {
    writeMsg(label, data);
}

std::string pushMsgLabel(int pushId) {
    return "广播消息 : " + std::to_string(pushId);
}

// ---- Per-frame hooks ---------------------------------------------------------------------------

engine::UpdateHandle addUpdate(std::function<void()> func) {
    if (!func) {
        logError("addUpdate: no function given");
        return {};
    }
    return engine::frameLoop->addUpdate(std::move(func));
}

void removeUpdate(engine::UpdateHandle handle) {
    if (handle) engine::frameLoop->removeUpdate(handle);
}

std::string getYamenAddItemIcon(int lv, int addType) {
    const int step = lv == 1 ? 0 : lv == 2 ? 1 : 2;
    switch (addType) {
        case 1:
            return "skill_linshi_" + std::to_string(21 + step);
        case 2:
            return "skill_linshi_" + std::to_string(1 + step);
        case 3:
            return "skill_linshi_" + std::to_string(11 + step);
        default:
            return {};
    }
}

// ---- UI flow hooks -----------------------------------------------------------------------------

namespace {
// `hook` is one of uiHookName: the record keeps a view of it.
void keep(std::string_view hook, std::string text, int uniqueId, std::function<void()> onConfirm) {
    uiHookLog->record(UiHookCall{hook, std::move(text), uniqueId, std::move(onConfirm)});
}
void record(std::string_view hook, std::string text, int uniqueId = 0, std::function<void()> onConfirm = {}) {
    logInfo(std::string(hook) + ": " + text + (uniqueId ? " " + std::to_string(uniqueId) : std::string()));
    keep(hook, std::move(text), uniqueId, std::move(onConfirm));
}
}  // namespace

void showSingleConfirm(const std::string& text, std::function<void()> onConfirm) {
    record(uiHookName::kSingleConfirm, text, 0, onConfirm);
    if (auto slot = uiHooks->showSingleConfirm) slot(text, std::move(onConfirm));
}

void openReconectWindow(const std::string& text) {
    record(uiHookName::kReconectWindow, text);
    if (auto slot = uiHooks->openReconectWindow) slot(text);
}

void switchToLoginScene(const std::string& text) {
    record(uiHookName::kSwitchToLoginScene, text);
    if (auto slot = uiHooks->switchToLoginScene) slot(text);
}

void sendMsgReconnect() {
    record(uiHookName::kSendMsgReconnect, {});
    if (auto slot = uiHooks->sendMsgReconnect) slot();
}

void reportShown(std::string_view hook, std::string text) {
    record(hook, std::move(text));
}

void closeConnnecting(int uniqueId) {
    // Not logged: it runs for every reply, every heartbeat's included, and the message log has
    // already written the reply with its id.
    keep(uiHookName::kCloseConnnecting, {}, uniqueId, {});
    if (auto slot = uiHooks->closeConnnecting) slot(uniqueId);
}

}  // namespace gameTools

void alert(const std::string& info) {
    gameTools::record(uiHookName::kAlert, info);
    if (auto slot = uiHooks->alert) slot(info);
}

bool assert_(bool exp, std::string_view info) {
    if (exp) return true;
    gameTools::logError(std::string("assertion failed: ") + std::string(info));
    return false;
}

bool assume(bool exp, std::string_view info) {
    if (exp) return true;
    alert(std::string(info));
    return false;
}

// ---- UiHookLog -------------------------------------------------------------------------------

void UiHookLog::record(UiHookCall call) {
    calls_.push_back(std::move(call));
    while (calls_.size() > kMaxCalls) calls_.pop_front();
}

bool UiHookLog::has(std::string_view hook, std::string_view text) const {
    for (const auto& c : calls_)
        if (c.hook == hook && c.text == text) return true;
    return false;
}

std::size_t UiHookLog::count(std::string_view hook) const {
    std::size_t n = 0;
    for (const auto& c : calls_)
        if (c.hook == hook) ++n;
    return n;
}

const UiHookCall* UiHookLog::last(std::string_view hook) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->hook == hook) return &*it;
    return nullptr;
}

}  // namespace game
