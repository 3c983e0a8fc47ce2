#include "client/message/menke/stuntMsgs.h"

#include "client/message/records/RecordJson.h"
#include "client/message/menke/resultOnly.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

p_stunt p_stunt_read(host::ByteBuffer& b) {
    p_stunt r;
    r.seat = b.ReadInt();
    r.stuntsid = b.ReadInt();
    r.level = b.ReadInt();
    r.star = b.ReadInt();
    return r;
}

bool p_stunt::visitFields(FieldVisitor& v) const {
    v("seat", seat);
    v("stuntsid", stuntsid);
    v("level", level);
    v("star", star);
    return true;
}

bool sc_Stunt_GET_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("stuntList", stuntList);
    return true;
}

bool sc_Stunt_LEARN::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("ratioSucc", ratioSucc);
    return true;
}

namespace {

using menkeMsg::decodeResultOnly;

std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_Stunt_GET_INFO>(b, [](sc_Stunt_GET_INFO& r, host::ByteBuffer& in) {
        r.stuntList = recordRead::list<p_stunt>(in, p_stunt_read);
    });
}

std::unique_ptr<MsgData> decodeLearn(host::ByteBuffer& b) {
    return recordRead::reply<sc_Stunt_LEARN>(
        b, [](sc_Stunt_LEARN& r, host::ByteBuffer& in) { r.ratioSucc = in.ReadBoolean(); });
}

// The header, then the retainer's sid and the Ints given.
BuiltRequest build(RequestModule StuntRequestModules::*which, int type, std::int32_t guestSid,
                   std::initializer_list<std::int32_t> ints, const bool* flag = nullptr) {
    RequestModule& module = (*stuntRequests).*which;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteInt(guestSid);
    for (std::int32_t v : ints) b.WriteInt(v);
    if (flag) b.WriteBoolean(*flag);
    return BuiltRequest{&module, uniqueId};
}

}  // namespace

using S = StuntRequestModules;

BuiltRequest cs_Stunt_GET_INFO(int type, std::int32_t guestSid) {
    return build(&S::message_cs_Stunt_GET_INFO, type, guestSid, {});
}
BuiltRequest cs_Stunt_OPEN_SEAT(int type, std::int32_t guestSid, std::int32_t seat) {
    return build(&S::message_cs_Stunt_OPEN_SEAT, type, guestSid, {seat});
}
BuiltRequest cs_Stunt_LEARN(int type, std::int32_t guestSid, std::int32_t seat, std::int32_t itemBookSid,
                            bool useItem) {
    return build(&S::message_cs_Stunt_LEARN, type, guestSid, {seat, itemBookSid}, &useItem);
}
BuiltRequest cs_Stunt_UP_LEVEL(int type, std::int32_t guestSid, std::int32_t stuntSid) {
    return build(&S::message_cs_Stunt_UP_LEVEL, type, guestSid, {stuntSid});
}
BuiltRequest cs_Stunt_UP_STAR(int type, std::int32_t guestSid, std::int32_t stuntSid) {
    return build(&S::message_cs_Stunt_UP_STAR, type, guestSid, {stuntSid});
}

GAME_REGISTER_MESSAGE(3201, "message_sc_Stunt_GET_INFO", decodeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3202, "message_sc_Stunt_OPEN_SEAT", decodeResultOnly<sc_Stunt_OPEN_SEAT>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3203, "message_sc_Stunt_LEARN", decodeLearn, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3204, "message_sc_Stunt_UP_LEVEL", decodeResultOnly<sc_Stunt_UP_LEVEL>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3205, "message_sc_Stunt_UP_STAR", decodeResultOnly<sc_Stunt_UP_STAR>,
                      ProtocolManager::broadcast)

}  // namespace game
