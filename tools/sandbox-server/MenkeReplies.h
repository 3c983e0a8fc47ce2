#pragma once
// The retainers of a sandbox role and the answers of the retainer block 3000, the exile list
// (2300/1) and the stunt block 3200. Every role starts with the same three retainers; the replies
// answer as a server that grants each request would, without keeping the change (the next login
// starts over).

#include "Protocol.h"

#include <optional>

namespace sandbox {

// The player record's guestList: a 16-bit count, then one retainer record each.
void writeGuestList(host::ByteBuffer& out);

// The reply to a retainer request, or nothing when the request is not one of them.
std::optional<Bytes> menkeReply(Request& r);

}  // namespace sandbox
