#include "platform/host/UIList.h"

#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Log.h"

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

void UIList::clear() {
    auto items = std::move(items_);
    items_.clear();
    for (auto& item : items) {
        call(hide_, *item);
        if (engine::GameObject* cell = item->go.get()) engine::destroy(*cell);
    }
    viewIndex_ = -1;
}

UIListItem* UIList::addItem(std::any data) {
    engine::GameObject* tmpl = gameObject().find(templatePath);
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

void UIList::refresh() {
    for (std::size_t i = 0; i < items_.size(); ++i) call(refresh_, *items_[i]);
}

UIListItem* UIList::getItem(std::size_t position) {
    return position < items_.size() ? items_[position].get() : nullptr;
}

void UIList::loopItems(const std::function<void(UIListItem& item, const std::any& data)>& fn) {
    for (std::size_t i = 0; i < items_.size(); ++i) fn(*items_[i], items_[i]->data);
}

}  // namespace host
