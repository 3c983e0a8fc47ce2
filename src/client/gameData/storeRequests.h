#pragma once
// How the store and its push handlers send their own requests: through the request wrapper (wait
// mask, common failure handling when no failure callback is given).

#include "client/message/ProtocolManager.h"

namespace game {

// The unique id of the request sent, or 0 when nothing was sent.
int storeSendMsg(const BuiltRequest& request, MsgCallback successCallBack, MsgCallback failedCallBack = {});

}  // namespace game
