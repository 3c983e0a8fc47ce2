/*
 * Fills the gift's item places on start and wires two buttons. Both close the window through uiMgr
 * by its registered name; the second then opens UIRecharge.
 */
#include "client/ui/recharge/UIShouChongPreview.h"

#include "client/framework/uiManager.h"
#include "client/ui/recharge/firstCharge.h"

namespace game {

GAME_REGISTER_UI(UIShouChongPreview, .resName = "uiShouChongPreview", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeJieMian");

namespace {
constexpr const char* kCentre = "nodeJieMian/nodeCenter/nodeShouChong";
}

void UIShouChongPreview::start(const OpenArgs& /*args*/) {
    addClickByPath("nodeJieMian/btnClose", [this](engine::GameObject&) { onCloseBtnClick(); });
    addClickByPath(std::string(kCentre) + "/btnChongZhi",
                   [this](engine::GameObject&) { onChongZhiBtnClick(); });
    // The boxes are kept in boxes_, so another start refreshes those still alive and loads no
    // second set.
    firstCharge::fillSlots(*this, std::string(kCentre) + "/nodeReward", boxes_);
}

void UIShouChongPreview::onCloseBtnClick() {
    uiMgr->closeUIConfig("UIShouChongPreview");
}

void UIShouChongPreview::onChongZhiBtnClick() {
    uiMgr->closeUIConfig("UIShouChongPreview");
    uiMgr->openUI("UIRecharge", true);
}

}  // namespace game
