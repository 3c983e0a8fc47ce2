#pragma once
// The item pushes: the item box (30006), how the server reports every gain and loss of items; the
// fashion lists (30011); the miracle banner (30017). Their handlers write the item model and live
// beside it (client/gameData/item/itemPushes.h).

#include "client/message/Wire.h"
#include "client/message/item/itemRecords.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

// 30006
struct sc_broadcast_itemBoxUpdate : MsgData {
    bool add = false;  // true gained, false lost
    std::vector<p_simple_item> list;
    GAME_FIELDS(sc_broadcast_itemBoxUpdate, add, list)
};
// 30011: each list flat (item sid, end of validity in ms) pairs.
struct sc_broadcast_resetFashion : MsgData {
    std::vector<std::int64_t> clothesList;
    std::vector<std::int64_t> palaceList;
    std::vector<std::int64_t> npcList;
    GAME_FIELDS(sc_broadcast_resetFashion, clothesList, palaceList, npcList)
};
// 30017
struct sc_broadcast_sendShenJi : MsgData {
    std::int32_t sid = 0;  // t_miracle row; 1 is the commerce miracle
    std::int32_t type1 = 0;
    std::int64_t value1 = 0;
    std::int32_t type2 = 0;
    std::int64_t value2 = 0;
    GAME_FIELDS(sc_broadcast_sendShenJi, sid, type1, value1, type2, value2)
};

// The global switch of the item push; one per context. The popups it opens are slots of
// ItemHooks (client/gameData/itemData.h).
struct ItemPushGlobals {
    // Set by windows that show gained items themselves (the bag's batch use, the banquet, the
    // alliance hero tasks): the item push then shows no reward popup.
    bool ItemBoxUpdateHide = false;
};
inline constexpr engine::Singleton<ItemPushGlobals> itemPushGlobals{};

}  // namespace game
