/*
 * Lists the rows of t_miracle with the count that the player's VIP level gives for each. start
 * binds the cell handler, and refresh empties the list and adds the rows again, so a new level
 * shows at the next refresh.
 */
#include "client/ui/welfare/UIFuliShenJi.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/welfare/welfareRules.h"
#include "client/ui/welfare/cellWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <string>

namespace game {

using cellWidgets::setTextAt;

GAME_REGISTER_WELFARE_PANEL(UIFuliShenJi)

void UIFuliShenJi::start(const OpenArgs& args) {
    data = rowArg(args);
    if (auto* list = getCom<host::UIList>("list")) {
        list->setProxy(weak_from_this(), "onItemShow", [](host::UIListItem& item, const std::any& d) {
            const config::Row* row = std::any_cast<const config::Row*>(d);
            engine::GameObject* go = item.go.get();
            if (!go || !row) return;
            const std::int64_t count =
                welfareRules::miracleCount(t_vip[gameDataManager->getPlayerVipLv()], row->key());
            setTextAt(go, "txtTitle", lang(30103, lang(row->getInt("name"))));
            setTextAt(go, "txtCount", lang(30421) + std::to_string(count) + lang(30521));
            // The closing colour tag is added here, so the opening one has to come from the
            // language texts before it.
            setTextAt(go, "txtDesc", lang(30422) + lang(row->getInt("desc")) + "</color>");
        });
    }
    uiState = EUIState::Open;
    if (isSelectedTab()) activeRefresh();
}

void UIFuliShenJi::activeRefresh() {
    if (uiState == EUIState::Open) refresh();
}

void UIFuliShenJi::refresh() {
    auto* list = getCom<host::UIList>("list");
    if (!list) return;
    list->clear();
    // The list holds pointers into the table, not copies, and the handler casts to exactly this
    // pointer type.
    for (const config::Row& row : t_miracle->rows()) list->addItem(&row);
}

}  // namespace game
