/*
 * Turns the arena's replies into the state its windows read. Fight scripts are cut into items and
 * read by position into a YamenFightProcess; the other replies are stored whole or patched into
 * yamenInfo. fightMenkeSet is a second form of yamenInfo.myFightInfo.otherMissionMenkeSid, so both
 * setters that replace that record rebuild the set with it. The store hooks at the end reset the
 * two arenas separately and write both into the state dump.
 */
#include "client/gameData/yamen/yamenData.h"

#include "client/common/gameTools.h"
#include "client/gameData/StoreHooks.h"
#include "client/message/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <string>

namespace game {

namespace {

// Empty pieces are kept, because items are known by position only: "a;;b" gives three items and an
// empty script gives one. The views point into script and must not outlive it.
std::vector<std::string_view> splitItems(std::string_view script) {
    std::vector<std::string_view> items;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = script.find(';', from);
        items.push_back(
            script.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return items;
}

// The text after the first "=" up to the next "=" or the item's end; nullopt without "=".
std::optional<std::string_view> valueOf(std::string_view item) {
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view rest = item.substr(eq + 1);
    return rest.substr(0, rest.find('='));
}

// The whole value has to be a number that fits 64 bits: "12x", "+5", an empty value and one too
// large each give 0 with a log line. index counts from 0 and must lie within items; the log counts
// from 1.
std::int64_t numberAt(const std::vector<std::string_view>& items, std::size_t index) {
    const auto value = valueOf(items[index]);
    std::int64_t out = 0;
    if (value) {
        const char* end = value->data() + value->size();
        const auto [ptr, ec] = std::from_chars(value->data(), end, out);
        if (ec == std::errc{} && ptr == end && !value->empty()) return out;
    }
    gameTools::logError("衙门战斗脚本第" + std::to_string(index + 1) +
                        "项不是数字: " + std::string(items[index]));
    return 0;
}

// Only a missing "=" is logged; another text, such as "1", is false without a log line.
bool flagAt(const std::vector<std::string_view>& items, std::size_t index) {
    const auto value = valueOf(items[index]);
    if (!value)
        gameTools::logError("衙门战斗脚本第" + std::to_string(index + 1) +
                            "项缺少等号: " + std::string(items[index]));
    return value && *value == "true";
}

void sortNewestFirst(std::vector<YamenLog>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const YamenLog& a, const YamenLog& b) { return a.time > b.time; });
}

}  // namespace

YamenFightProcess parseYamenFightProcess(std::string_view script) {
    YamenFightProcess p;
    const std::vector<std::string_view> items = splitItems(script);
    const std::size_t count = items.size();
    // Four items are the two lives and the two outcome items, a fight without rounds. The check
    // also keeps count - 2 below from wrapping around.
    if (count < 4) {
        gameTools::logError("衙门战斗脚本不足四项: " + std::string(script));
        return p;
    }
    p.atkLife = numberAt(items, 0);
    p.defLife = numberAt(items, 1);
    const std::size_t last = count - 2;  // L: the last item that may belong to a round (1-based)
    // pos is the 1-based number of a round's first item. With 10 items last is 8: rounds start at
    // 3 and 6 and use indexes 2 to 4 and 5 to 7, then isWin comes from index 8 and defMenkeCount
    // from 9. With 6 items last is 4, so the round at 3 would need item 5 and is left out.
    for (std::size_t pos = 3; pos <= last; pos += 3) {
        // A round needs its three items before the outcome; a short tail is not a round.
        if (pos + 2 > last) {
            gameTools::logError("衙门战斗脚本回合不完整: " + std::string(script));
            break;
        }
        YamenRound r;
        r.isSelf = flagAt(items, pos - 1);
        r.isCrit = flagAt(items, pos);
        r.hurt = numberAt(items, pos + 1);
        p.rounds.push_back(r);
    }
    // Counted from the end, so the outcome is read even after the loop broke off at an incomplete
    // round.
    p.isWin = numberAt(items, last);
    p.defMenkeCount = numberAt(items, last + 1);
    return p;
}

