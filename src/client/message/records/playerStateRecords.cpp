#include "client/message/records/playerStateRecords.h"

#include "client/message/records/RecordJson.h"

namespace game {

p_player_states p_player_states_read(host::ByteBuffer& b) {
    p_player_states r;
    r.key = b.ReadShort();
    r.value = b.ReadInt();
    return r;
}

void p_player_states::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["key"] = key;
    out["value"] = value;
}

p_player_attributes p_player_attributes_read(host::ByteBuffer& b) {
    p_player_attributes r;
    r.key = b.ReadUTF();
    r.value = b.ReadUTF();
    return r;
}

void p_player_attributes::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["key"] = key;
    out["value"] = value;
}

p_wife_nocollect p_wife_nocollect_read(host::ByteBuffer& b) {
    p_wife_nocollect r;
    r.sid = b.ReadInt();
    r.feeling = b.ReadInt();
    return r;
}

void p_wife_nocollect::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["sid"] = sid;
    out["feeling"] = feeling;
}

p_fund p_fund_read(host::ByteBuffer& b) {
    p_fund r;
    r.sid = b.ReadShort();
    r.overTime = b.ReadLong();
    r.getAwardTime = b.ReadLong();
    return r;
}

void p_fund::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["sid"] = sid;
    out["overTime"] = overTime;
    out["getAwardTime"] = getAwardTime;
}

p_notice p_notice_read(host::ByteBuffer& b) {
    p_notice r;
    r.title = b.ReadUTF();
    r.content = b.ReadUTF();
    r.index = b.ReadInt();
    return r;
}

void p_notice::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["title"] = title;
    out["content"] = content;
    out["index"] = index;
}
}  // namespace game
