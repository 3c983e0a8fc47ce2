// The residence strip's openers of the activities whose window needs an info request first: the
// request, the reply into its activity-store slot, then the window.
#include "client/common/sendMsg.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/house/houseData.h"
#include "client/message/activity/jieRiRechargeMsgs.h"

namespace game {

namespace {

void openJieRiRecharge(const ActivityIconEntry& e) {
    const auto sid = static_cast<std::int32_t>(e.activityId);
    gameTools::sendMsg(cs_Charge_MultipleAwardChargeInfo(54, sid), [sid](const MsgData& data) {
        const auto* reply = msgAs<sc_Charge_MultipleAwardChargeInfo>(data);
        if (!reply) return;
        activityStore->setJieRiRechargeActivityCountDownTime(sid, static_cast<double>(reply->time));
        activityStore->details.set(DetailSlot::jieriRechargeData, *reply);
        uiMgr->openUIWith("UIJieRiRechargeActivity", true, static_cast<std::int64_t>(sid));
    });
}

void installActivityOpeners() {
    houseHooks->activityByType[19] = &openJieRiRecharge;
}

}  // namespace

GAME_ON_FRAMEWORK_LOAD(installActivityOpeners)

}  // namespace game
