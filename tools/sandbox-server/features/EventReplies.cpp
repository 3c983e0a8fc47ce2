#include "EventReplies.h"

#include "Prizes.h"
#include "Purse.h"

#include "ActivityPeriod.h"
#include "Alliance.h"
#include "Awards.h"
#include "DoublingEvents.h"
#include "SandboxLog.h"

#include "client/message/activity/activityMsgs.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/activity/activityPushMsgs.h"
#include "client/message/activity/activityRankMsgs.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <utility>
#include <cstdint>
#include <initializer_list>

namespace sandbox {

namespace {

// t_errorcode: the ranking has not settled yet (before its accountTime).
constexpr std::int16_t kNotSettled = 9924;

// The rank rush 108 opens as the week ends, settles two minutes later and ends two more after
// (the scripted contests' clock, ActivityPeriod.h).
constexpr std::int64_t kSettlesAfterMs = 120'000;
constexpr std::int64_t kEndsAfterMs = 240'000;

std::int64_t startOf108() {
    return activityPeriod().endMs;
}

// An entry of the family E with the head every entry starts with.
template <class E>
E head(std::int32_t sid, const char* describe) {
    E e;
    e.sid = sid;
    e.describe = describe;
    const ActivityPeriod& period = activityPeriod();
    e.startTime = period.startMs;
    e.accountTime = period.endMs;
    e.endTime = period.awardEndMs;
    return e;
}

game::p_rank_activity rankEntry(std::int32_t sid, const char* describe, bool award, std::int16_t phase,
                                std::int64_t countdown) {
    auto e = head<game::p_rank_activity>(sid, describe);
    e.countdown = static_cast<double>(countdown);
    e.curState = phase;
    e.cangetrankaward = award;
    return e;
}

// A rank rush that settles at the week's end: running until then, then in its award days (the
// countdown to their end), then ended, so the list's line reads the phase the award window shows.
game::p_rank_activity weekRankEntry(std::int32_t sid, const char* describe, bool award,
                                    std::int64_t nowMs) {
    const ActivityPeriod& period = activityPeriod();
    if (nowMs < period.endMs) return rankEntry(sid, describe, award, 1, secondsUntil(period.endMs, nowMs));
    if (nowMs < period.awardEndMs)
        return rankEntry(sid, describe, award, 2, secondsUntil(period.awardEndMs, nowMs));
    return rankEntry(sid, describe, award, 3, 0);
}

game::p_chengfa_activity chengfa(std::int32_t sid, const char* describe, std::int64_t blood, bool award) {
    auto e = head<game::p_chengfa_activity>(sid, describe);
    e.curState = 1;  // running
    e.isfight = 0;
    e.curBlood = blood;
    e.cangetrankaward = award;
    return e;
}

template <class Push>
void pushRecord(std::vector<Bytes>& out, int pushId, const Push& record) {
    host::ByteBuffer push = beginPush(pushId);
    game::wire::write(push, record);
    out.push_back(push.bytes());
}

// 30029 with one record in rankstep, the other lists empty.
void stepPush(std::vector<Bytes>& out, std::int32_t sid, std::int32_t step, std::int32_t countdown) {
    game::sc_broadcast_sendActivityStep pushed;
    game::p_activity_step& s = pushed.rankstep.emplace_back();
    s.sid = sid;
    s.step = step;
    s.countdown = countdown;
    pushRecord(out, 30029, pushed);
}

// 30023 with one record in ranksid, the other lists empty.
void statePush(std::vector<Bytes>& out, std::int32_t sid, bool flag) {
    game::sc_broadcast_sendActivityState pushed;
    game::p_activity_state& s = pushed.ranksid.emplace_back();
    s.sid = sid;
    s.state = flag ? 1 : 0;
    pushRecord(out, 30023, pushed);
}

// t_activity's union column of the activities the list carries: 0 ranks officials, 1 ranks
// alliances, 2 both (the request's isalliance byte chooses, 2 for alliances). Nothing for an id
// without a row.
std::optional<int> rankKind(std::int32_t sid) {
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

// The award bands of the rankings: first and last place, the prize (an alliance's member's) and
// an alliance leader's prize, each a t_prize row.
struct Band {
    std::int32_t first, last, prize, leaderPrize;
};
constexpr Band kRankBands[] = {{1, 1, 30401, 0}, {2, 3, 30402, 0}, {4, 10, 30403, 0}};
constexpr Band kAllianceBands[] = {{1, 1, 30502, 30501}, {2, 5, 30504, 30503}};
// The punishments' and the hunt's award windows show at most a band's first eight awards: their
// fourth to tenth places take a prize of six, so that a claim gives what the band shows whole.
constexpr Band kEightBoxBands[] = {{1, 1, 30401, 0}, {2, 3, 30402, 0}, {4, 10, 30404, 0}};

std::span<const Band> personalBands(std::int32_t sid) {
    if (sid == 1 || sid == 2 || sid == 1101) return kEightBoxBands;
    return kRankBands;
}

// The band a place falls in, none for a place outside them all (or none at all).
const Band* bandOf(std::int32_t sid, bool alliance, std::int32_t place) {
    for (const Band& b : alliance ? std::span<const Band>(kAllianceBands) : personalBands(sid))
        if (place >= b.first && place <= b.last) return &b;
    return nullptr;
}

// A ranking of the server's officials or alliances with 64-bit scores, the player among them
// once it scored, and its own place (-1 when it has none).
struct Ranking {
    std::vector<Ranked> rows;
    std::int32_t place = -1;
    std::int64_t ownScore = 0;
};
Ranking rankingOf(bool alliances, const RankStanding& own) {
    std::vector<Ranked> rows;
    std::int64_t ownId = 0;
    std::int64_t ownScore = 0;
    if (alliances) {
        rows = {{70'001, "清风阁", 12'000'000'000LL, -1}, {70'002, "翰墨盟", 9'000'000'000LL, -1}};
        if (own.alliance) {
            ownId = own.alliance->id;
            ownScore = own.allianceScore;
            if (ownScore > 0) rows.push_back({ownId, own.alliance->name, ownScore, -1});
        }
    } else {
        rows = {{9'007'199'254'740'993LL, "李尚书", 8'800'000'000LL, 3001},
                {9'007'199'254'740'995LL, "王侍郎", 6'000'000'000LL, -1},
                {9'007'199'254'740'997LL, "赵御史", 120'000, -1}};
        ownId = own.roleId;
        ownScore = own.score;
        if (ownScore > 0) rows.push_back({ownId, own.name, ownScore, -1});
    }
    sortRanked(rows);
    std::int32_t place = -1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (ownScore > 0 && rows[i].id == ownId) place = static_cast<std::int32_t>(i + 1);
    return {std::move(rows), place, ownScore};
}

// The ranking as the list shows it, then the player's alliance and its members.
void rankList(host::ByteBuffer& out, bool alliances, const RankStanding& own) {
    const Ranking ranking = rankingOf(alliances, own);
    const std::vector<Ranked>& rows = ranking.rows;
    const std::int32_t place = ranking.place;
    const std::int64_t ownScore = ranking.ownScore;
    game::sc_Activity_GetRankList list;
    list.rank = place;
    list.score = ownScore;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        game::p_activity_rank& row = list.plist.emplace_back();
        row.id = rows[i].id;
        row.name = rows[i].name;
        row.rank = static_cast<std::int32_t>(i + 1);
        row.title = rows[i].title;
        row.score = rows[i].score;
    }
    if (own.alliance) {
        list.alliancename = own.alliance->name;
        // The player with its score first, the other members with none kept here.
        std::vector<std::pair<std::string, std::int64_t>> members{{own.name, own.score}};
        for (const AllianceMember& m : own.alliance->members)
            if (m.id != own.roleId && members.size() < 100) members.emplace_back(m.name, 0);
        for (std::size_t i = 0; i < members.size(); ++i) {
            game::p_activity_alliancemember& member = list.amlist.emplace_back();
            member.rank = static_cast<std::int16_t>(i + 1);
            member.name = members[i].first;
            member.value = members[i].second;
        }
    }
    game::wire::writeFields(out, list);
}

}  // namespace

std::optional<Bytes> eventParameterReply(Request& r) {
    if (r.block != 1800 || r.command != 56) return std::nullopt;
    const std::int32_t sid = game::wire::read<game::cs_Activity_GetParameterInfo_fields>(r.fields).sid;
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
    game::sc_Activity_GetParameterInfo reply;
    reply.isstarting = eventRuns(sid);
    reply.parameter = reply.isstarting ? "2" : "";
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, reply);
    return out.bytes();
}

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

