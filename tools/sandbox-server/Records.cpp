/*
 * Builds wire bodies by filling the client's own message structs and handing them to the wire
 * layer, which keeps the field order out of this code. The player record merges the account and
 * role, the retainers' powers and guest list, and an optional estate state that replaces the
 * starting values. writeFixedReply takes requests whose answer needs no account and passes what it
 * does not know to the main-city and house writers. The push and award builders return finished
 * bytes or records for other replies to send or nest.
 */
#include "Records.h"

#include "ActivityMallReplies.h"
#include "Purse.h"

#include "EstateReplies.h"
#include "HouseReplies.h"
#include "MainCityReplies.h"
#include "MenkeReplies.h"

#include "client/message/guanqia/guanqiaInfo.h"
#include "client/message/item/itemMsgs.h"
#include "client/message/item/itemPushes.h"
#include "client/message/player/playerPushes.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/message/recharge/rechargeMsgs.h"
#include "client/message/recharge/welfareMsgs.h"
#include "client/message/records/p_award.h"
#include "client/message/records/playerRecord.h"

#include <cstdint>
#include <map>
#include <utility>

namespace sandbox {

// Without an estate the level comes from the role, experience is 0, and money, food, soldiers and
// grade come from the start constants; gold and the VIP values come from the role in both cases.
// nowMs is in milliseconds and serverTimeSeconds in seconds, so the two must not be swapped.
void writePlayerRecord(host::ByteBuffer& out, const Account& account, const Role& role,
                       std::int64_t serverTimeSeconds, const MenkeReplies& retainers,
                       const EstateState* estate, std::int64_t nowMs) {
    game::p_player_bytesWriteFore_fields record;
    record.serverId = account.serverId;
    record.id = role.id;
    record.name = role.name;
    record.userId = account.accountId;
    record.userName = account.accountId;
    record.head = role.head;
    record.money = estate ? estate->money : start::kMoney;
    record.gold = role.gold;
    record.vipLv = role.vipLv;
    record.vipExp = static_cast<std::int32_t>(role.vipExp);
    record.governmentLevel = estate ? estate->grade : start::kGrade;
    record.newLevel = estate ? estate->level : role.level;
    record.exp = estate ? estate->exp : 0;
    record.sex = role.sex;
    record.createTime = role.createTimeMs;
    record.food = estate ? estate->food : start::kFood;
    record.soldier = estate ? estate->soldier : start::kSoldier;
    const MenkeReplies::Powers powers = retainers.powersOf(account.accountId);
    record.power = powers.total();
    record.fight = powers.fight;
    record.intelligence = powers.intelligence;
    record.politics = powers.politics;
    record.charm = powers.charm;
    // Seeding goes before the fill, which reads the same confidantes; the children are likewise
    // seeded before their seat count is read below.
    seedConfidantes(role.confidantes, role.id, nowMs);
    fillConfidanteFields(record, role.confidantes, nowMs);
    if (estate) fillEstateFields(record, *estate, nowMs);  // else a fresh role's zeros
    record.serverTime = serverTimeSeconds;
    seedChildren(role.children, role.id, nowMs);
    // A copy, because the role is const and the seat count is added for this record alone. It
    // replaces any value the role's states hold under that key.
    std::map<std::int16_t, std::int32_t> states = role.states;
    states[kChildSeatState] = role.children.seats;  // the children's seats
    // The list follows the map, so keys go out in ascending order and none appears twice.
    const auto stateList = [](const std::map<std::int16_t, std::int32_t>& from) {
        std::vector<game::p_player_states> list;
        for (const auto& [key, value] : from) {
            game::p_player_states& state = list.emplace_back();
            state.key = key;
            state.value = value;
        }
        return list;
    };
    record.dailyStates = stateList(role.dailyStates);
    record.states = stateList(states);
    record.clientStates = stateList(role.clientStates);
    // cdStates, attributes, clothesList, palaceList and npcList: none
    retainers.fillGuestList(record, account.accountId);
    record.isAllianceMember = role.allianceMember;
    ActivityMallReplies::fillLimitedPacks(record, role, serverTimeSeconds);
    game::wire::write(out, record);
}

void writeItemList(host::ByteBuffer& out, const std::map<std::int32_t, std::int32_t>& bag,
                   const std::vector<game::p_equipment>& equips) {
    game::sc_GET_ITEMS items;
    items.equips = equips;
    // Entries go out in ascending sid, the map's order. Nothing is filtered, so a sid left in the
    // bag with count 0 is still sent.
    for (const auto& [sid, count] : bag) {
        game::p_item item;
        item.sid = sid;
        item.count = count;  // no end of validity, not in use
        items.items.push_back(item);
    }
    game::wire::writeFields(out, items);
}

bool writeFixedReply(host::ByteBuffer& out, int block, int command) {
    // The pair folds into one number, 4000 and 1 into 400001. That stays unique as long as
    // commands lie between 0 and 99: command 101 of block 3999 would give 400001 as well.
    switch (block * 100 + command) {
        case 5000 * 100 + 0:  // children: none
            game::wire::writeFields(out, game::sc_Children_List{});
            return true;
        case 8000 * 100 + 4:  // funds: none
            game::wire::writeFields(out, game::sc_GET_FUND_LIST{});
            return true;
        case 7500 * 100 + 1: {  // stage state
            game::GuanqiaInfo stage;
            stage.guanQiaSid = start::kFirstWave;
            stage.juqing = 0;  // story not yet read
            stage.maxLife = start::kFirstWaveLife;
            stage.life = start::kFirstWaveLife;
            game::wire::writeFields(out, stage);
            return true;
        }
        case 4000 * 100 + 1:  // items and equipment, as a new role holds them
            writeItemList(out, startingBag());
            return true;
        case 3300 * 100 + 1:  // gold pig, asked at every login: no countdowns, an empty table
            game::wire::writeFields(out, game::sc_GoldPig_GetInfo{});
            return true;
        case 7600 * 100 + 7:  // power-award check: result only
            // True with nothing written still counts as answered; false would mean that no fixed
            // reply exists.
            return true;
        default:
            // The house writer is tried only when the main-city one returns false, so a pair known
            // to both gets the main-city answer.
            return writeMainCityReply(out, block, command) || writeHouseReply(out, block, command);
    }
}

// Copies field by field, so a field added to AwardFields must be added here too, or its value is
// silently left out of the record.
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
    // The named fields must keep the order of their declaration in AwardFields, or this does not
    // compile.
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
    gold.gold = total;
    return pushOf(30004, gold);
}

Bytes foodPush(std::int16_t reason, std::int64_t total) {
    game::sc_broadcast_resetFood food;
    food.reasonType = reason;
    food.food = total;
    return pushOf(30008, food);
}

// The counts are the amounts gained, not new totals as in the gold and food pushes. The pairs keep
// their order, and a sid given twice is sent twice.
Bytes itemGainPush(const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
    game::sc_broadcast_itemBoxUpdate box;
    box.add = true;
    for (const auto& [sid, count] : items) {
        game::p_simple_item item;
        item.sid = sid;
        item.num = count;
        box.list.push_back(item);
    }
    return pushOf(30006, box);
}

// The row {4, 10, 11} gives ranks 4 to 10 the prize 11. Rows are kept in the order given, with no
// check for gaps or overlapping ranks.
std::vector<game::p_activity_rankaward> awardTiers(std::initializer_list<std::array<std::int32_t, 3>> rows) {
    std::vector<game::p_activity_rankaward> out;
    for (const auto& t : rows) {
        game::p_activity_rankaward& tier = out.emplace_back();
        tier.startrank = t[0];
        tier.endrank = t[1];
        tier.prizeid = t[2];
    }
    return out;
}

}  // namespace sandbox
