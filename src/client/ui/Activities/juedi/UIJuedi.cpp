/*
 * Draws the contest map from the shared model juediData and turns the player's taps into loads and
 * window openings. start() sets the fixed texts and builds the city nodes; after that a tick,
 * thinned out by gate_, repeats refresh() for the countdowns and buttons. A tap on a city or on
 * the fight button, like the map reload event, loads fresh data first, and its callback redraws
 * through drawMap() if the window is still there and open. City node i stands for
 * juediData->servers[i] throughout, so both lists are read by one index.
 */
#include "client/ui/Activities/juedi/UIJuedi.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/Activities/juedi/juediMemberRows.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"
#include "platform/host/LocalStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

GAME_REGISTER_UI(UIJuedi, .resName = "uiJuedi");

using namespace rechargeWidgets;

namespace {
// The name the window manager closes this window by; it has to match the registered class name.
constexpr const char* kKey = "UIJuedi";
constexpr const char* kMap = "nodeWindow/nodeMapView/nodeMap";
constexpr const char* kFight = "nodeWindow/btnFight";
constexpr const char* kCooldown = "nodeWindow/btnCD";
constexpr std::int32_t kTicketItem = 5738;
constexpr double kLogPeriod = 60;

double now() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}
}  // namespace

// The points keep the order of the config text because drawMap() picks them by index, so a skipped
// group moves every later point up one place. The text "100,200,1;300,400" gives a single point at
// (100, 200) with icon 1, as the second group has only two numbers.
std::vector<UIJuedi::MapPoint> UIJuedi::readMapPoints() {
    std::vector<MapPoint> out;
    const std::string_view text = dataConfigMgr::getGlobalConfigData(148);
    for (const std::string& group : splitToString(text, ";")) {
        const std::vector<std::optional<double>> v = splitToNumber(group, ",");
        // The size is tested first, so a short group never has its missing entries read.
        if (v.size() != 3 || !v[0] || !v[1] || !v[2]) {
            gameTools::logError("UIJuedi: t_global 148 group \"" + group + "\" is not x,y,icon; skipped");
            continue;
        }
        out.push_back({static_cast<float>(*v[0]), static_cast<float>(*v[1]), static_cast<int>(*v[2])});
    }
    if (out.empty()) gameTools::logError("UIJuedi: t_global 148 holds no map point; no city is drawn");
    return out;
}

// tm_mon counts from 0 and tm_year from 1900, hence the additions: tm_mon 2, tm_mday 5 and player
// 42 end the key in "_03_05_42". A new local day, or another player on the same device, gets a
// fresh key.
std::string UIJuedi::noticeKey(std::int64_t epochSeconds, std::int64_t playerId) {
    const std::tm t = engine::Context::current().get<engine::Clock>().localTime(epochSeconds);
    char date[40];
    std::snprintf(date, sizeof date, "%04d_%02d_%02d_", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return std::string("juedi_day") + date + std::to_string(playerId);
}

void UIJuedi::start(const OpenArgs&) {
    const config::Row* activity = t_activity[juedi::kActivityId];
    setText(*this, "nodeWindow/txtTitle",
            lang(14672, activity ? lang(activity->getInt("name")) : std::string()));
    setText(*this, "nodeWindow/btnTips/txt", lang(13310));
    setText(*this, "nodeWindow/btnDetail/txt", lang(30670));
    setText(*this, "nodeWindow/btnLog/txt", lang(94104));
    setText(*this, "nodeWindow/txtChat", "");

    points_ = readMapPoints();
    // drawMap() only builds nodes from cities_.size() upwards, so entries left from an earlier
    // opening would keep it from building the new ones.
    cities_.clear();
    enableButtonGray(node(*this, kFight));
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    addClickByPath("nodeWindow/btnTips",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(17908)); });
    addClickByPath("nodeWindow/btnDetail", [](engine::GameObject&) {
        juediData->loadAwards([] { uiMgr->openUI("UIJuediDetail", true); });
    });
    addClickByPath(kFight, [this](engine::GameObject&) { onClickFight(); });
    addClickByPath("nodeWindow/btnChat",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIJuediChat", true, juediData->uuid); });
    addClickByPath("nodeWindow/btnLog", [](engine::GameObject&) { openJuediFightLog(); });
    registerEvent(EventType::RefreshJuediFightLog, this, [this](const EventParams&) { showNewestLog(); });
    registerEvent(EventType::ReloadJuediMap, this, [this](const EventParams&) { reload(); });

    // Drawing the map below asks for the log: the tick's first ask is one period on.
    nextLogTime_ = now() + kLogPeriod;
    gate_.reset();
    if (!isTicking()) startTick(&UIJuedi::onUpdate);
    showNewestLog();
    drawMap();
    // Uses up the gate's turn for this second, ignoring the answer, because refresh() runs
    // directly below and the first tick need not repeat it.
    gate_.due();
    refresh();
    // Without servers the notice is not reached, so today's key stays unspent for a later opening.
    if (juediData->servers.empty())
        alert(lang(30675));
    else
        dailyNotice();
}

