/*
 * Passes a built request and its two callbacks on to gameTools::sendMsg and returns its result
 * unchanged.
 */
#include "client/gameData/storeRequests.h"

#include "client/common/sendMsg.h"

namespace game {

int storeSendMsg(const BuiltRequest& request, MsgCallback successCallBack, MsgCallback failedCallBack) {
    return gameTools::sendMsg(request, std::move(successCallBack), std::move(failedCallBack));
}

}  // namespace game
