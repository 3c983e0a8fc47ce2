#pragma once
// The cross-server alliance war on the wire: commands 30 to 36 of block 8100, their replies
// 8130 to 8136 and the step push 30047. The client only reads the war's records; it never sends
// one. No war state is kept in the store: the hub keeps the last entry reply.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/alliance/allianceMsgs.h"
#include "client/message/records/activityRecords.h"
#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// ---- records ----

struct p_alliancefight_award_item : MsgRecord {
    bool visible = false;  // not used by the client
    bool got = false;      // claimed
    std::string name;      // who claimed it
    std::int64_t exp = 0;  // the amount in the first slot
    std::int32_t prizeID = 0;
    GAME_FIELDS(p_alliancefight_award_item, visible, got, name, exp, prizeID)
};

struct p_alliancefight_award : MsgRecord {
    p_alliancefight_award_item alliance;
    p_alliancefight_award_item personal;
    GAME_FIELDS(p_alliancefight_award, alliance, personal)
};

struct p_alliancefight_dispatch_member : MsgRecord {
    std::int32_t position = 0;  // 0 member, 1 elite, 2 deputy, 3 leader
    std::string name;
    std::int32_t menkeID = 0;
    std::int32_t menkeID_extra = 0;  // ambush retainer of box 5804; 0 none
    std::int64_t fightpower = 0;
    std::int64_t fightpower_extra = 0;
    std::int32_t usedItems = 0;  // tactic box used; 0 none
    GAME_FIELDS(p_alliancefight_dispatch_member, position, name, menkeID, menkeID_extra, fightpower,
                fightpower_extra, usedItems)
};

struct p_alliancefight_dispatch : MsgRecord {
    std::int32_t usedItems = 0;  // the player's tactic box in this war; 0 none
    std::vector<p_alliancefight_dispatch_member> members;
    GAME_FIELDS(p_alliancefight_dispatch, usedItems, members)
};

struct p_alliancefight_waiting_member : MsgRecord {
    std::int32_t position = 0;
    std::string name;
    GAME_FIELDS(p_alliancefight_waiting_member, position, name)
};

struct p_alliancefight_waiting_alliance : MsgRecord {
    std::int64_t id = 0;
    std::string head;  // portrait sprite in "atlas_zhujue"
    std::int32_t level = 0;
    std::int32_t fashionSid = 0;
    std::string allPalaceSid;  // palace title ids joined by ","
    std::int32_t area = 0;     // 0 or less: no such alliance
    std::string allianceName;
    std::vector<p_alliancefight_waiting_member> members;
    GAME_FIELDS(p_alliancefight_waiting_alliance, id, head, level, fashionSid, allPalaceSid, area,
                allianceName, members)
};

struct p_alliancefight_waiting : MsgRecord {
    std::int32_t usedItems = 0;  // not used by the client
    p_alliancefight_waiting_alliance left;
    p_alliancefight_waiting_alliance right;
    GAME_FIELDS(p_alliancefight_waiting, usedItems, left, right)
};

struct p_alliancefight_finish : MsgRecord {
    std::int32_t isWin = 0;  // 1: the own alliance won
    std::int32_t score = 0;
    GAME_FIELDS(p_alliancefight_finish, isWin, score)
};

struct p_alliancefight_log : MsgRecord {
    std::int64_t winid = 0;  // the key of the meeting's replay
    std::int32_t winareaid = 0;
    std::string winname;
    std::int64_t winfight = 0;
    std::int32_t loseareaid = 0;
    std::string losename;
    std::int64_t addtiem = 0;  // milliseconds since the epoch (spelt so on the wire)
    std::int32_t score = 0;
    GAME_FIELDS(p_alliancefight_log, winid, winareaid, winname, winfight, loseareaid, losename, addtiem,
                score)
};

struct p_alliancefight_rank_item : MsgRecord {
    std::string name;
    std::int32_t wins = 0;
    std::int64_t damage = 0;
    GAME_FIELDS(p_alliancefight_rank_item, name, wins, damage)
};

struct p_alliancefight_rank_info : MsgRecord {
    std::int32_t area = 0;
    std::string name;
    std::vector<p_alliancefight_rank_item> items;  // ranking order
    GAME_FIELDS(p_alliancefight_rank_info, area, name, items)
};

// ---- replies ----

// War states of the entry reply.
namespace allianceFightState {
inline constexpr std::int32_t kDispatch = 0;
inline constexpr std::int32_t kMatched = 1;
inline constexpr std::int32_t kFinished = 2;
inline constexpr std::int32_t kClosed = 3;
}  // namespace allianceFightState

