/*
 * Describes the alliance traffic as plain structs whose macro lists name the fields that travel,
 * and declares the functions that build the requests. Small records (a member, a rank row, a shop
 * row) nest inside the reply structs, which hold them by value or in vectors. A request starts
 * from one of the modules kept in a shared singleton, joined with a fields record where the
 * command has data and no password, and comes out as a BuiltRequest. A member left out of its
 * macro list stays local, so a new field needs both the declaration and the list entry, at the
 * place the server expects.
 */
#pragma once
// The alliance's wire block 8100 (membership, management and the limited-time recharge) and the
// alliance pushes, which carry no fields. Every reply carries its fields only after a result of 0.
// The alliance password travels in the create (6), position (8), dissolve (11) and password (12)
// requests only, and none of them writes it to the message log.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/activityRecords.h"
#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A reply's message id is this block plus the command: create is command 6, so its reply is 8106.
// The hero task modules in heroHallMsgs.h write 8100 out themselves and would not follow a change
// made here.
inline constexpr int kAllianceBlock = 8100;

// One row of an alliance's member list. The integer widths are part of the format, so build stays
// 32 bits here although sc_AllianceInfo holds its own build in 8.
struct p_alliance_member : MsgRecord {
    std::int64_t id = 0;  // the member's player id
    std::string name;
    std::string head;           // portrait sprite in "atlas_zhujue"
    std::int32_t level = 0;     // office grade
    std::int32_t position = 0;  // 0 member, 1 elite, 2 deputy, 3 leader
    std::int32_t build = 0;     // today's t_AllianceBuild option; 0 none
    std::int64_t power = 0;
    // Spending lowers this one only: a member who earned 500 and spent 200 has score 300 and
    // scoreMax 500.
    std::int32_t score = 0;      // contribution left to spend
    std::int32_t scoreMax = 0;   // contribution earned in all
    // An age and not a moment: 7200 means two hours ago. It is fixed when the reply is made, so it
    // falls behind while a panel stays open, unlike the epoch time in p_alliance_apply.
    std::int32_t loginTime = 0;  // seconds since the last login
    std::int32_t herohouse_score = 0;
    GAME_FIELDS(p_alliance_member, id, name, head, level, position, build, power, score, scoreMax, loginTime,
                herohouse_score)
};

// The whole alliance with its members, used both for the player's own (8101) and for one looked up
// (8102). A change to its list therefore alters both replies at once.
struct p_alliance : MsgRecord {
    std::int64_t id = 0;
    std::string name;
    std::string innotice;   // notice to the members
    std::string outnotice;  // declaration to other players
    std::string weixin;
    std::string qq;
    std::int32_t level = 0;  // key of t_Alliance
    std::int64_t exp = 0;
    std::int64_t money = 0;
    std::int64_t power = 0;
    std::vector<p_alliance_member> members;
    GAME_FIELDS(p_alliance, id, name, innotice, outnotice, weixin, qq, level, exp, money, power, members)
};

// One applicant waiting for an answer. The id is what cs_AllianceJoinAgree and
// cs_AllianceJoinDisagree send back.
struct p_alliance_apply : MsgRecord {
    std::int64_t id = 0;
    std::string name;
    std::string head;
    std::int64_t power = 0;
    std::int32_t level = 0;
    std::int32_t time = 0;  // epoch seconds
    GAME_FIELDS(p_alliance_apply, id, name, head, power, level, time)
};

struct p_alliance_rank : MsgRecord {
    std::int64_t id = 0;
    std::string allianceName;
    std::string leaderName;
    std::int32_t rank = 0;
    std::int32_t memberCount = 0;
    std::int64_t power = 0;
    std::int32_t level = 0;
    GAME_FIELDS(p_alliance_rank, id, allianceName, leaderName, rank, memberCount, power, level)
};

// Unlike p_alliance_rank, this row has no rank member, so the place cannot be read from the row
// itself. The area tells apart alliances of the same name on different servers.
struct p_alliance_rank_fight : MsgRecord {
    std::int64_t id = 0;
    std::string allianceName;
    std::int32_t area = 0;  // server number
    std::int32_t score = 0;
    GAME_FIELDS(p_alliance_rank_fight, id, allianceName, area, score)
};

// Only the id and what is left to buy travel; anything else about the goods has to be looked up in
// t_AllianceExchange by the id.
struct p_alliance_shop : MsgRecord {
    std::int32_t id = 0;     // t_AllianceExchange id
    std::int32_t count = 0;  // purchases left
    GAME_FIELDS(p_alliance_shop, id, count)
};


