#include "client/message/saima/saimaMsgs.h"

#include "client/common/gameTools.h"
#include "client/message/ProtocolManager.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {

bool sc_Saima_get_info::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("state", state);
    v("timediff", timediff);
    v("horseid", horseid);
    v("winhorseid", winhorseid);
    v("pos", pos);
    return true;
}

bool sc_Saima_get_itemsInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("items", std::vector<std::int32_t>{});
    return true;
}

bool sc_Saima_get_shopInfo_::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("items", std::vector<std::int32_t>{});
    return true;
}

bool sc_Saima_buyItem::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("amount", amount);
    return true;
}

namespace {

std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_Saima_get_info>(b, [](sc_Saima_get_info& r, host::ByteBuffer& in) {
        r.state = in.ReadShort();
        r.timediff = in.ReadLong();
        r.horseid = in.ReadShort();
        r.winhorseid = in.ReadShort();
        r.pos = recordRead::shorts(in);
    });
}

// A list whose records nobody can read: only an empty one is accepted.
template <class Reply>
std::unique_ptr<MsgData> decodeUnreadableList(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply&, host::ByteBuffer& in) {
        const int count = in.ReadCount();
        if (count != 0 && !in.failed()) {
            gameTools::logError("horse race reply lists " + std::to_string(count) +
                                " records of an unknown layout; dropped");
            in.markFailed();
        }
    });
}

template <class Reply>
std::unique_ptr<MsgData> decodeEmpty(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply&, host::ByteBuffer&) {});
}

std::unique_ptr<MsgData> decodeBuy(host::ByteBuffer& b) {
    return recordRead::reply<sc_Saima_buyItem>(
        b, [](sc_Saima_buyItem& r, host::ByteBuffer& in) { r.amount = in.ReadShort(); });
}

}  // namespace

GAME_REGISTER_MESSAGE(6401, "message_sc_Saima_get_info", decodeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6402, "message_sc_Saima_get_itemsInfo", decodeUnreadableList<sc_Saima_get_itemsInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6403, "message_sc_Saima_get_shopInfo_", decodeUnreadableList<sc_Saima_get_shopInfo_>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6404, "message_sc_Saima_useItem_", decodeEmpty<sc_Saima_useItem_>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6405, "message_sc_Saima_bet_", decodeEmpty<sc_Saima_bet_>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6406, "message_sc_Saima_buyItem", decodeBuy, ProtocolManager::broadcast)

}  // namespace game
