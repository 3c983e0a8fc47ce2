/*
 * Rebuilds an award list from nothing on each call, passing the handle of every box it loads to
 * the caller's vector, which is only appended to, so a caller that refills must drop its old
 * handles itself.
 */
#include "client/ui/trade/tradeAwardList.h"

#include "platform/host/UIList.h"

namespace game::tradeAwardList {

void fill(UIBase& window, std::string_view path, const AwardList& awards, bool withAmounts,
          std::vector<UIBoxPtr>& boxes) {
    auto* list = window.getCom<host::UIList>(path);
    if (!list) return;
    list->clear();
    for (const AwardItem& a : awards) {
        host::UIListItem* cell = list->addItem(a);
        engine::GameObject* go = cell ? cell->go.get() : nullptr;
        if (!go) continue;
        // An award without an id or an amount is loaded with 0 in its place.
        boxes.push_back(window.loadAwardBox(go->find("nodeBox"), a.type, a.sid.value_or(0),
                                            withAmounts ? a.num.value_or(0) : 0, [](engine::GameObject&) {}));
    }
}

}  // namespace game::tradeAwardList
