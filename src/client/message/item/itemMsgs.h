#pragma once
// Blocks 4000 (items and the player's look) and 4100 (divine weapons). Each encoder writes the
// request header and its fields in wire order and returns its module and unique id; each reply
// (block + command type) carries its fields only when its result is 0. No reply here changes an
// item count: the item push does (client/gameData/item/itemPushes.h).

#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/item/itemRecords.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kItemBlock = 4000;
inline constexpr int kEquipBlock = 4100;

// ---- replies ----
struct sc_GET_ITEMS : MsgData {  // 4001
    std::vector<p_item> items;
    std::vector<p_equipment> equips;
    GAME_REPLY_FIELDS(sc_GET_ITEMS, items, equips)
};
// 4002, 4007 and 4008 carry a reward list.
struct sc_ItemAwardReply : MsgData {
    std::vector<p_award> award;
    GAME_REPLY_FIELDS(sc_ItemAwardReply, award)
};
struct sc_USE_ITEM : sc_ItemAwardReply {};  // 4002
struct sc_SYNTHETIC : MsgData {             // 4003
    GAME_REPLY_FIELDS(sc_SYNTHETIC)
};
struct sc_FASHION : MsgData {  // 4004
    GAME_REPLY_FIELDS(sc_FASHION)
};
struct sc_CHANGE_NAME : MsgData {  // 4005
    GAME_REPLY_FIELDS(sc_CHANGE_NAME)
};
struct sc_CHANGE_HEAD : MsgData {  // 4006
    GAME_REPLY_FIELDS(sc_CHANGE_HEAD)
};
struct sc_USE_ChoosAward_ITEM : sc_ItemAwardReply {};  // 4007
struct sc_Fragment_Exchange : sc_ItemAwardReply {};    // 4008
struct sc_EquipUp_Level : MsgData {                    // 4101
    std::int32_t newlevel = 0;
    GAME_REPLY_FIELDS(sc_EquipUp_Level, newlevel)
};
struct sc_EquipUp_Grade : MsgData {  // 4102
    std::int32_t newgrade = 0;
    GAME_REPLY_FIELDS(sc_EquipUp_Grade, newgrade)
};
struct sc_Holy_Synthesis : MsgData {  // 4111
    p_equipment equipment;
    GAME_REPLY_FIELDS(sc_Holy_Synthesis, equipment)
};

// ---- request modules, one per context ----
struct ItemRequestModules {
    RequestModule message_cs_GET_ITEMS{kItemBlock, "GET_ITEMS", 0, {}};
    RequestModule message_cs_USE_ITEM{kItemBlock, "USE_ITEM", 0, {}};
    RequestModule message_cs_SYNTHETIC{kItemBlock, "SYNTHETIC", 0, {}};
    RequestModule message_cs_FASHION{kItemBlock, "FASHION", 0, {}};
    RequestModule message_cs_CHANGE_NAME{kItemBlock, "CHANGE_NAME", 0, {}};
    RequestModule message_cs_CHANGE_HEAD{kItemBlock, "CHANGE_HEAD", 0, {}};
    RequestModule message_cs_USE_ChoosAward_ITEM{kItemBlock, "USE_ChoosAward_ITEM", 0, {}};
    RequestModule message_cs_Fragment_Exchange{kItemBlock, "Fragment_Exchange", 0, {}};
    RequestModule message_cs_EquipUp_Level{kEquipBlock, "EquipUp_Level", 0, {}};
    RequestModule message_cs_EquipUp_Grade{kEquipBlock, "EquipUp_Grade", 0, {}};
    RequestModule message_cs_Holy_Synthesis{kEquipBlock, "Holy_Synthesis", 0, {}};
};
inline constexpr engine::Singleton<ItemRequestModules> itemRequests{};

