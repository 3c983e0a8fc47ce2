#pragma once
// The alliance model: the player's alliance as the server last reported it (status, the alliance
// record with its members, the player's own row, the leader, the counts of deputies and elites,
// today's build, the auto-accept switch, the rejoin cooldown, the two war switches), the one-shot
// flags the alliance windows turn into notices, and the limited-time recharge activity. It is
// filled by reload alone; pushes never write it. One object per context (allianceData), kept
// for the whole run.
//
// Beside it the alliance's rules that the windows share: the password's byte rule, the strict
// reading of a typed alliance id, the log entries' texts, the ranking's listed rows, the member
// list's orders, who may change whose position and who may take the leadership.

#include "client/common/sharedQuery.h"
#include "client/message/alliance/allianceMsgs.h"
#include "platform/engine/Context.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// limitActivity: the limited-time recharge as the last list reply left it.
struct AllianceLimitActivity {
    std::int32_t id = 0;
    std::int64_t timeStart = 0;  // milliseconds
    std::int64_t timeEnd = 0;    // milliseconds
    double endTime = 0;          // time since start at which it ends
    std::int32_t countdown = 0;  // seconds left at the reply
    std::vector<p_alliance_limit_level> levels;
    std::vector<p_alliance_limit_log_pay> logs;
    bool red = false;  // some level has status 1
};

class AllianceData {
public:
    std::optional<std::int32_t> status;
    std::int32_t build = 0;
    p_alliance info;
    bool isAuto = false;
    std::optional<double> activeTime;  // time since start when the rejoin cooldown ends
    bool isDisplayBattle = false;
    bool isCrossFightOpen = false;
    // Indices into info.members (the same row, not a copy); none outside the member statuses.
    std::optional<std::size_t> playerIndex;
    std::optional<std::size_t> leaderIndex;
    int count_elite = 0;
    int count_deputy = 0;
    bool msg_create = false;
    bool msg_levelup = false;
    bool msg_password = false;
    bool msg_leader = false;
    std::optional<AllianceLimitActivity> limitActivity;
    // The boss states of the main screen's boss-state reply (the boss list keeps the records).
    std::vector<std::int32_t> activityStatuses;

    // Sends the information request (8100, 1) with the wait mask; on a successful reply replaces
    // the model, runs refresh and then calls `callback` with the reply. A refusal changes nothing
    // and calls nothing (the common failure handler shows it). A reload asked while one is
    // unanswered joins it.
    void reload(std::function<void(const sc_AllianceInfo&)> callback = {});
    // Takes a decoded information reply as reload does.
    void apply(const sc_AllianceInfo& reply);
    // Recomputes player, leader and the two counts from status and info.members.
    void refresh();
    // Takes the first member with this player id out of info.members; the counts, player and
    // leader wait for the next refresh (their indices are dropped, since they may point past it).
    void remove(std::int64_t id);
    // Sends the limited-time recharge list (8100, 27); on success rebuilds limitActivity and calls
    // `callback`. Only one list request is in flight at a time: a call while one is pending is
    // dropped (its callback too), so a screen that asks every frame does not flood the server.
    void reloadLimit(std::function<void(const sc_AllianceLimitList&)> callback = {});
    void applyLimit(const sc_AllianceLimitList& reply);
    bool limitPending() const { return limitPending_; }

    p_alliance_member* player();
    const p_alliance_member* player() const;
    const p_alliance_member* leader() const;
    // The player's position, -1 outside an alliance.
    int ownPosition() const;

private:
    bool limitPending_ = false;
    SharedQuery info_;
};

inline constexpr engine::Singleton<AllianceData> allianceData{};

// The alliance main screen's entries into features built elsewhere (bosses, hero hall, build,
// contribution shop, cross-server war). An empty slot: the feature is not in this client yet;
// the screen says so and sends nothing.
struct AllianceHooks {
    // Asks for the boss states (8100, 14) and calls back with each boss's status.
    std::function<void(std::function<void(const std::vector<std::int32_t>& statuses)>)> loadActivityStatus;
    std::function<void()> openActivityList;  // UIAllianceActivityList, given the main screen
    std::function<void()> openHeroHall;      // fetterData.loadFetters, then UIAllianceHeroTaskMain
    std::function<void()> openCrossFight;    // cs_AllianceFightEntry (8100, 30), then its hub
    std::function<void()> openBuild;         // UIAllianceBuild
    std::function<void()> openExchange;      // UIAllianceExchange
};
inline constexpr engine::Singleton<AllianceHooks> allianceHooks{};

