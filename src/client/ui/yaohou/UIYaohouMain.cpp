/*
 * Runs the hunt from server replies and one shared record of main information. Opening takes the
 * stored record, binds the buttons, draws the window and asks for the alliance's targets; after
 * that tick moves the kill feed, the explore clock and the countdown along. An explore gives a
 * pair of ids that showFound keeps for openFound, which goes on to the fight window or sends the
 * chest request from here. Replies that carry data for the store write it before they check that
 * the window is still open. The counts are changed in place in the shared record, so holdMainInfo
 * must run before code reads clock_.info.
 */
#include "client/ui/yaohou/UIYaohouMain.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/framework/gameMain.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/yaohou/yaohouMsgs.h"
#include "client/ui/chengfa/chengFaViews.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "client/ui/yaohou/UIYaohouRukou.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIYaohouMain, .resName = "uiYaohouMain", .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiYaohouMain", {{"nodeWindow/btnKills/txt", 13227},
                                    {"nodeWindow/nodeFound/btnShop/txt", 15214},
                                    {"nodeWindow/nodeIntel/btnDead/txt", 94137},
                                    {"nodeWindow/nodeIntel/btnLive/txt", 94136}});

using namespace rechargeWidgets;

namespace {
// These three are prefixes for child paths. They are turned into std::string before a suffix is
// added, because a string_view cannot be joined to a literal with +.
constexpr std::string_view kFound = "nodeWindow/nodeFound";
constexpr std::string_view kIntel = "nodeWindow/nodeIntel";
constexpr std::string_view kKills = "nodeWindow/nodeKills";
// Result codes that explore's failure callback singles out: both close the window, while other
// codes leave it open.
constexpr std::int16_t kQueenKilled = 152;
constexpr std::int16_t kHuntOver = 103;
// Shown in the count caption as the upper figure. Nothing here cuts the list at this number.
constexpr std::size_t kIntelLimit = 100;
constexpr double kFeedEvery = 5;
constexpr std::int64_t kChestKind = 3;

// Returns the stored reply itself, not a copy, so a caller that sorts or edits through the pointer
// changes the store. Callers test for null, the state in which no target data can be drawn.
sc_Explore_GetAllianceObjectInfo* intel() {
    return activityStore->details.get<sc_Explore_GetAllianceObjectInfo>(
        DetailSlot::yaohouActivityUnionDiQingData);
}

// A sid without a config row gives 0, which differs from the chest kind, so openFound sends an
// unknown target down the fight path.
std::int64_t kindOf(std::int64_t sid) {
    const config::Row* row = t_exploreActivity[sid];
    return row ? row->getInt("type") : 0;
}
}  // namespace

