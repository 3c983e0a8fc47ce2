#pragma once
// The window manager (uiMgr): owns the UI root, its canvas and five layers, opens windows from
// the registry (UIConfig), keeps the open list, closes windows with their optional pop-out,
// answers which window is on top, hides the main city and the residence while a full-screen
// window covers them, and closes everything when a scene is left. docs/windows.md has the rules
// and the choices made where the behaviour was open.

#include "client/framework/UIBase.h"
#include "platform/engine/Context.h"
#include "platform/engine/GameObject.h"

#include <any>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class AssetBundle;
}

namespace game {

class UIManager {
public:
    UIManager() = default;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // Builds the UI root, the layers and the three whole-run windows (wait mask, input blocker,
    // guide overlay). Once; a second call does nothing.
    void init();
    // Windows tick through their own per-frame hooks.
    void update() {}

    // Opens a window of the row. Nothing (logged) for an unknown key, a singleton already open or
    // still loading, or recharge while it is switched off; nothing as well when the kept
    // residence is shown again. With isSync the prefab is attached before the call returns;
    // start never runs inside it (the host component calls it later).
    std::shared_ptr<UIBase> openUI(std::string_view key, bool isSync, OpenArgs args = {});
    template <class... A>
    std::shared_ptr<UIBase> openUIWith(std::string_view key, bool isSync, A&&... args) {
        return openUI(key, isSync, makeArgs(std::forward<A>(args)...));
    }
    // Closes every open window of the row (taken out of the open list first).
    void closeUIConfig(std::string_view key);
    // Closes one window (stays in the open list during its pop-out).
    void closeUIInstance(const std::shared_ptr<UIBase>& window);
    void closeUIInstance(UIBase& window);

    // A singleton row's one instance (open or not); nothing for any other row.
    std::shared_ptr<UIBase> getUI(std::string_view key) const;
    template <class W>
    std::shared_ptr<W> getUIAs(std::string_view key) const {
        return std::dynamic_pointer_cast<W>(getUI(key));
    }
    std::shared_ptr<UIBase> getTopUI() const;
    std::shared_ptr<UIBase> getTopUIWithOutJuqing() const;
    // (window, position in the open list) of the row's open windows, in open-list order.
    std::vector<std::pair<std::shared_ptr<UIBase>, int>> isUIConfigExistOpenList(std::string_view key) const;
    std::optional<std::pair<std::shared_ptr<UIBase>, int>> isInstanceExistOpenList(
        const UIBase& window) const;
    static int layerToNumber(std::string_view layer);
    void optimizeDrawCall();
    // Closes all windows when a scene is left, except the guide overlay (and the masks, which are
    // not in the open list).
    void clear();

    // ---- for the console and tests
    struct OpenWindow {
        std::shared_ptr<UIBase> window;
        std::string key;
        std::string layer;  // the layer's name ("Normal", "Popup", ...)
    };
    // Every window whose prefab is attached and open (the open list and the open unmanaged
    // windows), bottom to top in drawing order: by layer rank, then by place inside the layer.
    std::vector<OpenWindow> openWindows() const;
    // The top-most open window of that key (unmanaged ones included), or nothing.
    std::shared_ptr<UIBase> findWindow(std::string_view key) const;
    // The layer node of a UILayerType value (any other value: the Normal layer).
    engine::GameObject* layerNode(std::string_view layerType) const;
    // Whether an asynchronous open of the key waits for its bundle.
    bool isLoading(std::string_view key) const { return pendingLoads_.count(std::string(key)) > 0; }

    engine::GameObjectRef uiRoot;
    engine::GameObjectRef uiCanvas;
    engine::GameObjectRef normalLayer, popupLayer, guideLayer, dialogLayer, fixedLayer;
    std::vector<std::shared_ptr<UIBase>> openUIList;

private:
    struct LoadRequest {
        std::shared_ptr<UIBase> window;
        std::string key;
        OpenArgs args;
    };
    std::shared_ptr<UIBase> loadUI(const UIConfigRow& row, bool isSync, OpenArgs args);
    void loadCompleted(const std::string& resName, const std::shared_ptr<engine::AssetBundle>& bundle,
                       int assetType, const std::any& otherInfo);
    void setPanelRoot(const UIConfigRow& row, engine::GameObject& object);
    void initPanel(const UIConfigRow& row, UIBase& window, engine::GameObject& object, const OpenArgs& args);
    // Plays the close pop of the row's scale node (or none) and then runs finish.
    void popOut(const UIConfigRow* row, UIBase& window, std::function<void()> finish);
    void afterCloses();
    void removeFromOpenList(const UIBase& window);

    bool inited_ = false;
    std::set<std::string, std::less<>> pendingLoads_;
};

inline constexpr engine::Singleton<UIManager> uiMgr{};

// The error text of a missing scale node.
std::string missingScaleNodeText(std::string_view path, std::string_view window);

}  // namespace game
