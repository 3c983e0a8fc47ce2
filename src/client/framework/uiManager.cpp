/*
 * Opens, stacks and closes the game's windows. openUI checks the window's row, loadUI asks the
 * resource manager for its bundle, and loadCompleted attaches the prefab to a layer and starts the
 * window, within the call or later depending on the load. openUIList holds the managed open
 * windows in opening order, and the choice of the top window, closing and the hiding of the city
 * all work from it. Each attached prefab stands for one counted bundle reference, which closing
 * gives back, except that the residence closed by name is only hidden and keeps its own. init()
 * must come first, because it makes the layers that windows are placed in.
 */
#include "client/framework/uiManager.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/common/hooks.h"
#include "client/common/windowAccess.h"
#include "client/common/windowHooks.h"
#include "client/framework/preloadLanguageData.h"
#include "client/framework/resourceManager.h"
#include "client/gameData/gameDataManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Components.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/CUIBase.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
constexpr std::string_view kHouse = "UIHouse";
constexpr std::string_view kMainCity = "UIMainCity";
constexpr std::string_view kGuide = "UIGuide";
constexpr std::string_view kRecharge = "UIRecharge";

// Never the top window: overlays and toasts.
constexpr std::array<std::string_view, 5> kNotTop = {"UIGuide", "uiPopupTextAward", "uiPopupIconAward",
                                                     "UIPopupPowerTips", "uiPopupWarning"};
// Windows that leave the city visible behind them.
constexpr std::array<std::string_view, 26> kPartial = {"UIPlayerInfo",
                                                       "UIPopupEntry",
                                                       "UIJuqing",
                                                       "UIChat",
                                                       "UIYouXiGongLue",
                                                       "UIXianShiLiBao",
                                                       "UIChatPlayerInfo",
                                                       "UISettings",
                                                       "UICustomerService",
                                                       "UICDKey",
                                                       "UIMailList",
                                                       "uiPopupTextAward",
                                                       "uiPopupIconAward",
                                                       "uiPopupWarning",
                                                       "UIPopupPowerTips",
                                                       "uiPopupSingleConfirm",
                                                       "UIPopupShenji",
                                                       "UIPopupInput",
                                                       "UIGonggao",
                                                       "UIJiJin",
                                                       "UIHuodongXianshiDangci",
                                                       "UIHuodongXianshiPaihang",
                                                       "UIShouChongPreview",
                                                       "UIDWzhengduoEnter",
                                                       "UIMailOnekeyResult",
                                                       "UIZhuxianrenwu"};

// An exact comparison, case included. The lists mix "UI" and "ui" beginnings, so an entry has to
// be spelled just as the window's uiName.
template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

std::string quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// The code below the framework opens windows and asks for the top one through these slots.
const bool kWindowAccessDefaults = SlotDefaults<WindowAccess>::add([](WindowAccess& access) {
    access.openUI = [](std::string_view key, OpenArgs args) {
        return uiMgr->openUI(key, true, std::move(args)) != nullptr;
    };
    access.topUIName = [] {
        const std::shared_ptr<UIBase> top = uiMgr->getTopUI();
        return top ? top->uiName : std::string();
    };
});

std::string layerShortName(std::string_view layer) {
    if (layer == UILayerType::Popup) return "Popup";
    if (layer == UILayerType::Guide) return "Guide";
    if (layer == UILayerType::Dialog) return "Dialog";
    if (layer == UILayerType::Fixed) return "Fixed";
    return "Normal";
}
}  // namespace

std::string missingScaleNodeText(std::string_view path, std::string_view window) {
    return "node " + std::string(path) + " not exist when scale window " + std::string(window);
}

// The rank of a layer, 1 (Normal) to 5 (Fixed). A name that is not known counts as Normal, as it
// does in layerNode and layerShortName; the three must agree, or a window would be ranked in one
// layer and placed in another.
int UIManager::layerToNumber(std::string_view layer) {
    if (layer == UILayerType::Popup) return 2;
    if (layer == UILayerType::Guide) return 3;
    if (layer == UILayerType::Dialog) return 4;
    if (layer == UILayerType::Fixed) return 5;
    return 1;
}

