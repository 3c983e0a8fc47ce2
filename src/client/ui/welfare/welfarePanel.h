#pragma once
// The welfare panel: one tab's content inside the welfare hub UIFuli, built by the hub for an
// open row of t_fuli and laid on the hub's node that the row names. And the registry that makes
// panels by the row's panelModule name, so that each panel registers itself beside its own code:
//
//     GAME_REGISTER_WELFARE_PANEL(UIFuliQianDao)   // in UIFuliQianDao.cpp
//
// A panel's life (the hub drives it; docs/welfare.md):
// - the hub sets uiObject (the row's node), script (the hub's own window component) and data
//   (the row), then calls start(makeArgs(row)) once per opening; start binds clicks, calls
//   registerPanelEvents(), sets uiState to Open and, when the hub's selectedSID is the row's
//   sid, calls activeRefresh();
// - activeRefresh() draws, at every selection of the tab while uiState is Open;
// - shouldDisplayRed() is asked whenever the tab item is drawn (false: no dot);
// - leaving the tab removes the panel's own registrations (eventIDList); selecting it again calls
//   registerPanelEvents() again, so a panel follows its events whenever its tab is shown again;
// - the hub closes every panel when it closes, however it closes.
// A panel either overrides start itself or keeps the default one and overrides startPanel().

#include "client/dataConfig/ConfigTable.h"
#include "client/ui/UIBase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class UIFuli;

class WelfarePanel : public UIBase {
public:
    const config::Row* data = nullptr;  // the t_fuli row

    // The start of a panel that only binds its widgets first: takes the row, runs startPanel(),
    // registers the events, opens and draws when its tab is the selected one.
    void start(const OpenArgs& args) override;
    virtual void activeRefresh() {}
    virtual bool shouldDisplayRed() { return false; }
    // The panel's event registrations; run by start and again at every later selection of the
    // tab (the hub removed the earlier ones when the tab was left).
    virtual void registerPanelEvents() {}

    // The row's sid, 0 without a row.
    std::int64_t sid() const { return data ? data->key() : 0; }
    // The row given to start, or nullptr (logged).
    static const config::Row* rowArg(const OpenArgs& args);
    // The hub while it exists (it is a singleton: always, once the registry is built).
    static std::shared_ptr<UIFuli> hub();
    // Whether the hub's selected row is this panel's (start's last step asks it).
    bool isSelectedTab() const;
    // Registers for an event, first removing this panel's own earlier registration under that key
    // (never another window's handlers).
    void registerPanelEvent(int eventKey, std::function<void(const EventParams&)> handler);
    // Closes the panel without detaching the hub's window component, which the panel only borrows.
    void closePanel();

protected:
    // The panel's own first step in the default start (find widgets, bind clicks).
    virtual void startPanel() {}

private:
    std::map<int, int> ownIds_;  // event key -> this panel's registration id
};

using WelfarePanelFactory = std::function<std::shared_ptr<WelfarePanel>()>;

// The panels by class name (t_fuli's panelModule). Filled during static initialisation.
class WelfarePanelRegistry {
public:
    static bool add(std::string name, WelfarePanelFactory factory);
    // A new panel of that class, or nullptr when no panel registered under the name.
    static std::shared_ptr<WelfarePanel> create(std::string_view name);
    static bool has(std::string_view name);
};

}  // namespace game

#define GAME_WELFARE_PANEL_CONCAT2(a, b) a##b
#define GAME_WELFARE_PANEL_CONCAT(a, b) GAME_WELFARE_PANEL_CONCAT2(a, b)
// Registers the panel class under its own name.
#define GAME_REGISTER_WELFARE_PANEL(Class)                               \
    static const bool GAME_WELFARE_PANEL_CONCAT(kWelfarePanel_, Class) = \
        ::game::WelfarePanelRegistry::add(#Class, [] { return std::make_shared<Class>(); });
// Registers the panel class under a module name that differs from the class name (the year
// card's module "UIFuliNianka" is the class UIFuliNianKa).
#define GAME_REGISTER_WELFARE_PANEL_AS(Class, moduleName)                \
    static const bool GAME_WELFARE_PANEL_CONCAT(kWelfarePanel_, Class) = \
        ::game::WelfarePanelRegistry::add(moduleName, [] { return std::make_shared<Class>(); });
