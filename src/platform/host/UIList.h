#pragma once
// The host's scroll list (widget kind "UIList"). It draws data entries in cells copied from the
// template node (hidden itself, also while the list is empty) under the content node. Headless,
// every entry's cell is drawn: addItem shows it at once and clear or a removal gives it up (hidden
// at once, destroyed at the frame's destroy point).
//
// The scroll position is the row in view (viewIndex, -1 none; the console's tree shows it as
// "row=<i>"). Rows added below it leave it where it is; rows removed above it move it up with the
// row it shows, so the reader keeps their place.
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
    // Appends an entry, draws its cell and returns the item (valid until clear() or its
    // removal); nullptr when the list has no template node (logged).
    UIListItem* addItem(std::any data);
    // Gives up the first n entries (all of them when there are fewer).
    void removeFirst(std::size_t n);
    // Moves the first entry's cell to the end for a new entry with data: the item keeps its
    // cell and object, its data and index change ("onItemHide" for the old data, "onItemShow"
    // for the new one). A list that trims its oldest rows as new ones come reuses their cells so.
    // nullptr when the list is empty.
    UIListItem* recycleFirst(std::any data);
    void refresh();
    std::size_t getItemCount() const { return items_.size(); }
    // nullptr when out of range.
    UIListItem* getItem(std::size_t position);
    // The entry drawn in that cell, or nullptr.
    UIListItem* itemOf(const engine::GameObject& cell);
    void loopItems(const std::function<void(UIListItem& item, const std::any& data)>& fn);
    // Bring an item into view at once or scrolling; headless, both record it.
    void moveTo(const UIListItem& item) { setView(item.index); }
    void slideTo(const UIListItem& item) { setView(item.index); }
    void slideToEnd() { setView(items_.empty() ? -1 : static_cast<int>(items_.size()) - 1); }
    // The item last brought into view; -1 none.
    int viewIndex() const { return viewRow_; }
    // The view stands at the last row (or the list is empty).
    bool atEnd() const { return items_.empty() || viewRow_ >= static_cast<int>(items_.size()) - 1; }

    std::unique_ptr<engine::Component> clone() const override;

private:
    struct Proxy {
        std::weak_ptr<const void> owner;
        bool hasOwner = false;
        ItemHandler handler;
    };
    void call(const Proxy& proxy, UIListItem& item);
    void setView(int index);
    engine::GameObject* templateNode() const;
    void renumber();
    Proxy show_, hide_, refresh_;
    std::vector<std::unique_ptr<UIListItem>> items_;
};

}  // namespace host
