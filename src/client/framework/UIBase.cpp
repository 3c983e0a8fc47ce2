/*
 * Runs the shared life of windows and child panels: pop-in, input bindings, events, a per-frame
 * tick, cached resources and item boxes, and their release at close. After start, afterStart plays
 * the optional pop and ends in onAfterStart; close undoes what the window took. Callbacks capture
 * the window weakly and look whether it is still there before they run, so a window must be owned
 * by a shared_ptr before it binds anything. loadObject counts one bundle reference per distinct
 * resource in unloadAbList, while a child panel's own bundle is tracked by its entry in
 * childPanelList. Boxes load through the same cache, so their bundle references last until the
 * window closes, not until the box is unloaded.
 */
#include "client/framework/UIBase.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/windowHooks.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/common/hooks.h"
#include "client/framework/preloadLanguageData.h"
#include "client/framework/resourceManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"
#include "platform/host/CGameUtil.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {
// Seconds for one tween step: scaleNode plays two of them, 0.2 s in all, while scaleToOpen and
// popOut play one.
constexpr double kPopStep = 0.1;
constexpr const char* kGrayBundle = "mat_spritedefaultgray";
constexpr const char* kGrayMaterial = "SpriteDefaultGray";
constexpr const char* kGrayShader = "QXV/SpriteGray";
constexpr const char* kAdditiveUIShader = "UI/Particles/Additive";
constexpr const char* kSkeletonPmaShader = "Spine/SkeletonGraphic (Premultiply Alpha)";
constexpr const char* kItemBoxBundle = "ui_itembox";
constexpr const char* kItemBoxAsset = "itemBox";
constexpr const char* kPortraitFrame = "item_box006";
constexpr const char* kItemAtlas = "atlas_item";
constexpr double kBoxDestroyDelay = 0.05;

// The type-erased pointer shares the window's control block, so it expires together with the
// window and does not keep it alive.
std::weak_ptr<const void> asOwner(const std::weak_ptr<UIBase>& w) {
    return w;
}
}  // namespace

// ---- pop animation -------------------------------------------------------------------------------

void scaleNode(bool visible, engine::GameObject& node, std::function<void()> callback) {
    // The callback runs here before scaleNode returns, so a caller must have its state ready
    // before the call, not after it.
    if (uiFrameworkHooks->guideRunning()) {
        if (callback) callback();
        return;
    }
    const float from = visible ? 0.0f : 1.0f;
    const float to = visible ? 1.0f : 0.0f;
    // The start scale is forced first, so the pop looks the same whatever scale the node had. A
    // closing pop leaves the node at 0, and it stays invisible until something scales it again.
    node.setScale(engine::Vec3::uniform(from));
    engine::tweens->sequence()
        .scale(node, engine::Vec3::uniform(1.1f), kPopStep)
        .scale(node, engine::Vec3::uniform(to), kPopStep)
        .onComplete(std::move(callback))
        .play();
}

// ---- boxes ---------------------------------------------------------------------------------------

void UIBox::setGray(bool isGray) {
    // Both colours are written outright, so setGray(false) gives plain white and not the tint the
    // image had before.
    const engine::Color tint = isGray ? engine::Color::black() : engine::Color::white();
    auto paint = [&](const engine::GameObjectRef& ref) {
        if (engine::GameObject* n = ref.get())
            if (auto* img = n->getComponent<engine::Image>()) img->color = tint;
    };
    paint(imgIcon);
    if (kind == Kind::Item) paint(imgBorder);
}

void UIBox::setSize(float size) {
    // The root node and the amount text keep their own size; a ref without a node is skipped.
    for (const auto* ref : {&imgIcon, &imgPinZhi, &imgBorder})
        if (engine::GameObject* n = ref->get()) n->setSize({size, size});
}

void UIBox::setNumber(std::int64_t number) {
    engine::GameObject* n = txtNumber.get();
    if (!n) return;
    auto* text = n->getComponent<engine::Text>();
    if (!text) return;
    // The form depends on kind, so kind must be right before the amount is set; the refresh
    // functions assign it first. An amount of 1500 is written as "1500" on a Menke or Hongyan box,
    // but goes through bigNumberConvert_Item on an Item box.
    if (number <= 0)
        text->text.clear();
    else if (kind == Kind::Item)
        text->text = gameTools::bigNumberConvert_Item(number);
    else
        text->text = std::to_string(number);
}

// ---- UIBase --------------------------------------------------------------------------------------

UIBase::~UIBase() {
    // A window dropped without a close (a context torn down, a test) leaves no hook behind.
    if (tickHook_ && engine::Context::currentOrNull()) gameTools::removeUpdate(tickHook_);
}

