#pragma once
// The sandbox's hero hall (hero house block 2800) and hero tasks and ranking (block 8100
// commands 37 to 40). Every account starts with the hall at level 3 and 250 experience, 2300
// merit points, bond 1 at level 2 and bonds 2 and 3 open at level 0, and a week of five tasks:
// one running (three retainers sent, an hour left on the clock), one finished, two waiting, and
// one naming its retainers. The hand-in items are the account's bag's; a hand-in takes them from
// the bag (item push before the reply, refused with 200 when fewer are held) and credits the
// merit points and build progress of the client's tables (t_global 111 and 113); the hall climbs
// by the levels of t_global 103 and a new level opens the next bond (push 30050 after the reply);
// a bond's levels cost its t_Fetter row's merit points. A start runs half an hour and credits
// points and progress by the task's stars. The first task refresh is free, later ones cost
// t_global 108's gold (100 as shipped).
//
// push("hero-settle") plays the settlement push 30051.

#include "AllianceView.h"
#include "Protocol.h"
#include "Purse.h"
#include "Retainers.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

struct Role;

namespace heroHall {
inline constexpr std::int16_t kNoBond = 9985;     // unknown bond, not open, or at the top
inline constexpr std::int16_t kNoPoint = 9986;    // too few merit points
inline constexpr std::int16_t kNoTask = 9987;     // unknown task, or started already
inline constexpr std::int16_t kBadGuests = 9988;  // wrong number, unknown or busy retainers
inline constexpr std::int16_t kNoGold = 17;  // 元宝不足, as every gold refusal
inline constexpr std::int16_t kNoItem = 9990;  // not a hand-in item, or a count below 1
}  // namespace heroHall

class HeroHallReplies {
public:
    using Bag = std::vector<std::pair<std::int32_t, std::int32_t>>;  // item sid, count
    // Hands the retainers' family the bonds now in force on a retainer; the share they give is
    // his to credit, with his pushes before the reply.
    using BondBonus = std::function<void(std::int32_t sid, const BondBonuses& bonus)>;
    static bool serves(const Request& request);
    // `purse` is the account's, its pushes going to `pushesBefore`; `guests` are the account's
    // retainers, whom its tasks send.
    std::optional<Bytes> answer(AllianceView& alliances, const std::string& accountId, Role& role,
                                const std::vector<Guest>& guests, Request& request, std::int64_t nowMs,
                                Purse& purse,
                                std::vector<Bytes>& pushesBefore, std::vector<Bytes>& pushesAfter,
                                const BondBonus& bondBonus = {});
    // The bonds in force on the retainer in the account's hall, whether the account holds him or
    // not: a retainer who joins later comes with their share.
    BondBonuses bondsOn(const std::string& accountId, std::int32_t sid) const;
    // The settlement push for "hero-settle"; none for another kind.
    static std::optional<Bytes> push(const std::string& kind);

private:
    struct Task {
        std::int32_t id = 0;
        bool started = false;
        std::int64_t endMs = 0;  // when a started task finishes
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
        std::map<std::int32_t, std::int32_t> pool{{6001, 18}, {6002, 3}, {6012, 2}};
    };
    Hall& hallOf(const std::string& accountId, std::int64_t nowMs);
    // Points and build progress; every level gained opens its bond (push after the reply).
    static void credit(Hall& h, std::int64_t points, std::int64_t exp, std::vector<Bytes>& pushesAfter);
    // Takes the units from the bag into the pool, with the item push and the gains, the
    // contribution to the member's row; false (nothing taken) when the bag holds fewer.
    static bool handIn(Hall& h, AllianceMember* me, const Bag& units, Purse& purse,
                       std::vector<Bytes>& pushesAfter);

    std::map<std::string, Hall> halls_;
};

}  // namespace sandbox
