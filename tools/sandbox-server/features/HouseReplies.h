#pragma once
// The sandbox's answer to the reward multiples of the running activities that a residence
// activity icon asks (1800, 59). The estate state the steward asks is EstateReplies'.

#include "platform/host/ByteBuffer.h"

#include <cstdint>

namespace sandbox {

// Writes the fields of the result-0 reply; false when (block, command) is not one of them.
// The multiples it announces are the economy's (activityMultiples, Prizes.h).
bool writeHouseReply(host::ByteBuffer& out, int block, int command);

}  // namespace sandbox
