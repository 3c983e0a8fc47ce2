#pragma once
// The alliance a player founded or joined, as the families outside the alliance's own read it
// (the rankings, the hero hall): kept by the alliance family, handed by the world.

#include "Alliance.h"

#include <cstdint>
#include <string>

namespace sandbox {

struct Role;

namespace alliance {
// A request that needs an alliance, outside every alliance (a refusal of the sandbox's own).
inline constexpr std::int16_t kNoAlliance = 9973;
}  // namespace alliance

class AllianceView {
public:
    virtual ~AllianceView() = default;
    // The account's alliance; none outside every alliance.
    virtual const Alliance* allianceOf(const std::string& accountId) const = 0;
    // The same, to change.
    virtual Alliance* own(const std::string& accountId) = 0;
    // The role's member row in the alliance; none when it is not a member.
    virtual AllianceMember* self(Alliance& a, const Role& role) = 0;
};

}  // namespace sandbox
