/*
 * Draws the trade map from a copy of the stored trade state and animates the move to the next
 * city. init takes that copy and bindPanel paints the current page from it, so a change in the
 * store shows only after another init. When the result window closes after a win, refreshUI notes
 * the city just left, takes the new state and either jumps or starts a walk. During a walk, tweens
 * move the camel and end in moveToNextNode, while page scrolls are advanced by tick. Tween and
 * reply callbacks that use the window hold it weakly and test isOpen first.
 */
#include "client/ui/trade/UITradeMain.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/trade/tradeData.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "platform/engine/Tween.h"

#include <cmath>
#include <string>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UITradeMain, .resName = "uiTradeMain");

namespace {
constexpr const char* kMap = "map";
constexpr const char* kCamel = "map/camel";
constexpr const char* kMask = "effectMask";
constexpr const char* kPanel = "panelOneKey";
constexpr const char* kPanelWindow = "panelOneKey/nodeWindow";
constexpr const char* kSlider = "panelOneKey/nodeWindow/slider";

std::string pagePath(std::int64_t page) {
    return std::string(kMap) + "/page" + std::to_string(page);
}
std::string cityPath(std::int64_t page, int n) {
    return pagePath(page) + "/city" + std::to_string(n);
}

// A node's position in the map's coordinates: the sum of the local positions up to the map.
engine::Vec3 inMap(const engine::GameObject& node, const engine::GameObject* map) {
    // The map's own position is left out, so the result stays valid while the map scrolls and can
    // be given to the camel, a direct child of the map. A city at (100, 50) in a page at (720, 0)
    // gives (820, 50). Only positions are added, so scale or rotation on a node in between is not
    // counted.
    engine::Vec3 p{};
    for (const engine::GameObject* n = &node; n && n != map; n = n->parent()) {
        p.x += n->position().x;
        p.y += n->position().y;
        p.z += n->position().z;
    }
    return p;
}

std::string cityName(const config::Row& row) {
    return lang(30064, std::to_string(row.getInt("index")), dataConfigMgr::getLanguage(row.getInt("name")));
}
}  // namespace

void UITradeMain::start(const OpenArgs& /*args*/) {
    addClickByPath("nodeTop/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeTop/btnRule", [](engine::GameObject&) {
        uiMgr->openUI("UIMenkeTips", true, makeArgs(dataConfigMgr::getLanguage(5951)));
    });
    addClickByPath("nodeTop/btnRank", [this](engine::GameObject&) { onRank(); });
    addClickByPath("nodeOneKey/btnOneKey", [this](engine::GameObject&) { onClickOneKey(); });
    // Paths without a button are skipped. The handler keeps only n, because onClickCity takes the
    // page from the current city.
    for (int page = 1; page <= kPages; ++page)
        for (int n = 1; n <= kCitiesPerPage; ++n)
            if (getObj(cityPath(page, n)))
                addClickByPath(cityPath(page, n), [this, n](engine::GameObject&) { onClickCity(n); });
    addClickByPath("panelOneKey/nodeWindow/btnClose", [this](engine::GameObject&) { closeOneKeyPanel(); });
    addClickByPath("panelOneKey/nodeWindow/btnTrade", [this](engine::GameObject&) { onOneKeyTrade(); });
    addClickByPath("panelOneKey/nodeWindow/btnMinus", [this](engine::GameObject&) {
        auto* s = getCom<engine::Slider>(kSlider);
        if (s && s->value() > 1) s->setValue(s->value() - 1);
    });
    addClickByPath("panelOneKey/nodeWindow/btnPlus", [this](engine::GameObject&) {
        auto* s = getCom<engine::Slider>(kSlider);
        if (s && s->value() < s->maxValue()) s->setValue(s->value() + 1);
    });
    addSliderValueChange(getObj(kSlider), [this](float v) { onBarValueChanged(v); });

    scrolling = false;
    walking_ = false;
    walkNodes_.clear();
    setText(*this, "nodeTop/txtTitle", lang(30020));
    setText(*this, "nodeTop/btnRule/txtName", lang(30021));
    setText(*this, "nodeTop/btnRank/txtName", lang(30022));
    setText(*this, "nodeOneKey/txtTips", lang(30023));
    setText(*this, "nodeOneKey/btnOneKey/txtName", lang(30024));
    setShown(*this, kPanel, false);
    setMask(false);
    init(true);
    startTick(&UITradeMain::tick);
    // A silver push while the one-key panel is up: its silver and cost lines follow.
    registerEvent(EventType::RefreshPlayerInfo, this, [this](const EventParams&) {
        if (engine::GameObject* panel = getObj(kPanel); panel && panel->activeSelf()) writeOneKeySilver();
    });
}

