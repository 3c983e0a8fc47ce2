/*
 * Shows the dungeon's current state and keeps it fresh, and drives the ranking and shop panels of
 * the same window. Replies go into the fubenData holders first and the window is drawn from those,
 * so a reply that arrives after closing still updates the data. start draws through bindPanel and
 * then ticks onUpdate, which rewrites the countdown and calls refreshUI when it runs out;
 * onStateReply draws the answer or sets a growing wait before asking again. The hook installed at
 * framework load stores a state before opening the window, because start does not ask for one.
 */
#include "client/ui/fuben/UIFubenMain.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/fuben/fubenData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/ui/fuben/fubenWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"
#include "platform/host/CUIBase.h"

#include <algorithm>
#include <array>
#include <optional>

namespace game {

using fubenWidgets::shown;
using fubenWidgets::text;

GAME_REGISTER_UI(UIFubenMain, .resName = "uiFubenMain");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiFubenMain", {{"btnEnter/txtLabel", 14000},
                                   {"panelShop/nodeWindow/list/itemTemplate/btnExchange/txtLabel", 6085}});

namespace {

constexpr std::int64_t kHoursRow = 21;
constexpr const char* kRank = "panelRank/nodeWindow";
constexpr const char* kRankList = "panelRank/nodeWindow/list";
constexpr const char* kShop = "panelShop/nodeWindow";
constexpr const char* kShopList = "panelShop/nodeWindow/list";
// The score ranking's heading and the player's score line.
constexpr std::int64_t kScoreHeading = 30588;
constexpr std::int64_t kScoreLine = 30589;

// What bindPanel draws for one dungeon state. With `countdown` set, the text of `line` is a format
// that takes the remaining time, and onUpdate keeps rewriting it.
struct StateLook {
    const char* title;
    const char* background;
    std::int64_t line;
    bool enter;
    bool countdown;
};
constexpr std::array<StateLook, 6> kLooks = {{
    {"fuben_title002_bdh", "lag_fuben_bg001", 30236, false, true},
    {"fuben_title002_bdh", "lag_fuben_bg001", 30237, true, true},
    {"fuben_title002_bdh", "lag_fuben_bg001", 30238, false, false},
    {"fuben_title001_bdh", "lag_fuben_bg002", 30239, false, true},
    {"fuben_title001_bdh", "lag_fuben_bg002", 30240, true, true},
    {"fuben_title001_bdh", "lag_fuben_bg002", 30241, false, false},
}};

// The four points of t_global row 21 ("h,m;h,m;h,m;h,m"); none (logged) when malformed.
std::optional<std::array<std::int64_t, 8>> phaseHours() {
    // Each point fills two neighbouring slots, hour then minute: "12,0;14,0;20,0;21,30" becomes
    // {12, 0, 14, 0, 20, 0, 21, 30}. bindPanel gives slots 0 to 3 to the army line and 4 to 7 to
    // the boss line.
    const std::vector<std::string> points = splitToString(dataConfigMgr::getGlobalConfigData(kHoursRow), ";");
    std::array<std::int64_t, 8> out{};
    if (points.size() != 4) {
        gameTools::logError("dungeon hours (t_global 21) do not hold four times; not shown");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::vector<std::optional<std::int64_t>> hm = splitToInt(points[i], ",");
        // One bad point drops all four, so the window never shows a partly filled set of hours.
        if (hm.size() != 2 || !hm[0] || !hm[1]) {
            gameTools::logError("dungeon hours (t_global 21): \"" + points[i] +
                                "\" is not an hour and a minute");
            return std::nullopt;
        }
        out[2 * i] = *hm[0];
        out[2 * i + 1] = *hm[1];
    }
    return out;
}

}  // namespace

