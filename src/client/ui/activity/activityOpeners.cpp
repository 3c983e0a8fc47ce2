// The residence strip's openers of the activities whose window needs an info request first: the
// request, the reply into its activity-store slot, then the window.
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/house/houseData.h"
#include "client/message/activity/jieRiRechargeMsgs.h"
#include "client/message/activity/rewardTierMsgs.h"

namespace game {

namespace {

// The id is narrowed to 32 bits once, for the request, and widened back to 64 bits as the window's
// argument. The callback captures that number by value, because it runs when the reply arrives and
// `e` is only a reference to the caller's entry.
void openJieRiRecharge(const ActivityIconEntry& e) {
    const auto sid = static_cast<std::int32_t>(e.activityId);
    gameTools::sendMsg(cs_Charge_MultipleAwardChargeInfo(54, sid), [sid](const MsgData& data) {
        const auto* reply = msgAs<sc_Charge_MultipleAwardChargeInfo>(data);
        if (!reply) return;
        // Both store writes come before the open, so a window that reads the countdown or the
        // details while starting meets this reply's values.
        activityStore->setJieRiRechargeActivityCountDownTime(sid, static_cast<double>(reply->time));
        activityStore->details.set(DetailSlot::jieriRechargeData, *reply);
        uiMgr->openUIWith("UIJieRiRechargeActivity", true, static_cast<std::int64_t>(sid));
    });
}

void openRechargeActivity(const ActivityIconEntry& e) {
    const auto sid = static_cast<std::int32_t>(e.activityId);
    gameTools::sendMsg(cs_Charge_ChargeInfo(26, sid), [sid](const MsgData& data) {
        const auto* reply = msgAs<sc_Charge_ChargeInfo>(data);
        // Without a usable reply the callback stops here: the slot and the countdown keep what
        // they held and no window opens.
        if (!reply) return;
        activityStore->setRechargeActivityCountDownTime(sid, static_cast<double>(reply->time));
        activityStore->details.set(DetailSlot::rechargeData, *reply);
        uiMgr->openUIWith("UIRechargeActivity", true, static_cast<std::int64_t>(sid));
    });
}

void openLimitedTimeRecharge(const ActivityIconEntry& e) {
    const auto aid = static_cast<std::int32_t>(e.activityId);
    gameTools::sendMsg(cs_Activity_FestivalChargeActivityInfoGet(48, aid), [aid](const MsgData& data) {
        const auto* reply = msgAs<sc_Activity_FestivalChargeActivityInfoGet>(data);
        if (!reply) return;
        // Only the award list of the reply goes on, repacked as the FestivalChargeAwards type that
        // the window keeps.
        FestivalChargeAwards tiers;
        tiers.award = reply->award;
        activityStore->details.set(DetailSlot::festivalChargeAwardData, std::move(tiers));
        uiMgr->openUIWith("UIXianShiChongZhi", true, static_cast<std::int64_t>(aid));
    });
}

// Nothing goes through the store here; the reply itself travels as the second open argument, after
// the id.
void openLoginRewards(const ActivityIconEntry& e) {
    const auto sid = static_cast<std::int32_t>(e.activityId);
    gameTools::sendMsg(cs_Activity_LoginAwardInfo(50, sid), [sid](const MsgData& data) {
        const auto* reply = msgAs<sc_Activity_LoginAwardInfo>(data);
        if (!reply) return;
        uiMgr->openUIWith("UIHuodongXianshiDenglu", true, static_cast<std::int64_t>(sid), *reply);
    });
}

// The gold-spending tiers open on the first entry of the store's gold-spending list.
void openGoldSpending(const ActivityIconEntry& e) {
    const auto sid = static_cast<std::int32_t>(e.activityId);
    // The id serves the request alone. The entry shown is looked up when the reply arrives, so a
    // list changed in the meantime counts.
    gameTools::sendMsg(cs_Activity_FestivalGoldUseAwardInfo(52, sid), [](const MsgData& data) {
        const auto* reply = msgAs<sc_Activity_FestivalGoldUseAwardInfo>(data);
        const std::vector<p_rank_activity>& list = activityStore->getFestivalgolduselist();
        if (!reply) return;
        // front() on an empty vector is undefined, so an empty list is logged and the window stays
        // closed.
        if (list.empty()) {
            gameTools::logError("gold spending: no entry listed for its tiers");
            return;
        }
        // This window takes the whole entry instead of an id, and the reply converted to the
        // common sc_AwardTierInfo form.
        uiMgr->openUIWith("UIHuodongXianshiDangci", true, list.front(), sc_AwardTierInfo(*reply));
    });
}

// The openers have internal linkage, so these table entries are how other code reaches them:
// number 18, for example, leads to openGoldSpending. Assigning a number a second time replaces its
// opener.
void installActivityOpeners() {
    houseHooks->activityByType[5] = &openRechargeActivity;
    houseHooks->activityByType[16] = &openLimitedTimeRecharge;
    houseHooks->activityByType[17] = &openLoginRewards;
    houseHooks->activityByType[18] = &openGoldSpending;
    houseHooks->activityByType[19] = &openJieRiRecharge;
}

}  // namespace

GAME_ON_FRAMEWORK_LOAD(installActivityOpeners)

}  // namespace game