// Expects the activity id as a std::int64_t in the first argument. The pointer form of any_cast
// gives null for another type instead of throwing, and the id then becomes 0. The method can run
// again while the window is open, so it resets the tab, the clocks and the event registration
// rather than relying on their initial values.
void UIYaohouMain::start(const OpenArgs& args) {
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    activityId_ = id ? *id : 0;
    holdMainInfo();
    tab_ = 1;
    setShown(*this, "nodeWindow/btnEnd", false);
    setText(*this, "nodeWindow/btnIntel/txt", lang(15267));
    // A second run on the open window binds each control once: addClick replaces a binding.
    addClickByPath("nodeWindow/nodeExplore/btnExplore", [this](engine::GameObject&) { explore(); });
    // The end button shares explore with the normal one. It is shown once finished() holds, so a
    // press ends in the message there and no request is sent.
    addClickByPath("nodeWindow/btnEnd", [this](engine::GameObject&) { explore(); });
    addClickByPath("nodeWindow/nodeBuy/btnBuy", [this](engine::GameObject&) { buyExplore(); });
    addClickByPath(std::string(kFound) + "/btnOpen", [this](engine::GameObject&) { openFound(); });
    addClickByPath(std::string(kFound) + "/btnRetreat",
                   [this](engine::GameObject&) { setShown(*this, kFound, false); });
    // The shop request belongs to the entrance window, so the button works through that window and
    // does nothing when it is not open.
    addClickByPath(std::string(kFound) + "/btnShop", [](engine::GameObject&) {
        auto entry = uiMgr->getUIAs<UIYaohouRukou>("UIYaohouRukou");
        if (entry && entry->isOpen()) entry->sendGetShopPanelData();
    });
    // Players outside an alliance get a message and the panel stays hidden. Members first see the
    // list as last stored, since this click sends no request.
    addClickByPath("nodeWindow/btnIntel", [this](engine::GameObject&) {
        if (!gameDataManager->getIsAllianceMemberState()) {
            alert(lang(15249));
            return;
        }
        setShown(*this, kIntel, true);
        bindTargets();
    });
    addClickByPath(std::string(kIntel) + "/btnLive", [this](engine::GameObject&) {
        tab_ = 1;
        bindTargets();
    });
    addClickByPath(std::string(kIntel) + "/btnDead", [this](engine::GameObject&) {
        tab_ = 2;
        bindTargets();
    });
    // Flipping the direction also re-sorts, because bindTargets reads ascending_ when it sorts.
    // The caption has to be written after the flip to match the new order.
    addClickByPath(std::string(kIntel) + "/btnSort", [this](engine::GameObject&) {
        ascending_ = !ascending_;
        setText(*this, std::string(kIntel) + "/btnSort/txt", lang(ascending_ ? 15250 : 15251));
        bindTargets();
    });
    addClickByPath(std::string(kIntel) + "/btnClose",
                   [this](engine::GameObject&) { setShown(*this, kIntel, false); });
    addClickByPath("nodeWindow/btnKills", [this](engine::GameObject&) { showKills(); });
    addClickByPath(std::string(kKills) + "/btnClose",
                   [this](engine::GameObject&) { setShown(*this, kKills, false); });
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIYaohouMain"); });
    setText(*this, "nodeWindow/nodeBuy/txtCountdown", "");
    bindMain();
    askAlliance(1);
    clock_.elapsed = 0;
    writeClock_ = 0;
    startTick(&UIYaohouMain::tick);
    // Drops the registration of an earlier run first. Without this, a second start would leave two
    // handlers, and one event would send the main information request twice.
    if (eventId_ != 0) eventMgr->remByUniqueId(eventId_);
    eventId_ = eventMgr->registerEvent(
        EventType::Activity_Yaohou,
        [w = weak_from_this()](const EventParams& p) {
            // The event may outlive the window, so the handler holds a weak reference: lock gives
            // null for a destroyed window, and isOpen rules out one that is closed but still
            // allocated.
            auto self = std::static_pointer_cast<UIYaohouMain>(w.lock());
            if (self && self->isOpen()) self->onRefreshMainInfo(p);
        },
        this);
}

// Zero stands for no registration, so clearing the id keeps a later start or a second clear from
// removing it again.
void UIYaohouMain::onClear() {
    if (eventId_ != 0) eventMgr->remByUniqueId(eventId_);
    eventId_ = 0;
}

// The hunt counts as over when the queen's hit points, the enemies and the chests are all at 0;
// one chest left is enough to keep it going. Without a record the answer is false.
bool UIYaohouMain::finished() const {
    const sc_Explore_MainInfoGet* info = clock_.info;
    return info && info->hppercent == 0 && info->enemycount == 0 && info->itemcount == 0;
}

// mainInfo_ owns the record and clock_.info is a plain pointer into it. Both must change together:
// replacing the owner alone could free the record the clock still points to.
void UIYaohouMain::holdMainInfo() {
    mainInfo_ = yaohou::shareHuntMainInfo();
    clock_.info = mainInfo_.get();
}

// Takes up the record now in the store, then redraws the standing, counters, feed and ranking.
// With no record it returns early and leaves the texts as they were.
void UIYaohouMain::bindMain() {
    holdMainInfo();
    const sc_Explore_MainInfoGet* info = clock_.info;
    if (!info) return;
    // A rank of -1 is replaced by a text; any other is printed as a number, so rank 4 gives "4."
    // followed by the player's name.
    setText(*this, "nodeWindow/txtOwnRank",
            stringFormat("%s.%s", info->rank == -1 ? lang(15228) : std::to_string(info->rank),
                         gameDataManager->getPlayerNickName()));
    setText(*this, "nodeWindow/txtOwnScore", lang(15229, info->score));
    setText(*this, "nodeWindow/txtOwnTitle", chengFa::titleText(gameDataManager->getPlayerTitle()));
    bindCounters();
    // The feed is a copy that starts again at its first line. feedAt_ must go back to 0 with it,
    // since an index kept from a longer feed could lie past the end of a shorter one.
    feed_ = info->flist;
    feedAt_ = 0;
    feedClock_ = 0;
    setText(*this, "nodeWindow/txtFeed", feed_.empty() ? std::string() : yaohou::killLine(feed_[0]));
    if (auto* list = getCom<host::UIList>("nodeWindow/listRank")) {
        list->clear();
        for (const p_activity_rank& r : info->plist) {
            host::UIListItem* item = list->addItem(r.id);
            // A row that could not be made is skipped, and the remaining rows are still filled.
            if (!item || !item->go.alive()) continue;
            engine::GameObject* cell = item->go.get();
            setTextIn(cell, "txtName", stringFormat("%s.%s", r.rank, r.name));
            setTextIn(cell, "txtScore", lang(15237, r.score));
            setTextIn(cell, "txtTitle", chengFa::titleText(r.title));
        }
    }
}

