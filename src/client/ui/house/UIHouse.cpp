/*
 * Runs the residence window, where the household's figures lead to their own windows. start() runs
 * at every opening and rebuilds what is shown, while bindOnce() adds clicks, events, tweens and
 * the tick once per creation; created_ tells the two cases apart. From then on onUpdate() drives
 * the window: at each refresh interval it re-reads the store for the bubbles, the task bar and the
 * activity strip. Figure clicks pass a system gate, then either request data and open a window
 * from the reply or run a houseHooks slot. The routes and hooks at the end let other code reach
 * the window without holding it.
 */
#include "client/ui/house/UIHouse.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/common/sendMsg.h"
#include "client/common/systemOpen.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/resourceManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/career/shiTuZhiLvData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/message/house/houseMsgs.h"
#include "client/message/player/governmentMsgs.h"
#include "client/message/player/playerMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/ui/house/houseNodes.h"
#include "client/ui/mainCity/UIMainCityBottom.h"
#include "client/ui/player/profileHooks.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <tuple>

namespace game {

GAME_REGISTER_UI(UIHouse, .resName = "uiHouse");

namespace {

using namespace mainCityWidgets;
using namespace houseNodes;

// Green and red of the main-task text.
constexpr engine::Color kTaskDone{21.0f / 255.0f, 191.0f / 255.0f, 15.0f / 255.0f, 1.0f};
constexpr engine::Color kTaskOpen{1.0f, 75.0f / 255.0f, 75.0f / 255.0f, 1.0f};

// An empty slot counts as false, so a bubble stays hidden while the feature behind it is absent.
bool fact(const std::function<bool()>& f) {
    return f && f();
}

}  // namespace

// ---- lifecycle ---------------------------------------------------------------------------------

void UIHouse::start(const OpenArgs& /*args*/) {
    // 1. the children list; its reply re-decides the matchmaker (grown children may change)
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The reply can arrive after the window is gone, so the callback holds a weak pointer. The
    // children list goes into the store in either case; only the matchmaker's entry needs a living
    // window.
    gameTools::sendMsg(cs_Children_List, std::tuple{0}, [weak](const MsgData& data) {
        const auto* reply = msgAs<sc_Children_List>(data);
        if (!reply) return;
        gameDataManager->setChidrenlist(reply->chlidrenlist);
        if (auto self = std::static_pointer_cast<UIHouse>(weak.lock()); self && self->uiObject.alive())
            self->showEntry(kMeiPo, gameTools::checkSystemIsOpen(118, true));
    });

    // 2. music
    audioMgr->playMusic("home", true);

    // 3. the bars in residence mode: made at the first start, restarted afterwards
    if (!created_) {
        mainCityTopLua_ = loadChildPanel("UIMainCityTop", makeArgs(true));
        mainCityBottomLua_ =
            std::dynamic_pointer_cast<UIMainCityBottom>(loadChildPanel("UIMainCityBottom", makeArgs(true)));
    } else {
        // The window may outlive a bar's object, so each bar is tested before it is restarted.
        if (mainCityTopLua_ && mainCityTopLua_->uiObject.alive()) mainCityTopLua_->start(makeArgs(true));
        if (mainCityBottomLua_ && mainCityBottomLua_->uiObject.alive())
            mainCityBottomLua_->start(makeArgs(true));
    }

    // 4. the residence atlas stays for the run
    resMgr->loadAb(kAtlas);

    // 5. nodes, arrows hidden, strip expanded
    leftArrow_ = false;
    rightArrow_ = false;
    setShown(*this, kArrowLeft, false);
    setShown(*this, kArrowRight, false);
    activityListSpread_ = true;
    // Fetched before bindOnce, which sets the list's callbacks and skips them when the list is
    // missing.
    list_ = getCom<host::UIList>(kActivityList);
    stripShown_.reset();
    findSceneryNodes();

    // 6. shaders of the figures
    for (std::string_view entry : {kShiYe, kHongYan, kZiSi, kMeiPo})
        if (engine::GameObject* figure = getObj(npcPath(entry, "btnNpc"))) refreshShader(figure);

    // 7. once per creation
    if (!created_) bindOnce();

    // 8. texts
    writeTexts();

    // 9. strip
    activityCtrl();

    // 10. entries
    decideEntries();

    // 11. task bar; the first refresh on the first frame
    refresh();
    // The accumulator starts at the full interval and the test in onUpdate is a strict "greater
    // than". The first frame with a positive delta therefore passes it, and the bubbles appear at
    // once instead of an interval later.
    updateAcc_ = kRefreshInterval;

    // 12. power check
    gameTools::checkShiLiValue([](const MsgData& data) {
        engine::logWarning("checkShiLiValueCallback data = " + std::to_string(data.result));
    });

    // 13. the steward's outfit
    setStewardPicture(kStewardOutfit);

    // 14, 15, 16
    initialized_ = true;
    // Has to follow initialized_ = true, since refreshNpc returns early without it.
    refreshNpc();
    applyFestivalChanges();
    syncMsgData();
}

void UIHouse::bindOnce() {
    // Set here and not earlier in start(), because the step that loads the bars must still see
    // false at the first start. onClear resets it, so a window that is created again gets its
    // bindings again.
    created_ = true;
    // The first five handlers are static and capture nothing, since the routes also call them
    // without a window. The later ones work on this window.
    addClickByPath(npcPath(kGuanJia, "btnNpc"), [](engine::GameObject&) { onGuanJiaClicked(); });
    addClickByPath(npcPath(kShiYe, "btnNpc"), [](engine::GameObject&) { onShiYeClicked(); });
    addClickByPath(npcPath(kHongYan, "btnNpc"), [](engine::GameObject&) { onHongYanClicked(); });
    addClickByPath(npcPath(kZiSi, "btnNpc"), [](engine::GameObject&) { onZiSiClicked(); });
    addClickByPath(npcPath(kMeiPo, "btnNpc"), [](engine::GameObject&) { onMeiPoClicked(); });
    addClickByPath(npcPath(kQingJia, "btnNpc"), [this](engine::GameObject&) { onQingJiaClicked(); });
    addClickByPath(kHuanYiFang, [this](engine::GameObject&) { onClickHuanYiFangBtnClick(); });
    addClickByPath(std::string(kNewWife) + "/BtnNpc", [this](engine::GameObject&) { onNewWifeClick(); });
    addClickByPath(kTaskButton, [this](engine::GameObject&) { onMainLineTaskClicked(); });
    if (list_) {
        list_->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            onActivityItemShow(item, data);
        });
        // A cell that leaves the list gives up its icon's click, so a hidden cell keeps no
        // handler.
        list_->setProxy(weak_from_this(), "onItemHide", [this](host::UIListItem& item, const std::any&) {
            if (engine::GameObject* go = item.go.get()) removeClick(go->find(kCellIcon));
        });
    }
    makeLoopTweens();
    // Runs while the window exists, shown or hidden.
    startTick(&UIHouse::onUpdate);
    // Putting an outfit on and taking it off share one handler: the picture is chosen from the
    // item's current state, not from the kind of event.
    registerEvent(EventType::WearFashionOn, &UIHouse::refreshFashions);
    registerEvent(EventType::WearFashionOff, &UIHouse::refreshFashions);
    // Both events hide the confidante's tip; they do not re-decide the entries.
    for (int key : {EventType::RefreshPlayerInfo, EventType::RefreshOpenFunction})
        registerEvent(key, this, [this](const EventParams&) { setShown(*this, kHongyanTip, false); });
    // The in-laws' gate can change while the residence is open, so this event decides their entry
    // again without waiting for the next start.
    registerEvent(EventType::Qingjia_Refresh, this, [this](const EventParams&) {
        showEntry(kQingJia, gameTools::checkSystemIsOpen(130, true));
    });
    registerEvent(EventType::Qingjia_Red, this,
                  [this](const EventParams&) { setBubble(kQingJia, fact(houseHooks->qingjiaIsRed)); });
}

