#include "ProfileReplies.h"

#include "SandboxLog.h"

#include <cstdint>
#include <string>

namespace sandbox {

namespace {

bool complete(const host::ByteBuffer& b) {
    return !b.failed() && b.remaining() == 0;
}

// The promotion: the sandbox grants it and offers one gift pack for the new office.
Bytes promotion(Request& r) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteShort(1);                   // levelDirectWelfare
    out.WriteInt(9101);                  // chargeItemSid
    out.WriteUTF("升官贺礼");            // chargeItemName
    out.WriteUTF("晋升之喜，限时特惠");  // chargeItemDesc
    out.WriteUTF("libao_shengguan");     // chargeItemImage
    out.WriteUTF("30");                  // chargeItemPrice
    out.WriteUTF("com.sandbox.gift9101");
    out.WriteInt(2);               // level
    out.WriteInt(4200);            // awardId
    out.WriteLong(4102444800000);  // overTime: 2100-01-01 in ms
    out.WriteBoolean(false);       // isbuy
    out.WriteInt(0);               // buyCount
    logInfo("promotion granted with one gift pack for the new office");
    return out.bytes();
}

// Another player's card: a player of another server, with 64-bit values past 32 bits.
Bytes playerCard(Request& r) {
    const std::int64_t playerId = r.fields.ReadLong();
    const std::int32_t serverId = r.fields.ReadInt();
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteLong(playerId);
    out.WriteInt(serverId);
    out.WriteInt(serverId % 1000);  // areaid: the server's display number
    out.WriteUTF("司马青云");
    out.WriteUTF("head_nan01");
    out.WriteLong(12345678901);  // power
    out.WriteLong(4000000001);   // fight
    out.WriteLong(3000000002);   // intelligence
    out.WriteLong(2000000003);   // charm
    out.WriteLong(1000000004);   // politics
    out.WriteLong(5000000005);   // intimacy
    out.WriteLong(6000000006);   // exp
    out.WriteInt(7);             // level: office grade
    out.WriteInt(3);             // viplevel
    out.WriteUTF("青云阁");      // alcname
    out.WriteInt(10111);         // guanqia
    out.WriteInt(0);             // newfashionsid: the office's costume
    out.WriteUTF("1,2");         // allpalacesid
    return out.bytes();
}

Bytes report(Request& r) {
    (void)r.fields.ReadLong();  // targetPid
    (void)r.fields.ReadUTF();   // targetPname
    (void)r.fields.ReadInt();   // serverid
    (void)r.fields.ReadUTF();   // desc
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    return beginReply(r, result::kOk).bytes();
}

}  // namespace

void writeSimpleInfo(host::ByteBuffer& out, const SimpleInfo& p) {
    out.WriteLong(p.id);
    out.WriteUTF(p.name);
    out.WriteUTF(p.head);
    out.WriteInt(p.grade);
    out.WriteInt(p.level);
    out.WriteInt(p.exp);
    out.WriteInt(p.vipLv);
    for (std::int64_t v : {p.power, p.fight, p.intelligence, p.politics, p.charm}) out.WriteLong(v);
    out.WriteInt(p.intimacy);
    out.WriteInt(p.stage);
    out.WriteInt(0);  // newFashionSid: no costume
    out.WriteUTF(p.palaces);
    out.WriteLong(p.allianceId);
    out.WriteUTF(p.allianceName);
}

SimpleInfo scriptedOfficial(std::int64_t id) {
    SimpleInfo p;
    p.id = id;
    p.name = "司马青云";
    p.head = "head_nan01";
    p.grade = 7;
    p.level = 42;
    p.exp = 1200;
    p.vipLv = 3;
    p.fight = 4'000'000;
    p.intelligence = 3'000'000;
    p.politics = 2'000'000;
    p.charm = 1'000'000;
    p.power = 10'000'000;
    p.intimacy = 5'000;
    p.stage = 10111;
    p.palaces = "1,2";
    return p;
}

std::optional<Bytes> profileReply(Request& r) {
    if (r.block == 7000 && r.command == 1) return promotion(r);
    if (r.block == 1800 && r.command == 47) return playerCard(r);
    if (r.block == kChatBlock && r.command == 4) return report(r);
    return std::nullopt;
}

}  // namespace sandbox
