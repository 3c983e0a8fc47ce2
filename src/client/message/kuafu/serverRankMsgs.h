#pragma once
// The cross-server rankings and awards of block 1800, commands 39 to 46: the state of a rank
// rush (39) or of a server war (40) with the leading players and servers, the award tiers with
// the personal and server claim states (41, 42), the claims (43, 44) and the full personal (45)
// and server (46) rankings. The elimination contest uses the server-war family (42, 44, 45, 46).
// The card of a player of any server (47) lives with the profile messages. Neither ranked record
// carries a rank: a row's rank is its place in its list, from 1.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/activityRecords.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Claim state of the personal and the server award (replies 1841, 1842).
namespace serverAwardState {
inline constexpr std::int16_t kNotSettled = 0;
inline constexpr std::int16_t kNotRanked = 1;
inline constexpr std::int16_t kClaimable = 2;
inline constexpr std::int16_t kClaimed = 3;
inline constexpr std::int16_t kNotTakingPart = 4;
inline constexpr std::int16_t kComputing = 5;
}  // namespace serverAwardState

// The claim's kind (commands 43, 44).
namespace serverAwardType {
inline constexpr std::int16_t kPersonal = 0;
inline constexpr std::int16_t kServer = 1;
}  // namespace serverAwardType

struct p_serverrank_player : MsgRecord {
    std::int64_t id = 0;
    std::string name;
    std::int32_t serverid = 0;
    std::int32_t areaid = 0;  // the number the server is named by
    std::int64_t value = 0;
    bool iseliminate = false;
    GAME_FIELDS(p_serverrank_player, id, name, serverid, areaid, value, iseliminate)
};

struct p_serverrank_server : MsgRecord {
    std::int32_t areaid = 0;
    std::int64_t value = 0;
    GAME_FIELDS(p_serverrank_server, areaid, value)
};

struct sc_Activity_ServerRankInfo : MsgData {  // 1839, a rank rush
    std::int64_t id = 0;                       // the instance's database id
    std::int32_t rank = 0;                     // below 1: not ranked
    std::int64_t value = 0;
    std::int32_t serverid = 0;  // the own server's id
    std::int32_t areaid = 0;    // the own server's area number
    std::int32_t winareaid = 0;
    std::int16_t state = 0;  // 1: an award waits
    std::int64_t countdown = 0;
    std::int16_t qualified = 0;
    std::vector<p_serverrank_player> playerList;
    std::vector<p_serverrank_server> serverList;
    GAME_REPLY_FIELDS(sc_Activity_ServerRankInfo, id, rank, value, serverid, areaid, winareaid, state, countdown, qualified, playerList,
                      serverList)
};

struct sc_Activity_ServerWarInfo : MsgData {  // 1840, a server war
    std::int64_t id = 0;
    std::int32_t rank = 0;  // -1 not ranked
    std::int64_t value = 0;
    std::int32_t serverid = 0;  // the own server's AREA number, unlike 1839
    std::int32_t serverrank = 0;
    std::int64_t servervalue = 0;
    std::int16_t state = 0;
    std::int64_t countdown = 0;
    std::int16_t qualified = 0;
    std::vector<p_serverrank_player> playerList;
    std::vector<p_serverrank_server> serverList;
    GAME_REPLY_FIELDS(sc_Activity_ServerWarInfo, id, rank, value, serverid, serverrank, servervalue, state, countdown, qualified,
                      playerList, serverList)
};

struct sc_ServerAwardList : MsgData {  // 1841 and 1842
    std::int16_t playerstate = 0;      // serverAwardState
    std::int16_t serverstate = 0;
    std::vector<p_activity_rankaward> playerlist;
    std::vector<p_activity_rankaward> serverlist;
    GAME_REPLY_FIELDS(sc_ServerAwardList, playerstate, serverstate, playerlist,
                      serverlist)
};
struct sc_Activity_ServerRankAwardList : sc_ServerAwardList {};  // 1841
struct sc_Activity_ServerWarAwardList : sc_ServerAwardList {};   // 1842

struct sc_Activity_ServerRankAwardGet : MsgData {  // 1843
    p_award award;
    GAME_REPLY_FIELDS(sc_Activity_ServerRankAwardGet, award)
};

