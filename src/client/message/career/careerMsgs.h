#pragma once
// The career journey's block 2700: four operations in two rounds. Round A (activity 1401) uses
// command types 1 to 4 and reply keys 2701 to 2704; round B (activity 1402) the same operations
// as 11 to 14 and 2711 to 2714, each message the round-A one with "_ROUND_B" added. The model
// keeps the latest info reply of each round (client/gameData/career/shiTuZhiLvData.h); the info
// requests themselves are preload requests (client/message/preload/preloadMsgs.h).
//
// The requests' task and chest sid is 16-bit (the task record's is 32-bit): an encoder given a sid
// outside 16 bits logs it and builds nothing, so no truncated sid reaches the server.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

// One task of a round.
struct p_sevenSign_Task : MsgRecord {
    std::int32_t sid = 0;  // t_sevenSignTask row
    std::int32_t kind = 0;
    std::int64_t value = 0;  // progress towards the row's need
    bool getAward = false;   // claimed, or the gift bought
    GAME_FIELDS(p_sevenSign_Task, sid, kind, value, getAward)
};

struct sc_SevenSign_GET_INFO : MsgData {  // 2701
    std::int32_t activePoint = 0;
    std::vector<std::int32_t> getActivePointList;  // chests already claimed
    std::vector<p_sevenSign_Task> list;            // the tasks of the days reached so far
    GAME_REPLY_FIELDS(sc_SevenSign_GET_INFO, activePoint, getActivePointList, list)
};
struct sc_SevenSign_GET_INFO_ROUND_B : sc_SevenSign_GET_INFO {};  // 2711

// A task claimed or a gift bought: the new point total, the task as it now stands, the award.
struct SevenSignTaskReply : MsgData {
    std::int32_t activePoint = 0;
    p_sevenSign_Task task;
    p_award award;
    GAME_REPLY_FIELDS(SevenSignTaskReply, activePoint, task, award)
};
struct sc_SevenSign_GET_AWARD : SevenSignTaskReply {};                    // 2702
struct sc_SevenSign_GET_AWARD_ROUND_B : SevenSignTaskReply {};            // 2712
struct sc_SevenSign_BUY_DISCOUNTED_GIFT : SevenSignTaskReply {};          // 2704
struct sc_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B : SevenSignTaskReply {};  // 2714

struct sc_SevenSign_GET_ACTIVE_POINT_AWARD : MsgData {  // 2703
    std::int16_t sid = 0;                               // the chest claimed
    p_award award;
    GAME_REPLY_FIELDS(sc_SevenSign_GET_ACTIVE_POINT_AWARD, sid, award)
};
struct sc_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B : sc_SevenSign_GET_ACTIVE_POINT_AWARD {};  // 2713

struct CareerRequestModules {
    RequestModule message_cs_SevenSign_GET_AWARD{2700, "message_cs_SevenSign_GET_AWARD", 0, {}};
    RequestModule message_cs_SevenSign_GET_ACTIVE_POINT_AWARD{
        2700, "message_cs_SevenSign_GET_ACTIVE_POINT_AWARD", 0, {}};
    RequestModule message_cs_SevenSign_BUY_DISCOUNTED_GIFT{
        2700, "message_cs_SevenSign_BUY_DISCOUNTED_GIFT", 0, {}};
    RequestModule message_cs_SevenSign_GET_AWARD_ROUND_B{
        2700, "message_cs_SevenSign_GET_AWARD_ROUND_B", 0, {}};
    RequestModule message_cs_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B{
        2700, "message_cs_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B", 0, {}};
    RequestModule message_cs_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B{
        2700, "message_cs_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B", 0, {}};
};
inline constexpr engine::Singleton<CareerRequestModules> careerRequests{};

// {type, sid Short}; an empty request when sid does not fit in 16 bits.
struct cs_SevenSign_GET_AWARD_fields : MsgRecord {
    std::int16_t sid = 0;
    GAME_FIELDS(cs_SevenSign_GET_AWARD_fields, sid)
};
using cs_SevenSign_GET_ACTIVE_POINT_AWARD_fields = cs_SevenSign_GET_AWARD_fields;
using cs_SevenSign_BUY_DISCOUNTED_GIFT_fields = cs_SevenSign_GET_AWARD_fields;
using cs_SevenSign_GET_AWARD_ROUND_B_fields = cs_SevenSign_GET_AWARD_fields;
using cs_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B_fields = cs_SevenSign_GET_AWARD_fields;
using cs_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B_fields = cs_SevenSign_GET_AWARD_fields;
BuiltRequest cs_SevenSign_GET_AWARD(int type, std::int64_t sid);
BuiltRequest cs_SevenSign_GET_ACTIVE_POINT_AWARD(int type, std::int64_t sid);
BuiltRequest cs_SevenSign_BUY_DISCOUNTED_GIFT(int type, std::int64_t sid);
BuiltRequest cs_SevenSign_GET_AWARD_ROUND_B(int type, std::int64_t sid);
BuiltRequest cs_SevenSign_GET_ACTIVE_POINT_AWARD_ROUND_B(int type, std::int64_t sid);
BuiltRequest cs_SevenSign_BUY_DISCOUNTED_GIFT_ROUND_B(int type, std::int64_t sid);

}  // namespace game
