#include "Records.h"

#include "ActivityMallReplies.h"
#include "Purse.h"

#include "EstateReplies.h"
#include "HouseReplies.h"
#include "MainCityReplies.h"
#include "MenkeReplies.h"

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
    out.WriteShort(static_cast<std::int16_t>(bag.size()));
    for (const auto& [sid, count] : bag) {
        out.WriteInt(sid);
        out.WriteInt(count);
        out.WriteLong(0);  // overTime
        out.WriteByte(0);  // use
    }
    emptyList(out);  // equips
}

bool writeFixedReply(host::ByteBuffer& out, int block, int command) {
    switch (block * 100 + command) {
        case 5000 * 100 + 0:  // children: chlidrenlist
        case 8000 * 100 + 4:  // funds: fundList
            emptyList(out);
            return true;
        case 7500 * 100 + 1:                       // stage state
            out.WriteInt(start::kFirstWave);       // guanQiaSid
            out.WriteByte(0);                      // juqing: story not yet read
            out.WriteLong(0);                      // fightTime
            out.WriteLong(start::kFirstWaveLife);  // maxLife
            out.WriteLong(start::kFirstWaveLife);  // life
            emptyList(out);                        // menke
            return true;
        case 4000 * 100 + 1:  // items and equipment, as a new role holds them
            writeItemList(out, startingBag());
            return true;
        case 3300 * 100 + 1:  // gold pig, asked at every login
            out.WriteInt(0);  // tablecountdown
            out.WriteInt(0);  // freecountdown
            out.WriteInt(0);  // flashcount
            emptyList(out);   // tableitem
            return true;
        case 7600 * 100 + 7:  // power-award check: result only
            return true;
        default:
            return writeMainCityReply(out, block, command) || writeHouseReply(out, block, command);
    }
}

void writeAward(host::ByteBuffer& b, const AwardFields& a) {
    // Written through the client's own declaration of the record, so the two cannot drift apart.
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
    game::wire::write(b, r);
}

void writeAward(host::ByteBuffer& b, std::int64_t money, std::int64_t gold,
                const std::vector<std::int32_t>& items) {
    writeAward(b, AwardFields{.money = money, .gold = gold, .items = items});
}

Bytes statePush(std::int32_t key, std::int32_t value) {
    host::ByteBuffer b = beginPush(30014);
    b.WriteInt(key);
    b.WriteInt(value);
    return b.bytes();
}

Bytes goldPush(std::int16_t reason, std::int64_t total) {
    host::ByteBuffer b = beginPush(30004);
    b.WriteShort(reason);
    b.WriteLong(total);
    return b.bytes();
}

Bytes itemGainPush(const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
    host::ByteBuffer b = beginPush(30006);
    b.WriteBoolean(true);
    b.WriteShort(static_cast<std::int16_t>(items.size()));
    for (const auto& [sid, count] : items) {
        b.WriteInt(sid);
        b.WriteInt(count);
    }
    return b.bytes();
}

}  // namespace sandbox
