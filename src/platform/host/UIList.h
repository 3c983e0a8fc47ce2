#pragma once
// The host's scroll list (widget kind "UIList"). It draws data entries in cells copied from the
// template node (hidden itself) under the content node. Headless, every entry's cell is drawn:
// addItem shows it at once and clear or a removal gives it up.
//
// Callbacks (setProxy): "onItemShow" when a cell is drawn for an entry, "onItemHide" when the
// cell is given up, "onItemRefresh" on refresh(); each gets the item and the data it was added
// with. With an owner they run only while the owner lives.

#include "platform/engine/Components.h"

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct UIListItem {
    engine::GameObjectRef go;  // the cell
    int index = 0;             // position in the list, from 0
    std::any data;
};

class UIList : public engine::UIList {
public:
    using ItemHandler = std::function<void(UIListItem& item, const std::any& data)>;

    // name: "onItemShow", "onItemHide" or "onItemRefresh"; any other name is logged and ignored.
    void setProxy(std::weak_ptr<const void> owner, std::string_view name, ItemHandler handler);
    void setProxy(std::string_view name, ItemHandler handler) { setProxy({}, name, std::move(handler)); }

    void clear();
    // Appends an entry, draws its cell and returns the item (valid until clear()); nullptr when
    // the list has no template node (logged).
    UIListItem* addItem(std::any data);
    void refresh();
    std::size_t getItemCount() const { return items_.size(); }
    // nullptr when out of range.
    UIListItem* getItem(std::size_t position);
    void loopItems(const std::function<void(UIListItem& item, const std::any& data)>& fn);
    // Bring an item into view at once or scrolling; headless, both record it.
    void moveTo(const UIListItem& item) { viewIndex_ = item.index; }
    void slideTo(const UIListItem& item) { viewIndex_ = item.index; }
    void slideToEnd() { viewIndex_ = items_.empty() ? -1 : static_cast<int>(items_.size()) - 1; }
    // The item last brought into view; -1 none.
    int viewIndex() const { return viewIndex_; }

    std::unique_ptr<engine::Component> clone() const override;

private:
    struct Proxy {
        std::weak_ptr<const void> owner;
        bool hasOwner = false;
        ItemHandler handler;
    };
    void call(const Proxy& proxy, UIListItem& item);
    Proxy show_, hide_, refresh_;
    std::vector<std::unique_ptr<UIListItem>> items_;
    int viewIndex_ = -1;
};

}  // namespace host