// Redraws what depends on the counts, and is called after the clock, an explore or a purchase
// changes them. While the hunt runs, exactly one of the explore and buy nodes is shown, depending
// on whether explorecount is above 0; once it is finished both are hidden and the end texts take
// their place.
void UIYaohouMain::bindCounters() {
    const sc_Explore_MainInfoGet* info = clock_.info;
    if (!info) return;
    const bool done = finished();
    setShown(*this, "nodeWindow/nodeExplore", !done && info->explorecount > 0);
    setShown(*this, "nodeWindow/nodeBuy", !done && info->explorecount <= 0);
    setText(*this, "nodeWindow/nodeExplore/btnExplore/txt", lang(15234, info->explorecount));
    setShown(*this, "nodeWindow/txtEnemies", !done);
    setShown(*this, "nodeWindow/txtChests", !done);
    setShown(*this, "nodeWindow/txtQueen", !done);
    setShown(*this, "nodeWindow/btnEnd", done);
    setShown(*this, "nodeWindow/txtEndQueen", done);
    setShown(*this, "nodeWindow/txtKiller", done);
    if (!done) {
        setText(*this, "nodeWindow/txtEnemies", lang(15230, info->enemycount));
        setText(*this, "nodeWindow/txtChests", lang(15231, info->itemcount));
        // hppercent is kept in hundredths of a percent: 2550 is divided to 25.5 before the sign is
        // added. Dividing by 100.0 rather than 100 keeps the fraction.
        setText(*this, "nodeWindow/txtQueen", lang(15232, toJoinText(info->hppercent / 100.0), "%"));
        return;
    }
    setText(*this, "nodeWindow/btnEnd/txt", lang(15263));
    setText(*this, "nodeWindow/txtEndQueen", lang(15232, 0, "%"));
    // Looks up the kill record with id 1 for the closing line; with no such record the line is
    // emptied.
    const auto killer = activityStore->details.getYaohouActivityJiShaJiLuRankDataByKillId(1);
    setText(*this, "nodeWindow/txtKiller", killer ? lang(15233, killer->name) : std::string());
}

void UIYaohouMain::tick() {
    const double dt = RealDetalTime.get();
    // Another window's reply stored a newer record: its counts and countdown start afresh.
    if (yaohou::huntMainInfo() != mainInfo_.get()) {
        // The comparison is by address, so it notices a replaced record but not a count edited in
        // place. Code that edits the counts must therefore redraw them itself, as buyExplore and
        // spendExplore do.
        bindMain();
        clock_.elapsed = 0;
    }
    // The kill feed: the next line once 5 s have gathered; the frame's time counts after the test.
    if (!feed_.empty() && feedClock_ >= kFeedEvery) {
        feedClock_ = 0;
        // Wraps to the start after the last line: with three lines the index runs 0, 1, 2, 0. The
        // empty test above also keeps this from being a remainder by zero.
        feedAt_ = (feedAt_ + 1) % feed_.size();
        setText(*this, "nodeWindow/txtFeed", yaohou::killLine(feed_[feedAt_]));
    }
    feedClock_ += dt;
    // A true result means the clock changed something worth drawing. The counters are redrawn
    // before the buy node is looked at below, so a node that has just been hidden gets no
    // countdown.
    if (clock_.tick(dt, gameDataManager->getGrade())) bindCounters();
    writeClock_ += dt;
    engine::GameObject* buy = getObj("nodeWindow/nodeBuy");
    // The countdown is written about once a second. writeClock_ keeps growing while the buy node
    // is hidden, so when the node appears after more than a second the text is written on that
    // frame instead of a second later.
    if (buy && buy->activeSelf() && writeClock_ > 1) {
        writeClock_ = 0;
        setText(*this, "nodeWindow/nodeBuy/txtCountdown", gameTools::transHMS(clock_.left()));
    }
}

