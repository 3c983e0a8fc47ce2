/*
 * Keeps the client's copy of the elimination contest and turns server replies into values the
 * windows can show. A load sends one request and does its work in the reply handler, so its caller
 * must use the callback to see the new state. The cities reply feeds most of the model: standing,
 * deadlines, city states and the round table, which is worked out from config rows and the number
 * of cities. The member colour and the round end check read that same shared state, so they follow
 * the last cities reply. The store hooks at the end connect the reset and the state dump to the
 * rest of the client.
 */
#include "client/gameData/juedi/juediData.h"

#include "client/common/checkedMath.h"
#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/common/eventManager.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/juedi/juediYamenMsgs.h"
#include "client/message/login/loginMsgs.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

#include <limits>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace game {

namespace {

// Both deadlines are set and compared through this one reading, in seconds. The opening hour check
// uses the wall clock instead, so the two must not be mixed.
double realNow() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}

void call(const JuediData::Done& done) {
    if (done) done();
}

// Row 149's values as numbers; a value that is no number is logged and read as 0.
std::vector<double> roundConfig() {
    std::vector<double> out;
    const std::string_view text = dataConfigMgr::getGlobalConfigData(149);
    if (text.empty()) return out;
    for (const std::optional<double>& v : splitToNumber(text)) {
        // An unreadable value still takes its place as 0, because the position of a value decides
        // its round. Dropping it would shift each later share one round earlier.
        if (!v)
            engine::logError("juediData: t_global 149 holds a value that is no number: \"" +
                             std::string(text) + "\"");
        out.push_back(v.value_or(0));
    }
    return out;
}

std::string colored(const char* colour, const std::string& str) {
    return std::string("<color=") + colour + ">" + str + "</color>";
}

}  // namespace

void JuediData::init() {
    // The assignment below resets all fields at once, so whatever must outlive a login is moved
    // out first and put back after. The window slot is kept because nothing in this reset fills it
    // again.
    auto keep = std::make_pair(std::move(awardInfoData), std::move(openYamenWindow));
    *this = JuediData{};
    awardInfoData = std::move(keep.first);
    openYamenWindow = std::move(keep.second);
    // With the deadline set to the present moment, isRoundEnd is already true and stays so until a
    // cities reply brings a countdown.
    roundEndTime = realNow();
    fightCDEndTime = roundEndTime;
    juediYamenData->initYamenData();
}

// The first value is the base, so four values give three rounds. The test for fewer than two comes
// first because the size is unsigned and 0 - 1 would wrap to a huge count.
std::size_t JuediData::configuredRounds() {
    const std::size_t n = roundConfig().size();
    return n < 2 ? 0 : n - 1;
}

std::vector<JuediRound> JuediData::buildRounds(std::size_t cityCount, std::optional<std::int64_t> startTime) {
    std::vector<JuediRound> out;
    const std::vector<double> config = roundConfig();
    if (config.size() < 2) {
        engine::logError("juediData: t_global 149 holds no round (a base and one share a round)");
        return out;
    }
    if (!startTime) {
        engine::logError("juediData: activity 1310 is not in the cross-server list: no round table");
        return out;
    }
    // Row 228 is matched to the rounds by position, its first hour going to round 1. A row shorter
    // than the round table leaves the remaining rounds at hour 0.
    const std::vector<double> hours = dataConfigMgr::getGlobalNumbers(228);
    const double base = config.front();
    for (std::size_t i = 1; i < config.size(); ++i) {
        JuediRound r;
        r.round = static_cast<int>(i);
        // Round 1 falls on the start time itself and each later round one day after the one
        // before, so round 3 is the start plus 172,800,000 ms.
        r.time = *startTime + static_cast<std::int64_t>(i - 1) * juedi::kDayMs;
        r.hour = i - 1 < hours.size() ? hours[i - 1] : 0;
        // The cut grows with the number of cities. With a base of 100, 3 cities and a share of
        // 2500, the total is 300, the share 0.25 and the cut rank 75.
        const double total = base * static_cast<double>(cityCount);
        const double share = config[i] / 10000.0;
        // A share past any whole number (a bad cell) counts as the largest: no place reaches it.
        r.rank = wholeOf(std::floor(total * share)).value_or(std::numeric_limits<std::int64_t>::max());
        out.push_back(r);
    }
    return out;
}

