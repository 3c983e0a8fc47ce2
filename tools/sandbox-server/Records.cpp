#include "Records.h"

#include "HouseReplies.h"
#include "MainCityReplies.h"
#include "MenkeReplies.h"

namespace sandbox {

namespace {

void emptyList(host::ByteBuffer& out) {
    out.WriteShort(0);
}

}  // namespace

void writePlayerRecord(host::ByteBuffer& out, const Account& account, const Role& role,
                       std::int64_t serverTimeSeconds) {
    out.WriteInt(account.serverId);
    out.WriteLong(role.id);
    out.WriteUTF(role.name);
    out.WriteUTF(account.accountId);  // userId
    out.WriteUTF(account.accountId);  // userName
    out.WriteUTF(role.head);
    out.WriteLong(start::kMoney);
    out.WriteLong(start::kGold);
    out.WriteInt(0);              // vipLv
    out.WriteInt(0);              // vipExp
    out.WriteInt(start::kGrade);  // governmentLevel
    out.WriteInt(start::kLevel);  // newLevel
    out.WriteInt(0);              // exp
    out.WriteByte(role.sex);
    out.WriteLong(role.createTimeMs);
    out.WriteLong(start::kFood);
    out.WriteLong(start::kSoldier);
    for (int i = 0; i < 5; ++i) out.WriteLong(0);  // power, fight, intelligence, politics, charm
    seedConfidantes(role.confidantes, role.id, serverTimeSeconds * 1000);
    writeEnergy(out, role.confidantes, serverTimeSeconds * 1000);
    // business, businesscd, agriculture, agriculturecd, recruit, recruitcd
    for (int i = 0; i < 6; ++i) out.WriteInt(0);
    out.WriteLong(serverTimeSeconds);
    emptyList(out);  // dailyStates
    seedChildren(role.children, role.id, serverTimeSeconds * 1000);
    out.WriteShort(1);  // states: the children's seats
    out.WriteShort(kChildSeatState);
    out.WriteInt(role.children.seats);
    out.WriteShort(static_cast<std::int16_t>(role.clientStates.size()));
    for (const auto& [key, value] : role.clientStates) {
        out.WriteShort(key);
        out.WriteInt(value);
    }
    emptyList(out);                               // cdStates
    emptyList(out);                               // attributes
    emptyList(out);                               // clothesList
    emptyList(out);                               // palaceList
    emptyList(out);                               // npcList
    writeConfidanteLists(out, role.confidantes);  // wifeList, nocollectwifeList
    writeGuestList(out);                          // guestList
    out.WriteInt(0);                              // hanlinlevel
    out.WriteBoolean(false);                      // isAllianceMember
    emptyList(out);                               // levelDirectWelfare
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
        case 4000 * 100 + 1:  // items and equipment: confidante gifts and energy pills
            out.WriteShort(3);
            for (auto [sid, count] : {std::pair{5910, 12}, std::pair{5911, 3}, std::pair{5902, 2}}) {
                out.WriteInt(sid);
                out.WriteInt(count);
                out.WriteLong(0);  // overTime
                out.WriteByte(0);  // use
            }
            emptyList(out);  // equips
            return true;
        case 7000 * 100 + 2:  // affairs: maxCount, count, eventSid, cd
            out.WriteShort(start::kAffairsMax);
            out.WriteShort(0);
            out.WriteShort(0);
            out.WriteInt(start::kAffairsCooldown);
            return true;
        case 7000 * 100 + 4:                              // promotion totals, asked at every login
            out.WriteInt(start::kLevel);                  // newLevel
            out.WriteLong(0);                             // power
            out.WriteLong(0);                             // wifeIntimacy
            out.WriteInt(start::kFirstChapter);           // chapterSid
            for (int i = 0; i < 4; ++i) out.WriteInt(0);  // wife, guest, children, marriage counts
            out.WriteLong(0);                             // xunFangCount
            out.WriteLong(0);                             // yaMenFightCount
            out.WriteInt(0);                              // guestTitleCount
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

}  // namespace sandbox
