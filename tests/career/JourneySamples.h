#pragma once
// Journey task records for the tests of the career journey.

#include "client/message/career/careerMsgs.h"

#include <cstdint>

namespace journeySamples {

// A task of kind 2 (online time) with its progress.
inline game::p_sevenSign_Task task(std::int32_t sid, std::int64_t value, bool claimed = false) {
    game::p_sevenSign_Task t;
    t.sid = sid;
    t.kind = 2;
    t.value = value;
    t.getAward = claimed;
    return t;
}

}  // namespace journeySamples
