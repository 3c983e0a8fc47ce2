/*
 * Fills a popup from the player's camp id, read once at opening, and binds its single button to
 * close the window by name.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoCampTips.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/ui/recharge/rechargeWidgets.h"

namespace game {

GAME_REGISTER_UI(UIDWzhengduoCampTips, .resName = "uiDWzhengduoCampTips", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

using namespace rechargeWidgets;

void UIDWzhengduoCampTips::start(const OpenArgs&) {
    const std::int32_t camp = dwzhengduoData->campID;
    setText(*this, "nodeWindow/txtCamp1", lang(16311));
    setText(*this, "nodeWindow/txtCamp2", lang(16312));
    // Both camp texts are already set, so visibility alone picks one: camp 2 hides the first text
    // and picture and shows the second, and an id of 0 hides both pairs.
    for (const char* path : {"nodeWindow/txtCamp1", "nodeWindow/imgCamp1"}) setShown(*this, path, camp == 1);
    for (const char* path : {"nodeWindow/txtCamp2", "nodeWindow/imgCamp2"}) setShown(*this, path, camp == 2);
    setText(*this, "nodeWindow/txtTip", lang(16313));
    setText(*this, "nodeWindow/btnOK/txt", lang(35073));
    addClickByPath("nodeWindow/btnOK",
                   [](engine::GameObject&) { uiMgr->closeUIConfig("UIDWzhengduoCampTips"); });
}

}  // namespace game
