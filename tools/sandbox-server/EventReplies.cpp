/*
 * Answers the activity requests of block 1800: the activity list, rank lists, rank award states
 * and claims, and the event parameter. Two time sources are at work: clockS_ carries the moving
 * rank rush through stages 0 to 3, while nowMs is compared with the shared activity period for the
 * others. settled() joins the two for award states and claims, which are kept per account and
 * separately for player and alliance. The list request notes in heard_ which stage an account has
 * seen, and catchUp() later pushes the stages reached since, so it yields nothing before the first
 * list.
 */
#include "EventReplies.h"

#include "Purse.h"

#include "ActivityPeriod.h"
#include "AllianceReplies.h"
#include "KuafuReplies.h"
#include "Records.h"
#include "SandboxLog.h"
#include "ServerWarReplies.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace sandbox {

namespace {

// 1910: the laundry house's seats and early recall; 1905: the alliance build's contribution.
constexpr std::int32_t kRunning[] = {1900, 1905, 1910, 1914};

// t_errorcode: the ranking has not settled yet (before its accountTime).
constexpr std::int16_t kNotSettled = 9924;

// These three moments split the clock into the stages of stage(): 0 before 60, 1 up to 179, 2 up
// to 299, and 3 from 300 on.
constexpr std::int64_t kStartsAt = 60;  // activity clock, seconds
constexpr std::int64_t kSettlesAt = 180;
constexpr std::int64_t kEndsAt = 300;

// The common start of an activity record: id, text and the three period moments in milliseconds.
// What follows differs by record type, so callers append their own fields right after it.
void head(host::ByteBuffer& out, std::int32_t sid, const char* describe) {
    out.WriteInt(sid);
    out.WriteUTF(describe);
    const ActivityPeriod& period = activityPeriod();
    out.WriteLong(period.startMs);
    out.WriteLong(period.endMs);
    out.WriteLong(period.awardEndMs);
}

// Seconds from nowMs to a moment of the period, none once it passed.
std::int64_t secondsUntil(std::int64_t ms, std::int64_t nowMs) {
    // Rounds down, so 1'500 ms gives 1, and the last part second already counts as 0.
    return std::max<std::int64_t>(0, (ms - nowMs) / 1000);
}

// A record with a phase. The countdown comes before the phase on the wire, although the parameters
// are in the other order.
void rankEntry(host::ByteBuffer& out, std::int32_t sid, const char* describe, bool award, std::int16_t phase,
               std::int64_t countdown) {
    head(out, sid, describe);
    out.WriteLong(countdown);
    out.WriteShort(phase);
    out.WriteBoolean(award);
}

void chengfa(host::ByteBuffer& out, std::int32_t sid, const char* describe, std::int64_t blood, bool award) {
    head(out, sid, describe);
    out.WriteShort(1);  // running
    out.WriteShort(0);  // isfight
    out.WriteLong(blood);
    out.WriteBoolean(award);
}

// A push of `lists` record lists, all empty but the one at `at`, which holds one record.
template <class Write>
void pushOne(std::vector<Bytes>& out, int pushId, int lists, int at, Write&& write) {
    // Every list is announced by its count, even an empty one, so the record lands in the right
    // list only if all `lists` counts are written in order.
    host::ByteBuffer push = beginPush(pushId);
    for (int list = 0; list < lists; ++list) {
        push.WriteShort(list == at ? 1 : 0);
        if (list == at) write(push);
    }
    out.push_back(push.bytes());
}

// 30029 with one record in rankstep (list 1 of 14).
void stepPush(std::vector<Bytes>& out, std::int32_t sid, std::int32_t step, std::int32_t countdown) {
    // The lambda must write exactly one record, because pushOne() has already announced a count of
    // 1.
    pushOne(out, 30029, 14, 1, [&](host::ByteBuffer& b) {
        b.WriteInt(sid);
        b.WriteInt(step);
        b.WriteInt(countdown);
    });
}

// 30023 with one record in ranksid (list 1 of 12).
void statePush(std::vector<Bytes>& out, std::int32_t sid, bool flag) {
    pushOne(out, 30023, 12, 1, [&](host::ByteBuffer& b) {
        b.WriteInt(sid);
        b.WriteByte(flag ? 1 : 0);
    });
}

// t_activity's union column of the activities the list carries: 0 ranks officials, 1 ranks
// alliances, 2 both (the request's isalliance byte chooses, 2 for alliances). Nothing for an id
// without a row.
std::optional<int> rankKind(std::int32_t sid) {
    // An id that is to have a rank list needs a case here; without one, command 8 refuses it as no
    // activity.
    switch (sid) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 1101:
            return 2;
        case 110:
            return 1;
        case 107:
        case 108:
        case 201:
        case 300:
        case 301:
        case 302:
        case 303:
        case 400:
        case 401:
        case 402:
        case 1201:
        case 1202:
        case 1302:
        case 1310:
        case 1501:
        case 1601:
        case 1701:
        case 1800:
        case 1801:
        case 1802:
        case 1803:
        case 2101:
        case 2201:
            return 0;
        default:
            return std::nullopt;
    }
}

