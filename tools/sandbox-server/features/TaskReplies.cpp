/*
 * Answers three task lists (the main chain, the day tasks with their chests, and the achievements)
 * from one TaskProgress per account, which starts out partly done. Both the push and the answer
 * first bring the main task up to date from the retainer levels and stage wins handed in. A claim
 * then finds its row, is refused if that is undone or already taken, and otherwise credits the
 * prize named by the row to the purse and records the claim, so that the reply shows the state
 * after it.
 */
#include "TaskReplies.h"

#include "Prizes.h"
#include "Purse.h"

#include "Awards.h"
#include "TableCells.h"

#include "client/message/achievement/achievementMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/message/records/activityRecords.h"
#include "client/message/task/taskMsgs.h"

#include <algorithm>
#include <iterator>

namespace sandbox {

namespace {

constexpr std::int16_t kNotDone = 9001;       // the claimed task or step is not complete
constexpr std::int16_t kAlreadyTaken = 9002;  // its reward was taken already
constexpr std::int32_t kLastMainTask = 116;

// needValue, kind, needTarget and award (a t_prize row) of the main tasks 101 .. 116 (t_mainTask).
constexpr std::int64_t kMainNeed[] = {2, 5, 5, 5, 5, 1, 1, 1, 6, 1, 4, 4, 4, 4, 13, 1};
// The four arrays share one index, which is checked against the length of kMainNeed alone, so they
// must stay equally long. Index 1 is task 102: retainer 1102 to level 5, prize row 3000.
constexpr std::int32_t kMainKind[] = {5, 3, 3, 3, 3, 11, 12, 13, 5, 9, 11, 12, 13, 4, 5, 15};
constexpr std::int32_t kMainTarget[] = {0, 1102, 1103, 1104, 1134, 0, 0, 0, 0, 5202, 0, 0, 0, 20, 0, 0};
constexpr std::int32_t kMainAward[] = {3000, 3000, 3000, 3000, 3000, 3000, 3009, 3017,
                                       3033, 3061, 3000, 3009, 3017, 3034, 3026, 3061};
constexpr std::int32_t kRetainerLevelKind = 3;  // a retainer (the target) reaches the level
constexpr std::int32_t kStageWinsKind = 5;      // stage fights won
// The chest needs are their sids.
constexpr std::int32_t kChests[] = {10, 30, 60, 100, 140};

struct Step {
    std::int32_t sid;
    std::int64_t need;
};
// The steps of each achievement category, ascending (t_achievement).
const std::map<std::int32_t, std::vector<Step>>& achievementSteps() {
    // Built once, on first use. The order inside a category matters, since a claim takes the entry
    // after the current one as the next step. Category 1 pairs sids 1001 to 1016 with the counts
    // (1008 needs 9); category 2 runs from 2001 needing 2 to 2004 needing 5.
    static const std::map<std::int32_t, std::vector<Step>> steps = [] {
        std::map<std::int32_t, std::vector<Step>> m;
        const std::int64_t counts[] = {1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 17, 20, 23, 26, 29};
        for (std::size_t i = 0; i < std::size(counts); ++i)
            m[1].push_back({static_cast<std::int32_t>(1001 + i), counts[i]});
        for (std::int32_t i = 0; i < 4; ++i) m[2].push_back({2001 + i, 2 + i});
        m[3] = {{3001, 10'000'000}, {3002, 100'000'000}, {3003, 1'000'000'000}, {3004, 10'000'000'000}};
        return m;
    }();
    return steps;
}

std::optional<std::size_t> mainIndex(std::int32_t sid) {
    // 101 gives 0 and 116 gives 15. For a sid outside the table the callers choose their own
    // fallback: mainNeed takes 1, and refreshMain leaves the task alone.
    const std::int32_t i = sid - 101;
    if (i < 0 || i >= static_cast<std::int32_t>(std::size(kMainNeed))) return std::nullopt;
    return static_cast<std::size_t>(i);
}

std::int64_t mainNeed(std::int32_t sid) {
    const std::optional<std::size_t> i = mainIndex(sid);
    return i ? kMainNeed[*i] : 1;
}

// A task on a standing (a retainer's level) reads it as it is now; a count starts from none, and
// the stage wins are counted from the task's start.
void refreshMain(TaskProgress::Main& m, const TaskReplies::RetainerLevel& retainerLevel,
                 std::int64_t stageWins) {
    // A claimed task is frozen. Stage wins are those since winsBefore, held between 0 and the
    // need: task 109 begun at 7 wins shows 3 at 10 wins and stops at 6.
    const std::optional<std::size_t> i = mainIndex(m.sid);
    if (!i || m.getAward) return;
    if (kMainKind[*i] == kStageWinsKind)
        m.value = std::clamp<std::int64_t>(stageWins - m.winsBefore, 0, kMainNeed[*i]);
    if (kMainKind[*i] != kRetainerLevelKind || !retainerLevel) return;
    // The higher of the stored and the present level is kept, so progress does not fall back;
    // level 8 against a need of 5 is stored as 5.
    m.value = std::max(m.value, std::min<std::int64_t>(retainerLevel(kMainTarget[*i]), kMainNeed[*i]));
}

game::p_mainTask mainOf(const TaskProgress::Main& m) {
    game::p_mainTask task;
    task.sid = m.sid;
    task.value = m.value;
    task.getAward = m.getAward;
    return task;
}

game::p_dayTask dayOf(const TaskProgress::Day& d) {
    game::p_dayTask task;
    task.sid = d.sid;
    task.kind = d.kind;
    task.value = d.value;
    task.getAward = d.getAward;
    return task;
}

game::p_achievement achievementOf(const TaskProgress::Achievement& a) {
    game::p_achievement achievement;
    achievement.sid = a.sid;
    achievement.kind = a.kind;
    achievement.value = a.value;
    achievement.getAward = a.getAward;
    return achievement;
}

std::int64_t dayNeed(std::int32_t sid) {
    // need of t_dayTask 1 .. 21
    static constexpr std::int64_t kNeed[] = {12, 12, 12, 12, 16, 10, 1, 1, 1, 4, 12,
                                             12, 4,  4,  35, 1,  10, 3, 1, 1, 1};
    // Sids start at 1 and the array at 0: sid 10 reads kNeed[9], which is 4.
    return sid >= 1 && sid <= 21 ? kNeed[sid - 1] : 1;
}

TaskProgress fresh() {
    TaskProgress p;
    p.main = {101, 0, false, 0};  // a new role has won no stage fight
    // Each row is sid, kind, value, claimed and points. Kinds 1, 9 and 11 can be claimed, 2 and 8
    // are unfinished, and 5 is taken, its 10 points being the activePoint set below. Claiming the
    // three open ones adds 25 and makes 35, enough for the chests at 10 and 30.
    p.days = {{1, 1, 12, false, 10}, {2, 2, 7, false, 10}, {5, 5, 16, true, 10},
              {8, 8, 0, false, 5},   {9, 9, 1, false, 5},  {10, 11, 4, false, 10}};
    p.activePoint = 10;
    // Measured by achievementSteps, 1003 (3 of 3) and 3002 (123,456,789 of 100,000,000) can be
    // claimed at once, while 2001 has 1 of 2.
    p.achievements = {{1003, 1, 3, false}, {2001, 2, 1, false}, {3002, 3, 123'456'789, false}};
    return p;
}

}  // namespace

bool TaskReplies::serves(int block, int command) {
    return (block == 1700 && (command == 1 || command == 2)) ||
           (block == 8000 && command >= 1 && command <= 3) ||
           (block == 7900 && (command == 1 || command == 2));
}

TaskProgress& TaskReplies::of(const std::string& accountId) {
    auto it = byAccount_.find(accountId);
    if (it == byAccount_.end()) it = byAccount_.emplace(accountId, fresh()).first;
    return it->second;
}

std::optional<Bytes> TaskReplies::mainProgressPush(const std::string& accountId,
                                                   const RetainerLevel& retainerLevel, std::int64_t stageWins) {
    TaskProgress::Main& m = of(accountId).main;
    // The push is decided by the value before and after the refresh, so a change that answer has
    // already taken up is not sent from here.
    const std::int64_t before = m.value;
    refreshMain(m, retainerLevel, stageWins);
    if (m.value == before) return std::nullopt;
    game::sc_broadcast_refreshMainTask push;
    push.mainTask = mainOf(m);
    return pushOf(30013, push);
}

std::optional<Bytes> TaskReplies::answer(const std::string& accountId, Request& r, Purse& purse,
                                         const RetainerLevel& retainerLevel, std::int64_t stageWins) {
    if (!serves(r.block, r.command)) return std::nullopt;
    TaskProgress& p = of(accountId);
    refreshMain(p.main, retainerLevel, stageWins);
    // One variable serves three claims: an achievement's kind, a chest's sid or a day task's kind.
    // The other commands leave it 0 and must have no body, which the check on the remaining bytes
    // enforces.
    std::int16_t field = 0;
    if (r.block == 7900 && r.command == 2)
        field = game::wire::read<game::cs_Achievement_GET_AWARD_fields>(r.fields).kind;
    else if (r.block == 8000 && r.command == 3)
        field = game::wire::read<game::cs_DayTask_GET_ACTIVE_POINT_AWARD_fields>(r.fields).sid;
    else if (r.block == 8000 && r.command == 2)
        field = r.fields.ReadShort();  // the kind; the client encodes this claim by hand, with no record
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();

    // Block and command make one key, 8000 and 3 giving 800003; the commands serves lets in are
    // below 100, so keys cannot collide.
    switch (r.block * 100 + r.command) {
        case 1700 * 100 + 1: {
            game::sc_MainTask_GET_INFO info;
            info.mainTask = mainOf(p.main);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, info);
            return out.bytes();
        }
        case 1700 * 100 + 2: {
            if (p.main.getAward) return beginReply(r, kAlreadyTaken).bytes();
            if (p.main.value < mainNeed(p.main.sid)) return beginReply(r, kNotDone).bytes();
            game::sc_MainTask_GET_AWARD claimed;
            // Looked up before p.main moves on; afterwards the sid would name the next task and
            // its prize.
            const std::optional<std::size_t> i = mainIndex(p.main.sid);
            claimed.award = creditPrize(prizeOf(i ? kMainAward[*i] : 0), purse);
            if (p.main.sid >= kLastMainTask) {
                p.main.getAward = true;  // the chain's end stays current, claimed
            } else {
                // The next task takes the present wins as its base, so earlier ones do not count
                // towards it. The refresh lets a retainer task show a level already reached: with
                // retainer 1102 at level 5, task 102 is complete in this very reply.
                p.main = {p.main.sid + 1, 0, false, stageWins};
                refreshMain(p.main, retainerLevel, stageWins);
            }
            claimed.mainTask = mainOf(p.main);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, claimed);
            return out.bytes();
        }
        case 8000 * 100 + 1: {
            game::sc_DayTask_GET_INFO info;
            info.activePoint = p.activePoint;
            info.getActivePointList = p.chests;
            for (const auto& d : p.days) info.list.push_back(dayOf(d));
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, info);
            return out.bytes();
        }
        case 8000 * 100 + 2: {
            // Found by kind, which can differ from the sid: kind 11 is sid 10, and need and prize
            // go by the sid. An unknown kind gets the same refusal as an unfinished task.
            auto it =
                std::find_if(p.days.begin(), p.days.end(), [&](const auto& d) { return d.kind == field; });
            if (it == p.days.end() || it->value < dayNeed(it->sid)) return beginReply(r, kNotDone).bytes();
            if (it->getAward) return beginReply(r, kAlreadyTaken).bytes();
            it->getAward = true;
            p.activePoint += it->points;
            game::sc_DayTask_GET_AWARD claimed;
            claimed.activePoint = p.activePoint;
            claimed.dayTask = dayOf(*it);
            // The task's own prize, which its row's reward text tells.
            claimed.award = creditPrize(prizeOf(tableInt("t_dayTask", it->sid, "n_award")), purse);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, claimed);
            return out.bytes();
        }
        case 8000 * 100 + 3: {
            // A chest's sid is also the points it asks for, so one number is checked against the
            // list and against activePoint. Points are not spent: with 35, chests 10 and 30 both
            // open, once each.
            const bool known = std::find(std::begin(kChests), std::end(kChests), field) != std::end(kChests);
            if (!known || p.activePoint < field) return beginReply(r, kNotDone).bytes();
            if (std::find(p.chests.begin(), p.chests.end(), field) != p.chests.end())
                return beginReply(r, kAlreadyTaken).bytes();
            p.chests.push_back(field);
            game::sc_DayTask_GET_ACTIVE_POINT_AWARD claimed;
            // The chest's prize, whose counted items its preview shows.
            claimed.award = creditPrize(prizeOf(tableInt("t_dayTaskChest", field, "n_award")), purse);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, claimed);
            return out.bytes();
        }
        case 7900 * 100 + 1: {
            game::sc_Achievement_GET_INFO info;
            for (const auto& a : p.achievements) info.list.push_back(achievementOf(a));
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, info);
            return out.bytes();
        }
        default: {  // 7900, 2
            auto it = std::find_if(p.achievements.begin(), p.achievements.end(),
                                   [&](const auto& a) { return a.kind == field; });
            const auto steps = achievementSteps().find(field);
            if (it == p.achievements.end() || steps == achievementSteps().end())
                return beginReply(r, kNotDone).bytes();
            const auto& list = steps->second;
            auto step =
                std::find_if(list.begin(), list.end(), [&](const Step& s) { return s.sid == it->sid; });
            if (step == list.end() || it->value < step->need) return beginReply(r, kNotDone).bytes();
            if (it->getAward) return beginReply(r, kAlreadyTaken).bytes();
            // The reached step's prize, as its row in the achievement's list shows it.
            const Prize prize = prizeOf(tableInt("t_achievement", it->sid, "n_award"));
            // The value carries over: category 1 at 3 moves from 1003 to 1004, which needs 4.
            // After the last step the sid stays and getAward closes the category. The prize is
            // read before this, while the sid still names the claimed step.
            if (std::next(step) == list.end())
                it->getAward = true;
            else
                it->sid = std::next(step)->sid;
            game::sc_Achievement_GET_AWARD claimed;
            claimed.achievement = achievementOf(*it);
            claimed.award = creditPrize(prize, purse);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, claimed);
            return out.bytes();
        }
    }
}

}  // namespace sandbox