void UITradeMain::writeOneKeySilver() {
    const std::int64_t silver = tradeData::playerSilver();
    setText(*this, "panelOneKey/nodeWindow/txtMoney", gameTools::bigNumberConvert(silver));
    setText(
        *this, "panelOneKey/nodeWindow/txtCost",
        lang(30026, gameTools::bigNumberConvert(oneKeyTotalCostMoney), gameTools::bigNumberConvert(silver)));
}

void UITradeMain::onClear() {
    walkNodes_.clear();
    walking_ = false;
    scrolling = false;
}

// Replaces the window's copy of the state, or resets it to an empty one when the store has none.
// The flag decides whether map and camel jump to the current city; refreshUI passes false before a
// walk so that both stay where they were as its starting point.
void UITradeMain::init(bool bIsUpdateCamelPos) {
    const p_trade* stored = tradeData::getTradeState();
    curTradeData = stored ? *stored : p_trade{};
    if (bIsUpdateCamelPos) {
        // Page 1 puts the map at x 0 and each later page adds 720, so mapId 3 gives 1440; y and z
        // are kept.
        if (const config::Row* row = dataConfigMgr::getTradeConfig(curTradeData.currentSid))
            if (engine::GameObject* map = getObj(kMap))
                map->setPosition({kPageWidth * static_cast<float>(row->getInt("mapId") - 1),
                                  map->position().y, map->position().z});
    }
    bindPanel(bIsUpdateCamelPos);
}

void UITradeMain::bindPanel(bool bIsUpdateCamelPos) {
    const bool unlocked = tradeData::isOneKeyUnlocked();
    setShown(*this, "nodeOneKey/txtTips", !unlocked);
    setShown(*this, "nodeOneKey/btnOneKey", unlocked);
    setText(*this, "nodeInfo/txtMoney", gameTools::bigNumberConvert(tradeData::playerSilver()));
    setText(*this, "nodeInfo/txtZhili",
            gameTools::bigNumberConvert(static_cast<std::int64_t>(tradeData::playerIntelligence())));

    const config::Row* current = dataConfigMgr::getTradeConfig(curTradeData.currentSid);
    if (!current) return;  // logged by the lookup; nothing to draw on
    const std::int64_t page = current->getInt("mapId");
    setShown(*this, pagePath(page), true);
    const bool allWon = tradeData::isAllWon(curTradeData);
    const std::vector<const config::Row*> rows = dataConfigMgr::getTradeMapData(page);
    engine::GameObject* map = getObj(kMap);
    engine::GameObject* camel = getObj(kCamel);
    for (int n = 1; n <= kCitiesPerPage && n <= static_cast<int>(rows.size()); ++n) {
        const config::Row& row = *rows[static_cast<std::size_t>(n - 1)];
        const std::string path = cityPath(page, n);
        engine::GameObject* button = getObj(path);
        if (!button) continue;
        const std::int64_t id = row.getInt("id");
        const bool isCurrent = id == curTradeData.currentSid;
        if (camel) {
            camel->setActive(!allWon);
            if (!allWon && bIsUpdateCamelPos && isCurrent) camel->setPosition(inMap(*button, map));
        }
        button->setActive(true);
        setText(*this, path + "/nodeName/txtName", cityName(row));
        setText(*this, path + "/imgFinish/txtFinish", lang(30025));
        setShown(*this, path + "/imgArrow", false);
        setShown(*this, path + "/imgFinish", false);
        // The look follows from comparing ids, so ids must rise in trading order. With currentSid
        // 13, city 12 shows the finish mark, 13 its name and arrow, and 14 is hidden. Once all is
        // won the current city shows the finish mark too.
        if (isCurrent) {
            setShown(*this, path + "/imgFinish", allWon);
            setShown(*this, path + "/nodeName", !allWon);
            setShown(*this, path + "/imgArrow", !allWon);
        } else if (id < curTradeData.currentSid) {
            setShown(*this, path + "/imgFinish", true);
            setShown(*this, path + "/nodeName", false);
        } else {
            setShown(*this, path + "/nodeName", false);
            button->setActive(false);
        }
    }
}

