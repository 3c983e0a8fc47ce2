#pragma once
// Item and equipment records as the server sends them, for the item model's and the item
// windows' fixtures.

#include "client/message/item/itemRecords.h"

#include <cstdint>

namespace itemSamples {

inline game::p_item item(int sid, int count, std::int64_t overTime = 0, int use = 0) {
    game::p_item r;
    r.sid = sid;
    r.count = count;
    r.overTime = overTime;
    r.use = static_cast<std::int8_t>(use);
    return r;
}

inline game::p_equipment equip(std::int64_t id, int sid, int level, int grade) {
    game::p_equipment r;
    r.id = id;
    r.sid = sid;
    r.level = level;
    r.grade = grade;
    r.count = 1;
    return r;
}

}  // namespace itemSamples
