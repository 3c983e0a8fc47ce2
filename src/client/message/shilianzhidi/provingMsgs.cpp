/*
 * Builds the trial ground's six requests, registers the decoders of their replies and turns the
 * shop's flat integer list into goods entries. Requests without data carry only the command type;
 * the others fill a field record. The shop reply keeps its list flat, so provingGoods has to be
 * called on it to get entries.
 */
#include "client/message/shilianzhidi/provingMsgs.h"

#include "client/common/gameTools.h"
#include "client/message/Request.h"

namespace game {

// With 9 integers, groups start at 0 and 4; at 8 the test 11 < 9 fails, so two entries are
// returned and 1 leftover integer is logged.
std::vector<ProvingGoods> provingGoods(const std::vector<std::int32_t>& flat) {
    std::vector<ProvingGoods> out;
    // The bound is written as i + 3 < size because size is unsigned: size - 3 would wrap to a huge
    // number on an empty list. The four values fill ProvingGoods by position, so its member order
    // must stay as the wire has it.
    for (std::size_t i = 0; i + 3 < flat.size(); i += 4)
        out.push_back({flat[i], flat[i + 1], flat[i + 2], flat[i + 3]});
    // Leftover integers are only logged; the whole entries before them are still returned. An
    // empty list gives an empty result and no log line.
    if (flat.size() % 4 != 0)
        gameTools::logError("trial shop: " + std::to_string(flat.size() % 4) +
                            " integers after the last whole goods entry; dropped");
    return out;
}

BuiltRequest cs_Proving_GetInfo(int commandType) {
    return buildCommandRequest(provingRequests->message_cs_Proving_GetInfo, commandType);
}

// The places are sent as given. The fields default to 0, not to the -1 that marks an empty place,
// so the caller must pass -1 itself.
BuiltRequest cs_Proving_fight(int commandType, std::int32_t guest1, std::int32_t guest2,
                              std::int32_t guest3) {
    cs_Proving_fight_fields fields;
    fields.guest1 = guest1;
    fields.guest2 = guest2;
    fields.guest3 = guest3;
    return buildRequest(provingRequests->message_cs_Proving_fight, commandType, fields);
}

BuiltRequest cs_Proving_getShop(int commandType) {
    return buildCommandRequest(provingRequests->message_cs_Proving_getShop, commandType);
}

// Neither the exchanges left nor the player's points are compared with buyCount here.
BuiltRequest cs_Proving_shopBuy(int commandType, std::int32_t itemSid, std::int32_t buyCount) {
    cs_Proving_shopBuy_fields fields;
    fields.itemSid = itemSid;
    fields.buyCount = buyCount;
    return buildRequest(provingRequests->message_cs_Proving_shopBuy, commandType, fields);
}

BuiltRequest cs_Proving_shop_refresh(int commandType) {
    return buildCommandRequest(provingRequests->message_cs_Proving_shop_refresh, commandType);
}

BuiltRequest cs_Proving_guest_revive(int commandType, std::int32_t guestSid) {
    cs_Proving_guest_revive_fields fields;
    fields.guestSid = guestSid;
    return buildRequest(provingRequests->message_cs_Proving_guest_revive, commandType, fields);
}

// A refresh (3405) decodes to the same type as the shop reply (3403) and so brings a full new
// list. 3404 and 3406 also share one type, so listeners must tell them apart by message id, not by
// type.
GAME_REGISTER_MESSAGE(3401, "message_sc_Proving_GetInfo", wire::decode<sc_Proving_GetInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3402, "message_sc_Proving_fight", wire::decode<sc_Proving_fight>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3403, "message_sc_Proving_getShop", wire::decode<sc_Proving_getShop>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3404, "message_sc_Proving_shopBuy", wire::decode<sc_Proving_Result>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3405, "message_sc_Proving_shop_refresh", wire::decode<sc_Proving_getShop>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3406, "message_sc_Proving_guest_revive", wire::decode<sc_Proving_Result>,
                      ProtocolManager::broadcast)

}  // namespace game
