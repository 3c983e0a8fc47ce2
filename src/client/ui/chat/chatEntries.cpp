// What the main city's bars read of the chat, red-packet and mail models.

#include "client/framework/frameworkLoad.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/mail/mailData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/player/shieldPlayerData.h"

namespace game {

namespace {
void installChatEntries() {
    MainCityHooks& h = mainCityHooks.get();
    h.currentShowMsgData = [] { return chatData->currentShowMsgData(); };
    h.getShieldPlayerData = [] { shieldPlayerData->getShieldPlayerData(); };
    h.getHongBaoData = [] { chatData->getHongBaoData(); };
    h.getCanGetHongBao = [] { return chatData->getCanGetHongBao(); };
    h.getMailRed = [] { return mailData->getMailRed(); };
}
}  // namespace
GAME_ON_FRAMEWORK_LOAD(installChatEntries)

}  // namespace game