namespace allianceRules {

// The statuses under which the player belongs to an alliance (member rows looked up).
bool isMemberStatus(std::int32_t status);

// The password rule of every road (creation, password dialogs, the sandbox): 6 to 15 bytes.
inline constexpr std::size_t kPasswordMinBytes = 6;
inline constexpr std::size_t kPasswordMaxBytes = 15;
bool passwordLengthOk(std::string_view password);
// The longest prefix of `text` of at most `maxBytes` bytes that ends on a character boundary; an
// input field's limit, so a multi-byte character is never cut.
std::string clipToBytes(std::string_view text, std::size_t maxBytes);

// The creation form as the player filled it.
struct AllianceCreateForm {
    std::string name, weixin, qq, password, outnotice;
};
// The creation checks in order; the toast of the first that fails, none when all pass: the gate
// (VIP level of t_global 280's first number or recharge of its second; either opens it), a
// space, tab or line break in the name, banned words in the name, the WeChat id and the
// declaration, an empty name, the password's byte rule.
std::optional<std::string> createRefusal(const AllianceCreateForm& form);
// The gold cost of creating an alliance (t_global 50); 0, logged, without the row.
std::int64_t createCost();

// A typed alliance id: decimal digits only (no sign, blank, exponent or other character), a
// value above 0 that fits 64 bits. None for anything else.
std::optional<std::int64_t> parseAllianceId(std::string_view text);

// The position name lang(14568 + position); "" (logged) for a position outside 0 to 3.
std::string positionName(std::int64_t position);

// The args of a log entry split on "&&", keeping every empty field.
std::vector<std::string> splitLogArgs(std::string_view args);
struct LogRow {
    std::string name;  // the name line
    std::string text;
    std::string timeText;
    std::int32_t time = 0;
};
// One log entry drawn by its kind. An unknown kind, or fields missing for its kind, is drawn with
// empty texts (the missing fields empty) and logged.
LogRow logRow(const p_alliance_log& entry);
// Every entry drawn, newest first.
std::vector<LogRow> logRows(const std::vector<p_alliance_log>& logs);

// The power ranking's listed rows: level above 0 and both names given, renumbered from 1.
std::vector<p_alliance_rank> listedRanks(const std::vector<p_alliance_rank>& ranks);

// The member list's sort key of an order (1 position, 2 power, 3 hero-hall score, 4 seconds
// since the last login); members are shown from the largest key down.
std::int64_t memberSortKey(const p_alliance_member& m, int order);
std::vector<p_alliance_member> sortedMembers(const std::vector<p_alliance_member>& members, int order);
// Whether a viewer of this position sees a change button on a row: not his own, position 2 or
// more and above the row's.
bool canChange(int viewerPosition, bool ownRow, int rowPosition);

// Leader-transfer candidates: deputies seen at most three days (259,200 s) ago, in record order.
inline constexpr std::int32_t kTransferMaxAbsence = 259200;
std::vector<p_alliance_member> transferCandidates(const std::vector<p_alliance_member>& members);

}  // namespace allianceRules

// The membership pushes (alliancePushes.cpp): each raises its event; expulsion and dissolution
// also end the membership (and clear the alliance chat), a join begins it.
void message_sc_broadcast_AllianceExpel_callBack(const MsgData& push);         // 30033
void message_sc_broadcast_AllianceLeader_callBack(const MsgData& push);        // 30034
void message_sc_broadcast_AllianceDissolve_callBack(const MsgData& push);      // 30036
void message_sc_broadcast_AllianceJoin_callBack(const MsgData& push);          // 30037
void message_sc_broadcast_AllianceJob_callBack(const MsgData& push);           // 30038
void message_sc_broadcast_AllianceLevel_callBack(const MsgData& push);         // 30039
void message_sc_broadcast_AllianceBuild_callBack(const MsgData& push);         // 30040
void message_sc_broadcast_AllianceApply_callBack(const MsgData& push);         // 30041
void message_sc_broadcast_AllianceLimitRefresh_callBack(const MsgData& push);  // 30046

}  // namespace game
