#include "client/common/gameTools.h"
#include "client/gameData/children/childrenData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/marriage/marriageMsgs.h"

namespace game {

namespace {

// Push 30027: logs the push and passes the record to the store's marriage refresh, which takes
// only its wedding time: the partner fields the last marriage list gave stay.
void message_sc_broadcast_resetMarriagestate_callBack(const sc_broadcast_resetMarriagestate& push) {
    gameTools::printMsg("广播消息 : 30027", push);
    childrenData->refreshMarriageState(push.child);
}

}  // namespace

GAME_REGISTER_MESSAGE(30027, "message_sc_broadcast_resetMarriagestate",
                      wire::decode<sc_broadcast_resetMarriagestate>, [](int, const MsgData& d) {
                          if (const auto* push = msgAs<sc_broadcast_resetMarriagestate>(d))
                              message_sc_broadcast_resetMarriagestate_callBack(*push);
                      })

}  // namespace game
