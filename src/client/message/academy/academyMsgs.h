#pragma once
// The academy messages of block 2200: the hall's rooms, one room, creating and finding a room,
// taking a desk, the level-up and the desk protection, and the seizure push 30030, which the room
// view hears as the events Broad_HanlinSeize (the player's desk was taken, the taker's name as
// params) and Broad_HanlinReload. The decoders keep nothing. Every time is milliseconds left.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct p_hanlin_team : MsgRecord {
    std::int64_t teamID = 0;  // the creator's player id
    std::string name;
    std::int32_t level = 0;
    std::int64_t seconds = 0;
    std::vector<bool> haveMember;  // one flag a desk, in desk order
    GAME_FIELDS(p_hanlin_team, teamID, name, level, seconds, haveMember)
};

struct p_hanlin_member : MsgRecord {
    std::int64_t id = 0;  // 0: an empty desk
    std::string name;
    std::string head;
    std::int32_t level = 0;
    std::int32_t newFashionSid = 0;
    std::int32_t exp = 0;
    std::int64_t huangMaGuaTime = 0;  // protection left
    GAME_FIELDS(p_hanlin_member, id, name, head, level, newFashionSid, exp, huangMaGuaTime)
};

struct p_hanlin_log : MsgRecord {
    std::int8_t type = 0;
    std::int64_t time = 0;  // milliseconds since the epoch
    std::string name;
    std::string name2;
    GAME_FIELDS(p_hanlin_log, type, time, name, name2)
};

struct sc_hanlinGetList : MsgData {  // 2201
    std::int32_t exp = 0;
    std::int32_t level = 0;
    std::int64_t seconds = 0;  // until an occupied desk may be taken again
    std::int64_t teamID = 0;   // the room the player sits in, 0 none
    bool lost = false;
    std::string lostByPName;
    bool finish = false;
    std::int32_t learnTime = 0;  // minutes
    std::int32_t learnExp = 0;
    std::vector<p_hanlin_team> teams;
    GAME_REPLY_FIELDS(sc_hanlinGetList, exp, level, seconds, teamID, lost, lostByPName, finish, learnTime, learnExp,
                      teams)
};

struct sc_hanlinGetTeam : MsgData {  // 2202, and 2203 for a new room
    std::int64_t seconds = 0;
    std::vector<p_hanlin_member> menbers;
    std::vector<p_hanlin_log> logs;
    GAME_REPLY_FIELDS(sc_hanlinGetTeam, seconds, menbers, logs)
};

struct sc_hanlinQuery : MsgData {  // 2204
    std::string name;
    std::int32_t level = 0;
    std::int64_t teamID = 0;
    std::int64_t seconds = 0;
    std::int8_t memberSize = 0;
    GAME_REPLY_FIELDS(sc_hanlinQuery, name, level, teamID, seconds, memberSize)
};

struct sc_hanlinSeize : MsgData {  // 2205
    std::int8_t type = 0;          // 1 sat down, 2 won the duel, 3 lost it
    GAME_REPLY_FIELDS(sc_hanlinSeize, type)
};

struct sc_hanlinLevelUp : MsgData {  // 2206
    std::int32_t lv = 0;
    std::int32_t exp = 0;
    GAME_REPLY_FIELDS(sc_hanlinLevelUp, lv, exp)
};

struct sc_hanlinHMG : MsgData {  // 2207: the result alone
    GAME_REPLY_FIELDS(sc_hanlinHMG)
};

struct sc_broadcast_sendHanlinSeize : MsgData {  // push 30030
    std::int8_t status = 0;                      // 0 the player's desk was taken
    std::string name;
    GAME_FIELDS(sc_broadcast_sendHanlinSeize, status, name)
};
void message_sc_broadcast_sendHanlinSeize_callBack(const sc_broadcast_sendHanlinSeize& push);

struct AcademyRequestModules {
    RequestModule message_cs_hanlinGetList{2200, "message_cs_hanlinGetList", 0, {}};
    RequestModule message_cs_hanlinGetTeam{2200, "message_cs_hanlinGetTeam", 0, {}};
    RequestModule message_cs_hanlinCreate{2200, "message_cs_hanlinCreate", 0, {}};
    RequestModule message_cs_hanlinQuery{2200, "message_cs_hanlinQuery", 0, {}};
    RequestModule message_cs_hanlinSeize{2200, "message_cs_hanlinSeize", 0, {}};
    RequestModule message_cs_hanlinLevelUp{2200, "message_cs_hanlinLevelUp", 0, {}};
    RequestModule message_cs_hanlinHMG{2200, "message_cs_hanlinHMG", 0, {}};
};
inline constexpr engine::Singleton<AcademyRequestModules> academyRequests{};

// The fields after the command type: the room (its creator's player id), and for a seizure the
// desk.
struct cs_hanlinGetTeam_fields : MsgRecord {
    std::int64_t teamID = 0;
    GAME_FIELDS(cs_hanlinGetTeam_fields, teamID)
};
using cs_hanlinQuery_fields = cs_hanlinGetTeam_fields;
struct cs_hanlinSeize_fields : MsgRecord {
    std::int64_t teamID = 0;
    std::int8_t position = 0;
    GAME_FIELDS(cs_hanlinSeize_fields, teamID, position)
};

BuiltRequest cs_hanlinGetList(int type);
BuiltRequest cs_hanlinGetTeam(int type, std::int64_t teamID);
BuiltRequest cs_hanlinCreate(int type);
BuiltRequest cs_hanlinQuery(int type, std::int64_t teamID);
BuiltRequest cs_hanlinSeize(int type, std::int64_t teamID, std::int8_t position);
BuiltRequest cs_hanlinLevelUp(int type);
BuiltRequest cs_hanlinHMG(int type);

}  // namespace game
