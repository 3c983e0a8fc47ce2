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

#include <cstdint>
#include <map>
#include <utility>

namespace sandbox {

namespace {

void emptyList(host::ByteBuffer& out) {
    out.WriteShort(0);
}

}  // namespace

void writePlayerRecord(host::ByteBuffer& out, const Account& account, const Role& role,
                       std::int64_t serverTimeSeconds, const MenkeReplies& retainers,
                       const EstateState* estate, std::int64_t nowMs) {
    // Written by hand: the client's snapshot record logs itself through code in the client library,
    // which the sandbox does not link. The order is that of p_player_bytesWriteFore_fields.
    out.WriteInt(account.serverId);
    out.WriteLong(role.id);
    out.WriteUTF(role.name);
    out.WriteUTF(account.accountId);  // userId
    out.WriteUTF(account.accountId);  // userName
    out.WriteUTF(role.head);
    out.WriteLong(estate ? estate->money : start::kMoney);
    out.WriteLong(role.gold);
    out.WriteInt(role.vipLv);
    out.WriteInt(static_cast<std::int32_t>(role.vipExp));
    out.WriteInt(estate ? estate->grade : start::kGrade);  // governmentLevel
    out.WriteInt(estate ? estate->level : role.level);     // newLevel
    out.WriteInt(estate ? estate->exp : 0);                // exp
    out.WriteByte(role.sex);
    out.WriteLong(role.createTimeMs);
    out.WriteLong(estate ? estate->food : start::kFood);
    out.WriteLong(estate ? estate->soldier : start::kSoldier);
    const MenkeReplies::Powers powers = retainers.powersOf(account.accountId);
    for (std::int64_t v : {powers.total(), powers.fight, powers.intelligence, powers.politics, powers.charm})
        out.WriteLong(v);
    seedConfidantes(role.confidantes, role.id, nowMs);
    writeEnergy(out, role.confidantes, nowMs);
    // business, businesscd, agriculture, agriculturecd, recruit, recruitcd
    if (estate) {
        writeEstateRecordFields(out, *estate, nowMs);
    } else {
        for (int i = 0; i < 6; ++i) out.WriteInt(0);
    }
    out.WriteLong(serverTimeSeconds);
    seedChildren(role.children, role.id, nowMs);
    std::map<std::int16_t, std::int32_t> states = role.states;
    states[kChildSeatState] = role.children.seats;  // the children's seats
    for (const std::map<std::int16_t, std::int32_t>* list : {&role.dailyStates, &std::as_const(states)}) {
        out.WriteShort(static_cast<std::int16_t>(list->size()));
        for (const auto& [key, value] : *list) {
            out.WriteShort(key);
            out.WriteInt(value);
        }
    }
    out.WriteShort(static_cast<std::int16_t>(role.clientStates.size()));
    for (const auto& [key, value] : role.clientStates) {
        out.WriteShort(key);
        out.WriteInt(value);
    }
    emptyList(out);                                                        // cdStates
    emptyList(out);                                                        // attributes
    emptyList(out);                                                        // clothesList
    emptyList(out);                                                        // palaceList
    emptyList(out);                                                        // npcList
    writeConfidanteLists(out, role.confidantes);                           // wifeList, nocollectwifeList
    retainers.writeGuestList(out, account.accountId);                      // guestList
    out.WriteInt(0);                                                       // hanlinlevel
    out.WriteBoolean(role.allianceMember);                                 // isAllianceMember
    ActivityMallReplies::writeLimitedPacks(out, role, serverTimeSeconds);  // levelDirectWelfare
}

void writeItemList(host::ByteBuffer& out, const std::map<std::int32_t, std::int32_t>& bag) {
    game::sc_GET_ITEMS items;
    for (const auto& [sid, count] : bag) {
        game::p_item item;
        item.sid = sid;
        item.count = count;  // no end of validity, not in use
        items.items.push_back(item);
    }
    game::wire::writeFields(out, items);  // no equipment
}

bool writeFixedReply(host::ByteBuffer& out, int block, int command) {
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
            return true;
        default:
            return writeMainCityReply(out, block, command) || writeHouseReply(out, block, command);
    }
}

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
    host::ByteBuffer b = beginPush(30014);
    game::wire::write(b, state);
    return b.bytes();
}

Bytes goldPush(std::int16_t reason, std::int64_t total) {
    game::sc_broadcast_RESET_GOLD gold;
    gold.reasonType = reason;
    gold.gold = total;
    host::ByteBuffer b = beginPush(30004);
    game::wire::write(b, gold);
    return b.bytes();
}

Bytes itemGainPush(const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
    game::sc_broadcast_itemBoxUpdate box;
    box.add = true;
    for (const auto& [sid, count] : items) {
        game::p_simple_item item;
        item.sid = sid;
        item.num = count;
        box.list.push_back(item);
    }
    host::ByteBuffer b = beginPush(30006);
    game::wire::write(b, box);
    return b.bytes();
}

}  // namespace sandbox