// The entries of cities_ hold bare node pointers, so they are dropped with the window.
void UIJuedi::onClear() {
    stopTick();
    cities_.clear();
}

void UIJuedi::onUpdate() {
    if (gate_.due()) refresh();
}

// The three loads run one after another, and the map is drawn only when the last has answered. The
// callbacks hold a weak pointer, so a pending reply does not keep the window alive. The red dot
// and the buttons are not touched here; they follow at the next refresh().
void UIJuedi::reload() {
    juediData->loadCities([w = weak_from_this()] {
        juediData->loadAwards([w] {
            juediData->loadYamenInfo([w] {
                auto self = std::static_pointer_cast<UIJuedi>(w.lock());
                if (self && self->isOpen()) self->drawMap();
            });
        });
    });
}

// Works in two passes: the first adds the city nodes that are lacking, the second writes the state
// of every node. Nodes are reused across calls and never removed, so repeated draws neither
// duplicate cities nor add click handlers twice.
void UIJuedi::drawMap(bool askLog) {
    setText(*this, "nodeWindow/txtRound", juediWindows::roundLine(true));
    const std::vector<JuediCity>& servers = juediData->servers;
    engine::GameObject* map = node(*this, kMap);
    engine::GameObject* templ = map ? map->findChild("nodeCity") : nullptr;
    if (templ) templ->setActive(false);
    const std::size_t p = points_.size();
    // Without a map, a template or any point the loop builds nothing; the p > 0 test also keeps
    // the modulo and the division below from dividing by zero.
    for (std::size_t i = cities_.size(); map && templ && p > 0 && i < servers.size(); ++i) {
        const MapPoint& point = points_[i % p];
        // The points repeat on each further background tile. With 10 points, city index 23 takes
        // point 3 on tile 2, so its x is 2 * 1276 + point.x.
        const auto tile = static_cast<float>(i / p);
        auto made = engine::instantiate(*templ, map);
        made->setName("city" + std::to_string(i + 1));
        CityNode city{made.get(), tile * kTileWidth + point.x, point.y};
        made->setPosition({city.x, city.y, 0});
        setShownIn(made.get(), "imgLive1", false);
        setShownIn(made.get(), "imgLive2", false);
        // Each of the three icons gets the handler, since the city's state decides which one is
        // shown. The handler keeps the index, not the server, and onClickCity() looks the server
        // up after loading.
        for (const char* icon : {"imgLive1", "imgLive2", "imgDead"})
            if (engine::GameObject* o = made->find(icon))
                addClick(o, [this, i](engine::GameObject&) { onClickCity(i); });
        made->setActive(false);
        cities_.push_back(city);
    }
    // Rounds up to whole tiles, with at least one: 23 cities on 10 points give (23 + 9) / 10 = 3
    // tiles. It counts nodes, not servers, so the map does not get narrower when the server list
    // shrinks.
    const std::size_t tiles = p == 0 ? 1 : std::max<std::size_t>(1, (cities_.size() + p - 1) / p);
    if (map) map->setSize({static_cast<float>(tiles) * kTileWidth, kTileHeight});
    for (std::size_t i = 0; i < cities_.size(); ++i) {
        engine::GameObject* n = cities_[i].node;
        // Surplus nodes are hidden rather than destroyed, which keeps the shared index intact and
        // lets them return if the list grows again.
        if (i >= servers.size()) {
            n->setActive(false);
            continue;
        }
        const JuediCity& c = servers[i];
        n->setActive(true);
        setTextIn(n, "txtName", lang(c.isMyServer ? 17941 : 17904, c.areaID, c.serverName));
        std::string status;
        if (c.status == juedi::kSafe)
            status = lang(17905, c.currentMemberCount, c.totalMemberCount);
        else if (c.status == juedi::kEndangered)
            status = lang(17906, c.currentMemberCount, c.totalMemberCount);
        else
            status = lang(17907);
        setTextIn(n, "txtStatus", status);
        const bool living = c.status != juedi::kEliminated;
        // The point, not the server, picks between the two living icons; any icon number other
        // than 1 selects the second.
        const bool firstIcon = points_[i % p].icon == 1;
        setShownIn(n, "imgLive1", living && firstIcon);
        setShownIn(n, "imgLive2", living && !firstIcon);
        setShownIn(n, "imgDead", !living);
    }
    if (askLog) juediData->loadFightLog();
}