void UITradeMain::refreshUI(bool bIsOneKey) {
    // Must be read before init overwrites curTradeData: playMoveEffect looks up the won city's
    // nodePath by this id.
    lastTradeSid = curTradeData.currentSid;
    if (bIsOneKey) {
        init(true);
        return;
    }
    init(false);
    playMoveEffect();
}

void UITradeMain::onClickCity(int n) {
    if (isWalking()) return;
    const config::Row* current = dataConfigMgr::getTradeConfig(curTradeData.currentSid);
    if (!current) return;
    const std::vector<const config::Row*> rows = dataConfigMgr::getTradeMapData(current->getInt("mapId"));
    if (n < 1 || n > static_cast<int>(rows.size())) return;
    const config::Row* row = rows[static_cast<std::size_t>(n - 1)];
    if (row->getInt("id") != curTradeData.currentSid || curTradeData.money <= 0) return;
    uiMgr->openUI("UITradeBuildInfo", true, makeArgs(row->getInt("id")));
}

// ---- one-key trade -------------------------------------------------------------------------------

void UITradeMain::onClickOneKey() {
    // A reach of -1 must be turned away here, since openOneKeyPanel subtracts the current id from
    // it to size the slider: with city 12 the range would end at -12.
    if (tradeData::calOneKeyTradeMaxSid(curTradeData, tradeData::playerSilver()) == -1) {
        uiPopupWarning::show(lang(30027));
        return;
    }
    if (tradeData::isAllWon(curTradeData)) {
        uiPopupWarning::show(lang(30028));
        return;
    }
    openOneKeyPanel();
}

void UITradeMain::openOneKeyPanel() {
    setShown(*this, kPanel, true);
    if (engine::GameObject* w = getObj(kPanelWindow)) scaleNode(true, *w);
    if (engine::GameObject* panel = getObj(kPanel)) {
        panel->setScale(engine::Vec3::uniform(0.1f));
        engine::tweens->scale(*panel, engine::Vec3::one(), 0.2, engine::Ease::InSine);
    }
    const std::int64_t silver = tradeData::playerSilver();
    const std::int64_t reach = tradeData::calOneKeyTradeMaxSid(curTradeData, silver);
    oneKeyTradeSid = curTradeData.currentSid;
    oneKeyTotalCostMoney = tradeData::currentCityCost(curTradeData);
    if (auto* s = getCom<engine::Slider>(kSlider)) {
        s->wholeNumbers = true;
        // The value counts cities from the current one, inclusive: at city 12 with a reach of 15
        // the maximum is 4. The range starts at 0, but onBarValueChanged holds the value at 1 or
        // more.
        s->setRange(0, static_cast<float>(reach - curTradeData.currentSid + 1));
        // Triggers no callback, so the target, cost and handle text for one city are filled in
        // here directly.
        s->setValueWithoutNotify(1);
    }
    if (const config::Row* row = dataConfigMgr::getTradeConfig(oneKeyTradeSid))
        setText(*this, "panelOneKey/nodeWindow/slider/handle/txtIndex", std::to_string(row->getInt("index")));
    writeOneKeySilver();
}

