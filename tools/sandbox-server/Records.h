#pragma once
// The bodies the sandbox writes: the player record and the fixed replies of the main-city
// preload and of the other requests the client sends on its way in. Every list the sandbox has
// nothing for is sent empty (a 16-bit zero count); the preload lists that carry entries are in
// PreloadLists.h.

#include "World.h"

#include "client/message/records/activityRecords.h"
#include "client/message/item/itemRecords.h"
#include "client/message/records/p_award.h"
#include "platform/host/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace sandbox {

// Starting values of a new role.
namespace start {
// Amounts on both sides of the hundred-million mark, so the bars show both number forms.
inline constexpr std::int64_t kMoney = 123456789;
inline constexpr std::int64_t kGold = kStartGold;
inline constexpr std::int64_t kFood = 99999999;
inline constexpr std::int64_t kSoldier = 100000000;
inline constexpr std::int32_t kLevel = 1;  // player level
inline constexpr std::int32_t kGrade = 1;  // office grade
inline constexpr std::int32_t kFirstWave = 10111;
inline constexpr std::int64_t kFirstWaveLife = 800;
inline constexpr std::int32_t kFirstChapter = 1;
// The role's own server (the server list's only one): its area on every cross-server ranking.
inline constexpr std::int32_t kOwnServer = 1;
}  // namespace start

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

// The player state push (30014) of one state.
Bytes statePush(std::int32_t key, std::int32_t value);
// The gold push (30004): the reason of the change and the new total.
Bytes goldPush(std::int16_t reason, std::int64_t total);
// The food push (30008): the reason of the change and the new total.
Bytes foodPush(std::int16_t reason, std::int64_t total);
// The item box push (30006) of items gained: (sid, count) pairs.
Bytes itemGainPush(const std::vector<std::pair<std::int32_t, std::int32_t>>& items);

// Award tiers of a ranking, each {first rank, last rank, prize}.
std::vector<game::p_activity_rankaward> awardTiers(std::initializer_list<std::array<std::int32_t, 3>> rows);

// The fields of a reward record (p_award) that the sandbox's replies fill; every other field is
// zero or an empty list.
struct AwardFields {
    std::int32_t reasonType = 0;
    std::int64_t money = 0, gold = 0;
    std::int32_t exp = 0;
    std::int64_t food = 0, soldier = 0;
    std::vector<std::int32_t> items{};         // sid, count pairs
    std::vector<std::int32_t> wifeSid{};       // confidantes gained
    std::vector<std::int64_t> wifeIntimacy{};  // confidante, intimacy pairs
    std::int32_t xunfangEnergy = 0, prestigeMax = 0, prestige = 0;
    std::int32_t energy = 0;
    std::vector<std::int64_t> childrenEnergy{};  // child id, vigour pairs
    std::int32_t governmentCount = 0;
};
// The client's reward record of those fields, for a reply that nests one.
game::p_award awardOf(const AwardFields& a);
void writeAward(host::ByteBuffer& b, const AwardFields& a);
// A reward record with money, gold and items (sid, count pairs), zero elsewhere.
game::p_award awardOf(std::int64_t money, std::int64_t gold, const std::vector<std::int32_t>& items);
void writeAward(host::ByteBuffer& b, std::int64_t money, std::int64_t gold,
                const std::vector<std::int32_t>& items);

}  // namespace sandbox
