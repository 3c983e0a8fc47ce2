/*
 * Builds the requests of the reward tier activities and registers their replies. They come in
 * pairs, one asking for an activity's tiers and one claiming a tier, and all but the limited-time
 * claim go through buildTierRequest, with or without a tier id. Replies are decoded by type and
 * broadcast; a claim's result does not update any tier list here.
 */
#include "client/message/activity/rewardTierMsgs.h"

#include "client/message/Request.h"
#include "client/message/activity/tierRequest.h"

namespace game {

namespace {

// Returns a reference, so the builders work on the singleton's own modules and not on copies.
RewardTierRequestModules& modules() {
    return rewardTierRequests.get();
}

}  // namespace

// With no tier id given, the request carries the activity's sid alone.
BuiltRequest cs_Award_AwardInfo(int type, std::int32_t sid) {
    return buildTierRequest(modules().message_cs_Award_AwardInfo, type, sid);
}
// The awardid names a tier from the list in reply 1822.
BuiltRequest cs_Award_AwardGet(int type, std::int32_t sid, std::int32_t awardid) {
    return buildTierRequest(modules().message_cs_Award_AwardGet, type, sid, awardid);
}
BuiltRequest cs_Charge_ChargeInfo(int type, std::int32_t sid) {
    return buildTierRequest(modules().message_cs_Charge_ChargeInfo, type, sid);
}
BuiltRequest cs_Charge_ChargeGet(int type, std::int32_t sid, std::int32_t awardid) {
    return buildTierRequest(modules().message_cs_Charge_ChargeGet, type, sid, awardid);
}
// The activity id is called aid here but takes the place of the sid, so the shared builder fits.
BuiltRequest cs_Activity_FestivalChargeActivityInfoGet(int type, std::int32_t aid) {
    return buildTierRequest(modules().message_cs_Activity_FestivalChargeActivityInfoGet, type, aid);
}
// Fills its own field record because the tier id is 16-bit here; the shared builder's claim sends
// it as an Int, which would not match this command's layout.
BuiltRequest cs_Activity_FestivalChargeActivityAwardGet(int type, std::int32_t aid, std::int16_t chargeid) {
    cs_Activity_FestivalChargeActivityAwardGet_fields fields;
    fields.aid = aid;
    fields.chargeid = chargeid;
    return buildRequest(modules().message_cs_Activity_FestivalChargeActivityAwardGet, type, fields);
}
BuiltRequest cs_Activity_LoginAwardInfo(int type, std::int32_t sid) {
    return buildTierRequest(modules().message_cs_Activity_LoginAwardInfo, type, sid);
}
// Reply 1851 returns only a prizeid, not a p_award record as the cumulative value claim does.
BuiltRequest cs_Activity_LoginAwardGet(int type, std::int32_t sid, std::int32_t awardid) {
    return buildTierRequest(modules().message_cs_Activity_LoginAwardGet, type, sid, awardid);
}
// Its reply 1852 has the same layout as 1822, a current value and the tier list, through the
// common base sc_AwardTierInfo.
BuiltRequest cs_Activity_FestivalGoldUseAwardInfo(int type, std::int32_t sid) {
    return buildTierRequest(modules().message_cs_Activity_FestivalGoldUseAwardInfo, type, sid);
}
// The claim replies are not shared in the same way: 1853 holds a prizeid, 1823 a p_award.
BuiltRequest cs_Activity_FestivalGoldUseAwardGet(int type, std::int32_t sid, std::int32_t awardid) {
    return buildTierRequest(modules().message_cs_Activity_FestivalGoldUseAwardGet, type, sid, awardid);
}

// Reply numbers are 1800 plus the command, so 22 is answered by 1822 and 53 by 1853. The type
// given to wire::decode must be the one for that number, as it sets the layout that is read.
GAME_REGISTER_MESSAGE(1822, "message_sc_Award_AwardInfo", wire::decode<sc_Award_AwardInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1823, "message_sc_Award_AwardGet", wire::decode<sc_Award_AwardGet>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1826, "message_sc_Charge_ChargeInfo", wire::decode<sc_Charge_ChargeInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1827, "message_sc_Charge_ChargeGet", wire::decode<sc_Charge_ChargeGet>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1848, "message_sc_Activity_FestivalChargeActivityInfoGet",
                      wire::decode<sc_Activity_FestivalChargeActivityInfoGet>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1849, "message_sc_Activity_FestivalChargeActivityAwardGet",
                      wire::decode<sc_Activity_FestivalChargeActivityAwardGet>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1850, "message_sc_Activity_LoginAwardInfo", wire::decode<sc_Activity_LoginAwardInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1851, "message_sc_Activity_LoginAwardGet", wire::decode<sc_Activity_LoginAwardGet>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1852, "message_sc_Activity_FestivalGoldUseAwardInfo",
                      wire::decode<sc_Activity_FestivalGoldUseAwardInfo>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1853, "message_sc_Activity_FestivalGoldUseAwardGet",
                      wire::decode<sc_Activity_FestivalGoldUseAwardGet>, ProtocolManager::broadcast)

}  // namespace game
