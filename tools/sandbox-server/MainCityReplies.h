#pragma once
// The sandbox's answers to the main city's own requests: the weekly VIP gift state (7600, 11)
// that each top bar asks at every redraw, and the cross-server flag (1400, 5) of the rankings
// building and the residence's bar.

#include "platform/host/ByteBuffer.h"

namespace sandbox {

// Number of VIP levels the weekly gift list covers (VIP 0 to 12).
inline constexpr int kVipLevels = 13;

// Writes the fields of the result-0 reply; false when (block, command) is not one of them.
bool writeMainCityReply(host::ByteBuffer& out, int block, int command);

}  // namespace sandbox
