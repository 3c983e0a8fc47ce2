/*
 * Receives the login collision push, logs its label and raises a flag on gameDataManager. Nothing
 * here lowers that flag or reacts to it.
 */
#include "client/gameData/login/loginPushes.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/gameData/gameDataManager.h"

namespace game {

void message_sc_broadcast_LOGIN_COLLISION_callBack(const sc_broadcast_LOGIN_COLLISION& data) {
    gameTools::logInfo(gameTools::pushMsgLabel(kLoginCollisionPushId));
    if (gameDef->MsgLogEnable) gameTools::printMsg(gameTools::pushMsgLabel(kLoginCollisionPushId), data);
    gameDataManager->isLoginOtherPlace = true;
}

GAME_REGISTER_MESSAGE(kLoginCollisionPushId, "message_sc_broadcast_LOGIN_COLLISION",
                      wire::decode<sc_broadcast_LOGIN_COLLISION>, [](int, const MsgData& d) {
                          // A message that does not hold this type is dropped, leaving the flag as
                          // it was.
                          if (const auto* push = msgAs<sc_broadcast_LOGIN_COLLISION>(d))
                              message_sc_broadcast_LOGIN_COLLISION_callBack(*push);
                      })

}  // namespace game
