#include "client/message/records/guestRecords.h"

#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

namespace game {

p_guestskill p_guestskill_read(host::ByteBuffer& b) {
    p_guestskill r;
    r.skillid = b.ReadShort();
    r.level = b.ReadInt();
    return r;
}

p_guestaptitude p_guestaptitude_read(host::ByteBuffer& b) {
    p_guestaptitude r;
    r.aptitudeid = b.ReadShort();
    r.level = b.ReadInt();
    return r;
}

p_guestskin p_guestskin_read(host::ByteBuffer& b) {
    p_guestskin r;
    r.skinid = b.ReadShort();
    r.level = b.ReadInt();
    return r;
}

p_guest p_guest_read(host::ByteBuffer& b) {
    p_guest r;
    r.sid = b.ReadInt();
    r.level = b.ReadInt();
    r.moneyexp = b.ReadLong();
    r.bookexp = b.ReadLong();
    r.skillexp = b.ReadLong();
    r.fight = b.ReadLong();
    r.intelligence = b.ReadLong();
    r.politics = b.ReadLong();
    r.charm = b.ReadLong();
    r.title = b.ReadInt();
    r.skillList = recordRead::list<p_guestskill>(b, p_guestskill_read);
    r.aptitudeList = recordRead::list<p_guestaptitude>(b, p_guestaptitude_read);
    r.haloLevels = recordRead::ints(b);
    r.fight_base = b.ReadLong();
    r.intelligence_base = b.ReadLong();
    r.politics_base = b.ReadLong();
    r.charm_base = b.ReadLong();
    r.star = b.ReadInt();
    r.totalBookValue = b.ReadLong();
    r.curskin = b.ReadInt();
    r.skinlist = recordRead::list<p_guestskin>(b, p_guestskin_read);
    return r;
}

void p_guestskill::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["skillid"] = skillid;
    out["level"] = level;
}

void p_guestaptitude::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["aptitudeid"] = aptitudeid;
    out["level"] = level;
}

void p_guestskin::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["skinid"] = skinid;
    out["level"] = level;
}

void p_guest::toJson(nlohmann::json& out) const {
    using recordJson::list;
    MsgRecord::toJson(out);
    out["sid"] = sid;
    out["level"] = level;
    out["moneyexp"] = moneyexp;
    out["bookexp"] = bookexp;
    out["skillexp"] = skillexp;
    out["fight"] = fight;
    out["intelligence"] = intelligence;
    out["politics"] = politics;
    out["charm"] = charm;
    out["title"] = title;
    out["skillList"] = list(skillList);
    out["aptitudeList"] = list(aptitudeList);
    out["haloLevels"] = list(haloLevels);
    out["fight_base"] = fight_base;
    out["intelligence_base"] = intelligence_base;
    out["politics_base"] = politics_base;
    out["charm_base"] = charm_base;
    out["star"] = star;
    out["totalBookValue"] = totalBookValue;
    out["curskin"] = curskin;
    out["skinlist"] = list(skinlist);
}

}  // namespace game