void UIBase::startTick(std::function<void()> fn) {
    // Stopping comes before the check of fn, so an empty function also ends the running tick and
    // leaves isTicking() false.
    stopTick();
    if (!fn) {
        gameTools::logError("startTick: no function given");
        return;
    }
    // weakSelf() is empty until a shared_ptr owns the window, so a tick started in a constructor
    // would never call fn. The test is uiObject.alive() and not isOpen(), which keeps a hidden but
    // built window ticking.
    tickHook_ = gameTools::addUpdate([weak = weakSelf(), fn = std::move(fn)] {
        // The lock keeps the window alive through a call that closes or drops it.
        if (auto self = weak.lock(); self && self->uiObject.alive()) fn();
    });
}

void UIBase::stopTick() {
    if (tickHook_) gameTools::removeUpdate(tickHook_);
    // Clearing the handle makes isTicking() false and turns a second stop, such as close followed
    // by the destructor, into a no-op.
    tickHook_ = {};
}

const UIConfigRow* UIBase::row() const {
    // An empty uiName skips the lookup, so for a child panel afterStart finds no row and goes on
    // without a pop.
    return uiName.empty() ? nullptr : UIConfig->find(uiName);
}

engine::Component* UIBase::getCom(std::string_view path, std::string_view kind, engine::GameObject* parent) {
    // With neither a parent nor a live prefab there is no base to search, and the call is logged
    // as a missing node just like a wrong path.
    engine::GameObject* base = parent ? parent : root();
    engine::GameObject* node = base ? base->find(path) : nullptr;
    if (!node) {
        gameTools::logError(lang(30591) + std::string(path));
        return nullptr;
    }
    // Null here does not mean that the node is missing: that case was logged and returned above,
    // and this one returns without a log.
    if (kind == UICom::RectTransform) return nullptr;  // a node is its own rectangle: use getObj
    engine::Component* com = node->getComponent(kind);
    if (!com) gameTools::logError(lang(30592) + std::string(path) + "->" + std::string(kind));
    return com;
}

engine::GameObject* UIBase::getObj(std::string_view path, engine::GameObject* parent) const {
    engine::GameObject* base = parent ? parent : root();
    return base ? base->find(path) : nullptr;
}

// Builds the function that addClick hands to the host. It runs its checks at the time of the
// click, not of the binding, so a click that arrives after the close does nothing.
std::function<void(engine::GameObject&)> UIBase::wrapClick(ClickHandler handler) {
    std::weak_ptr<UIBase> weak = weakSelf();
    return [weak, handler = std::move(handler)](engine::GameObject& object) {
        // Hold the window for the whole click: the handler may close it.
        std::shared_ptr<UIBase> self = weak.lock();
        if (!self || !self->isOpen()) return;
        // The guide hears of the click before the handler runs, because the handler may close the
        // window. It is told even when the handler is empty.
        if (uiFrameworkHooks->guideOnClick) uiFrameworkHooks->guideOnClick(object);
        if (handler) handler(object);
    };
}

void UIBase::addClick(engine::GameObject* object, ClickHandler handler) {
    // scriptCom() asks only for a live prefab, not for uiState Open, so a window that is built but
    // hidden can still bind. Its clicks are then held back by isOpen() in wrapClick.
    host::CUIBase* com = scriptCom();
    if (!object || !com) {
        gameTools::logError("addClick: no object, or window " + uiName + " is not open");
        return;
    }
    com->AddClick(*object, wrapClick(std::move(handler)), asOwner(weakSelf()));
}

engine::GameObject* UIBase::addClickByPath(std::string_view path, ClickHandler handler,
                                           engine::GameObject* parent) {
    engine::GameObject* object = getObj(path, parent);
    if (!object) {
        gameTools::logError(lang(30591) + std::string(path));
        return nullptr;
    }
    // The node is returned to the caller so that it can be used further without a second lookup by
    // path.
    addClick(object, std::move(handler));
    return object;
}

void UIBase::addSliderValueChange(engine::GameObject* object, std::function<void(float)> handler) {
    host::CUIBase* com = scriptCom();
    // Unlike addClick, a missing object or closed window is passed over without a log here and in
    // the toggle and input variants. Value changes are not reported to the guide either.
    if (!object || !com) return;
    std::weak_ptr<UIBase> weak = weakSelf();
    com->AddSliderOnValueChanged(
        *object,
        [weak, handler = std::move(handler)](float v) {
            auto self = weak.lock();
            // The handler is skipped while the window is hidden, since isOpen() needs uiState Open
            // as well as a live prefab. self holds the window until the handler returns, even if
            // the handler closes it.
            if (self && self->isOpen() && handler) handler(v);
        },
        asOwner(weak));
}

