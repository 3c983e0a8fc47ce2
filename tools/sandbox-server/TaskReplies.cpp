/*
 * Answers the main task (1700), daily task (8000) and achievement (7900) requests from one
 * TaskProgress per account, created on the account's first served request. A claim runs its checks
 * first, then changes the progress, credits the Purse and writes the same amounts into the reply.
 * A refusal is a reply begun with its code and nothing written after it. Claims move progress on
 * but do not raise a task's value.
 */
#include "TaskReplies.h"

#include "Purse.h"

#include "Records.h"

#include <algorithm>
#include <iterator>

namespace sandbox {

namespace {

constexpr std::int16_t kNotDone = 9001;       // the claimed task or step is not complete
constexpr std::int16_t kAlreadyTaken = 9002;  // its reward was taken already
// Has to stay the sid of kMainNeed's last entry: 101 + 16 entries - 1 = 116.
constexpr std::int32_t kLastMainTask = 116;

// needValue of the main tasks 101 .. 116 (t_mainTask).
constexpr std::int64_t kMainNeed[] = {2, 5, 5, 5, 5, 1, 1, 1, 6, 1, 4, 4, 4, 4, 13, 1};
// The chest needs are their sids.
constexpr std::int32_t kChests[] = {10, 30, 60, 100, 140};

// One step of a category: the sid an achievement carries while it is on that step, and the value
// that completes it.
struct Step {
    std::int32_t sid;
    std::int64_t need;
};
// The steps of each achievement category, ascending (t_achievement).
const std::map<std::int32_t, std::vector<Step>>& achievementSteps() {
    // Built once, on the first call; later calls share the map, so iterators from separate calls
    // can be compared with each other.
    static const std::map<std::int32_t, std::vector<Step>> steps = [] {
        std::map<std::int32_t, std::vector<Step>> m;
        const std::int64_t counts[] = {1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 17, 20, 23, 26, 29};
        // Sids run on while the needs skip: i = 7 gives step 1008, which needs 9.
        for (std::size_t i = 0; i < std::size(counts); ++i)
            m[1].push_back({static_cast<std::int32_t>(1001 + i), counts[i]});
        for (std::int32_t i = 0; i < 4; ++i) m[2].push_back({2001 + i, 2 + i});
        // The last need does not fit 32 bits, hence the 64-bit need and value.
        m[3] = {{3001, 10'000'000}, {3002, 100'000'000}, {3003, 1'000'000'000}, {3004, 10'000'000'000}};
        return m;
    }();
    return steps;
}

// Sid 101 is index 0, so 109 reads index 8 and needs 6. A sid outside the table needs 1.
std::int64_t mainNeed(std::int32_t sid) {
    const std::int32_t i = sid - 101;
    return i >= 0 && i < static_cast<std::int32_t>(std::size(kMainNeed)) ? kMainNeed[i] : 1;
}

void writeMain(host::ByteBuffer& b, const TaskProgress::Main& m) {
    b.WriteInt(m.sid);
    b.WriteLong(m.value);
    b.WriteBoolean(m.getAward);
}
// The task's points are not written; the client sees their effect in activePoint.
void writeDay(host::ByteBuffer& b, const TaskProgress::Day& d) {
    b.WriteInt(d.sid);
    b.WriteInt(d.kind);
    b.WriteLong(d.value);
    b.WriteBoolean(d.getAward);
}
void writeAchievement(host::ByteBuffer& b, const TaskProgress::Achievement& a) {
    b.WriteInt(a.sid);
    b.WriteInt(a.kind);
    b.WriteLong(a.value);
    b.WriteBoolean(a.getAward);
}

// Sids start at 1, so sid 15 reads index 14 and needs 35; an unlisted sid needs 1.
std::int64_t dayNeed(std::int32_t sid) {
    // need of t_dayTask 1 .. 21
    static constexpr std::int64_t kNeed[] = {12, 12, 12, 12, 16, 10, 1, 1, 1, 4, 12,
                                             12, 4,  4,  35, 1,  10, 3, 1, 1, 1};
    return sid >= 1 && sid <= 21 ? kNeed[sid - 1] : 1;
}

// The starting progress mixes claimable, unfinished and taken entries, so each outcome of a claim
// can be reached at once.
TaskProgress fresh() {
    TaskProgress p;
    p.main = {101, 2, false};  // the first stage battles are already won
    // Sid and kind may differ (sid 10 has kind 11), and claims look up by kind. Task 1 is
    // claimable at 12 of 12, task 2 is short at 7 of 12, task 5 is taken.
    p.days = {{1, 1, 12, false, 10}, {2, 2, 7, false, 10}, {5, 5, 16, true, 10},
              {8, 8, 0, false, 5},   {9, 9, 1, false, 5},  {10, 11, 4, false, 10}};
    // Equals the points of task 5, the one listed as taken, and is enough for the first chest.
    p.activePoint = 10;
    // 1003 is complete at 3 of 3, 2001 is short at 1 of 2, and 3002 is past its 100,000,000.
    p.achievements = {{1003, 1, 3, false}, {2001, 2, 1, false}, {3002, 3, 123'456'789, false}};
    return p;
}

}  // namespace

// The switch in answer relies on this list: a pair added here without its own case there would be
// handled as 7900/2.
bool TaskReplies::serves(int block, int command) {
    return (block == 1700 && (command == 1 || command == 2)) ||
           (block == 8000 && command >= 1 && command <= 3) ||
           (block == 7900 && (command == 1 || command == 2));
}

// Looks up before inserting so that fresh() is built for a new account alone. The reference stays
// valid while other accounts are added, since map nodes do not move.
TaskProgress& TaskReplies::of(const std::string& accountId) {
    auto it = byAccount_.find(accountId);
    if (it == byAccount_.end()) it = byAccount_.emplace(accountId, fresh()).first;
    return it->second;
}

std::optional<Bytes> TaskReplies::answer(const std::string& accountId, Request& r, Purse& purse) {
    if (!serves(r.block, r.command)) return std::nullopt;
    TaskProgress& p = of(accountId);
    // These three claims carry one short: the daily task's kind, the chest's sid or the
    // achievement's category. The other requests must be empty.
    const bool withField = (r.block == 8000 && r.command != 1) || (r.block == 7900 && r.command == 2);
    const std::int16_t field = withField ? r.fields.ReadShort() : 0;
    // Checked before the switch, so a malformed request, leftover bytes included, changes no
    // progress and credits nothing.
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();

    // Block and command become one number, 8000/2 being 800002; serves keeps commands to 1 .. 3,
    // so two pairs cannot collide.
    switch (r.block * 100 + r.command) {
        case 1700 * 100 + 1: {
            host::ByteBuffer out = beginReply(r, result::kOk);
            writeMain(out, p.main);
            return out.bytes();
        }
        case 1700 * 100 + 2: {
            // Matters at the chain's end: task 116 stays current with its value still met, and
            // only this flag stops a second reward.
            if (p.main.getAward) return beginReply(r, kAlreadyTaken).bytes();
            if (p.main.value < mainNeed(p.main.sid)) return beginReply(r, kNotDone).bytes();
            // The amounts credited and those in writeAward are written out separately and have to
            // be changed together.
            purse.creditMoney(5000);
            purse.creditGold(50);
            purse.creditItems({{5952, 1}});
            host::ByteBuffer out = beginReply(r, result::kOk);
            writeAward(out, 5000, 50, {5952, 1});
            if (p.main.sid >= kLastMainTask)
                p.main.getAward = true;  // the chain's end stays current, claimed
            else
                p.main = {p.main.sid + 1, 0, false};
            writeMain(out, p.main);
            return out.bytes();
        }
        case 8000 * 100 + 1: {
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteInt(p.activePoint);
            out.WriteShort(static_cast<std::int16_t>(p.chests.size()));
            for (std::int32_t c : p.chests) out.WriteInt(c);
            out.WriteShort(static_cast<std::int16_t>(p.days.size()));
            for (const auto& d : p.days) writeDay(out, d);
            return out.bytes();
        }
        case 8000 * 100 + 2: {
            auto it =
                std::find_if(p.days.begin(), p.days.end(), [&](const auto& d) { return d.kind == field; });
            // A kind that is not in the list gets the same refusal as an unfinished task.
            if (it == p.days.end() || it->value < dayNeed(it->sid)) return beginReply(r, kNotDone).bytes();
            if (it->getAward) return beginReply(r, kAlreadyTaken).bytes();
            it->getAward = true;
            p.activePoint += it->points;
            purse.creditMoney(20000);
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteInt(p.activePoint);
            writeDay(out, *it);
            writeAward(out, 20000, 0, {});
            return out.bytes();
        }
        case 8000 * 100 + 3: {
            const bool known = std::find(std::begin(kChests), std::end(kChests), field) != std::end(kChests);
            // Points are compared, not spent: with 30 points both chest 10 and chest 30 open, and
            // p.chests alone prevents a repeat.
            if (!known || p.activePoint < field) return beginReply(r, kNotDone).bytes();
            if (std::find(p.chests.begin(), p.chests.end(), field) != p.chests.end())
                return beginReply(r, kAlreadyTaken).bytes();
            p.chests.push_back(field);
            purse.creditGold(100);
            purse.creditItems({{6308, 1}});
            host::ByteBuffer out = beginReply(r, result::kOk);
            writeAward(out, 0, 100, {6308, 1});
            return out.bytes();
        }
        case 7900 * 100 + 1: {
            host::ByteBuffer out = beginReply(r, result::kOk);
            out.WriteShort(static_cast<std::int16_t>(p.achievements.size()));
            for (const auto& a : p.achievements) writeAchievement(out, a);
            return out.bytes();
        }
        default: {  // 7900, 2
            auto it = std::find_if(p.achievements.begin(), p.achievements.end(),
                                   [&](const auto& a) { return a.kind == field; });
            const auto steps = achievementSteps().find(field);
            // Both lookups are tested before either iterator is dereferenced below.
            if (it == p.achievements.end() || steps == achievementSteps().end())
                return beginReply(r, kNotDone).bytes();
            const auto& list = steps->second;
            auto step =
                std::find_if(list.begin(), list.end(), [&](const Step& s) { return s.sid == it->sid; });
            if (step == list.end() || it->value < step->need) return beginReply(r, kNotDone).bytes();
            if (it->getAward) return beginReply(r, kAlreadyTaken).bytes();
            // The value is kept across steps: 3002 claimed at 123,456,789 becomes 3003 with the
            // same value, now short of 1,000,000,000. Only the last step is marked taken, as there
            // is no sid to move to.
            if (std::next(step) == list.end())
                it->getAward = true;
            else
                it->sid = std::next(step)->sid;
            purse.creditGold(30);
            host::ByteBuffer out = beginReply(r, result::kOk);
            // Written after the move, so the client receives the next step rather than the one
            // just claimed.
            writeAchievement(out, *it);
            writeAward(out, 0, 30, {});
            return out.bytes();
        }
    }
}

}  // namespace sandbox
