#pragma once
// The sandbox's Hanlin academy, one per account, and its answers to block 2200. Two rooms stand
// in the hall (one of four desks with two taken, one nearly ended); the player creates a room of
// its own (then sits at desk 0), sits at a free desk, or takes an occupied one by the precedence
// of grades (the higher grade wins, an equal one loses); a level-up spends the experience of
// t_hanlinBook's row; the protection covers the player's own desk for an hour. Taking a desk
// pushes 30030 (status 1, the room changed) to the taker before the reply.

#include "Protocol.h"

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
}  // namespace academy

struct Desk {
    std::int64_t id = 0;
    std::string name;
    std::int32_t level = 0;
    std::int64_t protectedUntil = 0;
};

struct Room {
    std::int64_t creator = 0;
    std::string name;
    std::int32_t level = 0;
    std::int64_t endMs = 0;
    std::vector<Desk> desks;  // four
};

struct AcademyState {
    bool seeded = false;
    std::int32_t level = 0;
    std::int32_t exp = academy::kStartExp;
    std::vector<Room> rooms;
};

class AcademyReplies {
public:
    static bool serves(const Request& request) { return request.block == 2200; }
    // The reply, with the pushes to send before it appended to pushesBefore.
    std::optional<Bytes> answer(const std::string& accountId, const Role& role, std::int64_t nowMs,
                                Request& request, std::vector<Bytes>& pushesBefore);

private:
    std::map<std::string, AcademyState> states_;
};

}  // namespace sandbox
