/*
 * Registers the horse race reply decoders and reads by hand the two list replies whose records
 * have no known layout. That reader gets through only a nonzero result or an empty list.
 */
#include "client/message/saima/saimaMsgs.h"

#include "client/common/gameTools.h"
#include "client/message/ProtocolManager.h"

#include <string>

namespace game {

void SaimaUnreadableList::readWire(host::ByteBuffer& b, SaimaUnreadableList& r) {
    r.result = b.ReadShort();
    // A nonzero result ends the read here, so no count is expected after it.
    if (r.result != 0) return;
    const int count = b.ReadCount();
    // When reading the count itself failed, the buffer already carries the failure and the number
    // means nothing, so it is not logged.
    if (count != 0 && !b.failed()) {
        gameTools::logError("horse race reply lists " + std::to_string(count) +
                            " records of an unknown layout; dropped");
        // Without a record size the entries cannot be skipped. Result 0 with count 3 therefore
        // fails the buffer, while result 0 with count 0 reads normally.
        b.markFailed();
    }
}

bool SaimaUnreadableList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    // No list is stored in the record, so an empty one is written in its place; a nonzero result
    // shows no items at all.
    v("items", std::vector<std::int32_t>{});
    return true;
}

GAME_REGISTER_MESSAGE(6401, "message_sc_Saima_get_info", wire::decode<sc_Saima_get_info>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6402, "message_sc_Saima_get_itemsInfo", wire::decode<sc_Saima_get_itemsInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6403, "message_sc_Saima_get_shopInfo_", wire::decode<sc_Saima_get_shopInfo_>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6404, "message_sc_Saima_useItem_", wire::decode<sc_Saima_useItem_>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6405, "message_sc_Saima_bet_", wire::decode<sc_Saima_bet_>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6406, "message_sc_Saima_buyItem", wire::decode<sc_Saima_buyItem>,
                      ProtocolManager::broadcast)

}  // namespace game
