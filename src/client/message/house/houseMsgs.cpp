#include "client/message/house/houseMsgs.h"

#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

namespace {

std::unique_ptr<MsgData> decodeOperateState(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_operate_getstate>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->business = b.ReadInt();
    r->businesscd = b.ReadInt();
    r->agriculture = b.ReadInt();
    r->agriculturecd = b.ReadInt();
    r->recruit = b.ReadInt();
    r->recruitcd = b.ReadInt();
    return r;
}

std::unique_ptr<MsgData> decodeMultiple(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_Multiple_Parameter_Info>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->info = recordRead::list<p_multiple>(b, [](host::ByteBuffer& buffer) {
        p_multiple m;
        m.sid = buffer.ReadInt();
        m.multiple = buffer.ReadShort();
        return m;
    });
    return r;
}

}  // namespace

BuiltRequest cs_operate_getstate(int commandType) {
    return buildCommandRequest(houseRequests->message_cs_operate_getstate, commandType);
}

BuiltRequest cs_Multiple_Parameter_Info(int commandType) {
    return buildCommandRequest(houseRequests->message_cs_Multiple_Parameter_Info, commandType);
}

void sc_operate_getstate::toJson(nlohmann::json& out) const {
    MsgData::toJson(out);
    if (result != 0) return;
    out["business"] = business;
    out["businesscd"] = businesscd;
    out["agriculture"] = agriculture;
    out["agriculturecd"] = agriculturecd;
    out["recruit"] = recruit;
    out["recruitcd"] = recruitcd;
}

void p_multiple::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["sid"] = sid;
    out["multiple"] = multiple;
}

void sc_Multiple_Parameter_Info::toJson(nlohmann::json& out) const {
    MsgData::toJson(out);
    if (result != 0) return;
    nlohmann::json list = nlohmann::json::array();
    for (const p_multiple& m : info) {
        nlohmann::json one;
        m.toJson(one);
        list.push_back(std::move(one));
    }
    out["info"] = std::move(list);
}

GAME_REGISTER_MESSAGE(6006, "message_sc_operate_getstate", decodeOperateState, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1859, "message_sc_Multiple_Parameter_Info", decodeMultiple, ProtocolManager::broadcast)

}  // namespace game