// Order matters here: roundNumber must be set before the city states are chosen, the cities must
// be filled before the round table is sized by them, and the table must exist before isFirstDay is
// asked.
void JuediData::applyCities(const sc_JuediGetCities& reply) {
    const double now = realNow();
    uuid = reply.actDbId;
    roundNumber = reply.eliminateSort;
    roundEndTime = now + reply.turnCountdown;
    fightCDEndTime = now + reply.fightCD;
    qualified = reply.qualified;
    myRank = reply.myRank;
    myScore = getJuediScoreAdjust(reply.myScore);
    isFightOver = reply.isFightOver;

    const std::string myServer = std::to_string(gameDataManager->playerInfo.serverId);
    servers.clear();
    for (const p_juedi_city& c : reply.cities) {
        JuediCity city;
        city.areaID = c.areaId;
        city.serverID = c.serverID;
        city.serverName = getServerName(c.serverID);
        city.currentMemberCount = c.livingMember;
        city.totalMemberCount = saturatingAdd(c.livingMember, c.eliminateMember);
        // No living member means eliminated, whatever maxRank says. Otherwise maxRank is held
        // against the cut: with roundNumber 100, a maxRank of 101 is endangered and 100 is still
        // safe.
        city.status = c.livingMember == 0       ? juedi::kEliminated
                      : c.maxRank > roundNumber ? juedi::kEndangered
                                                : juedi::kSafe;
        city.isMyServer = std::to_string(c.serverID) == myServer;
        servers.push_back(std::move(city));
    }
    // Cities with the same areaID stay in the order of the reply.
    std::stable_sort(servers.begin(), servers.end(),
                     [](const JuediCity& a, const JuediCity& b) { return a.areaID < b.areaID; });

    // The activity entry can be null. The start time is then passed as none, the round table comes
    // out empty and isFirstDay below gives false.
    const p_rank_activity* entry = getActivityData();
    rounds =
        buildRounds(servers.size(), entry ? std::optional<std::int64_t>(entry->startTime) : std::nullopt);
    // In the first round no city is shown as eliminated, so one without living members is lowered
    // to endangered.
    if (isFirstDay())
        for (JuediCity& c : servers)
            if (c.status == juedi::kEliminated) c.status = juedi::kEndangered;
}

void JuediData::loadCities(Done callback) {
    gameTools::sendMsg(cs_JuediGetCities, std::tuple{21},
                       [this, callback = std::move(callback)](const MsgData& d) {
                           // A reply of another type leaves the model as it was and the callback
                           // does not run. The other loads that read their reply keep the same
                           // rule.
                           const auto* reply = msgAs<sc_JuediGetCities>(d);
                           if (!reply) return;
                           applyCities(*reply);
                           call(callback);
                       });
}

void JuediData::loadCity(std::int32_t serverID, std::function<void(const sc_JuediGetCityInfo&)> callback) {
    gameTools::sendMsg(cs_JuediGetCityInfo, std::tuple{22, serverID},
                       [callback = std::move(callback)](const MsgData& d) {
                           const auto* reply = msgAs<sc_JuediGetCityInfo>(d);
                           if (!reply) return;
                           // The reply is const, so the scores are corrected in a copy, which
                           // lives only for the length of the callback. A caller that needs it
                           // longer must copy it.
                           sc_JuediGetCityInfo adjusted = *reply;
                           for (p_juedi_player& p : adjusted.players)
                               p.score = static_cast<std::int64_t>(getJuediScoreAdjust(p.score));
                           if (callback) callback(adjusted);
                       });
}

void JuediData::loadAwards(Done callback) {
    gameTools::sendMsg(cs_Activity_ServerWarAwardList, std::tuple{42, juedi::kActivityId},
                       [this, callback = std::move(callback)](const MsgData& d) {
                           const auto* reply = msgAs<sc_Activity_ServerWarAwardList>(d);
                           if (!reply) return;
                           // The whole record is replaced, and isRed answers from it from then on.
                           awardInfoData = *reply;
                           call(callback);
                       });
}

void JuediData::loadRank(std::function<void(const sc_Activity_ServerPlayerRankList&)> callback) {
    gameTools::sendMsg(cs_Activity_ServerPlayerRankList, std::tuple{45, juedi::kActivityId},
                       [callback = std::move(callback)](const MsgData& d) {
                           const auto* reply = msgAs<sc_Activity_ServerPlayerRankList>(d);
                           if (!reply) return;
                           // The values carry the same band offset as contest scores, so they are
                           // corrected in a copy before the caller sees them.
                           sc_Activity_ServerPlayerRankList adjusted = *reply;
                           for (p_serverrank_player& p : adjusted.playerList)
                               p.value = static_cast<std::int64_t>(getJuediScoreAdjust(p.value));
                           if (callback) callback(adjusted);
                       });
}

