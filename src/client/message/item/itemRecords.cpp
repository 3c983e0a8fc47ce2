/*
 * Reads the three item records from a buffer field by field and names the same fields to a
 * visitor. Each reader and its visitor follow one order, so a field added to a record belongs in
 * both, at the same place.
 */
#include "client/message/item/itemRecords.h"

#include <nlohmann/json.hpp>

namespace game {

p_item p_item_read(host::ByteBuffer& b) {
    p_item r;
    r.sid = b.ReadInt();
    r.count = b.ReadInt();
    r.overTime = b.ReadLong();
    r.use = b.ReadByte();
    return r;
}

bool p_item::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("count", count);
    v("overTime", overTime);
    v("use", use);
    return true;
}

// Holds no sign: whether num was gained or lost is known only to the push that carries the record.
p_simple_item p_simple_item_read(host::ByteBuffer& b) {
    p_simple_item r;
    r.sid = b.ReadInt();
    r.num = b.ReadInt();
    return r;
}

bool p_simple_item::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("num", num);
    return true;
}

// userId precedes id and both are 64-bit, so swapping them would misassign the two without
// shifting the fields after them.
p_equipment p_equipment_read(host::ByteBuffer& b) {
    p_equipment r;
    r.sid = b.ReadInt();
    r.count = b.ReadInt();
    r.overTime = b.ReadLong();
    r.userId = b.ReadLong();
    r.id = b.ReadLong();
    r.level = b.ReadInt();
    r.grade = b.ReadInt();
    r.growUpFight = b.ReadInt();
    r.growUpIntelligence = b.ReadInt();
    r.growUpPolitics = b.ReadInt();
    r.growUpCharm = b.ReadInt();
    return r;
}

bool p_equipment::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("count", count);
    v("overTime", overTime);
    v("userId", userId);
    v("id", id);
    v("level", level);
    v("grade", grade);
    v("growUpFight", growUpFight);
    v("growUpIntelligence", growUpIntelligence);
    v("growUpPolitics", growUpPolitics);
    v("growUpCharm", growUpCharm);
    return true;
}

}  // namespace game
