/*
 * Applies three server pushes to the item model and tells the rest of the client about the result.
 * The registrations at the end tie a message number to a decoder and a lambda, which goes through
 * deliverPush to the typed handler. The item box handler changes counts first, then has the red
 * dots recomputed, then broadcasts a refresh and last offers the gains to the reward popup. It
 * shares xiulianRunning2 with dealBroadcastItemInfo: while the flag is set, the refresh goes out
 * in its Prepare form, and dealBroadcastItemInfo later sends the real one.
 */
#include "client/gameData/item/itemPushes.h"

#include "client/common/EAwardType.h"
#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/playerGlobals.h"
#include "client/message/ProtocolManager.h"

#include <string>
#include <vector>

namespace game {

namespace {

constexpr int kCommerceMiracle = 1;

template <class T>
void deliverPush(void (*handler)(const T&), const MsgData& data) {
    // A null from msgAs drops the message here without a log line, so handlers can take a
    // reference.
    if (const T* push = msgAs<T>(data)) handler(*push);
}

void skipEntry(const p_simple_item& e, bool gain, const std::string& why) {
    gameTools::logError(std::string("item push: ") + (gain ? "gain" : "loss") + " of " +
                        std::to_string(e.num) + " of item " + std::to_string(e.sid) + " " + why +
                        "; entry skipped");
}

}  // namespace

void message_sc_broadcast_itemBoxUpdate_callBack(const sc_broadcast_itemBoxUpdate& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30006), push);
    ItemData& model = *itemData;
    std::vector<ItemBoxAward> awards;
    for (const p_simple_item& e : push.list) {
        if (!push.add && !gameDataManager->isLoggedIn) continue;  // a loss before login means nothing yet
        // Checked before add or use, which would otherwise log the unknown sid themselves.
        if (!model.items.contains(e.sid)) {
            skipEntry(e, push.add, "names no item");
            continue;
        }
        // A negative amount would turn the push around: use(sid, -3) passes its held-count check
        // and adds 3.
        if (e.num < 0) {
            skipEntry(e, push.add, "is negative");
            continue;
        }
        if (push.add) {
            if (!model.add(e.sid, e.num)) continue;
            awards.push_back({EAwardType::Item, e.sid, e.num});
            eventMgr->broadcastEvent(EventType::AddPlayerItem, false, std::vector<std::int32_t>{e.sid});
        } else {
            // The client's copy is behind the server's: leave the count as it is rather than show
            // the player a refusal for something they did not do.
            if (model.getCount(e.sid) < e.num) {
                skipEntry(e, push.add, "exceeds the " + std::to_string(model.getCount(e.sid)) + " held");
                continue;
            }
            // After the checks above, use can refuse just a loss of 0 with none held, which
            // changes nothing; its alert is not reached from here.
            model.use(e.sid, e.num);
        }
    }
    // Tests the pushed list, not the applied entries, so a push whose entries were all skipped
    // still refreshes.
    if (!push.list.empty()) {
        if (model.hooks.menkeRefreshRed) model.hooks.menkeRefreshRed();
        model.refreshRed();
        eventMgr->broadcastEvent(playerGlobals->xiulianRunning2 ? EventType::PrepareRefreshPlayerItems
                                                                : EventType::RefreshPlayerItems);
    }
    if (gameDef->IsPlayItemGetEffect && !itemPushGlobals->ItemBoxUpdateHide && !awards.empty() &&
        model.hooks.showAsyncAwards)
        model.hooks.showAsyncAwards(awards, model.anchorNode);
}

void message_sc_broadcast_resetFashion_callBack(const sc_broadcast_resetFashion& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30011), push);
    const FashionLists lists{push.palaceList, push.clothesList, push.npcList};
    // resetFashion copies the lists, so passing the address of a local is enough.
    itemData->resetFashion(&lists);
}

void message_sc_broadcast_sendShenJi_callBack(const sc_broadcast_sendShenJi& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30017), push);
    const ItemHooks& g = itemData->hooks;
    if (push.sid == kCommerceMiracle && g.isJingYingOpen && g.isJingYingOpen() && g.setJingYingTriggerMiracle)
        g.setJingYingTriggerMiracle();
    if (g.openShenji) g.openShenji(push.sid);
}

void dealBroadcastItemInfo() {
    PlayerGlobals& g = *playerGlobals;
    if (!g.xiulianRunning2) return;
    // Cleared before the broadcast, so a listener that comes back here returns at the check above
    // instead of broadcasting again.
    g.xiulianRunning2 = false;
    eventMgr->broadcastEvent(EventType::RefreshPlayerItems);
}

// deliverPush deduces its record type from the handler's parameter; the decoder named beside it
// has to produce that same type.
GAME_REGISTER_MESSAGE(30006, "message_sc_broadcast_itemBoxUpdate", wire::decode<sc_broadcast_itemBoxUpdate>,
                      [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_itemBoxUpdate_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30011, "message_sc_broadcast_resetFashion", wire::decode<sc_broadcast_resetFashion>,
                      [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_resetFashion_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30017, "message_sc_broadcast_sendShenJi", wire::decode<sc_broadcast_sendShenJi>,
                      [](int, const MsgData& d) { deliverPush(message_sc_broadcast_sendShenJi_callBack, d); })

}  // namespace game
