#pragma once
// The children of a sandbox role and the answers of the children block 5000. Every role starts
// with three children (ids past 2^32, Chinese names): a named boy being raised, an unnamed girl
// and a grown son who passed the exam, and four seats. The children a summon or favor bears
// (ConfidanteState::born) join them at the next children request. Vitality comes back one point
// a period on the server's clock up to the cap of VIP 0; a cultivation spends one point, gives
// experience by the level table and is followed by push 30022 with the child's new attributes.

#include "ConfidanteReplies.h"
#include "Protocol.h"

#include "client/message/records/childrenRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

class Purse;

struct SandboxChild {
    std::int64_t id = 0;
    std::string name;
    std::int16_t sex = 1;
    std::int32_t motherid = 0;
    std::int16_t grownstage = 1;
    std::int32_t aptitude = 1;
    std::int32_t identity = 0;
    std::int32_t level = 1;
    std::int64_t exp = 0;
    std::int64_t fight = 0, intelligence = 0, politics = 0, charm = 0;
    std::int32_t energy = 0;
    std::int64_t energyStampMs = 0;  // start of the running period
    std::int64_t marriagetime = 0;
    std::string bsx;
};

struct ChildrenState {
    bool seeded = false;
    bool wideValues = false;  // the first son's force past 32 bits
    std::int64_t fatherId = 0;
    std::vector<SandboxChild> children;
    std::int16_t seats = 4;
};

// Vitality period (t_global 37) and cap of VIP 0 (t_vip childVitality).
inline constexpr std::int64_t kVitalityPeriodMs = 1'800'000;
inline constexpr std::int32_t kVitalityCap = 2;
inline constexpr std::int16_t kChildSeatState = 10002;

void seedChildren(ChildrenState& state, std::int64_t roleId, std::int64_t nowMs);
// The child's record, its vitality countdown taken at nowMs.
game::p_children childRecord(const SandboxChild& c, std::int64_t father, std::int64_t nowMs);

// The reply to a children request (with the pushes that follow it), or nothing when the request
// is not of block 5000. A seat is paid in gold (t_global 13), a vitality pill (5901) taken from
// the bag, the one-key recovery a pill for each tired child while they last.
std::optional<Bytes> childrenReply(ChildrenState& state, ConfidanteState& household, Request& r,
                                   std::int64_t nowMs, std::vector<Bytes>& pushes, Purse& purse);
// Whether the role has a young child of that id (the newborn of the household's visits taken up).
bool hasYoungChild(ChildrenState& state, ConfidanteState& household, std::int64_t childId,
                   std::int64_t nowMs);
// Gives a young child `pills` pills' worth of vitality (three points each, up to the cap), as a
// direct purchase does; false when the role has no young child of that id.
bool restoreVitality(ChildrenState& state, ConfidanteState& household, std::int64_t childId,
                     std::int32_t pills, std::int64_t nowMs);

}  // namespace sandbox