struct p_alliance_limit_log_recieve : MsgRecord {
    std::string name;
    std::int32_t time = 0;  // epoch seconds
    GAME_FIELDS(p_alliance_limit_log_recieve, name, time)
};

// One reward step of the limited-time recharge, with the players who have claimed it. The status
// cannot be worked out from the two values: at 500 of 500 a level may be 1 or 2, and only the
// server's status tells whether the reward is still to be claimed.
struct p_alliance_limit_level : MsgRecord {
    std::int32_t levelID = 0;
    std::int32_t currentValue = 0;
    std::int32_t needValue = 0;
    std::int32_t prizeID = 0;  // t_prize row of the reward
    std::int32_t status = 0;   // 0 below the goal, 1 to claim, 2 claimed
    std::vector<p_alliance_limit_log_recieve> logs_recieve;
    GAME_FIELDS(p_alliance_limit_level, levelID, currentValue, needValue, prizeID, status, logs_recieve)
};

struct p_alliance_limit_log_pay : MsgRecord {
    std::string name;
    std::int32_t position = 0;
    std::int32_t money = 0;
    GAME_FIELDS(p_alliance_limit_log_pay, name, position, money)
};

// ---- replies ----

struct sc_AllianceInfo : MsgData {  // 8101
    std::int32_t status = 0;
    std::int8_t build = 0;
    // The member cannot be called auto, a C++ keyword, so the macro entry gives the wire name
    // separately. The same form appears in cs_AllianceAutoJoin_fields.
    bool autoJoin = false;  // "auto" on the wire
    std::int32_t cd = 0;    // seconds before the player may join again
    p_alliance allianceInfo;
    bool isDisplayBattle = false;
    bool isCrossFightOpen = false;
    GAME_REPLY_FIELDS(sc_AllianceInfo, status, build, (autoJoin, wire::Auto, "auto"), cd, allianceInfo,
                      isDisplayBattle, isCrossFightOpen)
};

struct sc_AllianceQuery : MsgData {  // 8102
    p_alliance allianceInfo;
    GAME_REPLY_FIELDS(sc_AllianceQuery, allianceInfo)
};

// Two rankings in one reply: the ordinary one in ranks and the war's in ranks_fight, with the
// player's own alliance apart in ranks_fight_my.
struct sc_AlliancePowerRank : MsgData {  // 8103
    std::vector<p_alliance_rank> ranks;
    std::vector<p_alliance_rank_fight> ranks_fight;
    p_alliance_rank_fight ranks_fight_my;
    bool isCrossFight = false;  // not on the wire: set by an opener for the war tab
    // isCrossFight is missing from this list on purpose, so decoding never touches it and a fresh
    // reply has it false until an opener sets it.
    GAME_REPLY_FIELDS(sc_AlliancePowerRank, ranks, ranks_fight, ranks_fight_my)
};

struct sc_AllianceLog : MsgData {  // 8104
    std::vector<p_alliance_log> logs;
    GAME_REPLY_FIELDS(sc_AllianceLog, logs)
};

struct sc_AllianceCreate : MsgData {  // 8106
    std::int64_t allianceid = 0;
    GAME_REPLY_FIELDS(sc_AllianceCreate, allianceid)
};

// There are two answers to check: the result says whether the command went through, while success
// arrives as a field of its own. A result of 0 can therefore still come with success false.
struct sc_AllianceJoinAgree : MsgData {  // 8109
    bool success = false;
    GAME_REPLY_FIELDS(sc_AllianceJoinAgree, success)
};

struct sc_AllianceApplyList : MsgData {  // 8122
    std::vector<p_alliance_apply> applies;
    GAME_REPLY_FIELDS(sc_AllianceApplyList, applies)
};

// With a result other than 0 no fields arrive and items keeps its empty default, which looks the
// same as a shop with nothing in it. Check the result before reading the list.
struct sc_AllianceShopList : MsgData {  // 8124
    std::vector<p_alliance_shop> items;
    GAME_REPLY_FIELDS(sc_AllianceShopList, items)
};

// The state of the recharge event. timeStart is a point in time while countdown is a span counted
// from the reply, so the two cannot be compared directly.
struct sc_AllianceLimitList : MsgData {  // 8127
    std::int32_t actid = 0;
    std::int32_t timeStart = 0;  // epoch seconds
    std::int32_t timeEnd = 0;
    std::int32_t countdown = 0;  // seconds left; 0 or less: none running
    std::vector<p_alliance_limit_level> levels;
    std::vector<p_alliance_limit_log_pay> logs_pay;
    GAME_REPLY_FIELDS(sc_AllianceLimitList, actid, timeStart, timeEnd, countdown, levels, logs_pay)
};

