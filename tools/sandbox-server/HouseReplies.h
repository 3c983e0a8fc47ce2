#pragma once
// The sandbox's answer to the reward multiples of the running activities that a residence
// activity icon asks (1800, 59). The estate state the steward asks is EstateReplies'.

#include "platform/host/ByteBuffer.h"

#include <cstdint>

namespace sandbox {

// Writes the fields of the result-0 reply; false when (block, command) is not one of them.
bool writeHouseReply(host::ByteBuffer& out, int block, int command);
// The reward multiple the reply announces for the activity; 1 for one it does not list.
std::int64_t activityMultiple(std::int64_t sid);

}  // namespace sandbox
