#pragma once
// The base class of every window and child panel. It carries the window's part of the life the
// window manager and the host component drive (the fields filled when the prefab is attached,
// afterStart with the optional pop-in and guide check, close, which releases everything the
// window took), widget lookup by path, click/slider/toggle/input binding (every click is first
// reported to the guide), event registrations removed at close, child panels, pop animations,
// grey buttons, and the per-window resource cache with the item and award boxes.
//
// A window is `class UIXxx final : public UIBase` with the hooks it needs (resourceLoaded, start,
// onAfterStart, onClear), binds its handlers in start and keeps its state in members. Windows are
// held by shared_ptr; every binding holds the window weakly and runs only while it is open, so a
// closed window is never called. No window replaces afterStart or close.

#include "client/common/eventManager.h"
#include "client/common/windowAccess.h"
#include "client/framework/UIConfig.h"
#include "client/framework/UILayerType.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"
#include "platform/host/CUIBase.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Asset;
class Sprite;
}  // namespace engine

namespace game {

// The box record of the item, retainer, confidante and award boxes.
struct UIBox {
    enum class Kind { Item, Menke, Hongyan };
    Kind kind = Kind::Item;
    engine::GameObjectRef go;
    engine::GameObjectRef imgIcon;    // "imgIcon": clicks are bound on it
    engine::GameObjectRef imgPinZhi;  // "imgPinZhi": keeps the prefab's own image
    engine::GameObjectRef imgBorder;  // "imgKuang"
    engine::GameObjectRef txtNumber;  // "txtNum"
    std::function<void(engine::GameObject&)> onclick;

    // Item box: icon and frame tinted black (grey) or white; other boxes: the icon only.
    void setGray(bool isGray);
    void setSize(float size);
    // Item box: above 0 in the item count form (ten-thousands from 10,000); retainer and
    // confidante boxes: plain digits above 0; anything else shows nothing.
    void setNumber(std::int64_t number);
};
using UIBoxPtr = std::shared_ptr<UIBox>;

// The pop of a window or panel: opening 0 -> 1.1 -> 1, closing 1 -> 1.1 -> 0, 0.1 s each; then
// callback. While a guide step runs there is no animation: the callback runs at once and the node
// keeps its scale.
void scaleNode(bool visible, engine::GameObject& node, std::function<void()> callback = {});

class UIBase : public host::WindowScript, public std::enable_shared_from_this<UIBase> {
public:
    using ClickHandler = std::function<void(engine::GameObject& object)>;

    UIBase() = default;
    ~UIBase() override;
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;

    // ---- hooks (all optional)
    virtual void resourceLoaded(const OpenArgs& /*args*/) {}
    virtual void start(const OpenArgs& /*args*/) {}
    virtual void onAfterStart() {}
    // After close: the prefab is gone, so it touches no widget.
    virtual void onClear() {}

    // ---- fields
    engine::GameObjectRef uiObject;  // the prefab instance while open
    std::string uiName;              // registry key; "" for child panels
    int uiState = EUIState::Close;
    host::CUIBase* script = nullptr;                       // valid while uiObject is alive
    std::map<std::string, int, std::less<>> unloadAbList;  // bundle -> references held
    std::vector<int> eventIDList;
    std::map<std::string, std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>>, std::less<>>
        resCacheList;
    std::vector<std::pair<std::shared_ptr<UIBase>, const UIChildPanelRow*>> childPanelList;
    bool _started = false;
    const UIChildPanelRow* uiConfig = nullptr;  // child panels: their row

    bool isOpen() const { return uiState == EUIState::Open && uiObject.alive(); }
    // The prefab root, or nullptr.
    engine::GameObject* root() const { return uiObject.get(); }
    // The host component while open, else nullptr.
    host::CUIBase* scriptCom() const { return uiObject.alive() ? script : nullptr; }

    // ---- widgets
    // The component of kind (a UICom value) at path under parent (default: the prefab); a missing
    // node logs lang(30591) + path, a missing component lang(30592) + path + "->" + kind.
    engine::Component* getCom(std::string_view path, std::string_view kind,
                              engine::GameObject* parent = nullptr);
    template <class T>
    T* getCom(std::string_view path, engine::GameObject* parent = nullptr);
    // The node at path, or nullptr, without any log.
    engine::GameObject* getObj(std::string_view path, engine::GameObject* parent = nullptr) const;

