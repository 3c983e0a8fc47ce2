#pragma once
// The records that tell a client what it gained: the pushes of a new total (silver, gold, food,
// a player state), the item push of items gained, the reward record a reply nests, and the tiers
// of a ranking's awards. The purse (Purse.h) writes its pushes with these.

#include "Protocol.h"

#include "client/message/records/activityRecords.h"
#include "client/message/records/p_award.h"
#include "platform/host/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace sandbox {

// The player state push (30014) of one state.
Bytes statePush(std::int32_t key, std::int32_t value);
// The gold push (30004): the reason of the change and the new total.
Bytes goldPush(std::int16_t reason, std::int64_t total);
// The food push (30008): the reason of the change and the new total.
Bytes foodPush(std::int16_t reason, std::int64_t total);
// The soldier push (30009): the reason of the change and the new total.
Bytes soldierPush(std::int16_t reason, std::int64_t total);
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
