#include "client/gameData/bandPlayerData.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/gameDataManager.h"
#include "platform/host/LocalStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

namespace game {

namespace {

std::optional<double> parseTime(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    double out = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(out)) return std::nullopt;
    return out;
}

// The shortest text that reads back as the same number.
std::string timeText(double t) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, t);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(t);
}

std::optional<std::string> textMember(const nlohmann::json& record, const char* key) {
    const auto it = record.find(key);
    if (it == record.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
    return std::nullopt;
}

}  // namespace

void BandPlayerData::init() {
    loginPlayer.clear();
    const std::vector<double> limits = dataConfigMgr::getGlobalNumbers(kLimitRow);
    if (limits.size() >= 2 && limits[0] >= 0 && limits[1] >= 0) {
        maxLoginNum = static_cast<int>(std::min(limits[0], static_cast<double>(INT_MAX)));
        loginIntervalTime = limits[1];
    } else {
        // Faulty data must not lock players out: the server is the authority on logins anyway.
        gameTools::logError(
            "t_global 230 does not hold \"maxLoginNum,loginIntervalTime\"; no daily account limit");
        maxLoginNum = INT_MAX;
        loginIntervalTime = 0.0;
    }
    lastLoginTime = 0.0;
    getAllPlayer();
}

void BandPlayerData::getAllPlayer() {
    const std::string text = host::localStore->GetString(kStoreKey);
    if (text.empty()) return;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("loginPlayer") ||
        !doc["loginPlayer"].is_array()) {
        gameTools::logError("local store \"loginPlayer\" is not a login record list; read as empty");
        return;
    }
    const double now = gameDataManager->serverTime;
    for (const nlohmann::json& record : doc["loginPlayer"]) {
        if (!record.is_object()) continue;
        const auto timeIt = record.find("loginTime");
        if (timeIt == record.end()) continue;
        const std::optional<double> loginTime = parseTime(*timeIt);
        if (!loginTime) continue;
        const std::optional<std::string> serverId = textMember(record, "serverId");
        if (!serverId || *serverId == "nil") continue;
        if (!gameTools::isSameDay(*loginTime, now)) continue;
        loginPlayer.push_back({textMember(record, "id").value_or(std::string()), *loginTime, *serverId});
    }
}

std::vector<LoginPlayerRecord> BandPlayerData::getAllPlayerByServer(std::string_view serverId) {
    std::vector<LoginPlayerRecord> out;
    lastLoginTime = 0.0;
    for (const LoginPlayerRecord& record : loginPlayer) {
        if (record.serverId != serverId) continue;
        out.push_back(record);
        lastLoginTime = std::max(lastLoginTime, record.loginTime);
    }
    return out;
}

bool BandPlayerData::checkCanLogin(std::string_view playerId, std::string_view serverId) {
    if (serverId == "-1") return true;
    // No channel login yet: the connection that follows asks the SDK to log in, so no account
    // enters with this press and none is counted.
    if (playerId.empty()) return true;
    const std::vector<LoginPlayerRecord> records = getAllPlayerByServer(serverId);
    bool can = static_cast<std::int64_t>(records.size()) < maxLoginNum;
    if (!can) {
        can = std::any_of(records.begin(), records.end(),
                          [&](const LoginPlayerRecord& r) { return r.id == playerId; });
    }
    if (!can) can = gameDataManager->serverTime - lastLoginTime > loginIntervalTime;
    if (!can) return false;
    addLoginPlayer(playerId, serverId);
    return true;
}

void BandPlayerData::addLoginPlayer(std::string_view playerId, std::string_view serverId) {
    const double now = gameDataManager->serverTime;
    const auto it = std::find_if(loginPlayer.begin(), loginPlayer.end(), [&](const LoginPlayerRecord& r) {
        return r.id == playerId && r.serverId == serverId;
    });
    if (it != loginPlayer.end()) {
        it->loginTime = now;
    } else {
        loginPlayer.push_back({std::string(playerId), now, std::string(serverId)});
    }
    saveAllPlayer();
}

void BandPlayerData::saveAllPlayer() const {
    nlohmann::json list = nlohmann::json::array();
    for (const LoginPlayerRecord& record : loginPlayer) {
        list.push_back(
            {{"id", record.id}, {"loginTime", timeText(record.loginTime)}, {"serverId", record.serverId}});
    }
    const nlohmann::json doc = {{"loginPlayer", std::move(list)}};
    host::localStore->SetString(kStoreKey,
                                doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void BandPlayerData::setServerTime(std::int64_t serverTimeMs) {
    gameDataManager->serverTime = static_cast<double>(serverTimeMs) / 1000.0;
}

double BandPlayerData::remainingWait() const {
    return loginIntervalTime - (gameDataManager->serverTime - lastLoginTime);
}

}  // namespace game
