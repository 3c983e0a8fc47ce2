/*
 * Opens alliance windows by key, but only those registered in UIConfig; for other keys runEntry is
 * called with an empty entry instead. It also switches dragging for a window's lists.
 */
#include "client/ui/alliance/allianceWindows.h"

#include "client/framework/UIConfig.h"
#include "client/framework/uiManager.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "platform/host/UIList.h"

namespace game::allianceWindows {

bool available(std::string_view key) {
    return UIConfig->find(key) != nullptr;
}

void open(std::string_view key, OpenArgs args) {
    if (!available(key)) {
        mainCityWidgets::runEntry({}, key);
        return;
    }
    uiMgr->openUI(key, true, std::move(args));
}

// The check comes before ask, so no request is sent whose reply could not be shown.
void askThenOpen(std::string_view key, const std::function<void()>& ask) {
    if (!available(key)) {
        mainCityWidgets::runEntry({}, key);
        return;
    }
    ask();
}

// Paths without a list are skipped.
void setListsScrollable(UIBase& window, std::initializer_list<std::string_view> paths, bool on) {
    for (std::string_view path : paths)
        if (auto* list = window.getCom<host::UIList>(path)) list->scrollable = on;
}

}  // namespace game::allianceWindows
