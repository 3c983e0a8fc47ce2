#pragma once
// A retainer as the sandbox keeps him for an account, read by every family that sends retainers
// out or reckons with their attributes: the record, his stunt seats, the sums of an account's
// attributes, the ten every role starts with, and the push that tells his new book and skill
// experience. The retainers' own family (MenkeReplies) keeps them by account.

#include "Protocol.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace sandbox {

// The hero hall's bonds in force on a retainer, each bond's bonus by attribute (force,
// intelligence, politics, charm) in hundredths of a percent.
using BondBonuses = std::vector<std::array<std::int64_t, 4>>;

// A retainer as the sandbox hands it out.
struct Guest {
    std::int32_t sid;
    std::int32_t level;
    std::int32_t title;
    std::int64_t moneyexp, bookexp, skillexp;
    std::int64_t fight, intelligence, politics, charm;
    std::vector<std::pair<std::int16_t, std::int32_t>> skills;
    std::vector<std::pair<std::int16_t, std::int32_t>> books;
    std::vector<std::int32_t> halos;  // sid, level, ...
    std::int32_t star;
    std::int32_t curskin;
    std::vector<std::int16_t> skins;  // owned
    // Two shares of the four attributes (force, intelligence, politics, charm) kept apart, as the
    // attribute breakdown shows them: what practice draws gave, and the awakening's share
    // (t_menke starAttr percent of the star held) of the rest.
    std::array<std::int64_t, 4> practiced{};
    std::array<std::int64_t, 4> awakened{};
    // The hero hall's bonds in force on him, and the share of his base (his totals less that
    // share) they give, each bond's rounded down, held in the totals.
    BondBonuses bondBonus{};
    std::array<std::int64_t, 4> bonded{};
};

// A stunt seat of a retainer; stunt 0 is an open seat with nothing learnt.
struct StuntSeat {
    std::int32_t seat, stunt, level, star;
};

// The sums of an account's retainers' attributes: the role's power is their total.
struct RetainerPowers {
    std::int64_t fight = 0, intelligence = 0, politics = 0, charm = 0;
    std::int64_t total() const { return fight + intelligence + politics + charm; }
};

// The ten retainers every role starts with (other features' replies read their powers), 1101 with
// the attributes past 32 bits that the 64-bit fields' tests read.
const std::vector<Guest>& startingGuests();
// The same ten as a played role has them: 1101 with plausible attributes for his level.
const std::vector<Guest>& playedGuests();
// The four attributes in the breakdown's order (force, intelligence, politics, charm).
std::array<std::int64_t*, 4> attributesOf(Guest& g);
// The bonds' share of attribute k (in that order) for a base: each bond's rounded down, as the
// bonds page adds them.
std::int64_t bondShare(const Guest& g, std::size_t k, std::int64_t base);
// A retainer handed out with his totals: the bonds' share of his base is taken out of each
// total, the base being the largest whose share brings it to no more than the total.
void splitBonds(Guest& g);
// The bonds' share again after his base or the bonds' bonus changed.
void settleBonds(Guest& g);
// The retainer's new book and skill experience, as the push 30021 tells the client.
void pushExperience(const Guest& g, std::vector<Bytes>& pushes);

}  // namespace sandbox
