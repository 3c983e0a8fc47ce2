/*
 * Gives the hub windows null-tolerant helpers for nodes and labels, plus two ways to start a
 * feature: through an optional entry or behind a gate. The node helpers build on node, which
 * returns null after logging a missing path.
 */
#include "client/ui/mainCity/mainCityWidgets.h"

#include "client/common/gameTools.h"
#include "client/common/systemOpen.h"
#include "client/framework/uiManager.h"

namespace game::mainCityWidgets {

engine::GameObject* node(UIBase& window, std::string_view path) {
    engine::GameObject* found = window.getObj(path);
    if (!found) window.getCom(path, UICom::Text);  // logs the missing node
    return found;
}

bool setShown(UIBase& window, std::string_view path, bool shown) {
    engine::GameObject* found = node(window, path);
    // Nodes already in the wanted state are left alone, so repeated redraws cause no needless
    // activation changes.
    if (found && found->activeSelf() != shown) found->setActive(shown);
    return found != nullptr;
}

void setText(UIBase& window, std::string_view path, const std::string& text) {
    if (auto* label = window.getCom<engine::Text>(path)) label->text = text;
}

void runEntry(const std::function<void()>& entry, std::string_view what) {
    if (entry) {
        entry();
        return;
    }
    gameTools::logWarning(std::string(what) + " is not in this client yet");
    alert(kNotYet);
}

void openBehindGate(std::int64_t gate, std::string_view window) {
    // A closed gate ends here, before the window is requested.
    if (!gameTools::checkSystemIsOpen(gate)) return;
    uiMgr->openUI(window, true);
}

}  // namespace game::mainCityWidgets