struct sc_Activity_ServerWarAwardGet : MsgData {  // 1844
    p_award award;
    std::int32_t rank = 0;  // the rank the award was given on
    GAME_REPLY_FIELDS(sc_Activity_ServerWarAwardGet, award, rank)
};

struct sc_Activity_ServerPlayerRankList : MsgData {  // 1845
    std::int32_t rank = 0;                           // below 1: not ranked
    std::int64_t value = 0;
    std::int32_t areaid = 0;
    std::vector<p_serverrank_player> playerList;
    GAME_REPLY_FIELDS(sc_Activity_ServerPlayerRankList, rank, value, areaid, playerList)
};

struct sc_Activity_ServerServerRankList : MsgData {  // 1846
    std::int32_t rank = 0;                           // -1 not ranked
    std::int64_t value = 0;
    std::int32_t areaid = 0;
    std::vector<p_serverrank_server> serverList;
    GAME_REPLY_FIELDS(sc_Activity_ServerServerRankList, rank, value, areaid, serverList)
};

struct ServerRankRequestModules {
    RequestModule message_cs_Activity_ServerRankInfo{1800, "message_cs_Activity_ServerRankInfo", 0, {}};
    RequestModule message_cs_Activity_ServerWarInfo{1800, "message_cs_Activity_ServerWarInfo", 0, {}};
    RequestModule message_cs_Activity_ServerRankAwardList{
        1800, "message_cs_Activity_ServerRankAwardList", 0, {}};
    RequestModule message_cs_Activity_ServerWarAwardList{
        1800, "message_cs_Activity_ServerWarAwardList", 0, {}};
    RequestModule message_cs_Activity_ServerRankAwardGet{
        1800, "message_cs_Activity_ServerRankAwardGet", 0, {}};
    RequestModule message_cs_Activity_ServerWarAwardGet{1800, "message_cs_Activity_ServerWarAwardGet", 0, {}};
    RequestModule message_cs_Activity_ServerPlayerRankList{
        1800, "message_cs_Activity_ServerPlayerRankList", 0, {}};
    RequestModule message_cs_Activity_ServerServerRankList{
        1800, "message_cs_Activity_ServerServerRankList", 0, {}};
};
inline constexpr engine::Singleton<ServerRankRequestModules> serverRankRequests{};

// The fields after the command type: the activity's sid, and for a claim the award's kind.
struct cs_Activity_ServerRankInfo_fields : MsgRecord {
    std::int32_t sid = 0;
    GAME_FIELDS(cs_Activity_ServerRankInfo_fields, sid)
};
using cs_Activity_ServerWarInfo_fields = cs_Activity_ServerRankInfo_fields;
using cs_Activity_ServerRankAwardList_fields = cs_Activity_ServerRankInfo_fields;
using cs_Activity_ServerWarAwardList_fields = cs_Activity_ServerRankInfo_fields;
using cs_Activity_ServerPlayerRankList_fields = cs_Activity_ServerRankInfo_fields;
using cs_Activity_ServerServerRankList_fields = cs_Activity_ServerRankInfo_fields;
struct cs_Activity_ServerRankAwardGet_fields : MsgRecord {
    std::int32_t sid = 0;
    std::int16_t awardtype = 0;  // serverAwardType
    GAME_FIELDS(cs_Activity_ServerRankAwardGet_fields, sid, awardtype)
};
using cs_Activity_ServerWarAwardGet_fields = cs_Activity_ServerRankAwardGet_fields;

BuiltRequest cs_Activity_ServerRankInfo(int type, std::int32_t sid);       // 39
BuiltRequest cs_Activity_ServerWarInfo(int type, std::int32_t sid);        // 40
BuiltRequest cs_Activity_ServerRankAwardList(int type, std::int32_t sid);  // 41
BuiltRequest cs_Activity_ServerWarAwardList(int type, std::int32_t sid);   // 42
BuiltRequest cs_Activity_ServerRankAwardGet(int type, std::int32_t sid,    // 43
                                            std::int16_t awardtype);
BuiltRequest cs_Activity_ServerWarAwardGet(int type, std::int32_t sid,  // 44
                                           std::int16_t awardtype);
BuiltRequest cs_Activity_ServerPlayerRankList(int type, std::int32_t sid);  // 45
BuiltRequest cs_Activity_ServerServerRankList(int type, std::int32_t sid);  // 46

}  // namespace game