engine::GameObject* UIManager::layerNode(std::string_view layerType) const {
    if (layerType == UILayerType::Popup) return popupLayer.get();
    if (layerType == UILayerType::Guide) return guideLayer.get();
    if (layerType == UILayerType::Dialog) return dialogLayer.get();
    if (layerType == UILayerType::Fixed) return fixedLayer.get();
    return normalLayer.get();
}

void UIManager::init() {
    // A second call returns here, so the root, the layers and the first windows are made once.
    if (inited_) return;
    inited_ = true;
    auto prefab = engine::bundles->loadAppPrefab("UIRoot");
    std::shared_ptr<engine::GameObject> rootNode = prefab ? prefab->instantiate(nullptr) : nullptr;
    if (!rootNode) {
        gameTools::logError("uiMgr.init: the UI root prefab UIRoot is missing");
        // An empty root stands in for the missing prefab, so the layers below still have a parent
        // and windows can be attached.
        rootNode = engine::GameObject::create("UIRoot");
    }
    uiRoot = rootNode->ref();
    engine::GameObject* canvas = rootNode->find("Canvas");
    if (!canvas) {
        gameTools::logError("uiMgr.init: UIRoot has no Canvas");
        canvas = engine::GameObject::create("Canvas", rootNode.get()).get();
    }
    uiCanvas = canvas->ref();
    // The device type is lower-cased first, so "iPad13,4" matches as "ipad13,4".
    if (toLowerAscii(host::gameUtil->GetDeviceType()).find("ipad") != std::string::npos)
        if (auto* scaler = canvas->getComponent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = 1.0f;
    // Paired by index with UILayerType::kAll, so both must keep the same order; otherwise a
    // layer's node would carry another layer's name.
    engine::GameObjectRef* layers[] = {&normalLayer, &popupLayer, &guideLayer, &dialogLayer, &fixedLayer};
    for (std::size_t i = 0; i < std::size(UILayerType::kAll); ++i) {
        auto node = engine::GameObject::create(std::string(UILayerType::kAll[i]), canvas);
        node->setPosition(engine::Vec3::zero());
        node->setScale(engine::Vec3::one());
        *layers[i] = node->ref();
    }
    // loadAb counts a reference that is not given back here, and this keeps the count above zero.
    resMgr->loadAb("atlas_item");  // the item atlas stays for the whole run
    // Done after the loop, so that the node ends up behind the five layers just created in sibling
    // order.
    if (engine::GameObject* overlap = canvas->find("overlap")) overlap->setAsLastSibling();
    for (std::string_view key : {std::string_view("UIConnecting"), std::string_view("UIGlobalMask"), kGuide})
        openUI(key, true);
}

// Returns the window once its load has been requested. That does not prove that its prefab is
// attached: an asynchronous load may still be waiting, and a bundle without the prefab is only
// logged by loadCompleted. Refusals give nullptr before anything is loaded or counted.
std::shared_ptr<UIBase> UIManager::openUI(std::string_view key, bool isSync, OpenArgs args) {
    const UIConfigRow* row = UIConfig->find(key);
    if (!row) {
        gameTools::logError("openUI -> uiName " + quoted(key) + " has no window row");
        return nullptr;
    }
    if (key == kRecharge && gameDataManager->isShielRecharge) {
        alert("功能暂未开启");
        return nullptr;
    }
    if (row->singleton && !isUIConfigExistOpenList(key).empty()) {
        gameTools::logError("openUI -> uiName " + quoted(key) + " was opened");
        return nullptr;
    }
    // Windows with ignoreManage are not entered in openUIList, so the check above cannot find
    // them; the instance's own state is asked instead.
    if (row->singleton && row->ignoreManage && row->instance && row->instance->isOpen()) {
        gameTools::logError("openUI -> uiName " + quoted(key) + " was opened");
        return nullptr;
    }
    if (row->singleton && pendingLoads_.count(key)) {
        // The first asynchronous open is still waiting for its bundle: a second load would attach
        // a second prefab to the one instance. Refused unless that load was lost (the resource
        // manager neither runs nor queues it any more: a failed read).
        const std::string bundle = row->bundleName();
        // Matched by bundle name, not by window: any running or queued request for the same bundle
        // counts as this load still being on its way.
        const bool queued = (resMgr->curDownloadTask && resMgr->curDownloadTask->assetBundleName == bundle) ||
                            std::any_of(resMgr->downloadList.begin(), resMgr->downloadList.end(),
                                        [&](const DownloadInfo& d) { return d.assetBundleName == bundle; });
        if (queued) {
            gameTools::logError("openUI -> uiName " + quoted(key) + " is loading");
            return nullptr;
        }
        // count(key) above has shown that the key is there, so find cannot return the end.
        pendingLoads_.erase(pendingLoads_.find(key));
    }
    // True after closeUIConfig has hidden the residence: its object lives on while its state is
    // Close. Nothing is loaded and no reference is counted here, because hiding did not give the
    // first one back. The count goes 1 on opening, stays 1 through hiding and showing, and drops
    // by one when clear() or closeUIInstance closes the window for good.
    if (key == kHouse && row->instance && row->instance->uiObject.alive() && !row->instance->isOpen()) {
        // The kept residence: shown again as it was, with a bare start.
        std::shared_ptr<UIBase> house = row->instance;
        engine::GameObject* object = house->uiObject.get();
        object->setActive(true);
        house->uiState = EUIState::Open;
        object->setAsLastSibling();
        // Entered at the end of the list, so the residence counts as newest when topOf compares
        // windows of equal rank.
        openUIList.push_back(house);
        // Its start runs from the host component at the next update beat, like every start, so
        // no start ever runs inside openUI.
        if (host::CUIBase* com = house->scriptCom())
            com->ScheduleRestart({});
        else
            house->start({});
        // nullptr although the residence is now showing, so a null result of openUI does not by
        // itself mean a refusal.
        return nullptr;
    }
    return loadUI(*row, isSync, std::move(args));
}

// A singleton row reuses its one instance, any other row makes a new window for each opening. The
// window exists before its prefab, and the request carries both it and the arguments to
// loadCompleted.
std::shared_ptr<UIBase> UIManager::loadUI(const UIConfigRow& row, bool isSync, OpenArgs args) {
    std::shared_ptr<UIBase> window = row.singleton ? row.instance : row.create();
    if (!window) return nullptr;
    DownloadInfo info;
    info.resName = row.resName;
    info.assetBundleName = row.bundleName();
    info.resPath = gameDef->ResRootPath + info.assetBundleName;
    info.assetType = EAssetType::UI;
    info.callBackTable = this;
    info.loadCompleted = [](const std::string& resName, const std::shared_ptr<engine::AssetBundle>& bundle,
                            int assetType, const std::any& otherInfo) {
        uiMgr->loadCompleted(resName, bundle, assetType, otherInfo);
    };
    // The shared pointer keeps the window alive until the load completes. loadCompleted casts the
    // any back to exactly this pointer type; with another type stored here it would return without
    // attaching anything.
    info.otherInfo = std::make_shared<LoadRequest>(LoadRequest{window, row.uiName, std::move(args)});
    // Must come before loadResObj: a synchronous load calls back within that call, and the erase
    // in loadCompleted would otherwise run first and leave the key behind.
    if (row.singleton) pendingLoads_.insert(row.uiName);
    resMgr->loadResObj(info, isSync);
    return window;
}

// Second half of an opening: finds the request again, makes the object from the prefab and hands
// it to the window. Each path that ends without attaching after the row is found gives the bundle
// reference back, since no close will follow to do it.
void UIManager::loadCompleted(const std::string& resName, const std::shared_ptr<engine::AssetBundle>& bundle,
                              int assetType, const std::any& otherInfo) {
    if (assetType != EAssetType::UI) return;
    const auto* holder = std::any_cast<std::shared_ptr<LoadRequest>>(&otherInfo);
    if (!holder || !*holder) return;
    const LoadRequest& req = **holder;
    // Cleared before the steps that can fail, so a missing prefab does not leave the window marked
    // as loading.
    pendingLoads_.erase(req.key);
    const UIConfigRow* row = UIConfig->find(req.key);
    if (!row) return;
    // The prefab name comes from the row, not from the resName argument. That one is the record's
    // asset name, set by whichever load created or revived the record, and may differ when several
    // loads share a bundle; here it serves only the log text.
    auto prefab = bundle ? bundle->load<engine::Prefab>(row->resName) : nullptr;
    std::shared_ptr<engine::GameObject> object = prefab ? prefab->instantiate(nullptr) : nullptr;
    if (!object) {
        // Nothing will hold the bundle for this window: give its reference back.
        gameTools::logError("openUI -> uiName " + quoted(req.key) + ": no prefab " + resName + " in " +
                            row->bundleName());
        resMgr->unloadAssetBundle(row->bundleName());
        return;
    }
    if (req.window->uiObject.alive()) {
        // An instance that still holds a prefab (a second attach of one singleton) is refused.
        gameTools::logError("openUI -> uiName " + quoted(req.key) + " was opened");
        engine::destroyImmediate(*object);
        resMgr->unloadAssetBundle(row->bundleName());
        return;
    }
    // Placed before initPanel, whose last step runs the window's own code, so that code already
    // finds the object in its layer with position and scale reset.
    setPanelRoot(*row, *object);
    initPanel(*row, *req.window, *object, req.args);
    preloadObject(row->resName, *object);
    // Comes after initPanel has entered the window in openUIList, because the choice of the top
    // window reads that list.
    optimizeDrawCall();
    eventMgr->broadcastEvent(EventType::PreLoadCallBack);
}

void UIManager::setPanelRoot(const UIConfigRow& row, engine::GameObject& object) {
    engine::GameObject* layer = layerNode(row.uiLayerType);
    if (layer) object.setParent(layer);
    object.setPosition(engine::Vec3::zero());
    object.setScale(engine::Vec3::one());
}

void UIManager::initPanel(const UIConfigRow& row, UIBase& window, engine::GameObject& object,
                          const OpenArgs& args) {
    auto& com = object.addComponent<host::CUIBase>();
    window.uiObject = object.ref();
    window.uiState = EUIState::Open;
    window.script = &com;
    window.uiName = row.uiName;
    // Weak, so the component on the object does not keep the window alive. This and
    // shared_from_this below need the window to be owned by a shared_ptr already, which the load
    // request ensures; without an owner shared_from_this throws.
    com.luaTab = window.weak_from_this();
    com.SetOpenCallArgs(args);
    // Entered before resourceLoaded, so that window code which closes its own window at once is
    // found in the list; closeUIInstance refuses windows that are not listed.
    if (!row.ignoreManage) openUIList.push_back(window.shared_from_this());
    window.resourceLoaded(args);
}

// Hands finish to the scaling when the row names a node and the window has it; otherwise finish
// runs before this returns. Callers must cope with both, so their callbacks hold the window by
// shared_ptr and look its row up again.
void UIManager::popOut(const UIConfigRow* row, UIBase& window, std::function<void()> finish) {
    if (row && row->hasScale()) {
        engine::GameObject* node = window.getObj(row->scale);
        if (node) {
            scaleNode(false, *node, std::move(finish));
            return;
        }
        // Closes without the pop rather than staying open.
        gameTools::logError(missingScaleNodeText(row->scale, window.uiName));
    }
    finish();
}

// Run after the closed windows have left openUIList, since optimizeDrawCall chooses the new top
// from it and would otherwise judge by a window that is gone.
void UIManager::afterCloses() {
    callHook(uiFrameworkHooks->checkShowNewGuestOrWife);
    callHook(frameworkHooks->checkActivable);
    optimizeDrawCall();
}

// Compares addresses, not names, because several windows of one name can be open. A window that is
// not listed changes nothing.
void UIManager::removeFromOpenList(const UIBase& window) {
    auto it = std::find_if(openUIList.begin(), openUIList.end(),
                           [&](const std::shared_ptr<UIBase>& w) { return w.get() == &window; });
    if (it != openUIList.end()) openUIList.erase(it);
}

// Closes every listed window of that name. They leave the list before the pops start, so a second
// close during a pop finds nothing and is refused.
void UIManager::closeUIConfig(std::string_view key) {
    auto entries = isUIConfigExistOpenList(key);
    if (entries.empty()) {
        gameTools::logError("closeUI -> uiName " + quoted(key) + " was not opened");
        return;
    }
    for (const auto& entry : entries) removeFromOpenList(*entry.first);
    const UIConfigRow* row = UIConfig->find(key);
    // Holds the full number before the first pop, because a callback may run inside popOut. With
    // three windows it goes 3, 2, 1, 0 and afterCloses runs once, at the last; counting up window
    // by window could reach zero too early.
    auto remaining = std::make_shared<std::size_t>(entries.size());
    const std::string rowKey(key);
    for (const auto& entry : entries) {
        std::shared_ptr<UIBase> window = entry.first;
        popOut(row, *window, [window, remaining, rowKey] {
            const UIConfigRow* r = UIConfig->find(rowKey);
            if (rowKey == kHouse) {
                // The residence is only hidden: no close() and no reference given back, so openUI
                // can show the same object again.
                if (engine::GameObject* object = window->uiObject.get()) object->setActive(false);
                window->uiState = EUIState::Close;
            } else if (window->uiState == EUIState::Open) {
                // Only a window still open is closed, so one that was closed in the meantime does
                // not give its bundle reference back twice.
                window->close();
                if (r) resMgr->unloadAssetBundle(r->bundleName());
            }
            if (--*remaining == 0) uiMgr->afterCloses();
        });
    }
}

void UIManager::closeUIInstance(const std::shared_ptr<UIBase>& window) {
    if (window) closeUIInstance(*window);
}

void UIManager::closeUIInstance(UIBase& windowRef) {
    // Owns the window for the rest of the call and, through the callback, until the pop is over. A
    // window without a shared owner gives an empty pointer and is left alone.
    std::shared_ptr<UIBase> window = windowRef.weak_from_this().lock();
    if (!window) return;
    if (!isInstanceExistOpenList(*window)) {
        // Not listed (closed, kept hidden, or already leaving through closeUIConfig): no pop either.
        gameTools::logError("closeUI -> uiName " + quoted(window->uiName) + " was not opened");
        return;
    }
    const UIConfigRow* row = UIConfig->find(window->uiName);
    // Here the window stays listed until its pop has finished, unlike in closeUIConfig. Two calls
    // can therefore both start a pop; the first callback closes and unlists the window, and the
    // second fails the check inside and returns, so the reference is given back once.
    popOut(row, *window, [window] {
        UIManager& mgr = *uiMgr;
        if (!mgr.isInstanceExistOpenList(*window)) {
            gameTools::logError("closeUI -> uiName " + quoted(window->uiName) + " was not opened");
            return;
        }
        const UIConfigRow* r = UIConfig->find(window->uiName);
        // A real close for every window, the residence included; only closeUIConfig keeps that one
        // hidden.
        window->close();
        if (r) resMgr->unloadAssetBundle(r->bundleName());
        mgr.removeFromOpenList(*window);
        mgr.afterCloses();
    });
}

// Gives a singleton's instance whether it is open or not, so callers have to check its state or
// object. Rows that are not singletons give nullptr; findWindow covers their open windows.
std::shared_ptr<UIBase> UIManager::getUI(std::string_view key) const {
    const UIConfigRow* row = UIConfig->find(key);
    return row && row->singleton ? row->instance : nullptr;
}

namespace {
// The highest layer wins, and within a layer the latest opened, because >= lets a later window
// replace an equal one. For Normal A, Popup B, Normal C the ranks 1, 2, 1 leave B on top; a
// further Popup D would replace it. The result is empty when every window is skipped.
std::shared_ptr<UIBase> topOf(const std::vector<std::shared_ptr<UIBase>>& list, bool withoutJuqing) {
    std::shared_ptr<UIBase> top;
    int topRank = 0;
    for (const auto& w : list) {
        if (among(kNotTop, w->uiName)) continue;
        if (withoutJuqing && (w->uiName == "UIJuqing" || w->uiName == "UIPopupShenji")) continue;
        const UIConfigRow* row = UIConfig->find(w->uiName);
        const int rank =
            UIManager::layerToNumber(row ? std::string_view(row->uiLayerType) : UILayerType::Normal);
        if (!top || rank >= topRank) {
            top = w;
            topRank = rank;
        }
    }
    return top;
}
}  // namespace

std::shared_ptr<UIBase> UIManager::getTopUI() const {
    return topOf(openUIList, false);
}
std::shared_ptr<UIBase> UIManager::getTopUIWithOutJuqing() const {
    return topOf(openUIList, true);
}

// The indices are those at the time of the call and shift once the list changes, which is why
// closeUIConfig removes by window instead.
std::vector<std::pair<std::shared_ptr<UIBase>, int>> UIManager::isUIConfigExistOpenList(
    std::string_view key) const {
    std::vector<std::pair<std::shared_ptr<UIBase>, int>> out;
    for (std::size_t i = 0; i < openUIList.size(); ++i)
        if (openUIList[i]->uiName == key) out.emplace_back(openUIList[i], static_cast<int>(i));
    return out;
}

std::optional<std::pair<std::shared_ptr<UIBase>, int>> UIManager::isInstanceExistOpenList(
    const UIBase& window) const {
    for (std::size_t i = 0; i < openUIList.size(); ++i)
        if (openUIList[i].get() == &window) return std::make_pair(openUIList[i], static_cast<int>(i));
    return std::nullopt;
}

// Hides the city and the residence while another full window of the Normal layer is on top, and
// shows whichever of the two is itself on top. Opening a full window over UIMainCity switches the
// city's object off; closing it makes the city top again and switches it on.
void UIManager::optimizeDrawCall() {
    std::shared_ptr<UIBase> top = getTopUIWithOutJuqing();
    if (!top) return;
    const UIConfigRow* row = UIConfig->find(top->uiName);
    // With a popup or higher layer on top, or a window that leaves the city visible, both objects
    // stay as they are.
    if (!row || layerToNumber(row->uiLayerType) != 1 || among(kPartial, top->uiName)) return;
    for (std::string_view key : {kMainCity, kHouse}) {
        std::shared_ptr<UIBase> big = getUI(key);
        if (!big) continue;
        // A residence hidden by closeUIConfig is not listed and so cannot be the top; it stays off
        // here.
        if (engine::GameObject* object = big->uiObject.get()) object->setActive(big == top);
    }
}

void UIManager::clear() {
    // A copy, because closing removes entries from openUIList, possibly within this very loop. It
    // is walked from the newest window to the oldest.
    const auto list = openUIList;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->uiName != kGuide) closeUIInstance(*it);
    std::shared_ptr<UIBase> house = getUI(kHouse);
    // The hidden residence is not in the list and still holds its bundle reference, so it is
    // closed here. If it is still listed, its own pending close gives the reference back, and
    // doing it here too would count twice.
    if (house && house->uiObject.alive() && !isInstanceExistOpenList(*house)) {
        house->close();
        if (const UIConfigRow* r = UIConfig->find(kHouse)) resMgr->unloadAssetBundle(r->bundleName());
    }
}

