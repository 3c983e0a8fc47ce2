#pragma once
// The punishment activity's requests and replies of block 1800: the punishment information (2),
// a punishment (3), the score shop and an exchange (4, 5), buying punishment items (7) and the
// item shop's purchase counts (9). The demon-queen hunt's shop sends 4, 5 and 7 as well, for its
// own activity id. The shared rankings and rank awards are in activity/activityRankMsgs.h.
//
// The encoder of the punishment item purchase that no screen sends is left out.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/message/records/activityRecords.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One line of the record marquee: who used which item and what it yielded.
struct p_activityfight_record : MsgRecord {
    std::string name;
    std::int32_t useid = 0;
    std::int32_t getid = 0;  // 0: no award
    std::int32_t getcount = 0;
    GAME_FIELDS(p_activityfight_record, name, useid, getid, getcount)
};

// 1802: the personal ranking (rank, score, plist, so the re-rank works on it) and the records.
struct sc_Activity_GetPunishInfo : ActivityRanking {
    std::vector<p_activityfight_record> flist;
    GAME_REPLY_FIELDS(sc_Activity_GetPunishInfo, rank, score, plist, flist)
};

struct sc_Activity_Punish : MsgData {  // 1803
    std::int64_t damage = 0;
    std::int64_t hp = 0;         // left in the shared pool
    std::int64_t score = 0;      // rank score gained
    std::int64_t shopscore = 0;  // shop points gained (64-bit here, 32-bit in 1804)
    p_award award;
    GAME_REPLY_FIELDS(sc_Activity_Punish, damage, hp, score, shopscore, award)
};

struct sc_Activity_GetFightShop : MsgData {  // 1804
    std::int32_t shopscore = 0;
    std::vector<p_activity_fightshop> shopitem;
    GAME_REPLY_FIELDS(sc_Activity_GetFightShop, shopscore, shopitem)
};

// 1805 and 1807: {sid, itemid, itemCount}.
struct ShopPurchase : MsgData {
    std::int32_t sid = 0;
    std::int32_t itemid = 0;
    std::int32_t itemCount = 0;
    GAME_REPLY_FIELDS(ShopPurchase, sid, itemid, itemCount)
};
struct sc_Activity_FightShopBuy : ShopPurchase {};  // 1805
struct sc_Activity_FightItemBuy : ShopPurchase {};  // 1807, the answer to command 7

// 1809: the purchases left of each punishment item, in the order of the activity's item list;
// only itemid and buycount are on the wire.
struct sc_Activity_ActivityItemGet : MsgData {
    std::vector<p_activity_fightshop> shopitem;
    GAME_REPLY_FIELDS(sc_Activity_ActivityItemGet, shopitem)
    // Two of the row's fields only: read by hand.
    static void readWire(host::ByteBuffer& buffer, sc_Activity_ActivityItemGet& r);
};

struct ChengFaRequestModules {
    RequestModule message_cs_Activity_GetPunishInfo{1800, "message_cs_Activity_GetPunishInfo", 0, {}};
    RequestModule message_cs_Activity_Punish{1800, "message_cs_Activity_Punish", 0, {}};
    RequestModule message_cs_Activity_GetFightShop{1800, "message_cs_Activity_GetFightShop", 0, {}};
    RequestModule message_cs_Activity_FightShopBuy{1800, "message_cs_Activity_FightShopBuy", 0, {}};
    RequestModule message_cs_Activity_FightItemGet{1800, "message_cs_Activity_FightItemGet", 0, {}};
    RequestModule message_cs_Activity_ActivityItemGet{1800, "message_cs_Activity_ActivityItemGet", 0, {}};
};
inline constexpr engine::Singleton<ChengFaRequestModules> chengFaRequests{};

// The activity's id alone (2, 4, 9), or with the item and the count (3, 5, 7).
struct cs_Activity_GetPunishInfo_fields : MsgRecord {
    std::int32_t sid = 0;
    GAME_FIELDS(cs_Activity_GetPunishInfo_fields, sid)
};
using cs_Activity_GetFightShop_fields = cs_Activity_GetPunishInfo_fields;
using cs_Activity_ActivityItemGet_fields = cs_Activity_GetPunishInfo_fields;
struct cs_Activity_Punish_fields : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t itemid = 0;
    std::int32_t itemCount = 0;
    GAME_FIELDS(cs_Activity_Punish_fields, sid, itemid, itemCount)
};
using cs_Activity_FightShopBuy_fields = cs_Activity_Punish_fields;
using cs_Activity_FightItemGet_fields = cs_Activity_Punish_fields;

BuiltRequest cs_Activity_GetPunishInfo(int type, std::int32_t sid);                                    // 2
BuiltRequest cs_Activity_Punish(int type, std::int32_t sid, std::int32_t itemid, std::int32_t count);  // 3
BuiltRequest cs_Activity_GetFightShop(int type, std::int32_t sid);                                     // 4
BuiltRequest cs_Activity_FightShopBuy(int type, std::int32_t sid, std::int32_t itemid,
                                      std::int32_t count);  // 5
BuiltRequest cs_Activity_FightItemGet(int type, std::int32_t sid, std::int32_t itemid,
                                      std::int32_t count);             // 7
BuiltRequest cs_Activity_ActivityItemGet(int type, std::int32_t sid);  // 9

}  // namespace game
