#include "client/gameData/storeRequests.h"

#include "client/common/sendMsg.h"

namespace game {

void storeSendMsg(const BuiltRequest& request, MsgCallback successCallBack, MsgCallback failedCallBack) {
    gameTools::sendMsg(request, std::move(successCallBack), std::move(failedCallBack));
}

}  // namespace game
