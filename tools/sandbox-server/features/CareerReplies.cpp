/*
 * Keeps two rounds of tasks and chests for each account in memory and answers the requests that
 * read or change them. The command number picks the round and the operation; answer then checks
 * the claim, pays it through the purse and writes the same amounts into the reply. It relies on
 * getting only commands that serves accepts. An account's state is made on first use and changed
 * in place, so each refusal returns before anything is changed or credited.
 */
#include "CareerReplies.h"

#include "Purse.h"
#include "Awards.h"
#include "SandboxLog.h"

#include "client/message/career/careerMsgs.h"

#include <algorithm>

namespace sandbox {

namespace {

constexpr std::int16_t kReasonCareer = 2700;
constexpr std::int32_t kPointsPerTask = 10;
constexpr std::int32_t kChestNeeds[] = {60, 250, 420, 600};
constexpr std::int32_t kGiftGold = 500;

// The first day's form: kind and need of the 14 tasks of a day, in sid order.
struct Form {
    std::int32_t kind;
    std::int64_t need;
};
constexpr Form kDayForm[] = {{1, 1},      {2, 60},     {2, 300},    {2, 900},   {2, 1800},
                             {2, 3600},   {3, 2500},   {3, 12500},  {3, 25000}, {3, 50000},
                             {3, 125000}, {3, 250000}, {3, 500000}, {19, 1}};
// Must equal the number of entries in kDayForm, because formOf takes its index modulo this count.
constexpr int kTasksADay = 14;

// Wraps a sid into its day: 43, the first of day 4, gives (43 - 1) % 14 = 0, the form's first
// entry. The sid must be at least 1; answer passes only sids it found in a round's tasks.
const Form& formOf(std::int32_t sid) {
    return kDayForm[(sid - 1) % kTasksADay];
}

// The tasks of days first to last (counted from 1), with the progress `value` gives each.
template <class Value>
std::vector<CareerTask> days(int first, int last, Value value) {
    std::vector<CareerTask> out;
    for (int day = first; day <= last; ++day)
        for (int i = 0; i < kTasksADay; ++i) {
            // Sids run on across the days: day 3 holds 29 to 42, day 8 holds 99 to 112.
            const std::int32_t sid = (day - 1) * kTasksADay + i + 1;
            const Form& f = formOf(sid);
            CareerTask t{sid, f.kind, value(day, i, f), false};
            out.push_back(t);
        }
    return out;
}

game::p_sevenSign_Task taskOf(const CareerTask& t) {
    game::p_sevenSign_Task task;
    task.sid = t.sid;
    task.kind = t.kind;
    task.value = t.value;
    task.getAward = t.getAward;
    return task;
}

game::sc_SevenSign_GET_INFO infoOf(const CareerRound& r) {
    game::sc_SevenSign_GET_INFO info;
    info.activePoint = r.activePoint;
    info.getActivePointList = r.claimedChests;
    for (const CareerTask& t : r.tasks) info.list.push_back(taskOf(t));
    return info;
}

}  // namespace

// Accepts 1 to 4 and 11 to 14. The tens digit tells the round and the last digit the operation, so
// 10 fails on the operation and 21 on the round.
bool CareerReplies::serves(const Request& r) {
    const int op = r.command % 10;
    return r.block == 2700 && (r.command / 10 == 0 || r.command / 10 == 1) && op >= 1 && op <= 4;
}

// Only an account not yet in the map is seeded; later calls return the kept state with its claims.
// The reference stays valid when other accounts are added, since map nodes do not move.
CareerState& CareerReplies::of(const std::string& accountId) {
    auto [it, fresh] = states_.try_emplace(accountId);
    if (fresh) {
        CareerState& s = it->second;
        // Round A: days 1 and 2 finished and claimed but their gifts, day 3 under way.
        s.a.tasks = days(1, 3, [](int day, int i, const Form& f) -> std::int64_t {
            if (day < 3) return f.kind == 19 ? 0 : f.need;
            // Index 6 needs 2,500, so 3,000 finishes it. With the first three tasks that makes
            // four claims open on day 3.
            return i < 3 ? f.need : (i == 6 ? 3'000 : 0);
        });
        for (CareerTask& t : s.a.tasks)
            if (t.sid <= 2 * kTasksADay && formOf(t.sid).kind != 19) t.getAward = true;
        // Exactly the need of chest 2, which can be claimed at once because only lower points are
        // refused.
        s.a.activePoint = 250;
        s.a.claimedChests = {1};
        // Round B: day 8, online an hour, 9 billion silver gained.
        s.b.tasks = days(8, 8, [](int, int i, const Form& f) -> std::int64_t {
            if (i == 0) return 1;
            if (f.kind == 2) return 3'600;
            // Beyond the largest need of this kind, 500,000, and beyond 32 bits, so the value must
            // stay 64-bit all the way to the reply.
            return f.kind == 3 ? 9'000'000'000 : 0;
        });
        s.b.activePoint = 260;
        s.b.claimedChests = {11};
    }
    return it->second;
}

std::optional<Bytes> CareerReplies::answer(const std::string& accountId, Request& r, Purse& purse) {
    CareerState& s = of(accountId);
    const bool roundB = r.command > 10;
    CareerRound& round = roundB ? s.b : s.a;
    const int op = r.command % 10;
    if (op == 1) {
        if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
        host::ByteBuffer out = beginReply(r, 0);
        game::wire::writeFields(out, infoOf(round));
        return out.bytes();
    }
    const std::int16_t sid = game::wire::read<game::cs_SevenSign_GET_AWARD_fields>(r.fields).sid;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (op == 3) {
        // Round B numbers its chests 11 to 14, so 13 becomes slot 3: it needs 420 points and pays
        // 60,000 money, 150 gold and three of item 5952. The claimed list keeps the sid as sent,
        // not the slot.
        const int slot = roundB ? sid - 10 : sid;
        if (slot < 1 || slot > 4) return beginReply(r, career::kUnknown).bytes();
        if (round.activePoint < kChestNeeds[slot - 1]) return beginReply(r, career::kNotReached).bytes();
        if (std::find(round.claimedChests.begin(), round.claimedChests.end(), sid) !=
            round.claimedChests.end())
            return beginReply(r, career::kClaimed).bytes();
        round.claimedChests.push_back(sid);
        purse.creditMoney(20'000LL * slot);
        purse.creditGold(50LL * slot);
        purse.creditItems({{5952, slot}});
        game::sc_SevenSign_GET_ACTIVE_POINT_AWARD chest;
        chest.sid = sid;
        chest.award = awardOf(AwardFields{.reasonType = kReasonCareer,
                                          .money = 20'000LL * slot,
                                          .gold = 50LL * slot,
                                          .items = {5952, slot}});
        host::ByteBuffer out = beginReply(r, 0);
        game::wire::writeFields(out, chest);
        return out.bytes();
    }
    auto it = std::find_if(round.tasks.begin(), round.tasks.end(),
                           [&](const CareerTask& t) { return t.sid == sid; });
    if (it == round.tasks.end()) return beginReply(r, career::kUnknown).bytes();
    const bool gift = formOf(it->sid).kind == 19;
    // A gift asked for as a task claim, or a task asked for as a gift, is answered like a sid the
    // round does not hold.
    if (gift != (op == 4)) return beginReply(r, career::kUnknown).bytes();
    if (it->getAward) return beginReply(r, career::kClaimed).bytes();
    if (!gift && it->value < formOf(it->sid).need) return beginReply(r, career::kNotReached).bytes();
    // The charge is the last check: once the gold is taken, nothing below refuses.
    if (gift && !purse.chargeGold(kGiftGold)) return beginReply(r, kShortOfGold).bytes();
    it->getAward = true;
    // Set before taskOf copies the task, so the reply shows the gift as finished.
    if (gift) it->value = formOf(it->sid).need;
    round.activePoint += kPointsPerTask;
    logInfo("career journey: task " + std::to_string(sid) +
            (gift ? " bought for " + std::to_string(kGiftGold) + " gold" : " claimed"));
    game::SevenSignTaskReply done;
    done.activePoint = round.activePoint;
    done.task = taskOf(*it);
    if (gift) {
        // Credited after the 500 was taken: a gift costs 300 net, but the full 500 must be in
        // hand.
        purse.creditGold(200);
        purse.creditItems({{5952, 3}, {5953, 2}});
        done.award =
            awardOf(AwardFields{.reasonType = kReasonCareer, .gold = 200, .items = {5952, 3, 5953, 2}});
    } else {
        purse.creditMoney(5'000);
        purse.creditGold(20);
        done.award = awardOf(AwardFields{.reasonType = kReasonCareer, .money = 5'000, .gold = 20});
    }
    host::ByteBuffer out = beginReply(r, 0);
    game::wire::writeFields(out, done);
    return out.bytes();
}

}  // namespace sandbox