int ActivityEvents::stage(const ScriptClock& clock) {
    const std::int64_t t = clock.at(), start = startOf108();
    if (t < start) return 0;
    if (t < start + kSettlesAfterMs) return 1;
    if (t < start + kEndsAfterMs) return 2;
    return 3;
}

game::sc_Activity_GetInfoList ActivityEvents::listOf(const std::string& accountId, std::int64_t nowMs) const {
    const ScriptClock clock = scriptClock(nowMs);
    const int s = stage(clock);
    // Every countdown runs to the period's moment its phase ends at, as accountTime and endTime say.
    const ActivityPeriod& period = activityPeriod();
    const std::int64_t toAccount = secondsUntil(period.endMs, nowMs);
    const std::int64_t toEnd = secondsUntil(period.awardEndMs, nowMs);
    const bool claimed108 = claimed_.count(accountId) && claimed_.at(accountId).count(kMovingRankRush);
    // A punishment's award is open once its ranking settled, until the player took it.
    const auto open = [&](std::int32_t sid) {
        auto it = claimed_.find(accountId);
        return settled(sid, nowMs) && (it == claimed_.end() || !it->second.count(sid));
    };
    game::sc_Activity_GetInfoList l;
    l.chengfalist = {chengfa(1, "惩治贪官，为民除害", 500'000, open(1)),
                     chengfa(2, "惩治贪官，为民除害", 123'456, open(2))};
    l.ranklist.push_back(weekRankEntry(107, "冲榜赢大奖", open(107), nowMs));
    if (s > 0) {
        const std::int64_t start = startOf108();
        const std::int64_t left = clock.secondsTo(start + (s == 1 ? kSettlesAfterMs : kEndsAfterMs));
        game::p_rank_activity e =
            rankEntry(kMovingRankRush, "势力冲榜", s == 2 && !claimed108, static_cast<std::int16_t>(s), left);
        // Its own moments, as the scripted clock places them.
        e.startTime = clock.world(start);
        e.accountTime = clock.world(start + kSettlesAfterMs);
        e.endTime = clock.world(start + kEndsAfterMs);
        l.ranklist.push_back(e);
    }
    l.awardlist.push_back(rankEntry(201, "累计消耗元宝", true, 1, toAccount));
    // Every recruitment the offers answer; 303 in its award period.
    l.recruitlist = {
        rankEntry(300, "名士招募", false, 1, toAccount), rankEntry(301, "谏臣招募", false, 1, toAccount),
        rankEntry(302, "五虎招募", false, 1, toAccount), rankEntry(303, "美男招募", false, 2, toEnd)};
    l.chargelist = {rankEntry(400, "充值返利", true, 1, toAccount),
                    rankEntry(401, "累计充值返元宝", true, 1, toAccount),
                    rankEntry(402, "累计充值天数有礼", false, 1, toAccount)};
    l.allianceranklist.push_back(weekRankEntry(110, "联盟冲榜", false, nowMs));
    l.explorefightlist.push_back(chengfa(1101, "讨伐妖后", 0, open(1101)));
    auto fund = head<game::p_jijin_activity>(1201, "基金");
    fund.countdown = static_cast<double>(toAccount);
    fund.curState = 1;
    fund.parameter = "1,680,2,1280";
    l.jijinList.push_back(fund);
    for (const CrossServerContest* contest : crossServer)
        l.serverActivityList.push_back(contest->entry(accountId, clock));
    l.serverActivityList.push_back(rankEntry(1310, "巅峰决战", true, 1, toAccount));
    l.festivalchargelist.push_back(rankEntry(1501, "限时充值", false, 1, toAccount));
    l.loginlist.push_back(rankEntry(1601, "登录有礼", true, 1, toAccount));
    l.festivalgolduselist.push_back(rankEntry(1701, "节日消费", false, 2, toEnd));  // its award period
    for (const std::int32_t sid : {1800, 1801, 1802, 1803}) {
        auto e = head<game::p_multiple_award_charge_activity>(sid, "节日充值");
        e.countdown = static_cast<double>(toAccount);
        e.curState = 1;
        e.cangetrankaward = sid != 1802;
        e.namestr = "元旦充值";
        l.multipleawardchargelist.push_back(e);
    }
    auto group = head<game::p_grouppurchase_activity>(2101, "团购");
    group.countdown = static_cast<double>(toAccount);
    group.curState = 1;
    group.name = "新春团购";
    group.pic = "tuangou_01";
    l.grouppurchaselist.push_back(group);
    auto city = head<game::p_battlecity_activity>(2201, "群雄逐鹿");
    if (campWar) {
        // The war's own phase and the time left in it, as its map tells them.
        city.countdown = static_cast<double>(campWar->secondsLeft(nowMs));
        city.curState = static_cast<std::int16_t>(campWar->phase());
    } else {
        city.countdown = static_cast<double>(toAccount);
        city.curState = 1;
    }
    l.battlecitylist.push_back(city);
    return l;
}

bool ActivityEvents::settled(std::int32_t sid, std::int64_t nowMs) const {
    if (sid == kMovingRankRush) return stage(scriptClock(nowMs)) >= 2;
    // The punishments, the rank rushes 107 and 110 and the hunt 1101 settle at the week's end
    // (accountTime), as their list entries tell.
    if (sid == 1 || sid == 2 || sid == 107 || sid == 110 || sid == 1101)
        return nowMs >= activityPeriod().endMs;
    return true;  // the scripted rankings stand settled from the start
}

std::int32_t ActivityEvents::placeOf(std::int32_t sid, bool alliance, const StandingOf& standing) {
    const bool alliances = alliance || rankKind(sid) == 1;
    return rankingOf(alliances, standing ? standing(sid) : RankStanding{}).place;
}

Bytes ActivityEvents::rankAwardInfo(Request& r, const std::string& accountId, bool alliance,
                                    std::int64_t nowMs, const StandingOf& standing) {
    const std::int32_t sid = game::wire::read<game::cs_rankSid_fields>(r.fields).sid;
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
    const std::int32_t place = placeOf(sid, alliance, standing);
    const bool claimed = (alliance ? allianceClaimed_ : claimed_)[accountId].count(sid) != 0;
    const bool done = settled(sid, nowMs);
    const std::int64_t left = sid == kMovingRankRush
                                  ? scriptClock(nowMs).secondsTo(startOf108() + kSettlesAfterMs)
                                  : (activityPeriod().endMs - nowMs + 999) / 1000;  // 1, 2
    // Settled, a place in no band has nothing to take: the window greys its claim button.
    const std::int16_t state = claimed                        ? game::rankAwardState::kClaimed
                               : !done                        ? game::rankAwardState::kOpen
                               : bandOf(sid, alliance, place) ? game::rankAwardState::kClaimable
                                                              : game::rankAwardState::kNothing;
    const double countdown = static_cast<double>(done ? 0 : std::max<std::int64_t>(left, 0));
    host::ByteBuffer out = beginReply(r, result::kOk);
    if (alliance) {
        game::sc_Alliance_RankAwardInfo reply;
        reply.rank = place;
        reply.state = state;
        reply.countdown = countdown;
        for (const Band& b : kAllianceBands) {
            game::p_activity_alliancerankaward& band = reply.awardlist.emplace_back();
            band.startrank = static_cast<std::int16_t>(b.first);
            band.endrank = static_cast<std::int16_t>(b.last);
            band.leaderprizeid = b.leaderPrize;
            band.memberprizeid = b.prize;
        }
        game::wire::writeFields(out, reply);
    } else {
        game::sc_RankAwardInfo reply;
        reply.rank = place;
        reply.state = state;
        reply.countdown = countdown;
        for (const Band& b : personalBands(sid)) {
            game::p_activity_rankaward& band = reply.awardlist.emplace_back();
            band.startrank = b.first;
            band.endrank = b.last;
            band.prizeid = b.prize;
        }
        game::wire::writeFields(out, reply);
    }
    return out.bytes();
}

Bytes ActivityEvents::claim(Request& r, const std::string& accountId, Purse& purse, bool alliance,
                            std::int64_t nowMs, const StandingOf& standing) {
    const std::int32_t sid = game::wire::read<game::cs_rankSid_fields>(r.fields).sid;
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
    if (sid == kMovingRankRush && stage(scriptClock(nowMs)) < 2)
        return beginReply(r, result::kNotClaimable).bytes();
    if (!settled(sid, nowMs)) {
        logInfo("rank award " + std::to_string(sid) + " refused: the ranking settles at " +
                dayText(activityPeriod().endMs));
        return beginReply(r, kNotSettled).bytes();
    }
    // The band of the place the award info shows; an alliance's leader takes the leader's prize.
    const std::int32_t place = placeOf(sid, alliance, standing);
    const Band* band = bandOf(sid, alliance, place);
    if (!band) return beginReply(r, result::kNotClaimable).bytes();
    if (!(alliance ? allianceClaimed_ : claimed_)[accountId].insert(sid).second)
        return beginReply(r, result::kClaimedAlready).bytes();
    const RankStanding own = standing ? standing(sid) : RankStanding{};
    bool leads = false;
    if (alliance && own.alliance)
        for (const AllianceMember& m : own.alliance->members) leads = leads || (m.id == own.roleId && m.position == 3);
    host::ByteBuffer out = beginReply(r, result::kOk);
    // Under the activity's multiple, as the band's boxes show the prize.
    game::wire::write(out,
                      creditPrize(ratedPrize(prizeOf(leads ? band->leaderPrize : band->prize), sid), purse));
    return out.bytes();
}

Bytes ActivityEvents::answer(const std::string& accountId, Request& r, Purse& purse, std::int64_t nowMs,
                             const std::function<RankStanding(std::int32_t sid)>& standing,
                             std::vector<Bytes>* pushesAfter) {
    switch (r.command) {
        case 1: {
            if (r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
            heard_[accountId] = stage(scriptClock(nowMs));
            const game::sc_Activity_GetInfoList l = listOf(accountId, nowMs);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, l);
            // The list asked again because the moments moved: the cross-server entries' states
            // follow it (30023), on which an open cross-server list draws the new dates.
            if (pushesAfter && relisting_.erase(accountId) && !l.serverActivityList.empty()) {
                game::sc_broadcast_sendActivityState states;
                for (const game::p_rank_activity& e : l.serverActivityList) {
                    game::p_activity_state& st = states.serverranksid.emplace_back();
                    st.sid = e.sid;
                    st.state = e.cangetrankaward ? 1 : 0;
                }
                pushRecord(*pushesAfter, 30023, states);
            }
            return out.bytes();
        }
        case 6:
        case 20:
            return rankAwardInfo(r, accountId, false, nowMs, standing);
        case 28:
            return rankAwardInfo(r, accountId, true, nowMs, standing);
        case 10:
        case 21:
            return claim(r, accountId, purse, false, nowMs, standing);
        case 29:
            return claim(r, accountId, purse, true, nowMs, standing);
        case 8: {
            const auto asked = game::wire::read<game::cs_Activity_GetRankList_fields>(r.fields);
            const std::int32_t sid = asked.sid;
            const std::int8_t isalliance = asked.isalliance;
            if (r.fields.failed() || r.fields.remaining() != 0)
                return beginReply(r, result::kMalformed).bytes();
            const std::optional<int> kind = rankKind(sid);
            if (!kind) {
                logInfo("rank list of activity " + std::to_string(sid) + " refused: no such activity");
                return beginReply(r, result::kNoActivity).bytes();
            }
            const bool alliances = *kind == 1 || (*kind == 2 && isalliance == 2);
            host::ByteBuffer out = beginReply(r, result::kOk);
            rankList(out, alliances, standing ? standing(sid) : RankStanding{});
            return out.bytes();
        }
        case 30: {
            (void)game::wire::read<game::cs_Alliance_ActivityRankMemberGet_fields>(r.fields);
            if (r.fields.failed() || r.fields.remaining() != 0)
                return beginReply(r, result::kMalformed).bytes();
            game::sc_Alliance_ActivityRankMemberGet reply;
            const std::pair<const char*, std::int64_t> members[] = {{"王侍郎", 6'000'000'000LL},
                                                                    {"孙主簿", 3'000'000'000LL}};
            for (std::size_t i = 0; i < std::size(members); ++i) {
                game::p_activity_alliancemember& m = reply.amlist.emplace_back();
                m.rank = static_cast<std::int16_t>(i + 1);
                m.name = members[i].first;
                m.value = members[i].second;
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, reply);
            return out.bytes();
        }
        default:
            return beginReply(r, result::kNotHandled).bytes();
    }
}

std::vector<Bytes> ActivityEvents::catchUp(const std::string& accountId, std::int64_t nowMs, bool relisting) {
    std::vector<Bytes> out;
    auto it = heard_.find(accountId);
    if (it == heard_.end()) return out;  // has not listed yet: the list will tell it all
    const ScriptClock clock = scriptClock(nowMs);
    const int now = stage(clock);
    for (int s = it->second + 1; s <= now; ++s) {
        if (s == 1) {
            if (!relisting) out.push_back(beginPush(30031).bytes());
            logInfo("activity " + std::to_string(kMovingRankRush) + " starts");
        } else if (s == 2) {
            stepPush(out, kMovingRankRush, 2,
                     static_cast<std::int32_t>(clock.secondsTo(startOf108() + kEndsAfterMs)));
            statePush(out, kMovingRankRush, !claimed_[accountId].count(kMovingRankRush));
        } else if (s == 3) {
            stepPush(out, kMovingRankRush, 3, 0);
            statePush(out, kMovingRankRush, false);
        }
    }
    it->second = now;
    return out;
}

}  // namespace sandbox
