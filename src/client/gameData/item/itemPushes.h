#pragma once
// The item pushes' handlers (the records: client/message/item/itemPushes.h). The dispatcher
// hands each whole push to its handler.

#include "client/message/item/itemPushes.h"

namespace game {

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

}  // namespace game
