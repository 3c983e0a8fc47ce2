#pragma once
// How the store and its push handlers send their own requests: through the request wrapper (wait
// mask, common failure handling when no failure callback is given).

#include "client/message/ProtocolManager.h"

namespace game {

void storeSendMsg(const BuiltRequest& request, MsgCallback successCallBack, MsgCallback failedCallBack = {});

}  // namespace game
