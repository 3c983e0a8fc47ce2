/*
 * Requests the details of one activity and decodes the two replies by hand, because each ends in
 * an award list that is kept undecoded. Both encoders share withActivityId, and both decoders read
 * the head and then pass the rest of the buffer to restOf.
 */
#include "client/message/notice/noticeMsgs.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

namespace {

// Consumes the buffer to its end, so it must be the last read of a reply. The failed() test ends
// the loop on a read error; with nothing left the list is empty.
std::vector<std::uint8_t> restOf(host::ByteBuffer& b) {
    std::vector<std::uint8_t> out;
    while (b.remaining() > 0 && !b.failed()) out.push_back(static_cast<std::uint8_t>(b.ReadByte()));
    return out;
}

std::unique_ptr<MsgData> decodeChargeInfo(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_Charge_ChargeInfo>();
    r->result = b.ReadShort();
    // Any other result stops the reading here and leaves the fields at their defaults.
    if (r->result == 0) {
        r->nowvalue = b.ReadLong();
        r->time = b.ReadLong();
        r->awardlist = restOf(b);
    }
    return r;
}

std::unique_ptr<MsgData> decodeLoginAwardInfo(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_Activity_LoginAwardInfo>();
    r->result = b.ReadShort();
    if (r->result == 0) {
        r->nowvalue = b.ReadLong();
        r->backpic = b.ReadUTF();
        r->awardlist = restOf(b);
    }
    return r;
}

BuiltRequest withActivityId(RequestModule& module, int commandType, std::int32_t activityId) {
    int uniqueId = 0;
    // The activity id is written straight after the header that beginRequest starts, as the only
    // field.
    beginRequest(module, commandType, uniqueId).WriteInt(activityId);
    return BuiltRequest{&module, uniqueId};
}

}  // namespace

BuiltRequest cs_Charge_ChargeInfo(int commandType, std::int32_t activityId) {
    return withActivityId(noticeRequests->message_cs_Charge_ChargeInfo, commandType, activityId);
}

BuiltRequest cs_Activity_LoginAwardInfo(int commandType, std::int32_t activityId) {
    return withActivityId(noticeRequests->message_cs_Activity_LoginAwardInfo, commandType, activityId);
}

// The raw award bytes are not passed to the visitor.
bool sc_Charge_ChargeInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("nowvalue", nowvalue);
    v("time", time);
    return true;
}

bool sc_Activity_LoginAwardInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("nowvalue", nowvalue);
    v("backpic", backpic);
    return true;
}

GAME_REGISTER_MESSAGE(1826, "message_sc_Charge_ChargeInfo", decodeChargeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1850, "message_sc_Activity_LoginAwardInfo", decodeLoginAwardInfo,
                      ProtocolManager::broadcast)

}  // namespace game
