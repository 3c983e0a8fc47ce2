#pragma once
// Whether a retainer sits in an exile cage, the school's state (SchoolReplies) that the features
// sending a retainer out ask, and the refusal they answer for a caged one.

#include <cstdint>
#include <functional>

namespace sandbox {

// Whether the requesting account's retainer sits in a cage: the features that send a retainer out
// (the arena, the trial ground, the alliance boss, the camp war's teams) refuse a caged one with
// kInExile. An empty check cages nobody.
using CagedCheck = std::function<bool(std::int32_t sid)>;

inline constexpr std::int16_t kInExile = 2302;  // 该门客已被流放 (t_errorcode)

}  // namespace sandbox