void JuediData::loadServerRank(std::function<void(const sc_Activity_ServerServerRankList&)> callback) {
    gameTools::sendMsg(cs_Activity_ServerServerRankList, std::tuple{46, juedi::kActivityId},
                       [callback = std::move(callback)](const MsgData& d) {
                           const auto* reply = msgAs<sc_Activity_ServerServerRankList>(d);
                           if (!reply) return;
                           sc_Activity_ServerServerRankList adjusted = *reply;
                           for (p_serverrank_server& s : adjusted.serverList)
                               s.value = static_cast<std::int64_t>(getJuediScoreAdjust(s.value));
                           if (callback) callback(adjusted);
                       });
}

void JuediData::loadYamenInfo(Done callback) {
    gameTools::sendMsg(cs_Juedi_YaMenGET_INFO, std::tuple{1},
                       [callback = std::move(callback)](const MsgData& d) {
                           const auto* reply = msgAs<sc_YaMenGET_INFO>(d);
                           if (!reply) return;
                           // The store is filled before the callback runs, which openYamen relies
                           // on to open its window on fresh info.
                           juediYamenData->setYamenData(*reply);
                           call(callback);
                       });
}

void JuediData::loadFightLog(Done callback) {
    gameTools::sendMsg(cs_Juedi_YaMenGET_SERVER_LOG, std::tuple{6},
                       [this, callback = std::move(callback)](const MsgData& d) {
                           const auto* reply = msgAs<sc_YaMenGET_SERVER_LOG>(d);
                           if (!reply) return;
                           yamenData.logs = reply->serverLog;
                           // Sorting comes before the event, so listeners already find the newest
                           // log first. The event in turn goes out before the caller's callback.
                           std::stable_sort(
                               yamenData.logs.begin(), yamenData.logs.end(),
                               [](const YamenLog& a, const YamenLog& b) { return a.time > b.time; });
                           eventMgr->broadcastEvent(EventType::RefreshJuediFightLog);
                           call(callback);
                       });
}

void JuediData::getAward(std::int16_t type, Done callback) {
    // The reply is not read and awardInfoData stays as it was, so a caller that wants the new
    // claim state has to call loadAwards afterwards.
    gameTools::sendMsg(cs_Activity_ServerWarAwardGet, std::tuple{44, juedi::kActivityId, type},
                       [callback = std::move(callback)](const MsgData&) { call(callback); });
}

void JuediData::openYamen(const std::optional<JuediYamenParam>& param) {
    // The options are captured by value because the caller's reference may be gone when the reply
    // comes. The uuid is read through this at that later moment, so a cities reply arriving in
    // between is taken into account.
    loadYamenInfo([this, param] {
        if (!openYamenWindow) {
            engine::logError("juediData: no contest arena window in this client");
            return;
        }
        openYamenWindow(uuid, param);
    });
}

bool JuediData::isRoundNotStart() {
    const engine::Clock& clock = engine::Context::current().get<engine::Clock>();
    // Only the hour counts: 8:59 gives true and 9:00 gives false.
    return clock.localTime(clock.wallClockSeconds()).tm_hour < juedi::kRoundStartHour;
}

bool JuediData::isRoundEnd() const {
    return realNow() >= roundEndTime;
}

bool JuediData::isRed() const {
    // Either claimable state is enough. Before the awards have loaded there is no record and the
    // answer is false.
    return awardInfoData && (awardInfoData->playerstate == serverAwardState::kClaimable ||
                             awardInfoData->serverstate == serverAwardState::kClaimable);
}

bool JuediData::isFirstDay() const {
    // The day is told by the cut rank, not by a date: it is the first day while the server's
    // current cut equals round 1's computed cut. An empty table gives false.
    return !rounds.empty() && rounds.front().rank == roundNumber;
}

p_rank_activity* JuediData::getActivityData() {
    return activityStore->getKuaFuSimpleDataById(juedi::kActivityId);
}

