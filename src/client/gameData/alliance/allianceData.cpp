/*
 * Keeps the player's alliance state from server replies and holds the rules that decide and word
 * what is shown from it. reload() and reloadLimit() send the asks; their reply handlers write the
 * model through apply() or applyLimit() first and run the caller's callback after. apply() ends in
 * refresh(), which derives the counts and the member positions that player(), leader() and
 * ownPosition() rely on, so a changed member list needs refresh() again. The functions in
 * allianceRules work on their arguments and the tables, and mostly log and fall back to an empty
 * text or a substitute number when a row or field is absent.
 */
#include "client/gameData/alliance/allianceData.h"

#include "client/common/gameTools.h"
#include "client/common/shieldWord.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "platform/engine/Clock.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace game {

namespace {

// Real seconds since start: activeTime and the limit activity's endTime are moments on this clock,
// not calendar times.
double now() {
    return engine::frameClock->realtimeSinceStartup();
}

}  // namespace

// ---- the model ----

void AllianceData::reload(std::function<void(const sc_AllianceInfo&)> callback) {
    // Each joined ask applies the same reply again: cheap, and each then sees the model it read.
    info_.ask([] { return cs_AllianceInfo(1); },
              [callback = std::move(callback)](const MsgData& data) {
                  const auto* reply = msgAs<sc_AllianceInfo>(data);
                  // A reply of another type leaves the model as it was and the callback is not
                  // run.
                  if (!reply) return;
                  allianceData->apply(*reply);
                  if (callback) callback(*reply);
              });
}

void AllianceData::apply(const sc_AllianceInfo& r) {
    status = r.status;
    build = r.build;
    info = r.allianceInfo;
    isDisplayBattle = r.isDisplayBattle;
    isCrossFightOpen = r.isCrossFightOpen;
    isAuto = r.autoJoin;
    // A cd of 0 or less means no pending moment, so an older activeTime must not survive.
    if (r.cd > 0)
        activeTime = now() + r.cd;
    else
        activeTime.reset();
    // Must come last: it reads the status and the member list stored above.
    refresh();
}

// Clears the derived values before the status test, so that after leaving an alliance nothing of
// the old member list remains in them. The indices are positions in info.members and hold only
// until that list changes.
void AllianceData::refresh() {
    count_elite = 0;
    count_deputy = 0;
    playerIndex.reset();
    leaderIndex.reset();
    if (!status || !allianceRules::isMemberStatus(*status)) return;
    const std::int64_t self = gameDataManager->getId();
    for (std::size_t i = 0; i < info.members.size(); ++i) {
        const p_alliance_member& m = info.members[i];
        if (m.id == self) playerIndex = i;
        if (m.position == 3) leaderIndex = i;
        if (m.position == 2) ++count_deputy;
        if (m.position == 1) ++count_elite;
    }
}

void AllianceData::remove(std::int64_t id) {
    auto& members = info.members;
    const auto it =
        std::find_if(members.begin(), members.end(), [id](const p_alliance_member& m) { return m.id == id; });
    if (it == members.end()) return;
    members.erase(it);
    // Erasing shifts the members behind the removed one, so the stored positions may point at
    // someone else. Until refresh() runs again, player() and leader() return null and
    // ownPosition() gives -1.
    playerIndex.reset();
    leaderIndex.reset();
}

void AllianceData::reloadLimit(std::function<void(const sc_AllianceLimitList&)> callback) {
    // One ask at a time: a call made while one is pending sends nothing, and its callback is not
    // kept.
    if (limitPending_) return;
    limitPending_ = true;
    auto done = [](const MsgData&) { allianceData->limitPending_ = false; };
    gameTools::sendMsg(
        cs_AllianceLimitList(27),
        [callback = std::move(callback)](const MsgData& data) {
            // Cleared before the type test, so an unexpected reply does not block later asks, and
            // before the callback, which may therefore ask again.
            allianceData->limitPending_ = false;
            const auto* reply = msgAs<sc_AllianceLimitList>(data);
            if (!reply) return;
            allianceData->applyLimit(*reply);
            if (callback) callback(*reply);
        },
        [done](const MsgData& data) {
            // A failed ask must release the flag too, or reloadLimit() would return early from
            // then on.
            done(data);
            ProtocolManager::failedFuncCommon(data);
        });
}

