#pragma once
// The rankings and rank awards of the activity block 1800, shared by every ranked activity: the
// punishment activity and the demon-queen hunt (commands 6, 10), the personal rank rush (20, 21),
// the alliance awards (28, 29), the ranking itself (8) and one alliance's members (30). The
// messages keep nothing: each sender stores the reply in its activity-store slot
// (client/gameData/activity/activityDetails.h) or hands it to the window it opens.
//
// Every request is {command type, sid Int} but 8 ({type, sid Int, isalliance Byte}) and 30
// ({type, alliance id Long, actid Int}). 1808 has one reader, which reads all five fields: the
// alliance views read alliancename and amlist of every ranking.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/activityRecords.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Claim state of the award replies 1806, 1820 and 1828.
namespace rankAwardState {
inline constexpr std::int16_t kOpen = 0;       // ranking still open, countdown runs
inline constexpr std::int16_t kNothing = 1;    // settled, in no band
inline constexpr std::int16_t kClaimable = 2;  // settled, claimable
inline constexpr std::int16_t kClaimed = 3;
}  // namespace rankAwardState

// One member of an alliance with its contribution on the ranking.
struct p_activity_alliancemember : MsgRecord {
    std::int16_t rank = 0;
    std::string name;
    std::int64_t value = 0;
    GAME_FIELDS(p_activity_alliancemember, rank, name, value)
};

// An alliance award band: every field 16-bit (the personal band's are 32-bit).
struct p_activity_alliancerankaward : MsgRecord {
    std::int16_t startrank = 0;
    std::int16_t endrank = 0;
    std::int16_t leaderprizeid = 0;
    std::int16_t memberprizeid = 0;
    GAME_FIELDS(p_activity_alliancerankaward, startrank, endrank, leaderprizeid, memberprizeid)
};

// The fields of 1806 and 1820 ahead of the band list, and of 1828.
struct RankAwardHead : MsgData {
    std::int32_t rank = -1;  // own place; -1 not ranked; 1828: -2 in no alliance
    std::int16_t state = 0;  // rankAwardState
    // Seconds until settlement; a whole number on the wire, lowered by the windows in state 0.
    double countdown = 0;
};

// p_activity_rankaward (message/records) has no declared fields: the reply reads its band list
// with the record's own reader.
struct sc_RankAwardInfo : RankAwardHead {  // 1806 and 1820
    std::vector<p_activity_rankaward> awardlist;
    GAME_REPLY_FIELDS(sc_RankAwardInfo, rank, state, (countdown, wire::i64),
                      awardlist)
    static void readWire(host::ByteBuffer& buffer, sc_RankAwardInfo& out);
};
struct sc_Activity_RankAwardInfo : sc_RankAwardInfo {};  // 1806
struct sc_Rank_RankAwardInfo : sc_RankAwardInfo {};      // 1820

struct sc_Alliance_RankAwardInfo : RankAwardHead {  // 1828
    std::vector<p_activity_alliancerankaward> awardlist;
    GAME_REPLY_FIELDS(sc_Alliance_RankAwardInfo, rank, state, (countdown, wire::i64), awardlist)
};

// Own place, own total and the ranking, best first: what the punishment information reply
// (1802) holds as well, so the re-rank works on either. Its visitFields is the punishment
// information's (1802) start.
struct ActivityRanking : MsgData {
    std::int32_t rank = -1;  // own place; -1 not on the ranking
    std::int64_t score = 0;
    std::vector<p_activity_rank> plist;
    // Inline: the sandbox server and the seed writer build this record without the client.
    bool visitFields(FieldVisitor& v) const override {
        v("result", result);
        if (result != 0) return true;
        v("rank", rank);
        v("score", score);
        v("plist", plist);
        return true;
    }
};

