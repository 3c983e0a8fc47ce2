/*
 * Builds the list and purchase requests of the two activity shops and registers the decoders of
 * their replies. The shops work alike but use separate blocks, chosen by the request module each
 * builder takes.
 */
#include "client/message/shop/activityShopMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_zy_shop_GET_INFO(int type) {
    return buildCommandRequest(activityShopRequests->message_cs_zy_shop_GET_INFO, type);
}
// Two of goods 15 would be "15,2"; the text is not checked here. It is copied into the record, so
// the view need only stay valid during the call.
BuiltRequest cs_zy_shop_BUY(int type, std::string_view buyInfo) {
    cs_zy_shop_BUY_fields fields;
    fields.buyInfo = std::string(buyInfo);
    return buildRequest(activityShopRequests->message_cs_zy_shop_BUY, type, fields);
}
BuiltRequest cs_zy_shop_active(int type) {
    return buildCommandRequest(activityShopRequests->message_cs_zy_shop_active, type);
}
// Uses the same field record as the mall purchase; only the module directs it to block 8300.
BuiltRequest cs_zy_shop_active_BUY(int type, std::string_view buyInfo) {
    cs_zy_shop_active_BUY_fields fields;
    fields.buyInfo = std::string(buyInfo);
    return buildRequest(activityShopRequests->message_cs_zy_shop_active_BUY, type, fields);
}

// Both shops use commands 1 and 2, so the block alone separates their replies: 8200 + 2 = 8202,
// 8300 + 2 = 8302.
GAME_REGISTER_MESSAGE(8201, "message_sc_zy_shop_GET_INFO", wire::decode<sc_zy_shop_GET_INFO>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8202, "message_sc_zy_shop_BUY", wire::decode<sc_zy_shop_BUY>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8301, "message_sc_zy_shop_active", wire::decode<sc_zy_shop_active>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8302, "message_sc_zy_shop_active_BUY", wire::decode<sc_zy_shop_active_BUY>,
                      ProtocolManager::broadcast)

}  // namespace game