void AllianceData::applyLimit(const sc_AllianceLimitList& r) {
    AllianceLimitActivity a;
    a.id = r.actid;
    // Widened before multiplying, since seconds of the present day times 1000 do not fit in 32
    // bits. timeStart and timeEnd are in milliseconds, endTime below in seconds on the real-time
    // clock.
    a.timeStart = std::int64_t{r.timeStart} * 1000;
    a.timeEnd = std::int64_t{r.timeEnd} * 1000;
    a.endTime = now() + r.countdown;
    a.countdown = r.countdown;
    a.levels = r.levels;
    a.logs = r.logs_pay;
    a.red = std::any_of(a.levels.begin(), a.levels.end(),
                        [](const p_alliance_limit_level& l) { return l.status == 1; });
    limitActivity = std::move(a);
}

p_alliance_member* AllianceData::player() {
    // The bounds test covers an index left from a longer member list.
    return playerIndex && *playerIndex < info.members.size() ? &info.members[*playerIndex] : nullptr;
}
const p_alliance_member* AllianceData::player() const {
    return playerIndex && *playerIndex < info.members.size() ? &info.members[*playerIndex] : nullptr;
}
const p_alliance_member* AllianceData::leader() const {
    return leaderIndex && *leaderIndex < info.members.size() ? &info.members[*leaderIndex] : nullptr;
}
int AllianceData::ownPosition() const {
    const p_alliance_member* p = player();
    // -1 lies below the positions 0 to 3, so canChange() refuses a viewer who is not in the list.
    return p ? p->position : -1;
}

// ---- rules ----

