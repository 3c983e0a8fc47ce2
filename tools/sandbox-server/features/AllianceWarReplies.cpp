/*
 * Answers the alliance war requests from a clock and a stored record per account, with no timer
 * running. The elapsed time since a war's startMs gives both a cycle number and one of four
 * states, and answer() brings the record up to date before it looks at the command. That catch-up
 * empties the dispatch for a new cycle, fights the cycle's meeting once the finished state is
 * reached, and queues a push when the state has changed, in this order. A meeting keeps both
 * line-ups and the duels, so the log, the review and the rank are all built from the stored
 * meetings.
 */
#include "AllianceWarReplies.h"

#include "Prizes.h"
#include "Purse.h"
#include "Awards.h"
#include "NewRole.h"
#include "SandboxLog.h"

#include "client/common/allianceWarRules.h"
#include "client/message/alliance/allianceFightMsgs.h"

#include <algorithm>
#include <deque>

namespace sandbox {

// The review and the rank send kOwnArea as the role's area, so a role created on another server
// number would not find its own side there; a mismatch stops the build.
static_assert(alliancewar::kOwnArea == start::kOwnServer, "the war stands the role on its own server");

using namespace alliancewar;

namespace {

// One whole war. The lengths stand in state order 0 to 3, and stateAt() and moveTo() repeat the
// same order in their tables, so a state added or moved has to change in all three places.
constexpr std::int64_t kCycleMs = kDispatchMs + kMatchedMs + kFinishedMs + kClosedMs;
// The t_prize rows the award window lists in its slots, which a claim credits.
constexpr std::int32_t kAlliancePrize = 30102;
constexpr std::int32_t kPersonalPrize = 30103;
// Past 32 bits, so every field and sum it goes through has to be 64-bit.
constexpr std::int64_t kAllianceExp = 5'000'000'000LL;
constexpr std::int64_t kPersonalExp = 12'000;
const char* const kEnemyName = "九霄殿";
// Sets the opponents' position bonuses in meet() as well as the level the entry reply shows, so
// the two agree.
constexpr std::int32_t kEnemyLevel = 6;

// Builds a fighter before any position bonus: additionOffice is left for takeOffices(), which has
// to run before the fight counts hit points.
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
    // In ten-thousandths: any box other than the ambush one adds 1000, a tenth of the power. The
    // ambush box adds no percentage; its gain is the second retainer passed in extra.
    f.additionInc = box != 0 && box != kAmbushBox ? 1000 : 0;
    f.additionDec = box == 5805 ? 500 : 0;
    // How many duels the fighter may win before stepping down: three for position 3, two for the
    // rest.
    f.fightCount = position == 3 ? 3 : 2;
    return f;
}

// The player's allies: nine, so that with the player the alliance reaches the ten that take part.
std::vector<WarFighter> allies() {
    // The order here is the order of fighting, strongest first; own() and the seeded meeting put
    // the player in front of it.
    return {
        fighter(2, "司马青云", 1108, 5'000'000'000LL, 5801), fighter(1, "欧阳明月", 1109, 1'800'000'000LL),
        fighter(1, "诸葛流云", 1110, 1'500'000'000LL),       fighter(0, "东方既白", 1111, 900'000'000LL),
        fighter(0, "南宫长歌", 1112, 850'000'000LL),         fighter(0, "西门晚照", 1113, 800'000'000LL),
        fighter(0, "北堂春生", 1114, 750'000'000LL),         fighter(0, "令狐秋水", 1108, 700'000'000LL),
        fighter(0, "皇甫清风", 1109, 650'000'000LL)};
}
// Three members but four entries in the fight, since the first brings a second retainer with its
// own hit points. Position 3 lets each of those two win three duels.
std::vector<WarFighter> enemies() {
    return {fighter(3, "慕容雪", 1101, 4'000'000'000LL, kAmbushBox, 1104, 1'000'000'000LL),
            fighter(0, "上官飞燕", 1106, 2'500'000'000LL), fighter(1, "独孤求败", 1107, 3'000'000'000LL)};
}

// The player's ambush retainer: one of the starting retainers other than the dispatched one.
std::int32_t ambushFor(std::int32_t dispatched) {
    // The result always differs from the retainer passed in: with kAmbushRetainer itself
    // dispatched the next id is taken, with any other kAmbushRetainer.
    return dispatched == kAmbushRetainer ? kAmbushRetainer + 1 : kAmbushRetainer;
}

// Hit points are the power raised by the position and box bonuses. A power of 1,000,000,000 with
// additionOffice 0 and additionInc 1000 gives 1,100,000,000. The product is taken before the
// division, so small powers keep their bonus up to the final rounding down.
std::int64_t hpOf(const WarFighter& f, bool extra) {
    const std::int64_t base = extra ? f.powerExtra : f.power;
    return base + base * (f.additionOffice + f.additionInc) / 10000;
}

// Both lists run parallel to the side's member list: index i here is member i there, whichever of
// the member's retainers fought.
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
    // One retainer in the queue. It holds its own copy of the hit points, so the line-ups stay
    // unchanged and can be fought again with the same result.
    struct Live {
        std::size_t member;
        std::int64_t hp;
        std::int32_t wins = 0;
        std::int32_t count;
    };
    // Turns a side into its fighting order. An ambush retainer stands directly behind its member's
    // first one and carries the same member index, so the wins and damage of both add up on one
    // member. A fightCount below 1 is taken as 1.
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
    // Each duel brings at least one of the two to zero and so removes it, which is what ends the
    // loop.
    while (!a.empty() && !b.empty()) {
        Live& x = a.front();
        Live& y = b.front();
        // Both lose the hit points of the weaker. With 50 against 30, each side is credited 30
        // damage and the duel is recorded as 20 and 0; with equal hit points both fall.
        const std::int64_t dealt = std::min(x.hp, y.hp);
        scratchA.damage[x.member] += dealt;
        scratchB.damage[y.member] += dealt;
        x.hp -= dealt;
        y.hp -= dealt;
        duels.emplace_back(x.hp, y.hp);
        // Decides whether the front fighter stays. One with hit points left gains a win and
        // remains in front, wounded, until its permitted wins are reached; one at zero leaves
        // without a win. With a count of 2, a fighter is gone after its second win however strong
        // it still is.
        auto settle = [](std::deque<Live>& q, Stats& s) {
            Live& f = q.front();
            if (f.hp > 0) {
                ++s.wins[f.member];
                if (++f.wins < f.count) return;
            }
            q.pop_front();
        };
        // x and y may refer to removed fighters from here on, so the duel has to be recorded
        // before this.
        settle(a, scratchA);
        settle(b, scratchB);
    }
    // False too when both queues ran out together.
    if (leftStands) *leftStands = !a.empty();
    if (leftStats) *leftStats = std::move(scratchA);
    if (rightStats) *rightStats = std::move(scratchB);
    return duels;
}

// Plain power of both retainers, without the position and box bonuses, so a side's total shown in
// the replies can be lower than the hit points it fought with.
std::int64_t powerOf(const std::vector<WarFighter>& side) {
    std::int64_t sum = 0;
    for (const WarFighter& f : side) sum += f.power + f.powerExtra;
    return sum;
}

// The winner as the replay shows it: the side whose fighter was not knocked out in the last
// duel, even when the loser still had fighters to send (the winner's last fighter may have left
// after its permitted wins). When both fell together, the side with fighters left.
bool wonByLastDuel(const std::vector<std::pair<std::int64_t, std::int64_t>>& duels, bool leftStands) {
    // No duel means that a side was empty: the left wins only if it had fighters itself.
    if (duels.empty()) return leftStands;
    const auto [left, right] = duels.back();
    // Exactly one of the two stands. A single left fighter of 10 with two permitted wins, against
    // three of 3, records 7 to 0 and 4 to 0 and then steps down: the left queue is empty and a
    // right fighter remains, yet the left has won.
    if ((left > 0) != (right > 0)) return left > 0;
    return leftStands;
}

// Each fighter's position bonus in ten-thousandths, as the line-up quotes it for the side's
// alliance level.
void takeOffices(std::vector<WarFighter>& side, std::int32_t allianceLevel) {
    for (WarFighter& f : side)
        f.additionOffice = game::allianceWarPositionBonus(allianceLevel, f.position) * 100;
}

// Fights a complete meeting against the fixed opponents and fills the record the log, review and
// rank read later. The line-up is taken by value because the meeting keeps it with its bonuses.
WarMeeting meet(std::int64_t ownId, const std::string& ownName, std::int32_t ownLevel,
                std::vector<WarFighter> left, std::int64_t timeMs) {
    WarMeeting m;
    m.left = std::move(left);
    m.right = enemies();
    // Both sides need their position bonuses before the fight, as hpOf() reads them; they stay in
    // the stored line-ups, so a later replay starts from the same hit points.
    takeOffices(m.left, ownLevel);
    takeOffices(m.right, kEnemyLevel);
    bool leftStands = false;
    m.duels = fightWithStats(m.left, m.right, nullptr, nullptr, &leftStands);
    m.ownWon = wonByLastDuel(m.duels, leftStands);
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

// One slot of the award window. The claimer's name is filled in only once the award has been
// taken.
game::p_alliancefight_award_item awardItem(bool got, const std::string& who, std::int64_t exp,
                                           std::int32_t prize) {
    game::p_alliancefight_award_item item;
    item.visible = true;
    item.got = got;
    item.name = got ? who : "";
    item.exp = exp;
    item.prizeID = prize;
    return item;
}

// One side of the waiting view. An area of 0 stands for a side not yet matched: its level and
// palace list stay empty, and the caller passes no members.
game::p_alliancefight_waiting_alliance waitingSide(std::int64_t id, std::int32_t area,
                                                   const std::string& name,
                                                   const std::vector<WarFighter>& members, const char* head) {
    game::p_alliancefight_waiting_alliance side;
    side.id = id;
    side.head = head;
    side.level = area > 0 ? 8 : 0;
    side.fashionSid = 0;
    side.allPalaceSid = area > 0 ? "1,3" : "";
    side.area = area;
    side.allianceName = name;
    for (const WarFighter& f : members) {
        game::p_alliancefight_waiting_member& m = side.members.emplace_back();
        m.position = f.position;
        m.name = f.name;
    }
    return side;
}

// One side of the replay, with the bonuses the meeting was fought with. The total is powerOf(), so
// it leaves them out.
game::p_alliancefight_review_alliance reviewSide(std::int32_t area, const std::string& name,
                                                 const std::vector<WarFighter>& members) {
    game::p_alliancefight_review_alliance side;
    side.area = area;
    side.name = name;
    side.fightpower = powerOf(members);
    for (const WarFighter& f : members) {
        game::p_alliancefight_review_member& m = side.members.emplace_back();
        m.position = f.position;
        m.name = f.name;
        m.menkeID = f.menkeID;
        m.menkeID_extra = f.menkeIDExtra;
        m.usedItems = f.usedItems;
        m.fightpower = f.power;
        m.fightpower_extra = f.powerExtra;
        m.addition_office = f.additionOffice;
        m.addition_inc = f.additionInc;
        m.addition_dec = f.additionDec;
        m.fightCount = f.fightCount;
    }
    return side;
}

// Lists a side by damage, highest first. It sorts indices instead of members because the stats are
// found by the member's place in the line-up.
game::p_alliancefight_rank_info rankSide(std::int32_t area, const std::string& name,
                                         const std::vector<WarFighter>& members, const Stats& stats) {
    std::vector<std::size_t> order(members.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stable, so members with equal damage, such as those who never fought and stand at 0, keep
    // their line-up order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return stats.damage[x] > stats.damage[y]; });
    game::p_alliancefight_rank_info side;
    side.area = area;
    side.name = name;
    for (std::size_t i : order) {
        game::p_alliancefight_rank_item& item = side.items.emplace_back();
        item.name = members[i].name;
        item.wins = stats.wins[i];
        item.damage = stats.damage[i];
    }
    return side;
}

}  // namespace

// The same range as the cases in answer(); a new command needs both.
bool AllianceWarReplies::serves(const Request& r) {
    return r.block == 8100 && r.command >= 30 && r.command <= 36;
}

// The state, 0 to 3, and the milliseconds left in it, which are always above zero on the path
// through the loop.
std::pair<std::int32_t, std::int64_t> AllianceWarReplies::stateAt(const AllianceWar& war,
                                                                  std::int64_t nowMs) {
    std::int64_t into = (nowMs - war.startMs) % kCycleMs;
    // The remainder is negative for a time before the start. At 500 ms before it, the sum is
    // kCycleMs - 500, which gives state 3 with 500 ms left when kClosedMs is at least that long.
    if (into < 0) into += kCycleMs;
    const std::int64_t lengths[] = {kDispatchMs, kMatchedMs, kFinishedMs, kClosedMs};
    for (std::int32_t s = 0; s < 4; ++s) {
        if (into < lengths[s]) return {s, lengths[s] - into};
        into -= lengths[s];
    }
    // Not reached: the four lengths add up to kCycleMs, and into is below that.
    return {3, 0};
}

std::vector<std::pair<std::int64_t, std::int64_t>> AllianceWarReplies::fight(
    const std::vector<WarFighter>& left, const std::vector<WarFighter>& right) {
    return fightWithStats(left, right, nullptr, nullptr);
}

// Puts every known war into the given state by shifting its start, and returns how many were
// moved. The state has to be 0 to 3, as it bounds the walk over the table. Accounts without a war
// yet are not touched.
int AllianceWarReplies::moveTo(std::int32_t state, std::int64_t nowMs) {
    const std::int64_t lengths[] = {kDispatchMs, kMatchedMs, kFinishedMs, kClosedMs};
    std::int64_t into = 1000;  // a second into the state, within the running war
    for (std::int32_t s = 0; s < state; ++s) into += lengths[s];
    for (auto& [account, war] : wars_) {
        const std::int64_t cycle = (nowMs - war.startMs) / kCycleMs;
        // Keeps the cycle number: the new elapsed time is cycle * kCycleMs + into. So the dispatch
        // and box survive the move, and going back and forth within one cycle does not fight its
        // meeting twice. The next request notices the changed state and sends the push.
        war.startMs = nowMs - cycle * kCycleMs - into;
    }
    return static_cast<int>(wars_.size());
}

// Finds the account's war or starts one, whose dispatch state begins at the time of this first
// request.
AllianceWar& AllianceWarReplies::of(const std::string& accountId, std::int64_t nowMs) {
    auto [it, fresh] = wars_.try_emplace(accountId);
    if (fresh) it->second.startMs = nowMs;
    return it->second;
}

std::optional<Bytes> AllianceWarReplies::answer(const std::string& accountId, const std::string& playerName,
                                                std::int64_t allianceId, const std::string& allianceName,
                                                Request& r, std::int64_t nowMs, Purse& purse,
                                                std::vector<Bytes>& pushes, std::int32_t position,
                                                std::int64_t* allianceExp, std::int32_t allianceLevel,
                                                const std::function<std::int64_t(std::int32_t)>& retainerPower) {
    if (!serves(r)) return std::nullopt;
    // Refused before of() is called, so an account outside every alliance gets no war and its
    // clock does not start.
    if (allianceId == 0) {
        logInfo("alliance war request " + std::to_string(r.command) + " refused: the role is in no alliance");
        return beginReply(r, kNoAlliance).bytes();
    }
    const std::int64_t ownId = allianceId;
    const std::string& ownName = allianceName;
    const std::string me = playerName.empty() ? "无名氏" : playerName;
    AllianceWar& war = of(accountId, nowMs);
    // After this block there is always a meeting, which the reading of the last one further down
    // relies on. Meetings are kept oldest first.
    if (war.meetings.empty()) {
        // Two meetings of earlier wars, so the log and the replay have something from the start:
        // one lost (the opponent's last fighter stands after the last duel) and one won, where a
        // strong player opens the line and the opponent's last fighter falls.
        war.meetings.push_back(meet(ownId, ownName, allianceLevel, allies(), nowMs - 2 * kCycleMs));
        std::vector<WarFighter> stronger = allies();
        stronger.insert(stronger.begin(), fighter(3, me.c_str(), 1008, 9'000'000'000LL));
        war.meetings.push_back(meet(ownId, ownName, allianceLevel, stronger, nowMs - kCycleMs));
    }
    const std::int64_t cycle = (nowMs - war.startMs) / kCycleMs;
    const auto [state, leftMs] = stateAt(war, nowMs);
    // Has to come before the fight below: when the first request of a cycle arrives after its
    // dispatch state, the retainer of the war before must not join the new meeting.
    if (war.dispatchCycle != cycle) {
        // A new war: the dispatch starts empty; the last meeting's awards stay claimable.
        war.menkeID = 0;
        war.usedItem = 0;
        war.dispatchCycle = cycle;
    }
    // Zero for no retainer, and also when the caller gave no power function, which may not be
    // called empty.
    const auto powerOfRetainer = [&](std::int32_t sid) -> std::int64_t {
        return retainerPower && sid > 0 ? retainerPower(sid) : 0;
    };
    // The line-up as it stands now: the nine allies, with the player in front once a retainer is
    // dispatched. It is built anew on each call, so it follows the current retainer and box; its
    // position bonuses are still unset.
    auto own = [&] {
        std::vector<WarFighter> side = allies();
        if (war.menkeID > 0) {
            const bool ambush = war.usedItem == kAmbushBox;
            const std::int32_t extra = ambush ? ambushFor(war.menkeID) : 0;
            side.insert(side.begin(), fighter(position, me.c_str(), war.menkeID, powerOfRetainer(war.menkeID),
                                              war.usedItem, extra, powerOfRetainer(extra)));
        }
        return side;
    };
    // The meeting is fought by the first request that finds the war finished or closed, and
    // war.cycle keeps later requests from fighting it again. The claims are cleared here and not
    // with the dispatch, which leaves the last awards open during the next dispatch state.
    if (state >= 2 && war.cycle != cycle) {
        // In the finished state the meeting is dated to that state's beginning: with 4,000 ms of
        // it gone, to 4,000 ms ago. In the closed state it takes the time of the request.
        const std::int64_t foughtMs = nowMs - (state == 2 ? kFinishedMs - leftMs : 0);
        war.meetings.push_back(meet(ownId, ownName, allianceLevel, own(), foughtMs));
        war.cycle = cycle;
        war.claimedAlliance = war.claimedPersonal = false;
    }
    // -1 marks a war that has not been asked about, for which there is no change to report. States
    // passed between two requests bring a single push, for the state reached.
    if (war.lastState != -1 && war.lastState != state) {
        game::sc_broadcast_AllianceBattleStep step;
        step.isDisplayBattle = state != 3;
        host::ByteBuffer push = beginPush(30047);
        game::wire::write(push, step);
        pushes.push_back(push.bytes());
    }
    war.lastState = state;

    // Taken only after the additions above, since adding a meeting may move the others in memory.
    const WarMeeting& last = war.meetings.back();
    switch (r.command) {
        case 30: {
            if (!complete(r.fields)) break;
            game::sc_AllianceFightEntry entry;
            entry.state = state;
            entry.countdown = static_cast<std::int32_t>(leftMs / 1000);
            // Counts down only in states 0 and 2, the two in which command 36 accepts a claim.
            entry.countdown_award = state == 0 || state == 2 ? static_cast<std::int32_t>(leftMs / 1000) : 0;
            entry.award.alliance = awardItem(war.claimedAlliance, me, kAllianceExp, kAlliancePrize);
            entry.award.personal = awardItem(war.claimedPersonal, me, kPersonalExp, kPersonalPrize);
            const std::vector<WarFighter> side = own();
            entry.fightpower = powerOf(side);
            entry.menkeID = war.menkeID;
            // The same condition as in own(), so the ambush retainer shown is the one that will
            // fight.
            entry.menkeID_extra = war.menkeID > 0 && war.usedItem == kAmbushBox ? ambushFor(war.menkeID) : 0;
            entry.menkeFightpower = powerOfRetainer(war.menkeID);
            entry.dispatch.usedItems = war.usedItem;
            for (const WarFighter& f : side) {
                game::p_alliancefight_dispatch_member& m = entry.dispatch.members.emplace_back();
                m.position = f.position;
                m.name = f.name;
                m.menkeID = f.menkeID;
                m.menkeID_extra = f.menkeIDExtra;
                m.fightpower = f.power;
                m.fightpower_extra = f.powerExtra;
                m.usedItems = f.usedItems;
            }
            // The opponent is shown only while matched or finished; in the dispatch and closed
            // states both sides go out empty apart from the own alliance's id.
            const bool matched = state == 1 || state == 2;
            entry.waiting.usedItems = 0;
            entry.waiting.left =
                waitingSide(ownId, matched ? kOwnArea : 0, matched ? ownName : "",
                            matched ? side : std::vector<WarFighter>{}, matched ? "head_nan01" : "");
            entry.waiting.right = waitingSide(
                matched ? kEnemyAllianceId : 0, matched ? kEnemyArea : 0, matched ? kEnemyName : "",
                matched ? enemies() : std::vector<WarFighter>{}, matched ? "head_nv02" : "");
            // The newest meeting, so before this cycle's fight it is the result of an earlier one.
            entry.finish.isWin = last.ownWon ? 1 : 0;
            entry.finish.score = last.score;
            entry.isFirst = false;
            entry.enemyareaid = kEnemyArea;
            entry.enemyname = kEnemyName;
            entry.enemylevel = kEnemyLevel;
            return okReply(r, entry);
        }
        case 31:
        case 34: {
            const std::int64_t id = game::wire::read<game::cs_AllianceFightRank_fields>(r.fields).allianceID;
            if (!complete(r.fields)) break;
            // Searches from the newest back. The own id fits any meeting and so gives the latest;
            // another id fits only a meeting it won, so the opponent's id gives the latest one
            // lost.
            auto it = std::find_if(war.meetings.rbegin(), war.meetings.rend(),
                                   [&](const WarMeeting& m) { return id == ownId || m.winId == id; });
            if (it == war.meetings.rend()) return beginReply(r, kNoMeeting).bytes();
            const WarMeeting& m = *it;
            if (r.command == 34) {
                game::sc_AllianceFightReview review;
                review.left = reviewSide(kOwnArea, ownName, m.left);
                review.right = reviewSide(kEnemyArea, kEnemyName, m.right);
                // The hit points left to each side's fighter after the duel, in the order fought.
                for (const auto& [hp1, hp2] : m.duels) {
                    game::p_alliancefight_review_log& duel = review.logs.emplace_back();
                    duel.fightpower1 = hp1;
                    duel.fightpower2 = hp2;
                }
                return okReply(r, review);
            }
            Stats ls, rs;
            // The meeting stores no stats, so it is fought again from the stored line-ups; with
            // the same bonuses in them it runs exactly as recorded.
            fightWithStats(m.left, m.right, &ls, &rs);
            game::sc_AllianceFightRank rank;
            game::p_alliancefight_rank_info ownSide = rankSide(kOwnArea, ownName, m.left, ls);
            game::p_alliancefight_rank_info enemySide = rankSide(kEnemyArea, kEnemyName, m.right, rs);
            rank.rank_win = m.ownWon ? ownSide : enemySide;
            rank.rank_fail = m.ownWon ? enemySide : ownSide;
            return okReply(r, rank);
        }
        case 32: {
            const std::int32_t count = game::wire::read<game::cs_AllianceFightLog_fields>(r.fields).count;
            if (!complete(r.fields)) break;
            // A negative count asks for the whole log, and a larger one than there are meetings is
            // cut down. With three meetings, -1 and 10 both give 3, and 2 gives the newest two.
            const std::size_t n =
                count < 0 ? war.meetings.size() : std::min<std::size_t>(war.meetings.size(), count);
            game::sc_AllianceFightLog log;
            for (std::size_t i = 0; i < n; ++i) {
                const WarMeeting& m = war.meetings[war.meetings.size() - 1 - i];
                game::p_alliancefight_log& entry = log.logs.emplace_back();
                entry.winid = m.winId;
                entry.winareaid = m.winArea;
                entry.winname = m.winName;
                entry.winfight = m.winPower;
                entry.loseareaid = m.loseArea;
                entry.losename = m.loseName;
                entry.addtiem = m.timeMs;
                entry.score = m.score;
            }
            return okReply(r, log);
        }
        case 33: {
            const auto dispatch = game::wire::read<game::cs_AllianceFightMenke_fields>(r.fields);
            const bool send = dispatch.isSend;
            const std::int32_t menke = dispatch.menkeID;
            if (!complete(r.fields)) break;
            // The line-up can change only during dispatch; later it is already matched or fought.
            if (state != 0) return beginReply(r, kWrongState).bytes();
            if (send && menke <= 0) return beginReply(r, kNotDispatched).bytes();
            if (!send && war.menkeID == 0) return beginReply(r, kNotDispatched).bytes();
            // Sending again replaces the retainer. A withdrawal leaves usedItem alone, so a box
            // already spent serves the next retainer sent in the same war.
            war.menkeID = send ? menke : 0;
            logInfo("alliance war: retainer " + std::to_string(menke) +
                    (send ? " dispatched" : " withdrawn"));
            return beginReply(r, 0).bytes();
        }
        case 35: {
            const std::int32_t item = game::wire::read<game::cs_AllianceFightUseItem_fields>(r.fields).itemID;
            if (!complete(r.fields)) break;
            if (state != 0) return beginReply(r, kWrongState).bytes();
            if (item < 5801 || item > 5806) return beginReply(r, kUnknownBox).bytes();
            // One box per war; usedItem returns to 0 only with a new cycle.
            if (war.usedItem != 0) return beginReply(r, kBoxUsed).bytes();
            if (war.menkeID == 0) return beginReply(r, kNotDispatched).bytes();
            // A box is used up: one the account does not hold is refused, as the server does.
            if (!purse.chargeItem(item, 1)) return beginReply(r, kShortOfItems).bytes();
            war.usedItem = item;
            return beginReply(r, 0).bytes();
        }
        case 36: {
            const std::int32_t way = game::wire::read<game::cs_AllianceFightGetAward_fields>(r.fields).way;
            if (!complete(r.fields)) break;
            if (state != 0 && state != 2) return beginReply(r, kWrongState).bytes();
            // 1 the alliance award, 0 the personal one; no other kind claims either.
            if (way != 0 && way != 1) return beginReply(r, kUnknownAward).bytes();
            // A reference, so setting it below marks the award in the war itself. The flags belong
            // to the latest meeting fought.
            bool& claimed = way == 1 ? war.claimedAlliance : war.claimedPersonal;
            if (claimed) return beginReply(r, kClaimed).bytes();
            // The alliance award needs position 2 or higher, while the personal one is open to
            // every position.
            if (way == 1 && position < 2) return beginReply(r, result::kNotLeader).bytes();
            claimed = true;
            // The award gives the items its slots show; its row's further items are not shown.
            Prize prize = prizeOf(way == 1 ? kAlliancePrize : kPersonalPrize);
            // Cuts the prize down only when its row holds more than the window shows.
            if (prize.items.size() > game::kWarAwardShownItems) prize.items.resize(game::kWarAwardShownItems);
            (void)creditPrize(prize, purse);
            // The experience goes to the alliance's total, when the caller passed one to add to.
            if (way == 1 && allianceExp) *allianceExp += kAllianceExp;
            logInfo("alliance war: the " + std::string(way == 1 ? "alliance" : "personal") +
                    " award claimed");
            return beginReply(r, 0).bytes();
        }
        default:
            break;
    }
    // Reached by the breaks above, when the fields read did not match the request.
    logError("alliance war request " + std::to_string(r.command) + " has missing or extra fields");
    return beginReply(r, result::kMalformed).bytes();
}

}  // namespace sandbox
