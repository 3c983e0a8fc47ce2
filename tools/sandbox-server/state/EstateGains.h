#pragma once
// What another family gains for an account's estate by the estate's own rules, which
// EstateReplies keeps and the world hands on: political achievement climbs the level rows (the
// level push appended with the gain's reason, the level reached waiting for its prize), silver
// won on another road grows the total (pushed, 30003).

#include "EstateState.h"
#include "Protocol.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace sandbox {

struct EstateGains {
    std::function<void(EstateState& s, std::int32_t exp, std::vector<Bytes>& pushes, std::int16_t reasonType)>
        exp;
    std::function<void(EstateState& s, std::int64_t money, std::vector<Bytes>& pushes)> money;
};

}  // namespace sandbox
