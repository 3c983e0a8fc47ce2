#pragma once
// The school (block 1200) and the exile cages (block 2300) of each account, kept for the
// sandbox's run. A seat is bought with gold at the price the school window shows (t_global row 14
// by seats owned, doubled while the seat event 1900 runs); a study lasts t_global row 42's seconds
// and gives the retainer t_global row 262's book and skill experience, credited to him with the
// push 30021 when it is collected, once. A cage is bought with gold (t_global row 66 by cages
// owned), an exile lasts t_global row 67's seconds, and a recall before its end costs the exile
// window's price (100 gold a whole day left, plus 100). A retainer in a cage cannot study and one
// studying cannot be exiled; exiling needs more than 30 retainers left outside the cages.
//
// A new role finds five seats (1101 studying for another half hour in the first, 1102 finished in
// the third) and three cages (1103 in the first for another hour and a half), so every state of
// both windows can be seen at once.

#include "CagedCheck.h"
#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

class Purse;
class RetainerRoster;

// Refusals with a t_errorcode row.
inline constexpr std::int16_t kSeatTaken = 1201;         // 该座位已有门客
inline constexpr std::int16_t kAlreadyStudying = 1202;   // 该门客正在书院学习
inline constexpr std::int16_t kStudyNotFinished = 1203;  // 学习尚未完成
inline constexpr std::int16_t kNoMoreSeats = 1204;       // 书院座位已达上限
inline constexpr std::int16_t kSeatNotOwned = 1205;      // 该座位尚未开启
inline constexpr std::int16_t kNotStudying = 1206;       // 该门客不在书院学习
inline constexpr std::int16_t kTooFewSeats = 1207;       // 书院座位达到5个后方可一键完成
inline constexpr std::int16_t kCageTaken = 2301;         // 该牢笼已有门客
inline constexpr std::int16_t kTooFewKept = 2303;        // 需保留30名以上门客方可流放
inline constexpr std::int16_t kNoMoreCages = 2304;       // 牢笼已达上限
inline constexpr std::int16_t kCageNotOwned = 2305;      // 该牢笼尚未开启
inline constexpr std::int16_t kNotInExile = 2306;        // 该门客未被流放

class SchoolReplies {
public:
    // The numbers of t_global the school and the cages run on, read at start from the shipped
    // table (data/config/t_global.json); false (logged) when it cannot be read or lacks a row,
    // and the shipped numbers built in here stay.
    static bool loadTables(const std::string& path);

    // The reply to a school or exile request, or nothing when the request is not one of them.
    // Gold is charged from the purse; a collected study's experience goes to the retainer kept by
    // `retainers` with its push 30021 in `pushes`.
    std::optional<Bytes> answer(const std::string& accountId, Request& r, std::int64_t nowMs,
                                RetainerRoster& retainers, Purse& purse, std::vector<Bytes>& pushes);

    // Whether the account's retainer sits in a cage (other features leave him out).
    bool exiled(const std::string& accountId, std::int32_t sid, std::int64_t nowMs);

    // The school building's dot: lit while a seat stands free or a finished study waits to be
    // collected, the test the school window runs on its own copy between heartbeats. An account
    // that has not asked for its school yet is judged on the school it would find.
    bool dotLit(const std::string& accountId, std::int64_t nowMs) const;

private:
    struct Student {
        std::int32_t sid;
        std::int16_t pos;  // the seat, from 0
        std::int64_t endsMs;
    };
    struct Cage {
        std::int32_t position;  // from 1
        std::int32_t sid;
        std::int64_t endsMs;
    };
    struct State {
        std::int16_t seats = 5;
        std::vector<Student> students;
        std::int32_t cageCount = 3;
        std::vector<Cage> cages;
    };
    static State fresh(std::int64_t nowMs);  // what a new role finds
    static bool dotLit(const State& s, std::int64_t nowMs);
    State& of(const std::string& accountId, std::int64_t nowMs);

    Bytes list(State& s, Request& r, std::int64_t nowMs);
    Bytes buySeat(State& s, Request& r, Purse& purse);
    Bytes seat(State& s, Request& r, std::int64_t nowMs, const std::string& accountId,
               RetainerRoster& retainers);
    Bytes collect(State& s, Request& r, std::int64_t nowMs, const std::string& accountId,
                  RetainerRoster& retainers, std::vector<Bytes>& pushes);
    Bytes collectAll(State& s, Request& r, std::int64_t nowMs, const std::string& accountId,
                     RetainerRoster& retainers, std::vector<Bytes>& pushes);
    Bytes cageList(State& s, Request& r, std::int64_t nowMs);
    Bytes buyCage(State& s, Request& r, Purse& purse);
    Bytes exile(State& s, Request& r, std::int64_t nowMs, const std::string& accountId,
                RetainerRoster& retainers);
    Bytes recall(State& s, Request& r, std::int64_t nowMs, const std::string& accountId,
                 RetainerRoster& retainers, Purse& purse);

    std::map<std::string, State> byAccount_;
};

}  // namespace sandbox