void UIBase::addToggleValueChange(engine::GameObject* object,
                                  std::function<void(engine::GameObject&, bool)> handler) {
    host::CUIBase* com = scriptCom();
    if (!object || !com) return;
    std::weak_ptr<UIBase> weak = weakSelf();
    com->AddToggleOnVlaueChanged(
        *object,
        [weak, handler = std::move(handler)](engine::GameObject& o, bool on) {
            auto self = weak.lock();
            if (self && self->isOpen() && handler) handler(o, on);
        },
        asOwner(weak));
}

void UIBase::addInputValueChange(engine::GameObject* object,
                                 std::function<void(const std::string&)> handler) {
    host::CUIBase* com = scriptCom();
    if (!object || !com) return;
    std::weak_ptr<UIBase> weak = weakSelf();
    com->AddInputFieldOnValueChanged(
        *object,
        [weak, handler = std::move(handler)](const std::string& text) {
            auto self = weak.lock();
            if (self && self->isOpen() && handler) handler(text);
        },
        asOwner(weak));
}

void UIBase::removeClick(engine::GameObject* object) {
    host::CUIBase* com = scriptCom();
    if (com && object) com->RemoveClick(*object);
}

void UIBase::registerEvent(int eventKey, const void* obj, EventCallback callBackEvent) {
    // Key 0 is refused before anything is registered, so there is no id to keep or remove later.
    if (eventKey == 0) {
        gameTools::logError(lang(30594) + std::to_string(eventKey));
        return;
    }
    std::weak_ptr<UIBase> weak = weakSelf();
    // The id is what ties the registration to this window: close removes by id and does not use
    // obj, so registering under a foreign obj is still undone at close.
    const int id = eventMgr->registerEvent(
        eventKey,
        [weak, cb = std::move(callBackEvent)](const EventParams& params) {
            // Open or kept hidden (the residence): a hidden window that is still built keeps
            // its model current, so a push meant for it is not lost until it is shown again.
            auto self = weak.lock();
            if (self && self->uiObject.alive() && cb) cb(params);
        },
        obj ? obj : this);
    // Id 0 counts as no registration and is not stored; close would otherwise try to remove it.
    if (id != 0) eventIDList.push_back(id);
}

// ---- lifecycle -----------------------------------------------------------------------------------

void UIBase::scriptStart(const OpenArgs& args) {
    start(args);
}
void UIBase::scriptAfterStart() {
    afterStart();
}

void UIBase::afterStart() {
    // Set before the pop, so _started is already true during the 0.2 s in which onAfterStart has
    // not run yet.
    _started = true;
    const UIConfigRow* r = row();
    if (r && r->hasScale()) {
        engine::GameObject* node = getObj(r->scale);
        if (!node) {
            // Opens without the pop rather than not at all.
            gameTools::logError(missingScaleNodeText(r->scale, uiName));
        } else {
            std::weak_ptr<UIBase> weak = weakSelf();
            // The rest of the opening waits for the end of the pop. While a guide step runs,
            // scaleNode calls this at once, so finishAfterStart may be over before the next line.
            scaleNode(true, *node, [weak] {
                if (auto self = weak.lock()) self->finishAfterStart();
            });
            // Without this return finishAfterStart would run twice, once now and once after the
            // pop.
            return;
        }
    }
    finishAfterStart();
}

void UIBase::finishAfterStart() {
    if (!isOpen()) return;  // closed during the pop
    callHook(frameworkHooks->checkActivable);
    // The hook just called may have closed the window, so the state is tested again before the
    // window's own code runs.
    if (isOpen()) onAfterStart();
}

void UIBase::closeSelf() {
    uiMgr->closeUIInstance(*this);
}

