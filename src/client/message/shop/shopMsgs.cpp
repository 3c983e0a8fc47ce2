/*
 * Builds the two shop purchase requests and binds reply keys 7801, 7802 and 7805 to their decoders
 * and to ProtocolManager::broadcast.
 */
#include "client/message/shop/shopMsgs.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest cs_BUY(int type, std::string_view buyInfo) {
    cs_BUY_fields fields;
    // The text is passed on unparsed: "12,1,15,3" asks for one of sid 12 and three of sid 15.
    fields.buyInfo = std::string(buyInfo);
    return buildRequest(shopRequests->message_cs_BUY, type, fields);
}
BuiltRequest cs_shop_ONE_KEY_BUY(int type) {
    return buildCommandRequest(shopRequests->message_cs_shop_ONE_KEY_BUY, type);
}

GAME_REGISTER_MESSAGE(7801, "message_sc_GET_INFO", wire::decode<sc_GET_INFO>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7802, "message_sc_BUY", wire::decode<sc_BUY>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7805, "message_sc_shop_ONE_KEY_BUY", wire::decode<sc_shop_ONE_KEY_BUY>,
                      ProtocolManager::broadcast)

}  // namespace game