// Echoes only the level, not the activity; the rest of the event's state has to come from another
// 8127 reply.
struct sc_AllianceLimitRecieve : MsgData {  // 8128
    std::int32_t levelID = 0;
    GAME_REPLY_FIELDS(sc_AllianceLimitRecieve, levelID)
};

// The replies that carry the result alone (5, 7, 8, 10, 11, 12, 18 to 21, 23, 25).
struct sc_AllianceResult : MsgData {
    // An empty list still makes a reply with a result. Twelve commands share this type, so the
    // type alone does not tell a listener which of them was answered.
    GAME_REPLY_FIELDS(sc_AllianceResult)
};

// ---- pushes: no fields ----

// 30033 to 30041 and 30046; their callbacks are on the model's side
// (client/gameData/alliance/allianceData.h).
struct sc_broadcast_Alliance : MsgData {
    // The plain macro and not the reply form, because a push answers no request and has no result
    // in front. Ten push ids share this type, so the id alone carries the news.
    GAME_FIELDS(sc_broadcast_Alliance)
};

// ---- requests ----

struct AllianceRequestModules {
    // In each entry the string repeats the member's name, and the compiler does not check that
    // they agree, so rename both together. The command type is not stored with the name; the
    // caller passes it to the builder.
    RequestModule message_cs_AllianceInfo{kAllianceBlock, "message_cs_AllianceInfo", 0, {}};
    RequestModule message_cs_AllianceQuery{kAllianceBlock, "message_cs_AllianceQuery", 0, {}};
    RequestModule message_cs_AlliancePowerRank{kAllianceBlock, "message_cs_AlliancePowerRank", 0, {}};
    RequestModule message_cs_AllianceLog{kAllianceBlock, "message_cs_AllianceLog", 0, {}};
    RequestModule message_cs_AllianceJoin{kAllianceBlock, "message_cs_AllianceJoin", 0, {}};
    RequestModule message_cs_AllianceCreate{kAllianceBlock, "message_cs_AllianceCreate", 0, {}};
    RequestModule message_cs_AllianceExit{kAllianceBlock, "message_cs_AllianceExit", 0, {}};
    RequestModule message_cs_AllianceReposition{kAllianceBlock, "message_cs_AllianceReposition", 0, {}};
    RequestModule message_cs_AllianceJoinAgree{kAllianceBlock, "message_cs_AllianceJoinAgree", 0, {}};
    RequestModule message_cs_AllianceBuild{kAllianceBlock, "message_cs_AllianceBuild", 0, {}};
    RequestModule message_cs_AllianceDissolve{kAllianceBlock, "message_cs_AllianceDissolve", 0, {}};
    RequestModule message_cs_AlliancePassword{kAllianceBlock, "message_cs_AlliancePassword", 0, {}};
    RequestModule message_cs_AllianceRename{kAllianceBlock, "message_cs_AllianceRename", 0, {}};
    RequestModule message_cs_AllianceChangeInfo{kAllianceBlock, "message_cs_AllianceChangeInfo", 0, {}};
    RequestModule message_cs_AllianceAutoJoin{kAllianceBlock, "message_cs_AllianceAutoJoin", 0, {}};
    RequestModule message_cs_AllianceApplyClear{kAllianceBlock, "message_cs_AllianceApplyClear", 0, {}};
    RequestModule message_cs_AllianceApplyList{kAllianceBlock, "message_cs_AllianceApplyList", 0, {}};
    RequestModule message_cs_AllianceJoinDisagree{kAllianceBlock, "message_cs_AllianceJoinDisagree", 0, {}};
    RequestModule message_cs_AllianceShopList{kAllianceBlock, "message_cs_AllianceShopList", 0, {}};
    RequestModule message_cs_AllianceShopBuy{kAllianceBlock, "message_cs_AllianceShopBuy", 0, {}};
    RequestModule message_cs_AllianceLimitList{kAllianceBlock, "message_cs_AllianceLimitList", 0, {}};
    RequestModule message_cs_AllianceLimitRecieve{kAllianceBlock, "message_cs_AllianceLimitRecieve", 0, {}};
};
// The constexpr object is only a handle that every including source file shares; the modules
// themselves are reached through it.
inline constexpr engine::Singleton<AllianceRequestModules> allianceRequests{};