void UITradeMain::onBarValueChanged(float value) {
    if (value < 1) {
        // Silent, so that correcting a drag to 0 does not call this handler again; value is raised
        // as well for the lines below.
        if (auto* s = getCom<engine::Slider>(kSlider)) s->setValueWithoutNotify(1);
        value = 1;
    }
    // Value 1 is the current city itself: at city 12, value 3 gives 14.
    oneKeyTradeSid = curTradeData.currentSid + static_cast<std::int32_t>(std::lround(value)) - 1;
    if (const config::Row* row = dataConfigMgr::getTradeConfig(oneKeyTradeSid))
        setText(*this, "panelOneKey/nodeWindow/slider/handle/txtIndex", std::to_string(row->getInt("index")));
    oneKeyTotalCostMoney = tradeData::calTradeSidNeedMoney(curTradeData, oneKeyTradeSid);
    writeOneKeySilver();
}

void UITradeMain::closeOneKeyPanel() {
    engine::GameObject* w = getObj(kPanelWindow);
    if (!w) return;
    scaleNode(false, *w, [weak = weak_from_this()] {
        if (auto self = std::static_pointer_cast<UITradeMain>(weak.lock()); self && self->isOpen())
            setShown(*self, kPanel, false);
    });
}

void UITradeMain::onOneKeyTrade() {
    // The request carries the id after the last chosen city, so choosing up to 14 sends 15.
    gameTools::sendMsg(cs_TradeONE_KEY_FIGHT(4, oneKeyTradeSid + 1), [weak = weak_from_this()](
                                                                         const MsgData& d) {
        const auto* r = msgAs<sc_TradeONE_KEY_FIGHT>(d);
        if (!r) return;
        // The win count travels in the slot where a single trade passes the city id;
        // UITradeProcess tells them apart by the first flag. No silver pair is passed, as a
        // one-key result skips the scene that needs it.
        uiMgr->openUI("UITradeProcess", true,
                      makeArgs(true, true, static_cast<std::int64_t>(r->winCount), r->costMoney, r->award));
        // The state is the player's whether or not the map is still open.
        tradeData::setTradeState(r->trade);
        if (auto self = std::static_pointer_cast<UITradeMain>(weak.lock()); self && self->isOpen())
            setShown(*self, kPanel, false);
    });
}

void UITradeMain::onRank() {
    gameTools::sendMsg(cs_TradeGET_TOP_RANK(3), [](const MsgData& d) {
        if (const auto* r = msgAs<sc_TradeGET_TOP_RANK>(d))
            uiMgr->openUI("UITradeRankPanel", true, makeArgs(*r));
    });
}

// ---- the caravan walk ------------------------------------------------------------------------------

void UITradeMain::setMask(bool on) {
    setShown(*this, kMask, on);
}

// Walks the path nodes listed for the city just won. init has already taken the new state, so
// curTradeData names the next city and lastTradeSid the won one.
void UITradeMain::playMoveEffect() {
    if (tradeData::isAllWon(curTradeData)) return;
    const config::Row* won = dataConfigMgr::getTradeConfig(lastTradeSid);
    if (!won) return;
    walkNodes_.clear();
    for (const auto& entry : won->getTextList("nodePath")) {
        const std::string name(entry);
        engine::GameObject* node = getObj(std::string(kMap) + "/path/" + name);
        if (!node) {
            gameTools::logError("trade map: no path node " + name + " for city " +
                                std::to_string(lastTradeSid));
            continue;
        }
        walkNodes_.push_back(node->ref());
    }
    walkIndex_ = 0;
    // Set before the first step, so an empty path still runs through moveToNextNode, which ends
    // the walk and lowers the mask.
    walking_ = true;
    setMask(true);
    moveToNextNode();
}