namespace allianceRules {

bool isMemberStatus(std::int32_t status) {
    return status == 1 || status == 4 || status == 5;
}

bool passwordLengthOk(std::string_view password) {
    return password.size() >= kPasswordMinBytes && password.size() <= kPasswordMaxBytes;
}

// Expects UTF-8. With two three-byte characters and a limit of 4, byte 4 is a continuation byte,
// the cut steps back to 3 and one whole character remains. The limit counts bytes, not characters.
std::string clipToBytes(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t end = maxBytes;
    // Step back over continuation bytes so the cut falls before a character's first byte.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

namespace {

bool hasBlank(std::string_view text) {
    return text.find_first_of(" \t\r\n") != std::string_view::npos;
}

// `index` counts from 0, the log message from 1. A number that is absent or unreadable is logged
// and returned as 0.
std::int64_t globalNumber(int row, std::size_t index) {
    const config::Row* r = t_global[row];
    if (!r) {
        gameTools::logError("t_global has no row " + std::to_string(row));
        return 0;
    }
    const auto numbers = splitToInt(r->getText("value"));
    if (index >= numbers.size() || !numbers[index]) {
        gameTools::logError("t_global row " + std::to_string(row) + " lacks number " +
                            std::to_string(index + 1));
        return 0;
    }
    return *numbers[index];
}

}  // namespace

std::int64_t createCost() {
    return globalNumber(50, 0);
}

// The tests run in order and the first that fails supplies the toast, so reordering them changes
// what the player reads when several fail.
std::optional<std::string> createRefusal(const AllianceCreateForm& f) {
    const GameDataManager& store = gameDataManager.get();
    const std::int64_t recharge = store.getPlayerStatesByKey(12006).value_or(0);
    // Either condition is enough: the VIP level reaching the first number of the row, or the
    // recharge reaching the second.
    if (store.getPlayerVipLv() < globalNumber(280, 0) && recharge < globalNumber(280, 1)) {
        const config::Row* e = t_errorcode[408];
        return e ? std::string(e->getText("desc")) : lang(30019) + "408";
    }
    if (hasBlank(f.name)) return lang(30130);
    if (!gameTools::shieldStr(f.name)) return lang(30132);
    if (!gameTools::shieldStr(f.weixin)) return lang(30395);
    if (!gameTools::shieldStr(f.outnotice)) return lang(30134);
    // An empty name has no blank to find, so it needs a test of its own.
    if (f.name.empty()) return lang(14645);
    if (!passwordLengthOk(f.password)) return lang(14646);
    return std::nullopt;
}

// Accepts digits alone, without sign or spaces, and refuses 0; leading zeros are fine, "007" gives
// 7. configText() and number() use it for log fields as well.
std::optional<std::int64_t> parseAllianceId(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        // Tests before multiplying, so the value cannot overflow: after 922337203685477580 a digit
        // 7 still fits and gives the 64-bit maximum, an 8 is refused.
        if (value > (kMax - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    if (value <= 0) return std::nullopt;
    return value;
}

std::string positionName(std::int64_t position) {
    if (position < 0 || position > 3) {
        gameTools::logError("alliance position " + std::to_string(position) + " has no name");
        return {};
    }
    // The four names have consecutive text ids, 14568 for position 0 up to 14571 for position 3.
    return lang(14568 + position);
}

// Returns at least one field: an empty text gives one empty field, "a&&b" gives two, and "a&&"
// gives "a" and an empty one. Empty fields are kept because logRow() finds fields by their place.
std::vector<std::string> splitLogArgs(std::string_view args) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = args.find("&&", from);
        if (at == std::string_view::npos) {
            out.emplace_back(args.substr(from));
            return out;
        }
        out.emplace_back(args.substr(from, at - from));
        from = at + 2;
    }
}

namespace {

// A text id of a configuration row's column; "" (logged) without the row.
std::string configText(const config::TableRef& table, std::string_view id, std::string_view column) {
    const auto key = parseAllianceId(id);
    const config::Row* row = key ? table[*key] : nullptr;
    if (!row) {
        gameTools::logError(std::string(table.name()) + " has no row " + std::string(id) +
                            " for an alliance log entry");
        return {};
    }
    return dataConfigMgr::getLanguage(row->getInt(column));
}

// parseAllianceId() refuses 0, yet 0 is a valid position, so it is handled apart. Anything else
// unreadable becomes -1, which positionName() logs and names empty.
std::int64_t number(std::string_view field) {
    return field == "0" ? 0 : parseAllianceId(field).value_or(-1);
}

}  // namespace

LogRow logRow(const p_alliance_log& e) {
    LogRow row;
    row.time = e.time;
    row.timeText = lang(13755, gameTools::transDateFormat(std::int64_t{e.time} * 1000, lang(30538)));
    const std::vector<std::string> f = splitLogArgs(e.args);
    // Indexed by entry type: the highest field number its case below reads. The slot for type 0 is
    // only padding, and a new type needs an entry here, a wider range test and a case.
    static constexpr int kFieldsUsed[] = {0, 1, 3, 2, 1, 2, 5, 4, 4, 1, 2, 2};
    // Must precede the lookup in kFieldsUsed. The row keeps its time, so logRows() still sorts it
    // into place.
    if (e.type < 1 || e.type > 11) {
        gameTools::logError("alliance log entry of unknown type " + std::to_string(e.type) + " drawn empty");
        return row;
    }
    if (f.size() < static_cast<std::size_t>(kFieldsUsed[e.type])) {
        gameTools::logError("alliance log entry of type " + std::to_string(e.type) + " has " +
                            std::to_string(f.size()) + " fields of " + std::to_string(kFieldsUsed[e.type]) +
                            "; the missing ones drawn empty");
    }
    // Fields are numbered from 1, as in the table above; a number past the end gives an empty text
    // instead of reading outside the vector.
    auto field = [&f](std::size_t i) -> std::string {
        return i <= f.size() && i > 0 ? f[i - 1] : std::string();
    };
    switch (e.type) {
        case 1:
            row.name = lang(14661);
            row.text = lang(14663, field(1));
            break;
        case 2:
            row.name = lang(14662, field(1));
            row.text = lang(14664, field(2), positionName(number(field(3))));
            break;
        case 3:
            row.name = lang(14662, field(1));
            row.text = lang(14665, field(2));
            break;
        case 4:
            row.name = lang(14661);
            row.text = lang(14667, field(1));
            break;
        case 5:
            row.name = lang(14661);
            row.text = lang(14666, field(1), field(2));
            break;
        case 6:
            row.name = lang(14662, field(1));
            row.text =
                lang(14668, configText(t_AllianceBuild, field(2), "nameid"), field(3), field(4), field(5));
            break;
        case 7:
            row.name = lang(14662, field(1));
            row.text = lang(14669, field(4), field(3) == "0" ? lang(30400) : lang(7220),
                            configText(t_AllianceActivity, field(2), "TitleName"));
            break;
        case 8:
            row.name = lang(14662, field(1));
            row.text = lang(14670, configText(t_AllianceActivity, field(2), "TitleName"),
                            configText(t_item, field(3), "nameid"), field(4));
            break;
        case 9:
            row.name = lang(14661);
            row.text = lang(14731, field(1));
            break;
        case 10:
            row.name = lang(14661);
            row.text = lang(20295, field(1), field(2));
            break;
        // Only type 11 arrives here, as the range test has turned away the others.
        default:
            row.name = lang(14661);
            row.text = lang(20296, field(1), field(2));
            break;
    }
    return row;
}

std::vector<LogRow> logRows(const std::vector<p_alliance_log>& logs) {
    std::vector<LogRow> rows;
    rows.reserve(logs.size());
    for (const p_alliance_log& e : logs) rows.push_back(logRow(e));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LogRow& a, const LogRow& b) { return a.time > b.time; });
    return rows;
}