void UIBase::close() {
    // Keep this object alive to the end even when the last owner lets go during the steps.
    std::shared_ptr<UIBase> keep = weak_from_this().lock();
    // Children go first, while the nodes they live under still exist. Each child gives back what
    // it loaded itself; the bundle of its prefab was taken by loadChildPanel straight from resMgr,
    // so it is missing from unloadAbList and is released here.
    for (auto& [child, childRow] : childPanelList) {
        if (!child) continue;
        child->close();
        if (childRow) resMgr->unloadAssetBundle(childRow->bundleName());
    }
    // The map is moved into a local, so code reached during the unloading cannot disturb the loop.
    // The clear after it is needed because a moved-from container has no guaranteed content.
    auto bundles = std::move(unloadAbList);
    unloadAbList.clear();
    // The cached assets are let go before their bundles are unloaded.
    resCacheList.clear();
    // One unload for each counted reference: a bundle from which two different sprites were loaded
    // has count 2 and is unloaded twice.
    for (const auto& [bundle, count] : bundles)
        for (int i = 0; i < count; ++i) resMgr->unloadAssetBundle(bundle);
    childPanelList.clear();
    auto ids = std::move(eventIDList);
    eventIDList.clear();
    for (int id : ids) eventMgr->remByUniqueId(id);
    // The prefab may already be gone; the remaining steps then still run, so events, tick and
    // state are cleared either way.
    if (engine::GameObject* object = uiObject.get()) {
        // The host component is detached while it still exists, because script is valid only as
        // long as the prefab lives.
        if (script) script->detach();
        // Destroyed at the frame's destroy point (a click handler may be closing its own window);
        // hidden now so it neither draws nor takes input meanwhile.
        object->setActive(false);
        engine::destroy(*object);
    }
    stopTick();
    // State, prefab ref and script are reset before onClear, so code there sees a closed window:
    // isOpen() is false, root() is null and addClick refuses. Closing again finds empty lists but
    // calls onClear once more, so onClear must bear being repeated.
    uiState = EUIState::Close;
    uiObject.reset();
    script = nullptr;
    onClear();
    _started = false;
}

std::shared_ptr<UIBase> UIBase::loadChildPanel(std::string_view key, OpenArgs args) {
    const UIChildPanelRow* panelRow = UIChildPanel->find(key);
    engine::GameObject* parent = root();
    // Nothing has been loaded at this point, so this failure has no bundle to give back, unlike
    // the one below.
    if (!panelRow || !parent) {
        gameTools::logError("loadChildPanel: no child panel " + std::string(key) + " or window not open");
        return nullptr;
    }
    const std::string bundle = panelRow->bundleName();
    // Goes to resMgr directly and not through the cached loadObject: the reference belongs to the
    // entry in childPanelList, one for each loaded panel, even when the same panel is loaded
    // twice.
    auto prefab = std::dynamic_pointer_cast<engine::Prefab>(resMgr->loadObject(bundle, panelRow->resName));
    std::shared_ptr<engine::GameObject> object = prefab ? prefab->instantiate(parent) : nullptr;
    if (!object) {
        gameTools::logError("loadChildPanel: no prefab " + panelRow->resName + " in " + bundle);
        // The load took a reference even though no panel came of it. No list entry will exist for
        // close to find, so it is returned here.
        resMgr->unloadAssetBundle(bundle);
        return nullptr;
    }
    object->setScale(engine::Vec3::one());
    object->setPosition(engine::Vec3::zero());
    preloadObject(panelRow->resName, *object);
    std::shared_ptr<UIBase> child = panelRow->create();
    auto& com = object->addComponent<host::CUIBase>();
    // The child's fields are filled before the component receives the child and its arguments, so
    // a start that follows finds isOpen() true and scriptCom() set. uiName stays empty, which
    // marks it as a child panel for row().
    child->uiObject = object->ref();
    child->uiState = EUIState::Open;
    child->script = &com;
    child->uiConfig = panelRow;
    com.luaTab = child;
    com.SetOpenCallArgs(std::move(args));
    // This entry keeps the child alive until the parent closes, and remembers the row whose bundle
    // must be unloaded.
    childPanelList.emplace_back(child, panelRow);
    return child;
}

// Grows the node from 0 to 1 in a single step, without the overshoot to 1.1 that scaleNode has.
void UIBase::scaleToOpen(engine::GameObject* node, std::function<void(UIBase&)> callback) {
    std::weak_ptr<UIBase> weak = weakSelf();
    auto done = [weak, callback = std::move(callback)] {
        auto self = weak.lock();
        if (self && callback) callback(*self);
    };
    // Without a node, or during a guide step, the callback runs before this function returns and
    // the scale is left as it is.
    if (!node || uiFrameworkHooks->guideRunning()) {
        done();
        return;
    }
    node->setScale(engine::Vec3::zero());
    engine::tweens->scale(*node, engine::Vec3::one(), kPopStep, engine::Ease::OutQuad, done);
}

void UIBase::scaleToClose(engine::GameObject* node, std::function<void(UIBase&)> callback) {
    popOut(node, [callback = std::move(callback)](UIBase& self) {
        if (callback) callback(self);
        // The callback may have closed the window itself; the test keeps it from being closed a
        // second time.
        if (self.isOpen()) self.closeSelf();
    });
}

void UIBase::scaleToHide(engine::GameObject* node, std::function<void(UIBase&)> callback) {
    // The tween outlives this call and the node may be destroyed meanwhile, so a ref is captured
    // instead of the raw pointer.
    engine::GameObjectRef ref = node ? node->ref() : engine::GameObjectRef{};
    popOut(node, [ref, callback = std::move(callback)](UIBase& self) {
        // The callback comes before the scale is restored: it hides the panel first, so the panel
        // does not flash up at full size.
        if (callback) callback(self);
        if (engine::GameObject* n = ref.get()) n->setScale(engine::Vec3::one());
    });
}

