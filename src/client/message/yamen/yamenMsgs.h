/*
 * Declares what passes between the arena's callers and the wire: row records, reply types, request
 * modules, request fields and the builders. A caller uses a cs_ builder, which pairs a module of
 * yamenRequests with a _fields record, and later gets an sc_ object made by the decoder registered
 * for the reply key. Each record and reply names its members a second time in a GAME_FIELDS or
 * GAME_REPLY_FIELDS list, so a new member has to be added in both places. Members start at zero,
 * false or empty, and keep that value when a block doesn't carry them.
 */
#pragma once
// The office arena's messages: block 7700 (own server, replies 7701 to 7711) and block 2600
// (cross-server arena, replies 2601 to 2611, every request naming the activity's database id).
//
// Both blocks decode into the same reply types: the own server's player, retainer and log rows
// are read as their own records and widened into the cross-server rows (server 0), so that one
// store type and one window serve both arenas. The replies holding such rows (and the server ids
// only block 2600 carries) are therefore read by decoders that know the block; their declared
// fields give the log. The decoders store nothing; the caller that sent
// the request stores the reply in its success callback.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/playerRecords.h"
#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// ---- own-server wire records (the client only reads them) ----
struct p_yamen_simpleInfo : MsgRecord {
    // Becomes playerId in the wide row; the other three members keep their names.
    std::int64_t id = 0;
    std::string name;
    std::int32_t level = 0;  // office grade
    std::int32_t score = 0;
    // The list follows the order of the declarations. The generic reader goes by this list, so
    // changing its order changes how the bytes are understood.
    GAME_FIELDS(p_yamen_simpleInfo, id, name, level, score)
};

// Has no server or owner id: whose retainer it is follows from the reply that holds the row.
struct p_yamen_guest_simpleInfo : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t level = 0;
    std::int32_t title = 0;
    std::int32_t zizhi = 0;
    GAME_FIELDS(p_yamen_guest_simpleInfo, sid, level, title, zizhi)
};

// One fight as the own server tells it. Each member is copied by name into YamenLog, so a member
// renamed or added here needs the same change in readLog.
struct p_yamen_fight_log : MsgRecord {
    std::int64_t attackPlayerId = 0;
    std::string attackPlayerName;
    std::int32_t attackScore = 0;
    std::int32_t jueweiSid = 0;
    std::int32_t attackLv = 0;
    // 64 bits wide, unlike attackLv before it and attackMenKeSid after it. Narrowing it would
    // shift all that follows in the row.
    std::int64_t attackPower = 0;
    std::int32_t attackMenKeSid = 0;
    bool killAll = false;
    std::int32_t killCount = 0;
    std::int64_t time = 0;
    std::int32_t changeScore = 0;
    std::int64_t defPlayerId = 0;
    std::string defPlayerName;
    // 32 bits here but 8 bits in the mission requests, so the two can't share one declaration.
    std::int32_t missionType = 0;
    GAME_FIELDS(p_yamen_fight_log, attackPlayerId, attackPlayerName, attackScore, jueweiSid, attackLv,
                attackPower, attackMenKeSid, killAll, killCount, time, changeScore, defPlayerId,
                defPlayerName, missionType)
};

// The first eight fields of the mission state with both lives as Int; no message carries it.
struct p_yamen_simpleFightInfo : MsgRecord {
    std::int32_t score = 0, menKeSid = 0, totalBookValue = 0, winCount = 0, maxLife = 0, life = 0,
                 fightAdd = 0, skillAdd = 0;
    GAME_FIELDS(p_yamen_simpleFightInfo, score, menKeSid, totalBookValue, winCount, maxLife, life, fightAdd,
                skillAdd)
};

// The rows the replies hold, for both arenas (the own server's rows widened with server 0).
using YamenPlayer = p_server_yamen_simpleInfo;
using YamenGuest = p_server_yamen_guest_simpleInfo;
using YamenLog = p_server_yamen_fight_log;

// ---- replies (the same types for 77xx and 26xx) ----
struct sc_YaMenGET_INFO : MsgData {  // 7701, 2601
    // Among these replies only this one and the fight reply carry a cd value.
    std::int32_t cd = 0;
    // This count and the next come again in the reply to the add-count request, which lets a
    // caller refresh both without asking for the whole info.
    std::int32_t surplusArrestMissionCount = 0;
    std::int32_t arrestMissionItemCount = 0;
    // The fight state comes in four replies: here and in the mission reply as myFightInfo, and in
    // the fight and buy replies as yamenFightInfo.
    p_yamen_fightInfo myFightInfo;
    std::vector<std::int32_t> allFightAddList;
    // A list and not a single row, so it can be empty. Check the size before taking the first
    // enemy.
    std::vector<YamenPlayer> enemyInfo;
    std::vector<YamenGuest> enemyMenkeList;
    GAME_REPLY_FIELDS(sc_YaMenGET_INFO, cd, surplusArrestMissionCount, arrestMissionItemCount,
                      myFightInfo, allFightAddList, enemyInfo,
                      enemyMenkeList)
};

