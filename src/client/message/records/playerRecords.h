#pragma once
// Records of other players, rankings and arena fights. Only read; none is ever sent.

#include "client/message/Wire.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The card of another player.
struct p_playerSimpleInfo : MsgRecord {
    std::int64_t id = 0;
    std::string name;
    std::string head;           // portrait sprite in "atlas_zhujue"
    std::int32_t level = 0;     // office grade, key of t_government
    std::int32_t newLevel = 0;  // player level
    std::int32_t exp = 0;
    std::int32_t vipLv = 0;
    std::int64_t shili = 0;  // power
    std::int64_t wuli = 0;
    std::int64_t zhili = 0;
    std::int64_t zhengzhi = 0;
    std::int64_t meili = 0;
    std::int32_t qinmidu = 0;
    std::int32_t guanqia = 0;        // furthest stage
    std::int32_t newFashionSid = 0;  // worn outfit; 0 or less: none
    std::string allPalaceSid;        // comma-separated palace title ids, "" when none
    std::int64_t allianceId = 0;
    std::string allianceName;
    GAME_FIELDS(p_playerSimpleInfo, id, name, head, level, newLevel, exp, vipLv, shili, wuli, zhili, zhengzhi,
                meili, qinmidu, guanqia, newFashionSid, allPalaceSid, allianceId, allianceName)
};

// One ranking row; its rank is its place in the list, from 1.
struct p_rank : MsgRecord {
    std::int64_t id = 0;
    std::string name;
    std::int32_t level = 0;  // office grade
    std::int64_t value = 0;  // the ranked value
    GAME_FIELDS(p_rank, id, name, level, value)
};

// The player's own state in an arena (server, cross-server and elimination).
struct p_yamen_fightInfo : MsgRecord {
    std::int32_t score = 0;
    std::int32_t menKeSid = 0;  // 0 when none is chosen
    std::int32_t totalBookValue = 0;
    std::int32_t winCount = 0;
    std::int64_t maxLife = 0;
    std::int64_t life = 0;
    std::int32_t fightAdd = 0;  // hundredths of a percent
    std::int32_t skillAdd = 0;  // hundredths of a percent
    std::int32_t yamenCurrency = 0;
    std::int32_t buyAdd = 0;  // bonus bought, from 1; 0 none
    std::int32_t defFightMenKeTotalCount = 0;
    std::int32_t defFightMenKeCount = 0;
    std::int8_t missionType = 0;                     // one byte here, four in the log entry
    std::vector<std::int32_t> otherMissionMenkeSid;  // retainers already sent out
    GAME_FIELDS(p_yamen_fightInfo, score, menKeSid, totalBookValue, winCount, maxLife, life, fightAdd,
                skillAdd, yamenCurrency, buyAdd, defFightMenKeTotalCount, defFightMenKeCount, missionType,
                otherMissionMenkeSid)
};

// A player of the cross-server arena.
struct p_server_yamen_simpleInfo : MsgRecord {
    std::int32_t serverId = 0;
    std::int32_t serverSortId = 0;
    std::int64_t playerId = 0;
    std::string name;
    std::int32_t level = 0;
    std::int32_t score = 0;
    GAME_FIELDS(p_server_yamen_simpleInfo, serverId, serverSortId, playerId, name, level, score)
};

// An opponent's retainer in the cross-server arena.
struct p_server_yamen_guest_simpleInfo : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t level = 0;
    std::int32_t title = 0;
    std::int32_t zizhi = 0;
    GAME_FIELDS(p_server_yamen_guest_simpleInfo, sid, level, title, zizhi)
};

// One entry of a cross-server arena log.
struct p_server_yamen_fight_log : MsgRecord {
    std::int32_t attackServerId = 0;
    std::int32_t attackServerSortId = 0;
    std::int64_t attackPlayerId = 0;
    std::string attackPlayerName;
    std::int32_t attackScore = 0;
    std::int32_t jueweiSid = 0;
    std::int32_t attackLv = 0;
    std::int64_t attackPower = 0;
    std::int32_t attackMenKeSid = 0;
    bool killAll = false;
    std::int32_t killCount = 0;
    std::int64_t time = 0;         // milliseconds since the epoch
    std::int32_t changeScore = 0;  // may be negative
    std::int64_t defPlayerId = 0;
    std::string defPlayerName;
    std::int32_t missionType = 0;  // 3: pursuit
    GAME_FIELDS(p_server_yamen_fight_log, attackServerId, attackServerSortId, attackPlayerId,
                attackPlayerName, attackScore, jueweiSid, attackLv, attackPower, attackMenKeSid, killAll,
                killCount, time, changeScore, defPlayerId, defPlayerName, missionType)
};


}  // namespace game
