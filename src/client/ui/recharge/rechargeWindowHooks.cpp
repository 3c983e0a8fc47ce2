/*
 * Fills callback slots of the residence and the recharge model at framework load, so that those
 * models reach the activity icons and the SDK manager through the slots.
 */
#include "client/ui/recharge/rechargeWindowHooks.h"

#include "client/framework/frameworkLoad.h"
#include "client/framework/sdkManager.h"
#include "client/gameData/house/houseData.h"
#include "client/gameData/activity/activityIcons.h"
#include "client/gameData/recharge/rechargeData.h"

namespace game {

void installRechargeWindowHooks() {
    // The residence's activity strip, as the activity store builds it.
    if (!houseHooks->getAllActivityIconData)
        houseHooks->getAllActivityIconData = &activityIcons::getAllActivityIconData;
    // Set without a test, while the icon slot above keeps a function it already has.
    rechargeData->reportSuccess = [](const PendingPurchase& purchase) {
        sdkMgr->rechargeSuccess(purchase.orderId, SDKManager::kPaymentType, "CNY", purchase.product.price);
    };
}

GAME_ON_FRAMEWORK_LOAD(installRechargeWindowHooks)

}  // namespace game
