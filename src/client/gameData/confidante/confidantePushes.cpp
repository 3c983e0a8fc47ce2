// Pushes 30025 and 30028, which bring a confidante record, handed to the confidante model.

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/message/confidante/confidanteMsgs.h"

#include <string>

namespace game {

// An update never adds her: setWifeData replaces the record of a sid already owned, and for
// another sid it only logs.
void message_sc_broadcast_sendNewWife_callBack(const sc_broadcast_sendNewWife& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30025), push);
    confidanteData->setWifeData(push.wife);
}

void message_sc_broadcast_sendNewNewWife_callBack(const sc_broadcast_sendNewNewWife& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30028), push);
    // The duplicate path ends after the replacement, so she gets no second reveal and
    // Shop_GetNewWife is not sent again.
    if (confidanteData->getWifeDataById(push.wife.sid)) {
        // A second grant of one she already is would list her twice.
        gameTools::logError("confidante " + std::to_string(push.wife.sid) + " gained again; record replaced");
        confidanteData->setWifeData(push.wife);
        return;
    }
    // She is stored before the reveal, the redraw and the event, so whoever reacts to them already
    // finds her by sid.
    confidanteData->addNewWifeData(push.wife);
    queueNewWife(push.wife);
    if (revealHooks->refreshHouseNpc) revealHooks->refreshHouseNpc();
    eventMgr->broadcastEvent(EventType::Shop_GetNewWife, false, EventParams{std::int64_t{push.wife.sid}});
}

namespace {

// A push of another type gives nullptr from msgAs and is dropped without calling the handler.
template <class T>
void deliverPush(void (*handler)(const T&), const MsgData& data) {
    if (const T* push = msgAs<T>(data)) handler(*push);
}

}  // namespace

// The type given to wire::decode has to be the one the handler takes, or deliverPush would find no
// match and the push would do nothing.
GAME_REGISTER_MESSAGE(30025, "message_sc_broadcast_sendNewWife", wire::decode<sc_broadcast_sendNewWife>,
                      [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_sendNewWife_callBack, d);
                      })
GAME_REGISTER_MESSAGE(30028, "message_sc_broadcast_sendNewNewWife", wire::decode<sc_broadcast_sendNewNewWife>,
                      [](int, const MsgData& d) {
                          deliverPush(message_sc_broadcast_sendNewNewWife_callBack, d);
                      })

}  // namespace game
