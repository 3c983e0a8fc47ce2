// The new-mail push (30005): the mail goes into the mail model and the mail dot lights.

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/common/gameTools.h"
#include "client/gameData/mail/mailData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/mail/mailMsgs.h"

namespace game {

void message_sc_broadcast_RECEIVE_MAIL_callBack(const sc_broadcast_RECEIVE_MAIL& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30005), push);
    // The model changes before the broadcast, so a Red_Mail listener that calls getMailRed already
    // finds the new mail in the list.
    mailData->addMailToListData(push.mail);
    eventMgr->broadcastEvent(EventType::Red_Mail, false);
}

GAME_REGISTER_MESSAGE(30005, "message_sc_broadcast_RECEIVE_MAIL", wire::decode<sc_broadcast_RECEIVE_MAIL>,
                      [](int, const MsgData& d) {
                          // When msgAs yields null the push is dropped: the model stays as it is
                          // and no event goes out.
                          if (const auto* push = msgAs<sc_broadcast_RECEIVE_MAIL>(d))
                              message_sc_broadcast_RECEIVE_MAIL_callBack(*push);
                      })

}  // namespace game
