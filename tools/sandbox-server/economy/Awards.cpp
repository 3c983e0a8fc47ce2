/*
 * Builds the records that tell a client what it gained: a reward record from named fields, a
 * finished push of one new total or of gained items, and the tier list of a ranking. Each function
 * fills a message struct from its arguments and keeps no state; pushOf frames a push under its
 * message number and the caller queues it. No balance is changed here, so a caller applies the
 * change first and passes the resulting total.
 */
#include "Awards.h"

#include "client/message/Wire.h"
#include "client/message/item/itemPushes.h"
#include "client/message/player/playerPushes.h"
#include "client/message/recharge/rechargeMsgs.h"

namespace sandbox {

// Copies field by field, so a member added to AwardFields reaches no client until it is copied
// here too.
game::p_award awardOf(const AwardFields& a) {
    game::p_award r;
    r.reasonType = a.reasonType;
    r.money = a.money;
    r.gold = a.gold;
    r.exp = a.exp;
    r.food = a.food;
    r.soldier = a.soldier;
    r.energy = a.energy;
    r.itemList = a.items;
    r.wifeSid = a.wifeSid;
    r.wifeIntimacy = a.wifeIntimacy;
    r.xunfangEnergy = a.xunfangEnergy;
    r.prestigeMax = a.prestigeMax;
    r.prestige = a.prestige;
    r.childrenEnergy = a.childrenEnergy;
    r.governmentCount = a.governmentCount;
    return r;
}

game::p_award awardOf(std::int64_t money, std::int64_t gold, const std::vector<std::int32_t>& items) {
    return awardOf(AwardFields{.money = money, .gold = gold, .items = items});
}

void writeAward(host::ByteBuffer& b, const AwardFields& a) {
    // Written through the client's own declaration of the record, so the two cannot drift apart.
    game::wire::write(b, awardOf(a));
}

void writeAward(host::ByteBuffer& b, std::int64_t money, std::int64_t gold,
                const std::vector<std::int32_t>& items) {
    game::wire::write(b, awardOf(money, gold, items));
}

Bytes statePush(std::int32_t key, std::int32_t value) {
    game::sc_broadcast_resetState state;
    state.key = key;
    state.value = value;
    return pushOf(30014, state);
}

Bytes goldPush(std::int16_t reason, std::int64_t total) {
    game::sc_broadcast_RESET_GOLD gold;
    gold.reasonType = reason;
    // The balance after the change, not the gain: 30 gold on top of 100 is pushed as 130.
    gold.gold = total;
    return pushOf(30004, gold);
}

Bytes foodPush(std::int16_t reason, std::int64_t total) {
    game::sc_broadcast_resetFood food;
    food.reasonType = reason;
    food.food = total;
    return pushOf(30008, food);
}

Bytes soldierPush(std::int16_t reason, std::int64_t total) {
    game::sc_broadcast_resetSoldier soldiers;
    soldiers.reasonType = reason;
    soldiers.soldier = total;
    return pushOf(30009, soldiers);
}

Bytes itemGainPush(const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
    game::sc_broadcast_itemBoxUpdate box;
    // Marks a gain; the purse sends a loss under the same 30006 with this flag left alone. The
    // counts are the amounts gained, not what the bag now holds.
    box.add = true;
    for (const auto& [sid, count] : items) {
        game::p_simple_item item;
        item.sid = sid;
        item.num = count;
        box.list.push_back(item);
    }
    return pushOf(30006, box);
}

std::vector<game::p_activity_rankaward> awardTiers(std::initializer_list<std::array<std::int32_t, 3>> rows) {
    std::vector<game::p_activity_rankaward> out;
    for (const auto& t : rows) {
        // Both ranks belong to the tier, as prizeAtRank reads it: {2, 5, 900} gives prize row 900
        // to ranks 2, 3, 4 and 5.
        game::p_activity_rankaward& tier = out.emplace_back();
        tier.startrank = t[0];
        tier.endrank = t[1];
        tier.prizeid = t[2];
    }
    return out;
}

}  // namespace sandbox
