#pragma once
// The stage progress record: the stage info reply (7501) and the stage state the fight replies
// carry. The stage model keeps the last one (GameDataManager::setGuanqiaData).

#include "client/message/MsgData.h"
#include "client/message/Wire.h"

#include <cstdint>
#include <set>
#include <vector>

namespace game {

struct GuanqiaInfo : MsgData {
    std::int32_t guanQiaSid = 0;  // the current wave
    std::int8_t juqing = 0;       // the wave's story state
    std::int64_t fightTime = 0;
    std::int64_t maxLife = 0;  // the boss's life
    std::int64_t life = 0;
    std::vector<std::int16_t> menke;  // retainers that fought the current boss
    std::set<int> menkeSet;           // not on the wire: built by setGuanqiaData from menke
    GAME_REPLY_FIELDS(GuanqiaInfo, guanQiaSid, juqing, fightTime, maxLife, life, menke)
};

}  // namespace game
