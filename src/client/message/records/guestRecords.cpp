/*
 * Decodes a retainer from the byte buffer and lists the same fields by name for a visitor.
 * p_guest_read works through the record front to back and hands the readers of the small parts to
 * recordRead::list, which fills the skill, aptitude and skin lists with them. The buffer carries
 * no field names, so the order and width of the reads are the format itself.
 */
#include "client/message/records/guestRecords.h"

#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

namespace game {

p_guestskill p_guestskill_read(host::ByteBuffer& b) {
    p_guestskill r;
    // The id takes two bytes and the level four, so an entry is 6 bytes long; a wider read of the
    // id would shift the level and every entry after it.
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
    // The fixed part before this list is 68 bytes: three 32-bit and seven 64-bit fields.
    r.skillList = recordRead::list<p_guestskill>(b, p_guestskill_read);
    r.aptitudeList = recordRead::list<p_guestaptitude>(b, p_guestaptitude_read);
    // Halos have no record of their own: 3, 2, 5, 1 stands for halo 3 at level 2 and halo 5 at
    // level 1.
    r.haloLevels = recordRead::ints(b);
    r.fight_base = b.ReadLong();
    r.intelligence_base = b.ReadLong();
    r.politics_base = b.ReadLong();
    r.charm_base = b.ReadLong();
    r.star = b.ReadInt();
    r.totalBookValue = b.ReadLong();
    // Four bytes here, although the skinid of an entry in skinlist takes two.
    r.curskin = b.ReadInt();
    r.skinlist = recordRead::list<p_guestskin>(b, p_guestskin_read);
    return r;
}

bool p_guestskill::visitFields(FieldVisitor& v) const {
    v("skillid", skillid);
    v("level", level);
    return true;
}

bool p_guestaptitude::visitFields(FieldVisitor& v) const {
    v("aptitudeid", aptitudeid);
    v("level", level);
    return true;
}

bool p_guestskin::visitFields(FieldVisitor& v) const {
    v("skinid", skinid);
    v("level", level);
    return true;
}

bool p_guest::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("level", level);
    v("moneyexp", moneyexp);
    v("bookexp", bookexp);
    v("skillexp", skillexp);
    v("fight", fight);
    v("intelligence", intelligence);
    v("politics", politics);
    v("charm", charm);
    v("title", title);
    v("skillList", skillList);
    v("aptitudeList", aptitudeList);
    v("haloLevels", haloLevels);
    v("fight_base", fight_base);
    v("intelligence_base", intelligence_base);
    v("politics_base", politics_base);
    v("charm_base", charm_base);
    v("star", star);
    v("totalBookValue", totalBookValue);
    v("curskin", curskin);
    v("skinlist", skinlist);
    return true;
}

}  // namespace game
