// Push 30016: one achievement category's record renewed on the player's list.
#include "client/common/gameTools.h"
#include "client/gameData/task/taskStore.h"
#include "client/message/achievement/achievementMsgs.h"

#include <string>

namespace game {

namespace {

// Replaces the category's record in the player's list (when the list exists), then Red_Achievement.
void message_sc_broadcast_resetAchievement_callBack(const sc_broadcast_resetAchievement& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30016), push);
    if (!taskStore::replaceAchievement(push.achievement))
        gameTools::logWarning("achievement kind " + std::to_string(push.achievement.kind) +
                              " is not in the player's list; push 30016 dropped");
    taskStore::broadcastAchievementChange();
}

}  // namespace

GAME_REGISTER_MESSAGE(30016, "message_sc_broadcast_resetAchievement",
                      wire::decode<sc_broadcast_resetAchievement>, [](int, const MsgData& d) {
                          if (const auto* push = msgAs<sc_broadcast_resetAchievement>(d))
                              message_sc_broadcast_resetAchievement_callBack(*push);
                      })

}  // namespace game
