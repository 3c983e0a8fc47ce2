#pragma once
// The sandbox's answers to the main city's own requests: the cross-server flag (1400, 5) of the
// rankings building and the residence's bar. The weekly VIP gift state (7600, 11) each top bar
// asks is the account's own, answered with the paid side (RechargeReplies).

#include "platform/host/ByteBuffer.h"

namespace sandbox {

// Writes the fields of the result-0 reply; false when (block, command) is not one of them.
bool writeMainCityReply(host::ByteBuffer& out, int block, int command);

}  // namespace sandbox
