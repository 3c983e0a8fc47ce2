#pragma once
// The contest arena's logs in the sandbox (block 3100, the cross-server arena layouts without the
// activity's database id): the server log (6) with attacks of players of two other servers and
// one of the player's own, a pursuit among them; the player's own logs (7), the defence log and
// the enemies to take revenge on; and the look-up of an official by server and player number (8),
// refused for a server that is not in the contest. Ids are 64-bit, names multi-byte.

#include "Protocol.h"

#include <cstdint>
#include <string>

namespace sandbox::contestLogs {

inline bool serves(int command) {
    return command == 6 || command == 7 || command == 8;
}
// The reply to command 6, 7 or 8 of the player `roleId` (named `roleName`) at the world time
// `nowMs`; `servers` the number of servers in the contest, from server 1, the sandbox's own.
Bytes answer(std::int64_t roleId, const std::string& roleName, Request& r, std::int64_t nowMs, int servers);

}  // namespace sandbox::contestLogs
