/*
 * Decodes five small player records from a byte buffer and lists their fields by name for a
 * visitor. Each read function takes its values one after another, so the order and width of the
 * reads are the wire layout. The visitFields bodies play no part in these reads.
 */
#include "client/message/records/playerStateRecords.h"

#include "client/message/records/RecordJson.h"

namespace game {

p_player_states p_player_states_read(host::ByteBuffer& b) {
    p_player_states r;
    // The key takes 16 bits and the value 32; a wider read here would shift the value and whatever
    // follows in the same buffer.
    r.key = b.ReadShort();
    r.value = b.ReadInt();
    return r;
}

bool p_player_states::visitFields(FieldVisitor& v) const {
    v("key", key);
    v("value", value);
    return true;
}

p_player_attributes p_player_attributes_read(host::ByteBuffer& b) {
    p_player_attributes r;
    r.key = b.ReadUTF();
    r.value = b.ReadUTF();
    return r;
}

bool p_player_attributes::visitFields(FieldVisitor& v) const {
    v("key", key);
    v("value", value);
    return true;
}

p_wife_nocollect p_wife_nocollect_read(host::ByteBuffer& b) {
    p_wife_nocollect r;
    r.sid = b.ReadInt();
    r.feeling = b.ReadInt();
    return r;
}

bool p_wife_nocollect::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("feeling", feeling);
    return true;
}

p_fund p_fund_read(host::ByteBuffer& b) {
    p_fund r;
    r.sid = b.ReadShort();
    // Both times are 64-bit, so swapping these two reads would still compile and consume the same
    // bytes, but exchange the two times.
    r.overTime = b.ReadLong();
    r.getAwardTime = b.ReadLong();
    return r;
}

bool p_fund::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("overTime", overTime);
    v("getAwardTime", getAwardTime);
    return true;
}

p_notice p_notice_read(host::ByteBuffer& b) {
    p_notice r;
    r.title = b.ReadUTF();
    r.content = b.ReadUTF();
    r.index = b.ReadInt();
    return r;
}

bool p_notice::visitFields(FieldVisitor& v) const {
    v("title", title);
    v("content", content);
    v("index", index);
    return true;
}
}  // namespace game