// Both outcomes of an explore come through here, so the count and the visible button change in the
// same step.
void UIYaohouMain::spendExplore() {
    clock_.spend(gameDataManager->getGrade());
    bindCounters();
}

void UIYaohouMain::explore() {
    if (!clock_.info) return;
    if (finished()) {
        alert(lang(15905));
        return;
    }
    // The reply can arrive after the window has gone, so the callbacks capture a weak reference
    // instead of this.
    auto w = weak_from_this();
    gameTools::sendMsg(
        cs_Explore_StartExploreGet(32, static_cast<std::int32_t>(activityId_)),
        [w](const MsgData& data) {
            const auto* reply = msgAs<sc_Explore_StartExploreGet>(data);
            auto self = std::static_pointer_cast<UIYaohouMain>(w.lock());
            if (!reply || !self || !self->isOpen()) return;
            self->spendExplore();
            self->showFound(reply->exploresid, reply->objectid);
            self->askAlliance(1);
        },
        [w](const MsgData& data) {
            auto self = std::static_pointer_cast<UIYaohouMain>(w.lock());
            if (!self || !self->isOpen()) return;
            // Codes 152 and 103 mean there is nothing left to do here, so the window closes
            // without touching the count. Any other failure keeps it open and goes through
            // spendExplore just as a success does.
            if (data.result == kQueenKilled || data.result == kHuntOver) {
                alert(lang(data.result == kQueenKilled ? 15275 : 15276));
                uiMgr->closeUIConfig("UIYaohouMain");
                return;
            }
            alert(lang(15274));
            self->spendExplore();
        });
}

void UIYaohouMain::buyExplore() {
    if (!clock_.info) return;
    // The price comes from the number of purchases so far and is fixed in the question when the
    // popup opens.
    const std::int64_t price = yaohou::explorePrice(clock_.info->explorebuycount);
    uiPopupTwoButtons::show(lang(15261, price), [w = weak_from_this()](const std::any&, const std::any&) {
        gameTools::sendMsg(cs_Activity_ExploreActivityBuyCount(38), [w](const MsgData& data) {
            const auto* reply = msgAs<sc_Activity_ExploreActivityBuyCount>(data);
            if (!reply) return;
            // The record is fetched again rather than captured, because another reply may have
            // replaced it while the popup was open. The update stands before the window check, so
            // the stored counts stay right even if the window has closed. explorecount is set to
            // the server's figure, not added to.
            if (sc_Explore_MainInfoGet* info = yaohou::huntMainInfo()) {
                ++info->explorebuycount;
                info->explorecount = reply->count;
            }
            auto self = std::static_pointer_cast<UIYaohouMain>(w.lock());
            if (self && self->isOpen()) self->bindCounters();
        });
    });
}

// Serves both a fresh explore and the go button of a listed chest. The two ids are stored first
// because openFound reads them when the player confirms.
void UIYaohouMain::showFound(std::int64_t sid, std::int32_t objectid) {
    foundSid_ = sid;
    foundObject_ = objectid;
    const config::Row* row = t_exploreActivity[sid];
    const std::string name = yaohou::targetName(sid);
    const bool chest = row && row->getInt("type") == kChestKind;
    setShown(*this, kFound, true);
    const std::string at(kFound);
    setText(*this, at + "/txtName", name);
    setShown(*this, at + "/imgMonster", !chest);
    setShown(*this, at + "/imgChest", chest);
    setShown(*this, at + "/btnShop", chest);
    // Without a config row the name and pictures are already set, but the description and button
    // captions keep their earlier texts.
    if (!row) return;
    if (chest) {
        if (auto* img = getCom<engine::Image>(at + "/imgChest"))
            img->sprite = std::string(row->getText("smallPic"));
        // The first item in the attackitem list gives the name used in the chest's description. An
        // empty list or an unknown item leaves that part of the text blank.
        const config::NumList keys = row->getNumList("attackitem");
        const config::Row* key = keys.size() > 0 ? t_item[keys.intAt(0)] : nullptr;
        setText(*this, at + "/txtDesc", lang(15246, name, key ? lang(key->getInt("nameid")) : std::string()));
        setText(*this, at + "/btnOpen/txt", lang(15247));
        setText(*this, at + "/btnRetreat/txt", lang(15248));
    } else {
        if (auto* img = getCom<engine::Image>(at + "/imgMonster"))
            img->sprite = std::string(row->getText("pic"));
        setText(*this, at + "/txtDesc", lang(15243, name, lang(15244)));
        setText(*this, at + "/btnOpen/txt", lang(15244));
        setText(*this, at + "/btnRetreat/txt", lang(15245));
    }
}