// Gathers the open windows from bottom to top, adding the open ignoreManage instances that
// openUIList leaves out.
std::vector<UIManager::OpenWindow> UIManager::openWindows() const {
    std::vector<std::shared_ptr<UIBase>> all = openUIList;
    for (const auto& [key, row] : UIConfig->rows())
        if (row.ignoreManage && row.instance && row.instance->isOpen()) all.push_back(row.instance);
    std::vector<OpenWindow> out;
    for (const auto& w : all) {
        if (!w->isOpen()) continue;
        const UIConfigRow* row = UIConfig->find(w->uiName);
        out.push_back(
            {w, w->uiName, layerShortName(row ? std::string_view(row->uiLayerType) : UILayerType::Normal)});
    }
    // The pair compares layer rank first and sibling index second: a Normal window at index 7
    // gives (1, 7) and comes before a Popup at index 0 with (2, 0). A window whose object is gone
    // counts as index 0, and equal pairs keep their gathered order through the stable sort.
    auto order = [](const OpenWindow& a) {
        const UIConfigRow* row = UIConfig->find(a.key);
        const int rank = layerToNumber(row ? std::string_view(row->uiLayerType) : UILayerType::Normal);
        engine::GameObject* object = a.window->uiObject.get();
        return std::make_pair(rank, object ? object->siblingIndex() : 0);
    };
    std::stable_sort(out.begin(), out.end(),
                     [&](const OpenWindow& a, const OpenWindow& b) { return order(a) < order(b); });
    return out;
}

std::shared_ptr<UIBase> UIManager::findWindow(std::string_view key) const {
    const auto list = openWindows();
    // Searched from the end, so of several open windows with one name the uppermost is returned.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->key == key) return it->window;
    return nullptr;
}

}  // namespace game
