#pragma once
// The host's tab group (widget kind "UITabs"). The tabs are the nodes of tabPaths under the tabs
// node, or its direct children when none are given, in index order. select(index) selects a tab
// and calls the "onSelect" handler with the tab item and its index; a player's tap on a tab that
// has a Button or Toggle selects it the same way.

#include "platform/engine/Components.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace host {

struct UITabItem {
    engine::GameObjectRef go;
    int index = 0;
};

class UITabs : public engine::UITabs {
public:
    using SelectHandler = std::function<void(UITabItem& tab, int index)>;

    // name must be "onSelect" (else logged and ignored).
    void setProxy(std::weak_ptr<const void> owner, std::string_view name, SelectHandler handler);
    void setProxy(std::string_view name, SelectHandler handler) { setProxy({}, name, std::move(handler)); }
    // Out of range: logged, nothing changes.
    void select(int index);
    int selectedIndex() const { return selected_; }
    int tabCount();

    std::unique_ptr<engine::Component> clone() const override;

private:
    void collect();
    std::vector<UITabItem> tabs_;
    bool collected_ = false;
    int selected_ = -1;
    std::weak_ptr<const void> owner_;
    bool hasOwner_ = false;
    SelectHandler handler_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace host
