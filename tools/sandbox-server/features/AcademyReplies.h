#pragma once
// The sandbox's Hanlin academy, one per account, and its answers to block 2200. Two rooms of four
// desks stand in the hall (one with two desks taken, one nearly ended); the player creates a room
// of its own (then sits at desk 0, and an academy notice goes to chat), sits at a free desk, or
// takes an occupied one by precedence (the office grade; the higher wins, duels of equals go
// lost, won, lost... by turns), after which a duel waits a minute; a won duel is told in chat
// (push 30001 of channel 103). Seated desks gather the leader grade's rate every whole minute. A
// level-up spends the experience of t_hanlinBook's row; the protection covers the player's own
// desk for an hour. Taking a desk pushes 30030 (status 1, the room changed) before the reply; the
// control command `hanlin-seize` has a scholar take the player's desk (push 30030 status 0), which
// the next hall reply reports as lost with the stay's minutes and experience.

#include "Protocol.h"
#include "Purse.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

struct Role;

namespace academy {
inline constexpr std::int64_t kRoomMs = 2LL * 3600 * 1000;
inline constexpr std::int64_t kProtectMs = 3600LL * 1000;
inline constexpr std::int32_t kStartExp = 50'000;
// Refusals of the sandbox's own, far from real codes.
inline constexpr std::int16_t kNoRoom = 9960;
inline constexpr std::int16_t kSeated = 9961;
inline constexpr std::int16_t kTooLittleExp = 9962;
inline constexpr std::int16_t kNoDesk = 9963;
inline constexpr std::int16_t kProtected = 9964;
inline constexpr std::int16_t kCooling = 9965;
inline constexpr std::int64_t kDuelWaitMs = 60LL * 1000;
// What the create panel and the protect confirmation show each costing: one of the item.
inline constexpr std::int32_t kRoomItem = 5716;     // 翰林令
inline constexpr std::int32_t kProtectItem = 5724;  // the desk's protection
inline constexpr const char* kTaker = "慕容探花";
}  // namespace academy

struct Desk {
    std::int64_t id = 0;
    std::string name;
    std::int32_t level = 0;
    std::int64_t protectedUntil = 0;
    std::int64_t seatedMs = 0;  // exp gathers from here
};

struct RoomLog {
    std::int8_t type = 0;  // 0 opened, 1 sat down, 2 took name2's desk, 3 failed to
    std::int64_t timeMs = 0;
    std::string name, name2;
};

struct Room {
    std::int64_t creator = 0;
    std::string name;
    std::int32_t level = 0;
    std::int64_t endMs = 0;
    std::vector<Desk> desks;  // four
    std::vector<RoomLog> logs;
};

struct AcademyState {
    bool seeded = false;
    std::int32_t level = 0;
    std::int32_t exp = academy::kStartExp;
    std::vector<Room> rooms;
    std::int64_t duelAgainMs = 0;  // no duel before this
    int equalDuels = 0;
    // The last stay that ended without the player's doing, told once by the hall reply.
    bool lost = false;
    bool finished = false;
    std::string lostBy;
    std::int32_t learnMinutes = 0, learnExp = 0;
};

class AcademyReplies {
public:
    static bool serves(const Request& request) { return request.block == 2200; }
    // The reply, with the pushes to send before it appended to pushesBefore.
    // grade: the player's office grade.
    // The room's and the protection's item is taken through the purse, with its push.
    std::optional<Bytes> answer(const std::string& accountId, const Role& role, std::int32_t grade,
                                std::int64_t nowMs, Request& request, Purse& purse,
                                std::vector<Bytes>& pushesBefore);
    // Control: a scholar takes the account's desk (not a leader's, not a protected one); the push
    // 30030 to send, or nothing.
    std::optional<Bytes> seizeDesk(const std::string& accountId, std::int64_t playerId, std::int64_t nowMs);

private:
    std::map<std::string, AcademyState> states_;
};

}  // namespace sandbox
