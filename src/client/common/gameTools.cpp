#include "client/common/gameTools.h"

#include "client/common/gameDef.h"
#include "client/message/MsgData.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <cctype>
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

bool isSecretField(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("password") != std::string::npos || lower.find("token") != std::string::npos;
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

void writeMsg(const std::string& idText, const MsgRecord& data) {
    if (!gameDef->MsgLogEnable) return;
    std::string body;
    try {
        nlohmann::json fields = nlohmann::json::object();
        data.toJson(fields);
        body = dumpMsgFields(fields);
    } catch (const std::exception& e) {
        // A record that cannot describe itself must not break the caller: say so instead.
        body = std::string("(record not printable: ") + e.what() + ")\n";
    }
    engine::logWarning("<color=green>msg print : '" + idText + "' \n " + body + "</color>");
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

std::string dumpMsgFields(const nlohmann::json& fields) {
    std::string out;
    forEachEntry(fields, [&](const std::string& key, const nlohmann::json& value) {
        if (isSecretField(key)) {
            out += key + "\n";
        } else if (isNested(value)) {
            out += key + ": \n" + printTable(value);
        } else {
            out += key + ": " + valueText(value) + "\n";
        }
    });
    return out;
}

void printMsg(int uniqueId, const MsgRecord& data) {
    writeMsg(std::to_string(uniqueId), data);
}

void printMsg(std::string_view label, const MsgRecord& data) {
    writeMsg(std::string(label), data);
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
void record(std::string_view hook, std::string text, int uniqueId = 0, std::function<void()> onConfirm = {}) {
    logInfo(std::string(hook) + ": " + text + (uniqueId ? " " + std::to_string(uniqueId) : std::string()));
    uiHookLog->record(UiHookCall{std::string(hook), std::move(text), uniqueId, std::move(onConfirm)});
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

void closeConnnecting(int uniqueId) {
    record(uiHookName::kCloseConnnecting, {}, uniqueId);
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