void UIBase::popOut(engine::GameObject* node, std::function<void(UIBase&)> then) {
    std::weak_ptr<UIBase> weak = weakSelf();
    auto done = [weak, then = std::move(then)] {
        // then is called without a test for empty, so callers must pass a real function;
        // scaleToClose and scaleToHide both wrap their optional callback in a lambda. Only the
        // window's existence is checked here, not that it is open.
        if (auto self = weak.lock()) then(*self);
    };
    if (!node || uiFrameworkHooks->guideRunning()) {
        done();
        return;
    }
    engine::tweens->scale(*node, engine::Vec3::zero(), kPopStep, engine::Ease::OutQuad, done);
}

void UIBase::enableButtonGray(engine::GameObject* object) {
    if (!object) return;
    auto* img = object->getComponent<engine::Image>();
    if (!img) return;
    // The result is not needed: the call holds a reference to the material's bundle until close,
    // while the image refers to the material by name. Repeated calls hit the cache and add no
    // reference.
    loadObject(kGrayBundle, kGrayMaterial);
    img->material = kGrayMaterial;
    img->shader = kGrayShader;
}

void UIBase::setButtonGray(engine::GameObject* object, bool isGray) {
    if (!object) return;
    if (auto* img = object->getComponent<engine::Image>())
        img->color = isGray ? engine::Color::black() : engine::Color::white();
    // Tint and press are handled apart, so a node with a Button but no Image is still blocked. The
    // material is not touched here; enableButtonGray sets that.
    if (auto* btn = object->getComponent<engine::Button>()) btn->interactable = !isGray;
}

// ---- resources -----------------------------------------------------------------------------------

std::shared_ptr<engine::Asset> UIBase::loadObject(std::string_view bundle, std::string_view resource) {
    // Bundle names are folded to lower case, so "Atlas_Item" and "atlas_item" share one cache
    // entry and one count. Resource names keep their case.
    const std::string name = toLowerAscii(bundle);
    auto cached = resCacheList.find(name);
    if (cached != resCacheList.end()) {
        auto hit = cached->second.find(resource);
        // A hit may be null: a missing resource is cached too, so it is not asked for again until
        // the window closes.
        if (hit != cached->second.end()) return hit->second;
    }
    // One reference a distinct resource, given back at close (also when the resource is missing,
    // since the manager counted it).
    std::shared_ptr<engine::Asset> asset = resMgr->loadObject(name, resource);
    resCacheList[name].emplace(std::string(resource), asset);
    // Reached only on a cache miss. Loading sprite A three times and sprite B once from one atlas
    // gives a count of 2, and close unloads that atlas twice.
    ++unloadAbList[name];
    return asset;
}

std::shared_ptr<engine::Sprite> UIBase::loadLargeImg(std::string_view name) {
    // Each large image sits in a bundle of its own, named by the prefix plus the image name.
    auto asset = loadObject(gameDef->ResImagePrefix + std::string(name), name);
    return host::gameUtil->TransToSprite(asset);
}

std::shared_ptr<engine::Sprite> UIBase::loadSprite(std::string_view atlas, std::string_view sprite) {
    // The result is also null when the resource exists but is not a sprite.
    return std::dynamic_pointer_cast<engine::Sprite>(loadObject(atlas, sprite));
}

void UIBase::loadSkeleton(engine::Skeleton* widget, std::string_view name, std::string_view animation) {
    if (!widget) return;
    auto data = loadObject(gameDef->ResSkeletonPrefix + std::string(name), name);
    refreshShader(&widget->gameObject());
    // If the data did not load, the widget still gets the requested name, so it does not keep the
    // skeleton it showed before.
    widget->setSkeletonData(data ? data->name() : std::string(name));
    if (!animation.empty()) widget->setAnimation(0, std::string(animation), true);
}

engine::GameObject* UIBase::loadEffect(engine::GameObject* parent, std::string_view name,
                                       double destroyTime) {
    // The load comes before the check of parent, so a call without a parent still takes a bundle
    // reference, held until close. For the name "glow" the bundle is "eff_glow" and the resource
    // "glow".
    auto prefab = std::dynamic_pointer_cast<engine::Prefab>(loadObject("eff_" + std::string(name), name));
    if (!prefab || !parent) {
        gameTools::logError(lang(30593) + std::string(name));
        return nullptr;
    }
    auto effect = prefab->instantiate(parent);
    if (!effect) return nullptr;
    refreshShader(effect.get());
    effect->setPosition(engine::Vec3::zero());
    effect->setScale(engine::Vec3::one());
    // Zero also schedules destruction; only a negative time leaves the effect to its parent. A
    // caller that keeps a timed effect should hold its ref(), since the raw pointer does not
    // outlast the node.
    if (destroyTime >= 0) engine::destroy(*effect, destroyTime);
    return effect.get();
}

