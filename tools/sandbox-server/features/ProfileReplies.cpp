/*
 * Answers three requests about players with scripted values and builds the short card of a player
 * on this server. profileReply picks a handler by block and command; each handler checks the
 * request's fields, starts a reply with a result code and writes one message record behind it. The
 * short card takes another path: scriptedOfficial fills a SimpleInfo, and simpleInfoRecord turns
 * that into the wire record for writeSimpleInfo or another caller. Nothing is kept between calls.
 */
#include "ProfileReplies.h"

#include "SandboxLog.h"
#include "ScriptedOfficials.h"

#include "client/message/profile/profileMsgs.h"
#include "client/message/records/activityRecords.h"

#include <cstdint>
#include <string>

namespace sandbox {

namespace {

// Another player's card: a player of another server, with 64-bit values past 32 bits.
Bytes playerCard(Request& r) {
    const auto asked = game::wire::read<game::cs_Activity_ServerServerPlayerGet_fields>(r.fields);
    // The outcome of the read is judged afterwards, so nothing in asked is used until this check
    // has passed.
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    game::sc_Activity_ServerServerPlayerGet card;
    card.id = asked.playerId;
    card.serverid = asked.serverId;
    // The remainder keeps the last three digits: server 7012 shows as 12.
    card.areaid = asked.serverId % 1000;  // the server's display number
    // A null name means the id is not a scripted official; the card is then sent under the stock
    // name, so an unknown id is not refused.
    const char* official = scriptedOfficialName(asked.playerId);
    card.name = official ? official : "司马青云";
    card.head = "head_nan01";
    // The sizes differ in kind: charm and politics fit a signed 32-bit integer, fight and
    // intelligence only an unsigned one, and power, intimacy and exp neither. A narrowed field
    // would therefore spoil some values and leave others right.
    card.power = 12345678901;
    card.fight = 4000000001;
    card.intelligence = 3000000002;
    card.charm = 2000000003;
    card.politics = 1000000004;
    card.intimacy = 5000000005;
    card.exp = 6000000006;
    card.level = 7;  // office grade
    card.viplevel = 3;
    card.alcname = "青云阁";
    card.guanqia = 10111;
    card.newfashionsid = 0;  // the office's costume
    card.allpalacesid = "1,2";
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, card);
    return out.bytes();
}

Bytes report(Request& r) {
    (void)game::wire::read<game::cs_REPORT_fields>(r.fields);
    // The contents of the report are dropped, but the read above is still needed so that this
    // check judges fields that have been gone through.
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    return beginReply(r, result::kOk).bytes();
}

}  // namespace

// Reads no fields itself and only checks the state the request is in when it arrives. The pack is
// the same for each promotion, whatever office was reached.
Bytes promotionReply(Request& r) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    game::p_levelDirectWelfare pack;
    pack.chargeItemSid = 9101;
    pack.chargeItemName = "升官贺礼";
    pack.chargeItemDesc = "晋升之喜，限时特惠";
    pack.chargeItemImage = "libao_shengguan";
    pack.chargeItemPrice = "30";
    pack.productID = "com.sandbox.gift9101";
    pack.level = 2;
    pack.awardId = 4200;
    pack.overTime = 4102444800000;  // 2100-01-01 in ms
    pack.isbuy = false;
    pack.buyCount = 0;
    game::sc_governmentLV_UP reply;
    reply.levelDirectWelfare.push_back(pack);
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, reply);
    logInfo("promotion granted with one gift pack for the new office");
    return out.bytes();
}

game::p_playerSimpleInfo simpleInfoRecord(const SimpleInfo& p) {
    game::p_playerSimpleInfo card;
    card.id = p.id;
    card.name = p.name;
    card.head = p.head;
    // The names cross here: grade goes out as level, and level as newLevel. A scripted official
    // with grade 7 and level 42 is sent as level 7, newLevel 42.
    card.level = p.grade;
    card.newLevel = p.level;
    card.exp = p.exp;
    card.vipLv = p.vipLv;
    card.shili = p.power;
    card.wuli = p.fight;
    card.zhili = p.intelligence;
    card.zhengzhi = p.politics;
    card.meili = p.charm;
    card.qinmidu = p.intimacy;
    card.guanqia = p.stage;
    card.newFashionSid = 0;  // no costume
    card.allPalaceSid = p.palaces;
    card.allianceId = p.allianceId;
    card.allianceName = p.allianceName;
    return card;
}

// Writes the record alone, without a reply header, so the caller must have put into the buffer
// whatever comes before it.
void writeSimpleInfo(host::ByteBuffer& out, const SimpleInfo& p) {
    game::wire::write(out, simpleInfoRecord(p));
}

// Gives a card for any id, falling back to the stock name. The alliance fields keep their
// defaults, id 0 and no name.
SimpleInfo scriptedOfficial(std::int64_t id) {
    SimpleInfo p;
    p.id = id;
    const char* official = scriptedOfficialName(id);
    p.name = official ? official : "司马青云";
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

// An empty result means that none of the three requests matched, which differs from a refusal: a
// refusal is a reply with its own code.
std::optional<Bytes> profileReply(Request& r) {
    if (r.block == 7000 && r.command == 1) return promotionReply(r);
    if (r.block == 1800 && r.command == 47) return playerCard(r);
    if (r.block == kChatBlock && r.command == 4) return report(r);
    return std::nullopt;
}

}  // namespace sandbox
