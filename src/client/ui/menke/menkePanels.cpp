/*
 * Pairs a panel's active flag with the scale tween of its inner window node: opening activates the
 * panel before the tween starts, closing waits for the tween's callback to deactivate it.
 */
#include "client/ui/menke/menkePanels.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/ui/UIBase.h"
#include "client/ui/mainCity/mainCityWidgets.h"

namespace game::menkePanels {

void show(UIBase& owner, std::string_view panel, std::string_view popNode) {
    mainCityWidgets::setShown(owner, panel, true);
    if (engine::GameObject* node = owner.getObj(popNode)) scaleNode(true, *node);
}

void hideAnimated(UIBase& owner, std::string_view panel, std::string_view popNode) {
    engine::GameObject* node = owner.getObj(popNode);
    if (!node) {
        mainCityWidgets::setShown(owner, panel, false);
        return;
    }
    // The callback can run after the window is gone, so it captures a weak pointer and its own
    // copy of the name, as the view's characters may not outlive this call.
    scaleNode(false, *node, [w = owner.weak_from_this(), panel = std::string(panel)] {
        if (auto self = w.lock(); self && self->isOpen()) mainCityWidgets::setShown(*self, panel, false);
    });
}

std::string itemName(std::int64_t sid) {
    const config::Row* row = t_item[sid];
    return row ? lang(row->getInt("nameid")) : std::string();
}

std::string itemIcon(std::int64_t sid) {
    const config::Row* row = t_item[sid];
    return row ? std::string(row->getText("icon")) : std::string();
}

}  // namespace game::menkePanels
