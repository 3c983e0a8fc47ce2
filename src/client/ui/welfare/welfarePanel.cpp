/*
 * Makes panels by name and gives them their common steps. Panels add a factory to the registry,
 * from which create builds a new one; the default start then takes the row, registers the events,
 * opens and draws.
 */
#include "client/ui/welfare/welfarePanel.h"

#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/ui/welfare/UIFuli.h"

#include <map>

namespace game {

namespace {
// Built at its first use, because registrations run during static initialisation, whose order
// across source files is not fixed.
std::map<std::string, WelfarePanelFactory, std::less<>>& factories() {
    static std::map<std::string, WelfarePanelFactory, std::less<>> table;
    return table;
}
}  // namespace

bool WelfarePanelRegistry::add(std::string name, WelfarePanelFactory factory) {
    factories()[std::move(name)] = std::move(factory);
    return true;
}

std::shared_ptr<WelfarePanel> WelfarePanelRegistry::create(std::string_view name) {
    auto it = factories().find(name);
    // An empty factory also gives nullptr, although has() would report its name.
    return it == factories().end() || !it->second ? nullptr : it->second();
}

bool WelfarePanelRegistry::has(std::string_view name) {
    return factories().count(name) != 0;
}

const config::Row* WelfarePanel::rowArg(const OpenArgs& args) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing.
    const config::Row* const* row = args.empty() ? nullptr : std::any_cast<const config::Row*>(&args[0]);
    if (!row || !*row) {
        gameTools::logError("welfare panel: started without its t_fuli row");
        return nullptr;
    }
    return *row;
}

void WelfarePanel::start(const OpenArgs& args) {
    data = rowArg(args);
    startPanel();
    registerPanelEvents();
    uiState = EUIState::Open;
    if (isSelectedTab()) activeRefresh();
}

std::shared_ptr<UIFuli> WelfarePanel::hub() {
    return uiMgr->getUIAs<UIFuli>("UIFuli");
}

bool WelfarePanel::isSelectedTab() const {
    auto h = hub();
    return h && data && h->selectedSID == data->key();
}

void WelfarePanel::registerPanelEvent(int eventKey, std::function<void(const EventParams&)> handler) {
    // Only this panel's own id: the event manager's other handlers under the key stay.
    if (auto it = ownIds_.find(eventKey); it != ownIds_.end()) {
        eventMgr->remByUniqueId(it->second);
        std::erase(eventIDList, it->second);
        ownIds_.erase(it);
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    registerEvent(eventKey, this, [weak, handler = std::move(handler)](const EventParams& p) {
        auto self = weak.lock();
        if (self && self->uiState == EUIState::Open && handler) handler(p);
    });
    // The new id is read from the end of the list, so this relies on registerEvent appending it
    // there.
    if (!eventIDList.empty()) ownIds_[eventKey] = eventIDList.back();
}

void WelfarePanel::closePanel() {
    script = nullptr;
    close();
}

}  // namespace game
