// The red-packet half of the chat store: the entries announced on chat, their claim states and
// their copy on the device under "hongBaoData" + server id + "playerId" + player id, as JSON:
// {"hongbaoData": [{"id": "<decimal>", "sendTime": ..., "state": ..., "getNum": ..., "titleId": ...}]}.

#include "client/common/gameTools.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/message/login/loginMsgs.h"
#include "platform/host/LocalStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace game {

namespace {

std::string storeKey() {
    const auto& server = loginGlobals->selectedServer;
    return "hongBaoData" + (server ? server->id : std::string()) + "playerId" +
           std::to_string(gameDataManager->getId());
}

// The period in milliseconds, start included and end excluded; none (logged by the reader) when
// t_global 133 is unreadable.
std::optional<std::pair<double, double>> periodMs() {
    const std::optional<double> start = mainCityRules::getHongBaoStartTime();
    const std::optional<double> end = mainCityRules::getHongBaoEndTime();
    if (!start || !end) return std::nullopt;
    return std::pair{*start * 1000.0, *end * 1000.0};
}

bool inPeriod(const HongBaoEntry& e, const std::pair<double, double>& period) {
    const auto t = static_cast<double>(e.sendTime);
    return t >= period.first && t < period.second;
}

std::vector<HongBaoEntry> readStored() {
    std::vector<HongBaoEntry> out;
    const std::string text = host::localStore->GetString(storeKey());
    if (text.empty()) return out;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("hongbaoData") ||
        !doc["hongbaoData"].is_array()) {
        gameTools::logError("local store \"" + storeKey() + "\" is not a red-packet list; read as empty");
        return out;
    }
    for (const nlohmann::json& row : doc["hongbaoData"]) {
        // Each member is the decimal text of its number.
        auto number = [&](const char* key) -> std::optional<std::int64_t> {
            if (!row.is_object() || !row.contains(key) || !row[key].is_string()) return std::nullopt;
            const std::string& t = row[key].get_ref<const std::string&>();
            std::int64_t v = 0;
            const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
            if (ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
            return v;
        };
        const auto id = number("id"), sendTime = number("sendTime"), state = number("state"),
                   getNum = number("getNum"), titleId = number("titleId");
        if (!id || !sendTime || !state || !getNum || !titleId) {
            gameTools::logError("local store red-packet entry " + row.dump() + " is incomplete; skipped");
            continue;
        }
        out.push_back(HongBaoEntry{*id, *sendTime, static_cast<int>(*state), *getNum,
                                   static_cast<std::int32_t>(*titleId)});
    }
    return out;
}

}  // namespace

void ChatData::getHongBaoData() {
    std::vector<HongBaoEntry>& list = chatMsgData.hongbaoData;
    for (const HongBaoEntry& stored : readStored()) {
        auto it =
            std::find_if(list.begin(), list.end(), [&](const HongBaoEntry& e) { return e.id == stored.id; });
        if (it == list.end())
            list.push_back(stored);
        else if (stored.state != 0 && it->state == 0)
            *it = stored;
    }
    std::sort(list.begin(), list.end(),
              [](const HongBaoEntry& a, const HongBaoEntry& b) { return a.sendTime < b.sendTime; });
    if (const auto period = periodMs())
        std::erase_if(list, [&](const HongBaoEntry& e) { return !inPeriod(e, *period); });
    hongBaoRead_ = true;
}

void ChatData::saveHongBaoData() {
    if (!hongBaoRead_) getHongBaoData();
    const auto period = periodMs();
    nlohmann::json rows = nlohmann::json::array();
    for (const HongBaoEntry& e : chatMsgData.hongbaoData) {
        // Without a readable period nothing is judged outside it: the stored claims stay.
        if (period && !inPeriod(e, *period)) continue;
        rows.push_back({{"id", std::to_string(e.id)},
                        {"sendTime", std::to_string(e.sendTime)},
                        {"state", std::to_string(e.state)},
                        {"getNum", std::to_string(e.getNum)},
                        {"titleId", std::to_string(e.titleId)}});
    }
    host::localStore->SetString(storeKey(), nlohmann::json{{"hongbaoData", std::move(rows)}}.dump());
}

void ChatData::updateHongBaoState(std::int64_t id, int state, std::int64_t getNum) {
    std::vector<HongBaoEntry>& list = chatMsgData.hongbaoData;
    auto it = std::find_if(list.begin(), list.end(), [&](const HongBaoEntry& e) { return e.id == id; });
    if (it != list.end()) {
        it->state = state;
        it->getNum = getNum;
    }
    saveHongBaoData();
}

// Any entry of the list counts, also one of a notice sent outside the period that this login
// received after the device was read: it is listed by the red-packet window until the next read.
// The button itself shows only inside the period (the main city tests that).
bool ChatData::getCanGetHongBao() const {
    const std::vector<HongBaoEntry>& list = chatMsgData.hongbaoData;
    return std::any_of(list.begin(), list.end(), [](const HongBaoEntry& e) { return e.state == 0; });
}

}  // namespace game
