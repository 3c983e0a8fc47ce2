#include "client/message/records/childrenRecords.h"

#include "client/message/records/RecordJson.h"

namespace game {

p_children p_children_read(host::ByteBuffer& b) {
    p_children r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.sex = b.ReadShort();
    r.fatherid = b.ReadLong();
    r.motherid = b.ReadInt();
    r.grownstage = b.ReadShort();
    r.aptitude = b.ReadInt();
    r.identity = b.ReadInt();
    r.level = b.ReadInt();
    r.exp = b.ReadLong();
    r.fight = b.ReadLong();
    r.intelligence = b.ReadLong();
    r.politics = b.ReadLong();
    r.charm = b.ReadLong();
    r.energy = b.ReadInt();
    r.energytime = b.ReadLong();
    r.marriagetime = b.ReadLong();
    r.energyCd = b.ReadInt();
    r.bsx = b.ReadUTF();
    return r;
}

void p_children::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["id"] = id;
    out["name"] = name;
    out["sex"] = sex;
    out["fatherid"] = fatherid;
    out["motherid"] = motherid;
    out["grownstage"] = grownstage;
    out["aptitude"] = aptitude;
    out["identity"] = identity;
    out["level"] = level;
    out["exp"] = exp;
    out["fight"] = fight;
    out["intelligence"] = intelligence;
    out["politics"] = politics;
    out["charm"] = charm;
    out["energy"] = energy;
    out["energytime"] = energytime;
    out["marriagetime"] = marriagetime;
    out["energyCd"] = energyCd;
    out["bsx"] = bsx;
    if (marriage) {
        out["marriagestate"] = marriage->marriagestate;
        out["requestid"] = marriage->requestid;
        out["requestname"] = marriage->requestname;
        out["requestcountdown"] = marriage->requestcountdown;
        out["marriagename"] = marriage->marriagename;
        out["marriagebsx"] = marriage->marriagebsx;
        out["marriagefathername"] = marriage->marriagefathername;
        out["marriageattr"] = marriage->marriageattr;
    }
}

}  // namespace game
