#pragma once
// The item pushes: the item box (30006), how the server reports every gain and loss of items; the
// fashion lists (30011); the miracle banner (30017). Each decoder reads the fields and the
// dispatcher hands the whole push to its _callBack handler.

#include "client/message/MsgData.h"
#include "client/message/item/itemRecords.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

// 30006
struct sc_broadcast_itemBoxUpdate : MsgData {
    bool add = false;  // true gained, false lost
    std::vector<p_simple_item> list;
    bool visitFields(FieldVisitor& v) const override;
};
// 30011: each list flat (item sid, end of validity in ms) pairs.
struct sc_broadcast_resetFashion : MsgData {
    std::vector<std::int64_t> clothesList;
    std::vector<std::int64_t> palaceList;
    std::vector<std::int64_t> npcList;
    bool visitFields(FieldVisitor& v) const override;
};
// 30017
struct sc_broadcast_sendShenJi : MsgData {
    std::int32_t sid = 0;  // t_miracle row; 1 is the commerce miracle
    std::int32_t type1 = 0;
    std::int64_t value1 = 0;
    std::int32_t type2 = 0;
    std::int64_t value2 = 0;
    bool visitFields(FieldVisitor& v) const override;
};

// The global switch of the item push; one per context. The popups it opens are slots of
// ItemHooks (client/gameData/itemData.h).
struct ItemPushGlobals {
    // Set by windows that show gained items themselves (the bag's batch use, the banquet, the
    // alliance hero tasks): the item push then shows no reward popup.
    bool ItemBoxUpdateHide = false;
};
inline constexpr engine::Singleton<ItemPushGlobals> itemPushGlobals{};

// Applies the gains or losses in order (losses only while logged in), then, when the list is not
// empty, recomputes the retainer and compose red dots and broadcasts RefreshPlayerItems (or
// PrepareRefreshPlayerItems while the practice holds it). Gains broadcast AddPlayerItem with {sid}
// each and go to the reward popup unless IsPlayItemGetEffect is off or ItemBoxUpdateHide is set.
// An entry naming no item, with a negative amount, or losing more than is held is logged and
// skipped; the other entries are still applied.
void message_sc_broadcast_itemBoxUpdate_callBack(const sc_broadcast_itemBoxUpdate& push);
// The lists become the item model's fashion data and set the end times of the items they name.
void message_sc_broadcast_resetFashion_callBack(const sc_broadcast_resetFashion& push);
// The commerce miracle (sid 1) marks the open estate window; every miracle opens the banner.
void message_sc_broadcast_sendShenJi_callBack(const sc_broadcast_sendShenJi& push);

// Called when a practice ends: while xiulianRunning2 is set, clears it and broadcasts
// RefreshPlayerItems once; otherwise does nothing.
void dealBroadcastItemInfo();

}  // namespace game
