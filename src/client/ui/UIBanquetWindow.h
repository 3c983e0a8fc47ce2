#pragma once
// The base of the panels that one window holds inside its prefab (banquet, academy, in-laws):
// a panel wraps one node of the owner's prefab, opens and closes it with an optional pop, and
// forwards lookup, click binding and event registration to the owning window, so everything a
// panel binds lives and ends with that window. A panel has no teardown of its own: closing it
// only hides it. Make panels with std::make_shared (their bindings then hold them weakly).

#include "client/ui/UIBase.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace host {
class UIList;
}

namespace game {

class UIBanquetWindow : public std::enable_shared_from_this<UIBanquetWindow> {
public:
    // Keeps the owner and the node, picks the pop node (the node at popPath under root when
    // given and found, else root; a path that names no node is logged) and hides root.
    UIBanquetWindow(UIBase& parent, engine::GameObject* root, bool scaleable = false,
                    std::string_view popPath = {});
    virtual ~UIBanquetWindow() = default;
    UIBanquetWindow(const UIBanquetWindow&) = delete;
    UIBanquetWindow& operator=(const UIBanquetWindow&) = delete;

    // ---- hooks (the base ones do nothing)
    virtual void onCreate(UIBase& /*parent*/, UIBanquetWindow& /*panel*/) {}
    virtual void onOpen(const OpenArgs& /*args*/) {}
    virtual void onClose(const OpenArgs& /*args*/) {}

    void open(OpenArgs args = {});
    // With a pop: onClose, hiding and isOpen false come when the pop ends.
    void close(OpenArgs args = {});

    engine::GameObject* getObj(std::string_view path, engine::GameObject* node = nullptr) const;
    engine::Component* getCom(std::string_view path, std::string_view kind,
                              engine::GameObject* node = nullptr);
    engine::Text* getText(std::string_view path, engine::GameObject* node = nullptr);
    engine::Image* getImage(std::string_view path, engine::GameObject* node = nullptr);
    host::UIList* getList(std::string_view path, engine::GameObject* node = nullptr);
    engine::Toggle* getToggle(std::string_view path, engine::GameObject* node = nullptr);

    // The callback gets the panel; arguments are bound by the caller's callable. The tap's own
    // arguments are not handed on; the guide sees the click as one of the owner.
    void addClick(engine::GameObject* node, std::function<void(UIBanquetWindow&)> callback);
    void addClickByPath(std::string_view path, std::function<void(UIBanquetWindow&)> callback,
                        engine::GameObject* node = nullptr);
    void removeClick(engine::GameObject* node);
    // The toggle's new state is not handed on: the callback reads the toggle.
    void addToggleClick(engine::GameObject* node, std::function<void(UIBanquetWindow&)> callback);
    // Through the owner: removed when the owner closes; it also reaches a closed panel (test
    // isOpen where that matters).
    void registerEvent(int key, std::function<void(UIBanquetWindow&, const EventParams&)> callback);

    UIBase& parent;
    engine::GameObjectRef root;
    bool scaleable = false;
    engine::GameObjectRef scaleNode;
    bool isOpen = false;

    // The error text of a pop path that names no node.
    static std::string missingPopNodeText(std::string_view path, std::string_view panel);

private:
    // Calls back with the panel while it lives.
    std::function<void()> bind(std::function<void(UIBanquetWindow&)> callback);
};

}  // namespace game