// Carries no cd and no mission counts. Values of those from an earlier info reply are not renewed
// by this one.
struct sc_YaMenmission : MsgData {  // 7702, 2602
    p_yamen_fightInfo myFightInfo;
    std::vector<std::int32_t> allFightAddList;
    std::vector<YamenPlayer> enemyInfo;
    std::vector<YamenGuest> enemyMenkeList;
    GAME_REPLY_FIELDS(sc_YaMenmission, myFightInfo, allFightAddList,
                      enemyInfo, enemyMenkeList)
};

struct sc_YaMenFIGHT : MsgData {  // 7703, 2603
    bool isFightEnd = false;
    // Kept as the raw text from the wire; the decoder does not take it apart.
    std::string fightStr;
    std::int32_t cd = 0;
    p_yamen_fightInfo yamenFightInfo;
    std::vector<std::int32_t> allFightAddList;
    // Kind, sid and amount of a single award in three members, not a list as in the one-key reply.
    std::int32_t awardType = 0;
    std::int32_t awardSid = 0;
    std::int32_t awardValue = 0;
    // Retainers alone, with no player row beside them: whoever shows them must know the opponent
    // from an earlier reply.
    std::vector<YamenGuest> defMenKeSimpleInfo;
    GAME_REPLY_FIELDS(sc_YaMenFIGHT, isFightEnd, fightStr, cd, yamenFightInfo,
                      allFightAddList, awardType, awardSid, awardValue,
                      defMenKeSimpleInfo)
};

// Brings the new fight state but not allFightAddList, so a list received before stays the latest
// one a caller has.
struct sc_YaMenBUY_FIGHT_ADD : MsgData {  // 7704, 2604
    p_yamen_fightInfo yamenFightInfo;
    GAME_REPLY_FIELDS(sc_YaMenBUY_FIGHT_ADD, yamenFightInfo)
};

struct sc_YaMenGET_TOP_RANK : MsgData {  // 7705, 2605
    std::vector<YamenPlayer> list;
    // Stands between the list and the player's own row on the wire, and the decoder reads it in
    // that place.
    std::int32_t mySort = 0;
    // Filled in every rank reply, apart from the list, so it needs no search through the rows. In
    // block 7700 it is a widened row like the others.
    YamenPlayer myInfo;
    GAME_REPLY_FIELDS(sc_YaMenGET_TOP_RANK, list, mySort, myInfo)
};

struct sc_YaMenGET_SERVER_LOG : MsgData {  // 7706, 2606
    std::int64_t lastTargetId = 0;
    // With 0 from a 7706 reply, lastTargetId alone names the player. In a 2606 reply the two must
    // be used together.
    std::int32_t lastTargetServerId = 0;  // 2606 only
    std::string lastTargetName;
    std::vector<YamenLog> serverLog;
    GAME_REPLY_FIELDS(sc_YaMenGET_SERVER_LOG, lastTargetId, lastTargetServerId, lastTargetName,
                      serverLog)
};

// Two logs of the same row type, told apart only by their place on the wire: fangshouLog first,
// then jingdiLog.
struct sc_YaMenGET_MY_Player_LOG : MsgData {  // 7707, 2607
    std::vector<YamenLog> fangshouLog;
    std::vector<YamenLog> jingdiLog;
    GAME_REPLY_FIELDS(sc_YaMenGET_MY_Player_LOG, fangshouLog,
                      jingdiLog)
};

struct sc_YaMenGET_TARGET_YAMEN : MsgData {  // 7708, 2608
    // Declared first because a 2608 reply sends it first. It stays 0 for a 7708 reply, whose data
    // begins with id.
    std::int32_t serverId = 0;               // 2608 only
    std::int64_t id = 0;
    std::string name;
    std::string head;
    std::int32_t level = 0;
    std::int32_t vipLv = 0;
    std::int64_t power = 0;
    std::int32_t newFashionSid = 0;
    // A string despite the Sid in its name. It is stored as received, and splitting it is left to
    // the reader.
    std::string allPalaceSid;
    std::int32_t yamenRank = 0;  // cross-server: -1 not ranked
    std::int32_t yamenScore = 0;
    std::int32_t menkeCount = 0;
    GAME_REPLY_FIELDS(sc_YaMenGET_TARGET_YAMEN, serverId, id, name, head, level, vipLv, power, newFashionSid,
                      allPalaceSid, yamenRank, yamenScore, menkeCount)
};