std::string JuediData::getServerName(std::int32_t id) {
    // The list is keyed by the id as text, hence the conversion before the lookup.
    const auto& list = loginGlobals->t_serverList;
    const auto it = list.find(std::to_string(id));
    return it != list.end() ? it->second.name : std::to_string(id);
}

void JuediData::toJson(nlohmann::json& out) const {
    nlohmann::json& j = out["juediData"];
    j["uuid"] = uuid;
    j["roundNumber"] = roundNumber;
    // Written as seconds left, held at 0 once the deadline has passed.
    j["roundLeft"] = std::max(0.0, roundEndTime - realNow());
    j["qualified"] = qualified;
    j["myRank"] = myRank;
    j["myScore"] = myScore;
    j["isFightOver"] = isFightOver;
    nlohmann::json& s = j["servers"] = nlohmann::json::array();
    for (const JuediCity& c : servers)
        s.push_back({{"areaID", c.areaID},
                     {"serverID", c.serverID},
                     {"current", c.currentMemberCount},
                     {"total", c.totalMemberCount},
                     {"status", c.status}});
    nlohmann::json& r = j["rounds"] = nlohmann::json::array();
    for (const JuediRound& x : rounds) r.push_back({{"round", x.round}, {"time", x.time}, {"rank", x.rank}});
    // Both state keys are missing from the output until an award record has been loaded.
    if (awardInfoData) {
        j["playerstate"] = awardInfoData->playerstate;
        j["serverstate"] = awardInfoData->serverstate;
    }
    j["logs"] = yamenData.logs.size();
}

// ---- global helpers ----

double getJuediScoreAdjust(std::int64_t score) {
    const double v = static_cast<double>(score);
    if (v > 250'000'000.0) return v - 300'000'000.0;
    if (v > 150'000'000.0) return v - 200'000'000.0;
    if (v > 50'000'000.0) return v - 100'000'000.0;
    return v;
}

std::string juediScoreText(double score) {
    // The cast drops a fraction towards zero, and it keeps to_string from writing six decimals as
    // it does for a double.
    return std::to_string(static_cast<std::int64_t>(score));
}

std::string getJuediRankColor(std::int64_t rank, const std::string& str) {
    if (rank == 1) return colored("#ff4b4b", str);
    if (rank == 2) return colored("#f9d568", str);
    if (rank == 3) return colored("#85cd69", str);
    // Ranks past the third come back without a colour tag, unlike in getJuediRankPersonalColor,
    // which gives them a colour of their own.
    return str;
}

std::string getJuediRankPersonalColor(std::int64_t rank, const std::string& str, bool iseliminate) {
    // Elimination is tested first, so an eliminated player in rank 1 is grey too.
    if (iseliminate) return colored("#c3c3c3", str);
    if (rank == 1) return colored("#ff4b4b", str);
    if (rank == 2) return colored("#f9d568", str);
    if (rank == 3) return colored("#85cd69", str);
    return colored("#fff1d1", str);
}

std::string getJuediMemberColor(std::int64_t rank, const std::string& str, bool eliminate) {
    if (eliminate) return colored("#c3c3c3", str);
    // The cut rank itself still counts as inside: with roundNumber 100, rank 100 is green and rank
    // 101 red.
    if (rank <= juediData->roundNumber) return colored("#85cd69", str);
    return colored("#ff4b4b", str);
}

bool checkJuediRoundEnd() {
    // The toast is shown on each call past the deadline, so a caller should ask once per user
    // action.
    if (!juediData->isRoundEnd()) return false;
    alert(lang(17957));
    return true;
}

std::string getJuediFightText(int missionType) {
    switch (missionType) {
        case juedi::kMissionNone:
            return lang(17900);
        case juedi::kMissionNormal:
            return lang(17953);
        case juedi::kMissionRevenge:
            return lang(17954);
        case juedi::kMissionPursuit:
            return lang(17955);
        case juedi::kMissionChallenge:
            return lang(17956);
        default:
            return {};
    }
}

namespace {
void installJuediStoreHooks(StoreHooks& h) {
    // The lambdas look up the shared instance when they run, not when the hooks are installed.
    // juediInit is a single slot, while stateJson is a list to which each store adds its part.
    h.juediInit = [] { juediData->init(); };
    h.stateJson.push_back([](nlohmann::json& out) { juediData->toJson(out); });
}
}  // namespace

GAME_STORE_HOOKS(installJuediStoreHooks);

}  // namespace game
