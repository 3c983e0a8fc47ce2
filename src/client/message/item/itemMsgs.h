#pragma once
// Blocks 4000 (items and the player's look) and 4100 (divine weapons). Each encoder writes the
// request header and its fields in wire order and returns its module and unique id; each reply
// (block + command type) carries its fields only when its result is 0. No reply here changes an
// item count: the item push does (client/message/item/itemPushes.h).

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/item/itemRecords.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kItemBlock = 4000;
inline constexpr int kEquipBlock = 4100;

// ---- replies ----
struct sc_GET_ITEMS : MsgData {  // 4001
    std::vector<p_item> items;
    std::vector<p_equipment> equips;
    bool visitFields(FieldVisitor& v) const override;
};
// 4002, 4007 and 4008 carry a reward list.
struct sc_ItemAwardReply : MsgData {
    std::vector<p_award> award;
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_USE_ITEM : sc_ItemAwardReply {};             // 4002
struct sc_SYNTHETIC : MsgData {};                      // 4003
struct sc_FASHION : MsgData {};                        // 4004
struct sc_CHANGE_NAME : MsgData {};                    // 4005
struct sc_CHANGE_HEAD : MsgData {};                    // 4006
struct sc_USE_ChoosAward_ITEM : sc_ItemAwardReply {};  // 4007
struct sc_Fragment_Exchange : sc_ItemAwardReply {};    // 4008
struct sc_EquipUp_Level : MsgData {                    // 4101
    std::int32_t newlevel = 0;
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_EquipUp_Grade : MsgData {  // 4102
    std::int32_t newgrade = 0;
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_Holy_Synthesis : MsgData {  // 4111
    p_equipment equipment;
    bool visitFields(FieldVisitor& v) const override;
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

// ---- encoders (the first argument is the command type) ----
// 4000/1: the whole bag.
BuiltRequest cs_GET_ITEMS(int commandType);
// 4000/2: targetId is -1 for a plain item, a retainer's sid for a retainer item, 7 / 8 / 9 for
// the estate refills.
BuiltRequest cs_USE_ITEM(int commandType, std::int64_t targetId, std::int32_t id, std::int32_t count);
// 4000/3: make `count` of item `id` from its materials.
BuiltRequest cs_SYNTHETIC(int commandType, std::int32_t id, std::int32_t count);
// 4000/4: isUse 1 puts the outfit or title on, 0 takes it off.
BuiltRequest cs_FASHION(int commandType, std::int32_t itemSid, std::int8_t isUse);
// 4000/5. A name too long for a text is refused by the buffer, which is then never sent.
BuiltRequest cs_CHANGE_NAME(int commandType, std::string_view newName);
// 4000/6: sex 1 male, 2 female.
BuiltRequest cs_CHANGE_HEAD(int commandType, std::int32_t itemSid, std::string_view newHead, std::int8_t sex);
// 4000/7: pos counts the pack's rewards from 0.
BuiltRequest cs_USE_ChoosAward_ITEM(int commandType, std::int32_t id, std::int32_t count, std::int32_t pos);
// 4000/8: id is a t_Exchange row.
BuiltRequest cs_Fragment_Exchange(int commandType, std::int32_t id, std::int32_t count);
// 4100/1: id is the equipment record's 64-bit id; the windows always send count 1.
BuiltRequest cs_EquipUp_Level(int commandType, std::int64_t id, std::int32_t count);
// 4100/2.
BuiltRequest cs_EquipUp_Grade(int commandType, std::int64_t id);
// 4100/11: id is the divine weapon's t_equipment id (32-bit), not a record id.
BuiltRequest cs_Holy_Synthesis(int commandType, std::int32_t id);

}  // namespace game
