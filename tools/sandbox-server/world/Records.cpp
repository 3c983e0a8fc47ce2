/*
 * Fills message records from the sandbox's state and serialises them into the caller's buffer. The
 * player record combines the account, the role, the retainers' powers and, if there is one, the
 * estate; the item list comes from a bag and a list of equipment. Fixed replies are chosen by
 * block and command, and those not listed here are looked up among the main-city and then the
 * house replies.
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
    // Without an estate, the money and the other estate totals fall back to a new role's start
    // values.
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
    // The total and its four parts come from one reading, so the record cannot mix two states.
    const MenkeReplies::Powers powers = retainers.powersOf(account.accountId);
    record.power = powers.total();
    record.fight = powers.fight;
    record.intelligence = powers.intelligence;
    record.politics = powers.politics;
    record.charm = powers.charm;
    // Seeding comes first so that the fields are filled from a seeded state. Both calls work on
    // role.confidantes, which is mutable although the role is const.
    seedConfidantes(role.confidantes, role.id, nowMs);
    fillConfidanteFields(record, role.confidantes, nowMs);
    if (estate) fillEstateFields(record, *estate, nowMs);  // else a fresh role's zeros
    record.serverTime = serverTimeSeconds;
    seedChildren(role.children, role.id, nowMs);
    // Works on a copy, so the seat count reaches the record without being stored in the role's own
    // states. The count is read after seedChildren has run and replaces any value under that key.
    std::map<std::int16_t, std::int32_t> states = role.states;
    states[kChildSeatState] = role.children.seats;  // the children's seats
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

// Entries go out in ascending sid order, as the map holds them; a count of 0 is not filtered out.
void writeItemList(host::ByteBuffer& out, const std::map<std::int32_t, std::int32_t>& bag,
                   const std::vector<game::p_equipment>& equips) {
    game::sc_GET_ITEMS items;
    items.equips = equips;
    for (const auto& [sid, count] : bag) {
        game::p_item item;
        item.sid = sid;
        item.count = count;  // no end of validity, not in use
        items.items.push_back(item);
    }
    game::wire::writeFields(out, items);
}

bool writeFixedReply(host::ByteBuffer& out, int block, int command) {
    // Folds both numbers into one case label: block 7500, command 1 becomes 750001. The labels
    // stay unique as long as commands stay below 100.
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
        // Writes nothing, yet returns true: the reply exists and has no fields.
        case 7600 * 100 + 7:  // power-award check: result only
            return true;
        default:
            // The house replies are asked only when the main city has none; false from both tells
            // the caller there is no fixed reply.
            return writeMainCityReply(out, block, command) || writeHouseReply(out, block, command);
    }
}

}  // namespace sandbox