void UIFubenMain::start(const OpenArgs& /*args*/) {
    audioMgr->playMusic("raid", true);
    text(*this, "txtArmyLabel", lang(30233));
    text(*this, "txtBossLabel", lang(30234));
    text(*this, "btnRank/txtLabel", lang(13204));
    text(*this, "btnShop/txtLabel", lang(13244));
    text(*this, std::string(kShop) + "/txtTitle", lang(13244));
    text(*this, std::string(kRank) + "/txtTitle", lang(30235));
    text(*this, std::string(kRank) + "/tabScore/txtLabel", lang(13226));
    text(*this, std::string(kRank) + "/tabKill/txtLabel", lang(13227));
    addClickByPath("btnEnter", [this](engine::GameObject&) { onEnter(); });
    addClickByPath("btnRank", [this](engine::GameObject&) { onRank(); });
    addClickByPath("btnShop", [this](engine::GameObject&) { onShop(); });
    addClickByPath("btnClose", [this](engine::GameObject&) { onClose(); });
    // Tapping the tab already shown does nothing, which spares destroying and rebuilding its rows.
    // Opening the panel goes through onRank, which binds without this check.
    addClickByPath(std::string(kRank) + "/tabScore", [this](engine::GameObject&) {
        if (rankType_ != 4) bindScoreRank();
    });
    addClickByPath(std::string(kRank) + "/tabKill", [this](engine::GameObject&) {
        if (rankType_ != 5) bindKillRank();
    });
    // The handlers copy `name` because the pair lives only as long as the loop; `window` can stay
    // a pointer, since it points at a string literal.
    for (const auto& pair : {std::pair{"panelRank", kRank}, std::pair{"panelShop", kShop}}) {
        const std::string name = pair.first;
        const char* window = pair.second;
        addClickByPath(std::string(window) + "/btnClose", [this, name, window](engine::GameObject&) {
            engine::GameObject* node = getObj(window);
            // Handed to scaleNode as its completion step, so the window may be closed or gone by
            // the time it runs; hence the weak pointer and the isOpen check. Without the inner
            // node there is nothing to animate and the panel is hidden at once.
            auto hide = [weak = weak_from_this(), name] {
                if (auto w = weak.lock(); w && w->isOpen()) shown(*w, name, false);
            };
            if (node)
                scaleNode(false, *node, hide);
            else
                hide();
        });
        shown(*this, name, false);
    }
    // Clears what an earlier opening may have left, above all a pending retry wait, which would
    // hold back the countdown in onUpdate.
    countdown_ = false;
    refreshing_ = false;
    retryDelay_ = 0.0;
    retryWait_ = 0.0;
    shopBoxes_.clear();
    // Must come before the first tick: it sets countdown_ and format_, which onUpdate relies on.
    // If the stored state has already run out, that first tick sends the refresh.
    bindPanel();
    startTick(&UIFubenMain::onUpdate);
}

// The back-off fields are not touched here; start zeroes them on the next opening.
void UIFubenMain::onClear() {
    shopBoxes_.clear();
    countdown_ = false;
    refreshing_ = false;
}

void UIFubenMain::refreshUI() {
    if (!isOpen() || refreshing_) return;
    refreshing_ = true;
    countdown_ = false;  // until the reply's binding
    // The reply may outlive the window, so the callbacks hold it weakly. The cast back down is
    // valid because the pointer was taken from this very object.
    auto weak = weak_from_this();
    gameTools::sendMsg(
        cs_WarZone_GetNowWar(1),
        [weak](const MsgData& d) {
            auto w = std::static_pointer_cast<UIFubenMain>(weak.lock());
            // Stored even when the window is gone. A reply of another type leaves the holder as it
            // was but still reaches onStateReply, which ends the refresh.
            if (const auto* r = msgAs<sc_WarZone_GetNowWar>(d)) fubenData::setFubenData(*r);
            if (w) w->onStateReply(d);
        },
        [weak](const MsgData& d) {
            // The countdown stays off and the old state shown; the next refresh (the fight
            // window's close, a new opening) may go out.
            if (auto w = std::static_pointer_cast<UIFubenMain>(weak.lock())) w->refreshing_ = false;
            ProtocolManager::failedFuncCommon(d);
        });
}

// Draws from the holder the callback has just filled, which is why the message itself is not read.
// refreshing_ is cleared before the isOpen check so that a closed window does not keep it set.
void UIFubenMain::onStateReply(const MsgData& /*data*/) {
    refreshing_ = false;
    if (!isOpen()) return;
    bindPanel();
    const sc_WarZone_GetNowWar* state = fubenData::getFubenData();
    // countdown_ is true here only if bindPanel found a state with a countdown, so states without
    // one never enter the back-off.
    if (countdown_ && state && gameTools::getRemainingTime(static_cast<double>(state->timediff)) <= 0) {
        // The server has not moved the state on yet: ask again later, not every frame.
        countdown_ = false;
        text(*this, "txtState", stringFormat(format_, gameTools::transHMS(0)));
        // The wait doubles from kFirstRetryDelay up to the cap: 1, 2, 4, 8, 16, 32, then 60
        // seconds for each further reply that is already over.
        retryDelay_ = retryDelay_ <= 0 ? kFirstRetryDelay : std::min(retryDelay_ * 2, kMaxRetryDelay);
        retryWait_ = retryDelay_;
        gameTools::logWarning("dungeon: the state's end is already past; asking again in " +
                              std::to_string(static_cast<int>(retryDelay_)) + " s");
        return;
    }
    // A usable state ends the series, so the next one starts again at one second.
    retryDelay_ = 0.0;
}

