#pragma once
// The bodies the sandbox writes: the player record and the fixed replies of the main-city
// preload and of the other requests the client sends on its way in. Every list the sandbox has
// nothing for is sent empty (a 16-bit zero count); the preload lists that carry entries are in
// PreloadLists.h.

#include "Awards.h"
#include "NewRole.h"
#include "World.h"

#include "client/message/item/itemRecords.h"
#include "client/message/records/activityRecords.h"
#include "client/message/records/p_award.h"
#include "platform/host/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace sandbox {

// The player snapshot, every field in wire order. serverTimeSeconds is written as the record's
// server clock, which the client takes as whole seconds. With an estate state, the totals,
// level, office and estate counters are its own, their cooldowns counted from nowMs; without
// one, a fresh role's.
void writePlayerRecord(host::ByteBuffer& out, const Account& account, const Role& role,
                       std::int64_t serverTimeSeconds, const MenkeReplies& retainers,
                       const EstateState* estate = nullptr, std::int64_t nowMs = 0);

// Writes the fields of the fixed result-0 reply to (block, command); false when the sandbox has
// no fixed reply for it. Block 7200 command 2 and the lists of PreloadLists.h are not here.
bool writeFixedReply(host::ByteBuffer& out, int block, int command);
// The item list (4000/1): the account's bag by item sid, then no equipment.
void writeItemList(host::ByteBuffer& out, const std::map<std::int32_t, std::int32_t>& bag,
                   const std::vector<game::p_equipment>& equips = {});

}  // namespace sandbox
