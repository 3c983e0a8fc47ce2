/*
 * Fills a small notice with two lines of text, the first naming the player's camp from the war
 * model, and closes it on OK.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoWin.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/ui/recharge/rechargeWidgets.h"

namespace game {

GAME_REGISTER_UI(UIDWzhengduoWin, .resName = "uiDWzhengduoWin", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

using namespace rechargeWidgets;

void UIDWzhengduoWin::start(const OpenArgs&) {
    const DwzhengduoData& w = *dwzhengduoData;
    // If the model has no entry for the player's camp, the line is still shown, with an empty name
    // in it.
    auto camp = w.camps.find(w.campID);
    setText(*this, "nodeWindow/txtLine1",
            lang(16360, camp == w.camps.end() ? std::string() : camp->second.name));
    setText(*this, "nodeWindow/txtLine2", lang(16359));
    setText(*this, "nodeWindow/btnOK/txt", lang(35073));
    addClickByPath("nodeWindow/btnOK", [](engine::GameObject&) { uiMgr->closeUIConfig("UIDWzhengduoWin"); });
}

}  // namespace game