// Returns the window to its state before the first start: the next start loads the bars and binds
// everything again. Pointers into the old node tree, such as list_, must not survive it.
void UIHouse::onClear() {
    created_ = false;
    initialized_ = false;
    list_ = nullptr;
    stripShown_.reset();
    mainCityTopLua_.reset();
    mainCityBottomLua_.reset();
    festivalChangesLoaded_ = false;
    effectTimes_.clear();
}

void UIHouse::writeTexts() {
    // The position in this array selects the text ids, so the order must match the language table.
    // kZiSi is at index 3 and takes 6203 as its name and 6208 as its dialogue.
    const std::string_view entries[] = {kGuanJia, kShiYe, kHongYan, kZiSi, kMeiPo};
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        setText(*this, npcPath(entries[i], "nodeNpc/imgNpcNameBg/txtNpcName"),
                lang(6200 + static_cast<int>(i)));
        setText(*this, npcPath(entries[i], "btnDialogue/txtContent"), lang(6205 + static_cast<int>(i)));
    }
    setText(*this, std::string(kHuanYiFang) + "/imgNpcNameBg/txtNpcName", lang(6210));
    // The in-laws came after the five texts above were numbered, so theirs follow the laundry's.
    setText(*this, npcPath(kQingJia, "nodeNpc/imgNpcNameBg/txtNpcName"), lang(6211));
    setText(*this, npcPath(kQingJia, "btnDialogue/txtContent"), lang(6212));
}