// p_activity_rank (message/records) has no declared fields: the reply reads its ranking with the
// record's own reader.
struct sc_Activity_GetRankList : ActivityRanking {  // 1808
    std::string alliancename;                       // empty: the player has no alliance
    std::vector<p_activity_alliancemember> amlist;
    GAME_REPLY_FIELDS(sc_Activity_GetRankList, rank, score, plist, alliancename,
                      amlist)
};

struct sc_RankAwardGet : MsgData {  // 1810, 1821, 1829: what was granted (nobody reads it)
    p_award award;
    GAME_REPLY_FIELDS(sc_RankAwardGet, award)
};
struct sc_Activity_ActivityRankAwardGet : sc_RankAwardGet {};  // 1810
struct sc_Rank_ActivityRankAwardGet : sc_RankAwardGet {};      // 1821
struct sc_Alliance_ActivityRankAwardGet : sc_RankAwardGet {};  // 1829

struct sc_Alliance_ActivityRankMemberGet : MsgData {  // 1830
    std::vector<p_activity_alliancemember> amlist;
    GAME_REPLY_FIELDS(sc_Alliance_ActivityRankMemberGet, amlist)
};

struct ActivityRankRequestModules {
    RequestModule message_cs_Activity_RankAwardInfo{1800, "message_cs_Activity_RankAwardInfo", 0, {}};
    RequestModule message_cs_Activity_GetRankList{1800, "message_cs_Activity_GetRankList", 0, {}};
    RequestModule message_cs_Activity_ActivityRankAwardGet{
        1800, "message_cs_Activity_ActivityRankAwardGet", 0, {}};
    RequestModule message_cs_Rank_RankAwardInfo{1800, "message_cs_Rank_RankAwardInfo", 0, {}};
    RequestModule message_cs_Rank_ActivityRankAwardGet{1800, "message_cs_Rank_ActivityRankAwardGet", 0, {}};
    RequestModule message_cs_Alliance_RankAwardInfo{1800, "message_cs_Alliance_RankAwardInfo", 0, {}};
    RequestModule message_cs_Alliance_ActivityRankAwardGet{
        1800, "message_cs_Alliance_ActivityRankAwardGet", 0, {}};
    RequestModule message_cs_Alliance_ActivityRankMemberGet{
        1800, "message_cs_Alliance_ActivityRankMemberGet", 0, {}};
};
inline constexpr engine::Singleton<ActivityRankRequestModules> activityRankRequests{};

// The fields of the requests that name the activity alone (6, 10, 20, 21, 28, 29).
struct cs_rankSid_fields : MsgRecord {
    std::int32_t sid = 0;
    GAME_FIELDS(cs_rankSid_fields, sid)
};
struct cs_Activity_GetRankList_fields : MsgRecord {
    std::int32_t sid = 0;
    std::int8_t isalliance = 0;
    GAME_FIELDS(cs_Activity_GetRankList_fields, sid, isalliance)
};
struct cs_Alliance_ActivityRankMemberGet_fields : MsgRecord {
    std::int64_t id = 0;  // the alliance
    std::int32_t actid = 0;
    GAME_FIELDS(cs_Alliance_ActivityRankMemberGet_fields, id, actid)
};

BuiltRequest cs_Activity_RankAwardInfo(int type, std::int32_t sid);                             // 6
BuiltRequest cs_Activity_GetRankList(int type, std::int32_t sid, std::int8_t isalliance);       // 8
BuiltRequest cs_Activity_ActivityRankAwardGet(int type, std::int32_t sid);                      // 10
BuiltRequest cs_Rank_RankAwardInfo(int type, std::int32_t sid);                                 // 20
BuiltRequest cs_Rank_ActivityRankAwardGet(int type, std::int32_t sid);                          // 21
BuiltRequest cs_Alliance_RankAwardInfo(int type, std::int32_t sid);                             // 28
BuiltRequest cs_Alliance_ActivityRankAwardGet(int type, std::int32_t sid);                      // 29
BuiltRequest cs_Alliance_ActivityRankMemberGet(int type, std::int64_t id, std::int32_t actid);  // 30

}  // namespace game