    // ---- bindings (through the host component; ignored when the window is not open)
    void addClick(engine::GameObject* object, ClickHandler handler);
    template <class W>
    void addClick(engine::GameObject* object, void (W::*handler)(engine::GameObject&));
    // Looks the node up with getObj (a missing node is logged like getCom) and binds it.
    engine::GameObject* addClickByPath(std::string_view path, ClickHandler handler,
                                       engine::GameObject* parent = nullptr);
    template <class W>
    engine::GameObject* addClickByPath(std::string_view path, void (W::*handler)(engine::GameObject&),
                                       engine::GameObject* parent = nullptr);
    void addSliderValueChange(engine::GameObject* object, std::function<void(float value)> handler);
    void addToggleValueChange(engine::GameObject* object,
                              std::function<void(engine::GameObject& object, bool isOn)> handler);
    void addInputValueChange(engine::GameObject* object,
                             std::function<void(const std::string& text)> handler);
    // Drops the clicks bound on the object; nothing after the window closed.
    void removeClick(engine::GameObject* object);

    // Registers at the event manager; removed when the window closes. The callback runs while the
    // window is built: open, or hidden without being closed (the residence). An empty key (0) fails with
    // lang(30594) + the key.
    void registerEvent(int eventKey, const void* obj, EventCallback callBackEvent);
    template <class W>
    void registerEvent(int eventKey, void (W::*handler)(const EventParams&));

    // ---- lifecycle
    // Called by the host after start: the pop-in when the row names a scale node, then the guide
    // check and onAfterStart.
    void afterStart();
    // Closes this window through the window manager.
    void closeSelf();
    // Called by the window manager only: releases child panels, bundles, cache and events,
    // destroys the prefab, then onClear.
    void close();
    // Loads a child panel under this window's prefab; nullptr for an unknown row or prefab.
    std::shared_ptr<UIBase> loadChildPanel(std::string_view key, OpenArgs args = {});

    // ---- per-frame tick
    // Calls fn once a frame at the engine's update beat while the window is built (uiObject
    // alive: open, or the residence hidden without closing); it holds the window weakly. One tick
    // a window: starting again replaces the running one. close and the destructor stop it;
    // stopping is harmless when nothing runs. A tick may close, drop or restart its own window:
    // the window lives until the call returns and the old tick is not called again.
    void startTick(std::function<void()> fn);
    template <class W>
    void startTick(void (W::*fn)());
    void stopTick();
    bool isTicking() const { return static_cast<bool>(tickHook_); }

    void scaleToOpen(engine::GameObject* node, std::function<void(UIBase&)> callback = {});
    // Then closes the window (closeSelf).
    void scaleToClose(engine::GameObject* node, std::function<void(UIBase&)> callback = {});
    // The pop-out of a panel inside the window, then the callback (which hides it); the window
    // stays open and the panel gets its full scale back for its next showing.
    void scaleToHide(engine::GameObject* node, std::function<void(UIBase&)> callback = {});
    void enableButtonGray(engine::GameObject* object);
    void setButtonGray(engine::GameObject* object, bool isGray);

    // ---- resources (one bundle reference per distinct resource, released at close)
    std::shared_ptr<engine::Asset> loadObject(std::string_view bundle, std::string_view resource);
    std::shared_ptr<engine::Sprite> loadLargeImg(std::string_view name);
    // A sprite of an atlas bundle through the cache; nullptr when missing.
    std::shared_ptr<engine::Sprite> loadSprite(std::string_view atlas, std::string_view sprite);
    void loadSkeleton(engine::Skeleton* widget, std::string_view name, std::string_view animation = {});
    // An instance of the effect prefab; nullptr (logged lang(30593) + name) when it is missing.
    // destroyTime >= 0 destroys it that many seconds later.
    engine::GameObject* loadEffect(engine::GameObject* parent, std::string_view name, double destroyTime);
    void refreshShader(engine::GameObject* object);

