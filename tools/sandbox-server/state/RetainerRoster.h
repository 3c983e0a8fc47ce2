#pragma once
// What the families that gain, train or count an account's retainers (recruitment, the school)
// ask of the family that keeps them (MenkeReplies); the world hands them the one it owns.

#include "Protocol.h"
#include "Retainers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

class RetainerRoster {
public:
    virtual ~RetainerRoster() = default;
    virtual bool has(const std::string& accountId, std::int32_t sid) const = 0;
    // The account's retainers (the starting ten until it has changed any).
    virtual const std::vector<Guest>& guestsOf(const std::string& accountId) const = 0;
    // The account's retainer to change (a study's experience), null when it does not hold him.
    virtual Guest* find(const std::string& accountId, std::int32_t sid) = 0;
    // A retainer gained (recruitment): kept for the account, handed back at the next login.
    virtual const Guest& add(const std::string& accountId, const Guest& guest) = 0;
    // A p_guest record of the retainer, as the login's guest list writes it.
    virtual void write(host::ByteBuffer& out, const Guest& g) const = 0;
    // The role's power push (30020) with the account's sums as they stand, after a retainer joined.
    virtual void pushPower(const std::string& accountId, std::vector<Bytes>& pushes) const = 0;
};

}  // namespace sandbox
