/*
 * Keeps the table of panel classes by module name and the common life of a panel. Registrations
 * fill the table and makeFuliPanel builds from it; start then binds the row, and activeRefresh
 * draws on each later selection. own_ remembers which entries of eventIDList came from
 * registerOwn, which is how a panel notices that the hub dropped them.
 */
#include "client/ui/recharge/UIFuliPanel.h"

#include "client/common/gameTools.h"
#include "client/framework/eventManager.h"
#include "client/framework/uiManager.h"

#include <algorithm>
#include <map>
#include <string>

namespace game {

namespace {
std::map<std::string, FuliPanelFactory, std::less<>>& factories() {
    // A local static is built on first use, so registrations that run during static initialisation
    // in other source files find it ready whatever their order.
    static std::map<std::string, FuliPanelFactory, std::less<>> f;
    return f;
}
}  // namespace

bool registerFuliPanel(std::string_view panelModule, FuliPanelFactory factory) {
    factories()[std::string(panelModule)] = std::move(factory);
    return true;
}

std::shared_ptr<UIFuliPanel> makeFuliPanel(std::string_view panelModule) {
    auto it = factories().find(panelModule);
    if (it == factories().end()) {
        gameTools::logError("welfare panel " + std::string(panelModule) + " has no class");
        return nullptr;
    }
    return it->second();
}

FuliHost* UIFuliPanel::host() {
    const std::shared_ptr<UIBase> hub = uiMgr->getUI("UIFuli");
    if (!hub || !hub->isOpen()) return nullptr;
    return dynamic_cast<FuliHost*>(hub.get());
}

int UIFuliPanel::sid() const {
    return data ? static_cast<int>(data->key()) : -1;
}

void UIFuliPanel::start(const OpenArgs& args) {
    if (!args.empty())
        if (const auto* row = std::any_cast<const config::Row*>(&args[0])) data = *row;
    startPanel();
    registerPanelEvents();
    uiState = EUIState::Open;
    FuliHost* hub = host();
    // Without a row sid() is -1, the same as the hub's answer before any selection, so data is
    // tested too.
    if (hub && data && hub->fuliSelectedSID() == sid()) refreshPanel();
}

void UIFuliPanel::activeRefresh() {
    // The hub empties eventIDList when the player leaves the tab; without this the panel would no
    // longer hear its purchase or state events after it is selected again.
    const bool dropped = std::none_of(own_.begin(), own_.end(), [this](const auto& o) {
        return std::find(eventIDList.begin(), eventIDList.end(), o.second) != eventIDList.end();
    });
    if (dropped) registerPanelEvents();
    refreshPanel();
}

void UIFuliPanel::registerOwn(int key, std::function<void()> handler) {
    for (auto it = own_.begin(); it != own_.end();) {
        if (it->first == key) {
            eventMgr->remByUniqueId(it->second);
            eventIDList.erase(std::remove(eventIDList.begin(), eventIDList.end(), it->second),
                              eventIDList.end());
            it = own_.erase(it);
        } else {
            ++it;
        }
    }
    const std::size_t before = eventIDList.size();
    registerEvent(key, this, [h = std::move(handler)](const EventParams&) { h(); });
    // The id is taken only if the list grew; otherwise back() would be some other registration's
    // id.
    if (eventIDList.size() > before) own_.emplace_back(key, eventIDList.back());
}

}  // namespace game
