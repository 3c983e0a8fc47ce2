#pragma once
// The welfare hub: one window with a strip of tabs, one tab and one welfare panel per open row of
// t_fuli (b_open "true"), in `index` order with claimed VIP reward rows last. Opened with the sid
// of the row to select first. It owns the strip, the title, which centre node shows and the
// panels' lives: every panel is built when the hub opens (through the panel registry, by the
// row's panelModule) and closed when the hub closes. A row whose panel class is not registered
// keeps its tab, logs, and shows its node empty.
//
// Mended against the plain reading: an opening sid without a row (the openers pass 103, which the
// table lacks) is logged and the first tab is selected, so the hub never shows an empty centre;
// a panel's events are registered again when its tab is selected again.

#include "client/dataConfig/ConfigTable.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace host {
struct UIListItem;
}

namespace game {

class WelfarePanel;

class UIFuli final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // Rebuilds the strip; builds the panels that do not exist yet (after a claim, too).
    void refresh();
    // The row's panel, built on the first call of an opening; nullptr when its class is not
    // registered (logged) or the row names no node.
    std::shared_ptr<WelfarePanel> instChildPanel(const config::Row& row);
    void onItemClicked(const config::Row& row);
    void disactiveAllCenterPanels();
    void update();
    void onRightBtnClick();
    void onLeftBtnClick();
    void onCloseClicked();
    // Redraws the shown strip items (highlight and red dots), without a rebuild.
    void refreshList();

    std::map<std::int64_t, std::shared_ptr<WelfarePanel>> uiTables;
    std::int64_t selectedSID = -1;
    std::vector<const config::Row*> t_sorted;
    std::function<void()> updateDelegate;

private:
    struct TabData {
        const config::Row* row = nullptr;
        std::shared_ptr<WelfarePanel> panel;
    };
    void onItemShow(host::UIListItem& item, const TabData& data);
    void onItemRefresh(host::UIListItem& item, const TabData& data);
    void closePanels();
    engine::GameObject* centre();
};

}  // namespace game
