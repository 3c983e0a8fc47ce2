#pragma once
// The estate's collections (block 6000) and the affairs answers (block 7000, command 3). Every
// estate request carries only its command type (the refill-kind request adds one 16-bit field);
// every reply starts with its result and is read further only when that is 0. The estate state
// (6006) is the residence's request; the affairs state (7002) and the promotion totals (7004)
// are the store's.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>

namespace game {

// Replies 6001, 6002 and 6003: the gain of one collection and the counter after it.
struct sc_operate_business : MsgData {
    std::int64_t money = 0;
    std::int32_t count = 0;
    std::int32_t cd = 0;  // seconds to the next +1
    GAME_REPLY_FIELDS(sc_operate_business, money, count, cd)
};
struct sc_operate_agriculture : MsgData {
    std::int64_t food = 0;
    std::int32_t count = 0;
    std::int32_t cd = 0;
    GAME_REPLY_FIELDS(sc_operate_agriculture, food, count, cd)
};
struct sc_operate_recruit : MsgData {
    std::int64_t soldier = 0;
    std::int32_t count = 0;
    std::int32_t cd = 0;
    GAME_REPLY_FIELDS(sc_operate_recruit, soldier, count, cd)
};

// Reply 6005: the one-key collection of all three.
struct sc_operate_recovery : MsgData {
    std::int64_t money = 0;
    std::int64_t food = 0;
    std::int64_t soldier = 0;
    std::int32_t moneycount = 0;
    std::int32_t foodcount = 0;
    std::int32_t soldiercount = 0;
    std::int32_t moneycd = 0;
    std::int32_t foodcd = 0;
    std::int32_t soldiercd = 0;
    GAME_REPLY_FIELDS(sc_operate_recovery, money, food, soldier, moneycount, foodcount, soldiercount, moneycd,
                      foodcd, soldiercd)
};

// Push 30018: the server's view of the three counters; only logged.
struct sc_broadcast_resetOperate : MsgData {
    std::int32_t Business = 0;
    std::int32_t BusinessCD = 0;
    std::int32_t Agriculture = 0;
    std::int32_t AgricultureCD = 0;
    std::int32_t Recruit = 0;
    std::int32_t RecruitCD = 0;
    GAME_FIELDS(sc_broadcast_resetOperate, Business, BusinessCD, Agriculture, AgricultureCD, Recruit,
                RecruitCD)
};

// Reply 7003: the reward of an answer and the affairs state after it.
struct sc_governmentGET_GOVERNMENT_AWARD : MsgData {
    p_award award;
    std::int16_t maxCount = 0;
    std::int16_t count = 0;
    std::int16_t eventSid = 0;
    std::int32_t cd = 0;
    GAME_REPLY_FIELDS(sc_governmentGET_GOVERNMENT_AWARD, award, maxCount, count, eventSid, cd)
};

struct EstateRequestModules {
    RequestModule message_cs_operate_business{6000, "message_cs_operate_business", 0, {}};
    RequestModule message_cs_operate_agriculture{6000, "message_cs_operate_agriculture", 0, {}};
    RequestModule message_cs_operate_recruit{6000, "message_cs_operate_recruit", 0, {}};
    RequestModule message_cs_operate_onekey{6000, "message_cs_operate_onekey", 0, {}};
    RequestModule message_cs_operate_recovery{6000, "message_cs_operate_recovery", 0, {}};
    RequestModule message_cs_governmentGET_GOVERNMENT_AWARD{
        7000, "message_cs_governmentGET_GOVERNMENT_AWARD", 0, {}};
};
inline constexpr engine::Singleton<EstateRequestModules> estateRequests{};

// Commands 1, 2, 3 and 5: no field after the command type.
BuiltRequest cs_operate_business(int commandType);
BuiltRequest cs_operate_agriculture(int commandType);
BuiltRequest cs_operate_recruit(int commandType);
BuiltRequest cs_operate_onekey(int commandType);
// The refill-kind request: the command type `type`, then `otype` (16-bit). The client sends it
// nowhere; it is kept so the block's encoders are complete.
struct cs_operate_recovery_fields : MsgRecord {
    std::int16_t otype = 0;
    GAME_FIELDS(cs_operate_recovery_fields, otype)
};
BuiltRequest cs_operate_recovery(int type, std::int16_t otype);
// Command 3 with the answer: 0 the first, 1 the second.
struct cs_governmentGET_GOVERNMENT_AWARD_fields : MsgRecord {
    std::int16_t answerIndex = 0;
    GAME_FIELDS(cs_governmentGET_GOVERNMENT_AWARD_fields, answerIndex)
};
BuiltRequest cs_governmentGET_GOVERNMENT_AWARD(int commandType, std::int16_t answerIndex);

// Writes the push's fields to the message log and changes nothing: the client keeps its own
// countdowns and trusts the collection replies.
void message_sc_broadcast_resetOperate_callBack(const sc_broadcast_resetOperate& push);

}  // namespace game
