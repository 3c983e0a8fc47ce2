// Push 30022 lands in the children model.
#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/common/gameTools.h"
#include "client/gameData/children/childrenData.h"
#include "client/message/children/childrenMsgs.h"

namespace game {

void message_sc_broadcast_resetChildAttr_callBack(const sc_broadcast_resetChildAttr& push) {
    gameTools::printMsg("子嗣属性改变消息 : 30022", push);
    // The event also goes out for a child the store does not hold; setChildData then logs her and
    // drops the values, so a listener must not count on finding her.
    eventMgr->broadcastEvent(EventType::Child_Attr_Change, false, EventParams{push});
    childrenData->setChildData(push);
}

GAME_REGISTER_MESSAGE(30022, "message_sc_broadcast_resetChildAttr", wire::decode<sc_broadcast_resetChildAttr>,
                      [](int, const MsgData& d) {
                          // When msgAs yields no record, the message is passed over: no log, no
                          // event and no change to the store.
                          if (const auto* push = msgAs<sc_broadcast_resetChildAttr>(d))
                              message_sc_broadcast_resetChildAttr_callBack(*push);
                      })

}  // namespace game
