/*
 * Drives the tab list, the award boxes and the opening animation of a window passed in by the
 * caller. Nothing is kept here between calls: the window finds its nodes by path, and the boxes
 * stay in the caller's vector so that the next draw can unload them. The functions that touch
 * nodes return quietly when the one they need is absent.
 */
#include "client/ui/activitypacks/packPoster.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "client/ui/welfare/cellWidgets.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"

namespace game::packPoster {

void fillTabs(UIBase& window, std::string_view path, const std::vector<std::string>& names,
              std::function<void(std::size_t)> onSelect) {
    auto* list = window.getCom<host::UIList>(path);
    if (!list) return;
    list->clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        host::UIListItem* item = list->addItem(i);
        engine::GameObject* cell = item ? item->go.get() : nullptr;
        if (!cell) continue;
        cellWidgets::setTextAt(cell, "btnTab/txt", names[i]);
        cellWidgets::setTextAt(cell, "imgSelect/txt", names[i]);
        if (engine::GameObject* btn = cell->find("btnTab")) {
            // Drops the handler the button may already carry, so one click selects one tab.
            window.removeClick(btn);
            window.addClick(btn, [onSelect, i](engine::GameObject&) { onSelect(i); });
        }
    }
}

void markTabs(UIBase& window, std::string_view path, std::size_t selected) {
    auto* list = window.getCom<host::UIList>(path);
    if (!list) return;
    for (std::size_t i = 0; i < list->getItemCount(); ++i)
        cellWidgets::showAt(list->getItem(i)->go.get(), "imgSelect", i == selected);
}

void drawContents(UIBase& window, std::string_view path, std::int64_t prizeSid,
                  std::vector<UIBoxPtr>& boxes) {
    // The old boxes go before the node is looked up, so a missing node leaves the vector empty
    // instead of holding the previous prize.
    for (const UIBoxPtr& b : boxes) window.unloadAwardBox(b);
    boxes.clear();
    engine::GameObject* node = window.getObj(path);
    if (!node) return;
    for (const AwardItem& a : gameTools::analyzeAwardConfig(prizeSid))
        boxes.push_back(window.loadAwardBox(node, a.type, a.sid.value_or(0), a.num.value_or(0)));
}

void popOpen(UIBase& window, std::string_view tabs) {
    auto* list = window.getCom<host::UIList>(tabs);
    engine::GameObject* panel = window.getObj("nodeWindow");
    if (!panel) return;
    if (list) list->scrollable = false;
    panel->setScale({0, 0, 1});
    // The tween may finish after the window is gone, so its callback holds a weak pointer and its
    // own string copy of the path, as the view may no longer be valid by then.
    std::weak_ptr<UIBase> weak = window.weak_from_this();
    engine::tweens->sequence()
        .scale(*panel, engine::Vec3::one(), kPopTime, engine::Ease::OutSine)
        .target(*panel)
        .onComplete([weak, path = std::string(tabs)] {
            auto self = weak.lock();
            if (!self || !self->isOpen()) return;
            if (auto* l = self->getCom<host::UIList>(path)) l->scrollable = true;
        })
        .play();
}

std::string textOf(std::string_view id) {
    return rechargeWidgets::langOfText(id);
}

}  // namespace game::packPoster
