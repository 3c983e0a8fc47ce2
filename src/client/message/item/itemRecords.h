#pragma once
// The item records: one stack in the bag (p_item), a change of one count (p_simple_item) and one
// equipment record (p_equipment). Only read, never sent. The confidante-not-gained record that
// the player snapshot carries lives with the player records (p_wife_nocollect).

#include "client/message/Wire.h"

#include <cstdint>

namespace game {

struct p_item : MsgRecord {
    std::int32_t sid = 0;  // t_item sid; 0 is an empty entry
    std::int32_t count = 0;
    std::int64_t overTime = 0;  // end of validity, ms since the epoch; 0 none
    std::int8_t use = 0;        // 1 in use (worn); any other value is not in use
    GAME_FIELDS(p_item, sid, count, overTime, use)
};

struct p_simple_item : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t num = 0;  // gained or lost, as the carrying push says
    GAME_FIELDS(p_simple_item, sid, num)
};

struct p_equipment : MsgRecord {
    std::int32_t sid = 0;  // t_equipment id; 0 is an empty entry
    std::int32_t count = 0;
    std::int64_t overTime = 0;  // ms
    std::int64_t userId = 0;    // the retainer it is assigned to; 0 none
    std::int64_t id = 0;        // the record's own id, above 10000
    std::int32_t level = 0;
    std::int32_t grade = 0;  // from 1
    std::int32_t growUpFight = 0;
    std::int32_t growUpIntelligence = 0;
    std::int32_t growUpPolitics = 0;
    std::int32_t growUpCharm = 0;
    GAME_FIELDS(p_equipment, sid, count, overTime, userId, id, level, grade, growUpFight, growUpIntelligence,
                growUpPolitics, growUpCharm)
};


}  // namespace game
