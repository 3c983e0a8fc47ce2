#pragma once
// Retainer recruitment, activities 300 to 303 of the activity block 1800: the offers of an
// activity (24, reply 1824) and a recruit (25, reply 1825). Whether an offered retainer is owned
// is not on the wire: the windows ask the player's retainer list. The info reply is kept in the
// activity store's zhaomuAwardData slot (client/gameData/activity/activityDetails.h).

#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

// One retainer offered by a recruitment activity.
struct p_recruitactivity_award : MsgRecord {
    std::int32_t guestid = 0;        // retainer configuration sid
    std::int32_t itemid = 0;         // token handed in
    std::int32_t itemneedcount = 0;  // tokens needed
    std::int16_t iscollect = 0;      // carried; not used
    GAME_FIELDS(p_recruitactivity_award, guestid, itemid, itemneedcount, iscollect)
};

struct sc_Recruit_RecruitInfo : MsgData {  // 1824
    std::vector<p_recruitactivity_award> awardlist;
    GAME_REPLY_FIELDS(sc_Recruit_RecruitInfo, awardlist)
};

struct sc_Recruit_RecruitGet : MsgData {  // 1825
    std::int32_t guestid = 0;             // the retainer recruited
    GAME_REPLY_FIELDS(sc_Recruit_RecruitGet, guestid)
};

struct RecruitRequestModules {
    RequestModule message_cs_Recruit_RecruitInfo{1800, "message_cs_Recruit_RecruitInfo", 0, {}};
    RequestModule message_cs_Recruit_RecruitGet{1800, "message_cs_Recruit_RecruitGet", 0, {}};
};
inline constexpr engine::Singleton<RecruitRequestModules> recruitRequests{};

// sid: the activity.
struct cs_Recruit_RecruitInfo_fields : MsgRecord {
    std::int32_t sid = 0;
    GAME_FIELDS(cs_Recruit_RecruitInfo_fields, sid)
};
struct cs_Recruit_RecruitGet_fields : MsgRecord {
    std::int32_t sid = 0;
    std::int32_t guestid = 0;
    GAME_FIELDS(cs_Recruit_RecruitGet_fields, sid, guestid)
};

BuiltRequest cs_Recruit_RecruitInfo(int type, std::int32_t sid);
BuiltRequest cs_Recruit_RecruitGet(int type, std::int32_t sid, std::int32_t guestid);

}  // namespace game