void UIBase::refreshShader(engine::GameObject* object) {
    if (!object) return;
    // Particle systems and skeletons that have a material get a fixed shader by type, whatever
    // shader they had; those without a material are left alone.
    for (auto* ps : object->getComponentsInChildren<engine::ParticleSystem>())
        if (!ps->material.empty()) ps->shader = kAdditiveUIShader;
    for (auto* sk : object->getComponentsInChildren<engine::Skeleton>())
        if (!sk->material.empty()) sk->shader = kSkeletonPmaShader;
}

// ---- boxes ---------------------------------------------------------------------------------------

UIBoxPtr UIBase::makeBox(engine::GameObject* parent, UIBox::Kind kind) {
    // The box returned is never null: a failure shows as an empty go, which is what the load
    // functions test before they fill it.
    auto box = std::make_shared<UIBox>();
    box->kind = kind;
    auto prefab = std::dynamic_pointer_cast<engine::Prefab>(loadObject(kItemBoxBundle, kItemBoxAsset));
    std::shared_ptr<engine::GameObject> object = prefab && parent ? prefab->instantiate(parent) : nullptr;
    if (!object) {
        gameTools::logError(std::string("item box: no prefab ") + kItemBoxAsset + " in " + kItemBoxBundle);
        return box;
    }
    box->go = object->ref();
    auto widget = [&](const char* path) {
        // Called only for its log. A node without an Image still gives a ref, and the setters skip
        // it when they find no component.
        getCom(path, UICom::Image, object.get());
        engine::GameObject* n = object->find(path);
        return n ? n->ref() : engine::GameObjectRef{};
    };
    box->imgIcon = widget("imgIcon");
    box->imgPinZhi = widget("imgPinZhi");
    box->imgBorder = widget("imgKuang");
    getCom(std::string_view("txtNum"), UICom::Text, object.get());  // logs a prefab without it
    if (engine::GameObject* n = object->find("txtNum")) box->txtNumber = n->ref();
    return box;
}

void UIBase::bindBoxClick(UIBox& box, ClickHandler onclick) {
    engine::GameObject* icon = box.imgIcon.get();
    if (!icon) return;
    // The old click is removed first, so refreshing a box again and again leaves one handler and
    // not a pile of them. An empty onclick therefore simply unbinds.
    removeClick(icon);
    // Copied, not moved, because the same handler is handed to addClick next.
    box.onclick = onclick;
    if (onclick) addClick(icon, std::move(onclick));
}

namespace {
// The item model's record: icon from its row, frame of its quality from t_global row 16.
const ItemRecord* itemRecordOf(std::int64_t sid) {
    const auto key = static_cast<std::int32_t>(sid);
    // The key must survive the round trip: 4294967297 narrows to 1, which differs from sid, so the
    // box treats it as unknown instead of showing item 1.
    return key == sid ? itemData->get(key) : nullptr;
}

void setImage(engine::GameObject* node, const std::string& sprite, bool grayMaterial) {
    if (!node) return;
    auto* img = node->getComponent<engine::Image>();
    if (!img) return;
    img->sprite = sprite;
    // False leaves the current material in place; it does not take a grey material off again.
    if (grayMaterial) {
        img->material = kGrayMaterial;
        img->shader = kGrayShader;
    }
}
}  // namespace

void UIBase::setItemBoxContent(UIBox& box, std::int64_t sid, std::int64_t number, ClickHandler onclick,
                               bool first) {
    // Only loadItemBox can get here with such a sid, as refreshItemBox filters it out, so the box
    // is new and keeps the prefab's look.
    if (sid <= 0) return;  // an empty box: no icon, no amount, no click
    const ItemRecord* item = itemRecordOf(sid);
    if (!item) {
        // An unknown item shows an empty frame with its amount and takes no click.
        gameTools::logWarning("item box: unknown item " + std::to_string(sid));
        // Only the icon is emptied; the border keeps the image it had.
        setImage(box.imgIcon.get(), "", false);
        box.setNumber(number);
        bindBoxClick(box, {});
        return;
    }
    loadObject(kGrayBundle, kGrayMaterial);
    // Images name their sprite by text, so the returned asset is dropped; the load is there to
    // keep the atlas referenced while the window is open.
    loadSprite(item->icon_atlas, item->icon);
    setImage(box.imgIcon.get(), item->icon, true);
    loadSprite(item->border_atlas, item->border);
    // A border given the grey material at its first filling keeps it, so a refresh changes only
    // the sprite.
    setImage(box.imgBorder.get(), item->border, first);
    box.setNumber(number);
    if (!onclick) {
        onclick = [sid](engine::GameObject&) { uiMgr->openUIWith("UIItemDetail", true, sid); };
        bindBoxClick(box, std::move(onclick));
        // bindBoxClick has just stored the default handler, so the field must be cleared after it.
        // The click stays bound on the icon, and the next bindBoxClick removes it whether or not
        // the field is set.
        box.onclick = nullptr;  // not the caller's
        return;
    }
    bindBoxClick(box, std::move(onclick));
}

