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

bool p_children::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("sex", sex);
    v("fatherid", fatherid);
    v("motherid", motherid);
    v("grownstage", grownstage);
    v("aptitude", aptitude);
    v("identity", identity);
    v("level", level);
    v("exp", exp);
    v("fight", fight);
    v("intelligence", intelligence);
    v("politics", politics);
    v("charm", charm);
    v("energy", energy);
    v("energytime", energytime);
    v("marriagetime", marriagetime);
    v("energyCd", energyCd);
    v("bsx", bsx);
    if (marriage) {
        v("marriagestate", marriage->marriagestate);
        v("requestid", marriage->requestid);
        v("requestname", marriage->requestname);
        v("requestcountdown", marriage->requestcountdown);
        v("marriagename", marriage->marriagename);
        v("marriagebsx", marriage->marriagebsx);
        v("marriagefathername", marriage->marriagefathername);
        v("marriageattr", marriage->marriageattr);
    }
    return true;
}

}  // namespace game
