#pragma once
// The sandbox's hero hall (hero house block 2800) and hero tasks and ranking (block 8100
// commands 37 to 40). Every account starts with the hall at level 3 and 250 experience, 2300
// merit points, bond 1 at level 2 and bonds 2 and 3 open at level 0, and a week of four tasks:
// one running (three retainers sent, an hour left), two waiting, and one naming its retainers.
// A hand-in credits one point and ten experience an item (the sandbox keeps no bag); the hall
// climbs by the levels of the client's table and a new level opens the next bond (push 30050
// after the reply). The first task refresh is free, later ones cost 100 gold.
//
// push("hero-settle") plays the settlement push 30051.

#include "AllianceReplies.h"
#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

struct Role;

namespace heroHall {
inline constexpr std::int16_t kNoBond = 9985;     // unknown bond, not open, or at the top
inline constexpr std::int16_t kNoPoint = 9986;    // too few merit points
inline constexpr std::int16_t kNoTask = 9987;     // unknown task, or started already
inline constexpr std::int16_t kBadGuests = 9988;  // wrong number, unknown or busy retainers
inline constexpr std::int16_t kNoGold = 9989;
inline constexpr std::int16_t kNoItem = 9990;  // not a hand-in item, or a count below 1
inline constexpr std::int32_t kRefreshGold = 100;
}  // namespace heroHall

class HeroHallReplies {
public:
    static bool serves(const Request& request);
    std::optional<Bytes> answer(AllianceReplies& alliances, const std::string& accountId, Role& role,
                                Request& request, std::vector<Bytes>& pushesBefore,
                                std::vector<Bytes>& pushesAfter);
    // The settlement push for "hero-settle"; none for another kind.
    static std::optional<Bytes> push(const std::string& kind);

private:
    struct Task {
        std::int32_t id = 0;
        bool started = false;
        std::int32_t countdown = 0;
        std::vector<std::int32_t> condition;
        std::vector<std::int32_t> guests;
    };
    struct Hall {
        std::int32_t level = 3;
        std::int64_t exp = 250;
        std::int32_t point = 2300;
        std::map<std::int32_t, std::int32_t> bonds{{1, 2}, {2, 0}, {3, 0}};
        std::vector<Task> tasks;
        bool freeRefresh = true;
        std::int32_t draws = 0;
        std::map<std::int32_t, std::int32_t> pool{{6001, 18003}, {6002, 120}, {6012, 6012}};
    };
    Hall& hallOf(const std::string& accountId);
    void credit(Hall& h, std::int64_t items, std::vector<Bytes>& pushesAfter);

    std::map<std::string, Hall> halls_;
};

}  // namespace sandbox
