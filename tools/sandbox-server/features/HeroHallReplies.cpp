#include "HeroHallReplies.h"

#include "Purse.h"
#include "GlobalTable.h"
#include "Awards.h"
#include "NewRole.h"
#include "Retainers.h"
#include "SandboxLog.h"
#include "TableCells.h"
#include "Role.h"

#include "client/common/fetterShare.h"
#include "client/common/heroHandIn.h"
#include "client/message/alliance/heroHallMsgs.h"

#include <algorithm>
#include <array>

namespace sandbox {

namespace {

constexpr std::int32_t kBondCount = 10;
constexpr std::array<std::int32_t, 6> kTurnInItems{6001, 6002, 6003, 6011, 6012, 6013};
constexpr std::int64_t kTaskMs = 1800 * 1000;  // a started task runs half an hour
constexpr std::int32_t kWeekLeft = 3 * 86400;  // what an unstarted task's countdown says

// What a unit of each hand-in item gives (t_global rows 113, 111, 112 and 104), the rows the
// hand-in window reads.
game::HeroHandInRows handInRows() {
    return {game::heroHandInAmounts(globalInts(globals::kHeroHandInProgress)),
            game::heroHandInAmounts(globalInts(globals::kHeroHandInPoints)),
            game::heroHandInAmounts(globalInts(globals::kHeroHandInScores)),
            game::heroHandInAmounts(globalInts(globals::kHeroHandInBonus))};
}

// Hundredths of a percent as the ranking's percentages are written: 650 "6.5", 100 "1".
std::string percentText(std::int64_t hundredths) {
    std::string text = std::to_string(hundredths / 100);
    if (const std::int64_t rest = hundredths % 100; rest != 0)
        text += "." + std::string(rest < 10 ? "0" : "") + std::to_string(rest % 10 == 0 ? rest / 10 : rest);
    return text;
}

// The alliance's hero hall score this week: every member's (the scripted members' fixed shares
// and the player's hand-ins).
std::int64_t allianceScore(const Alliance* alliance) {
    std::int64_t sum = 0;
    if (alliance)
        for (const AllianceMember& m : alliance->members) sum += m.herohouseScore;
    return sum;
}

// The retainers of a bond (t_Fetter guests).
std::vector<std::int32_t> guestsOf(std::int32_t bond) {
    std::vector<std::int32_t> out;
    for (const std::int64_t sid : tableInts("t_Fetter", bond, "nl_guests"))
        out.push_back(static_cast<std::int32_t>(sid));
    return out;
}

// The bonus of every bond in force on the retainer (bonds by id to their level), by attribute as
// the retainers keep them (force, intelligence, politics, charm), at the bond's level (t_Fetter's
// attribute columns).
BondBonuses bonusesOn(const std::map<std::int32_t, std::int32_t>& bonds, std::int32_t guest) {
    static constexpr const char* kColumns[] = {"nl_fight", "nl_intelligence", "nl_politics", "nl_charm"};
    BondBonuses out;
    for (const auto& [bond, level] : bonds) {
        const std::vector<std::int32_t> guests = guestsOf(bond);
        if (level < 1 || std::find(guests.begin(), guests.end(), guest) == guests.end()) continue;
        std::array<std::int64_t, 4>& bonus = out.emplace_back();
        for (std::size_t k = 0; k < 4; ++k)
            bonus[k] = game::fetterBonusAt(tableInts("t_Fetter", bond, kColumns[k]), level);
    }
    return out;
}

// The stars of a task (t_heroTask `level`).
std::int64_t starsOf(std::int32_t taskId) {
    return taskId >= 25 ? 5 : (taskId - 1) / 6 + 1;
}

// The retainers a specialty task of this id asks for (t_heroTask ids 1 to 24).
std::int32_t neededCount(std::int32_t taskId) {
    static constexpr std::array<std::int32_t, 24> kCounts{2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 1, 1,
                                                          3, 3, 3, 3, 2, 2, 4, 4, 4, 4, 2, 2};
    return taskId >= 1 && taskId <= 24 ? kCounts[static_cast<std::size_t>(taskId - 1)] : 0;
}

// The named-retainer tasks the sandbox draws, with the retainers they name.
std::vector<std::int32_t> namedOf(std::int32_t taskId) {
    if (taskId == 29) return {1101, 1135};
    if (taskId == 30) return {1139, 1155, 1156};
    return {};
}

struct RankRow {
    std::int32_t rank;
    const char* name;
    const char* leader;
    std::int32_t level, members;
    const char* server;
    std::int32_t serverId, pointAll, pointRank;
};
constexpr std::array<RankRow, 3> kRanks{
    {{1, "青龙会", "慕容雪", 9, 48, "天下第一服", start::kOwnServer, 2'000'000'000, 150},
     {2, "白虎堂", "司马青云", 8, 45, "江南二服", 2, 1'250'000, 120},
     {3, "朱雀门", "林婉儿", 7, 40, "天下第一服", start::kOwnServer, 980'000, 100}}};

game::p_herorank rankOf(const RankRow& r) {
    game::p_herorank row;
    row.rank = r.rank;
    row.allianceName = r.name;
    row.allianceLeaderName = r.leader;
    row.allianceLevel = r.level;
    row.allianceMemberCount = r.members;
    row.serverName = r.server;
    row.serverID = r.serverId;
    row.point_all = r.pointAll;
    row.point_rank = r.pointRank;
    return row;
}

}  // namespace

bool HeroHallReplies::serves(const Request& r) {
    return (r.block == 2800 && r.command >= 1 && r.command <= 6) ||
           (r.block == 8100 && r.command >= 37 && r.command <= 40);
}

std::optional<Bytes> HeroHallReplies::push(const std::string& kind) {
    if (kind != "hero-settle") return std::nullopt;
    return beginPush(30051).bytes();
}

BondBonuses HeroHallReplies::bondsOn(const std::string& accountId, std::int32_t sid) const {
    // An account that has not asked for its hall yet holds the bonds every hall starts with.
    const auto it = halls_.find(accountId);
    return bonusesOn(it == halls_.end() ? Hall{}.bonds : it->second.bonds, sid);
}

HeroHallReplies::Hall& HeroHallReplies::hallOf(const std::string& accountId, std::int64_t nowMs) {
    auto [it, fresh] = halls_.try_emplace(accountId);
    if (fresh) {
        it->second.tasks = {{13, true, nowMs + 3600 * 1000, {}, {1101, 1105, 1106}},
                            {7, true, nowMs - 1000, {}, {1102, 1103}},
                            {1, false, 0, {}, {}},
                            {11, false, 0, {}, {}},
                            {29, false, 0, namedOf(29), {}}};
    }
    return it->second;
}

bool HeroHallReplies::handIn(Hall& h, AllianceMember* me, const Bag& units, Purse& purse,
                             std::vector<Bytes>& pushesAfter) {
    if (units.empty()) return true;
    if (!purse.chargeItems(units)) return false;
    std::vector<std::pair<std::int32_t, std::int64_t>> counted;
    for (const auto& [sid, count] : units) {
        h.pool[sid] += count;
        counted.emplace_back(sid, count);
    }
    const game::HeroHandInGains g = game::heroHandInGains(handInRows(), counted);
    // The contribution the window shows goes to the member's own row, today's and the total, and
    // the alliance's (his week's hero hall score, which the ranking sums).
    if (me) {
        me->score += static_cast<std::int32_t>(g.score);
        me->scoreMax += static_cast<std::int32_t>(g.score);
        me->herohouseScore += static_cast<std::int32_t>(g.score);
    }
    credit(h, g.point, g.exp, pushesAfter);
    return true;
}

void HeroHallReplies::credit(Hall& h, std::int64_t points, std::int64_t exp,
                             std::vector<Bytes>& pushesAfter) {
    h.point += static_cast<std::int32_t>(points);
    h.exp += exp;
    // The hall's experience by level (t_global 103); the last level listed is the top.
    const std::vector<std::int64_t> levelExp = globalInts(globals::kHeroHallLevelExp);
    while (h.level < std::ssize(levelExp) && h.exp >= levelExp[static_cast<std::size_t>(h.level)]) {
        h.exp -= levelExp[static_cast<std::size_t>(h.level)];
        ++h.level;
        if (h.level <= kBondCount && h.bonds.try_emplace(h.level, 0).second) {
            // The push's record is read by hand in the client library, which the sandbox does not
            // link: the bond's id is written as that reader takes it.
            host::ByteBuffer p = beginPush(30050);
            p.WriteInt(h.level);
            pushesAfter.push_back(p.bytes());
        }
    }
}

std::optional<Bytes> HeroHallReplies::answer(AllianceView& alliances, const std::string& accountId,
                                             Role& role, const std::vector<Guest>& owned, Request& r,
                                             std::int64_t nowMs, Purse& purse,
                                             std::vector<Bytes>& pushesBefore,
                                             std::vector<Bytes>& pushesAfter, const BondBonus& bondBonus) {
    if (!serves(r)) return std::nullopt;
    host::ByteBuffer& in = r.fields;
    auto refuse = [&](std::int16_t code) { return beginReply(r, code).bytes(); };
    Hall& h = hallOf(accountId, nowMs);
    const int key = r.block + r.command;
    // The hall and its bonds are the role's own, in an alliance or not (the main city's hero hall
    // building opens the bonds to anyone); the login also asks for the week's tasks, which
    // outside an alliance holds none. Tasks, hand-ins and the ranking are the members'.
    Alliance* alliance = alliances.own(accountId);
    const bool member = alliance != nullptr;
    const bool own = key == 2801 || key == 2802 || key == 2803 || key == 8137;
    if (!member && !own) return refuse(alliance::kNoAlliance);
    switch (key) {
        case 2801: {
            if (!complete(in)) return refuse(result::kMalformed);
            game::sc_HeroHouse_GetInfo info;
            info.level = h.level;
            info.exp = h.exp;
            info.point = h.point;
            for (const auto& [sid, level] : h.bonds) {
                game::p_fetter& bond = info.fetterlist.emplace_back();
                bond.sid = sid;
                bond.isactive = level > 0;
                bond.level = level;
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, info);
            return out.bytes();
        }
        case 2802:
        case 2803: {
            const std::int32_t sid = game::wire::read<game::cs_HeroHouse_Study_fields>(in).sid;
            if (!complete(in)) return refuse(result::kMalformed);
            auto it = h.bonds.find(sid);
            const bool activation = key == 2802;
            // The bond's merit points by level from the activation on (t_Fetter levelconsume).
            const std::vector<std::int64_t> costs = tableInts("t_Fetter", sid, "nl_levelconsume");
            if (it == h.bonds.end() || it->second >= std::ssize(costs) || (it->second == 0) != activation)
                return refuse(heroHall::kNoBond);
            const std::int64_t cost = costs[static_cast<std::size_t>(it->second)];
            if (h.point < cost) return refuse(heroHall::kNoPoint);
            h.point -= static_cast<std::int32_t>(cost);
            ++it->second;
            if (bondBonus)
                for (const std::int32_t guest : guestsOf(sid)) bondBonus(guest, bonusesOn(h.bonds, guest));
            return beginReply(r, result::kOk).bytes();
        }
        case 2804: {
            if (!complete(in)) return refuse(result::kMalformed);
            game::sc_HeroHouse_GetTurnInItemList pool;
            for (const auto& [sid, count] : h.pool) {
                game::p_turninitem& item = pool.list.emplace_back();
                item.sid = sid;
                item.count = count;
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, pool);
            return out.bytes();
        }
        case 2805: {
            const auto turnIn = game::wire::read<game::cs_HeroHouse_TurnInItem_fields>(in);
            const std::int32_t sid = turnIn.sid;
            const std::int32_t count = turnIn.count;
            if (!complete(in)) return refuse(result::kMalformed);
            if (count < 1 || std::find(kTurnInItems.begin(), kTurnInItems.end(), sid) == kTurnInItems.end())
                return refuse(heroHall::kNoItem);
            if (!handIn(h, alliances.self(*alliance, role), {{sid, count}}, purse, pushesAfter)) return refuse(kShortOfItems);
            return beginReply(r, result::kOk).bytes();
        }
        case 2806: {
            if (!complete(in)) return refuse(result::kMalformed);
            // Every hand-in item the bag holds, in one item push.
            Bag held;
            for (const std::int32_t sid : kTurnInItems)
                if (const std::int32_t count = purse.held(sid); count > 0) held.emplace_back(sid, count);
            handIn(h, alliances.self(*alliance, role), held, purse, pushesAfter);
            return beginReply(r, result::kOk).bytes();
        }
        case 8137: {
            if (!complete(in)) return refuse(result::kMalformed);
            const std::vector<Task> none;
            const std::vector<Task>& tasks = member ? h.tasks : none;
            game::sc_AllianceHeroTask_GetInfo info;
            for (const Task& t : tasks) {
                game::p_herotask& task = info.tasklist.emplace_back();
                task.taskID = t.id;
                task.isStart = t.started ? 1 : 0;
                const std::int64_t leftMs = std::max<std::int64_t>(0, t.endMs - nowMs);
                task.countdown = t.started ? static_cast<std::int32_t>((leftMs + 999) / 1000) : kWeekLeft;
                task.condition = t.condition;
                task.guests = t.guests;
            }
            info.isfree = h.freeRefresh;
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, info);
            return out.bytes();
        }
        case 8138: {
            // A negative count fails the buffer, so it is refused as malformed.
            auto asked = game::wire::read<game::cs_AllianceHeroTask_Start_fields>(in);
            const std::int32_t id = asked.taskid;
            std::vector<std::int32_t> guests = std::move(asked.guestid);
            if (!complete(in)) return refuse(result::kMalformed);
            auto task =
                std::find_if(h.tasks.begin(), h.tasks.end(), [id](const Task& t) { return t.id == id; });
            if (task == h.tasks.end() || task->started) return refuse(heroHall::kNoTask);
            const std::size_t needed =
                task->condition.empty() ? static_cast<std::size_t>(neededCount(id)) : task->condition.size();
            for (std::int32_t g : guests) {
                const bool known =
                    std::any_of(owned.begin(), owned.end(), [g](const Guest& o) { return o.sid == g; });
                const bool busy = std::any_of(h.tasks.begin(), h.tasks.end(), [g](const Task& t) {
                    return std::find(t.guests.begin(), t.guests.end(), g) != t.guests.end();
                });
                const bool named =
                    task->condition.empty() ||
                    std::find(task->condition.begin(), task->condition.end(), g) != task->condition.end();
                if (!known || busy || !named) return refuse(heroHall::kBadGuests);
            }
            if (guests.size() != needed || needed == 0) return refuse(heroHall::kBadGuests);
            task->started = true;
            task->endMs = nowMs + kTaskMs;
            task->guests = guests;
            const std::int32_t extscore = 30;
            credit(h, 120 + extscore, 40 * starsOf(id), pushesAfter);
            game::sc_AllianceHeroTask_Start started;
            started.extscore = extscore;
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, started);
            return out.bytes();
        }
        case 8139: {
            if (!complete(in)) return refuse(result::kMalformed);
            if (!h.freeRefresh) {
                const std::int64_t cost = globalInt(globals::kHeroTaskRefreshGold);
                if (!chargeGold(role.gold, cost, pushesBefore, 8139)) return refuse(heroHall::kNoGold);
            }
            h.freeRefresh = false;
            ++h.draws;
            // The waiting tasks are drawn anew; the started ones stay until the week ends.
            std::vector<Task> kept;
            for (const Task& t : h.tasks)
                if (t.started) kept.push_back(t);
            for (std::int32_t i = 0; kept.size() < 5; ++i) {
                const std::int32_t id = (h.draws * 5 + i * 7) % 30 + 1;
                if (std::any_of(kept.begin(), kept.end(), [id](const Task& t) { return t.id == id; }))
                    continue;
                if (id > 24 && namedOf(id).empty()) continue;
                kept.push_back({id, false, 0, namedOf(id), {}});
            }
            h.tasks = std::move(kept);
            return beginReply(r, result::kOk).bytes();
        }
        case 8140: {
            if (!complete(in)) return refuse(result::kMalformed);
            game::sc_AllianceHeroTask_Rank rank;
            // The sandbox keeps one week and its alliance points are the hand-ins' alone: the
            // header's three figures and the own row's are the one sum.
            const Alliance* own = alliances.allianceOf(accountId);
            const auto score = static_cast<std::int32_t>(allianceScore(own));
            rank.point_all = score;
            rank.point_build = score;
            rank.point_week = score;
            rank.countdown = 3 * 86400 + 3661;
            for (std::int64_t money : {5'000'000'000LL, 3'000'000'000LL, 1'000'000'000LL})
                rank.awards.emplace_back().money = money;
            for (const RankRow& row : kRanks) rank.ranks.push_back(rankOf(row));
            // The own row is the alliance the role founded or joined, unranked (0) among them.
            std::string leader;
            if (own)
                for (const AllianceMember& m : own->members)
                    if (m.position == 3) leader = m.name;
            rank.myrank.rank = 0;
            rank.myrank.allianceName = own ? own->name : "";
            rank.myrank.allianceLeaderName = leader;
            rank.myrank.allianceLevel = own ? own->level : 0;
            rank.myrank.allianceMemberCount = own ? static_cast<std::int32_t>(own->members.size()) : 0;
            rank.myrank.serverName = "天下第一服";
            rank.myrank.serverID = start::kOwnServer;
            rank.myrank.point_all = score;
            rank.myrank.point_rank = 0;
            // The pool's bonuses, by the rule of the hand-in window's gains (t_global 104): the
            // build items' extra-reward chance and the others' build speed.
            std::vector<std::pair<std::int32_t, std::int64_t>> pooled(h.pool.begin(), h.pool.end());
            const game::HeroHandInGains bonus = game::heroHandInGains(handInRows(), pooled);
            rank.addition_award = percentText(bonus.chance);
            rank.addition_build = percentText(bonus.speed);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, rank);
            return out.bytes();
        }
        default:
            return std::nullopt;
    }
}

}  // namespace sandbox
