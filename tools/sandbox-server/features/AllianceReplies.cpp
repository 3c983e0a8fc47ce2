/*
 * Answers the sandbox's alliance requests of block 8100 and plays the matching server pushes, from
 * alliances kept in memory. answer() looks up the account's membership, alliance and member row
 * once, then one switch case reads the request, checks it, changes the state and builds the reply.
 * push() makes changes the player did not ask for, such as an expulsion, and leaves a status in
 * the membership for command 1 to report once. join() and leave() keep the member list, the
 * membership and the role's flag in step. Pointers into an alliance must not be used after it is
 * erased.
 */
#include "AllianceReplies.h"

#include "GlobalTable.h"
#include "Prizes.h"
#include "Purse.h"
#include "Awards.h"
#include "NewRole.h"
#include "SandboxLog.h"
#include "Role.h"

#include "client/message/alliance/allianceMsgs.h"

#include <algorithm>

namespace sandbox {

namespace {

// serves() turns away requests of other blocks by this number; the boss replies take the remaining
// commands of the same block.
constexpr int kBlock = 8100;
constexpr std::int16_t kReasonAlliance = 8100;
constexpr std::int64_t kJoinableId = 9'007'199'254'741LL;  // 凌云阁, which takes random joins

// Drops the milliseconds by rounding toward zero, so 1,699,990,000,999 ms gives 1,699,990,000. The
// narrowing holds while the count of seconds fits in 32 bits.
std::int32_t seconds(std::int64_t ms) {
    return static_cast<std::int32_t>(ms / 1000);
}

// The recharge panel's tiers (level, the total the members' top-ups reach beyond their pays,
// the total needed, the t_prize row), as every alliance runs them.
std::vector<LimitLevel> limitTiers() {
    // The second value is a tier's extra, which starts at 0 and is raised by the "limit" push; the
    // members' top-ups are added later by limitValue and are not stored here.
    return {{1, 0, 3000, 30101, {}}, {2, 0, 6000, 30102, {}}, {3, 0, 20000, 30103, {}}};
}

// The members' top-ups of the recharge panel: the others' as kept, the player's own as it
// recharged.
std::vector<std::pair<std::string, std::int32_t>> paysOf(const Alliance& a, const Role& role) {
    // Rows are matched by name, not by id. The player's stored amount is ignored in favour of the
    // role's current recharge, so a founder's stored 0 still shows the real figure.
    std::vector<std::pair<std::string, std::int32_t>> pays;
    bool own = false;
    for (const auto& [name, money] : a.limitPays) {
        own = own || name == role.name;
        pays.emplace_back(name, name == role.name ? static_cast<std::int32_t>(role.rechargedGold) : money);
    }
    // A player with no row of their own gets one only after a recharge, so someone who has paid
    // nothing adds no empty line to the panel.
    if (!own && role.rechargedGold > 0) pays.emplace_back(role.name, static_cast<std::int32_t>(role.rechargedGold));
    return pays;
}

// A tier's total: its extra and every member's top-ups.
std::int64_t limitValue(const LimitLevel& l, const Alliance& a, const Role& role) {
    // Summed in 64 bits. In 凌云阁 the kept pays are 3000 + 2000 + 1000 = 6000, so a player who has
    // recharged 500 sees 6500: the tiers of 3000 and 6000 are reached, the one of 20000 is not.
    std::int64_t total = l.currentValue;
    for (const auto& [name, money] : paysOf(a, role)) total += money;
    return total;
}

// The fields not passed in are derived from the id by remainders, so a member looks the same on
// each run. For id 9007199254741001 the remainders by 3, 5, 6 and 900 are 2, 1, 5 and 401, which
// gives head_nan03, level 4, build 5, score 501 and scoreMax 1503.
AllianceMember npc(std::int64_t id, std::string name, std::int32_t position, std::int64_t power,
                   std::int32_t loginTime) {
    AllianceMember m;
    m.id = id;
    m.name = std::move(name);
    m.head = "head_nan0" + std::to_string(1 + id % 3);
    m.level = 3 + static_cast<std::int32_t>(id % 5);
    m.position = position;
    m.build = static_cast<std::int32_t>(id % 6);
    m.power = power;
    m.score = static_cast<std::int32_t>(id % 900) + 100;
    m.scoreMax = m.score * 3;
    m.loginTime = loginTime;
    m.herohouseScore = static_cast<std::int32_t>(id % 700);
    return m;
}

game::p_alliance_member memberOf(const AllianceMember& m) {
    game::p_alliance_member out;
    out.id = m.id;
    out.name = m.name;
    out.head = m.head;
    out.level = m.level;
    out.position = m.position;
    out.build = m.build;
    out.power = m.power;
    out.score = m.score;
    out.scoreMax = m.scoreMax;
    out.loginTime = m.loginTime;
    out.herohouse_score = m.herohouseScore;
    return out;
}

// Builds the wire form that commands 1 and 2 and writeAlliance share. Power is worked out through
// power() at the moment of the call, and the password, logs and applications stay out of the
// record.
game::p_alliance allianceRecord(const Alliance& a) {
    game::p_alliance out;
    out.id = a.id;
    out.name = a.name;
    out.innotice = a.innotice;
    out.outnotice = a.outnotice;
    out.weixin = a.weixin;
    out.qq = a.qq;
    out.level = a.level;
    out.exp = a.exp;
    out.money = a.money;
    out.power = a.power();
    for (const AllianceMember& m : a.members) out.members.push_back(memberOf(m));
    return out;
}

game::p_alliance_rank_fight warRow(std::int64_t id, std::string name, std::int32_t area, std::int32_t score) {
    game::p_alliance_rank_fight row;
    row.id = id;
    row.allianceName = std::move(name);
    row.area = area;
    row.score = score;
    return row;
}

}  // namespace

// Writes the same record as commands 1 and 2 send, for a caller that has to place it inside a
// message of its own.
void AllianceReplies::writeAlliance(host::ByteBuffer& out, const Alliance& a) {
    game::wire::write(out, allianceRecord(a));
}

// Seeds three alliances that differ in what they let a player try: one that takes joins at once
// and has a password, logs, an application and top-ups, one with large figures, and one with a
// single member. Position 3 marks the leader, and positions 2 and above may manage the alliance.
AllianceReplies::AllianceReplies() {
    constexpr std::int32_t kDay = 86400;
    Alliance a;
    a.id = kJoinableId;  // thirteen digits, as every alliance id (the search takes 13), past 32 bits
    a.name = "凌云阁";
    a.innotice = "每日建设不可忘，盟主来袭一起上！";
    a.outnotice = "凌云之志，欢迎志同道合的大人加入";
    a.weixin = "lingyun_ge";
    a.qq = "123456789";
    a.level = 5;
    a.exp = 123456;
    a.money = 9876543210LL;
    a.password = "lingyun888";
    a.autoJoin = true;
    // The last argument is a time in seconds. The values sit on and beside round limits: 59 is
    // just under a minute, and one member is at exactly three days while the next is one second
    // past.
    a.members = {npc(9007199254741001LL, "慕容雪", 3, 12345678901LL, 120),
                 npc(9007199254741002LL, "司马青云", 2, 2345678901LL, 3 * kDay),
                 npc(9007199254741003LL, "上官婉儿", 2, 345678901LL, 3 * kDay + 1),
                 npc(9007199254741004LL, "欧阳明月", 1, 45678901LL, 31 * kDay),
                 npc(9007199254741005LL, "诸葛小花", 0, 5678901LL, 59)};
    // Each log is a type, a time and its arguments joined by "&&". The code below writes type 1
    // for a join, 2 for a new position, 3 for an expulsion, 4 for leaving, 5 for a handover and 9
    // for a level, with the arguments in a fixed order for each type.
    a.logs = {{1, 1'699'990'000, "慕容雪"},
              {2, 1'699'991'000, "慕容雪&&司马青云&&2"},
              {6, 1'699'992'000, "上官婉儿&&3&&300&&300&&300"},
              {5, 1'699'993'000, "慕容雪&&司马青云"}};
    a.applies = {{9007199254760101LL, "东方白", "head_nan02", 88888888, 4, 1'699'995'000, false}};
    a.limit = limitTiers();
    // These claims only fill the tier's list of names. Whether the player has claimed a tier is
    // kept in their own membership, so they do not block the player.
    a.limit[0].claims = {{"慕容雪", 1'699'990'100}, {"司马青云", 1'699'990'200}};
    a.limitPays = {{"慕容雪", 3000}, {"司马青云", 2000}, {"上官婉儿", 1000}};
    alliances_[a.id] = a;

    Alliance b;
    b.id = 8'800'000'000'123LL;
    b.name = "天下会";
    b.outnotice = "只收势力千万以上的大人";
    b.level = 12;
    b.exp = 1600000000;
    b.money = 123456789012LL;
    b.members = {npc(8800000000000201LL, "雄霸天", 3, 99999999999LL, 30),
                 npc(8800000000000202LL, "聂风", 1, 8888888888LL, 600)};
    alliances_[b.id] = b;

    Alliance c;
    c.id = 7'700'000'000'456LL;
    c.name = "风雨楼";
    c.outnotice = "风雨同舟";
    c.level = 1;
    c.members = {npc(7700000000000501LL, "楚留香", 3, 1234567, 7 * kDay)};
    alliances_[c.id] = c;
}

// This list has to match the cases of answer(). The gaps at 10, 13 to 17 and 24 to 26 are the
// commands of the boss replies.
bool AllianceReplies::serves(const Request& r) {
    if (r.block != kBlock) return false;
    return (r.command >= 1 && r.command <= 9) || r.command == 11 || r.command == 12 ||
           (r.command >= 18 && r.command <= 23) || r.command == 27 || r.command == 28;
}

// Finds the alliance without creating a membership. An id whose alliance has been erased also
// gives null, so other accounts of a dissolved alliance count as outside it without being updated
// one by one.
Alliance* AllianceReplies::own(const std::string& accountId) {
    auto m = members_.find(accountId);
    if (m == members_.end() || m->second.allianceId == 0) return nullptr;
    auto a = alliances_.find(m->second.allianceId);
    return a == alliances_.end() ? nullptr : &a->second;
}

const Alliance* AllianceReplies::allianceOf(const std::string& accountId) const {
    // The cast is sound because own() only looks things up and the result goes out as const.
    return const_cast<AllianceReplies*>(this)->own(accountId);
}

// Finds the role's row by id. The pointer goes into the member vector, so adding or erasing
// members can invalidate it.
AllianceMember* AllianceReplies::self(Alliance& a, const Role& role) {
    for (AllianceMember& m : a.members)
        if (m.id == role.id) return &m;
    return nullptr;
}

// Copies the role's current level and power into its member row, replacing the starting values
// that join() wrote. It does nothing when the account has no alliance or no row there.
void AllianceReplies::followPlayer(const std::string& accountId, const Role& role, std::int32_t level,
                                   std::int64_t power) {
    Alliance* a = own(accountId);
    AllianceMember* me = a ? self(*a, role) : nullptr;
    if (!me) return;
    me->level = level;
    me->power = power;
}

// Appends the role as the last member, which command 6 relies on to find the founder. The caller
// must have checked that the account is outside an alliance, since nothing here looks for an
// existing row. A pending status is dropped, because it would speak of an alliance left earlier.
void AllianceReplies::join(const std::string& accountId, Role& role, Alliance& a, std::int64_t nowMs) {
    AllianceMember m;
    m.id = role.id;
    m.name = role.name;
    m.head = role.head;
    m.level = start::kGrade;
    m.power = 1234567;
    a.members.push_back(m);
    a.logs.push_back({1, seconds(nowMs), role.name});
    AllianceMembership& ms = members_[accountId];
    ms.allianceId = a.id;
    ms.pendingStatus = 0;
    role.allianceMember = true;
}

// Removes the role, and the alliance too once nobody is left in it. The caller's alliance and
// member pointers may be dead afterwards, so logs have to be written before the call.
void AllianceReplies::leave(const std::string& accountId, Role& role, std::int64_t nowMs) {
    AllianceMembership& ms = members_[accountId];
    // The lookup goes through the membership, so it has to come before allianceId is set to 0.
    if (Alliance* a = own(accountId)) {
        std::erase_if(a->members, [&](const AllianceMember& m) { return m.id == role.id; });
        if (a->members.empty()) alliances_.erase(a->id);
    }
    ms.allianceId = 0;
    // kRejoinCd is in seconds; widening it before the multiplication keeps the milliseconds from
    // overflowing 32 bits.
    ms.cdEndMs = nowMs + std::int64_t{alliance::kRejoinCd} * 1000;
    role.allianceMember = false;
}

std::optional<Bytes> AllianceReplies::answer(const std::string& accountId, Role& role, Request& r,
                                             std::int64_t nowMs, std::vector<Bytes>& pushesBefore,
                                             std::vector<Bytes>& pushesAfter, Purse& purse) {
    if (!serves(r)) return std::nullopt;
    host::ByteBuffer& in = r.fields;
    // The first request of an account creates its empty membership here. The reference stays good
    // through join() and leave(), which change this same entry.
    AllianceMembership& ms = members_[accountId];
    Alliance* a = own(accountId);
    AllianceMember* me = a ? self(*a, role) : nullptr;
    // Outside an alliance the position is -1, below each real one, so the tests for a manager or a
    // leader refuse without a separate check.
    const int position = me ? me->position : -1;
    // A refusal carries the code and no fields. The cases call complete() after reading their
    // fields and before changing anything, so a malformed request leaves the state as it was.
    auto refuse = [&](std::int16_t code) { return beginReply(r, code).bytes(); };
    auto okEmpty = [&]() { return beginReply(r, result::kOk).bytes(); };

    switch (r.command) {
        case 1: {
            if (!complete(in)) return refuse(result::kMalformed);
            std::int32_t status = ms.pendingStatus;
            // Inside an alliance the pending status is overridden: 5 for a leader just appointed,
            // 4 for a leader who has yet to set a password, otherwise 1. After the "leader" push
            // in 凌云阁, which has a password, the first query gives 5 and the next gives 1.
            if (a) status = ms.newLeader ? 5 : (a->password.empty() && position == 3 ? 4 : 1);
            // Both marks are spent by this reply. After an expulsion the first query reports 3 and
            // the second 0.
            ms.pendingStatus = 0;
            ms.newLeader = false;
            game::sc_AllianceInfo info;
            info.status = status;
            info.build = static_cast<std::int8_t>(me ? me->build : 0);
            info.autoJoin = a && a->autoJoin;
            // A cooldown that has already ended gives a negative difference, which is sent as 0.
            info.cd = std::max<std::int32_t>(0, seconds(ms.cdEndMs - nowMs));
            // The reply has an alliance record in either case, so a player without one gets the
            // record of an empty alliance instead of a shorter message.
            info.allianceInfo = allianceRecord(a ? *a : Alliance{});
            info.isDisplayBattle = false;
            info.isCrossFightOpen = true;  // every alliance takes part in the war
            return okReply(r, info);
        }
        case 2: {
            const std::int64_t id = game::wire::read<game::cs_AllianceQuery_fields>(in).id;
            if (!complete(in)) return refuse(result::kMalformed);
            auto it = alliances_.find(id);
            if (it == alliances_.end()) return refuse(alliance::kNoAlliance);
            game::sc_AllianceQuery query;
            query.allianceInfo = allianceRecord(it->second);
            return okReply(r, query);
        }
        case 3: {
            if (!complete(in)) return refuse(result::kMalformed);
            std::vector<const Alliance*> all;
            for (const auto& [id, x] : alliances_) all.push_back(&x);
            // Pointers are sorted, so the stored alliances are neither copied nor moved. Equal
            // powers keep the order of the container.
            std::stable_sort(all.begin(), all.end(),
                             [](const Alliance* x, const Alliance* y) { return x->power() > y->power(); });
            struct Row {
                std::int64_t id;
                std::string name, leader;
                std::int32_t members;
                std::int64_t power;
                std::int32_t level;
            };
            std::vector<Row> rows;
            for (const Alliance* x : all) {
                std::string leader;
                for (const AllianceMember& m : x->members)
                    if (m.position == 3) leader = m.name;
                rows.push_back({x->id, x->name, leader, static_cast<std::int32_t>(x->members.size()),
                                x->power(), x->level});
            }
            // A disbanded alliance's row, as a real ranking may still hold one: no leader, level 0.
            rows.insert(rows.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(rows.size())),
                        Row{6'600'000'000'789LL, "逍遥派", "", 0, 0, 0});
            game::sc_AlliancePowerRank ranking;
            // Places are counted after the extra row went in, so they run without gaps: the
            // disbanded alliance takes 2 and the one sorted second takes 3.
            std::int32_t place = 1;
            for (const Row& x : rows) {
                game::p_alliance_rank& row = ranking.ranks.emplace_back();
                row.id = x.id;
                row.allianceName = x.name;
                row.leaderName = x.leader;
                row.rank = place++;
                row.memberCount = x.members;
                row.power = x.power;
                row.level = x.level;
            }
            // The war's ranking: 凌云阁 of the own server, 醉仙楼 of server 12, then the own alliance.
            ranking.ranks_fight = {warRow(kJoinableId, "凌云阁", start::kOwnServer, 3200),
                                   warRow(5'500'000'000'001LL, "醉仙楼", 12, 2800)};
            // Outside an alliance the row is sent with id, area and score 0. The 3200 has to equal
            // the score of 凌云阁 in the list above, or the same alliance would show two results.
            ranking.ranks_fight_my = warRow(a ? a->id : 0, a ? a->name : "", a ? start::kOwnServer : 0,
                                            a && a->id == kJoinableId ? 3200 : 0);
            return okReply(r, ranking);
        }
        case 4: {
            const std::int32_t count = game::wire::read<game::cs_AllianceLog_fields>(in).count;
            if (!complete(in)) return refuse(result::kMalformed);
            if (!a) return refuse(alliance::kNoAlliance);
            std::vector<const AllianceLog*> logs;
            for (const AllianceLog& l : a->logs) logs.push_back(&l);
            // Newest first, with logs of the same second kept in the order they were written. The
            // alliance's own list is untouched.
            std::stable_sort(logs.begin(), logs.end(),
                             [](const AllianceLog* x, const AllianceLog* y) { return x->time > y->time; });
            // A negative count means no limit and 0 gives an empty list. With a count of 2 the
            // seeded logs give the handover at 1,699,993,000 and then the build at 1,699,992,000.
            if (count >= 0 && logs.size() > static_cast<std::size_t>(count))
                logs.resize(static_cast<std::size_t>(count));
            game::sc_AllianceLog reply;
            for (const AllianceLog* l : logs) {
                game::p_alliance_log& log = reply.logs.emplace_back();
                log.type = l->type;
                log.time = l->time;
                log.args = l->args;
            }
            return okReply(r, reply);
        }
        case 5: {
            const std::int64_t id = game::wire::read<game::cs_AllianceJoin_fields>(in).id;
            if (!complete(in)) return refuse(result::kMalformed);
            if (a) return refuse(alliance::kAlreadyMember);
            // The cooldown holds back applications as well as direct joins.
            if (ms.cdEndMs > nowMs) return refuse(alliance::kNotAllowed);
            Alliance* target = nullptr;
            // The id -1 asks for a random alliance. The first one open to joins is taken, and if
            // there is none the reply is still ok but nothing is joined; push 30037 is what marks
            // a real join.
            if (id == -1) {
                for (auto& [aid, x] : alliances_)
                    if (x.autoJoin && !target) target = &x;
                if (!target) return okEmpty();
            } else {
                auto it = alliances_.find(id);
                if (it == alliances_.end()) return refuse(alliance::kNoAlliance);
                target = &it->second;
                if (!target->autoJoin) {
                    // An earlier application of the same role is removed first, so a repeated
                    // request leaves one entry, with the new time, at the end of the list.
                    std::erase_if(target->applies, [&](const AllianceApply& x) { return x.id == role.id; });
                    target->applies.push_back(
                        {role.id, role.name, role.head, 1234567, start::kGrade, seconds(nowMs), false});
                    logInfo("alliance: " + role.name + " applied to " + std::to_string(target->id));
                    return okEmpty();
                }
            }
            join(accountId, role, *target, nowMs);
            pushesAfter.push_back(beginPush(30037).bytes());
            return okEmpty();
        }
        case 6: {
            const std::string name = in.ReadUTF();
            const std::string weixin = in.ReadUTF();
            const std::string qq = in.ReadUTF();
            const std::string password = in.ReadUTF();
            const std::string note = in.ReadUTF();
            const std::int8_t random = in.ReadByte();
            if (!complete(in)) return refuse(result::kMalformed);
            if (a) return refuse(alliance::kAlreadyMember);
            // The lengths are counted in bytes, not characters: a name of 24 bytes in UTF-8 holds
            // eight Chinese characters of three bytes each.
            if (password.size() < 6 || password.size() > 15) return refuse(alliance::kBadPassword);
            if (name.empty() || name.size() > 24) return refuse(alliance::kBadName);
            const std::int64_t cost = globalInt(globals::kAllianceCreateGold);
            // The charge comes after the other checks because it takes the gold at once; a request
            // refused for its name or password costs nothing. Its push goes out ahead of the
            // reply.
            if (!chargeGold(role.gold, cost, pushesBefore, kReasonAlliance)) return refuse(alliance::kNoGold);
            Alliance x;
            x.id = nextId_++;
            x.name = name;
            x.weixin = weixin;
            x.qq = qq;
            x.outnotice = note;
            x.password = password;
            x.autoJoin = random == 1;
            x.level = 1;
            // From here on the code must use the stored alliance through this reference, since
            // changes to the local copy would be lost.
            Alliance& made = alliances_[x.id] = x;
            join(accountId, role, made, nowMs);
            // join() has just appended the founder, so the last member is the one to make leader.
            made.members.back().position = 3;
            made.limit = limitTiers();
            made.limitPays = {{role.name, 0}};
            // A second player applies at once, so the leader's application list has an entry.
            made.applies.push_back(
                {nextApplicant_++, "西门吹雪", "head_nan03", 76543210, 5, seconds(nowMs), false});
            // This applicant is marked stale: approving it answers success false and adds no
            // member, which lets the client's failure path be seen.
            made.applies.push_back(
                {nextApplicant_++, "叶孤城", "head_nan01", 6543210, 4, seconds(nowMs), true});
            pushesAfter.push_back(beginPush(30041).bytes());
            logInfo("alliance: " + role.name + " created " + std::to_string(made.id) + " " + name);
            game::sc_AllianceCreate created;
            created.allianceid = made.id;
            return okReply(r, created);
        }
        case 7:
            if (!complete(in)) return refuse(result::kMalformed);
            if (!a) return refuse(alliance::kNoAlliance);
            // The leader has to hand over or dissolve the alliance instead, so leaving cannot take
            // its leader away.
            if (position == 3) return refuse(alliance::kNotAllowed);
            // Logged before leave(), which may erase the alliance.
            a->logs.push_back({4, seconds(nowMs), role.name});
            leave(accountId, role, nowMs);
            return okEmpty();
        case 8: {
            const std::int64_t memberId = in.ReadLong();
            const std::int32_t to = in.ReadInt();
            const std::string password = in.ReadUTF();
            if (!complete(in)) return refuse(result::kMalformed);
            if (!a) return refuse(alliance::kNoAlliance);
            auto target = std::find_if(a->members.begin(), a->members.end(),
                                       [&](const AllianceMember& m) { return m.id == memberId; });
            if (target == a->members.end()) return refuse(alliance::kNoMember);
            // A manager acts only on members of a lower position, which also rules out acting on
            // oneself. The value asked for runs from -1, expel, to 3, hand over the lead.
            if (position < 2 || target->position >= position || to > 3 || to < -1)
                return refuse(alliance::kNotAllowed);
            if (to == 3) {
                // The lead goes only from the leader to a member at position 2, and only with the
                // alliance's password; an alliance that has none cannot be handed over.
                if (position != 3 || target->position != 2) return refuse(alliance::kNotAllowed);
                if (a->password.empty() || password != a->password) return refuse(alliance::kBadPassword);
                target->position = 3;
                // The old leader steps down to 2 in the same request, so the alliance keeps a
                // single leader.
                me->position = 2;
                a->logs.push_back({5, seconds(nowMs), role.name + "&&" + target->name});
                return okEmpty();
            }
            if (to == -1) {
                // The log takes the name before the erase, which invalidates the iterator.
                a->logs.push_back({3, seconds(nowMs), role.name + "&&" + target->name});
                a->members.erase(target);
                return okEmpty();
            }
            target->position = to;
            a->logs.push_back(
                {2, seconds(nowMs), role.name + "&&" + target->name + "&&" + std::to_string(to)});
            return okEmpty();
        }
        case 9:
        // Approval and rejection carry the same single id and both take the application off the
        // list; they part after the erase.
        case 23: {
            const std::int64_t id = game::wire::read<game::cs_AllianceJoinAgree_fields>(in).id;
            if (!complete(in)) return refuse(result::kMalformed);
            if (!a || position < 2) return refuse(alliance::kNotAllowed);
            auto it = std::find_if(a->applies.begin(), a->applies.end(),
                                   [&](const AllianceApply& x) { return x.id == id; });
            if (it == a->applies.end()) return refuse(alliance::kNoMember);
            // A copy is needed because the erase below destroys the entry.
            const AllianceApply applicant = *it;
            a->applies.erase(it);
            if (r.command == 23) return okEmpty();
            game::sc_AllianceJoinAgree agreed;
            agreed.success = !applicant.stale;
            if (!applicant.stale) {
                AllianceMember m = npc(applicant.id, applicant.name, 0, applicant.power, 0);
                // npc() derived a head from the id; the member has to keep the one shown in the
                // application.
                m.head = applicant.head;
                a->members.push_back(m);
                a->logs.push_back({1, seconds(nowMs), applicant.name});
            }
            return okReply(r, agreed);
        }
        case 11: {
            const std::string password = in.ReadUTF();
            if (!complete(in)) return refuse(result::kMalformed);
            if (!a || position != 3) return refuse(alliance::kNotAllowed);
            if (password != a->password) return refuse(alliance::kBadPassword);
            // The id is copied because the alliance it sits in is about to be erased. Unlike
            // leave(), this sets no cooldown, so the former leader can join or create another
            // alliance at once.
            const std::int64_t id = a->id;
            ms.allianceId = 0;
            ms.pendingStatus = 0;
            role.allianceMember = false;
            alliances_.erase(id);
            pushesAfter.push_back(beginPush(30036).bytes());
            return okEmpty();
        }
        case 12: {
            const std::string password = in.ReadUTF();
            if (!complete(in)) return refuse(result::kMalformed);
            if (!a || position != 3) return refuse(alliance::kNotAllowed);
            if (password.size() < 6 || password.size() > 15) return refuse(alliance::kBadPassword);
            // Once a password is set, command 1 stops reporting status 4 to the leader.
            a->password = password;
            return okEmpty();
        }
        case 18: {
            const std::string name = game::wire::read<game::cs_AllianceRename_fields>(in).name;
            if (!complete(in)) return refuse(result::kMalformed);
            if (!a || position != 3) return refuse(alliance::kNotAllowed);
            if (name.empty() || name.size() > 24) return refuse(alliance::kBadName);
            a->name = name;
            return okEmpty();
        }
        case 19: {
            auto texts = game::wire::read<game::cs_AllianceChangeInfo_fields>(in);
            if (!complete(in)) return refuse(result::kMalformed);
            if (!a || position < 2) return refuse(alliance::kNotAllowed);
            a->weixin = std::move(texts.weixin);
            a->qq = std::move(texts.qq);
            a->innotice = std::move(texts.innotice);
            a->outnotice = std::move(texts.outnotice);
            return okEmpty();
        }
        case 20: {
            const bool on = game::wire::read<game::cs_AllianceAutoJoin_fields>(in).autoJoin;
            if (!complete(in)) return refuse(result::kMalformed);
            if (!a || position < 2) return refuse(alliance::kNotAllowed);
            // This flag decides whether command 5 lets a role in directly or files an application,
            // and whether the alliance can be picked for a random join.
            a->autoJoin = on;
            return okEmpty();
        }
        case 21:
            if (!complete(in)) return refuse(result::kMalformed);
            if (!a || position < 2) return refuse(alliance::kNotAllowed);
            a->applies.clear();
            return okEmpty();
        case 22: {
            if (!complete(in)) return refuse(result::kMalformed);
            if (!a || position < 2) return refuse(alliance::kNotAllowed);
            // The stale mark is not part of the reply, so the client learns of it only when it
            // approves the applicant.
            game::sc_AllianceApplyList list;
            for (const AllianceApply& x : a->applies) {
                game::p_alliance_apply& apply = list.applies.emplace_back();
                apply.id = x.id;
                apply.name = x.name;
                apply.head = x.head;
                apply.power = x.power;
                apply.level = x.level;
                apply.time = x.time;
            }
            return okReply(r, list);
        }
        case 27: {
            if (!complete(in)) return refuse(result::kMalformed);
            const std::int32_t now = seconds(nowMs);
            // Days are counted in UTC. At 1,699,990,000 the day number is 19675, so the end is
            // 19678 * 86400 = 1,700,179,200 and the countdown 189,200. The end moves on with the
            // clock, so the event does not run out while the sandbox is in use.
            const std::int32_t end = (now / 86400 + 3) * 86400;  // three midnights on
            game::sc_AllianceLimitList limit;
            limit.actid = alliance::kLimitActivity;
            limit.timeStart = end - 7 * 86400;
            limit.timeEnd = end;
            limit.countdown = a ? end - now : 0;
            // The empty list stands in outside an alliance. It keeps the loop below from running,
            // and with it the dereference of a null alliance.
            const std::vector<LimitLevel> none;
            const std::vector<LimitLevel>& levels = a ? a->limit : none;
            for (const LimitLevel& l : levels) {
                game::p_alliance_limit_level& level = limit.levels.emplace_back();
                level.levelID = l.levelID;
                const std::int64_t value = limitValue(l, *a, role);
                level.currentValue = static_cast<std::int32_t>(value);
                level.needValue = l.needValue;
                level.prizeID = l.prizeID;
                // Claims belong to the account and are not cleared by joining or leaving, so a
                // tier claimed in one alliance shows as claimed in the next.
                const bool claimed = std::count(ms.claimed.begin(), ms.claimed.end(), l.levelID) > 0;
                // 2 is claimed, 1 can be claimed and 0 is not reached. Command 28 accepts a tier
                // under the same conditions that give 1 here.
                level.status = claimed ? 2 : (value >= l.needValue ? 1 : 0);
                for (const auto& [name, time] : l.claims) {
                    game::p_alliance_limit_log_recieve& claim = level.logs_recieve.emplace_back();
                    claim.name = name;
                    claim.time = time;
                }
            }
            const std::vector<std::pair<std::string, std::int32_t>> pays =
                a ? paysOf(*a, role) : std::vector<std::pair<std::string, std::int32_t>>{};
            for (const auto& [name, money] : pays) {
                game::p_alliance_limit_log_pay& pay = limit.logs_pay.emplace_back();
                pay.name = name;
                // The position is looked up by name. A payer who is no longer a member matches
                // nobody, and the field keeps its initial value.
                for (const AllianceMember& m : a->members)
                    if (m.name == name) pay.position = m.position;
                pay.money = money;
            }
            return okReply(r, limit);
        }
        case 28: {
            const auto asked = game::wire::read<game::cs_AllianceLimitRecieve_fields>(in);
            const std::int32_t act = asked.activityID;
            const std::int32_t levelId = asked.levelID;
            if (!complete(in)) return refuse(result::kMalformed);
            if (!a || act != alliance::kLimitActivity) return refuse(alliance::kNoLevel);
            auto l = std::find_if(a->limit.begin(), a->limit.end(),
                                  [&](const LimitLevel& x) { return x.levelID == levelId; });
            // An unknown tier, one not reached and one already claimed share a single refusal
            // code. The end test has to come first, since the others read the tier.
            if (l == a->limit.end() || limitValue(*l, *a, role) < l->needValue ||
                std::count(ms.claimed.begin(), ms.claimed.end(), levelId) > 0)
                return refuse(alliance::kNoLevel);
            // The membership entry blocks a second claim; the entry in the tier feeds the list of
            // names that command 27 shows.
            ms.claimed.push_back(levelId);
            l->claims.push_back({role.name, seconds(nowMs)});
            (void)creditPrize(prizeOf(l->prizeID), purse);
            game::sc_AllianceLimitRecieve claimed;
            claimed.levelID = levelId;
            return okReply(r, claimed);
        }
        default:
            // serves() has already turned other commands away, so this is reached only if its list
            // grows without a case to match.
            return refuse(result::kNotHandled);
    }
}

// Plays one server event and returns its push, or nothing when the event does not fit the
// account's state or the kind is unknown.
std::optional<Bytes> AllianceReplies::push(const std::string& accountId, Role& role, const std::string& kind,
                                           std::int64_t nowMs) {
    AllianceMembership& ms = members_[accountId];
    Alliance* a = own(accountId);
    AllianceMember* me = a ? self(*a, role) : nullptr;
    // The one kind that needs an account outside an alliance, so it is handled before the check
    // below. It does not look at the cooldown, unlike command 5.
    if (kind == "join") {
        if (a) return std::nullopt;
        auto it = std::find_if(alliances_.begin(), alliances_.end(),
                               [](const auto& x) { return x.second.autoJoin; });
        if (it == alliances_.end()) return std::nullopt;
        join(accountId, role, it->second, nowMs);
        return beginPush(30037).bytes();
    }
    if (!a || !me) return std::nullopt;
    int id = 0;
    if (kind == "expel") {
        // The first member on the list is named as the one who expelled the player. The log has to
        // be written before leave(), which may erase the alliance.
        a->logs.push_back({3, seconds(nowMs), a->members.front().name + "&&" + role.name});
        leave(accountId, role, nowMs);
        // Command 1 will report this once as the reason the alliance is gone; a dissolved one
        // leaves 2 instead.
        ms.pendingStatus = 3;
        id = 30033;
    } else if (kind == "dissolve") {
        const std::int64_t aid = a->id;
        ms.allianceId = 0;
        ms.pendingStatus = 2;
        role.allianceMember = false;
        alliances_.erase(aid);
        id = 30036;
    } else if (kind == "leader") {
        // The old leader is lowered before the player is raised. In the other order the loop would
        // lower the player again.
        for (AllianceMember& m : a->members)
            if (m.position == 3) m.position = 2;
        me->position = 3;
        ms.newLeader = true;
        id = 30034;
    } else if (kind == "job") {
        // One step up for each push, from 0 to 1 to 2, and no further: the lead comes only through
        // the "leader" kind, and a leader stays at 3.
        me->position = me->position == 3 ? 3 : std::min(2, me->position + 1);
        id = 30038;
    } else if (kind == "level") {
        // The level stops at 12, but the log and the push still go out there.
        a->level = std::min(12, a->level + 1);
        a->logs.push_back({9, seconds(nowMs), std::to_string(a->level)});
        id = 30039;
    } else if (kind == "build") {
        // Only a log entry is added; the alliance's experience and money stay as they are.
        a->logs.push_back({6, seconds(nowMs), a->members.front().name + "&&2&&50&&50&&50"});
        id = 30040;
    } else if (kind == "apply") {
        a->applies.push_back({nextApplicant_++, "花满楼", "head_nan02", 3456789, 3, seconds(nowMs), false});
        id = 30041;
    } else if (kind == "limit") {
        // The extra goes to each tier alike. In a new alliance without top-ups, three pushes bring
        // the total to 3000 and open the first tier.
        for (LimitLevel& l : a->limit) l.currentValue += 1000;
        id = 30046;
    } else {
        return std::nullopt;
    }
    return beginPush(id).bytes();
}

}  // namespace sandbox
