#pragma once
// The amount an activity's award shows and gives under the activity's reward multiple: the award
// boxes of the activity windows show it and the server credits it. Header-only so that the
// sandbox server credits by the same rule without linking the client.

#include "client/common/EAwardType.h"

#include <cstdint>
#include <optional>
#include <set>

namespace game {

// `num` of an award of kind `type` (item `sid` for an item) under `multiple`, in an activity of
// t_activity type `activityKind` (0 for an activity without a row). The recharge activities
// (types 5 and 19) multiply their resources and every item; the others multiply every kind but
// the items outside `ratedItems` (t_global 263).
inline std::int64_t activityRatedNum(int type, std::optional<std::int64_t> sid, std::int64_t num,
                                     std::int64_t multiple, std::int64_t activityKind,
                                     const std::set<std::int64_t>& ratedItems) {
    namespace K = EAwardType;
    const bool resource = type == K::Money || type == K::Gold || type == K::Food || type == K::Soldier;
    if ((activityKind == 5 || activityKind == 19) && (resource || type == K::Item)) return num * multiple;
    const bool unratedItem = type == K::Item && (!sid || ratedItems.count(*sid) == 0);
    return unratedItem ? num : num * multiple;
}

}  // namespace game