// Starts one step; the tween or scroll behind it leads back here for the next. After the last node
// it ends the walk, which lets onClickCity respond again.
void UITradeMain::moveToNextNode() {
    if (!isOpen()) return;
    if (walkIndex_ >= walkNodes_.size()) {
        walking_ = false;
        walkNodes_.clear();
        setMask(false);
        return;
    }
    engine::GameObject* node = walkNodes_[walkIndex_].get();
    // Advanced before the move, so during a move the node in use is walkNodes_[walkIndex_ - 1];
    // tick relies on this to find the border node.
    ++walkIndex_;
    if (!node) {
        moveToNextNode();
        return;
    }
    // A name that starts with "border" means the next page must slide in first. The target comes
    // from the new current city, 720 for mapId 2, and the camel moves to this node only once tick
    // has finished the scroll.
    if (node->name().rfind("border", 0) == 0) {
        const config::Row* current = dataConfigMgr::getTradeConfig(curTradeData.currentSid);
        moveScreen(current ? kPageWidth * static_cast<float>(current->getInt("mapId") - 1) : 0.0f);
        return;
    }
    moveCamelTo(*node);
}

void UITradeMain::moveScreen(float target) {
    scrollTarget = target;
    scrolling = true;
}

void UITradeMain::moveCamelTo(engine::GameObject& node) {
    engine::GameObject* camel = getObj(kCamel);
    engine::GameObject* map = getObj(kMap);
    if (!camel) {
        moveToNextNode();
        return;
    }
    const engine::Vec3 to = inMap(node, map);
    const engine::Vec3 from = camel->position();
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // Time follows distance, for an even pace: 300 across and 400 up is 500 units, which at 200 a
    // second takes 2.5 seconds.
    const double seconds = std::sqrt(dx * dx + dy * dy) / kWalkSpeed;
    // Mirrored about its vertical axis while it heads left.
    camel->setRotation({0.0f, from.x > to.x ? 180.0f : 0.0f, 0.0f});
    engine::tweens->move(*camel, to, seconds, engine::Ease::Linear, [weak = weak_from_this()] {
        if (auto self = std::static_pointer_cast<UITradeMain>(weak.lock()); self && self->isOpen())
            self->moveToNextNode();
    });
}

void UITradeMain::tick() {
    if (!scrolling) return;
    engine::GameObject* map = getObj(kMap);
    if (!map) {
        scrolling = false;
        return;
    }
    engine::Vec3 p = map->position();
    if (p.x < scrollTarget) {
        // Moves one page width a second whatever the frame rate: a frame of 0.05 s adds 36 units.
        // x only grows here, so a target the map has already reached or passed ends the scroll on
        // this tick.
        p.x += static_cast<float>(engine::frameClock->deltaTime() * kPageWidth);
        map->setPosition(p);
    }
    if (p.x < scrollTarget) return;
    scrolling = false;
    // The last step can overshoot, so the map is set exactly on the page: 1445 becomes 1440.
    map->setPosition({scrollTarget, p.y, p.z});
    // The border node is walked to once the new page is on show.
    if (walkIndex_ >= 1 && walkIndex_ <= walkNodes_.size())
        if (engine::GameObject* border = walkNodes_[walkIndex_ - 1].get()) {
            moveCamelTo(*border);
            return;
        }
    moveToNextNode();
}

// ---- the main city's entry -------------------------------------------------------------------------

namespace {
// The map never asks for the state itself: the entry asks anew at every opening.
void installTradeEntry() {
    mainCityHooks->openTongshang = [] {
        gameTools::sendMsg(cs_TradeGET_INFO(1), [](const MsgData& d) {
            const auto* r = msgAs<sc_TradeGET_INFO>(d);
            if (!r) return;
            // Stored before the window opens, because start draws from the store through init.
            tradeData::setTradeState(r->trade);
            uiMgr->openUI("UITradeMain", true);
        });
    };
}
}  // namespace

GAME_ON_FRAMEWORK_LOAD(installTradeEntry)

}  // namespace game