// Can be called repeatedly: countdown_ and format_ are reset first, so a state without a countdown
// cannot go on using the previous state's format.
void UIFubenMain::bindPanel() {
    countdown_ = false;
    format_.clear();
    const sc_WarZone_GetNowWar* state = fubenData::getFubenData();
    if (!state) gameTools::logError("dungeon window opened without a dungeon state");
    // The sign is tested before the cast, because a negative state would turn into a huge index.
    if (state && state->state >= 0 && static_cast<std::size_t>(state->state) < kLooks.size()) {
        const StateLook& look = kLooks[static_cast<std::size_t>(state->state)];
        fubenWidgets::atlasSprite(*this, "imgTitle", "atlas_fuben", look.title);
        fubenWidgets::largeImage(*this, "imgBg", look.background);
        shown(*this, "btnEnter", look.enter);
        if (look.countdown) {
            // Kept so that each tick only fills in the time and does not look the text up again.
            format_ = lang(look.line);
            countdown_ = true;
            text(*this, "txtState",
                 stringFormat(format_, gameTools::transHMS(gameTools::getRemainingTime(
                                           static_cast<double>(state->timediff)))));
        } else if (state->state == fubenData::kStateBossFallen) {
            // This line also takes the name carried in the state reply.
            text(*this, "txtState", lang(look.line, state->name));
        } else {
            text(*this, "txtState", lang(look.line));
        }
    } else if (state) {
        // Title, background, button and state line keep their last look, but the countdown is
        // already off, so an unknown state triggers no refresh by itself.
        gameTools::logWarning("dungeon: state " + std::to_string(state->state) +
                              " is not known; left as shown");
    }
    // The hours do not depend on the state and are written even without one; if the config row is
    // malformed both texts stay as they are.
    if (const auto hours = phaseHours()) {
        const auto& h = *hours;
        text(*this, "txtArmyTime", lang(30242, h[0], h[1], h[2], h[3]));
        text(*this, "txtBossTime", lang(30243, h[4], h[5], h[6], h[7]));
    }
}

// Runs in one of two modes. While a retry wait is pending it only counts that down by the frame
// time; otherwise it rewrites the countdown and asks for the next state at zero.
void UIFubenMain::onUpdate() {
    if (retryWait_ > 0) {
        retryWait_ -= engine::frameClock->deltaTime();
        if (retryWait_ <= 0) refreshUI();
        return;
    }
    if (!countdown_) return;
    const sc_WarZone_GetNowWar* state = fubenData::getFubenData();
    if (!state) return;
    const double left = gameTools::getRemainingTime(static_cast<double>(state->timediff));
    text(*this, "txtState", stringFormat(format_, gameTools::transHMS(left)));
    if (left <= 0) {
        // Switched off before asking, so the following ticks do not send the request again while
        // the reply is on its way.
        countdown_ = false;
        refreshUI();
    }
}

void UIFubenMain::onEnter() {
    const sc_WarZone_GetNowWar* state = fubenData::getFubenData();
    // Without a stored state the war type is worked out for state 0.
    gameTools::sendMsg(cs_WarZone_EnterWar(2, fubenData::wartypeOf(state ? state->state : 0)),
                       [](const MsgData& d) {
                           const auto* r = msgAs<sc_WarZone_EnterWar>(d);
                           if (!r) return;
                           // The fight window is opened without arguments and reads this holder,
                           // so the data has to be stored before openUI.
                           fubenData::setFubenFightData(*r);
                           uiMgr->openUI("UIFubenFight", true);
                       });
}

