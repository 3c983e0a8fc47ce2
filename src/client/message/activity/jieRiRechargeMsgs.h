#pragma once
// The festival recharge family (activities 1800 to 1803) of block 1800: the player's value and
// the tiers of one activity (command 54, reply 1854) and the claim of one tier (55, 1855). The
// messages keep nothing: the residence and the window store the info reply in its activity-store
// slot (DetailSlot::jieriRechargeData).

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

// Tier state of the recharge reward families.
namespace tierState {
inline constexpr std::int16_t kNotReached = 0;
inline constexpr std::int16_t kClaimable = 1;
inline constexpr std::int16_t kClaimed = 2;
}  // namespace tierState

struct p_multipleawardchargeactivity_award : MsgRecord {
    std::int32_t awardid = 0;
    std::int64_t needvalue = 0;
    std::int32_t prizeid = 0;
    std::int32_t addprizeid = 0;     // extra awards; a sid without a t_prize row: none
    std::int32_t value = 0;          // carried, shown nowhere
    std::int16_t iscollect = 0;      // tierState
    std::int32_t addPrizeTitle = 0;  // text id over the extra awards; 0 the default title
    GAME_FIELDS(p_multipleawardchargeactivity_award, awardid, needvalue, prizeid, addprizeid, value,
                iscollect, addPrizeTitle)
};

struct sc_Charge_MultipleAwardChargeInfo : MsgData {  // 1854
    std::int64_t nowvalue = 0;
    std::int64_t time = 0;  // seconds left, for the entry's countdown
    std::vector<p_multipleawardchargeactivity_award> awardlist;
    GAME_REPLY_FIELDS(sc_Charge_MultipleAwardChargeInfo, nowvalue, time, awardlist)
};

struct sc_Charge_MultipleAwardChargeGet : MsgData {  // 1855
    p_award award;
    GAME_REPLY_FIELDS(sc_Charge_MultipleAwardChargeGet, award)
};

struct JieRiRechargeRequestModules {
    RequestModule message_cs_Charge_MultipleAwardChargeInfo{
        1800, "message_cs_Charge_MultipleAwardChargeInfo", 0, {}};
    RequestModule message_cs_Charge_MultipleAwardChargeGet{
        1800, "message_cs_Charge_MultipleAwardChargeGet", 0, {}};
};
inline constexpr engine::Singleton<JieRiRechargeRequestModules> jieRiRechargeRequests{};

BuiltRequest cs_Charge_MultipleAwardChargeInfo(int type, std::int32_t sid);                       // 54
BuiltRequest cs_Charge_MultipleAwardChargeGet(int type, std::int32_t sid, std::int32_t awardid);  // 55

}  // namespace game
