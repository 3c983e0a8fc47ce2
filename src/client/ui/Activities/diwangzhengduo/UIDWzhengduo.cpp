/*
 * Shows the camp war's map, the list of its cities, the player's points and bonuses, and opens the
 * windows around them. The shared dwzhengduoData holds the state: start builds the nodes and calls
 * refresh, later events either reload that data or just redraw, and onUpdate advances the tweens
 * and runs tick about once a second for markers and countdowns. Many buttons pass through refusal,
 * which picks the message shown when the current phase forbids the action. Callbacks that redraw
 * after a reply hold a weak pointer and touch the window only while it is open.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduo.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoTeam.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"
#include "platform/host/LocalStore.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <cstdio>

namespace game {

GAME_REGISTER_UI(UIDWzhengduo, .resName = "uiDWzhengduo");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiDWzhengduo", {{"nodeWindow/btnApply/txt", 94130}});

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIDWzhengduo";
constexpr const char* kMap = "nodeWindow/imgMap";
constexpr const char* kCitiesList = "nodeWindow/nodeCities/list";
constexpr float kStartX = -600, kStartY = -320;
constexpr std::int64_t kGold = 3;

// Seconds since startup, used for the map move, the one-second gate and the ends of phases and
// cities. recovery_ and the notice keys use deviceNow's wall-clock seconds instead, so times from
// the two must not be compared with each other.
double now() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}
std::int64_t deviceNow() {
    return engine::Context::current().get<engine::Clock>().wallClockSeconds();
}

void setSprite(engine::GameObject* base, std::string_view path, const std::string& sprite) {
    if (auto* img = componentIn<engine::Image>(base, path)) img->sprite = sprite;
}

std::string citySprite(const BattleCity& c) {
    return "city" + std::to_string(c.type);
}

void show(engine::GameObject* node, bool shown) {
    if (node) node->setActive(shown);
}

// A missing entry counts as 0, so refresh can ask for indexes 0 to 5 however long the list is.
std::int32_t buff(std::size_t i) {
    const std::vector<std::int32_t>& b = dwzhengduoData->buffs;
    return i < b.size() ? b[i] : 0;
}
}  // namespace

// Gives the map position that brings a city to the point (360, 640), held to the map's limits. A
// city at (1000, 900) gives (-640, -260); one at (200, 500) would give (160, 140) and is held to
// (0, 0), so it ends up off that point.
std::pair<float, float> UIDWzhengduo::centreOffset(std::int32_t x, std::int32_t y) {
    const float ox = std::clamp(-(static_cast<float>(x) - 360.0f), -1200.0f, 0.0f);
    const float oy = std::clamp(-(static_cast<float>(y) - 640.0f), -640.0f, 0.0f);
    return {ox, oy};
}

// n is the number of purchases already made, used as an index. With costs 10, 20 and 50, n = 0
// gives 10 and n = 2 or more gives 50; a negative n gives the last price too, and an empty table
// gives 0.
std::int64_t UIDWzhengduo::powerPrice(std::int32_t n) {
    const std::vector<std::int64_t> costs = dataConfigMgr::getGlobalInts(130);
    if (costs.empty()) return 0;
    return n >= 0 && static_cast<std::size_t>(n) < costs.size() ? costs[static_cast<std::size_t>(n)]
                                                                : costs.back();
}

std::int32_t UIDWzhengduo::bonusTotal(std::int32_t a, std::int32_t b, std::int32_t c) {
    return std::min<std::int32_t>(100, a + b + c);
}

// The key joins prefix, local calendar date and player id, so a flag stored under it holds for one
// player and one day; the next local day makes a new key. tm_year counts from 1900 and tm_mon from
// 0, hence the two additions.
std::string UIDWzhengduo::noticeKey(std::string_view prefix, std::int64_t epochSeconds,
                                    std::int64_t playerId) {
    const std::tm t = engine::Context::current().get<engine::Clock>().localTime(epochSeconds);
    char date[40];  // room for any int the calendar gives
    std::snprintf(date, sizeof date, "%04d_%02d_%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return std::string(prefix) + date + std::to_string(playerId);
}

void UIDWzhengduo::start(const OpenArgs&) {
    const std::pair<const char*, std::int64_t> texts[] = {
        {"nodeWindow/txtTitle", 16000},
        {"nodeWindow/nodeCamp/txtTitle", 16269},
        {"nodeWindow/nodePower/txtTitle", 16270},
        {"nodeWindow/btnRank/txt", 20238},
        {"nodeWindow/btnExchange/txt", 30091},
        {"nodeWindow/btnReward/txt", 16271},
        {"nodeWindow/btnHelp/txt", 16272},
        {"nodeWindow/btnItems/txt", 35018},
        {"nodeWindow/btnTeam/txt", 16273},
        {"nodeWindow/btnAchi/txt", 16274},
        {"nodeWindow/btnRecord/txt", 16275},
        {"nodeWindow/btnChat/txt", 16276},
        {"nodeWindow/nodePlayer/nodePanel/tabScore/txt", 16277},
        {"nodeWindow/nodeCities/btnToggle/txt", 16278},
        {"nodeWindow/nodePlayer/nodePanel/txtBonusTitle", 16279},
        {"nodeWindow/nodePlayer/nodePanel/txtBonusBuilding", 16280},
        {"nodeWindow/nodePlayer/nodePanel/txtBonusItem", 16281},
        {"nodeWindow/nodePlayer/nodePanel/txtBonusTotal", 16282},
        {"nodeWindow/nodePlayer/nodePanel/txtScoreAll", 16283},
        {"nodeWindow/nodePlayer/nodePanel/txtScoreCurrent", 16284},
        {"nodeWindow/nodePlayer/nodePanel/txtScoreToday", 16285}};
    for (const auto& [path, id] : texts) setText(*this, path, lang(id));
    registerEvent(EventType::RequestBattleCityReload, this,
                  [this](const EventParams&) { reloadAndRefresh(); });
    registerEvent(EventType::RefreshBattleScore, this, [this](const EventParams&) { refresh(); });
    registerEvent(EventType::RefreshBattlePower, this, [this](const EventParams&) { updatePowerShow(); });
    tween_ = Tween::create();
    // With tickSet_ false the first onUpdate ticks at once, so markers and countdowns do not wait
    // a second.
    tickSet_ = false;
    recovery_ = 0;
    buildMap();
    refresh();
    eventMgr->broadcastEvent(EventType::RefreshBattleCityAchievement);
    startTick(&UIDWzhengduo::onUpdate);
}

void UIDWzhengduo::onClear() {
    cityNodes_.clear();
    panelRows_.clear();
    tween_.reset();
}

void UIDWzhengduo::buildMap() {
    bindControls();
    cityNodes_.clear();
    panelRows_.clear();
    engine::GameObject* map = node(*this, kMap);
    engine::GameObject* templ = map ? map->findChild("nodeCity") : nullptr;
    // The template stays hidden and is only copied, so each copy has to be switched on itself.
    // Without a template no city nodes are made, but the controls are still bound and the panels
    // reset.
    if (templ) templ->setActive(false);
    for (const auto& [id, c] : dwzhengduoData->cities) {
        if (!templ) break;
        auto made = engine::instantiate(*templ, map);
        made->setName("city" + std::to_string(id));
        made->setActive(true);
        made->setPosition({static_cast<float>(c.x), static_cast<float>(c.y), 0});
        setTextIn(made.get(), "txtName", c.name);
        setTextIn(made.get(), "txtCountdown", "");
        setSprite(made.get(), "imgCity", citySprite(c));
        const std::int32_t cityID = id;
        addClick(made.get(), [this, cityID](engine::GameObject&) { onClickCity(cityID); });
        // Keeps the parts tick changes, so it need not look them up by path every second. A part
        // the prefab lacks may be null; show and the countdown tests allow for that.
        CityNode& n = cityNodes_[id];
        n.node = made.get();
        n.fight = made->find("imgFight");
        for (int holder = 0; holder <= 2; ++holder)
            n.holders[holder] = made->find("imgHolder" + std::to_string(holder));
        n.plates[0] = made->find("imgPlate1");
        n.plates[1] = made->find("imgPlate2");
        n.countdown = componentIn<engine::Text>(made.get(), "txtCountdown");
    }
    if (map) map->setPosition({kStartX, kStartY, 0});
    setShown(*this, "nodeWindow/nodePlayer/btnOpen", true);
    setShown(*this, "nodeWindow/nodePlayer/btnClose", false);
    citiesInfoVisible_ = false;
    animating_ = false;
}

// Returns the text id of the reason an action is refused, or 0 to let it through. The first match
// wins, so a player who has not applied is told that before anything about the phase. Passing 0
// for closed or awards switches that test off. With (true, 30707, true, 30075), an applied player
// gets 30707 in status 1, 16292 in status 2 while isResting, and 30075 in status 3.
std::int64_t UIDWzhengduo::refusal(bool needApplied, std::int64_t closed, bool checkResting,
                                   std::int64_t awards) const {
    const DwzhengduoData& w = *dwzhengduoData;
    if (needApplied && !w.isApplied) return 16603;
    if (closed && (w.status == 0 || w.status == 1)) return closed;
    if (checkResting && w.status == 2 && w.isResting) return 16292;
    if (awards && w.status == 3) return awards;
    return 0;
}

void UIDWzhengduo::bindControls() {
    // Wraps a button in its refusal test, made at the moment of the tap so it follows the current
    // status. An empty refused means the button is never held back. The two functions are moved
    // into the handler because it outlives this call.
    auto guarded = [this](const char* path, std::function<std::int64_t()> refused,
                          std::function<void()> then) {
        addClickByPath(path, [refused = std::move(refused), then = std::move(then)](engine::GameObject&) {
            if (const std::int64_t text = refused ? refused() : 0) {
                alert(lang(text));
                return;
            }
            then();
        });
    };
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    guarded(
        "nodeWindow/nodePower/btnAdd", [this] { return refusal(false, 30707, true, 30075); },
        [this] { buyActionPoint(); });
    // Refused in status 0 only, unlike the buttons that go through refusal, which also stop in
    // status 1.
    guarded(
        "nodeWindow/btnRank", [] { return dwzhengduoData->status == 0 ? std::int64_t{30707} : 0; },
        [] { dwzhengduoData->loadRank([] { uiMgr->openUI("UIDWzhengduoPaihang", true); }); });
    guarded("nodeWindow/btnExchange", {},
            [] { dwzhengduoData->loadShopInfo([] { uiMgr->openUI("UIDWzdJifenduihuan", true); }); });
    guarded("nodeWindow/btnReward", {},
            [] { dwzhengduoData->loadRankAward([] { uiMgr->openUI("UIDWzhengduoAward", true); }); });
    guarded("nodeWindow/btnHelp", {}, [] { uiMgr->openUIWith("UIMenkeTips", true, lang(16401)); });
    guarded(
        "nodeWindow/btnItems", [this] { return refusal(false, 30707, true, 30075); },
        [] { uiMgr->openUI("UIDWzhengduoDaoju", true); });
    guarded(
        "nodeWindow/btnTeam", [this] { return refusal(false, 30707, true, 35172); },
        [] {
            dwzhengduoData->loadTeam([](const sc_BattleGetFormation&) {
                uiMgr->openUIWith("UIDWzhengduoTeam", true, DWzhengduoTeamArgs{});
            });
        });
    guarded("nodeWindow/btnAchi", {},
            [] { dwzhengduoData->loadAchievement([] { uiMgr->openUI("UIDWzhengduoAchi", true); }); });
    guarded(
        "nodeWindow/btnRecord", [this] { return refusal(false, 30707, false, 0); },
        [] { dwzhengduoData->getHuodongJilu([] { uiMgr->openUI("UIDWzhengduoJiLu", true); }); });
    guarded(
        "nodeWindow/btnChat", [this] { return refusal(true, 30707, false, 0); },
        [] { uiMgr->openUI("UIDWzhengduoChat", true); });
    addClickByPath("nodeWindow/btnApply", [this](engine::GameObject&) { onClickApply(); });
    auto playerPanel = [this](bool out) {
        if (animating_) return;
        slidePanel("nodeWindow/nodePlayer/nodePanel", out, [this, out] {
            setShown(*this, "nodeWindow/nodePlayer/btnOpen", !out);
            setShown(*this, "nodeWindow/nodePlayer/btnClose", out);
        });
    };
    addClickByPath("nodeWindow/nodePlayer/btnOpen",
                   [playerPanel](engine::GameObject&) { playerPanel(true); });
    addClickByPath("nodeWindow/nodePlayer/btnClose",
                   [playerPanel](engine::GameObject&) { playerPanel(false); });
    addClickByPath("nodeWindow/nodeCities/btnToggle", [this](engine::GameObject&) {
        if (animating_) return;
        slidePanel("nodeWindow/nodeCities/nodePanel", !citiesInfoVisible_,
                   [this] { citiesInfoVisible_ = !citiesInfoVisible_; });
    });
}

// animating_ is one flag for both panels, so a tap on either is ignored until the 0.3 s delay
// ends. The panel is shown or hidden after the delay, not moved, and done runs last with the flag
// already cleared. The delay advances only while onUpdate drives tween_.
void UIDWzhengduo::slidePanel(const std::string& path, bool out, std::function<void()> done) {
    animating_ = true;
    auto weak = weak_from_this();
    tween_->addDelay(0.3, [weak, path, out, done = std::move(done)] {
        auto self = std::static_pointer_cast<UIDWzhengduo>(weak.lock());
        if (!self || !self->isOpen()) return;
        setShown(*self, path, out);
        self->animating_ = false;
        done();
    });
}

void UIDWzhengduo::reloadAndRefresh() {
    auto weak = weak_from_this();
    dwzhengduoData->loadBattleInfo([weak] {
        if (auto self = std::static_pointer_cast<UIDWzhengduo>(weak.lock()); self && self->isOpen())
            self->refresh();
    });
}

// Redraws what follows from dwzhengduoData without asking the server. It runs at start, after a
// reload and on score events, so each step has to bear repeating. While status is 1 and the player
// has not applied, each run also ends by asking them to apply.
void UIDWzhengduo::refresh() {
    const DwzhengduoData& w = *dwzhengduoData;
    setShown(*this, "nodeWindow/btnReward/imgRed", w.red_award);
    setShown(*this, "nodeWindow/btnAchi/imgRed", w.red_achivement);
    recovery_ = w.actionCDcount;
    auto camp = w.camps.find(w.campID);
    setText(*this, "nodeWindow/nodeCamp/txtCamp",
            w.campID > 0 && camp != w.camps.end() ? camp->second.name : lang(4910));
    setShown(*this, "nodeWindow/nodeCamp/imgCamp1", w.campID == 1);
    setShown(*this, "nodeWindow/nodeCamp/imgCamp2", w.campID == 2);
    updatePowerShow();
    for (std::int32_t id : {1, 2}) {
        auto c = w.camps.find(id);
        setText(*this, "nodeWindow/txtScore" + std::to_string(id),
                std::to_string(c == w.camps.end() ? 0 : c->second.score));
    }
    // buffs holds pairs: even indexes go with text 16286 and odd ones with 16287. Rows start at 0,
    // 2 and 4, and the totals below add the same columns, 0+2+4 and 1+3+5.
    const std::pair<const char*, std::size_t> bonusRows[] = {{"Title", 0}, {"Building", 2}, {"Item", 4}};
    for (const auto& [row, first] : bonusRows) {
        const std::string base = std::string("nodeWindow/nodePlayer/nodePanel/txtBonus") + row;
        setText(*this, base + "1", lang(16286, static_cast<std::int64_t>(buff(first))));
        setText(*this, base + "2", lang(16287, static_cast<std::int64_t>(buff(first + 1))));
    }
    setText(*this, "nodeWindow/nodePlayer/nodePanel/txtBonusTotal1",
            lang(16286, static_cast<std::int64_t>(bonusTotal(buff(0), buff(2), buff(4)))));
    setText(*this, "nodeWindow/nodePlayer/nodePanel/txtBonusTotal2",
            lang(16287, static_cast<std::int64_t>(bonusTotal(buff(1), buff(3), buff(5)))));
    setText(*this, "nodeWindow/nodePlayer/nodePanel/txtScoreAllValue", std::to_string(w.score_history));
    setText(*this, "nodeWindow/nodePlayer/nodePanel/txtScoreCurrentValue", std::to_string(w.score_current));
    setText(*this, "nodeWindow/nodePlayer/nodePanel/txtScoreTodayValue", std::to_string(w.score_today));
    // Both tips are hidden first and shown again by case. In status 1 an applied player gets tip
    // and countdown, in status 3 the countdown alone; a player who has not applied gets text 16289
    // in statuses 1 and 2. tick writes the countdown text.
    setShown(*this, "nodeWindow/txtTip", false);
    setShown(*this, "nodeWindow/txtTipCountdown", false);
    setShown(*this, "nodeWindow/btnApply", w.status == 1 && !w.isApplied);
    bool askApply = false;
    if (w.isApplied) {
        if (w.status == 1) {
            setText(*this, "nodeWindow/txtTip", lang(16288));
            setShown(*this, "nodeWindow/txtTip", true);
            setShown(*this, "nodeWindow/txtTipCountdown", true);
        } else if (w.status == 3) {
            setShown(*this, "nodeWindow/txtTipCountdown", true);
        }
    } else if (w.status == 1 || w.status == 2) {
        setText(*this, "nodeWindow/txtTip", lang(16289));
        setShown(*this, "nodeWindow/txtTip", true);
        askApply = w.status == 1;
    }
    rebuildCitiesPanel();
    testNotices();
    for (const char* path : {"nodeWindow/btnAchi", "nodeWindow/btnExchange", "nodeWindow/btnItems",
                             "nodeWindow/btnTeam", "nodeWindow/btnRecord"})
        setShown(*this, path, w.isApplied);
    // Last, because onClickApply hides btnApply, which was shown above in the same case.
    if (askApply) onClickApply();
}

void UIDWzhengduo::updatePowerShow() {
    const DwzhengduoData& w = *dwzhengduoData;
    const bool shown = w.isApplied && w.status == 2;
    setShown(*this, "nodeWindow/nodePower", shown);
    // At 0 or less the text is left to tick, which writes a red recovery countdown there; that is
    // why the colour is set back to white here.
    if (w.power > 0) {
        const std::int32_t cap = DwzhengduoData::powerCap(gameDataManager->getPlayerVipLv());
        setText(*this, "nodeWindow/nodePower/txtPower", std::to_string(w.power) + "/" + std::to_string(cap));
        if (auto* t = getCom<engine::Text>("nodeWindow/nodePower/txtPower"))
            t->color = engine::Color::white();
    }
}

void UIDWzhengduo::rebuildCitiesPanel() {
    auto* list = getCom<host::UIList>(kCitiesList);
    if (!list) return;
    const std::map<std::int32_t, BattleCity>& cities = dwzhengduoData->cities;
    // The map's cities are those of the tables, so a reload keeps the rows and redraws their
    // holders and fight markers; the rows are made again only when the cities differ.
    bool same = panelRows_.size() == cities.size() && list->getItemCount() == cities.size();
    // Equal counts are not enough: the ids are compared too, in map order. If a row could not be
    // made, panelRows_ is shorter than cities and the next call builds the list again.
    if (same) {
        auto row = panelRows_.begin();
        for (auto c = cities.begin(); same && c != cities.end(); ++c, ++row) same = row->cityID == c->first;
    }
    if (!same) {
        list->clear();
        panelRows_.clear();
        for (const auto& [id, c] : cities) {
            host::UIListItem* item = list->addItem(static_cast<std::int64_t>(id));
            if (!item || !item->go.alive()) continue;
            engine::GameObject* cell = item->go.get();
            setSprite(cell, "imgCity", citySprite(c));
            setTextIn(cell, "txtName", c.name);
            const std::int32_t cityID = id;
            if (engine::GameObject* go = cell->find("btnGo"))
                addClick(go, [this, cityID](engine::GameObject&) { onGotoCity(cityID); });
            panelRows_.push_back(
                {id, {cell->find("imgHolder1"), cell->find("imgHolder2")}, cell->find("imgFight")});
        }
    }
    for (const PanelRow& row : panelRows_) {
        auto c = cities.find(row.cityID);
        if (c == cities.end()) continue;
        show(row.holders[0], c->second.campID == 1);
        show(row.holders[1], c->second.campID == 2);
        show(row.fight, c->second.status == dwzhengduo::kCityContested);
    }
}

// Opens each notice at most once per local day and player, as long as the stored flag lasts. The
// flag is stored before the window opens, so a refresh in between finds it set. A player without a
// camp gets neither.
void UIDWzhengduo::testNotices() {
    const DwzhengduoData& w = *dwzhengduoData;
    if (w.campID == 0) return;
    host::LocalStore& store = *host::localStore;
    const std::int64_t me = gameDataManager->getId();
    if (w.status == 2 && w.isApplied) {
        const std::string key = noticeKey("camp_tips_", deviceNow(), me);
        if (store.GetInt(key, 0) == 0) {
            store.SetInt(key, 1);
            uiMgr->openUI("UIDWzhengduoCampTips", true);
        }
    }
    if (w.status == 3 && w.isWin()) {
        const std::string key = noticeKey("camp_wins_", deviceNow(), me);
        if (store.GetInt(key, 0) == 0) {
            store.SetInt(key, 1);
            uiMgr->openUI("UIDWzhengduoWin", true);
        }
    }
}

// Tweens advance on every call, tick at most once a second. The next time counts from now, so
// missed seconds are not made up: after a tick at 10.0 and a stall until 13.4, one tick runs and
// the next is due at 14.4.
void UIDWzhengduo::onUpdate() {
    if (tween_) tween_->update();
    const double t = now();
    if (tickSet_ && t < nextTick_) return;
    tickSet_ = true;
    nextTick_ = t + 1;
    tick();
}

void UIDWzhengduo::tick() {
    DwzhengduoData& w = *dwzhengduoData;
    const double t = now();
    // The nodes, the cities and the attackable ids are all in id order: one walk over the three.
    const std::vector<std::int32_t> attackable = w.attackableCityIds();
    auto next = attackable.begin();
    auto it = w.cities.begin();
    for (auto& [id, n] : cityNodes_) {
        while (it != w.cities.end() && it->first < id) ++it;
        if (it == w.cities.end() || it->first != id || !n.node) continue;
        BattleCity& c = it->second;
        while (next != attackable.end() && *next < id) ++next;
        const bool isAttackable = next != attackable.end() && *next == id;
        // A contested city shows the marker whatever the player's camp; otherwise it marks a
        // target, a city of another camp that is in the attackable list. For campID 1, an
        // attackable city with campID 2 or 0 is marked, one with campID 1 is not.
        const bool fight =
            c.status == dwzhengduo::kCityContested || (w.campID != 0 && c.campID != w.campID && isAttackable);
        show(n.fight, fight);
        for (int holder = 0; holder <= 2; ++holder) show(n.holders[holder], c.campID == holder);
        show(n.plates[0], c.campID == 1);
        show(n.plates[1], c.campID == 2);
        if (c.status >= 0 && c.status <= 4) {
            if (n.countdown && !n.countdown->text.empty()) n.countdown->text.clear();
        } else {
            if (n.countdown) n.countdown->text = lang(16290, gameTools::transHMS(c.endTime - t));
            // Once the end has passed the status is changed here in the shared data, without
            // waiting for the server, so later ticks and the next redraw of the city list see it
            // too.
            if (t > c.endTime) c.status = dwzhengduo::kCityGarrisoned;
        }
    }
    if (w.status == 1)
        setText(*this, "nodeWindow/txtTipCountdown", lang(16613, gameTools::transHMS(w.endTime - t)));
    if (w.status == 3)
        setText(*this, "nodeWindow/txtTipCountdown", lang(16614, gameTools::transHMS(w.endTime - t)));
    if (w.status != 2) return;
    const std::int64_t device = deviceNow();
    // The countdown goes in first: if the point added below lifts power above 0, updatePowerShow
    // replaces it in the same tick with the count in white.
    if (w.power <= 0) {
        setText(*this, "nodeWindow/nodePower/txtPower",
                gameTools::transHMS(static_cast<double>(recovery_ - device)));
        if (auto* text = getCom<engine::Text>("nodeWindow/nodePower/txtPower"))
            text->color = engine::Color{1, 0, 0, 1};
    }
    const std::int32_t cap = DwzhengduoData::powerCap(gameDataManager->getPlayerVipLv());
    // Adds a point locally, at most one per tick and not above the cap. The time must be past, not
    // just reached: with recovery_ at 100, device 100 waits and 101 adds a point, and an interval
    // of 60 s then makes 161 the next due time.
    if ((recovery_ == 0 || recovery_ < device) && w.power < cap) {
        recovery_ = device + dataConfigMgr::getGlobalInt(127);
        ++w.power;
        updatePowerShow();
    }
}

void UIDWzhengduo::onClickCity(std::int32_t cityID) {
    if (const std::int64_t text = refusal(true, 30707, true, 30075)) {
        alert(lang(text));
        return;
    }
    dwzhengduoData->loadCityInfo(cityID, [cityID](const BattleCityData& data) {
        uiMgr->openUIWith("UIDWzhengduoCityInfo", true, static_cast<std::int64_t>(cityID), data);
    });
}

void UIDWzhengduo::onGotoCity(std::int32_t cityID) {
    auto it = dwzhengduoData->cities.find(cityID);
    engine::GameObject* map = node(*this, kMap);
    if (it == dwzhengduoData->cities.end() || !map) return;
    const auto [tx, ty] = centreOffset(it->second.x, it->second.y);
    const engine::Vec3 from = map->position();
    const double start = now();
    auto weak = weak_from_this();
    // A linear move over 0.2 s, one step a frame.
    std::shared_ptr<Tween> seq = tween_->addSequence();
    for (int step = 1; step <= 12; ++step) {
        seq->addDelay(0.2 / 12, [weak, from, tx = tx, ty = ty, start] {
            auto self = std::static_pointer_cast<UIDWzhengduo>(weak.lock());
            if (!self || !self->isOpen()) return;
            // The share of the way comes from the elapsed time, not the step number, so late
            // frames do not stretch the move: 0.05 s in, k is 0.25. It is held to 1 so that a late
            // step cannot overshoot.
            const float k = static_cast<float>(std::clamp((now() - start) / 0.2, 0.0, 1.0));
            if (engine::GameObject* m = node(*self, kMap))
                m->setPosition({from.x + (tx - from.x) * k, from.y + (ty - from.y) * k, 0});
        });
    }
    seq->addDo([weak, tx = tx, ty = ty] {
        auto self = std::static_pointer_cast<UIDWzhengduo>(weak.lock());
        if (!self || !self->isOpen()) return;
        if (engine::GameObject* m = node(*self, kMap)) m->setPosition({tx, ty, 0});
    });
}

// Hides the button while the popup is open, so it cannot ask a second time. Either answer runs
// again, which shows it once more if the player may still apply; after a confirm, the refresh
// behind apply and loadBattleInfo settles it anew.
void UIDWzhengduo::onClickApply() {
    setShown(*this, "nodeWindow/btnApply", false);
    auto weak = weak_from_this();
    auto again = [weak] {
        auto self = std::static_pointer_cast<UIDWzhengduo>(weak.lock());
        if (!self || !self->isOpen()) return;
        setShown(*self, "nodeWindow/btnApply", dwzhengduoData->status == 1 && !dwzhengduoData->isApplied);
    };
    uiPopupTwoButtons::show(
        lang(16296),
        [weak, again](const std::any&, const std::any&) {
            dwzhengduoData->apply([weak] {
                dwzhengduoData->loadBattleInfo([weak] {
                    if (auto self = std::static_pointer_cast<UIDWzhengduo>(weak.lock());
                        self && self->isOpen())
                        self->refresh();
                });
            });
            again();
        },
        {}, [again](const std::any&) { again(); });
}

void UIDWzhengduo::buyActionPoint() {
    const std::int64_t price = powerPrice(dwzhengduoData->powerbuycount);
    auto weak = weak_from_this();
    uiPopupUse::show(kGold, gameDataManager->getGold(), lang(16294, price), [weak] {
        gameTools::sendMsg(cs_BattleBuyActionPoint, std::tuple{20}, [weak](const MsgData& data) {
            const auto* reply = msgAs<sc_BattleBuyActionPoint>(data);
            if (!reply) return;
            // The reply's values replace the stored ones, not add to them, and are stored even if
            // the window has closed; only the redraw needs it open. The new buycount also moves
            // the next price along powerPrice's table.
            dwzhengduoData->power = reply->point;
            dwzhengduoData->powerbuycount = reply->buycount;
            if (auto self = std::static_pointer_cast<UIDWzhengduo>(weak.lock()); self && self->isOpen())
                self->updatePowerShow();
        });
    });
}

}  // namespace game
