#pragma once
// The elimination contest model (juediData): activity 1310, the cross-server contest whose taking
// part servers are shown as cities. Every day is one round with a cut rank; players ranked below
// the cut are eliminated, and a server with no player left with them. The model keeps what the
// contest's windows show between replies and loads each part with one request:
//
//   loadCities     3100/21   standing, cities, round table      loadAwards      1800/42
//   loadCity       3100/22   one server's players (not kept)    loadRank        1800/45 (not kept)
//   loadYamenInfo  3100/1    the contest arena's info           loadServerRank  1800/46 (not kept)
//   loadFightLog   3100/6    the arena's server log             getAward        1800/44
//
// A refused request changes nothing and runs no callback, so a chain of loads stops there.
// Deadlines (`roundEndTime`, `fightCDEndTime`) are seconds on the real-time clock since start.
//
// The contest arena keeps its info in its own instance of the arena store (juediYamenData), so a
// reply of the other cross-server arena (2601) never feeds the contest's panels, nor the reverse.
// The arena window is opened through the `openYamenWindow` slot (its key is UIJuediYamenWrap),
// which the contest's window code fills: the model never includes a window.

#include "client/gameData/yamen/yamenData.h"
#include "client/message/activity/activityMsgs.h"
#include "client/message/juedi/juediMsgs.h"
#include "client/message/kuafu/serverRankMsgs.h"
#include "platform/engine/Context.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

namespace juedi {
inline constexpr std::int32_t kActivityId = 1310;
// City states.
inline constexpr int kSafe = 0;
inline constexpr int kEndangered = 1;
inline constexpr int kEliminated = 2;
// Contest arena mission types.
inline constexpr int kMissionNone = 0;
inline constexpr int kMissionNormal = 1;
inline constexpr int kMissionRevenge = 2;
inline constexpr int kMissionPursuit = 3;
inline constexpr int kMissionChallenge = 4;
inline constexpr std::int64_t kDayMs = 86'400'000;
inline constexpr int kRoundStartHour = 9;  // device hour from which a round's fights are open
}  // namespace juedi

struct JuediCity {
    std::int32_t areaID = 0;
    std::int32_t serverID = 0;
    std::string serverName;
    std::int32_t currentMemberCount = 0;
    std::int32_t totalMemberCount = 0;
    int status = juedi::kSafe;
    bool isMyServer = false;
};

struct JuediRound {
    int round = 0;          // from 1
    std::int64_t time = 0;  // the round's day, milliseconds since the epoch
    std::int64_t rank = 0;  // the round's cut rank
    double hour = 0;        // the hour shown with the round's date
};

// The options a window gives when it opens the contest arena: the main panel unseen, and the one
// panel to serve (the own logs, a challenge of serverID/playerID, or a pursuit of the stored target).
struct JuediYamenParam {
    bool hideMain = false;
    bool fromAccessLog = false;
    bool fromFight = false;
    bool fromTrace = false;
    std::int32_t serverID = 0;
    std::int64_t playerID = 0;
};

struct JuediYamenLogs {
    std::vector<YamenLog> logs;  // newest first
};

class JuediData {
public:
    using Done = std::function<void()>;

    std::int32_t activityID = juedi::kActivityId;
    std::int64_t uuid = 0;  // the running contest's database id; 0 until the first cities load
    std::int32_t roundNumber = 0;
    double roundEndTime = 0;
    double fightCDEndTime = 0;
    std::int16_t qualified = 0;  // 0: the player does not take part
    std::int32_t myRank = 0;
    double myScore = 0;
    bool isFightOver = true;
    std::vector<JuediCity> servers;  // by areaID ascending
    std::vector<JuediRound> rounds;
    std::optional<sc_Activity_ServerWarAwardList> awardInfoData;
    JuediYamenLogs yamenData;

    // Opens the contest arena window with 1310, the contest's uuid and the caller's options;
    // filled by the contest's window code. Empty: logged, nothing opens.
    std::function<void(std::int64_t uuid, const std::optional<JuediYamenParam>& param)> openYamenWindow;

    // At every login: the starting values; the award record is kept (every road into the
    // contest's windows loads it first).
    void init();

    void loadCities(Done callback = {});
    // The cities reply as loadCities keeps it (the real-time clock now is the deadlines' base).
    void applyCities(const sc_JuediGetCities& reply);
    void loadCity(std::int32_t serverID, std::function<void(const sc_JuediGetCityInfo&)> callback = {});
    void loadAwards(Done callback = {});
    void loadRank(std::function<void(const sc_Activity_ServerPlayerRankList&)> callback = {});
    void loadServerRank(std::function<void(const sc_Activity_ServerServerRankList&)> callback = {});
    void loadYamenInfo(Done callback = {});
    void loadFightLog(Done callback = {});
    void getAward(std::int16_t type, Done callback = {});
    void openYamen(const std::optional<JuediYamenParam>& param = std::nullopt);

    // The device's local hour is before 9.
    static bool isRoundNotStart();
    bool isRoundEnd() const;
    bool isRed() const;
    bool isFirstDay() const;
    static p_rank_activity* getActivityData();
    // The server list's name of a server; its id as text when the list does not hold it.
    static std::string getServerName(std::int32_t id);

    // The round table of row 149 (a base, then one share a round in ten-thousandths) and row 228
    // (the hours): (base × cities) × (share ÷ 10000), rounded down. A row 149 of fewer than two
    // values holds no round; a value that is no number is logged and read as 0. Without a start
    // time (the contest missing from the cross-server list) the table is empty, logged.
    static std::vector<JuediRound> buildRounds(std::size_t cityCount, std::optional<std::int64_t> startTime);
    // The number of rounds row 149 configures: its values less one, never below 0.
    static std::size_t configuredRounds();

    // {"juediData": {...}} for the console's state.
    void toJson(nlohmann::json& out) const;
};

inline constexpr engine::Singleton<JuediData> juediData{};

// The contest arena's own info and logs (the arena store type of the cross-server arenas).
struct JuediYamenDataStore : YamenStore {};
inline constexpr engine::Singleton<JuediYamenDataStore> juediYamenData{};

// ---- global helpers of the contest's windows ----

// The score without its band offset (0, 100, 200 or 300 million).
double getJuediScoreAdjust(std::int64_t score);
// A score as the windows write it: the whole number.
std::string juediScoreText(double score);
std::string getJuediRankColor(std::int64_t rank, const std::string& str);
std::string getJuediRankPersonalColor(std::int64_t rank, const std::string& str, bool iseliminate);
std::string getJuediMemberColor(std::int64_t rank, const std::string& str, bool eliminate);
// At or past the round's deadline: toasts lang(17957) and gives true.
bool checkJuediRoundEnd();
// The fight button's text for a mission type; empty for an unknown type.
std::string getJuediFightText(int missionType);

}  // namespace game
