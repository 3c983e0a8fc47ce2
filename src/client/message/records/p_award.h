#pragma once
// p_award: the reward bundle that replies of nearly every feature carry, alone, in lists, or
// nested in the mail, expedition-enemy and visit records. Only read, never sent by the client.

#include "client/message/Wire.h"

#include <cstdint>
#include <vector>

namespace game {

struct p_award : MsgRecord {
    std::int32_t reasonType = 0;  // the server's operation code; kept, never interpreted
    std::int32_t state = 0;
    std::int64_t money = 0;
    std::int64_t gold = 0;
    std::int32_t exp = 0;
    std::int32_t vipExp = 0;
    std::int64_t food = 0;
    std::int64_t soldier = 0;
    std::int32_t energy = 0;
    std::int32_t businessCount = 0;
    std::int32_t agricultureCount = 0;
    std::int32_t recruitCount = 0;
    std::vector<std::int32_t> itemList;       // item sid, count, item sid, count, ...
    std::vector<std::int32_t> wifeSid;        // confidantes gained
    std::vector<std::int32_t> menkeWuLi;      // retainer sid, force gained, ...
    std::vector<std::int32_t> menkeZhiLi;     // retainer sid, intelligence gained, ...
    std::vector<std::int32_t> menkeZhengZhi;  // retainer sid, politics gained, ...
    std::vector<std::int32_t> menkeMeiLi;     // retainer sid, charm gained, ...
    std::vector<std::int32_t> menkeBookExp;   // retainer sid, book experience gained, ...
    std::vector<std::int32_t> menkeSkillExp;  // retainer sid, skill experience gained, ...
    std::vector<std::int32_t> wifeSkillExp;   // confidante sid, skill experience gained, ...
    std::vector<std::int32_t> wifeMeiLi;      // confidante sid, charm gained, ...
    std::vector<std::int64_t> wifeIntimacy;   // confidante sid, intimacy gained (64-bit pairs)
    std::int32_t xunfangEnergy = 0;
    std::int32_t prestigeMax = 0;
    std::int32_t prestige = 0;
    std::vector<std::int64_t> childrenEnergy;  // child id, vigour gained (64-bit pairs)
    std::int32_t yamenCurrency = 0;
    std::int32_t governmentCount = 0;
    std::vector<std::int32_t> menkeSid;  // retainers gained
    std::int32_t fetterPoint = 0;
    std::int32_t gm_level_exp = 0;
    std::vector<std::int32_t> menkeSkin;
    std::vector<std::int32_t> wifeSkin;

    GAME_FIELDS(p_award, reasonType, state, money, gold, exp, vipExp, food, soldier, energy, businessCount,
                agricultureCount, recruitCount, itemList, wifeSid, menkeWuLi, menkeZhiLi, menkeZhengZhi,
                menkeMeiLi, menkeBookExp, menkeSkillExp, wifeSkillExp, wifeMeiLi, wifeIntimacy, xunfangEnergy,
                prestigeMax, prestige, childrenEnergy, yamenCurrency, governmentCount, menkeSid, fetterPoint,
                gm_level_exp, menkeSkin, wifeSkin)
};

}  // namespace game