// The fields of the requests without a password; those with one are built by
// rechargeWire::build, which keeps the password out of the message log.
struct cs_AllianceQuery_fields : MsgRecord {
    std::int64_t id = 0;  // the alliance, or the applicant for the join answers
    GAME_FIELDS(cs_AllianceQuery_fields, id)
};
using cs_AllianceJoin_fields = cs_AllianceQuery_fields;
using cs_AllianceJoinAgree_fields = cs_AllianceQuery_fields;
using cs_AllianceJoinDisagree_fields = cs_AllianceQuery_fields;
struct cs_AllianceLog_fields : MsgRecord {
    std::int32_t count = 0;
    GAME_FIELDS(cs_AllianceLog_fields, count)
};
// A single byte on the wire, matching the parameter of cs_AllianceBuild.
struct cs_AllianceBuild_fields : MsgRecord {
    std::int8_t build = 0;  // t_AllianceBuild option
    GAME_FIELDS(cs_AllianceBuild_fields, build)
};
struct cs_AllianceRename_fields : MsgRecord {
    std::string name;
    GAME_FIELDS(cs_AllianceRename_fields, name)
};
// The four texts go out together and nothing marks which one was edited, so a caller changing one
// has to supply the other three as well. The order also differs from p_alliance, which puts the
// notices before weixin and qq.
struct cs_AllianceChangeInfo_fields : MsgRecord {
    std::string weixin;
    std::string qq;
    std::string innotice;
    std::string outnotice;
    GAME_FIELDS(cs_AllianceChangeInfo_fields, weixin, qq, innotice, outnotice)
};
struct cs_AllianceAutoJoin_fields : MsgRecord {
    bool autoJoin = false;
    GAME_FIELDS(cs_AllianceAutoJoin_fields, (autoJoin, wire::Auto, "auto"))
};
// No amount is sent, only the goods' id, so the count in p_alliance_shop has no counterpart here.
struct cs_AllianceShopBuy_fields : MsgRecord {
    std::int32_t id = 0;  // t_AllianceExchange id
    GAME_FIELDS(cs_AllianceShopBuy_fields, id)
};
// The claim names both the activity and the level, since a levelID alone does not say which event
// it belongs to.
struct cs_AllianceLimitRecieve_fields : MsgRecord {
    std::int32_t activityID = 0;
    std::int32_t levelID = 0;
    GAME_FIELDS(cs_AllianceLimitRecieve_fields, activityID, levelID)
};

BuiltRequest cs_AllianceInfo(int commandType);
BuiltRequest cs_AllianceQuery(int commandType, std::int64_t id);
BuiltRequest cs_AlliancePowerRank(int commandType);
BuiltRequest cs_AllianceLog(int commandType, std::int32_t count);
BuiltRequest cs_AllianceJoin(int commandType, std::int64_t id);
// No fields record exists above for this request because it carries the password; the same holds
// for cs_AllianceReposition, cs_AllianceDissolve and cs_AlliancePassword. Five of the parameters
// are strings, so a swapped pair still compiles.
BuiltRequest cs_AllianceCreate(int commandType, const std::string& name, const std::string& weixin,
                               const std::string& qqqun, const std::string& password,
                               const std::string& outsidenote, std::int8_t randomjoin);
BuiltRequest cs_AllianceExit(int commandType);
BuiltRequest cs_AllianceReposition(int commandType, std::int64_t memberID, std::int32_t position,
                                   const std::string& password);
BuiltRequest cs_AllianceJoinAgree(int commandType, std::int64_t id);
BuiltRequest cs_AllianceBuild(int commandType, std::int8_t build);
BuiltRequest cs_AllianceDissolve(int commandType, const std::string& password);
BuiltRequest cs_AlliancePassword(int commandType, const std::string& password);
BuiltRequest cs_AllianceRename(int commandType, const std::string& name);
// All four texts have the same type, so the compiler cannot catch a wrong order: weixin, qq,
// innotice, outnotice.
BuiltRequest cs_AllianceChangeInfo(int commandType, const std::string& weixin, const std::string& qq,
                                   const std::string& innotice, const std::string& outnotice);
BuiltRequest cs_AllianceAutoJoin(int commandType, bool autoJoin);
BuiltRequest cs_AllianceApplyClear(int commandType);
BuiltRequest cs_AllianceApplyList(int commandType);
BuiltRequest cs_AllianceJoinDisagree(int commandType, std::int64_t id);
BuiltRequest cs_AllianceShopList(int commandType);
BuiltRequest cs_AllianceShopBuy(int commandType, std::int32_t id);
BuiltRequest cs_AllianceLimitList(int commandType);
// Two 32-bit ids side by side, activity first; swapping them compiles and claims something else.
BuiltRequest cs_AllianceLimitRecieve(int commandType, std::int32_t activityID, std::int32_t levelID);

}  // namespace game
