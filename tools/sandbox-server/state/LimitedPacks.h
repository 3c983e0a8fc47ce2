#pragma once
// The limited-time packs of the player record as the paid side sells them: which products are
// packs, which have ended, what each holds, and the purchase counted on the role. Kept by the
// activity shops, handed to the paid side by the world.

#include "Protocol.h"

#include <cstdint>
#include <optional>

namespace sandbox {

struct Role;

class LimitedPacks {
public:
    virtual ~LimitedPacks() = default;
    // Whether sid is a limited-time pack product.
    virtual bool isLimitedPack(std::int32_t sid) const = 0;
    // Whether sid is a limited-time pack past its end: no order is opened for it.
    virtual bool limitedPackEnded(std::int32_t sid) const = 0;
    // The t_prize row of a pack's contents (its record's awardId); 0 for no pack.
    virtual std::int32_t limitedPackAward(std::int32_t sid) const = 0;
    // A purchase of the pack: the 30012 push of the purchases left, none when no purchase is left.
    virtual std::optional<Bytes> buyLimitedPack(Role& role, std::int32_t sid) = 0;
};

}  // namespace sandbox
