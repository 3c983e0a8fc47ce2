#include "platform/host/UIList.h"

#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace host {

namespace {
bool hasOwnerRef(const std::weak_ptr<const void>& owner) {
    const std::weak_ptr<const void> none;
    return owner.owner_before(none) || none.owner_before(owner);
}

// The host's list replaces the engine's reader, so every prefab's list is this class.
const bool kListReader = (engine::ComponentTypes::registerDefault(
                              "UIList",
                              [](engine::FieldReader& r) -> std::unique_ptr<engine::Component> {
                                  auto list = std::make_unique<UIList>();
                                  r.text("content", list->contentPath);
                                  r.text("template", list->templatePath);
                                  if (!r.ok()) return nullptr;
                                  return list;
                              }),
                          true);
}  // namespace

std::unique_ptr<engine::Component> UIList::clone() const {
    auto copy = std::make_unique<UIList>();
    copy->contentPath = contentPath;
    copy->templatePath = templatePath;
    return copy;
}

void UIList::setProxy(std::weak_ptr<const void> owner, std::string_view name, ItemHandler handler) {
    Proxy proxy{owner, hasOwnerRef(owner), std::move(handler)};
    if (name == "onItemShow")
        show_ = std::move(proxy);
    else if (name == "onItemHide")
        hide_ = std::move(proxy);
    else if (name == "onItemRefresh")
        refresh_ = std::move(proxy);
    else
        engine::logError("UIList.setProxy: unknown callback " + std::string(name));
}

void UIList::call(const Proxy& proxy, UIListItem& item) {
    if (!proxy.handler || (proxy.hasOwner && proxy.owner.expired())) return;
    // Copy the handler: it may replace the proxy while it runs.
    const ItemHandler handler = proxy.handler;
    handler(item, item.data);
}

engine::GameObject* UIList::templateNode() const {
    return gameObject().find(templatePath);
}

void UIList::setView(int index) {
    viewRow_ = index;
}

void UIList::renumber() {
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->index = static_cast<int>(i);
}

namespace {
// A cell given up: hidden and taken out of the content at once (it neither draws nor is found
// by a path as a row), destroyed at the frame's destroy point (a click handler of the cell may be
// the one giving it up).
void giveUp(engine::GameObject* cell) {
    if (!cell) return;
    cell->setActive(false);
    cell->setParent(nullptr);
    engine::destroy(*cell);
}
}  // namespace

void UIList::clear() {
    auto items = std::move(items_);
    items_.clear();
    for (auto& item : items) {
        call(hide_, *item);
        giveUp(item->go.get());
    }
    if (engine::GameObject* tmpl = templateNode()) tmpl->setActive(false);
    setView(-1);
}

UIListItem* UIList::addItem(std::any data) {
    engine::GameObject* tmpl = templateNode();
    engine::GameObject* content = gameObject().find(contentPath);
    if (!tmpl || !content) {
        engine::logError("UIList " + gameObject().pathFrom() + ": no template \"" + templatePath +
                         "\" or content \"" + contentPath + "\"");
        return nullptr;
    }
    // The template stays as a hidden pattern; cells are its copies.
    tmpl->setActive(false);
    auto cell = engine::instantiate(*tmpl, content);
    if (!cell) return nullptr;
    cell->setActive(true);
    auto item = std::make_unique<UIListItem>();
    item->go = cell->ref();
    item->index = static_cast<int>(items_.size());
    item->data = std::move(data);
    UIListItem* raw = item.get();
    items_.push_back(std::move(item));
    call(show_, *raw);
    return raw;
}

void UIList::removeFirst(std::size_t n) {
    n = std::min(n, items_.size());
    if (n == 0) return;
    std::vector<std::unique_ptr<UIListItem>> gone(
        std::make_move_iterator(items_.begin()),
        std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(n)));
    items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(n));
    renumber();
    // The row in view moves up with the rows above it; a row in view that went leaves the view on
    // the first row kept.
    const int shift = static_cast<int>(n);
    if (items_.empty())
        setView(-1);
    else if (viewRow_ >= 0)
        setView(std::max(0, viewRow_ - shift));
    for (auto& item : gone) {
        call(hide_, *item);
        giveUp(item->go.get());
    }
}

UIListItem* UIList::recycleFirst(std::any data) {
    if (items_.empty()) return nullptr;
    std::unique_ptr<UIListItem> item = std::move(items_.front());
    items_.erase(items_.begin());
    call(hide_, *item);
    if (engine::GameObject* cell = item->go.get()) cell->setAsLastSibling();
    item->data = std::move(data);
    items_.push_back(std::move(item));
    renumber();
    if (viewRow_ > 0) setView(viewRow_ - 1);
    UIListItem* raw = items_.back().get();
    call(show_, *raw);
    return raw;
}

void UIList::refresh() {
    for (std::size_t i = 0; i < items_.size(); ++i) call(refresh_, *items_[i]);
}

UIListItem* UIList::getItem(std::size_t position) {
    return position < items_.size() ? items_[position].get() : nullptr;
}

UIListItem* UIList::itemOf(const engine::GameObject& cell) {
    for (auto& item : items_)
        if (item->go.get() == &cell) return item.get();
    return nullptr;
}

void UIList::loopItems(const std::function<void(UIListItem& item, const std::any& data)>& fn) {
    for (std::size_t i = 0; i < items_.size(); ++i) fn(*items_[i], items_[i]->data);
}

}  // namespace host
