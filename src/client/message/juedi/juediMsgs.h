#pragma once
// The elimination contest's messages of block 3100: the contest's state with every taking-part
// server as a city (command 21, reply 3121) and one server's players (command 22, reply 3122).
// No request of the block carries an activity id. The decoders store nothing; the contest model
// keeps what it needs in its success callbacks.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One taking-part server.
struct p_juedi_city : MsgRecord {
    std::int32_t serverID = 0;
    std::int32_t areaId = 0;  // the number the server is named by
    std::int32_t livingMember = 0;
    std::int32_t eliminateMember = 0;
    std::int32_t maxRank = 0;  // above the cut rank: the server is endangered
    GAME_FIELDS(p_juedi_city, serverID, areaId, livingMember, eliminateMember, maxRank)
};

// One player of a server.
struct p_juedi_player : MsgRecord {
    std::int64_t playerID = 0;
    std::string name;
    std::int32_t rank = 0;
    std::int64_t score = 0;  // with its band offset
    std::string head;
    bool eliminate = false;
    GAME_FIELDS(p_juedi_player, playerID, name, rank, score, head, eliminate)
};

struct sc_JuediGetCities : MsgData {  // 3121
    std::int64_t actDbId = 0;
    std::int32_t eliminateSort = 0;  // the current round's cut rank
    std::int32_t turnCountdown = 0;  // seconds until the round ends
    std::int32_t fightCD = 0;        // seconds until the fight cooldown ends
    std::int32_t fightCount = 0;
    std::int32_t arrestCount = 0;
    std::int16_t qualified = 0;  // 0 not taking part
    std::int16_t state = 0;
    std::vector<p_juedi_city> cities;
    std::int32_t myRank = 0;   // 0 or less: none
    std::int64_t myScore = 0;  // with its band offset
    bool isFightOver = false;
    GAME_REPLY_FIELDS(sc_JuediGetCities, actDbId, eliminateSort, turnCountdown, fightCD, fightCount, arrestCount,
                      qualified, state, cities, myRank, myScore, isFightOver)
};

struct sc_JuediGetCityInfo : MsgData {  // 3122
    std::int64_t myNewValue = 0;
    std::int32_t mySort = 0;
    std::int32_t serverSort = 0;
    std::vector<p_juedi_player> players;
    GAME_REPLY_FIELDS(sc_JuediGetCityInfo, myNewValue, mySort, serverSort, players)
};

struct JuediRequestModules {
    RequestModule message_cs_JuediGetCities{3100, "message_cs_JuediGetCities", 0, {}};
    RequestModule message_cs_JuediGetCityInfo{3100, "message_cs_JuediGetCityInfo", 0, {}};
};
inline constexpr engine::Singleton<JuediRequestModules> juediRequests{};

// Command 21: no further field.
BuiltRequest cs_JuediGetCities(int commandType);
// Command 22: the server whose players are wanted.
struct cs_JuediGetCityInfo_fields : MsgRecord {
    std::int32_t serverID = 0;
    GAME_FIELDS(cs_JuediGetCityInfo_fields, serverID)
};
BuiltRequest cs_JuediGetCityInfo(int commandType, std::int32_t serverID);

}  // namespace game