// One row of a ranking. It holds no place, because that follows from its position once the rows
// are sorted.
struct Ranked {
    std::int64_t id;
    std::string name;
    std::int64_t score;
    std::int16_t title;
};

// Best first; the first place of equal scores goes to whoever stood there before.
void sortRanked(std::vector<Ranked>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Ranked& a, const Ranked& b) { return a.score > b.score; });
}

// A ranking of the server's officials or alliances with 64-bit scores, the player among them
// once it scored (its own place, else -1), then the player's alliance and its members.
void rankList(host::ByteBuffer& out, bool alliances, const RankStanding& own) {
    std::vector<Ranked> rows;
    std::int64_t ownId = 0;
    std::int64_t ownScore = 0;
    if (alliances) {
        rows = {{70'001, "清风阁", 12'000'000'000LL, -1}, {70'002, "翰墨盟", 9'000'000'000LL, -1}};
        if (own.alliance) {
            ownId = own.alliance->id;
            ownScore = own.allianceScore;
            // A score of 0 adds no row. The player's row goes in last, so under the stable sort it
            // stands behind a scripted row with the same score.
            if (ownScore > 0) rows.push_back({ownId, own.alliance->name, ownScore, -1});
        }
    } else {
        rows = {{9'007'199'254'740'993LL, "李尚书", 8'800'000'000LL, 3001},
                {9'007'199'254'740'995LL, "王侍郎", 6'000'000'000LL, -1},
                {9'007'199'254'740'997LL, "赵御史", 120'000, -1}};
        ownId = own.roleId;
        ownScore = own.score;
        // With 7'000'000'000 the player lands between the first two officials and gets place 2;
        // with exactly 6'000'000'000 it comes third, after the one who already had that score.
        if (ownScore > 0) rows.push_back({ownId, own.name, ownScore, -1});
    }
    sortRanked(rows);
    std::int32_t place = -1;
    // Searched only after sorting, since the place is the index plus one. It stays -1 without a
    // score.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (ownScore > 0 && rows[i].id == ownId) place = static_cast<std::int32_t>(i + 1);
    out.WriteInt(place);
    out.WriteLong(ownScore);
    out.WriteShort(static_cast<std::int16_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out.WriteLong(rows[i].id);
        out.WriteUTF(rows[i].name);
        out.WriteInt(static_cast<std::int32_t>(i + 1));
        out.WriteShort(rows[i].title);
        out.WriteLong(rows[i].score);
    }
    // Without an alliance the name and the member count are still written, empty and 0, so the
    // reply keeps its layout.
    if (!own.alliance) {
        out.WriteUTF("");
        out.WriteShort(0);
        return;
    }
    out.WriteUTF(own.alliance->name);
    // The player with its score first, the other members with none kept here.
    std::vector<std::pair<std::string, std::int64_t>> members{{own.name, own.score}};
    // The player is already in the first row and is skipped by id here. The list stops at 100
    // rows, the player included.
    for (const AllianceMember& m : own.alliance->members)
        if (m.id != own.roleId && members.size() < 100) members.emplace_back(m.name, 0);
    out.WriteShort(static_cast<std::int16_t>(members.size()));
    for (std::size_t i = 0; i < members.size(); ++i) {
        out.WriteShort(static_cast<std::int16_t>(i + 1));
        out.WriteUTF(members[i].first);
        out.WriteLong(members[i].second);
    }
}

}  // namespace

// Returns nothing for any request other than 1800/56, so a caller can go on to the next handler.
// An activity that is not running gets a successful reply with false and an empty text, not an
// error.
std::optional<Bytes> eventParameterReply(Request& r) {
    if (r.block != 1800 || r.command != 56) return std::nullopt;
    const std::int32_t sid = r.fields.ReadInt();
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
    bool running = false;
    for (const std::int32_t s : kRunning) running = running || s == sid;
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteBoolean(running);
    // The text carries the same factor that eventMultiplier() returns for a running activity; the
    // two have to change together.
    out.WriteUTF(running ? "2" : "");
    return out.bytes();
}

