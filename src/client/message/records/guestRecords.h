#pragma once
// The retainer record p_guest and its parts. Only read: the retainer model builds its objects
// from them (and points his configuration row at his worn skin there, not here).

#include "client/message/Wire.h"

#include <cstdint>
#include <vector>

namespace game {

struct p_guestskill : MsgRecord {
    std::int16_t skillid = 0;  // key of t_skill
    std::int32_t level = 0;
    GAME_FIELDS(p_guestskill, skillid, level)
};

struct p_guestaptitude : MsgRecord {
    std::int16_t aptitudeid = 0;  // key of t_book
    std::int32_t level = 0;
    GAME_FIELDS(p_guestaptitude, aptitudeid, level)
};

struct p_guestskin : MsgRecord {
    std::int16_t skinid = 0;  // key of t_menkeSkin
    std::int32_t level = 0;
    GAME_FIELDS(p_guestskin, skinid, level)
};

struct p_guest : MsgRecord {
    std::int32_t sid = 0;  // key of t_menke
    std::int32_t level = 0;
    std::int64_t moneyexp = 0;
    std::int64_t bookexp = 0;
    std::int64_t skillexp = 0;
    std::int64_t fight = 0;
    std::int64_t intelligence = 0;
    std::int64_t politics = 0;
    std::int64_t charm = 0;
    std::int32_t title = 0;  // key of t_menkeTitle
    std::vector<p_guestskill> skillList;
    std::vector<p_guestaptitude> aptitudeList;
    std::vector<std::int32_t> haloLevels;  // halo id, level, halo id, level, ...
    std::int64_t fight_base = 0;
    std::int64_t intelligence_base = 0;
    std::int64_t politics_base = 0;
    std::int64_t charm_base = 0;
    std::int32_t star = 0;
    std::int64_t totalBookValue = 0;
    std::int32_t curskin = 0;  // 0: his default look
    std::vector<p_guestskin> skinlist;
    GAME_FIELDS(p_guest, sid, level, moneyexp, bookexp, skillexp, fight, intelligence, politics, charm, title,
                skillList, aptitudeList, haloLevels, fight_base, intelligence_base, politics_base, charm_base,
                star, totalBookValue, curskin, skinlist)
};


}  // namespace game
