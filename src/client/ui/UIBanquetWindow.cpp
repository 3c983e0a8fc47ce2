/*
 * Wraps one node of an owner window's prefab as a panel that opens and closes with an optional pop
 * and hands lookups, clicks and events on to that owner. The constructor stores the node and hides
 * it, so a panel starts closed; open and close then drive isOpen, the hooks and the node's
 * visibility. Callbacks pass through bind or registerEvent, which check through a weak pointer
 * that a shared panel still lives before calling back. That check relies on shared ownership being
 * in place by the time a callback is bound.
 */
#include "client/ui/UIBanquetWindow.h"

#include "client/common/gameTools.h"
#include "platform/host/UIList.h"

#include <utility>

namespace game {

UIBanquetWindow::UIBanquetWindow(UIBase& parentWindow, engine::GameObject* rootNode, bool scaleableFlag,
                                 std::string_view popPath)
    : parent(parentWindow), scaleable(scaleableFlag) {
    // With no node, root and scaleNode stay empty, yet the object remains usable: open and close
    // still run their hooks and change isOpen, they just have nothing to show or pop.
    if (!rootNode) {
        gameTools::logError("UIBanquetWindow: no panel node in " + parent.uiName);
        return;
    }
    root = rootNode->ref();
    scaleNode = root;
    if (!popPath.empty()) {
        if (engine::GameObject* pop = rootNode->find(popPath))
            scaleNode = pop->ref();
        else
            // The panel pops as a whole rather than not at all.
            gameTools::logError(missingPopNodeText(popPath, rootNode->name()));
    }
    rootNode->setActive(false);
}

std::string UIBanquetWindow::missingPopNodeText(std::string_view path, std::string_view panel) {
    return "node " + std::string(path) + " not exist when scale panel " + std::string(panel);
}

// onOpen runs before the node is activated, so a panel opened from hidden can fill itself before
// it is shown. isOpen is already true inside the hook.
void UIBanquetWindow::open(OpenArgs args) {
    isOpen = true;
    onOpen(args);
    engine::GameObject* node = root.get();
    if (!node) return;
    node->setActive(true);
    // The member scaleNode hides the free function of the same name, so the call needs its game::
    // prefix.
    if (scaleable)
        if (engine::GameObject* pop = scaleNode.get()) game::scaleNode(true, *pop);
}

void UIBanquetWindow::close(OpenArgs args) {
    // finish keeps its own copy of args because with a pop it runs after close has returned.
    // onClose comes first, so the hook still finds the node in place and isOpen true.
    auto finish = [this, args] {
        onClose(args);
        if (engine::GameObject* node = root.get()) node->setActive(false);
        isOpen = false;
    };
    engine::GameObject* pop = scaleNode.get();
    if (!scaleable || !pop) {
        finish();
        return;
    }
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    // An expired weak pointer alone cannot tell a destroyed panel from one that no shared_ptr ever
    // owned. Recording ownership now lets the callback skip the first case and still finish the
    // second.
    const bool owned = !weak.expired();
    game::scaleNode(false, *pop, [weak, owned, finish] {
        if (owned && weak.expired()) return;  // the panel is gone
        finish();
    });
}

// A null node means the panel's root, so paths are resolved inside the panel and not from the top
// of the owner's prefab.
engine::GameObject* UIBanquetWindow::getObj(std::string_view path, engine::GameObject* node) const {
    return parent.getObj(path, node ? node : root.get());
}

engine::Component* UIBanquetWindow::getCom(std::string_view path, std::string_view kind,
                                           engine::GameObject* node) {
    return parent.getCom(path, kind, node ? node : root.get());
}

// The typed getters return null both when getCom finds nothing and when the component found has
// another type, so callers test the result.
engine::Text* UIBanquetWindow::getText(std::string_view path, engine::GameObject* node) {
    return dynamic_cast<engine::Text*>(getCom(path, UICom::Text, node));
}
engine::Image* UIBanquetWindow::getImage(std::string_view path, engine::GameObject* node) {
    return dynamic_cast<engine::Image*>(getCom(path, UICom::Image, node));
}
host::UIList* UIBanquetWindow::getList(std::string_view path, engine::GameObject* node) {
    return dynamic_cast<host::UIList*>(getCom(path, UICom::UIList, node));
}
engine::Toggle* UIBanquetWindow::getToggle(std::string_view path, engine::GameObject* node) {
    return dynamic_cast<engine::Toggle*>(getCom(path, UICom::Toggle, node));
}

std::function<void()> UIBanquetWindow::bind(std::function<void(UIBanquetWindow&)> callback) {
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    // weak_from_this is also empty while a constructor runs, so a callback bound there takes this
    // unguarded branch even if make_shared is building the panel.
    if (weak.expired()) {
        // Not made with make_shared: the owner's open-check is the only guard left.
        return [this, callback = std::move(callback)] {
            if (callback) callback(*this);
        };
    }
    // The lock holds the panel for the whole call, so a callback that drops the owner's last
    // pointer to it does not destroy it midway.
    return [weak, callback = std::move(callback)] {
        if (auto self = weak.lock(); self && callback) callback(*self);
    };
}

void UIBanquetWindow::addClick(engine::GameObject* node, std::function<void(UIBanquetWindow&)> callback) {
    auto call = bind(std::move(callback));
    parent.addClick(node, [call](engine::GameObject&) { call(); });
}

void UIBanquetWindow::addClickByPath(std::string_view path, std::function<void(UIBanquetWindow&)> callback,
                                     engine::GameObject* node) {
    auto call = bind(std::move(callback));
    parent.addClickByPath(
        path, [call](engine::GameObject&) { call(); }, node ? node : root.get());
}

void UIBanquetWindow::removeClick(engine::GameObject* node) {
    parent.removeClick(node);
}

void UIBanquetWindow::addToggleClick(engine::GameObject* node,
                                     std::function<void(UIBanquetWindow&)> callback) {
    auto call = bind(std::move(callback));
    parent.addToggleValueChange(node, [call](engine::GameObject&, bool) { call(); });
}

void UIBanquetWindow::registerEvent(int key,
                                    std::function<void(UIBanquetWindow&, const EventParams&)> callback) {
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    const bool owned = !weak.expired();
    parent.registerEvent(key, this,
                         [this, weak, owned, callback = std::move(callback)](const EventParams& p) {
                             if (owned && weak.expired()) return;
                             if (callback) callback(*this, p);
                         });
}

}  // namespace game