UIBoxPtr UIBase::loadItemBox(engine::GameObject* parent, std::int64_t sid, std::int64_t number,
                             ClickHandler onclick) {
    UIBoxPtr box = makeBox(parent, UIBox::Kind::Item);
    if (box->go) setItemBoxContent(*box, sid, number, std::move(onclick), true);
    return box;
}

UIBoxPtr UIBase::refreshItemBox(const UIBoxPtr& box, std::int64_t sid, std::int64_t number,
                                ClickHandler onclick) {
    // With a sid of 0 or less nothing changes: the old icon, amount and click stay, and the same
    // box is returned.
    if (box && box->go && sid > 0) {
        box->kind = UIBox::Kind::Item;
        setItemBoxContent(*box, sid, number, std::move(onclick), false);
    }
    return box;
}

void UIBase::unloadItemBox(const UIBoxPtr& box) {
    if (!box) return;
    engine::GameObject* object = box->go.get();
    // A box that failed to load or was already unloaded has no node, so unloading twice is
    // harmless.
    if (!object) return;
    if (box->onclick) removeClick(box->imgIcon.get());
    box->onclick = nullptr;
    // With the refs emptied at once, setNumber or setGray on a box still held elsewhere does
    // nothing during the delay.
    box->imgIcon = box->imgPinZhi = box->imgBorder = box->txtNumber = {};
    // Leaves its parent at once; destroyed a moment later.
    object->setParent(nullptr);
    engine::destroy(*object, kBoxDestroyDelay);
    box->go = {};
}

void UIBase::setPortraitBoxContent(UIBox& box, std::shared_ptr<engine::Sprite> icon, std::int64_t num,
                                   ClickHandler onclick) {
    loadObject(kGrayBundle, kGrayMaterial);
    // Without an icon the sprite name becomes empty, which clears the portrait of a reused box.
    setImage(box.imgIcon.get(), icon ? icon->name() : std::string(), true);
    loadSprite(kItemAtlas, kPortraitFrame);
    setImage(box.imgBorder.get(), kPortraitFrame, false);
    for (const auto* ref : {&box.imgPinZhi, &box.imgBorder})
        if (engine::GameObject* n = ref->get()) n->setActive(true);
    box.setNumber(num);
    // Unlike an item box, a portrait box has no default click: refreshing it without a handler
    // leaves it unclickable.
    if (engine::GameObject* iconNode = box.imgIcon.get()) removeClick(iconNode);
    box.onclick = nullptr;
    if (onclick) bindBoxClick(box, std::move(onclick));
}

UIBoxPtr UIBase::loadMenkeIconBox(engine::GameObject* parent, std::int64_t sid, std::int64_t num,
                                  ClickHandler onclick) {
    UIBoxPtr box = makeBox(parent, UIBox::Kind::Menke);
    return box->go ? refreshMenkeIconBox(box, sid, num, std::move(onclick)) : box;
}

UIBoxPtr UIBase::refreshMenkeIconBox(const UIBoxPtr& box, std::int64_t sid, std::int64_t num,
                                     ClickHandler onclick) {
    if (!box || !box->go) return box;
    // Set before the content, because setNumber picks its form by kind; this also lets a box that
    // showed an item be reused.
    box->kind = UIBox::Kind::Menke;
    // A retainer the player holds shows his worn skin's head; any other the row's own.
    const std::string head = menkeData->lookOf(static_cast<std::int32_t>(sid)).head;
    std::shared_ptr<engine::Sprite> icon = head.empty() ? nullptr : loadLargeImg(head);
    setPortraitBoxContent(*box, icon, num, std::move(onclick));
    return box;
}

UIBoxPtr UIBase::loadHongyanIconBox(engine::GameObject* parent, std::int64_t sid, std::int64_t num,
                                    ClickHandler onclick) {
    UIBoxPtr box = makeBox(parent, UIBox::Kind::Hongyan);
    return box->go ? refreshHongYanIconBox(box, sid, num, std::move(onclick)) : box;
}

