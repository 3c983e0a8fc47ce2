#pragma once
// The office arena of the sandbox: block 7700 (own server) and block 2600 (cross-server arena,
// each request opening with the activity's database id). One arena state per account: the first
// info starts a 2-second cooldown that runs out; three defenders stand against every mission; a
// normal mission wins its three fights (a plain win, a win of critical strikes, then the third win
// that turns a streak card and ends the chain), a revenge, pursuit or challenge loses its first
// fight and ends. Purchases, the one-key arrest, the logs, the rank list and the pursuit card
// answer with realistic lists, 64-bit values and multi-byte names.
// The elimination contest's arena (block 3100 commands 1 to 4, ContestReplies forwards them) is a
// third arena with the cross-server layouts and no database id in its requests; its fights are
// the same chain with lives in the billions on both sides.

#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace sandbox {

class YamenReplies {
public:
    static bool serves(int block) { return block == 7700 || block == 2600; }
    std::optional<Bytes> answer(const std::string& accountId, std::int64_t nowMs, Request& r);

private:
    struct Arena {
        std::int64_t cdEndMs = -1;  // -1: no info asked yet
        std::int32_t surplus = 4;
        std::int32_t itemCount = 0;
        std::int8_t missionType = 0;
        std::int32_t menKeSid = 1101;
        std::int32_t winCount = 0;
        std::int32_t standing = 3;
        std::int32_t buyAdd = 0;
        std::int32_t fights = 0;  // fights of the running mission
    };
    std::map<std::string, Arena> arenas_[3];  // [0] own server, [1] cross-server, [2] contest; by account
};

}  // namespace sandbox