// ---- entries -----------------------------------------------------------------------------------

void UIHouse::showEntry(std::string_view entry, bool shown) {
    // The laundry's constant is already the node's full path, so it does not go through npcPath as
    // the other entries do.
    if (entry == kHuanYiFang) {
        setShown(*this, kHuanYiFang, shown);
        return;
    }
    setShown(*this, npcPath(entry, ""), shown);
    // The new-wife node stands in for the confidantes: exactly one of the two is asked to show,
    // depending on the gate of system 116.
    if (entry == kHongYan) setShown(*this, kNewWife, !shown);
}

void UIHouse::setBubble(std::string_view entry, bool shown) {
    setShown(*this, npcPath(entry, "btnDialogue"), shown);
}

// The steward and kShiYe are shown whatever their gates say; systems 114 and 115 are checked when
// they are clicked. The other entries are hidden until their system is open.
void UIHouse::decideEntries() {
    showEntry(kGuanJia, true);
    showEntry(kQingJia, gameTools::checkSystemIsOpen(130, true));
    setBubble(kQingJia, fact(houseHooks->qingjiaIsRed));
    showEntry(kShiYe, true);
    showEntry(kHongYan, gameTools::checkSystemIsOpen(116, true));
    showEntry(kZiSi, gameTools::checkSystemIsOpen(117, true));
    showEntry(kMeiPo, gameTools::checkSystemIsOpen(118, true));
    showEntry(kHuanYiFang, gameTools::checkSystemIsOpen(129, true));
}

void UIHouse::refreshNpc() {
    // The reveal hook can call this from outside, before start() has finished or after the object
    // is gone; both cases are ignored.
    if (!initialized_ || !uiObject.alive()) return;
    setShown(*this, kHongyanTip, false);
    // The same gates as in decideEntries, without the two entries that have no gate to re-read.
    showEntry(kQingJia, gameTools::checkSystemIsOpen(130, true));
    showEntry(kHongYan, gameTools::checkSystemIsOpen(116, true));
    showEntry(kZiSi, gameTools::checkSystemIsOpen(117, true));
    showEntry(kMeiPo, gameTools::checkSystemIsOpen(118, true));
    showEntry(kHuanYiFang, gameTools::checkSystemIsOpen(129, true));
}