struct sc_YaMenONE_KEY_FIGHT : MsgData {  // 7709, 2609
    bool win = false;
    std::int32_t winCount = 0;
    std::int32_t totalAddScore = 0;
    std::int32_t totalAddYamenCurrency = 0;
    std::int32_t totalAddBookExp = 0;
    // A flat list that should be walked in steps of three. For example 1, 20, 3, 1, 21, 5 holds
    // two awards: kind 1, sid 20, amount 3 and kind 1, sid 21, amount 5.
    std::vector<std::int32_t> winCountAward;  // triples: kind, sid, amount
    GAME_REPLY_FIELDS(sc_YaMenONE_KEY_FIGHT, win, winCount, totalAddScore, totalAddYamenCurrency,
                      totalAddBookExp, winCountAward)
};

struct sc_YaMenAddArrestMissionCount : MsgData {  // 7710, 2610
    std::int32_t surplusArrestMissionCount = 0;
    std::int32_t arrestMissionItemCount = 0;
    GAME_REPLY_FIELDS(sc_YaMenAddArrestMissionCount, surplusArrestMissionCount, arrestMissionItemCount)
};

// Has no members, so it brings no new cd value; a caller can learn only whether the request
// succeeded.
struct sc_CLEAR_CD : MsgData {  // 7711, 2611: the result alone
    GAME_REPLY_FIELDS(sc_CLEAR_CD)
};

// The cross-server layouts' decoders, shared by every arena whose replies carry server ids (the
// elimination contest's arena, block 3100, reads them as block 2600 does).
namespace serverYamenDecode {
// Each of these functions reads from the buffer's current position, moves it on, and hands the new
// reply over to the caller, who then owns it. The types are the sc_YaMen ones above, whichever
// block the bytes came from.
std::unique_ptr<MsgData> info(host::ByteBuffer& buffer);
std::unique_ptr<MsgData> mission(host::ByteBuffer& buffer);
std::unique_ptr<MsgData> fight(host::ByteBuffer& buffer);
// Unlike info, mission and fight, this reply looks the same for both arenas. It is offered here so
// that another arena finds its decoders in one place.
std::unique_ptr<MsgData> buyFightAdd(host::ByteBuffer& buffer);
std::unique_ptr<MsgData> serverLog(host::ByteBuffer& buffer);
std::unique_ptr<MsgData> myLog(host::ByteBuffer& buffer);
std::unique_ptr<MsgData> target(host::ByteBuffer& buffer);
std::unique_ptr<MsgData> oneKey(host::ByteBuffer& buffer);
}  // namespace serverYamenDecode

// ---- requests ----
struct YamenRequestModules {
    // Each module holds its block number and the request's name without the message_cs_ start of
    // the member. The command type is not part of it: the caller gives that to the builder.
    RequestModule message_cs_YaMenGET_INFO{7700, "YaMenGET_INFO", 0, {}};
    RequestModule message_cs_YaMenmission{7700, "YaMenmission", 0, {}};
    RequestModule message_cs_YaMenFIGHT{7700, "YaMenFIGHT", 0, {}};
    RequestModule message_cs_YaMenBUY_FIGHT_ADD{7700, "YaMenBUY_FIGHT_ADD", 0, {}};
    RequestModule message_cs_YaMenGET_TOP_RANK{7700, "YaMenGET_TOP_RANK", 0, {}};
    RequestModule message_cs_YaMenGET_SERVER_LOG{7700, "YaMenGET_SERVER_LOG", 0, {}};
    RequestModule message_cs_YaMenGET_MY_Player_LOG{7700, "YaMenGET_MY_Player_LOG", 0, {}};
    RequestModule message_cs_YaMenGET_TARGET_YAMEN{7700, "YaMenGET_TARGET_YAMEN", 0, {}};
    RequestModule message_cs_YaMenONE_KEY_FIGHT{7700, "YaMenONE_KEY_FIGHT", 0, {}};
    RequestModule message_cs_YaMenAddArrestMissionCount{7700, "YaMenAddArrestMissionCount", 0, {}};
    RequestModule message_cs_CLEAR_CD{7700, "CLEAR_CD", 0, {}};
    RequestModule message_cs_YaMenGET_MY_YAMEN_LOG{7700, "YaMenGET_MY_YAMEN_LOG", 0, {}};
    RequestModule message_cs_YaMenGET_WIN_AWARD{7700, "YaMenGET_WIN_AWARD", 0, {}};

