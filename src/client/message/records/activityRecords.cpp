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

void p_activity_fightshop::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["itemid"] = itemid;
    out["buycount"] = buycount;
    out["price"] = price;
}

p_activity_rank p_activity_rank_read(host::ByteBuffer& b) {
    p_activity_rank r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.rank = b.ReadInt();
    r.title = b.ReadShort();
    r.score = b.ReadLong();
    return r;
}

void p_activity_rank::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["id"] = id;
    out["name"] = name;
    out["rank"] = rank;
    out["title"] = title;
    out["score"] = score;
}

p_activity_rankaward p_activity_rankaward_read(host::ByteBuffer& b) {
    p_activity_rankaward r;
    r.startrank = b.ReadInt();
    r.endrank = b.ReadInt();
    r.prizeid = b.ReadInt();
    return r;
}

void p_activity_rankaward::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["startrank"] = startrank;
    out["endrank"] = endrank;
    out["prizeid"] = prizeid;
}

p_alliance_log p_alliance_log_read(host::ByteBuffer& b) {
    p_alliance_log r;
    r.type = b.ReadInt();
    r.time = b.ReadInt();
    r.args = b.ReadUTF();
    return r;
}

void p_alliance_log::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["type"] = type;
    out["time"] = time;
    out["args"] = args;
}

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

void p_alliancefight_review_member::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["position"] = position;
    out["name"] = name;
    out["menkeID"] = menkeID;
    out["menkeID_extra"] = menkeID_extra;
    out["usedItems"] = usedItems;
    out["fightpower"] = fightpower;
    out["fightpower_extra"] = fightpower_extra;
    out["addition_office"] = addition_office;
    out["addition_inc"] = addition_inc;
    out["addition_dec"] = addition_dec;
    out["fightCount"] = fightCount;
}

p_alliancefight_review_alliance p_alliancefight_review_alliance_read(host::ByteBuffer& b) {
    p_alliancefight_review_alliance r;
    r.area = b.ReadInt();
    r.name = b.ReadUTF();
    r.fightpower = b.ReadLong();
    r.members = recordRead::list<p_alliancefight_review_member>(b, p_alliancefight_review_member_read);
    return r;
}

void p_alliancefight_review_alliance::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["area"] = area;
    out["name"] = name;
    out["fightpower"] = fightpower;
    out["members"] = recordJson::list(members);
}

p_alliancefight_review_log p_alliancefight_review_log_read(host::ByteBuffer& b) {
    p_alliancefight_review_log r;
    r.fightpower1 = b.ReadLong();
    r.fightpower2 = b.ReadLong();
    return r;
}

void p_alliancefight_review_log::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["fightpower1"] = fightpower1;
    out["fightpower2"] = fightpower2;
}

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

void p_levelDirectWelfare::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["chargeItemSid"] = chargeItemSid;
    out["chargeItemName"] = chargeItemName;
    out["chargeItemDesc"] = chargeItemDesc;
    out["chargeItemImage"] = chargeItemImage;
    out["chargeItemPrice"] = chargeItemPrice;
    out["productID"] = productID;
    out["level"] = level;
    out["awardId"] = awardId;
    out["overTime"] = overTime;
    out["isbuy"] = isbuy;
    out["buyCount"] = buyCount;
}

p_achievement p_achievement_read(host::ByteBuffer& b) {
    p_achievement r;
    r.sid = b.ReadInt();
    r.kind = b.ReadInt();
    r.value = b.ReadLong();
    r.getAward = b.ReadBoolean();
    return r;
}

void p_achievement::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["sid"] = sid;
    out["kind"] = kind;
    out["value"] = value;
    out["getAward"] = getAward;
}
}  // namespace game
