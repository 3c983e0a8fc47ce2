#pragma once
// The sandbox's cross-server rank rush 1202 (block 1800, subs 39, 41, 43 and 45 for sid 1202):
// two servers, 11 (area 1, the player's own) and 12 (area 2), race with twenty leading players,
// ten of each, the player fourth. Its clock starts at 0 and moves only when told (the control
// command `kuafu <seconds>`): running (state 1) until 120 s, settling (5) until 180 s, then the
// award period (2) for a day; each change reaches every logged-in session as push 30029 (its
// cross-server step). Area 2 wins once settled. Both awards are claimable once per account in
// the award period; the activity list names the entry with its state and red flag.

#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace sandbox {

class KuafuReplies {
public:
    static constexpr std::int32_t kRankRush = 1202;

    static bool serves(const Request& r);
    Bytes answer(const std::string& accountId, std::int64_t roleId, const std::string& roleName, Request& r);
    // Moves the clock on; the step push when the state changed.
    std::optional<Bytes> advance(std::int64_t seconds);
    std::int64_t clock() const { return clockS_; }
    std::int16_t state() const;
    // The entry of the activity list's cross-server list (a p_rank_activity).
    void writeEntry(host::ByteBuffer& out, const std::string& accountId) const;

private:
    std::int64_t countdown() const;
    bool awardWaits(const std::string& accountId) const;

    std::int64_t clockS_ = 0;
    std::map<std::string, std::set<std::int16_t>> claimed_;  // account -> claim kinds taken
};

}  // namespace sandbox