// One reply carries both the score list and the kill list, so switching tabs later needs no new
// request. The panel always opens on the score tab, whichever was shown last.
void UIFubenMain::onRank() {
    auto weak = weak_from_this();
    gameTools::sendMsg(cs_WarZone_GetWarRank(5), [weak](const MsgData& d) {
        const auto* r = msgAs<sc_WarZone_GetWarRank>(d);
        if (!r) return;
        fubenData::setFubenRankData(*r);
        auto w = std::static_pointer_cast<UIFubenMain>(weak.lock());
        if (!w || !w->isOpen()) return;
        shown(*w, "panelRank", true);
        if (engine::GameObject* node = w->getObj(kRank)) scaleNode(true, *node);
        w->bindScoreRank();
    });
}

void UIFubenMain::bindScoreRank() {
    rankType_ = 4;
    const sc_WarZone_GetWarRank* rank = fubenData::getFubenRankData();
    const std::string at(kRank);
    text(*this, at + "/txtHead1", lang(13228));
    text(*this, at + "/txtHead2", lang(13229));
    text(*this, at + "/txtHead3", lang(kScoreHeading));
    text(*this, at + "/txtSelfName", lang(30035, gameDataManager->getPlayerNickName()));
    // -1 stands for no place, both in the reply and when there is no reply at all; the line then
    // shows text 14567 instead of a number.
    const std::int32_t place = rank ? rank->rankcount : -1;
    text(*this, at + "/txtSelfRank", place == -1 ? lang(30036, lang(14567)) : lang(30036, place));
    const sc_WarZone_GetNowWar* state = fubenData::getFubenData();
    // The player's own score comes from the state holder, not from the ranking reply.
    text(*this, at + "/txtSelfScore", lang(kScoreLine, state ? state->score : 0));
    // This line belongs to the kill tab, and both tabs share the same nodes, so each binding has
    // to blank what the other wrote.
    text(*this, at + "/txtKiller", "");
    fubenWidgets::clearRows(*this, kRankList);
    if (!rank) return;
    for (std::size_t i = 0; i < rank->scoreranklist.size(); ++i) {
        // Places follow the order of the reply: entry 0 is place 1. Nothing is sorted here.
        const p_rank& entry = rank->scoreranklist[i];
        if (engine::GameObject* row = fubenWidgets::addRow(*this, kRankList, i))
            fubenWidgets::rankRow(*this, *row, i + 1, entry.name, std::to_string(entry.value));
    }
}

void UIFubenMain::bindKillRank() {
    rankType_ = 5;
    const sc_WarZone_GetWarRank* rank = fubenData::getFubenRankData();
    const std::string at(kRank);
    text(*this, at + "/txtHead1", lang(13232));
    text(*this, at + "/txtHead2", lang(14059));
    text(*this, at + "/txtHead3", lang(13233));
    for (const char* line : {"/txtSelfName", "/txtSelfRank", "/txtSelfScore"}) text(*this, at + line, "");
    // The killer line stays empty until the reply names one.
    text(*this, at + "/txtKiller",
         rank && !rank->vormekkillername.empty() ? lang(30244, rank->vormekkillername) : std::string());
    fubenWidgets::clearRows(*this, kRankList);
    if (!rank) return;
    for (std::size_t i = 0; i < rank->killranklist.size(); ++i) {
        const p_rank& entry = rank->killranklist[i];
        engine::GameObject* row = fubenWidgets::addRow(*this, kRankList, i);
        if (!row) continue;
        // Kill rows show plain numbers at every place, so the copied row's medal is hidden rather
        // than drawn through rankRow.
        shown(*this, "imgMedal", false, row);
        text(*this, "txtRank", std::to_string(i + 1), row);
        text(*this, "txtName", entry.name, row);
        // In this list the value is a time, written as a date in the format of text 30538.
        text(*this, "txtValue", gameTools::transDateFormat(entry.value, lang(30538)), row);
    }
}

void UIFubenMain::onShop() {
    host::clickState->lastClickObject.reset();
    auto weak = weak_from_this();
    gameTools::sendMsg(cs_WarZone_GetWarRank(6), [weak](const MsgData& d) {
        const auto* r = msgAs<sc_WarZone_GetWarShop>(d);
        if (!r) return;
        fubenData::setFubenShopData(*r);
        auto w = std::static_pointer_cast<UIFubenMain>(weak.lock());
        if (!w || !w->isOpen()) return;
        w->refreshShop();
        // Comes after refreshShop, which activates the panel and fills it, so the window scales in
        // with its goods already listed.
        if (engine::GameObject* node = w->getObj(kShop)) scaleNode(true, *node);
    });
}