    // The same eleven commands for block 2600. The last two modules of block 7700 have no
    // counterpart here.
    RequestModule message_cs_kuafu_YaMenGET_INFO{2600, "kuafu_YaMenGET_INFO", 0, {}};
    RequestModule message_cs_kuafu_YaMenmission{2600, "kuafu_YaMenmission", 0, {}};
    RequestModule message_cs_kuafu_YaMenFIGHT{2600, "kuafu_YaMenFIGHT", 0, {}};
    RequestModule message_cs_kuafu_YaMenBUY_FIGHT_ADD{2600, "kuafu_YaMenBUY_FIGHT_ADD", 0, {}};
    RequestModule message_cs_kuafu_YaMenGET_TOP_RANK{2600, "kuafu_YaMenGET_TOP_RANK", 0, {}};
    RequestModule message_cs_kuafu_YaMenGET_SERVER_LOG{2600, "kuafu_YaMenGET_SERVER_LOG", 0, {}};
    RequestModule message_cs_kuafu_YaMenGET_MY_Player_LOG{2600, "kuafu_YaMenGET_MY_Player_LOG", 0, {}};
    RequestModule message_cs_kuafu_YaMenGET_TARGET_YAMEN{2600, "kuafu_YaMenGET_TARGET_YAMEN", 0, {}};
    RequestModule message_cs_kuafu_YaMenONE_KEY_FIGHT{2600, "kuafu_YaMenONE_KEY_FIGHT", 0, {}};
    RequestModule message_cs_kuafu_YaMenAddArrestMissionCount{
        2600, "kuafu_YaMenAddArrestMissionCount", 0, {}};
    // Belongs to block 2600 although its name follows another pattern.
    RequestModule message_cs_Server_CLEAR_CD{2600, "Server_CLEAR_CD", 0, {}};
};
// The one shared set of modules that the builders draw from. Being inline, this handle can stand
// in a header that many source files include.
inline constexpr engine::Singleton<YamenRequestModules> yamenRequests{};

// The fields of the requests that carry any.
struct cs_YaMenmission_fields : MsgRecord {
    // Only 8 bits wide, while the log rows hold their missionType in 32. A value copied from a log
    // row is narrowed on its way into a request.
    std::int8_t missionType = 0;
    std::int64_t targetPid = 0;
    std::int32_t menkeSid = 0;
    GAME_FIELDS(cs_YaMenmission_fields, missionType, targetPid, menkeSid)
};
struct cs_YaMenFIGHT_fields : MsgRecord {
    std::int32_t menkeSid = 0;
    GAME_FIELDS(cs_YaMenFIGHT_fields, menkeSid)
};
struct cs_YaMenBUY_FIGHT_ADD_fields : MsgRecord {
    // Has room for -128 to 127 only, and no range check is made when it is filled.
    std::int8_t index = 0;
    GAME_FIELDS(cs_YaMenBUY_FIGHT_ADD_fields, index)
};
struct cs_YaMenGET_TARGET_YAMEN_fields : MsgRecord {
    std::int64_t targetPid = 0;
    GAME_FIELDS(cs_YaMenGET_TARGET_YAMEN_fields, targetPid)
};
// The cross-server requests that carry the activity's database id alone.
struct cs_kuafu_YaMenGET_INFO_fields : MsgRecord {
    // The database id of the activity. It is 64 bits wide and comes first in each block 2600
    // request.
    std::int64_t activityDbId = 0;
    GAME_FIELDS(cs_kuafu_YaMenGET_INFO_fields, activityDbId)
};
using cs_kuafu_YaMenGET_TOP_RANK_fields = cs_kuafu_YaMenGET_INFO_fields;
using cs_kuafu_YaMenGET_SERVER_LOG_fields = cs_kuafu_YaMenGET_INFO_fields;
using cs_kuafu_YaMenGET_MY_Player_LOG_fields = cs_kuafu_YaMenGET_INFO_fields;
using cs_kuafu_YaMenONE_KEY_FIGHT_fields = cs_kuafu_YaMenGET_INFO_fields;
using cs_kuafu_YaMenAddArrestMissionCount_fields = cs_kuafu_YaMenGET_INFO_fields;
using cs_Server_CLEAR_CD_fields = cs_kuafu_YaMenGET_INFO_fields;
// The own-server mission fields with the activity in front and a server id before the player id.
// Keep the list in this order, which is not the same as adding the new members at the end.
struct cs_kuafu_YaMenmission_fields : MsgRecord {
    std::int64_t activityDbId = 0;
    std::int8_t missionType = 0;
    // Needed because a target in this block is named by server and player together; the own-server
    // struct has just the player id.
    std::int32_t targetServerId = 0;
    std::int64_t targetPid = 0;
    std::int32_t menkeSid = 0;
    GAME_FIELDS(cs_kuafu_YaMenmission_fields, activityDbId, missionType, targetServerId, targetPid, menkeSid)
};
struct cs_kuafu_YaMenFIGHT_fields : MsgRecord {
    std::int64_t activityDbId = 0;
    std::int32_t menkeSid = 0;
    GAME_FIELDS(cs_kuafu_YaMenFIGHT_fields, activityDbId, menkeSid)
};
struct cs_kuafu_YaMenBUY_FIGHT_ADD_fields : MsgRecord {
    std::int64_t activityDbId = 0;
    std::int8_t index = 0;
    GAME_FIELDS(cs_kuafu_YaMenBUY_FIGHT_ADD_fields, activityDbId, index)
};
// The fields of the lookup that the 2608 card answers. They name the player as the mission fields
// do, by server and then by id.
struct cs_kuafu_YaMenGET_TARGET_YAMEN_fields : MsgRecord {
    std::int64_t activityDbId = 0;
    std::int32_t targetServerId = 0;
    std::int64_t targetPid = 0;
    GAME_FIELDS(cs_kuafu_YaMenGET_TARGET_YAMEN_fields, activityDbId, targetServerId, targetPid)
};

