#pragma once
// A welfare panel: the content of one tab of the welfare hub, built for one open t_fuli row and
// laid on the hub's node that the row names. The hub owns the tab strip and the panels' lives; a
// panel owns its content, its requests and its tab's red dot.
//
// How a hub hosts a panel (one a row of t_fuli, in strip order, at every opening):
//
//   std::shared_ptr<UIFuliPanel> panel = makeFuliPanel(row.getText("panelModule"));
//   panel->uiObject = centre->find(row.getText("rootNodeName"))->ref();
//   panel->script = hubScript;             // the hub's CUIBase: the panel's clicks go through it
//   panel->data = &row;
//   panel->start(makeArgs(&row));          // once per opening, right after construction
//   ...
//   panel->activeRefresh();                // each time its tab becomes selected (uiState Open)
//   panel->shouldDisplayRed();             // whenever the tab item is drawn
//   eventMgr->remByUniqueId(id) for each id of panel->eventIDList when the tab is left
//   panel->close();                        // when the hub closes, however it closes
//
// A panel finds its hub through FuliHost (the hub window implements it) by the key "UIFuli".
// Leaving a tab drops the panel's registrations; a panel selected again registers them again in
// activeRefresh, so it keeps answering its events. A panel removes only its own earlier
// registrations, never another window's handlers of the same key.

#include "client/dataConfig/ConfigTable.h"
#include "client/ui/UIBase.h"

#include <functional>
#include <memory>
#include <string_view>

namespace game {

// What a panel uses of the welfare hub.
class FuliHost {
public:
    virtual ~FuliHost() = default;
    // The sid of the selected row; -1 before the first selection of an opening.
    virtual int fuliSelectedSID() const = 0;
    // Rebuilds the tab strip (after a claim).
    virtual void refresh() = 0;
    // Redraws the strip's shown items: highlight and red dots, no rebuild.
    virtual void refreshTabs() = 0;
};

class UIFuliPanel : public UIBase {
public:
    // The row, also given as the first open argument of start (a const config::Row*).
    const config::Row* data = nullptr;

    // Binds the panel; sets uiState Open; draws at once when the hub has this row selected.
    void start(const OpenArgs& args) override;
    // The tab became selected: registers the panel's events again when the hub dropped them, then
    // draws.
    virtual void activeRefresh();
    // The tab's red dot; none by default.
    virtual bool shouldDisplayRed() const { return false; }

    // The open hub, or nullptr.
    static FuliHost* host();
    int sid() const;

protected:
    // The panel's own start after data is set (find widgets, bind clicks).
    virtual void startPanel() {}
    // Registers the panel's events; called by start and again by activeRefresh after a leave.
    virtual void registerPanelEvents() {}
    // Draws the content.
    virtual void refreshPanel() {}
    // Registers one event under key, dropping only this panel's earlier registration of it.
    void registerOwn(int key, std::function<void()> handler);

private:
    std::vector<std::pair<int, int>> own_;  // key, registration id
};

using FuliPanelFactory = std::function<std::shared_ptr<UIFuliPanel>()>;
// The panel class of a panelModule name; nullptr (logged) for a name no class registered.
std::shared_ptr<UIFuliPanel> makeFuliPanel(std::string_view panelModule);
bool registerFuliPanel(std::string_view panelModule, FuliPanelFactory factory);

}  // namespace game

#define GAME_REGISTER_FULI_PANEL(Cls)                                       \
    static const bool kRegisterFuliPanel_##Cls = ::game::registerFuliPanel( \
        #Cls, []() -> std::shared_ptr<::game::UIFuliPanel> { return std::make_shared<Cls>(); })