    // ---- boxes
    UIBoxPtr loadItemBox(engine::GameObject* parent, std::int64_t sid, std::int64_t number,
                         ClickHandler onclick = {});
    UIBoxPtr refreshItemBox(const UIBoxPtr& box, std::int64_t sid, std::int64_t number,
                            ClickHandler onclick = {});
    void unloadItemBox(const UIBoxPtr& box);
    UIBoxPtr loadMenkeIconBox(engine::GameObject* parent, std::int64_t sid, std::int64_t num,
                              ClickHandler onclick = {});
    UIBoxPtr refreshMenkeIconBox(const UIBoxPtr& box, std::int64_t sid, std::int64_t num,
                                 ClickHandler onclick = {});
    UIBoxPtr loadHongyanIconBox(engine::GameObject* parent, std::int64_t sid, std::int64_t num,
                                ClickHandler onclick = {});
    UIBoxPtr refreshHongYanIconBox(const UIBoxPtr& box, std::int64_t sid, std::int64_t num,
                                   ClickHandler onclick = {});
    UIBoxPtr loadAwardBox(engine::GameObject* parent, int type, std::int64_t sid, std::int64_t num,
                          ClickHandler onclick = {}, std::int64_t activityID = 0);
    UIBoxPtr refreshAwardBox(const UIBoxPtr& box, int type, std::int64_t sid, std::int64_t num,
                             ClickHandler onclick = {}, std::int64_t activityID = 0);
    void unloadAwardBox(const UIBoxPtr& box) { unloadItemBox(box); }
    engine::GameObject* loadItemQualityEffect(std::int64_t sid, engine::GameObject* parent);
    void unloadItemQualityEffect(engine::GameObject* effect);

    // host::WindowScript
    void scriptStart(const OpenArgs& args) override;
    void scriptAfterStart() override;

private:
    // The registry row of an open window (nullptr for child panels).
    const UIConfigRow* row() const;
    void finishAfterStart();
    std::function<void(engine::GameObject&)> wrapClick(ClickHandler handler);
    UIBoxPtr makeBox(engine::GameObject* parent, UIBox::Kind kind);
    void setItemBoxContent(UIBox& box, std::int64_t sid, std::int64_t number, ClickHandler onclick,
                           bool first);
    void setPortraitBoxContent(UIBox& box, std::shared_ptr<engine::Sprite> icon, std::int64_t num,
                               ClickHandler onclick);
    void bindBoxClick(UIBox& box, ClickHandler onclick);
    // Scales the node down (at once while a guide step runs, or without a node), then runs then
    // while the window lives.
    void popOut(engine::GameObject* node, std::function<void(UIBase&)> then);
    std::weak_ptr<UIBase> weakSelf() { return weak_from_this(); }

    engine::UpdateHandle tickHook_;
};

// ---- templates -------------------------------------------------------------------------------

template <class T>
T* UIBase::getCom(std::string_view path, engine::GameObject* parent) {
    engine::GameObject* base = parent ? parent : root();
    engine::GameObject* node = base ? base->find(path) : nullptr;
    if (!node) {
        getCom(path, UICom::Text, parent);  // logs the missing node
        return nullptr;
    }
    T* com = node->getComponent<T>();
    if (!com) getCom(path, T{}.typeName(), parent);  // logs the missing component
    return com;
}

template <class W>
void UIBase::addClick(engine::GameObject* object, void (W::*handler)(engine::GameObject&)) {
    std::weak_ptr<UIBase> weak = weakSelf();
    addClick(object, [weak, handler](engine::GameObject& o) {
        if (auto self = weak.lock()) (static_cast<W*>(self.get())->*handler)(o);
    });
}

template <class W>
engine::GameObject* UIBase::addClickByPath(std::string_view path, void (W::*handler)(engine::GameObject&),
                                           engine::GameObject* parent) {
    std::weak_ptr<UIBase> weak = weakSelf();
    return addClickByPath(
        path,
        [weak, handler](engine::GameObject& o) {
            if (auto self = weak.lock()) (static_cast<W*>(self.get())->*handler)(o);
        },
        parent);
}

template <class W>
void UIBase::startTick(void (W::*fn)()) {
    // The tick calls only while the window lives, so the raw pointer is safe here.
    startTick([this, fn] { (static_cast<W*>(this)->*fn)(); });
}

template <class W>
void UIBase::registerEvent(int eventKey, void (W::*handler)(const EventParams&)) {
    std::weak_ptr<UIBase> weak = weakSelf();
    registerEvent(eventKey, this, [weak, handler](const EventParams& p) {
        if (auto self = weak.lock()) (static_cast<W*>(self.get())->*handler)(p);
    });
}

}  // namespace game