// Block 7700; `type` is the command type (1 .. 11 as listed).
BuiltRequest cs_YaMenGET_INFO(int type);
// Here targetPid comes second and menkeSid last, both plain integers: check the order at the call,
// as the compiler accepts either.
BuiltRequest cs_YaMenmission(int type, std::int8_t missionType, std::int64_t targetPid,
                             std::int32_t menkeSid);
BuiltRequest cs_YaMenFIGHT(int type, std::int32_t menkeSid);
BuiltRequest cs_YaMenBUY_FIGHT_ADD(int type, std::int8_t index);
BuiltRequest cs_YaMenGET_TOP_RANK(int type);
BuiltRequest cs_YaMenGET_SERVER_LOG(int type);
BuiltRequest cs_YaMenGET_MY_Player_LOG(int type);
BuiltRequest cs_YaMenGET_TARGET_YAMEN(int type, std::int64_t targetPid);
BuiltRequest cs_YaMenONE_KEY_FIGHT(int type);
BuiltRequest cs_YaMenAddArrestMissionCount(int type);
BuiltRequest cs_CLEAR_CD(int type);
// Sent by no caller; their replies have no decoder (keys 7707 and 7708 belong to the logs and
// the target card).
BuiltRequest cs_YaMenGET_MY_YAMEN_LOG(int type);
BuiltRequest cs_YaMenGET_WIN_AWARD(int type);

// Block 2600: the activity's database id first.
BuiltRequest cs_kuafu_YaMenGET_INFO(int type, std::int64_t activityDbId);
// Compared with the own-server form, the activity comes before missionType and the server before
// targetPid. A call moved over from block 7700 needs both values added in the right places.
BuiltRequest cs_kuafu_YaMenmission(int type, std::int64_t activityDbId, std::int8_t missionType,
                                   std::int32_t targetServerId, std::int64_t targetPid,
                                   std::int32_t menkeSid);
BuiltRequest cs_kuafu_YaMenFIGHT(int type, std::int64_t activityDbId, std::int32_t menkeSid);
BuiltRequest cs_kuafu_YaMenBUY_FIGHT_ADD(int type, std::int64_t activityDbId, std::int8_t index);
BuiltRequest cs_kuafu_YaMenGET_TOP_RANK(int type, std::int64_t activityDbId);
BuiltRequest cs_kuafu_YaMenGET_SERVER_LOG(int type, std::int64_t activityDbId);
BuiltRequest cs_kuafu_YaMenGET_MY_Player_LOG(int type, std::int64_t activityDbId);
// Take both target values from the same row. A player id paired with another row's server names
// somebody else or nobody.
BuiltRequest cs_kuafu_YaMenGET_TARGET_YAMEN(int type, std::int64_t activityDbId, std::int32_t targetServerId,
                                            std::int64_t targetPid);
BuiltRequest cs_kuafu_YaMenONE_KEY_FIGHT(int type, std::int64_t activityDbId);
BuiltRequest cs_kuafu_YaMenAddArrestMissionCount(int type, std::int64_t activityDbId);
// Its reply is the empty sc_CLEAR_CD, registered under key 2611, the same type that key 7711 uses.
BuiltRequest cs_Server_CLEAR_CD(int type, std::int64_t activityDbId);

}  // namespace game
