#pragma once
// The lists of the main-city preload that a real server fills for a player: mail (the activity
// list is EventReplies', the shop goods WelfareReplies', the prison PrisonReplies', the chat pages
// ChatReplies', the marriage proposals MarriageReplies', the career journey CareerReplies', which
// keep their state).
// Every list carries entries with 64-bit values and texts in Chinese, so the client's readers meet
// what a live server sends. The values are fixed (times included), so a test can compare what the
// client stored with what was sent.

#include "platform/host/ByteBuffer.h"

#include <cstdint>

#include <initializer_list>

namespace sandbox {

// Writes the fields of the result-0 reply to (block, command) when it is one of these lists;
// false otherwise. `roleId` is the receiver of the mails.
bool writePreloadList(host::ByteBuffer& out, int block, int command, std::int64_t roleId);

// A p_award of gold and items ([sid, count, ...]); every other part empty or zero.
void writeGoldAward(host::ByteBuffer& out, std::int64_t gold, std::initializer_list<std::int32_t> itemList);

}  // namespace sandbox
