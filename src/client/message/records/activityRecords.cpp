/*
 * Reads activity, alliance, pack and achievement records from a message buffer by hand and names
 * their fields for a visitor. Each record has a reader and a matching visitFields. The wire
 * carries no field names, so the order and width of the reads are the format itself, and a changed
 * read shifts whatever follows it. The readers do not test for a short buffer; the caller has to
 * check failed() at the end and drop the message.
 */
#include "client/message/records/activityRecords.h"

#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

namespace game {

p_activity_fightshop p_activity_fightshop_read(host::ByteBuffer& b) {
    p_activity_fightshop r;
    r.itemid = b.ReadInt();
    r.buycount = b.ReadInt();
    r.price = b.ReadInt();
    return r;
}

// Lists the fields the reader fills, in the same order. A new field needs a line in both: left out
// here it would still be decoded, but no visitor would see it.
bool p_activity_fightshop::visitFields(FieldVisitor& v) const {
    v("itemid", itemid);
    v("buycount", buycount);
    v("price", price);
    return true;
}

// Widths differ from field to field: id and score are 64-bit, rank is 32-bit and title 16-bit.
// Reading title as an int would take bytes that belong to score.
p_activity_rank p_activity_rank_read(host::ByteBuffer& b) {
    p_activity_rank r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.rank = b.ReadInt();
    r.title = b.ReadShort();
    r.score = b.ReadLong();
    return r;
}

bool p_activity_rank::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("rank", rank);
    v("title", title);
    v("score", score);
    return true;
}

// Three ints in a row: swapping two of them would not fail the read, only mix up the values.
p_activity_rankaward p_activity_rankaward_read(host::ByteBuffer& b) {
    p_activity_rankaward r;
    r.startrank = b.ReadInt();
    r.endrank = b.ReadInt();
    r.prizeid = b.ReadInt();
    return r;
}

bool p_activity_rankaward::visitFields(FieldVisitor& v) const {
    v("startrank", startrank);
    v("endrank", endrank);
    v("prizeid", prizeid);
    return true;
}

// args stays the raw text of the message; nothing is parsed here. time is a 32-bit value, unlike
// the 64-bit overTime of p_levelDirectWelfare.
p_alliance_log p_alliance_log_read(host::ByteBuffer& b) {
    p_alliance_log r;
    r.type = b.ReadInt();
    r.time = b.ReadInt();
    r.args = b.ReadUTF();
    return r;
}

bool p_alliance_log::visitFields(FieldVisitor& v) const {
    v("type", type);
    v("time", time);
    v("args", args);
    return true;
}

// Also serves as the element reader of the members list below, where it runs once per member, back
// to back. It must consume exactly one member, or every later one starts at the wrong byte.
p_alliancefight_review_member p_alliancefight_review_member_read(host::ByteBuffer& b) {
    p_alliancefight_review_member r;
    r.position = b.ReadInt();
    r.name = b.ReadUTF();
    r.menkeID = b.ReadInt();
    r.menkeID_extra = b.ReadInt();
    r.usedItems = b.ReadInt();
    r.fightpower = b.ReadLong();
    r.fightpower_extra = b.ReadLong();
    r.addition_office = b.ReadInt();
    r.addition_inc = b.ReadInt();
    r.addition_dec = b.ReadInt();
    r.fightCount = b.ReadInt();
    return r;
}

bool p_alliancefight_review_member::visitFields(FieldVisitor& v) const {
    v("position", position);
    v("name", name);
    v("menkeID", menkeID);
    v("menkeID_extra", menkeID_extra);
    v("usedItems", usedItems);
    v("fightpower", fightpower);
    v("fightpower_extra", fightpower_extra);
    v("addition_office", addition_office);
    v("addition_inc", addition_inc);
    v("addition_dec", addition_dec);
    v("fightCount", fightCount);
    return true;
}

p_alliancefight_review_alliance p_alliancefight_review_alliance_read(host::ByteBuffer& b) {
    p_alliancefight_review_alliance r;
    r.area = b.ReadInt();
    r.name = b.ReadUTF();
    r.fightpower = b.ReadLong();
    // The list starts with its count. A count above the bytes left, say 50 with 40 remaining,
    // marks the buffer failed and gives an empty list. If the data runs out inside the second of
    // three members, the list ends with two, the last only partly read, so it must not be used
    // before the failed() check.
    r.members = recordRead::list<p_alliancefight_review_member>(b, p_alliancefight_review_member_read);
    return r;
}

bool p_alliancefight_review_alliance::visitFields(FieldVisitor& v) const {
    v("area", area);
    v("name", name);
    v("fightpower", fightpower);
    v("members", members);
    return true;
}

p_alliancefight_review_log p_alliancefight_review_log_read(host::ByteBuffer& b) {
    p_alliancefight_review_log r;
    r.fightpower1 = b.ReadLong();
    r.fightpower2 = b.ReadLong();
    return r;
}

bool p_alliancefight_review_log::visitFields(FieldVisitor& v) const {
    v("fightpower1", fightpower1);
    v("fightpower2", fightpower2);
    return true;
}

// The five texts stand together between the sid and the level, so their order alone tells them
// apart. The price is text too and needs converting before any arithmetic. chargeItemSid and
// buyCount are also the two fields of push 30012.
p_levelDirectWelfare p_levelDirectWelfare_read(host::ByteBuffer& b) {
    p_levelDirectWelfare r;
    r.chargeItemSid = b.ReadInt();
    r.chargeItemName = b.ReadUTF();
    r.chargeItemDesc = b.ReadUTF();
    r.chargeItemImage = b.ReadUTF();
    r.chargeItemPrice = b.ReadUTF();
    r.productID = b.ReadUTF();
    r.level = b.ReadInt();
    r.awardId = b.ReadInt();
    r.overTime = b.ReadLong();
    r.isbuy = b.ReadBoolean();
    r.buyCount = b.ReadInt();
    return r;
}

bool p_levelDirectWelfare::visitFields(FieldVisitor& v) const {
    v("chargeItemSid", chargeItemSid);
    v("chargeItemName", chargeItemName);
    v("chargeItemDesc", chargeItemDesc);
    v("chargeItemImage", chargeItemImage);
    v("chargeItemPrice", chargeItemPrice);
    v("productID", productID);
    v("level", level);
    v("awardId", awardId);
    v("overTime", overTime);
    v("isbuy", isbuy);
    v("buyCount", buyCount);
    return true;
}

p_achievement p_achievement_read(host::ByteBuffer& b) {
    p_achievement r;
    r.sid = b.ReadInt();
    r.kind = b.ReadInt();
    // Progress is 64-bit while sid and kind are 32-bit; the flag after it is read right behind
    // those bytes.
    r.value = b.ReadLong();
    r.getAward = b.ReadBoolean();
    return r;
}

bool p_achievement::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("kind", kind);
    v("value", value);
    v("getAward", getAward);
    return true;
}
}  // namespace game