void YamenStore::initYamenData() {
    yamenInfo = sc_YaMenGET_INFO{};
    fightMenkeSet.clear();
    fightProcess = YamenFightProcess{};
    rankData.reset();
    yamenLogData.reset();
    yamenMyLogData.reset();
    zhuiShaTarget.reset();
    oneKeyResult.reset();
}

void YamenStore::setYamenData(const sc_YaMenGET_INFO& reply) {
    yamenInfo = reply;
    fightMenkeSet = {reply.myFightInfo.otherMissionMenkeSid.begin(),
                     reply.myFightInfo.otherMissionMenkeSid.end()};
}

void YamenStore::setYamenSelfFightInfo(const p_yamen_fightInfo& info) {
    yamenInfo.myFightInfo = info;
    fightMenkeSet = {info.otherMissionMenkeSid.begin(), info.otherMissionMenkeSid.end()};
}

// The pointer goes into enemyInfo and holds only until that list is replaced or the store is
// reset.
const YamenPlayer* YamenStore::getYamenEnemyPlayerInfo() const {
    return yamenInfo.enemyInfo.empty() ? nullptr : &yamenInfo.enemyInfo.front();
}

void YamenStore::setYamenLogData(const sc_YaMenGET_SERVER_LOG& reply) {
    yamenLogData = reply;
    sortNewestFirst(yamenLogData->serverLog);
}

void YamenStore::setYamenMyLogData(const sc_YaMenGET_MY_Player_LOG& reply) {
    yamenMyLogData = reply;
    sortNewestFirst(yamenMyLogData->jingdiLog);
}

void YamenStore::takeMissionReply(const sc_YaMenmission& reply) {
    setYamenSelfFightInfo(reply.myFightInfo);
    if (reply.myFightInfo.missionType > 1) {
        setYamenFightAdditionList(reply.allFightAddList);
        setYamenEnemyPlayerInfo(reply.enemyInfo);
        setYamenEnemyMenkeList(reply.enemyMenkeList);
    }
}

// enemyInfo is not touched, so the opponent stays the one set before.
void YamenStore::takeFightReply(const sc_YaMenFIGHT& reply) {
    setYamenFightProcess(reply.fightStr);
    setYamenSelfFightInfo(reply.yamenFightInfo);
    setYamenFightAdditionList(reply.allFightAddList);
    setYamenEnemyMenkeList(reply.defMenKeSimpleInfo);
}

// The rank list and the logs are not written; the target and the one-key result appear only while
// they are set.
void YamenStore::toJson(nlohmann::json& out) const {
    out = nlohmann::json::object();
    out["yamenInfo"] = recordJson::record(yamenInfo);
    nlohmann::json rounds = nlohmann::json::array();
    for (const YamenRound& r : fightProcess.rounds)
        rounds.push_back({{"isSelf", r.isSelf}, {"isCrit", r.isCrit}, {"hurt", r.hurt}});
    out["fightProcess"] = {{"atkLife", fightProcess.atkLife},
                           {"defLife", fightProcess.defLife},
                           {"rounds", rounds},
                           {"isWin", fightProcess.isWin},
                           {"defMenkeCount", fightProcess.defMenkeCount}};
    if (zhuiShaTarget) out["zhuiShaTarget"] = recordJson::record(*zhuiShaTarget);
    if (oneKeyResult) out["oneKeyResult"] = recordJson::record(*oneKeyResult);
}

namespace {
void installYamenStoreHooks(StoreHooks& h) {
    h.initYamenData = [] { yamenData->initYamenData(); };
    h.initKuaFuYamenData = [] { kuaFuYamenData->initYamenData(); };
    h.stateJson.push_back([](nlohmann::json& out) {
        yamenData->toJson(out["yamenData"]);
        kuaFuYamenData->toJson(out["kuaFuYamenData"]);
    });
}
}  // namespace
GAME_STORE_HOOKS(installYamenStoreHooks);

}  // namespace game
