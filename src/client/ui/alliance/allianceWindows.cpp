#include "client/ui/alliance/allianceWindows.h"

#include "client/framework/UIConfig.h"
#include "client/framework/uiManager.h"
#include "client/ui/mainCity/mainCityWidgets.h"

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

void askThenOpen(std::string_view key, const std::function<void()>& ask) {
    if (!available(key)) {
        mainCityWidgets::runEntry({}, key);
        return;
    }
    ask();
}

}  // namespace game::allianceWindows
