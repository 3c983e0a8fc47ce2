#pragma once
// Small records of the player: a state, a text attribute, a confidante not yet gained, a bought
// fund and a server notice.

#include "client/message/Wire.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One player state: a 16-bit key and a 32-bit value.
struct p_player_states : MsgRecord {
    std::int16_t key = 0;
    std::int32_t value = 0;
    GAME_FIELDS(p_player_states, key, value)
};

// One text attribute (carried, unused).
struct p_player_attributes : MsgRecord {
    std::string key;
    std::string value;
    GAME_FIELDS(p_player_attributes, key, value)
};

// A confidante not gained yet, with the favour gathered towards her.
struct p_wife_nocollect : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t feeling = 0;
    GAME_FIELDS(p_wife_nocollect, sid, feeling)
};

// One bought fund.
struct p_fund : MsgRecord {
    std::int16_t sid = 0;           // t_fund sid
    std::int64_t overTime = 0;      // milliseconds since the epoch
    std::int64_t getAwardTime = 0;  // milliseconds; 0 never taken
    GAME_FIELDS(p_fund, sid, overTime, getAwardTime)
};

// One server notice; "#" in its content marks a line break.
struct p_notice : MsgRecord {
    std::string title;
    std::string content;
    std::int32_t index = 0;
    GAME_FIELDS(p_notice, title, content, index)
};


}  // namespace game
