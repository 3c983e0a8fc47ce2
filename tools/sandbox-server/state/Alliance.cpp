/*
 * Sums an alliance's power from its member rows on each call, so no members gives 0.
 */
#include "Alliance.h"

namespace sandbox {

std::int64_t Alliance::power() const {
    std::int64_t sum = 0;
    for (const AllianceMember& m : members) sum += m.power;
    return sum;
}

}  // namespace sandbox
