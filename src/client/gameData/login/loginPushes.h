#pragma once
// The store's handler of the login collision push (30002).

#include "client/message/login/loginMsgs.h"

namespace game {

// 30002: the account has logged in elsewhere; marks isLoginOtherPlace, which the next connection
// exception reads.
void message_sc_broadcast_LOGIN_COLLISION_callBack(const sc_broadcast_LOGIN_COLLISION& data);

}  // namespace game
