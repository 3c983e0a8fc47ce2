#pragma once
// The sandbox's retainer recruitment, activities 300 to 303 of block 1800: the offers of an
// activity (24) and a recruit (25). Every activity offers three retainers for recruit tokens
// (item 5960), one of whom every role already has; the tokens are the bag's (a new role holds
// 40). A recruit takes the tokens from the bag (item push 30006), adds the retainer (new-retainer
// push 30024, his record holding the share of the hero hall bonds in force on him, which the
// roster adds) and answers with its sid; too few tokens are refused with 200 and change nothing.
// The new-retainer push goes before the reply unless a script asks for it after.

#include "Protocol.h"
#include "Purse.h"
#include "RetainerRoster.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

namespace recruit {
inline constexpr std::int32_t kToken = 5960;
// Refusals of the sandbox's own, far from real codes.
inline constexpr std::int16_t kUnknown = 9966;
inline constexpr std::int16_t kOwned = 9967;
}  // namespace recruit

// A newly gained retainer of that sid at level 1 with the books of its table row, each at level 1.
Guest recruited(std::int32_t sid);

class RecruitReplies {
public:
    static bool serves(const Request& request);
    // `purse` is the account's, its pushes going to `pushes`.
    std::optional<Bytes> answer(const std::string& accountId, Request& request, RetainerRoster& retainers,
                                Purse& purse, std::vector<Bytes>& pushes, std::vector<Bytes>& pushesAfter);
    // The script: the new-retainer push after the reply (true) or before it (false, at start).
    void setGuestPushAfter(bool after) { guestPushAfter_ = after; }

private:
    bool guestPushAfter_ = false;
};

}  // namespace sandbox
