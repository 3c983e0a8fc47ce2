/*
 * Decodes player cards, ranking rows and arena records from the byte buffer, and lists their
 * fields by name for a visitor. Each record pairs a free read function, which returns a new value,
 * with a visitFields that names the fields in the order they were read. The reads follow the wire
 * exactly: a changed order or width would misplace whatever comes after it. Records with strings
 * or lists have no fixed length, so the next one can be found only by reading the present one to
 * its end.
 */
#include "client/message/records/playerRecords.h"

#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

namespace game {

p_playerSimpleInfo p_playerSimpleInfo_read(host::ByteBuffer& b) {
    p_playerSimpleInfo r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.head = b.ReadUTF();
    // Office grade first, player level second: both are plain 32-bit numbers, so swapping the two
    // reads would raise no error and only show wrong values.
    r.level = b.ReadInt();
    r.newLevel = b.ReadInt();
    r.exp = b.ReadInt();
    r.vipLv = b.ReadInt();
    r.shili = b.ReadLong();
    r.wuli = b.ReadLong();
    r.zhili = b.ReadLong();
    r.zhengzhi = b.ReadLong();
    r.meili = b.ReadLong();
    r.qinmidu = b.ReadInt();
    r.guanqia = b.ReadInt();
    r.newFashionSid = b.ReadInt();
    // The ids arrive as one text and stay so: "12,15" names two titles, and splitting it is left
    // to the user of the record.
    r.allPalaceSid = b.ReadUTF();
    r.allianceId = b.ReadLong();
    r.allianceName = b.ReadUTF();
    return r;
}

// The keys equal the member names. Returning true tells the caller that the fields were listed;
// the player snapshot returns false instead and is logged from its toJson.
bool p_playerSimpleInfo::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("head", head);
    v("level", level);
    v("newLevel", newLevel);
    v("exp", exp);
    v("vipLv", vipLv);
    v("shili", shili);
    v("wuli", wuli);
    v("zhili", zhili);
    v("zhengzhi", zhengzhi);
    v("meili", meili);
    v("qinmidu", qinmidu);
    v("guanqia", guanqia);
    v("newFashionSid", newFashionSid);
    v("allPalaceSid", allPalaceSid);
    v("allianceId", allianceId);
    v("allianceName", allianceName);
    return true;
}

// No rank is read, so whoever holds these rows must keep their wire order: the third row is rank
// 3.
p_rank p_rank_read(host::ByteBuffer& b) {
    p_rank r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.level = b.ReadInt();
    r.value = b.ReadLong();
    return r;
}

bool p_rank::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("level", level);
    v("value", value);
    return true;
}

p_yamen_fightInfo p_yamen_fightInfo_read(host::ByteBuffer& b) {
    p_yamen_fightInfo r;
    r.score = b.ReadInt();
    r.menKeSid = b.ReadInt();
    // Four bytes here, while the field of the same name in p_guest takes eight.
    r.totalBookValue = b.ReadInt();
    r.winCount = b.ReadInt();
    r.maxLife = b.ReadLong();
    r.life = b.ReadLong();
    // Both bonuses count in hundredths of a percent: 250 means 2.5 percent.
    r.fightAdd = b.ReadInt();
    r.skillAdd = b.ReadInt();
    r.yamenCurrency = b.ReadInt();
    r.buyAdd = b.ReadInt();
    r.defFightMenKeTotalCount = b.ReadInt();
    r.defFightMenKeCount = b.ReadInt();
    // The 56 bytes before this are fixed, and this single byte makes 57. A four-byte read would
    // swallow the first three bytes of the list that follows.
    r.missionType = b.ReadByte();
    r.otherMissionMenkeSid = recordRead::ints(b);
    return r;
}

bool p_yamen_fightInfo::visitFields(FieldVisitor& v) const {
    v("score", score);
    v("menKeSid", menKeSid);
    v("totalBookValue", totalBookValue);
    v("winCount", winCount);
    v("maxLife", maxLife);
    v("life", life);
    v("fightAdd", fightAdd);
    v("skillAdd", skillAdd);
    v("yamenCurrency", yamenCurrency);
    v("buyAdd", buyAdd);
    v("defFightMenKeTotalCount", defFightMenKeTotalCount);
    v("defFightMenKeCount", defFightMenKeCount);
    v("missionType", missionType);
    v("otherMissionMenkeSid", otherMissionMenkeSid);
    return true;
}

p_server_yamen_simpleInfo p_server_yamen_simpleInfo_read(host::ByteBuffer& b) {
    p_server_yamen_simpleInfo r;
    r.serverId = b.ReadInt();
    r.serverSortId = b.ReadInt();
    r.playerId = b.ReadLong();
    r.name = b.ReadUTF();
    r.level = b.ReadInt();
    r.score = b.ReadInt();
    return r;
}

bool p_server_yamen_simpleInfo::visitFields(FieldVisitor& v) const {
    v("serverId", serverId);
    v("serverSortId", serverSortId);
    v("playerId", playerId);
    v("name", name);
    v("level", level);
    v("score", score);
    return true;
}

// Four 32-bit numbers and nothing else, so this record is 16 bytes long.
p_server_yamen_guest_simpleInfo p_server_yamen_guest_simpleInfo_read(host::ByteBuffer& b) {
    p_server_yamen_guest_simpleInfo r;
    r.sid = b.ReadInt();
    r.level = b.ReadInt();
    r.title = b.ReadInt();
    r.zizhi = b.ReadInt();
    return r;
}

bool p_server_yamen_guest_simpleInfo::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("level", level);
    v("title", title);
    v("zizhi", zizhi);
    return true;
}

p_server_yamen_fight_log p_server_yamen_fight_log_read(host::ByteBuffer& b) {
    p_server_yamen_fight_log r;
    r.attackServerId = b.ReadInt();
    r.attackServerSortId = b.ReadInt();
    r.attackPlayerId = b.ReadLong();
    r.attackPlayerName = b.ReadUTF();
    r.attackScore = b.ReadInt();
    r.jueweiSid = b.ReadInt();
    r.attackLv = b.ReadInt();
    r.attackPower = b.ReadLong();
    r.attackMenKeSid = b.ReadInt();
    r.killAll = b.ReadBoolean();
    r.killCount = b.ReadInt();
    // Milliseconds since the epoch no longer fit in 32 bits, hence the eight-byte read.
    r.time = b.ReadLong();
    // Signed: a loss of 5 points arrives as -5.
    r.changeScore = b.ReadInt();
    r.defPlayerId = b.ReadLong();
    r.defPlayerName = b.ReadUTF();
    // All four bytes must be taken, although the arena state sends its missionType in one; the
    // three left over would otherwise be read as the start of the next log entry.
    r.missionType = b.ReadInt();
    return r;
}

bool p_server_yamen_fight_log::visitFields(FieldVisitor& v) const {
    v("attackServerId", attackServerId);
    v("attackServerSortId", attackServerSortId);
    v("attackPlayerId", attackPlayerId);
    v("attackPlayerName", attackPlayerName);
    v("attackScore", attackScore);
    v("jueweiSid", jueweiSid);
    v("attackLv", attackLv);
    v("attackPower", attackPower);
    v("attackMenKeSid", attackMenKeSid);
    v("killAll", killAll);
    v("killCount", killCount);
    v("time", time);
    v("changeScore", changeScore);
    v("defPlayerId", defPlayerId);
    v("defPlayerName", defPlayerName);
    v("missionType", missionType);
    return true;
}
}  // namespace game
