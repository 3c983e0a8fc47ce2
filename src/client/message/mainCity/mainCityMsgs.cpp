#include "client/message/mainCity/mainCityMsgs.h"

#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

namespace {

std::unique_ptr<MsgData> decodeVipWeekGift(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_playerGET_VIP_WEEK_GIFT_INFO>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->vipgiftstate = recordRead::ints(b);
    r->weeklevel = b.ReadInt();
    return r;
}

std::unique_ptr<MsgData> decodeCrossRankIsOpen(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_Rank_GetCrossRankIsOpen>();
    r->result = b.ReadShort();
    if (r->result == 0) r->isopen = b.ReadBoolean();
    return r;
}

}  // namespace

BuiltRequest cs_playerGET_VIP_WEEK_GIFT_INFO(int commandType) {
    return buildCommandRequest(mainCityRequests->message_cs_playerGET_VIP_WEEK_GIFT_INFO, commandType);
}

BuiltRequest cs_Rank_GetCrossRankIsOpen(int commandType) {
    return buildCommandRequest(mainCityRequests->message_cs_Rank_GetCrossRankIsOpen, commandType);
}

bool sc_playerGET_VIP_WEEK_GIFT_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("vipgiftstate", vipgiftstate);
    v("weeklevel", weeklevel);
    return true;
}

bool sc_Rank_GetCrossRankIsOpen::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("isopen", isopen);
    return true;
}

GAME_REGISTER_MESSAGE(7611, "message_sc_playerGET_VIP_WEEK_GIFT_INFO", decodeVipWeekGift,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1405, "message_sc_Rank_GetCrossRankIsOpen", decodeCrossRankIsOpen,
                      ProtocolManager::broadcast)

}  // namespace game