// Recomputes each bubble from the store and the hooks instead of reacting to single changes, so a
// missed event is made good at the next interval.
void UIHouse::refreshRed() {
    GameDataManager& store = gameDataManager.get();
    const PlayerInfo& p = store.playerInfo;
    // One positive counter of the three is enough: 0, 0 and 2 shows the bubble.
    setBubble(kGuanJia, p.business > 0 || p.agriculture > 0 || p.recruit > 0);
    // zhengwuData may be unset; the bubble is then hidden.
    setBubble(kShiYe, p.zhengwuData && p.zhengwuData->count > 0);
    const auto& energy = houseHooks->getEnergyNum;
    setBubble(kHongYan, energy && energy() > 0);
    setBubble(kZiSi, fact(mainCityHooks->isHaveChildrenCanOperate));
    setBubble(kMeiPo, fact(mainCityHooks->hasMarriageRequest));
    if (mainCityBottomLua_ && mainCityBottomLua_->uiObject.alive()) {
        const BuildRedDot& f = store.buildRedDot;
        // One dot stands for all the buildings. The xuanfang and jiulou flags count only while
        // systems 120 and 121 are open, so that a building the player cannot enter does not light
        // it.
        mainCityBottomLua_->setChuFuRedDot(
            f.shuyuan || (f.xuanfang && gameTools::checkSystemIsOpen(120, true)) || f.yamen || f.huanggong ||
            f.paihangbang || (f.jiulou && gameTools::checkSystemIsOpen(121, true)) || f.laofang);
    }
    // Brings the task bar along, so its text, icon and highlight are renewed at each interval too.
    refresh();
}

void UIHouse::refresh() {
    // Done before the early returns below, so the highlight follows its timer even when there is
    // no main task.
    setShown(*this, std::string(kTaskButton) + "/imgEff", mainTaskFingerTimer > 0);
    const TaskState* tasks = gameDataManager->playerInfo.findFeature<TaskState>();
    // Without a main task the label and icon keep what they last showed.
    if (!tasks || !tasks->mainTask) return;
    const p_mainTask& task = *tasks->mainTask;
    const config::Row* row = t_mainTask[task.sid];
    if (!row) {
        gameTools::logError("UIHouse: main task " + std::to_string(task.sid) + " has no t_mainTask row");
        return;
    }
    // The number in front of the name comes from the index column, or from the row's key when the
    // row has none: key 12 without an index gives "12." and the name.
    const std::int64_t index = row->has("index") ? row->getInt("index") : row->key();
    auto* label = getCom<engine::Text>(std::string(kTaskButton) + "/txtTask");
    // Reaching the needed value is enough: 5 of 5 is done and 4 of 5 is open.
    const bool done = task.value >= row->getInt("needValue");
    if (label) {
        label->text = std::to_string(index) + "." + lang(row->getInt("name"));
        label->color = done ? kTaskDone : kTaskOpen;
    }
    if (auto* icon = getCom<engine::Image>(std::string(kTaskButton) + "/imgState"))
        icon->sprite = done ? "fuzhai_renwu002" : "fuzhai_renwu001";
    if (done && task.getAward) {
        // The table's highest key marks the final task. Once that task is done and its award
        // taken, nothing follows it, so the whole bar is hidden. For an earlier task the bar
        // stays.
        std::int64_t last = 0;
        for (const config::Row& r : t_mainTask->rows()) last = std::max(last, r.key());
        if (task.sid == last) setShown(*this, kTask, false);
    }
}

// ---- the steward's picture ---------------------------------------------------------------------

void UIHouse::refreshFashions(const EventParams& params) {
    // The pointer form of any_cast gives null for another payload type, so such an event is
    // ignored instead of throwing. Only the first sid of the list is used.
    const auto* list = std::any_cast<std::vector<std::int32_t>>(&params);
    if (list && !list->empty()) setStewardPicture(list->front());
}

