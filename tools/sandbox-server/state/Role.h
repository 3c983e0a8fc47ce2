#pragma once
// A player's role as the world keeps it: its name, level, gold and VIP, the player states, and
// the records the families keep on it (the household, the marriages and in-laws, the limited
// packs, the divine weapons). The world owns the roles and hands a family the role it answers
// for; a family reads and changes it through this header alone.

#include "Household.h"
#include "Marriages.h"
#include "NewRole.h"

#include "client/message/item/itemRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

// A new role's gold.
inline constexpr std::int64_t kStartGold = start::kGold;

struct Role {
    std::int64_t id = 0;
    std::string name;
    std::string head;
    std::int8_t sex = 1;
    std::int64_t createTimeMs = 0;
    std::int32_t level = 1;  // player level
    // Credited only by the paid side's pushes (RechargeReplies), handed back in the player record.
    std::int64_t gold = kStartGold;
    std::int32_t vipLv = 0;
    std::int64_t vipExp = 0;
    std::int64_t rechargedGold = 0;  // the gold of every top-up, which the alliance's recharge panel counts
    // Client states saved by the client (block 7600 command 6), handed back in the player record.
    std::map<std::int16_t, std::int32_t> clientStates;
    // Lasting and daily player states the sandbox keeps (sign-in counts, rewards taken).
    std::map<std::int16_t, std::int32_t> states;
    std::map<std::int16_t, std::int32_t> dailyStates;
    std::int64_t statesDay = 0;  // the UTC day (days since 1970) the daily states belong to; 0 none yet
    // The household (confidantes, energy, standing ranks, laundry-house seats); mutable so that
    // writing the player record can bring the energy up to the clock.
    mutable ConfidanteState confidantes;
    mutable ChildrenState children;  // and their seats
    bool allianceMember = false;     // kept by AllianceReplies, handed back in the player record
    // Purchases left of the limited-time packs bought at least once (ActivityMallReplies).
    std::map<std::int32_t, std::int32_t> limitedPacksLeft;
    mutable MarriageState marriage;  // the grown children's proposals and weddings
    mutable QingjiaState qingjia;    // the in-laws the weddings made
    // The divine weapons activated from their fragments (ItemReplies), handed back in the item list.
    std::vector<game::p_equipment> equips;
};

}  // namespace sandbox