UIBoxPtr UIBase::refreshHongYanIconBox(const UIBoxPtr& box, std::int64_t sid, std::int64_t num,
                                       ClickHandler onclick) {
    if (!box || !box->go) return box;
    box->kind = UIBox::Kind::Hongyan;
    // An unknown sid gives no row and so no icon; the frame and amount are still shown.
    const config::Row* row = dataConfigMgr::getConfidante(sid);
    std::shared_ptr<engine::Sprite> icon =
        row ? loadSprite("atlas_hongyanhead", row->getText("headIcon")) : nullptr;
    setPortraitBoxContent(*box, icon, num, std::move(onclick));
    return box;
}

namespace {
std::int64_t ratedNum(int type, std::int64_t sid, std::int64_t num, std::int64_t activityID) {
    // Without an activity, or without the hook, the amount passes through unchanged.
    if (activityID == 0 || !uiFrameworkHooks->getActivityRatedNum) return num;
    return uiFrameworkHooks->getActivityRatedNum(type, sid, num, activityID);
}
std::int64_t resourceItemSid(int type) {
    if (uiFrameworkHooks->awardResourceItemSid) return uiFrameworkHooks->awardResourceItemSid(type);
    // Without the hook a type from Exp to Soldier serves as its own item id, and any other type
    // gives -1, meaning no item.
    return type >= EAwardType::Exp && type <= EAwardType::Soldier ? type : -1;
}
bool isMenkeKind(int t) {
    return t == EAwardType::Menke || t == EAwardType::Menke_SkillExp || t == EAwardType::Menke_BookExp;
}
bool isWifeKind(int t) {
    return t == EAwardType::Wife || t == EAwardType::Wife_ML;
}
}  // namespace

UIBoxPtr UIBase::loadAwardBox(engine::GameObject* parent, int type, std::int64_t sid, std::int64_t num,
                              ClickHandler onclick, std::int64_t activityID) {
    const std::int64_t shown = ratedNum(type, sid, num, activityID);
    if (isMenkeKind(type)) return loadMenkeIconBox(parent, sid, shown, std::move(onclick));
    if (isWifeKind(type)) return loadHongyanIconBox(parent, sid, shown, std::move(onclick));
    if (type == EAwardType::Item) return loadItemBox(parent, sid, shown, std::move(onclick));
    // A resource kind: the box of the item that stands for it; no such item leaves it empty.
    UIBoxPtr box = loadItemBox(parent, resourceItemSid(type), shown, std::move(onclick));
    // With no item, setItemBoxContent returned before it reached the amount, so the amount is
    // written here onto the otherwise empty box.
    if (box->go && resourceItemSid(type) <= 0) box->setNumber(shown);
    return box;
}

UIBoxPtr UIBase::refreshAwardBox(const UIBoxPtr& box, int type, std::int64_t sid, std::int64_t num,
                                 ClickHandler onclick, std::int64_t activityID) {
    const std::int64_t shown = ratedNum(type, sid, num, activityID);
    // Each branch sets the box's kind itself, so one box can show a retainer now and an item at
    // the next refresh.
    if (isMenkeKind(type)) return refreshMenkeIconBox(box, sid, shown, std::move(onclick));
    if (isWifeKind(type)) return refreshHongYanIconBox(box, sid, shown, std::move(onclick));
    if (type == EAwardType::Item) return refreshItemBox(box, sid, shown, std::move(onclick));
    return refreshItemBox(box, resourceItemSid(type), shown, std::move(onclick));
}

engine::GameObject* UIBase::loadItemQualityEffect(std::int64_t sid, engine::GameObject* parent) {
    const config::Row* row = t_item[sid];
    if (!row || !parent) return nullptr;
    std::int64_t q = row->getInt("quality");
    if (q <= 3) return nullptr;
    // Qualities above 8 share the effect of 8: quality 10 loads "itemQuality8" from
    // "eff_itemquality8", quality 5 loads "itemQuality5", and 3 or below has returned already.
    q = std::min<std::int64_t>(q, 8);
    const std::string name = "itemQuality" + std::to_string(q);
    auto prefab =
        std::dynamic_pointer_cast<engine::Prefab>(loadObject("eff_itemquality" + std::to_string(q), name));
    if (!prefab) {
        gameTools::logError(lang(30593) + name);
        return nullptr;
    }
    // Unlike loadEffect, this keeps the prefab's own shader, position and scale, and sets no time
    // for its destruction.
    auto effect = prefab->instantiate(parent);
    return effect ? effect.get() : nullptr;
}

void UIBase::unloadItemQualityEffect(engine::GameObject* effect) {
    // Destroys only the instance; the bundle reference stays in unloadAbList until the window
    // closes.
    if (effect) engine::destroy(*effect);
}

}  // namespace game
