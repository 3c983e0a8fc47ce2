#include "client/message/records/playerRecords.h"

#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

namespace game {

p_playerSimpleInfo p_playerSimpleInfo_read(host::ByteBuffer& b) {
    p_playerSimpleInfo r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.head = b.ReadUTF();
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
    r.allPalaceSid = b.ReadUTF();
    r.allianceId = b.ReadLong();
    r.allianceName = b.ReadUTF();
    return r;
}

void p_playerSimpleInfo::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["id"] = id;
    out["name"] = name;
    out["head"] = head;
    out["level"] = level;
    out["newLevel"] = newLevel;
    out["exp"] = exp;
    out["vipLv"] = vipLv;
    out["shili"] = shili;
    out["wuli"] = wuli;
    out["zhili"] = zhili;
    out["zhengzhi"] = zhengzhi;
    out["meili"] = meili;
    out["qinmidu"] = qinmidu;
    out["guanqia"] = guanqia;
    out["newFashionSid"] = newFashionSid;
    out["allPalaceSid"] = allPalaceSid;
    out["allianceId"] = allianceId;
    out["allianceName"] = allianceName;
}

p_rank p_rank_read(host::ByteBuffer& b) {
    p_rank r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.level = b.ReadInt();
    r.value = b.ReadLong();
    return r;
}

void p_rank::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["id"] = id;
    out["name"] = name;
    out["level"] = level;
    out["value"] = value;
}

p_yamen_fightInfo p_yamen_fightInfo_read(host::ByteBuffer& b) {
    p_yamen_fightInfo r;
    r.score = b.ReadInt();
    r.menKeSid = b.ReadInt();
    r.totalBookValue = b.ReadInt();
    r.winCount = b.ReadInt();
    r.maxLife = b.ReadLong();
    r.life = b.ReadLong();
    r.fightAdd = b.ReadInt();
    r.skillAdd = b.ReadInt();
    r.yamenCurrency = b.ReadInt();
    r.buyAdd = b.ReadInt();
    r.defFightMenKeTotalCount = b.ReadInt();
    r.defFightMenKeCount = b.ReadInt();
    r.missionType = b.ReadByte();
    r.otherMissionMenkeSid = recordRead::ints(b);
    return r;
}

void p_yamen_fightInfo::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["score"] = score;
    out["menKeSid"] = menKeSid;
    out["totalBookValue"] = totalBookValue;
    out["winCount"] = winCount;
    out["maxLife"] = maxLife;
    out["life"] = life;
    out["fightAdd"] = fightAdd;
    out["skillAdd"] = skillAdd;
    out["yamenCurrency"] = yamenCurrency;
    out["buyAdd"] = buyAdd;
    out["defFightMenKeTotalCount"] = defFightMenKeTotalCount;
    out["defFightMenKeCount"] = defFightMenKeCount;
    out["missionType"] = missionType;
    out["otherMissionMenkeSid"] = recordJson::list(otherMissionMenkeSid);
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

void p_server_yamen_simpleInfo::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["serverId"] = serverId;
    out["serverSortId"] = serverSortId;
    out["playerId"] = playerId;
    out["name"] = name;
    out["level"] = level;
    out["score"] = score;
}

p_server_yamen_guest_simpleInfo p_server_yamen_guest_simpleInfo_read(host::ByteBuffer& b) {
    p_server_yamen_guest_simpleInfo r;
    r.sid = b.ReadInt();
    r.level = b.ReadInt();
    r.title = b.ReadInt();
    r.zizhi = b.ReadInt();
    return r;
}

void p_server_yamen_guest_simpleInfo::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["sid"] = sid;
    out["level"] = level;
    out["title"] = title;
    out["zizhi"] = zizhi;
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
    r.time = b.ReadLong();
    r.changeScore = b.ReadInt();
    r.defPlayerId = b.ReadLong();
    r.defPlayerName = b.ReadUTF();
    r.missionType = b.ReadInt();
    return r;
}

void p_server_yamen_fight_log::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["attackServerId"] = attackServerId;
    out["attackServerSortId"] = attackServerSortId;
    out["attackPlayerId"] = attackPlayerId;
    out["attackPlayerName"] = attackPlayerName;
    out["attackScore"] = attackScore;
    out["jueweiSid"] = jueweiSid;
    out["attackLv"] = attackLv;
    out["attackPower"] = attackPower;
    out["attackMenKeSid"] = attackMenKeSid;
    out["killAll"] = killAll;
    out["killCount"] = killCount;
    out["time"] = time;
    out["changeScore"] = changeScore;
    out["defPlayerId"] = defPlayerId;
    out["defPlayerName"] = defPlayerName;
    out["missionType"] = missionType;
}
}  // namespace game
