/*
 * Registers two handlers in houseHooks that request a shop's goods and open its window with the
 * reply. A reply of another type opens nothing.
 */
#include "client/ui/activityshop/activityShopOpeners.h"

#include "client/common/sendMsg.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/house/houseData.h"
#include "client/message/shop/activityShopMsgs.h"

namespace game {

namespace {

void openMall(const ActivityIconEntry&) {
    gameTools::sendMsg(cs_zy_shop_GET_INFO(1), [](const MsgData& data) {
        // The reply itself becomes the open argument, and the window's start casts it back to
        // exactly this type, so the two must change together.
        if (const auto* reply = msgAs<sc_zy_shop_GET_INFO>(data))
            uiMgr->openUIWith("UIActivityShangCheng", true, *reply);
    });
}

void openUnlimitedShop(const ActivityIconEntry&) {
    gameTools::sendMsg(cs_zy_shop_active(1), [](const MsgData& data) {
        if (const auto* reply = msgAs<sc_zy_shop_active>(data))
            uiMgr->openUIWith("uiActivityShop", true, *reply);
    });
}

}  // namespace

void installActivityShopOpeners() {
    // Plain assignment by id: installing again just writes the same handlers.
    houseHooks->activityById[activityId::kActivityMall] = &openMall;
    houseHooks->activityById[activityId::kUnlimitedShop] = &openUnlimitedShop;
}

GAME_ON_FRAMEWORK_LOAD(installActivityShopOpeners)

}  // namespace game
