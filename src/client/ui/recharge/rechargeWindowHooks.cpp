#include "client/ui/recharge/rechargeWindowHooks.h"

#include "client/framework/frameworkLoad.h"
#include "client/framework/sdkManager.h"
#include "client/gameData/recharge/rechargeData.h"

namespace game {

void installRechargeWindowHooks() {
    rechargeData->reportSuccess = [](const PendingPurchase& purchase) {
        sdkMgr->rechargeSuccess(purchase.orderId, "yourPaymentType", "CNY", purchase.product.price);
    };
}

GAME_ON_FRAMEWORK_LOAD(installRechargeWindowHooks)

}  // namespace game
