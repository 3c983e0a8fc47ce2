#pragma once
// The sandbox's task and achievement state, one per account, and its answers to the task
// blocks: the main task (1700: info 1, claim 2), the daily tasks (8000: info 1, task claim 2,
// chest claim 3) and the achievements (7900: info 1, claim 2). A new role's first main task
// counts the stage fights it wins; it starts with several daily tasks done or under way and one
// chest reached, and achievement categories on both sides of the hundred-million mark, so every
// window has something to claim.

#include "Protocol.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

class Purse;

struct TaskProgress {
    struct Main {
        std::int32_t sid = 101;
        std::int64_t value = 0;
        bool getAward = false;
        std::int64_t winsBefore = 0;  // the stage wins when the task became current
    } main;
    struct Day {
        std::int32_t sid, kind;
        std::int64_t value;
        bool getAward;
        std::int32_t points;
    };
    std::int32_t activePoint = 0;
    std::vector<std::int32_t> chests;  // claimed chest sids
    std::vector<Day> days;
    struct Achievement {
        std::int32_t sid, kind;
        std::int64_t value;
        bool getAward;
    };
    std::vector<Achievement> achievements;
};

class TaskReplies {
public:
    // Whether (block, command) is one of the requests above.
    static bool serves(int block, int command);
    // The whole reply body, or nothing when the request is not one of them.
    // What a claim gives is credited to the purse with its pushes.
    // A retainer's level by sid (0 when not held): the main tasks on a retainer's level read it.
    using RetainerLevel = std::function<std::int64_t(std::int32_t sid)>;
    // `stageWins`: the stage fights the account has won; the main tasks on stage wins count those
    // won since the task became current.
    std::optional<Bytes> answer(const std::string& accountId, Request& request, Purse& purse,
                                const RetainerLevel& retainerLevel = {}, std::int64_t stageWins = 0);

    // The main task's push (30013) when what the account did since moved its progress (a stage
    // win, a retainer's level), so the task window reads it as the server counts; nothing when
    // it stands still.
    std::optional<Bytes> mainProgressPush(const std::string& accountId, const RetainerLevel& retainerLevel,
                                          std::int64_t stageWins);

private:
    TaskProgress& of(const std::string& accountId);
    std::map<std::string, TaskProgress> byAccount_;
};

}  // namespace sandbox