void UIHouse::setStewardPicture(std::int32_t sid) {
    // Only this one outfit changes the steward's picture; other fashions leave it alone.
    if (sid != kStewardOutfit) return;
    auto* figure = getCom<engine::Image>(npcPath(kGuanJia, "btnNpc"));
    if (!figure) return;
    const ItemRecord* outfit = itemData->get(sid);
    // The outfit's own image needs the item to be owned, worn and provided with an image name;
    // otherwise the default picture returns, which is also how taking it off works.
    figure->sprite = outfit && outfit->using_ && !outfit->fashionImage.empty() ? outfit->fashionImage
                                                                               : std::string(kStewardDefault);
}

// ---- per frame ---------------------------------------------------------------------------------

void UIHouse::onUpdate() {
    updateScenery();
    const double dt = engine::frameClock->deltaTime();
    // Stops at exactly 0: with 0.01 s left, a frame of 0.016 s gives 0, not a negative time. The
    // highlight itself goes out at the next refresh().
    if (mainTaskFingerTimer > 0) mainTaskFingerTimer = std::max(0.0, mainTaskFingerTimer - dt);
    updateAcc_ += dt;
    if (updateAcc_ > kRefreshInterval) {
        // Reset to zero rather than reduced by the interval, so one long frame leads to a single
        // refresh and not to a series of them.
        updateAcc_ = 0.0;
        refreshRed();
        activityCtrl();
    }
    gameTools::checkShowNewGuestOrWife();
    if (!uiObject.alive()) return;  // a reveal may have led to a scene change
    fireEffects();
}

// ---- household actions ---------------------------------------------------------------------------

void UIHouse::onGuanJiaClicked() {
    if (!gameTools::checkSystemIsOpen(114)) return;
    // The window opens from the reply, not here, so that UIJingYing finds the fresh counters in
    // the store.
    gameTools::sendMsg(cs_operate_getstate, std::tuple{6}, &UIHouse::onGuanjiaCallback);
}

// Static, so it needs no living residence: the reply is stored and the window opened even if the
// player has left meanwhile. The three counters written here are the ones refreshRed tests for the
// steward's bubble.
void UIHouse::onGuanjiaCallback(const MsgData& data) {
    const auto* reply = msgAs<sc_operate_getstate>(data);
    if (!reply) return;
    PlayerInfo& p = gameDataManager->playerInfo;
    p.business = reply->business;
    p.businesscd = reply->businesscd;
    p.agriculture = reply->agriculture;
    p.agriculturecd = reply->agriculturecd;
    p.recruit = reply->recruit;
    p.recruitcd = reply->recruitcd;
    uiMgr->openUI("UIJingYing", true);
}

void UIHouse::onShiYeClicked() {
    if (!gameTools::checkSystemIsOpen(115)) return;
    gameTools::sendMsg(cs_governmentGET_GOVERNMENT_INFO, std::tuple{2}, &UIHouse::onZhengWuInfoCallback);
}

void UIHouse::onZhengWuInfoCallback(const MsgData& data) {
    const auto* reply = msgAs<sc_governmentGET_GOVERNMENT_INFO>(data);
    if (!reply) return;
    // Stored whole before the window opens; refreshRed reads its count for the bubble of kShiYe.
    gameDataManager->playerInfo.zhengwuData = *reply;
    uiMgr->openUI("UIZhengWu", true);
}

void UIHouse::onHongYanClicked() {
    if (!gameTools::checkSystemIsOpen(116)) return;
    // The target window is reached through a slot, so the residence does not depend on its code.
    // The four handlers below follow the same pattern of gate first, slot second.
    runEntry(houseHooks->openHongYan, "the confidantes list");
}

void UIHouse::onZiSiClicked() {
    if (!gameTools::checkSystemIsOpen(117)) return;
    runEntry(houseHooks->openZiSi, "the children list");
}

void UIHouse::onMeiPoClicked() {
    if (!gameTools::checkSystemIsOpen(118)) return;
    runEntry(houseHooks->openMeiPo, "the matchmaker");
}

void UIHouse::onQingJiaClicked() {
    if (!gameTools::checkSystemIsOpen(130)) return;
    runEntry(houseHooks->openQingJia, "the in-laws");
}