// ---- request fields, in wire order after the header ----
// 4000/2: targetId is -1 for a plain item, a retainer's sid for a retainer item, 7 / 8 / 9 for
// the estate refills.
struct cs_USE_ITEM_fields : MsgRecord {
    std::int64_t targetId = 0;
    std::int32_t id = 0;
    std::int32_t count = 0;
    GAME_FIELDS(cs_USE_ITEM_fields, targetId, id, count)
};
// 4000/3: make `count` of item `id` from its materials.
struct cs_SYNTHETIC_fields : MsgRecord {
    std::int32_t id = 0;
    std::int32_t count = 0;
    GAME_FIELDS(cs_SYNTHETIC_fields, id, count)
};
// 4000/4: isUse 1 puts the outfit or title on, 0 takes it off.
struct cs_FASHION_fields : MsgRecord {
    std::int32_t itemSid = 0;
    std::int8_t isUse = 0;
    GAME_FIELDS(cs_FASHION_fields, itemSid, isUse)
};
// 4000/5. A name too long for a text is refused by the buffer, which is then never sent.
struct cs_CHANGE_NAME_fields : MsgRecord {
    std::string newName;
    GAME_FIELDS(cs_CHANGE_NAME_fields, newName)
};
// 4000/6: sex 1 male, 2 female.
struct cs_CHANGE_HEAD_fields : MsgRecord {
    std::int32_t itemSid = 0;
    std::string newHead;
    std::int8_t sex = 0;
    GAME_FIELDS(cs_CHANGE_HEAD_fields, itemSid, newHead, sex)
};
// 4000/7: pos counts the pack's rewards from 0.
struct cs_USE_ChoosAward_ITEM_fields : MsgRecord {
    std::int32_t id = 0;
    std::int32_t count = 0;
    std::int32_t pos = 0;
    GAME_FIELDS(cs_USE_ChoosAward_ITEM_fields, id, count, pos)
};
// 4000/8: id is a t_Exchange row.
struct cs_Fragment_Exchange_fields : MsgRecord {
    std::int32_t id = 0;
    std::int32_t count = 0;
    GAME_FIELDS(cs_Fragment_Exchange_fields, id, count)
};
// 4100/1: id is the equipment record's 64-bit id; the windows always send count 1.
struct cs_EquipUp_Level_fields : MsgRecord {
    std::int64_t id = 0;
    std::int32_t count = 0;
    GAME_FIELDS(cs_EquipUp_Level_fields, id, count)
};
// 4100/2.
struct cs_EquipUp_Grade_fields : MsgRecord {
    std::int64_t id = 0;
    GAME_FIELDS(cs_EquipUp_Grade_fields, id)
};
// 4100/11: id is the divine weapon's t_equipment id (32-bit), not a record id.
struct cs_Holy_Synthesis_fields : MsgRecord {
    std::int32_t id = 0;
    GAME_FIELDS(cs_Holy_Synthesis_fields, id)
};

// ---- encoders (the first argument is the command type) ----
// 4000/1: the whole bag.
BuiltRequest cs_GET_ITEMS(int commandType);
BuiltRequest cs_USE_ITEM(int commandType, std::int64_t targetId, std::int32_t id, std::int32_t count);
BuiltRequest cs_SYNTHETIC(int commandType, std::int32_t id, std::int32_t count);
BuiltRequest cs_FASHION(int commandType, std::int32_t itemSid, std::int8_t isUse);
BuiltRequest cs_CHANGE_NAME(int commandType, std::string_view newName);
BuiltRequest cs_CHANGE_HEAD(int commandType, std::int32_t itemSid, std::string_view newHead, std::int8_t sex);
BuiltRequest cs_USE_ChoosAward_ITEM(int commandType, std::int32_t id, std::int32_t count, std::int32_t pos);
BuiltRequest cs_Fragment_Exchange(int commandType, std::int32_t id, std::int32_t count);
BuiltRequest cs_EquipUp_Level(int commandType, std::int64_t id, std::int32_t count);
BuiltRequest cs_EquipUp_Grade(int commandType, std::int64_t id);
BuiltRequest cs_Holy_Synthesis(int commandType, std::int32_t id);

}  // namespace game
