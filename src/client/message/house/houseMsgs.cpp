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

bool sc_operate_getstate::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("business", business);
    v("businesscd", businesscd);
    v("agriculture", agriculture);
    v("agriculturecd", agriculturecd);
    v("recruit", recruit);
    v("recruitcd", recruitcd);
    return true;
}

bool p_multiple::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("multiple", multiple);
    return true;
}

bool sc_Multiple_Parameter_Info::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("info", info);
    return true;
}

GAME_REGISTER_MESSAGE(6006, "message_sc_operate_getstate", decodeOperateState, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1859, "message_sc_Multiple_Parameter_Info", decodeMultiple, ProtocolManager::broadcast)

}  // namespace game
