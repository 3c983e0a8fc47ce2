#pragma once
// The sandbox's retainer recruitment, activities 300 to 303 of block 1800: the offers of an
// activity (24) and a recruit (25). Every activity offers three retainers for recruit tokens
// (item 5960), one of whom every role already has; a role starts with 40 tokens. A recruit spends
// the tokens (item push 30006), adds the retainer (new-retainer push 30024) and answers with its
// sid. The new-retainer push goes before the reply unless a script asks for it after.

#include "MenkeReplies.h"
#include "Protocol.h"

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
inline constexpr std::int16_t kTooFew = 9968;
}  // namespace recruit

// A newly gained retainer of that sid at level 1 with the books of its table row, each at level 1.
Guest recruited(std::int32_t sid);

class RecruitReplies {
public:
    static bool serves(const Request& request);
    std::optional<Bytes> answer(const std::string& accountId, Request& request, MenkeReplies& retainers,
                                std::vector<Bytes>& pushes, std::vector<Bytes>& pushesAfter);
    // The script: the new-retainer push after the reply (true) or before it (false, at start).
    void setGuestPushAfter(bool after) { guestPushAfter_ = after; }
    std::int32_t tokens(const std::string& accountId) const;

private:
    std::map<std::string, std::int32_t> spent_;
    bool guestPushAfter_ = false;
};

}  // namespace sandbox
