#pragma once
// The sandbox's answers to the residence's own requests: the estate state the steward asks
// (6000, 6) and the reward multiples of the running activities an activity icon asks (1800, 59).

#include "platform/host/ByteBuffer.h"

namespace sandbox {

// Writes the fields of the result-0 reply; false when (block, command) is not one of them.
bool writeHouseReply(host::ByteBuffer& out, int block, int command);

}  // namespace sandbox
