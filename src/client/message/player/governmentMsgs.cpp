#include "client/message/player/governmentMsgs.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

namespace {

BuiltRequest build(RequestModule& module, int commandType) {
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId);
    return BuiltRequest{&module, uniqueId};
}

std::unique_ptr<MsgData> decodeGovernmentInfo(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_governmentGET_GOVERNMENT_INFO>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->maxCount = b.ReadShort();
    r->count = b.ReadShort();
    r->eventSid = b.ReadShort();
    r->cd = b.ReadInt();
    return r;
}

std::unique_ptr<MsgData> decodeGovernmentLvInfo(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_GET_GOVERNMENT_LV_INFO>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->newLevel = b.ReadInt();
    r->power = b.ReadLong();
    r->wifeIntimacy = b.ReadLong();
    r->chapterSid = b.ReadInt();
    r->wifeCount = b.ReadInt();
    r->guestCount = b.ReadInt();
    r->childrenCount = b.ReadInt();
    r->marriageCount = b.ReadInt();
    r->xunFangCount = b.ReadLong();
    r->yaMenFightCount = b.ReadLong();
    r->guestTitleCount = b.ReadInt();
    return r;
}

}  // namespace

BuiltRequest cs_governmentGET_GOVERNMENT_INFO(int commandType) {
    return build(governmentRequests->message_cs_governmentGET_GOVERNMENT_INFO, commandType);
}

BuiltRequest cs_GET_GOVERNMENT_LV_INFO(int commandType) {
    return build(governmentRequests->message_cs_GET_GOVERNMENT_LV_INFO, commandType);
}

bool sc_governmentGET_GOVERNMENT_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("maxCount", maxCount);
    v("count", count);
    v("eventSid", eventSid);
    v("cd", cd);
    return true;
}

bool sc_GET_GOVERNMENT_LV_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("newLevel", newLevel);
    v("power", power);
    v("wifeIntimacy", wifeIntimacy);
    v("chapterSid", chapterSid);
    v("wifeCount", wifeCount);
    v("guestCount", guestCount);
    v("childrenCount", childrenCount);
    v("marriageCount", marriageCount);
    v("xunFangCount", xunFangCount);
    v("yaMenFightCount", yaMenFightCount);
    v("guestTitleCount", guestTitleCount);
    return true;
}

GAME_REGISTER_MESSAGE(7002, "message_sc_governmentGET_GOVERNMENT_INFO", decodeGovernmentInfo,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7004, "message_sc_GET_GOVERNMENT_LV_INFO", decodeGovernmentLvInfo,
                      ProtocolManager::broadcast)

}  // namespace game
