/*
 * Registers a reader that builds the tab group from a prefab's fields, and drives the selection of
 * its tabs. The tab nodes are looked up late, on the first setProxy, select or tabCount, and taps
 * are heard only from then on. A tap and a direct call both end in select, which records the
 * index, sets the toggles and calls the handler while its owner lives.
 */
#include "platform/host/UITabs.h"

#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Log.h"

#include <utility>

namespace host {

namespace {
// An owner never given and one that has died both report expired(); only the first orders equal to
// an empty weak_ptr, and it means no lifetime limit.
bool hasOwnerRef(const std::weak_ptr<const void>& owner) {
    const std::weak_ptr<const void> none;
    return owner.owner_before(none) || none.owner_before(owner);
}

const bool kTabsReader = (engine::ComponentTypes::registerDefault(
                              "UITabs",
                              [](engine::FieldReader& r) -> std::unique_ptr<engine::Component> {
                                  auto tabs = std::make_unique<UITabs>();
                                  r.texts("tabs", tabs->tabPaths);
                                  if (!r.ok()) return nullptr;
                                  return tabs;
                              }),
                          true);
}  // namespace

std::unique_ptr<engine::Component> UITabs::clone() const {
    auto copy = std::make_unique<UITabs>();
    copy->tabPaths = tabPaths;
    return copy;
}

void UITabs::collect() {
    if (collected_) return;
    collected_ = true;
    std::vector<engine::GameObject*> nodes;
    if (tabPaths.empty()) {
        for (const auto& c : gameObject().children()) nodes.push_back(c.get());
    } else {
        for (const auto& p : tabPaths) {
            engine::GameObject* n = gameObject().find(p);
            if (!n) {
                engine::logError("UITabs " + gameObject().pathFrom() + ": no tab \"" + p + "\"");
                continue;
            }
            nodes.push_back(n);
        }
    }
    // The listeners sit on the tab nodes and may outlast this component, so they hold a weak flag
    // and a node reference instead of this.
    std::weak_ptr<bool> alive = alive_;
    for (engine::GameObject* n : nodes) {
        // Counted from the tabs found, so a missing path leaves no gap: with the second of three
        // missing, the third gets index 1.
        const int index = static_cast<int>(tabs_.size());
        tabs_.push_back({n->ref(), index});
        engine::GameObjectRef self = gameObject().ref();
        auto onTap = [alive, self, index] {
            auto flag = alive.lock();
            engine::GameObject* node = self.get();
            if (!flag || !*flag || !node) return;
            if (auto* tabs = node->getComponent<UITabs>()) tabs->select(index);
        };
        if (auto* b = n->getComponent<engine::Button>())
            b->onClick.addListener(onTap);
        else if (auto* t = n->getComponent<engine::Toggle>())
            t->onValueChanged.addListener([onTap](bool on) {
                if (on) onTap();
            });
    }
}

int UITabs::tabCount() {
    collect();
    return static_cast<int>(tabs_.size());
}

void UITabs::setProxy(std::weak_ptr<const void> owner, std::string_view name, SelectHandler handler) {
    if (name != "onSelect") {
        engine::logError("UITabs.setProxy: unknown callback " + std::string(name));
        return;
    }
    collect();
    owner_ = owner;
    hasOwner_ = hasOwnerRef(owner);
    handler_ = std::move(handler);
}

void UITabs::select(int index) {
    collect();
    if (index < 0 || index >= static_cast<int>(tabs_.size())) {
        engine::logError("UITabs " + gameObject().pathFrom() + ": no tab " + std::to_string(index));
        return;
    }
    selected_ = index;
    // A toggle group shows the selected tab on.
    for (auto& tab : tabs_) {
        // Without notify, since a change event would run the tap listener and enter select again.
        if (engine::GameObject* n = tab.go.get())
            if (auto* t = n->getComponent<engine::Toggle>()) t->setIsOnWithoutNotify(tab.index == index);
    }
    if (!handler_ || (hasOwner_ && owner_.expired())) return;
    // The handler may call setProxy and replace handler_ while it runs, so a copy is called.
    const SelectHandler handler = handler_;
    handler(tabs_[static_cast<std::size_t>(index)], index);
}

}  // namespace host
