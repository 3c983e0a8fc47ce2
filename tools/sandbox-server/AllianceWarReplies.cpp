/*
 * Each account has its own war, which runs through four timed states in an endless cycle counted
 * from its start moment. No timer drives it: every request first brings the war up to date
 * (earlier meetings, a cleared dispatch, the fight, a push when the state has changed) and only
 * then is its command answered. The fight is a plain calculation on two line-ups, so a meeting
 * stores its line-ups and duels, and per-member statistics are worked out again when asked for.
 * Dispatch and boxes shape the player's own entry, which the next fight picks up.
 */
#include "AllianceWarReplies.h"

#include "Purse.h"
#include "Records.h"
#include "SandboxLog.h"

#include <algorithm>
#include <deque>

namespace sandbox {

static_assert(alliancewar::kOwnArea == start::kOwnServer, "the war stands the role on its own server");

using namespace alliancewar;

namespace {

// stateAt and moveTo each list these four lengths in the same order; a state added or reordered
// has to change in all three places, or the cycle and the states drift apart.
constexpr std::int64_t kCycleMs = kDispatchMs + kMatchedMs + kFinishedMs + kClosedMs;
// Powers need 64 bits: this one already exceeds the 2'147'483'647 an int32 can hold.
constexpr std::int64_t kPlayerPower = 3'200'000'000LL;
constexpr std::int64_t kAmbushPower = 1'250'000'000LL;
constexpr std::int32_t kAlliancePrize = 30102;
constexpr std::int32_t kPersonalPrize = 30103;
// What a claim grants: the items of those two t_prize rows, (sid, count).
const std::vector<std::pair<std::int32_t, std::int32_t>> kAllianceItems{
    {5511, 1}, {5512, 1}, {5513, 1}, {5201, 5}, {5211, 5}, {5221, 5}, {5301, 2}};
const std::vector<std::pair<std::int32_t, std::int32_t>> kPersonalItems{
    {5521, 1}, {5522, 1}, {5523, 1}, {5531, 1}, {5532, 1}};
constexpr std::int64_t kAllianceExp = 5'000'000'000LL;
constexpr std::int64_t kPersonalExp = 12'000;
const char* const kEnemyName = "九霄殿";
constexpr std::int32_t kEnemyLevel = 6;

// Each command calls this after its last read and breaks out of the switch when it is false, which
// leads to the common malformed reply at the end of answer.
bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

// The position bonus in ten-thousandths: leader, deputy, elite, member.
std::int32_t officeBonus(std::int32_t position) {
    // The position is the index, so 3 has the highest bonus, 1500 or 15 percent. A position
    // outside 0 to 3 gets no bonus instead of a read past the table.
    static constexpr std::int32_t kBonus[] = {0, 300, 900, 1500};
    return position >= 0 && position <= 3 ? kBonus[position] : 0;
}

// A box other than the ambush one raises the fighter's strength by 1000 ten-thousandths. The
// ambush box gives no such rise, since its gain is the second retainer passed in extra and
// extraPower. Position 3 may win three duels before it leaves, the others two.
WarFighter fighter(std::int32_t position, const char* name, std::int32_t menke, std::int64_t power,
                   std::int32_t box = 0, std::int32_t extra = 0, std::int64_t extraPower = 0) {
    WarFighter f;
    f.position = position;
    f.name = name;
    f.menkeID = menke;
    f.power = power;
    f.usedItems = box;
    f.menkeIDExtra = extra;
    f.powerExtra = extraPower;
    f.additionOffice = officeBonus(position);
    f.additionInc = box != 0 && box != kAmbushBox ? 1000 : 0;
    f.additionDec = box == 5805 ? 500 : 0;
    f.fightCount = position == 3 ? 3 : 2;
    return f;
}

// The player's allies: nine, so that with the player the alliance reaches the ten that take part.
std::vector<WarFighter> allies() {
    return {
        fighter(2, "司马青云", 1108, 5'000'000'000LL, 5801), fighter(1, "欧阳明月", 1109, 1'800'000'000LL),
        fighter(1, "诸葛流云", 1110, 1'500'000'000LL),       fighter(0, "东方既白", 1111, 900'000'000LL),
        fighter(0, "南宫长歌", 1112, 850'000'000LL),         fighter(0, "西门晚照", 1113, 800'000'000LL),
        fighter(0, "北堂春生", 1114, 750'000'000LL),         fighter(0, "令狐秋水", 1108, 700'000'000LL),
        fighter(0, "皇甫清风", 1109, 650'000'000LL)};
}
// The line-up is the same for every meeting, so the outcome depends on the player's side alone.
// The first enemy brings a second retainer and therefore enters the fight twice.
std::vector<WarFighter> enemies() {
    return {fighter(3, "慕容雪", 1101, 4'000'000'000LL, kAmbushBox, 1104, 1'000'000'000LL),
            fighter(0, "上官飞燕", 1106, 2'500'000'000LL), fighter(1, "独孤求败", 1107, 3'000'000'000LL)};
}

// The player's ambush retainer: one of the starting retainers other than the dispatched one.
std::int32_t ambushFor(std::int32_t dispatched) {
    // Moving on to the next id keeps one retainer from standing in the line-up as both the
    // dispatched one and the ambush.
    return dispatched == kAmbushRetainer ? kAmbushRetainer + 1 : kAmbushRetainer;
}

// Multiplies before dividing, because the bonus sum divided by 10000 first would be cut to 0. The
// first enemy has 4'000'000'000 and 1500 from its position, which makes 4'600'000'000; its second
// retainer's 1'000'000'000 becomes 1'150'000'000 by the same bonus.
std::int64_t hpOf(const WarFighter& f, bool extra) {
    const std::int64_t base = extra ? f.powerExtra : f.power;
    return base + base * (f.additionOffice + f.additionInc) / 10000;
}

// Both vectors are indexed by the member's place in the line-up, not by its place in the queue, so
// a second retainer's wins and damage count for the member who brought it.
struct Stats {
    std::vector<std::int32_t> wins;
    std::vector<std::int64_t> damage;
};

// Fights the meeting; each side's per-member wins and damage go to the stats given, and whether
// the left side still has fighters to send when the other has none to leftStands.
std::vector<std::pair<std::int64_t, std::int64_t>> fightWithStats(const std::vector<WarFighter>& left,
                                                                  const std::vector<WarFighter>& right,
                                                                  Stats* leftStats, Stats* rightStats,
                                                                  bool* leftStands = nullptr) {
    struct Live {
        std::size_t member;
        std::int64_t hp;
        std::int32_t wins = 0;
        std::int32_t count;
    };
    // A second retainer stands directly behind its owner, with hp and permitted wins of its own.
    // At least one win is allowed, so a fightCount of 0 still gives an entry that can fight.
    auto queue = [](const std::vector<WarFighter>& side) {
        std::deque<Live> q;
        for (std::size_t i = 0; i < side.size(); ++i) {
            const std::int32_t count = std::max(1, side[i].fightCount);
            q.push_back({i, hpOf(side[i], false), 0, count});
            if (side[i].menkeIDExtra > 0) q.push_back({i, hpOf(side[i], true), 0, count});
        }
        return q;
    };
    std::deque<Live> a = queue(left), b = queue(right);
    Stats scratchA{std::vector<std::int32_t>(left.size()), std::vector<std::int64_t>(left.size())};
    Stats scratchB{std::vector<std::int32_t>(right.size()), std::vector<std::int64_t>(right.size())};
    std::vector<std::pair<std::int64_t, std::int64_t>> duels;
    // Every duel takes the smaller hp from both fighters, so at least one of them drops to 0 and
    // leaves. That is what ends the loop.
    while (!a.empty() && !b.empty()) {
        Live& x = a.front();
        Live& y = b.front();
        // A player's retainer without a box has 3'200'000'000 and meets the first enemy's
        // 4'600'000'000: both lose 3'200'000'000, the duel is stored as 0 and 1'400'000'000, and
        // the enemy stays in front with what is left.
        const std::int64_t dealt = std::min(x.hp, y.hp);
        scratchA.damage[x.member] += dealt;
        scratchB.damage[y.member] += dealt;
        x.hp -= dealt;
        y.hp -= dealt;
        // The result has to be stored before the queues are settled, since settling may remove the
        // very entries x and y refer to.
        duels.emplace_back(x.hp, y.hp);
        auto settle = [](std::deque<Live>& q, Stats& s) {
            Live& f = q.front();
            // A fighter with hp left has won the duel and stays in front until its permitted wins
            // are used up; then it leaves even with hp remaining. Lost hp is not restored between
            // duels. After a tie both have 0, so both leave and neither gets a win.
            if (f.hp > 0) {
                ++s.wins[f.member];
                if (++f.wins < f.count) return;
            }
            q.pop_front();
        };
        settle(a, scratchA);
        settle(b, scratchB);
    }
    // When both queues run empty together the left side does not stand, so meet counts an even
    // fight as lost for the player's alliance.
    if (leftStands) *leftStands = !a.empty();
    if (leftStats) *leftStats = std::move(scratchA);
    if (rightStats) *rightStats = std::move(scratchB);
    return duels;
}

// Adds up bare powers with second retainers but without bonuses, so the sum is lower than the hp
// the side fights with whenever a member has a bonus.
std::int64_t powerOf(const std::vector<WarFighter>& side) {
    std::int64_t sum = 0;
    for (const WarFighter& f : side) sum += f.power + f.powerExtra;
    return sum;
}

// The player's alliance is always the left side, whoever wins; the winner and loser fields are
// filled from ownWon. The fight sets ownWon, so it has to run before the lines that read it.
WarMeeting meet(std::int64_t ownId, const std::string& ownName, std::vector<WarFighter> left,
                std::int64_t timeMs) {
    WarMeeting m;
    m.left = std::move(left);
    m.right = enemies();
    // The side with fighters left to send wins, though it may have lost the last duel: the
    // opponent's last fighter can win it and then leave after its permitted wins.
    m.duels = fightWithStats(m.left, m.right, nullptr, nullptr, &m.ownWon);
    m.winId = m.ownWon ? ownId : kEnemyAllianceId;
    m.winArea = m.ownWon ? kOwnArea : kEnemyArea;
    m.loseArea = m.ownWon ? kEnemyArea : kOwnArea;
    m.winName = m.ownWon ? ownName : kEnemyName;
    m.loseName = m.ownWon ? kEnemyName : ownName;
    m.winPower = m.ownWon ? powerOf(m.left) : powerOf(m.right);
    m.timeMs = timeMs;
    m.score = m.ownWon ? 12 : 4;
    return m;
}

// The name goes out only for a claimed award. It is the requester's own, since the claims are kept
// per account.
void writeAwardItem(host::ByteBuffer& out, bool got, const std::string& who, std::int64_t exp,
                    std::int32_t prize) {
    out.WriteBoolean(true);
    out.WriteBoolean(got);
    out.WriteUTF(got ? who : "");
    out.WriteLong(exp);
    out.WriteInt(prize);
}

// An area of 0 stands for a side that is not shown: the fields chosen here then become 0 or empty,
// and the caller passes an empty name and member list to match.
void writeWaitingSide(host::ByteBuffer& out, std::int64_t id, std::int32_t area, const std::string& name,
                      const std::vector<WarFighter>& members, const char* head) {
    out.WriteLong(id);
    out.WriteUTF(head);
    out.WriteInt(area > 0 ? 8 : 0);
    out.WriteInt(0);
    out.WriteUTF(area > 0 ? "1,3" : "");
    out.WriteInt(area);
    out.WriteUTF(name);
    out.WriteShort(static_cast<std::int16_t>(members.size()));
    for (const WarFighter& f : members) {
        out.WriteInt(f.position);
        out.WriteUTF(f.name);
    }
}

// Powers are sent bare, with the bonuses beside them in ten-thousandths, while the duels that
// follow in the reply hold hp with the bonuses already counted.
void writeReviewSide(host::ByteBuffer& out, std::int32_t area, const std::string& name,
                     const std::vector<WarFighter>& members) {
    out.WriteInt(area);
    out.WriteUTF(name);
    out.WriteLong(powerOf(members));
    out.WriteShort(static_cast<std::int16_t>(members.size()));
    for (const WarFighter& f : members) {
        out.WriteInt(f.position);
        out.WriteUTF(f.name);
        out.WriteInt(f.menkeID);
        out.WriteInt(f.menkeIDExtra);
        out.WriteInt(f.usedItems);
        out.WriteLong(f.power);
        out.WriteLong(f.powerExtra);
        out.WriteInt(f.additionOffice);
        out.WriteInt(f.additionInc);
        out.WriteInt(f.additionDec);
        out.WriteInt(f.fightCount);
    }
}

// Sorts indices instead of members, because the statistics are found by line-up index; they must
// come from a fight of this same member list. Members with equal damage keep their line-up order.
void writeRankSide(host::ByteBuffer& out, std::int32_t area, const std::string& name,
                   const std::vector<WarFighter>& members, const Stats& stats) {
    std::vector<std::size_t> order(members.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return stats.damage[x] > stats.damage[y]; });
    out.WriteInt(area);
    out.WriteUTF(name);
    out.WriteShort(static_cast<std::int16_t>(members.size()));
    for (std::size_t i : order) {
        out.WriteUTF(members[i].name);
        out.WriteInt(stats.wins[i]);
        out.WriteLong(stats.damage[i]);
    }
}

}  // namespace

// Takes only these seven commands of the block; for the others answer returns nullopt.
bool AllianceWarReplies::serves(const Request& r) {
    return r.block == 8100 && r.command >= 30 && r.command <= 36;
}

std::pair<std::int32_t, std::int64_t> AllianceWarReplies::stateAt(const AllianceWar& war,
                                                                  std::int64_t nowMs) {
    std::int64_t into = (nowMs - war.startMs) % kCycleMs;
    // The remainder is negative for a moment before the war's start; adding one cycle brings it
    // back into range.
    if (into < 0) into += kCycleMs;
    const std::int64_t lengths[] = {kDispatchMs, kMatchedMs, kFinishedMs, kClosedMs};
    for (std::int32_t s = 0; s < 4; ++s) {
        // A moment exactly on a border belongs to the later state: when into equals kDispatchMs
        // the result is state 1 with all of kMatchedMs left. The time left is therefore never 0
        // here.
        if (into < lengths[s]) return {s, lengths[s] - into};
        into -= lengths[s];
    }
    // The lengths add up to the cycle and into is smaller than that, so the loop has already
    // returned.
    return {3, 0};
}

std::vector<std::pair<std::int64_t, std::int64_t>> AllianceWarReplies::fight(
    const std::vector<WarFighter>& left, const std::vector<WarFighter>& right) {
    return fightWithStats(left, right, nullptr, nullptr);
}

// Shifts the start of every war known so far and returns how many there are; an account without a
// request yet has none. The state must be 0 to 3, as it counts the lengths to add up.
int AllianceWarReplies::moveTo(std::int32_t state, std::int64_t nowMs) {
    const std::int64_t lengths[] = {kDispatchMs, kMatchedMs, kFinishedMs, kClosedMs};
    std::int64_t into = 1000;  // a second into the state, within the running war
    for (std::int32_t s = 0; s < state; ++s) into += lengths[s];
    for (auto& [account, war] : wars_) {
        const std::int64_t cycle = (nowMs - war.startMs) / kCycleMs;
        // Keeps the number of the running cycle, so the dispatch is not cleared and a meeting
        // already fought is not fought again. Each war tells its client about the new state with
        // its next request.
        war.startMs = nowMs - cycle * kCycleMs - into;
    }
    return static_cast<int>(wars_.size());
}

// An account's war begins with its first request, so it opens in state 0 with the whole dispatch
// time ahead.
AllianceWar& AllianceWarReplies::of(const std::string& accountId, std::int64_t nowMs) {
    auto [it, fresh] = wars_.try_emplace(accountId);
    if (fresh) it->second.startMs = nowMs;
    return it->second;
}

std::optional<Bytes> AllianceWarReplies::answer(const std::string& accountId, const std::string& playerName,
                                                std::int64_t allianceId, const std::string& allianceName,
                                                Request& r, std::int64_t nowMs, Purse& purse,
                                                std::vector<Bytes>& pushes, std::int32_t position) {
    if (!serves(r)) return std::nullopt;
    // Checked before the war is looked up, so a role without an alliance does not start one.
    if (allianceId == 0) {
        logInfo("alliance war request " + std::to_string(r.command) + " refused: the role is in no alliance");
        return beginReply(r, kNoAlliance).bytes();
    }
    const std::int64_t ownId = allianceId;
    const std::string& ownName = allianceName;
    const std::string me = playerName.empty() ? "无名氏" : playerName;
    AllianceWar& war = of(accountId, nowMs);
    if (war.meetings.empty()) {
        // Two meetings of earlier wars, so the log and the replay have something from the start.
        war.meetings.push_back(meet(ownId, ownName, allies(), nowMs - 2 * kCycleMs));
        std::vector<WarFighter> stronger = allies();
        stronger.push_back(fighter(3, me.c_str(), 1008, 9'000'000'000LL));
        war.meetings.push_back(meet(ownId, ownName, stronger, nowMs - kCycleMs));
    }
    const std::int64_t cycle = (nowMs - war.startMs) / kCycleMs;
    const auto [state, leftMs] = stateAt(war, nowMs);
    // Has to come before the fight below; otherwise a retainer sent in an earlier war would take
    // part in this one.
    if (war.dispatchCycle != cycle) {
        // A new war: the dispatch starts empty; the last meeting's awards stay claimable.
        war.menkeID = 0;
        war.usedItem = 0;
        war.dispatchCycle = cycle;
    }
    // Built afresh from the current dispatch at each call. A dispatched retainer goes to the front
    // and so fights first; without one the nine allies stand alone.
    auto own = [&] {
        std::vector<WarFighter> side = allies();
        if (war.menkeID > 0) {
            const bool ambush = war.usedItem == kAmbushBox;
            side.insert(side.begin(),
                        fighter(0, me.c_str(), war.menkeID, kPlayerPower, war.usedItem,
                                ambush ? ambushFor(war.menkeID) : 0, ambush ? kAmbushPower : 0));
        }
        return side;
    };
    // The fight takes place once per cycle, at the first request that finds state 2 or 3, and
    // war.cycle records that it is done. The claims reopen only here, which is why the last awards
    // can still be taken while the next dispatch runs.
    if (state >= 2 && war.cycle != cycle) {
        // In state 2 the meeting is dated back to the start of that state: a request one second
        // into it has kFinishedMs - 1000 left, so the time becomes nowMs - 1000.
        war.meetings.push_back(meet(ownId, ownName, own(), nowMs - (state == 2 ? kFinishedMs - leftMs : 0)));
        war.cycle = cycle;
        war.claimedAlliance = war.claimedPersonal = false;
    }
    // The first request has no earlier state (-1) to compare with and pushes nothing. Several
    // changes between two requests give a single push, for the state reached now.
    if (war.lastState != -1 && war.lastState != state) {
        host::ByteBuffer push = beginPush(30047);
        push.WriteBoolean(state != 3);
        pushes.push_back(push.bytes());
    }
    war.lastState = state;

    // The list was filled above if it was empty, so back() has an entry.
    const WarMeeting& last = war.meetings.back();
    switch (r.command) {
        case 30: {
            if (!complete(r.fields)) break;
            host::ByteBuffer out = beginReply(r, 0);
            out.WriteInt(state);
            out.WriteInt(static_cast<std::int32_t>(leftMs / 1000));
            // Filled only in states 0 and 2, the same two in which command 36 accepts a claim.
            out.WriteInt(state == 0 || state == 2 ? static_cast<std::int32_t>(leftMs / 1000) : 0);
            writeAwardItem(out, war.claimedAlliance, me, kAllianceExp, kAlliancePrize);
            writeAwardItem(out, war.claimedPersonal, me, kPersonalExp, kPersonalPrize);
            const std::vector<WarFighter> side = own();
            out.WriteLong(powerOf(side));
            out.WriteInt(war.menkeID);
            // Uses the same condition as own(), so the second retainer named here is the one in
            // the member list below.
            out.WriteInt(war.menkeID > 0 && war.usedItem == kAmbushBox ? ambushFor(war.menkeID) : 0);
            out.WriteLong(war.menkeID > 0 ? kPlayerPower : 0);
            out.WriteInt(war.usedItem);
            out.WriteShort(static_cast<std::int16_t>(side.size()));
            for (const WarFighter& f : side) {
                out.WriteInt(f.position);
                out.WriteUTF(f.name);
                out.WriteInt(f.menkeID);
                out.WriteInt(f.menkeIDExtra);
                out.WriteLong(f.power);
                out.WriteLong(f.powerExtra);
                out.WriteInt(f.usedItems);
            }
            // Both sides are shown only in states 1 and 2; in the others each is written with
            // zeros and empty texts, because the layout has no way to leave a side out.
            const bool matched = state == 1 || state == 2;
            out.WriteInt(0);
            writeWaitingSide(out, ownId, matched ? kOwnArea : 0, matched ? ownName : "",
                             matched ? side : std::vector<WarFighter>{}, matched ? "head_nan01" : "");
            writeWaitingSide(out, matched ? kEnemyAllianceId : 0, matched ? kEnemyArea : 0,
                             matched ? kEnemyName : "", matched ? enemies() : std::vector<WarFighter>{},
                             matched ? "head_nv02" : "");
            out.WriteInt(last.ownWon ? 1 : 0);
            out.WriteInt(last.score);
            out.WriteBoolean(false);
            out.WriteInt(kEnemyArea);
            out.WriteUTF(kEnemyName);
            out.WriteInt(kEnemyLevel);
            return out.bytes();
        }
        case 31:
        case 34: {
            const std::int64_t id = r.fields.ReadLong();
            if (!complete(r.fields)) break;
            // Searches from the newest meeting back. The player's own alliance id takes the newest
            // one whether won or lost; another id takes the newest meeting that alliance won.
            auto it = std::find_if(war.meetings.rbegin(), war.meetings.rend(),
                                   [&](const WarMeeting& m) { return id == ownId || m.winId == id; });
            if (it == war.meetings.rend()) return beginReply(r, kNoMeeting).bytes();
            const WarMeeting& m = *it;
            host::ByteBuffer out = beginReply(r, 0);
            if (r.command == 34) {
                writeReviewSide(out, kOwnArea, ownName, m.left);
                writeReviewSide(out, kEnemyArea, kEnemyName, m.right);
                out.WriteShort(static_cast<std::int16_t>(m.duels.size()));
                for (const auto& [hp1, hp2] : m.duels) {
                    out.WriteLong(hp1);
                    out.WriteLong(hp2);
                }
                return out.bytes();
            }
            // The statistics are not stored with the meeting. The fight has no chance in it, so
            // running the stored line-ups again gives the same duels and the same numbers.
            Stats ls, rs;
            fightWithStats(m.left, m.right, &ls, &rs);
            // The winner's side comes first here, while command 34 always writes the player's side
            // first to match the order of hp in each duel.
            if (m.ownWon) {
                writeRankSide(out, kOwnArea, ownName, m.left, ls);
                writeRankSide(out, kEnemyArea, kEnemyName, m.right, rs);
            } else {
                writeRankSide(out, kEnemyArea, kEnemyName, m.right, rs);
                writeRankSide(out, kOwnArea, ownName, m.left, ls);
            }
            return out.bytes();
        }
        case 32: {
            const std::int32_t count = r.fields.ReadInt();
            if (!complete(r.fields)) break;
            // A negative count asks for all meetings, and a larger one than there are is cut down.
            // The negative case must be split off first, since converted to an unsigned size it
            // would turn into a huge number.
            const std::size_t n =
                count < 0 ? war.meetings.size() : std::min<std::size_t>(war.meetings.size(), count);
            host::ByteBuffer out = beginReply(r, 0);
            out.WriteShort(static_cast<std::int16_t>(n));
            for (std::size_t i = 0; i < n; ++i) {
                // Newest first: with two meetings, i = 0 reads index 1.
                const WarMeeting& m = war.meetings[war.meetings.size() - 1 - i];
                out.WriteLong(m.winId);
                out.WriteInt(m.winArea);
                out.WriteUTF(m.winName);
                out.WriteLong(m.winPower);
                out.WriteInt(m.loseArea);
                out.WriteUTF(m.loseName);
                out.WriteLong(m.timeMs);
                out.WriteInt(m.score);
            }
            return out.bytes();
        }
        case 33: {
            const bool send = r.fields.ReadBoolean();
            const std::int32_t menke = r.fields.ReadInt();
            if (!complete(r.fields)) break;
            if (state != 0) return beginReply(r, kWrongState).bytes();
            if (send && menke <= 0) return beginReply(r, kNotDispatched).bytes();
            if (!send && war.menkeID == 0) return beginReply(r, kNotDispatched).bytes();
            // A second dispatch simply replaces the retainer. The box is left as it is, so after a
            // withdrawal it serves the next retainer sent in the same war.
            war.menkeID = send ? menke : 0;
            logInfo("alliance war: retainer " + std::to_string(menke) +
                    (send ? " dispatched" : " withdrawn"));
            return beginReply(r, 0).bytes();
        }
        case 35: {
            const std::int32_t item = r.fields.ReadInt();
            if (!complete(r.fields)) break;
            if (state != 0) return beginReply(r, kWrongState).bytes();
            if (item < 5801 || item > 5806) return beginReply(r, kUnknownBox).bytes();
            if (war.usedItem != 0) return beginReply(r, kBoxUsed).bytes();
            if (war.menkeID == 0) return beginReply(r, kNotDispatched).bytes();
            // A box is used up: one the account does not hold is refused, as the server does.
            if (!purse.chargeItem(item, 1)) return beginReply(r, kShortOfItems).bytes();
            war.usedItem = item;
            return beginReply(r, 0).bytes();
        }
        case 36: {
            const std::int32_t way = r.fields.ReadInt();
            if (!complete(r.fields)) break;
            if (state != 0 && state != 2) return beginReply(r, kWrongState).bytes();
            // 1 the alliance award, 0 the personal one; no other kind claims either.
            if (way != 0 && way != 1) return beginReply(r, kUnknownAward).bytes();
            // A reference, so that setting it below marks the chosen award and leaves the other
            // open.
            bool& claimed = way == 1 ? war.claimedAlliance : war.claimedPersonal;
            if (claimed) return beginReply(r, kClaimed).bytes();
            // Only positions 2 and 3 may take the alliance award; the personal one is open to
            // every position.
            if (way == 1 && position < 2) return beginReply(r, result::kNotLeader).bytes();
            claimed = true;
            pushes.push_back(itemGainPush(way == 1 ? kAllianceItems : kPersonalItems));
            logInfo("alliance war: the " + std::string(way == 1 ? "alliance" : "personal") +
                    " award claimed");
            return beginReply(r, 0).bytes();
        }
        default:
            break;
    }
    // Reached when a command's fields do not fit: serves lets in only 30 to 36, and each has a
    // case. The command itself has changed nothing by then, though the war's update and its push
    // above still stand.
    logError("alliance war request " + std::to_string(r.command) + " has missing or extra fields");
    return beginReply(r, result::kMalformed).bytes();
}

}  // namespace sandbox
