#pragma once
// The ranking messages of block 1400: the three server rankings (power, stage, intimacy), the
// worship, and the two cross-server rankings. Rows carry no rank: a row's rank is its place in
// the list, from 1. The cross-server open check (command type 5) lives with the main city
// (client/message/mainCity/mainCityMsgs.h).

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/playerRecords.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct p_rank_crossplayer : MsgRecord {
    std::int64_t id = 0;
    std::string name;
    std::int32_t level = 0;
    std::int32_t serverid = 0;
    std::int32_t areaid = 0;  // the server's number as players know it
    std::int64_t value = 0;   // power
    GAME_FIELDS(p_rank_crossplayer, id, name, level, serverid, areaid, value)
};

struct p_rank_crossalliance : MsgRecord {
    std::string alcname;
    std::int32_t alclevel = 0;
    std::string leadername;
    std::int32_t areaid = 0;
    std::int32_t membercount = 0;
    std::int32_t maxcount = 0;
    std::int64_t value = 0;
    GAME_FIELDS(p_rank_crossalliance, alcname, alclevel, leadername, areaid, membercount, maxcount, value)
};

struct sc_Rank_GetRank : MsgData {  // 1401
    std::int32_t rankcount = 0;     // own rank, -1 when not ranked
    std::vector<p_rank> ranklist;
    std::int16_t worship = 0;  // 0 while the player may still worship here
    GAME_REPLY_FIELDS(sc_Rank_GetRank, rankcount, ranklist, worship)
};

struct sc_Rank_Worship : MsgData {  // 1402: the worshipped official and the award
    std::string name;
    std::string head;
    std::int32_t level = 0;
    std::int64_t clothe = 0;  // outfit item, negative for none
    std::int32_t gold = 0;
    std::int32_t miracleGold = 0;
    GAME_REPLY_FIELDS(sc_Rank_Worship, name, head, level, clothe, gold, miracleGold)
};

struct sc_Rank_GetCrossRankPlayer : MsgData {  // 1403
    std::int32_t rankcount = 0;                // 0 or less: not ranked
    std::int32_t areadid = 0;
    std::vector<p_rank_crossplayer> ranklist;
    std::int16_t worship = 0;  // 1 once worshipped
    GAME_REPLY_FIELDS(sc_Rank_GetCrossRankPlayer, rankcount, areadid, ranklist, worship)
};

struct sc_Rank_GetCrossRankAlliance : MsgData {  // 1404
    std::int32_t rankcount = 0;
    std::int32_t areadid = 0;
    std::string alliancename;
    std::vector<p_rank_crossalliance> ranklist;
    std::int16_t worship = 0;
    GAME_REPLY_FIELDS(sc_Rank_GetCrossRankAlliance, rankcount, areadid, alliancename, ranklist, worship)
};

struct RankRequestModules {
    RequestModule message_cs_Rank_GetRank{1400, "message_cs_Rank_GetRank", 0, {}};
    RequestModule message_cs_Rank_Worship{1400, "message_cs_Rank_Worship", 0, {}};
    RequestModule message_cs_Rank_GetCrossRankPlayer{1400, "message_cs_Rank_GetCrossRankPlayer", 0, {}};
    RequestModule message_cs_Rank_GetCrossRankAlliance{1400, "message_cs_Rank_GetCrossRankAlliance", 0, {}};
};
inline constexpr engine::Singleton<RankRequestModules> rankRequests{};

// ranktype: 0 power, 1 stage, 2 intimacy (worship also 6 cross-server players, 7 alliances).
struct cs_Rank_GetRank_fields : MsgRecord {
    std::int16_t ranktype = 0;
    GAME_FIELDS(cs_Rank_GetRank_fields, ranktype)
};
using cs_Rank_Worship_fields = cs_Rank_GetRank_fields;
BuiltRequest cs_Rank_GetRank(int commandType, int ranktype);
BuiltRequest cs_Rank_Worship(int commandType, int ranktype);
BuiltRequest cs_Rank_GetCrossRankPlayer(int commandType);
BuiltRequest cs_Rank_GetCrossRankAlliance(int commandType);

}  // namespace game
