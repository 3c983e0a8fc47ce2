#include "client/message/activity/activityMsgs.h"

#include "client/message/ProtocolManager.h"

namespace game {

// A failed buffer makes every later list empty at once; the dispatcher then drops the reply.
GAME_REGISTER_MESSAGE(1801, "message_sc_Activity_GetInfoList", wire::decode<sc_Activity_GetInfoList>,
                      ProtocolManager::broadcast)

}  // namespace game