// A factor of 1 leaves an amount unchanged, so callers can multiply without asking whether the
// activity runs.
std::int64_t eventMultiplier(std::int32_t sid) {
    for (const std::int32_t s : kRunning)
        if (s == sid) return 2;
    return 1;
}

// Has to name the same commands as the switch in answer(); one missing here never gets there.
// Command 56 is left out because eventParameterReply() takes it.
bool ActivityEvents::serves(const Request& r) {
    if (r.block != 1800) return false;
    switch (r.command) {
        case 1:
        case 6:
        case 8:
        case 10:
        case 20:
        case 21:
        case 28:
        case 29:
        case 30:
            return true;
        default:
            return false;
    }
}

// The upper bounds are exclusive: at exactly 180 seconds the stage is already 2.
int ActivityEvents::stage() const {
    if (clockS_ < kStartsAt) return 0;
    if (clockS_ < kSettlesAt) return 1;
    if (clockS_ < kEndsAt) return 2;
    return 3;
}

// Writes the lists in a fixed order, each with its count first. Whoever adds or removes an entry
// must adjust the count before it, or the reader takes the following bytes for the wrong fields.
void ActivityEvents::writeList(host::ByteBuffer& out, const std::string& accountId,
                               std::int64_t nowMs) const {
    const int s = stage();
    // Every countdown runs to the period's moment its phase ends at, as accountTime and endTime say.
    const ActivityPeriod& period = activityPeriod();
    const std::int64_t toAccount = secondsUntil(period.endMs, nowMs);
    const std::int64_t toEnd = secondsUntil(period.awardEndMs, nowMs);
    // Looked up without operator[], which would insert an entry and is not allowed in this const
    // method.
    const bool claimed108 = claimed_.count(accountId) && claimed_.at(accountId).count(kMovingRankRush);
    out.WriteShort(2);  // chengfalist
    // A punishment's award is open once its ranking settled, until the player took it.
    const auto open = [&](std::int32_t sid) {
        auto it = claimed_.find(accountId);
        return settled(sid, nowMs) && (it == claimed_.end() || !it->second.count(sid));
    };
    chengfa(out, 1, "惩治贪官，为民除害", 500'000, open(1));
    chengfa(out, 2, "惩治贪官，为民除害", 123'456, open(2));
    // The moving rank rush is missing before its start, so this count has to follow the same
    // condition as the entry below: one record at stage 0, two afterwards.
    out.WriteShort(s == 0 ? 1 : 2);  // ranklist
    rankEntry(out, 107, "冲榜赢大奖", open(107), 1, toAccount);
    if (s > 0) {
        // Time to the end of the current stage: at clock 100 it is 180 - 100 = 80, at clock 200 it
        // is 300 - 200 = 100, and at stage 3 nothing is left.
        const std::int64_t left = s == 1 ? kSettlesAt - clockS_ : s == 2 ? kEndsAt - clockS_ : 0;
        rankEntry(out, kMovingRankRush, "势力冲榜", s == 2 && !claimed108, static_cast<std::int16_t>(s),
                  left);
    }
    out.WriteShort(1);  // awardlist
    rankEntry(out, 201, "累计消耗元宝", true, 1, toAccount);
    out.WriteShort(4);  // recruitlist: every recruitment the offers answer; 303 in its award period for a day
    rankEntry(out, 300, "名士招募", false, 1, toAccount);
    rankEntry(out, 301, "谏臣招募", false, 1, toAccount);
    rankEntry(out, 302, "五虎招募", false, 1, toAccount);
    rankEntry(out, 303, "美男招募", false, 2, 86'400);
    out.WriteShort(3);  // chargelist
    rankEntry(out, 400, "充值返利", true, 1, toAccount);
    rankEntry(out, 401, "累计充值返元宝", true, 1, toAccount);
    rankEntry(out, 402, "累计充值天数有礼", false, 1, toAccount);
    out.WriteShort(1);  // allianceranklist
    rankEntry(out, 110, "联盟冲榜", false, 1, 9'000'000'000LL);
    out.WriteShort(1);  // explorefightlist
    chengfa(out, 1101, "讨伐妖后", 0, open(1101));
    out.WriteShort(1);  // jijinList
    head(out, 1201, "基金");
    out.WriteLong(toAccount);
    out.WriteShort(1);
    out.WriteUTF("1,680,2,1280");
    out.WriteBoolean(false);
    // The count includes the entry from `kuafu` only when that pointer is set, the same test as on
    // the next step.
    out.WriteShort(kuafu ? 3 : 2);  // serverActivityList
    if (kuafu) kuafu->writeEntry(out, accountId, clockS_);
    rankEntry(out, ServerWarReplies::kWar, "跨服争霸", false, ServerWarReplies::state(clockS_),
              ServerWarReplies::left(clockS_));
    rankEntry(out, 1310, "巅峰决战", true, 1, toAccount);
    out.WriteShort(1);  // festivalchargelist
    rankEntry(out, 1501, "限时充值", false, 1, toAccount);
    out.WriteShort(1);  // loginlist
    rankEntry(out, 1601, "登录有礼", true, 1, toAccount);
    out.WriteShort(1);  // festivalgolduselist
    rankEntry(out, 1701, "节日消费", false, 2, toEnd);  // its award period
    out.WriteShort(4);  // multipleawardchargelist
    for (const std::int32_t sid : {1800, 1801, 1802, 1803}) {
        head(out, sid, "节日充值");
        out.WriteLong(toAccount);
        out.WriteShort(1);
        // Of the four entries only 1802 gets false here.
        out.WriteBoolean(sid != 1802);
        out.WriteUTF("元旦充值");
    }
    out.WriteShort(1);  // grouppurchaselist
    head(out, 2101, "团购");
    out.WriteLong(toAccount);
    out.WriteShort(1);
    out.WriteUTF("新春团购");
    out.WriteUTF("tuangou_01");
    out.WriteShort(1);  // battlecitylist
    head(out, 2201, "群雄逐鹿");
    out.WriteLong(toAccount);
    out.WriteShort(6);
}

// Tells whether a ranking is final, which opens its award. The moving rank rush follows the
// activity clock and stays settled through stage 3; the weekly ones follow nowMs.
bool ActivityEvents::settled(std::int32_t sid, std::int64_t nowMs) const {
    if (sid == kMovingRankRush) return stage() >= 2;
    // The punishments, the rank rush 107 and the hunt 1101 settle at the week's end (accountTime).
    if (sid == 1 || sid == 2 || sid == 107 || sid == 1101) return nowMs >= activityPeriod().endMs;
    return true;  // the scripted rankings stand settled from the start
}

// Reports the state of a rank award without changing it: 3 once claimed, 2 when settled and open,
// 0 before that. The countdown is 0 as soon as the ranking has settled.
Bytes ActivityEvents::rankAwardInfo(Request& r, const std::string& accountId, bool alliance,
                                    std::int64_t nowMs) {
    const std::int32_t sid = r.fields.ReadInt();
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
    const bool claimed = (alliance ? allianceClaimed_ : claimed_)[accountId].count(sid) != 0;
    const bool done = settled(sid, nowMs);
    // Unlike secondsUntil() this rounds up: with 1'500 ms left it gives 2, so a ranking that has
    // not settled never shows 0 seconds.
    const std::int64_t left = sid == kMovingRankRush ? kSettlesAt - clockS_
                                                     : (activityPeriod().endMs - nowMs + 999) / 1000;  // 1, 2
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteInt(alliance ? 3 : 2);
    out.WriteShort(claimed ? 3 : done ? 2 : 0);
    out.WriteLong(done ? 0 : std::max<std::int64_t>(left, 0));
    if (alliance) {
        out.WriteShort(2);
        // Two tiers of four numbers, written as shorts, whereas the player's tiers below are three
        // numbers each, written as ints. The count in front is that of the tiers.
        for (const std::int16_t v : {1, 1, 30501, 30502, 2, 5, 30503, 30504}) out.WriteShort(v);
    } else {
        out.WriteShort(3);
        for (const std::int32_t v : {1, 1, 30401, 2, 3, 30402, 4, 10, 30403}) out.WriteInt(v);
    }
    return out.bytes();
}

// Checks the time first and then marks the award as taken, so a request that comes too early uses
// nothing up and can be repeated later.
Bytes ActivityEvents::claim(Request& r, const std::string& accountId, Purse& purse, bool alliance,
                            std::int64_t nowMs) {
    const std::int32_t sid = r.fields.ReadInt();
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
    // Handled before the general test so that this activity gets its own result code. The refusal
    // below names the period's end, which does not apply to an activity running on the clock.
    if (sid == kMovingRankRush && stage() < 2) return beginReply(r, result::kNotClaimable).bytes();
    if (!settled(sid, nowMs)) {
        logInfo("rank award " + std::to_string(sid) + " refused: the ranking settles at " +
                dayText(activityPeriod().endMs));
        return beginReply(r, kNotSettled).bytes();
    }
    // The insert tests and records in one step: its `second` is false when the id was already
    // there, and nothing is credited then. Player and alliance claims sit in separate maps, so one
    // does not use up the other.
    if (!(alliance ? allianceClaimed_ : claimed_)[accountId].insert(sid).second)
        return beginReply(r, result::kClaimedAlready).bytes();
    purse.creditGold(500);
    purse.creditItems({{1001, 2}});
    host::ByteBuffer out = beginReply(r, result::kOk);
    // Repeats the gold and the items credited just above, with the items as id and count pairs.
    writeAward(out, AwardFields{.gold = 500, .items = {1001, 2}});
    return out.bytes();
}

// Dispatches by command. `standing` is asked only for a rank list and may be empty, in which case
// a default RankStanding is used.
Bytes ActivityEvents::answer(const std::string& accountId, Request& r, Purse& purse, std::int64_t nowMs,
                             const std::function<RankStanding(std::int32_t sid)>& standing) {
    switch (r.command) {
        case 1: {
            if (r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
            // Notes the stage this list is about to show, so that catchUp() pushes only what comes
            // after it.
            heard_[accountId] = stage();
            host::ByteBuffer out = beginReply(r, result::kOk);
            writeList(out, accountId, nowMs);
            return out.bytes();
        }
        case 6:
        case 20:
            return rankAwardInfo(r, accountId, false, nowMs);
        case 28:
            return rankAwardInfo(r, accountId, true, nowMs);
        case 10:
        case 21:
            return claim(r, accountId, purse, false, nowMs);
        case 29:
            return claim(r, accountId, purse, true, nowMs);
        case 8: {
            const std::int32_t sid = r.fields.ReadInt();
            const std::int8_t isalliance = r.fields.ReadByte();
            if (r.fields.failed() || r.fields.remaining() != 0)
                return beginReply(r, result::kMalformed).bytes();
            const std::optional<int> kind = rankKind(sid);
            if (!kind) {
                logInfo("rank list of activity " + std::to_string(sid) + " refused: no such activity");
                return beginReply(r, result::kNoActivity).bytes();
            }
            // The byte counts only for activities that rank both: 110 always lists alliances, 107
            // always officials, and 1101 lists alliances when the byte is 2.
            const bool alliances = *kind == 1 || (*kind == 2 && isalliance == 2);
            host::ByteBuffer out = beginReply(r, result::kOk);
            rankList(out, alliances, standing ? standing(sid) : RankStanding{});
            return out.bytes();
        }
        case 30: {
            (void)r.fields.ReadLong();
            (void)r.fields.ReadInt();
            // The two values above are not used, but they must be read for the check on left-over
            // bytes to pass.
            if (r.fields.failed() || r.fields.remaining() != 0)
                return beginReply(r, result::kMalformed).bytes();
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteShort(2);
            out.WriteShort(1);
            out.WriteUTF("王侍郎");
            out.WriteLong(6'000'000'000LL);
            out.WriteShort(2);
            out.WriteUTF("孙主簿");
            out.WriteLong(3'000'000'000LL);
            return out.bytes();
        }
        default:
            return beginReply(r, result::kNotHandled).bytes();
    }
}

// Returns the pushes for every stage an account has missed and then notes the current one, so a
// second call at the same stage returns nothing.
std::vector<Bytes> ActivityEvents::catchUp(const std::string& accountId) {
    std::vector<Bytes> out;
    auto it = heard_.find(accountId);
    if (it == heard_.end()) return out;  // has not listed yet: the list will tell it all
    const int now = stage();
    // Goes through the stages one by one, so none is skipped when the clock jumps: an account that
    // heard stage 0 and is now at 2 first gets the start push 30031, then 30029 and 30023.
    for (int s = it->second + 1; s <= now; ++s) {
        if (s == 1) {
            out.push_back(beginPush(30031).bytes());
            logInfo("activity " + std::to_string(kMovingRankRush) + " starts");
        } else if (s == 2) {
            stepPush(out, kMovingRankRush, 2, static_cast<std::int32_t>(kEndsAt - clockS_));
            // The flag is 1 only while the award is still untaken, so an account that has claimed
            // it is not told of an open award.
            statePush(out, kMovingRankRush, !claimed_[accountId].count(kMovingRankRush));
        } else if (s == 3) {
            // The last stage has no countdown, and the flag goes back to 0 whether or not the
            // award was taken.
            stepPush(out, kMovingRankRush, 3, 0);
            statePush(out, kMovingRankRush, false);
        }
    }
    it->second = now;
    return out;
}

}  // namespace sandbox
