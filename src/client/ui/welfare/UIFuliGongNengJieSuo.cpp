/*
 * Shows the unlock rows of the welfare rules in two lists stacked in one scroll area, the locked
 * ones above the unlocked. start only installs how a cell is drawn and marks the panel open; the
 * rows are read in refresh, which runs when the tab is selected, so each visit rebuilds both lists
 * from the current state.
 */
#include "client/ui/welfare/UIFuliGongNengJieSuo.h"

#include "client/common/gameTools.h"
#include "client/gameData/welfare/welfareRules.h"
#include "client/ui/welfare/cellWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <string>

namespace game {

using cellWidgets::setTextAt;

GAME_REGISTER_WELFARE_PANEL(UIFuliGongNengJieSuo)

namespace {
constexpr std::string_view kLocked = "scroll/listWeiJieSuo";
constexpr std::string_view kUnlocked = "scroll/listJieSuo";
constexpr float kWidth = 700.0f;

}  // namespace

void UIFuliGongNengJieSuo::start(const OpenArgs& args) {
    data = rowArg(args);
    if (auto* list = getCom<host::UIList>(kLocked))
        list->setProxy(weak_from_this(), "onItemShow", [](host::UIListItem& item, const std::any& d) {
            // This form of any_cast throws on another type, so items must be added as exactly a
            // const config::Row pointer, as refresh does.
            const config::Row* row = std::any_cast<const config::Row*>(d);
            engine::GameObject* go = item.go.get();
            if (!go || !row) return;
            setTextAt(go, "txtName", lang(row->getInt("name")));
            // The closing colour tag is added here, so text 30414 has to bring the opening one.
            setTextAt(go, "txtCondition", lang(30414) + lang(row->getInt("desc")) + "</color>");
            setTextAt(go, "txtInfo", lang(30415) + lang(row->getInt("info")));
        });
    if (auto* list = getCom<host::UIList>(kUnlocked))
        list->setProxy(weak_from_this(), "onItemShow", [](host::UIListItem& item, const std::any& d) {
            const config::Row* row = std::any_cast<const config::Row*>(d);
            engine::GameObject* go = item.go.get();
            if (!go || !row) return;
            setTextAt(go, "txtName", lang(row->getInt("name")));
            setTextAt(go, "txtInfo", lang(30416) + lang(row->getInt("info")) + "</color>");
        });
    // Must come before activeRefresh, which does nothing while the panel is not open.
    uiState = EUIState::Open;
    // A panel built behind another tab stays unfilled until the hub selects it and calls
    // activeRefresh.
    if (isSelectedTab()) activeRefresh();
}

void UIFuliGongNengJieSuo::activeRefresh() {
    if (uiState == EUIState::Open) refresh();
}

void UIFuliGongNengJieSuo::refresh() {
    auto* locked = getCom<host::UIList>(kLocked);
    auto* unlocked = getCom<host::UIList>(kUnlocked);
    // The layout places one list by the height of the other, so both are needed.
    if (!locked || !unlocked) return;
    locked->clear();
    unlocked->clear();
    const welfareRules::UnlockLists lists = welfareRules::unlockLists();
    for (const config::Row* r : lists.locked) locked->addItem(r);
    for (const config::Row* r : lists.unlocked) unlocked->addItem(r);
    const float lockedHeight = welfareRules::lockedListHeight(lists.locked.size());
    const float unlockedHeight = welfareRules::unlockedListHeight(lists.unlocked.size());
    locked->gameObject().setSize({kWidth, lockedHeight});
    unlocked->gameObject().setSize({kWidth, unlockedHeight});
    // The locked section first, the unlocked one below it.
    locked->gameObject().setPosition({0.0f, 0.0f, 0.0f});
    // Down is negative: with a locked height of 300 the unlocked list starts at -300, and the
    // content is 300 plus the unlocked height.
    unlocked->gameObject().setPosition({0.0f, -lockedHeight, 0.0f});
    if (engine::GameObject* content = getObj("scroll"))
        content->setSize({kWidth, lockedHeight + unlockedHeight});
    locked->refresh();
    unlocked->refresh();
}

}  // namespace game
