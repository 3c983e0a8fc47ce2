#pragma once
// The children of a sandbox role and the answers of the children block 5000. Every role starts
// with three children (ids past 2^32, Chinese names): a named boy being raised, an unnamed girl
// and a grown son who passed the exam, and four seats. The children a summon or favor bears
// (ConfidanteState::born) join them at the next children request. Vitality comes back one point
// a period on the server's clock up to the cap of VIP 0; a cultivation spends one point, gives
// experience by the level table and is followed by push 30022 with the child's new attributes.

#include "Household.h"
#include "Protocol.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace sandbox {

class Purse;

inline constexpr std::int16_t kChildSeatState = 10002;

void seedChildren(ChildrenState& state, std::int64_t roleId, std::int64_t nowMs);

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