// Rebuilds the whole list from the holders. It runs on opening and after each purchase, since
// points, remaining count and price can all change then.
void UIFubenMain::refreshShop() {
    shown(*this, "panelShop", true);
    const sc_WarZone_GetNowWar* state = fubenData::getFubenData();
    text(*this, std::string(kShop) + "/txtPoints", lang(30245, state ? state->jifen : 0));
    fubenWidgets::clearRows(*this, kShopList);
    // The boxes belong to the rows just destroyed, so they are dropped together with them.
    shopBoxes_.clear();
    const sc_WarZone_GetWarShop* shop = fubenData::getFubenShopData();
    if (!shop) return;
    for (std::size_t i = 0; i < shop->items.size(); ++i) {
        const p_warzone_shop& goods = shop->items[i];
        engine::GameObject* row = fubenWidgets::addRow(*this, kShopList, i);
        if (!row) continue;
        const config::Row* shopRow = dataConfigMgr::getFubenShop(goods.itemid);
        // Goods missing from the shop table still get a row, with an empty name, no item box and
        // price 0, so that row numbers keep matching the indices passed to onExchange.
        const std::int64_t itemSid = shopRow ? shopRow->getInt("itemId") : 0;
        const config::Row* item = itemSid ? dataConfigMgr::getItemConfig(itemSid) : nullptr;
        if (item) shopBoxes_.push_back(loadItemBox(getObj("nodeItem", row), itemSid, 0));
        text(*this, "txtName", item ? lang(item->getInt("nameid")) : std::string(), row);
        const std::int64_t price = shopRow
                                       ? fubenData::shopPrice(shopRow->getInt("exchangeScore"),
                                                              shopRow->getInt("exchangeNum"), goods.buycount)
                                       : 0;
        text(*this, "txtPrice", lang(30246, price), row);
        text(*this, "txtLeft", lang(30247, static_cast<std::int64_t>(goods.buycount)), row);
        removeClick(getObj("btnExchange", row));
        // Captures the index, not a reference to the goods, because the holder's list can be
        // replaced while the row is still on screen; onExchange checks the index against the
        // current list.
        addClick(getObj("btnExchange", row), [this, i](engine::GameObject&) { onExchange(i); });
    }
}

void UIFubenMain::onExchange(std::size_t index) {
    const sc_WarZone_GetWarShop* shop = fubenData::getFubenShopData();
    if (!shop || index >= shop->items.size()) return;
    auto weak = weak_from_this();
    gameTools::sendMsg(cs_WarZone_GetWarBuy(7, shop->items[index].itemid), [weak](const MsgData& d) {
        const auto* r = msgAs<sc_WarZone_GetWarBuy>(d);
        if (!r) return;
        audioMgr->playSound("get");
        // Points and count are corrected in the holders, so refreshShop can redraw without asking
        // the server again. With a buycount of 3, the row shows 2 left afterwards and its price is
        // worked out anew from 2.
        if (sc_WarZone_GetNowWar* state = fubenData::getFubenData()) state->jifen = r->jifen;
        if (sc_WarZone_GetWarShop* held = fubenData::getFubenShopData())
            for (p_warzone_shop& goods : held->items)
                if (goods.itemid == r->itemId) {
                    --goods.buycount;
                    break;
                }
        auto w = std::static_pointer_cast<UIFubenMain>(weak.lock());
        if (w && w->isOpen()) w->refreshShop();
    });
}

void UIFubenMain::onClose() {
    // Replaces the "raid" music that start switched on.
    audioMgr->playMusic("map", true);
    uiMgr->closeUIConfig("UIFubenMain");
}

// ---- the main city's entry -------------------------------------------------------------------------

namespace {
// Gives the main city its way in without the city code knowing this window. The state is stored
// before openUI because bindPanel, called from start, reads it at once.
void installFubenEntry() {
    mainCityHooks->openFuben = [] {
        gameTools::sendMsg(cs_WarZone_GetNowWar(1), [](const MsgData& d) {
            const auto* r = msgAs<sc_WarZone_GetNowWar>(d);
            if (!r) return;
            fubenData::setFubenData(*r);
            uiMgr->openUI("UIFubenMain", true);
        });
    };
}
}  // namespace

GAME_ON_FRAMEWORK_LOAD(installFubenEntry)

}  // namespace game
