/*
 * Builds the requests of the item and divine weapon blocks and registers a decoder for each of
 * their replies. A builder copies its arguments into a field record, whose declaration fixes the
 * wire order, and passes that record on with the request's own module. The command type comes from
 * the caller and is not checked here against the function called, so the two must be kept in step
 * by hand. Replies are decoded separately and handed to broadcast.
 */
#include "client/message/item/itemMsgs.h"

#include "client/message/Request.h"

#include <string>

namespace game {

BuiltRequest cs_GET_ITEMS(int commandType) {
    return buildCommandRequest(itemRequests->message_cs_GET_ITEMS, commandType);
}

// The target is 64-bit and goes first, ahead of the item id and count. Both of those are 32-bit,
// so swapping them at a call would compile without complaint.
BuiltRequest cs_USE_ITEM(int commandType, std::int64_t targetId, std::int32_t id, std::int32_t count) {
    cs_USE_ITEM_fields fields;
    fields.targetId = targetId;
    fields.id = id;
    fields.count = count;
    return buildRequest(itemRequests->message_cs_USE_ITEM, commandType, fields);
}

BuiltRequest cs_SYNTHETIC(int commandType, std::int32_t id, std::int32_t count) {
    cs_SYNTHETIC_fields fields;
    fields.id = id;
    fields.count = count;
    return buildRequest(itemRequests->message_cs_SYNTHETIC, commandType, fields);
}

// The flag states the wanted outcome, 1 on or 0 off; it is not a toggle, so the caller has to know
// which one it wants.
BuiltRequest cs_FASHION(int commandType, std::int32_t itemSid, std::int8_t isUse) {
    cs_FASHION_fields fields;
    fields.itemSid = itemSid;
    fields.isUse = isUse;
    return buildRequest(itemRequests->message_cs_FASHION, commandType, fields);
}

// The record owns its text, so the view is copied and the caller's string need not outlive this
// call.
BuiltRequest cs_CHANGE_NAME(int commandType, std::string_view newName) {
    cs_CHANGE_NAME_fields fields;
    fields.newName = std::string(newName);
    return buildRequest(itemRequests->message_cs_CHANGE_NAME, commandType, fields);
}

BuiltRequest cs_CHANGE_HEAD(int commandType, std::int32_t itemSid, std::string_view newHead,
                            std::int8_t sex) {
    cs_CHANGE_HEAD_fields fields;
    fields.itemSid = itemSid;
    fields.newHead = std::string(newHead);
    fields.sex = sex;
    return buildRequest(itemRequests->message_cs_CHANGE_HEAD, commandType, fields);
}

// pos is zero-based: the third reward of a pack is sent as 2. No range check is made here.
BuiltRequest cs_USE_ChoosAward_ITEM(int commandType, std::int32_t id, std::int32_t count, std::int32_t pos) {
    cs_USE_ChoosAward_ITEM_fields fields;
    fields.id = id;
    fields.count = count;
    fields.pos = pos;
    return buildRequest(itemRequests->message_cs_USE_ChoosAward_ITEM, commandType, fields);
}

BuiltRequest cs_Fragment_Exchange(int commandType, std::int32_t id, std::int32_t count) {
    cs_Fragment_Exchange_fields fields;
    fields.id = id;
    fields.count = count;
    return buildRequest(itemRequests->message_cs_Fragment_Exchange, commandType, fields);
}

// Takes the 64-bit id of one equipment record, not the 32-bit sid of its kind.
BuiltRequest cs_EquipUp_Level(int commandType, std::int64_t id, std::int32_t count) {
    cs_EquipUp_Level_fields fields;
    fields.id = id;
    fields.count = count;
    return buildRequest(itemRequests->message_cs_EquipUp_Level, commandType, fields);
}

BuiltRequest cs_EquipUp_Grade(int commandType, std::int64_t id) {
    cs_EquipUp_Grade_fields fields;
    fields.id = id;
    return buildRequest(itemRequests->message_cs_EquipUp_Grade, commandType, fields);
}

// Unlike the level and grade requests, this takes a 32-bit table id, as the weapon's record comes
// only with the reply.
BuiltRequest cs_Holy_Synthesis(int commandType, std::int32_t id) {
    cs_Holy_Synthesis_fields fields;
    fields.id = id;
    return buildRequest(itemRequests->message_cs_Holy_Synthesis, commandType, fields);
}

// Ids are block plus command: 4000 + 7 = 4007 for items, 4100 + 11 = 4111 for divine weapons. A
// new request needs its reply registered here too.
GAME_REGISTER_MESSAGE(4001, "message_sc_GET_ITEMS", wire::decode<sc_GET_ITEMS>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4002, "message_sc_USE_ITEM", wire::decode<sc_USE_ITEM>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4003, "message_sc_SYNTHETIC", wire::decode<sc_SYNTHETIC>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4004, "message_sc_FASHION", wire::decode<sc_FASHION>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4005, "message_sc_CHANGE_NAME", wire::decode<sc_CHANGE_NAME>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4006, "message_sc_CHANGE_HEAD", wire::decode<sc_CHANGE_HEAD>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4007, "message_sc_USE_ChoosAward_ITEM", wire::decode<sc_USE_ChoosAward_ITEM>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4008, "message_sc_Fragment_Exchange", wire::decode<sc_Fragment_Exchange>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4101, "message_sc_EquipUp_Level", wire::decode<sc_EquipUp_Level>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4102, "message_sc_EquipUp_Grade", wire::decode<sc_EquipUp_Grade>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(4111, "message_sc_Holy_Synthesis", wire::decode<sc_Holy_Synthesis>,
                      ProtocolManager::broadcast)

}  // namespace game