// Decides by the kept sid: anything but a chest goes to the fight window, after the found panel is
// hidden. A chest is opened by a request from here, and its panel stays up until the reply
// arrives.
void UIYaohouMain::openFound() {
    if (kindOf(foundSid_) != kChestKind) {
        setShown(*this, kFound, false);
        openFight(foundObject_);
        return;
    }
    gameTools::sendMsg(cs_Explore_StartFight(34, static_cast<std::int32_t>(activityId_), foundObject_, 0),
                       [w = weak_from_this()](const MsgData&) {
                           auto self = std::static_pointer_cast<UIYaohouMain>(w.lock());
                           if (!self || !self->isOpen()) return;
                           self->askAlliance(2);
                           setShown(*self, kFound, false);
                           if (sc_Explore_MainInfoGet* info = self->clock_.info) {
                               // Lowers the count locally instead of asking for the main
                               // information again. The floor stops it at 0: 3 becomes 2, and 0
                               // stays 0. std::max needs both arguments of one type, so itemcount
                               // has to remain an int.
                               info->itemcount = std::max(0, info->itemcount - 1);
                               setText(*self, "nodeWindow/txtChests", lang(15231, info->itemcount));
                           }
                       });
}

// Captures the id by value and not the window, so the reply opens the fight even if this window
// has closed meanwhile. The retainers that have fought and the damage data are stored before the
// fight window opens, so they are in place when it starts.
void UIYaohouMain::openFight(std::int32_t objectid) {
    const std::int64_t id = activityId_;
    gameTools::sendMsg(cs_Explore_FightInfoGet(33, static_cast<std::int32_t>(id), objectid),
                       [id](const MsgData& data) {
                           const auto* reply = msgAs<sc_Explore_FightInfoGet>(data);
                           if (!reply) return;
                           activityStore->details.setYaohouActivityFightedGuestList(reply->guests);
                           activityStore->details.set(DetailSlot::yaohouActivityDamageRankData, *reply);
                           uiMgr->openUIWith("UIYaohouFight", true, id, *reply);
                       });
}

// Kind 1 also refreshes the red dot, while kind 2, used after a chest, only rebinds the list. A
// player without an alliance sends no request; the dot is refreshed at once, which hides it.
void UIYaohouMain::askAlliance(int kind) {
    if (!gameDataManager->getIsAllianceMemberState()) {
        refreshRedDot();
        return;
    }
    gameTools::sendMsg(cs_Explore_GetAllianceObjectInfo(35, static_cast<std::int32_t>(activityId_)),
                       [w = weak_from_this(), kind](const MsgData& data) {
                           const auto* reply = msgAs<sc_Explore_GetAllianceObjectInfo>(data);
                           if (!reply) return;
                           activityStore->details.set(DetailSlot::yaohouActivityUnionDiQingData, *reply);
                           auto self = std::static_pointer_cast<UIYaohouMain>(w.lock());
                           if (!self || !self->isOpen()) return;
                           if (kind == 1) self->refreshRedDot();
                           self->bindTargets();
                       });
}

void UIYaohouMain::refreshRedDot() {
    const sc_Explore_GetAllianceObjectInfo* data = intel();
    setShown(*this, "nodeWindow/btnIntel/imgRed",
             gameDataManager->getIsAllianceMemberState() && data && !data->livelist.empty());
}