void UIHouse::onClickHuanYiFangBtnClick() {
    if (!gameTools::checkSystemIsOpen(129)) return;
    runEntry(houseHooks->openHuanYiFang, "the laundry house");
}

void UIHouse::onNewWifeClick() {
    // No gate is checked: showEntry shows this node just when the confidantes' system is closed.
    uiMgr->openUIWith("UIJuqing", true, kNewWifeStory);
}

void UIHouse::onMainLineTaskClicked() {
    // The panel gets a weak pointer to this window as its host, so it can report back without
    // keeping a closed residence alive.
    uiMgr->openUIWith(
        "UIZhuxianrenwu", true,
        std::weak_ptr<MainTaskPanelHost>(std::static_pointer_cast<UIHouse>(shared_from_this())));
}

void UIHouse::setMainTaskFingerTimer(double seconds) {
    mainTaskFingerTimer = seconds;
    // Refreshes at once, so the highlight appears with the call and not at the next interval.
    // onUpdate counts the seconds down.
    refresh();
}

void UIHouse::refreshMainTaskBar() {
    refresh();
}

// Both replies go to the store only and capture no window, so they may arrive after the residence
// is closed. They share one message type; which setter receives a reply is decided by the request
// it answers.
void UIHouse::syncMsgData() {
    gameTools::sendMsg(cs_SevenSign_GET_INFO, std::tuple{1}, [](const MsgData& data) {
        if (const auto* reply = msgAs<sc_SevenSign_GET_INFO>(data))
            shiTuZhiLvData->setShiTuActivityData(*reply);
    });
    gameTools::sendMsg(cs_SevenSign_GET_INFO_ROUND_B, std::tuple{11}, [](const MsgData& data) {
        if (const auto* reply = msgAs<sc_SevenSign_GET_INFO>(data))
            shiTuZhiLvData->setShiTuActivityData2(*reply);
    });
}

// ---- routes ----------------------------------------------------------------------------------------

void installHouseRoutes() {
    namespace T = gotoTarget;
    // These targets call the static handlers, so a route works while the residence does not exist,
    // and it passes the same gates as a click.
    GotoRouter& router = gotoRouter.get();
    router.register_(T::onGuanJiaClicked, [] { UIHouse::onGuanJiaClicked(); });
    router.register_(T::onShiYeClicked, [] { UIHouse::onShiYeClicked(); });
    router.register_(T::onHongYanClicked, [] { UIHouse::onHongYanClicked(); });
    router.register_(T::onZiSiClicked, [] { UIHouse::onZiSiClicked(); });
    router.register_(T::onMeiPoClicked, [] { UIHouse::onMeiPoClicked(); });
    revealHooks->refreshHouseNpc = [] {
        // The window is looked up at each call, so the hook holds no pointer that could go stale
        // and does nothing when there is no residence.
        if (auto house = uiMgr->getUIAs<UIHouse>("UIHouse")) house->refreshNpc();
    };
    // A promotion rebuilds the strip of an open residence (its gates follow the office grade).
    profileHooks->houseActivityCtrl = [] {
        if (auto house = uiMgr->getUIAs<UIHouse>("UIHouse")) house->activityCtrl();
    };
}

GAME_ON_FRAMEWORK_LOAD(installHouseRoutes)

namespace {
// The store's tick rebuilds the strip when the last limited-time pack has gone, only while the
// residence is shown (its own 3-second tick covers the hidden residence).
void installHouseStoreHooks(StoreHooks& h) {
    h.isResidenceOpen = [] {
        auto house = uiMgr->getUI("UIHouse");
        // Finding the window is not enough, as a hidden one can still be found; isOpen tells the
        // two apart.
        return house && house->isOpen();
    };
    h.residenceActivityCtrl = [] {
        if (auto house = uiMgr->getUIAs<UIHouse>("UIHouse")) house->activityCtrl();
    };
}
}  // namespace

GAME_STORE_HOOKS(installHouseStoreHooks);

}  // namespace game