std::vector<p_alliance_rank> listedRanks(const std::vector<p_alliance_rank>& ranks) {
    std::vector<p_alliance_rank> out;
    for (const p_alliance_rank& r : ranks) {
        if (r.level <= 0 || r.allianceName.empty() || r.leaderName.empty()) continue;
        out.push_back(r);
        // Numbers the ranks anew without gaps: if the second of three is skipped, the third gets
        // rank 2. The size already includes the entry just added.
        out.back().rank = static_cast<std::int32_t>(out.size());
    }
    return out;
}

std::int64_t memberSortKey(const p_alliance_member& m, int order) {
    switch (order) {
        case 2:
            return m.power;
        case 3:
            return m.herohouse_score;
        case 4:
            return m.loginTime;
        // Any other order number sorts by position, which puts the leader (3) first.
        default:
            return m.position;
    }
}

std::vector<p_alliance_member> sortedMembers(const std::vector<p_alliance_member>& members, int order) {
    std::vector<p_alliance_member> out = members;
    std::stable_sort(out.begin(), out.end(), [order](const p_alliance_member& a, const p_alliance_member& b) {
        return memberSortKey(a, order) > memberSortKey(b, order);
    });
    return out;
}

bool canChange(int viewerPosition, bool ownRow, int rowPosition) {
    // The viewer must stand strictly above the row: a deputy (2) can change positions 1 and 0, but
    // not another deputy.
    return !ownRow && viewerPosition >= 2 && viewerPosition > rowPosition;
}

std::vector<p_alliance_member> transferCandidates(const std::vector<p_alliance_member>& members) {
    std::vector<p_alliance_member> out;
    for (const p_alliance_member& m : members)
        if (m.position == 2 && m.loginTime <= kTransferMaxAbsence) out.push_back(m);
    return out;
}

}  // namespace allianceRules

}  // namespace game
