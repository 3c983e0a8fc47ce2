/*
 * Files a pushed chat message in the store first and raises its event afterwards, so that
 * listeners who read the store find the message there. Activity chat takes its own list and event.
 */
#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/ProtocolManager.h"

namespace game {

void message_sc_broadcast_chat_callBack(const sc_broadcast_chat& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30001), push);
    if (!gameDataManager->isLoggedIn) return;
    const p_chatMessage& message = push.chatList;
    if (message.type == EChatMsgType::ActivityChat) {
        chatData->addActivityChatMsgData(message);
        eventMgr->broadcastEvent(EventType::Broad_ActivityChat, false, message);
        return;
    }
    chatData->addChatMsgData(message);
    // Listeners get the message as it was pushed: the gid is set on the store's copy only. The
    // event also goes out for a channel the store dropped.
    eventMgr->broadcastEvent(EventType::Broad_Chat, false, message);
}

GAME_REGISTER_MESSAGE(30001, "message_sc_broadcast_chat", wire::decode<sc_broadcast_chat>,
                      [](int, const MsgData& d) {
                          if (const auto* push = msgAs<sc_broadcast_chat>(d))
                              message_sc_broadcast_chat_callBack(*push);
                      })

}  // namespace game