void UIYaohouMain::bindTargets() {
    sc_Explore_GetAllianceObjectInfo* data = intel();
    auto* list = getCom<host::UIList>(std::string(kIntel) + "/list");
    // The old rows go before the data is tested, so a missing reply leaves an empty list and not
    // the rows of the previous tab.
    shown_.clear();
    if (list) list->clear();
    const std::string at(kIntel);
    setShown(*this, at + "/txtCount", tab_ == 1);
    if (!data) return;
    std::vector<p_activityExploerAllianceObject>& targets = tab_ == 1 ? data->livelist : data->deadlist;
    // targets refers to the stored list, so the sort reorders the store as well. shown_ is copied
    // afterwards and therefore has the order on screen.
    yaohou::sortTargets(targets, ascending_);
    shown_ = targets;
    if (tab_ == 1) setText(*this, at + "/txtCount", lang(15240, targets.size(), kIntelLimit));
    if (!list) return;
    for (const p_activityExploerAllianceObject& t : shown_) {
        host::UIListItem* item = list->addItem(t.objectid);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        const config::Row* row = t_exploreActivity[t.objectSid];
        const bool chest = row && row->getInt("type") == kChestKind;
        setTextIn(cell, "txtName", yaohou::targetName(t.objectSid));
        if (auto* head = componentIn<engine::Image>(cell, "imgHead"); head && row)
            head->sprite = std::string(row->getText("smallPic"));
        setTextIn(cell, "btnFight/txt", lang(15241));
        setTextIn(cell, "btnGo/txt", lang(15242));
        // Only live targets can be acted on: a chest gets the go button, any other target the
        // fight button, and the dead tab shows neither.
        setShownIn(cell, "btnFight", tab_ == 1 && !chest);
        setShownIn(cell, "btnGo", tab_ == 1 && chest);
        setTextIn(cell, "txtFinder", lang(tab_ == 1 ? 15271 : chest ? 15273 : 15272, t.finderName));
        // The ids are copied for the click handlers. A reference into shown_ would dangle once the
        // next bind refills it.
        const std::int32_t objectid = t.objectid;
        const std::int64_t sid = t.objectSid;
        addClick(cell->find("btnFight"), [this, objectid](engine::GameObject&) { openFight(objectid); });
        addClick(cell->find("btnGo"),
                 [this, sid, objectid](engine::GameObject&) { showFound(sid, objectid); });
    }
}

// The panel is shown before the data is tested, so missing records give an open but empty panel.
void UIYaohouMain::showKills() {
    const auto* kills =
        activityStore->details.get<sc_Explore_MainInfoGet>(DetailSlot::yaohouActivityJiShaJiLuRankData);
    setShown(*this, kKills, true);
    auto* list = getCom<host::UIList>(std::string(kKills) + "/list");
    if (!list) return;
    list->clear();
    if (!kills) return;
    // Read once before the loop so that all ages are measured from the same moment. Both times are
    // in seconds: now 1000 and a kill at 940 give an age of 60.
    const double now =
        static_cast<double>(engine::Context::current().get<engine::Clock>().wallClockSeconds());
    for (const p_activityExplorefight_record& r : kills->flist) {
        host::UIListItem* item = list->addItem(r.time);
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        setTextIn(cell, "txtName", r.name);
        setTextIn(cell, "txtTarget", lang(15238, yaohou::targetName(r.killid)));
        setTextIn(cell, "txtLine", yaohou::killLine(r));
        setTextIn(cell, "txtAge", getPastTimeDesc(now - r.time));
    }
}

void UIYaohouMain::onRefreshMainInfo(const EventParams&) {
    gameTools::sendMsg(cs_Explore_MainInfoGet(31, static_cast<std::int32_t>(activityId_)),
                       [w = weak_from_this()](const MsgData& data) {
                           const auto* reply = msgAs<sc_Explore_MainInfoGet>(data);
                           if (!reply) return;
                           // Stored before bindMain, which reads the record back from the store.
                           // In the other order the window would redraw the old counts.
                           yaohou::storeHuntMainInfo(*reply);
                           auto self = std::static_pointer_cast<UIYaohouMain>(w.lock());
                           if (!self || !self->isOpen()) return;
                           self->bindMain();
                           // For alliance members the refresh also brings up the intelligence
                           // panel, filled from the targets already stored, as no alliance request
                           // is sent here.
                           if (gameDataManager->getIsAllianceMemberState()) {
                               setShown(*self, kIntel, true);
                               self->bindTargets();
                           }
                       });
}

}  // namespace game
