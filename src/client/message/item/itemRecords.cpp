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

void p_item::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["sid"] = sid;
    out["count"] = count;
    out["overTime"] = overTime;
    out["use"] = use;
}

p_simple_item p_simple_item_read(host::ByteBuffer& b) {
    p_simple_item r;
    r.sid = b.ReadInt();
    r.num = b.ReadInt();
    return r;
}

void p_simple_item::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["sid"] = sid;
    out["num"] = num;
}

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

void p_equipment::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["sid"] = sid;
    out["count"] = count;
    out["overTime"] = overTime;
    out["userId"] = userId;
    out["id"] = id;
    out["level"] = level;
    out["grade"] = grade;
    out["growUpFight"] = growUpFight;
    out["growUpIntelligence"] = growUpIntelligence;
    out["growUpPolitics"] = growUpPolitics;
    out["growUpCharm"] = growUpCharm;
}

}  // namespace game
