#pragma once
// The lists of the main-city preload that a real server fills for a player: mail, marriage
// proposals, the activity list, a page of own-server chat and the two rounds of the career
// journey (the shop goods are WelfareReplies', the prison PrisonReplies', which keep their state).
// Every list carries entries with 64-bit values and texts in Chinese, so the client's readers meet
// what a live server sends. The values are fixed (times included), so a test can compare what the
// client stored with what was sent.

#include "platform/host/ByteBuffer.h"

#include <cstdint>

namespace sandbox {

// Writes the fields of the result-0 reply to (block, command) when it is one of these lists;
// false otherwise. `roleId` is the receiver of the mails.
bool writePreloadList(host::ByteBuffer& out, int block, int command, std::int64_t roleId);

// The own-server chat page (block 7200, command 2), oldest first.
void writeOwnServerChatPage(host::ByteBuffer& out);

}  // namespace sandbox
