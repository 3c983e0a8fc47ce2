/*
 * Keeps the banquet panels in a map by string key and routes their opening and closing through it.
 * openFromCity requests the list and opens the window from the reply; start then builds the
 * panels, runs each one's onCreate and hands the list to Outdoor. From there the panels reach one
 * another through openPanel, outdoor() and indoor(). When the window closes, onClear stops the
 * per-frame hooks before it empties the map.
 */
#include "client/ui/banquet/UIBanquet.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/systemOpen.h"
#include "client/framework/audioManager.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/message/item/itemPushes.h"
#include "client/ui/banquet/banquetWidgets.h"
#include "platform/engine/Clock.h"

namespace game {

GAME_REGISTER_UI(UIBanquet, .resName = "uiBanquet");

void PanelHook::set(std::function<void()> tick) {
    // The old hook goes first: overwriting its handle would leave the old tick running with
    // nothing to remove it by.
    clear();
    handle_ = gameTools::addUpdate(std::move(tick));
}

void PanelHook::clear() {
    if (handle_) gameTools::removeUpdate(handle_);
    // Resetting the handle makes a second clear harmless, so a panel's onClose and the window's
    // onClear may both stop it.
    handle_ = {};
}

double banquetNow() {
    return engine::frameClock->realtimeSinceStartup();
}

// The key has to match the strings used with openPanel and panelAs; a misspelt one compiles and
// shows up only at run time.
template <class P>
void UIBanquet::make(const std::string& key, const char* node, bool pop) {
    auto p = std::make_shared<P>(*this, getObj(node), pop, pop ? "nodeWindow" : "");
    windows[key] = p;
}

void UIBanquet::start(const OpenArgs& args) {
    audioMgr->playMusic("feastBGM", true);
    windows.clear();
    make<UIBanquetOutdoor>("Outdoor", "nodeOutdoor", false);
    make<UIBanquetIndoor>("Indoor", "nodeIndoor", false);
    make<UIBanquetCreate>("Create", "nodeCreate", true);
    make<UIBanquetCreateSuccess>("CreateSuccess", "nodeCreateSuccess", true);
    make<UIBanquetQuery>("Query", "nodeQuery", true);
    make<UIBanquetJoin>("Join", "nodeJoin", true);
    make<UIBanquetJoinSuccess>("JoinSuccess", "nodeJoinSuccess", false);
    make<UIBanquetLogs>("Logs", "nodeLogs", true);
    make<UIBanquetMessage>("Message", "nodeMessage", true);
    make<UIBanquetRank>("Rank", "nodeRank", true);
    make<UIBanquetReward>("Reward", "nodeReward", true);
    make<UIBanquetExchange>("Exchange", "nodeExchange", true);
    // Runs after every panel is in the map, in key order rather than the order of the make calls.
    for (auto& [key, p] : windows) p->onCreate(*this, *p);
    const auto* list = args.empty() ? nullptr : std::any_cast<sc_Party_GetList>(&args[0]);
    if (!list) {
        gameTools::logError("UIBanquet opened without the banquet list; the hall shows nothing");
        openPanel("Outdoor", makeArgs(sc_Party_GetList{}));
        return;
    }
    OpenArgs hall = makeArgs(*list);
    // The host id is passed on untouched as the second argument; Outdoor reads it as std::int64_t.
    if (args.size() > 1) hall.push_back(args[1]);
    openPanel("Outdoor", std::move(hall));
}

void UIBanquet::onClear() {
    // Whatever closed the window (its close button, a scene change, a logout): no hook of a panel
    // runs on and the item push shows its awards again.
    if (auto* o = panelAs<UIBanquetOutdoor>("Outdoor")) o->stop();
    if (auto* i = panelAs<UIBanquetIndoor>("Indoor")) i->stop();
    if (auto* j = panelAs<UIBanquetJoinSuccess>("JoinSuccess")) j->stop();
    if (auto* e = panelAs<UIBanquetExchange>("Exchange")) e->stop();
    if (auto* q = panelAs<UIBanquetQuery>("Query")) q->stop();
    itemPushGlobals->ItemBoxUpdateHide = false;
    // Emptied last, because the panelAs lookups above find the panels through this map.
    windows.clear();
}

UIBanquetWindow* UIBanquet::panel(const std::string& key) const {
    auto it = windows.find(key);
    return it == windows.end() ? nullptr : it->second.get();
}

// Dereferences without a null check, so it may be called only between start and onClear, while the
// map holds the panel.
UIBanquetOutdoor& UIBanquet::outdoor() const {
    return *panelAs<UIBanquetOutdoor>("Outdoor");
}
UIBanquetIndoor& UIBanquet::indoor() const {
    return *panelAs<UIBanquetIndoor>("Indoor");
}

void UIBanquet::openPanel(const std::string& key, OpenArgs args) {
    if (UIBanquetWindow* p = panel(key))
        p->open(std::move(args));
    else
        gameTools::logError("UIBanquet has no panel " + key);
}

void UIBanquet::closePanel(const std::string& key) {
    // A panel that is not open is left alone, so its close does not run twice.
    if (UIBanquetWindow* p = panel(key); p && p->isOpen) p->close();
}

void UIBanquet::openFromCity(std::optional<std::int64_t> hostId) {
    gameTools::sendMsg(cs_Party_GetList(2), [hostId](const MsgData& d) {
        const auto* list = msgAs<sc_Party_GetList>(d);
        if (!list) return;
        OpenArgs args = makeArgs(*list);
        if (hostId) args.emplace_back(*hostId);
        uiMgr->openUI("UIBanquet", true, std::move(args));
    });
}

namespace {
void installBanquetEntry() {
    mainCityHooks->openJiulou = [] { UIBanquet::openFromCity(); };
    mainCityHooks->openJiulouOf = [](std::int64_t hostId) { UIBanquet::openFromCity(hostId); };
}
}  // namespace
GAME_ON_FRAMEWORK_LOAD(installBanquetEntry)

}  // namespace game