struct sc_AllianceFightEntry : MsgData {  // 8130
    std::int32_t state = 0;
    std::int32_t countdown = 0;        // seconds until the state ends
    std::int32_t countdown_award = 0;  // seconds on the award chest
    p_alliancefight_award award;
    std::int64_t fightpower = 0;  // the own alliance's dispatch in all
    std::int32_t menkeID = 0;     // the player's dispatched retainer; 0 none
    std::int32_t menkeID_extra = 0;
    std::int64_t menkeFightpower = 0;
    p_alliancefight_dispatch dispatch;
    p_alliancefight_waiting waiting;
    p_alliancefight_finish finish;
    bool isFirst = false;
    std::int32_t enemyareaid = 0;
    std::string enemyname;
    std::int32_t enemylevel = 0;
    GAME_REPLY_FIELDS(sc_AllianceFightEntry, state, countdown, countdown_award, award, fightpower, menkeID,
                      menkeID_extra, menkeFightpower, dispatch, waiting, finish, isFirst, enemyareaid,
                      enemyname, enemylevel)
};

struct sc_AllianceFightRank : MsgData {  // 8131
    p_alliancefight_rank_info rank_win;
    p_alliancefight_rank_info rank_fail;
    GAME_REPLY_FIELDS(sc_AllianceFightRank, rank_win, rank_fail)
};

struct sc_AllianceFightLog : MsgData {  // 8132
    std::vector<p_alliancefight_log> logs;
    GAME_REPLY_FIELDS(sc_AllianceFightLog, logs)
};

struct sc_AllianceFightReview : MsgData {  // 8134
    p_alliancefight_review_alliance left;
    p_alliancefight_review_alliance right;
    std::vector<p_alliancefight_review_log> logs;  // one a duel
    GAME_REPLY_FIELDS(sc_AllianceFightReview, left, right,
                      logs)
};

// 8133, 8135 and 8136 carry the result alone (sc_AllianceResult).

// ---- push 30047 ----

struct sc_broadcast_AllianceBattleStep : MsgData {
    bool isDisplayBattle = false;
    GAME_FIELDS(sc_broadcast_AllianceBattleStep, isDisplayBattle)
};
// Raises AllianceCrossFightTipsRefresh with the decoded push as its params, keeping the
// registrations; writes nothing into the store (the alliance main screen copies the flag).
void message_sc_broadcast_AllianceBattleStep_callBack(const MsgData& push);

// ---- requests ----

struct AllianceFightRequestModules {
    RequestModule message_cs_AllianceFightEntry{kAllianceBlock, "message_cs_AllianceFightEntry", 0, {}};
    RequestModule message_cs_AllianceFightRank{kAllianceBlock, "message_cs_AllianceFightRank", 0, {}};
    RequestModule message_cs_AllianceFightLog{kAllianceBlock, "message_cs_AllianceFightLog", 0, {}};
    RequestModule message_cs_AllianceFightMenke{kAllianceBlock, "message_cs_AllianceFightMenke", 0, {}};
    RequestModule message_cs_AllianceFightReview{kAllianceBlock, "message_cs_AllianceFightReview", 0, {}};
    RequestModule message_cs_AllianceFightUseItem{kAllianceBlock, "message_cs_AllianceFightUseItem", 0, {}};
    RequestModule message_cs_AllianceFightGetAward{kAllianceBlock, "message_cs_AllianceFightGetAward", 0, {}};
};
inline constexpr engine::Singleton<AllianceFightRequestModules> allianceFightRequests{};

struct cs_AllianceFightRank_fields : MsgRecord {
    std::int64_t allianceID = 0;
    GAME_FIELDS(cs_AllianceFightRank_fields, allianceID)
};
using cs_AllianceFightReview_fields = cs_AllianceFightRank_fields;
struct cs_AllianceFightLog_fields : MsgRecord {
    std::int32_t count = 0;  // -1: all
    GAME_FIELDS(cs_AllianceFightLog_fields, count)
};
struct cs_AllianceFightMenke_fields : MsgRecord {
    bool isSend = false;
    std::int32_t menkeID = 0;
    GAME_FIELDS(cs_AllianceFightMenke_fields, isSend, menkeID)
};
struct cs_AllianceFightUseItem_fields : MsgRecord {
    std::int32_t itemID = 0;
    GAME_FIELDS(cs_AllianceFightUseItem_fields, itemID)
};
struct cs_AllianceFightGetAward_fields : MsgRecord {
    std::int32_t way = 0;  // 1 alliance, 0 personal
    GAME_FIELDS(cs_AllianceFightGetAward_fields, way)
};

BuiltRequest cs_AllianceFightEntry(int commandType);
BuiltRequest cs_AllianceFightRank(int commandType, std::int64_t allianceID);
BuiltRequest cs_AllianceFightLog(int commandType, std::int32_t count);
BuiltRequest cs_AllianceFightMenke(int commandType, bool isSend, std::int32_t menkeID);
BuiltRequest cs_AllianceFightReview(int commandType, std::int64_t allianceID);
BuiltRequest cs_AllianceFightUseItem(int commandType, std::int32_t itemID);
BuiltRequest cs_AllianceFightGetAward(int commandType, std::int32_t way);

}  // namespace game