void UIJuedi::refresh() {
    const JuediData& m = *juediData;
    setShown(*this, "nodeWindow/btnDetail/imgRed", m.isRed());
    setText(*this, "nodeWindow/txtCountdown",
            juediWindows::pastLastRound(1)
                ? juediWindows::activityCountdown(activityStore->getKuaFuSimpleDataById(juedi::kActivityId))
                : juediWindows::roundCountdown());

    // fightCDEndTime is compared with realtimeSinceStartup, so both have to be on that clock, not
    // on wall time.
    const double t = now();
    const bool active = m.qualified != 0 && !m.isRoundEnd();
    const bool unfinished = !m.isFightOver;
    const bool cooling = t < m.fightCDEndTime;
    const int mission = juediYamenData->getYamenSelfFightInfo().missionType;
    engine::GameObject* fight = node(*this, kFight);
    // An unfinished fight takes precedence over the cooldown, so the player can get back into it.
    // With a cooldown end of 500 and t at 470 the cooldown button shows 30 seconds; at exactly 500
    // the fight button is back.
    const bool showCooldown = active && !unfinished && cooling;
    setShown(*this, kFight, !showCooldown);
    setShown(*this, kCooldown, showCooldown);
    if (showCooldown) {
        setText(*this, std::string(kCooldown) + "/txt", gameTools::transHMS(m.fightCDEndTime - t));
    } else {
        setText(*this, std::string(kFight) + "/txt",
                getJuediFightText(unfinished ? mission : juedi::kMissionNone));
        setButtonGray(fight, !active || JuediData::isRoundNotStart());
    }

    // The next request is timed from this one, so a late tick does not cause several in a row.
    // Requests made by drawMap() do not move this timer.
    if (t >= nextLogTime_) {
        nextLogTime_ = t + kLogPeriod;
        juediData->loadFightLog();
    }
}

void UIJuedi::showNewestLog() {
    const juediMemberRows::LogLines lines = juediMemberRows::newestLog();
    setText(*this, "nodeWindow/nodeLog/txtName", lines.name);
    setText(*this, "nodeWindow/nodeLog/txtText", lines.text);
}

// Loads the city list before the city itself, so both the map and the window opened next show
// current counts. The place is checked again after loading, because the new list may be shorter.
void UIJuedi::onClickCity(std::size_t place) {
    juediData->loadCities([w = weak_from_this(), place] {
        auto self = std::static_pointer_cast<UIJuedi>(w.lock());
        if (!self || !self->isOpen()) return;
        self->drawMap();
        if (place >= juediData->servers.size()) return;
        // A copy, since the second reply comes later and juediData->servers may have been replaced
        // by then.
        const JuediCity city = juediData->servers[place];
        juediData->loadCity(city.serverID, [city](const sc_JuediGetCityInfo& reply) {
            uiMgr->openUIWith(city.isMyServer ? "UIJuediMyServerInfo" : "UIJuediEnemyServerInfo", true,
                              JuediServerInfoArgs{city, reply});
        });
    });
}

// The first check answers from the data at hand; the conditions are then judged again on the
// loaded list, because the round may have ended since the last load.
void UIJuedi::onClickFight() {
    if (checkJuediRoundEnd()) return;
    juediData->loadCities([w = weak_from_this()] {
        auto self = std::static_pointer_cast<UIJuedi>(w.lock());
        if (!self || !self->isOpen()) return;
        const JuediData& m = *juediData;
        const bool refused = m.qualified == 0 || m.isRoundEnd() || JuediData::isRoundNotStart();
        // The arena asks for the same log as it opens, and the map asks again when it closes.
        self->drawMap(refused);
        // Not taking part is reported before the state of the round, so such a player gets text
        // 17909 even when the round is over.
        if (m.qualified == 0) return alert(lang(17909));
        if (refused) return alert(lang(17910));
        juediData->openYamen();
    });
}

// A stored nonzero value under today's key ends the method. Otherwise a player who takes part gets
// the preview window, and anyone else gets a text.
void UIJuedi::dailyNotice() {
    const engine::Clock& clock = engine::Context::current().get<engine::Clock>();
    const std::string key = noticeKey(clock.wallClockSeconds(), gameDataManager->getId());
    if (host::localStore->GetInt(key, 0) != 0) return;
    const JuediData& m = *juediData;
    const bool taking = m.qualified != 0;
    // The key stays unwritten for a player who is not taking part on the first day, so the text
    // comes back at each opening that day. From the second day on it appears once per day.
    if (taking || !m.isFirstDay()) host::localStore->SetInt(key, 1);
    if (taking) {
        uiMgr->openUI("UIJuediPreview", true);
        return;
    }
    // The first text needs all three: first day, round still running, and no ticket item held. A
    // player holding one ticket on the first day gets 17958.
    const bool canJoin = m.isFirstDay() && !m.isRoundEnd() && itemData->getCount(kTicketItem) == 0;
    alert(lang(canJoin ? 17952 : 17958));
}

}  // namespace game
