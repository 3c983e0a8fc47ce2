/*
 * Runs a cross-server contest window: a main panel with server and player standings, and
 * description, ranking and award panels over it. openServerWar stores the detail and opens the
 * window; start copies its standings into servers_ and players_, which bindMainPanel draws.
 * Buttons send requests, and onReply passes an answer on only while the window is open. Ranking
 * replies renew the leading rows of those copies, while the award reply is kept in
 * zhengBaDescData_, which the award tabs and the claim share. A tick rewrites the countdown lines
 * when the state or the whole second changes.
 */
#include "client/ui/Activities/kfZhengba/UIKuaFuZhengBa.h"

#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/systemOpen.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/chat/activityChatHistory.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/yamen/yamenData.h"
#include "client/message/yamen/yamenMsgs.h"
#include "client/ui/Activities/juedi/juediRankRows.h"
#include "client/ui/Activities/kuafuchongbang/kuafuCountdown.h"
#include "client/ui/player/UIHuodongPlayerInfo.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

#include <any>
#include <cmath>

namespace game {

GAME_REGISTER_UI(UIKuaFuZhengBa, .resName = "uiKuaFuZhengBa");

using namespace rechargeWidgets;

namespace {
// Has to equal the name the window is registered under, since opening and closing go by it.
constexpr const char* kKey = "UIKuaFuZhengBa";
constexpr const char* kDesc = "panelDesc";
constexpr const char* kRank = "panelRank";
constexpr const char* kServerRank = "panelServerRank";
constexpr const char* kGetPanel = "panelGet";
constexpr int kTopPlayers = 3;  // the player ranking reply refreshes this many leading rows
constexpr int kTopServers = 5;

std::string titleStyle(const std::string& s) {
    return "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>" + s + "</outline></gradient>";
}
std::string red(const std::string& s) {
    return "<color=red>" + s + "</color>";
}
std::string green(const std::string& s) {
    return "<color=#85cd69>" + s + "</color>";
}

// A rank of the detail or a reply: -1 (or, where `notAbove0`, anything not above 0) reads
// "not ranked".
std::string rankText(std::int32_t rank, bool notAbove0 = false) {
    // By default a rank of 0 prints as "0"; with notAbove0 it reads as not ranked, as -1 does.
    return (notAbove0 ? rank <= 0 : rank == -1) ? lang(14566) : std::to_string(rank);
}

// Can be null, which the callers check. It is looked up afresh at each use, so a detail stored
// later shows at the next draw.
sc_Activity_ServerWarInfo* warDetail() {
    return activityStore->details.get<sc_Activity_ServerWarInfo>(DetailSlot::kfZhengBaActivityData);
}

const config::Row* activityRow(std::int32_t sid) {
    return t_activity[sid];
}

std::string activityName(std::int32_t sid) {
    const config::Row* r = activityRow(sid);
    return r ? lang(r->getInt("name")) : std::string();
}

// The first element of a list column of the activity's row, 0 when it has none.
std::int64_t firstOf(std::int32_t sid, const char* column) {
    const config::Row* r = activityRow(sid);
    if (!r) return 0;
    // The column is tried as a flat number list and then as groups, so either shape works: {7, 8}
    // and {{7, 8}} both give 7.
    const config::NumList flat = r->getNumList(column);
    if (!flat.empty()) return flat.intAt(0);
    const config::GroupList groups = r->getGroups(column);
    return groups.empty() ? 0 : groups[0].intAt(0);
}

std::string scoreTitle(std::int32_t sid) {
    const std::int64_t id = firstOf(sid, "rankTitle");
    // firstOf gives 0 for a missing row or an empty column, and 0 is taken as "no title" instead
    // of being looked up as a text.
    return id ? lang(id) : std::string();
}

// The reply's leading rows over the view's: the view keeps its rows past `top` only while the
// reply fills every leading place, so no place is left empty.
template <class Row>
void refreshLeading(std::vector<Row>& view, const std::vector<Row>& reply, std::size_t top) {
    // With top 3, a view of 5 rows and a reply of 4, the result is rows 1 to 3 of the reply and
    // then rows 4 and 5 of the view. A reply of 2 rows leaves just those 2.
    std::vector<Row> out(reply.begin(),
                         reply.begin() + static_cast<std::ptrdiff_t>(std::min(top, reply.size())));
    // The second test also keeps begin() + top within the view when the view is shorter than top.
    if (reply.size() >= top && view.size() > top)
        out.insert(out.end(), view.begin() + static_cast<std::ptrdiff_t>(top), view.end());
    view = std::move(out);
}

std::pair<int, std::int64_t> secondOf(const p_rank_activity& e) {
    // The key that decides whether a countdown line needs rewriting: 12.9 and 12.1 seconds both
    // give 12, and a negative rest counts as 0. The state is part of it so that a change of state
    // within the same second is noticed.
    return {e.curState, static_cast<std::int64_t>(std::floor(std::max(0.0, e.countdown)))};
}
}  // namespace

void openServerWar(std::int32_t sid) {
    gameTools::sendMsg(cs_Activity_ServerWarInfo, std::tuple{40, sid}, [sid](const MsgData& data) {
        const auto* reply = msgAs<sc_Activity_ServerWarInfo>(data);
        if (!reply) return;
        // The detail is stored before the window opens because start takes its standings from the
        // store. Without a readable reply the window stays closed.
        activityStore->details.set(DetailSlot::kfZhengBaActivityData, *reply);
        uiMgr->openUIWith(kKey, true, sid);
    });
}

// A reply's handler on this window while it is open.
template <class Reply>
MsgCallback UIKuaFuZhengBa::onReply(void (UIKuaFuZhengBa::*handler)(const Reply&)) {
    // The weak reference keeps a pending request from holding the window alive. A reply that comes
    // after closing, or that msgAs can't read as Reply, is dropped.
    return [w = weak_from_this(), handler](const MsgData& data) {
        auto self = std::static_pointer_cast<UIKuaFuZhengBa>(w.lock());
        const auto* reply = msgAs<Reply>(data);
        if (self && self->isOpen() && reply) ((*self).*handler)(*reply);
    };
}

// Clears what an earlier opening left, copies the standings, binds the controls and then draws.
// The id has to be set before any text is written, since titles and score headings are looked up
// by it, and the copies have to exist before bindMainPanel runs.
void UIKuaFuZhengBa::start(const OpenArgs& args) {
    activityId_ = 0;
    if (!args.empty()) {
        // The id may come in either integer width. The pointer form of any_cast matches the exact
        // type only, so each width needs its own test; any other argument leaves the id at 0.
        if (const auto* v = std::any_cast<std::int32_t>(&args[0])) activityId_ = *v;
        if (const auto* v = std::any_cast<std::int64_t>(&args[0]))
            activityId_ = static_cast<std::int32_t>(*v);
    }
    awardType_ = 0;
    zhengBaDescData_.reset();
    personRankList_.clear();
    mainShown_.reset();
    descShown_.reset();
    descDotOut_ = false;
    hasView_ = false;
    // The window works on copies so that ranking replies can change the standings without touching
    // the stored detail. Without a detail hasView_ stays false, and bindMainPanel then draws
    // nothing.
    if (const sc_Activity_ServerWarInfo* d = warDetail()) {
        hasView_ = true;
        players_ = d->playerList;
        servers_ = d->serverList;
    }

    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    addClickByPath("nodeWindow/btnDesc", [this](engine::GameObject&) { onClickDesc(); });
    addClickByPath("nodeWindow/nodeServer/btnAll", [this](engine::GameObject&) { onClickServerRank(); });
    addClickByPath("nodeWindow/btnArena", [this](engine::GameObject&) { onClickArena(); });
    addClickByPath("nodeWindow/nodeChat/btnChat", [](engine::GameObject&) {
        // The detail is read at click time, and the chat opens on the detail's id, not on
        // activityId_, which is the key of the activity table.
        if (const sc_Activity_ServerWarInfo* d = warDetail())
            uiMgr->openUIWith("UIActivityChat", true, d->id);
    });
    setText(*this, "nodeWindow/nodeChat/txtChat", "");
    addClickByPath(std::string(kDesc) + "/btnClose",
                   [this](engine::GameObject&) { setShown(*this, kDesc, false); });
    addClickByPath(std::string(kDesc) + "/btnGet", [this](engine::GameObject&) { onClickGet(); });
    addClickByPath(std::string(kDesc) + "/btnRank", [this](engine::GameObject&) { onClickPlayerRank(); });
    addClickByPath(std::string(kRank) + "/btnClose",
                   [this](engine::GameObject&) { setShown(*this, kRank, false); });
    addClickByPath(std::string(kServerRank) + "/btnClose",
                   [this](engine::GameObject&) { setShown(*this, kServerRank, false); });
    addClickByPath(std::string(kGetPanel) + "/imgMask",
                   [this](engine::GameObject&) { setShown(*this, kGetPanel, false); });
    // Index 0 draws the personal awards, any other index the server awards. openActivityDescPanel
    // relies on this handler: it selects tab 0 and leaves the drawing to it.
    if (auto* tabs = getCom<host::UITabs>(std::string(kDesc) + "/tabs"))
        tabs->setProxy(weak_from_this(), "onSelect", [this](host::UITabItem&, int index) {
            if (index == 0)
                bindPersonAwardList();
            else
                bindQuFuAwardList();
        });
    const std::string score = scoreTitle(activityId_);
    setText(*this, std::string(kRank) + "/txtTitle", lang(35564));
    setText(*this, std::string(kRank) + "/txtColRank", lang(35581));
    setText(*this, std::string(kRank) + "/txtColName", lang(35582));
    setText(*this, std::string(kRank) + "/txtColServer", lang(35583));
    setText(*this, std::string(kRank) + "/txtColScore", score);

    // Award blocks and boxes of an earlier opening are released, so the award panel begins with an
    // empty list and loads its boxes anew.
    personAwardItemList_.clear(*this);
    qufuAwardItemList_.clear(*this);
    for (const UIBoxPtr& b : awardPanelItemList_) unloadAwardBox(b);
    awardPanelItemList_.clear();
    // The four overlay panels begin hidden; each is shown by the handler of the reply that fills
    // it.
    for (const char* p : {kDesc, kRank, kServerRank, kGetPanel}) setShown(*this, p, false);

    initTxt();
    // The first draw asks for the alert about qualified 2; redraws after an event or a ranking
    // reply leave the argument at its default.
    bindMainPanel(true);
    // The test prevents a second tick when start runs while one is still going.
    if (!isTicking()) startTick(&UIKuaFuZhengBa::onUpdate);
    registerEvent(EventType::Broad_ActivityChat, this, [this](const EventParams&) { getChatMessage(); });
    registerEvent(EventType::RefreshKuaFuActivity, this, [this](const EventParams&) { bindMainPanel(); });
    getChatMessage();
    // Fills the countdown at once instead of leaving it blank until the first tick.
    writeCountdowns();
}

void UIKuaFuZhengBa::onClear() {
    // The tick ends first, so no countdown is written while the award blocks are being taken down.
    stopTick();
    personAwardItemList_.clear(*this);
    qufuAwardItemList_.clear(*this);
    awardPanelItemList_.clear();
}

// Writes the captions that depend only on language texts and the activity's row, so one pass for
// each opening is enough. The score heading of the two main lists stays empty when the row names
// no title.
void UIKuaFuZhengBa::initTxt() {
    const std::string score = scoreTitle(activityId_);
    setText(*this, "nodeWindow/txtTitle", titleStyle(activityName(activityId_)));
    setText(*this, "nodeWindow/nodeServer/txtTitle", titleStyle(lang(15401)));
    setText(*this, "nodeWindow/btnDesc/txt", titleStyle(lang(15252)));
    setText(*this, "nodeWindow/nodeServer/txtColRank", lang(30088));
    setText(*this, "nodeWindow/nodeServer/txtColServer", lang(35325));
    setText(*this, "nodeWindow/nodeServer/txtColScore", score);
    setText(*this, "nodeWindow/nodeServer/btnAll/txt", lang(15402));
    setText(*this, std::string(kDesc) + "/btnRank/txt", lang(14008));
    setText(*this, std::string(kDesc) + "/btnGet/txt", lang(30082));
    setText(*this, std::string(kDesc) + "/btnGrey/txt", lang(30082));
    setText(*this, std::string(kDesc) + "/imgGot/txt", lang(30278));
    setText(*this, std::string(kServerRank) + "/txtTitle", titleStyle(lang(15401)));
    setText(*this, std::string(kServerRank) + "/txtColRank", lang(30088));
    setText(*this, std::string(kServerRank) + "/txtColServer", lang(35325));
    setText(*this, std::string(kServerRank) + "/txtColScore", lang(15403));
    setText(*this, "nodeWindow/nodePlayer/txtColRank", lang(30088));
    setText(*this, "nodeWindow/nodePlayer/txtColName", lang(35582));
    setText(*this, "nodeWindow/nodePlayer/txtColServer", lang(35325));
    setText(*this, "nodeWindow/nodePlayer/txtColScore", score);
}

// Draws a row for both the main list and the ranking panel. Rows of other areas are red in both;
// rows of the own area are blue with colourOwn, as in the ranking panel, and keep the plain text
// without it.
void UIKuaFuZhengBa::drawPlayerRow(engine::GameObject* cell, std::size_t position,
                                   const p_serverrank_player& row, std::int32_t ownArea, bool colourOwn) {
    kuafuTiers::drawRankCell(cell, static_cast<std::int64_t>(position), std::to_string(position));
    const bool own = row.areaid == ownArea;
    const auto paint = [&](const std::string& s) {
        return own ? (colourOwn ? "<color=#71C0EEFF>" + s + "</color>" : s) : red(s);
    };
    setTextIn(cell, "txtName", paint(row.name));
    setTextIn(cell, "txtServer", paint(lang(15413, row.areaid)));
    setTextIn(cell, "txtScore", paint(std::to_string(row.value)));
    // Runs after drawRankCell so that this text is the one that stays. For another area's row,
    // position 4 shows a red "4", while positions 1 to 3 get an empty text and leave the place to
    // the medal.
    if (!own) setTextIn(cell, "txtRank", position <= 3 ? std::string() : red(std::to_string(position)));
    // The ids are copied because row belongs to a list that a later ranking reply replaces.
    addClick(cell, [id = row.id, server = row.serverid](engine::GameObject&) {
        UIHuodongPlayerInfo::openPlayerCard(id, server);
    });
}

// Redraws the main panel from three sources: the stored detail for the own figures, the activity's
// entry for the state, and the window's copies for the lists. If one is missing it returns before
// changing anything. It can run again at any time while the window is open, since the lists are
// cleared and refilled.
void UIKuaFuZhengBa::bindMainPanel(bool isShowTicketCost) {
    const sc_Activity_ServerWarInfo* d = warDetail();
    const p_rank_activity* e = activityStore->getKuaFuSimpleDataById(activityId_);
    if (!d || !e || !hasView_) return;
    if (const config::Row* r = activityRow(activityId_))
        if (auto* bg = getCom<engine::Image>("nodeWindow/imgBg"))
            bg->sprite = std::string(r->getText("monsterImgNo"));
    // State 1 of the detail lights the dot, and descDotOut_ keeps later redraws from lighting it
    // again once the server awards have been looked at.
    setShown(*this, "nodeWindow/btnDesc/imgRed", d->state == 1 && !descDotOut_);

    // Becomes true when a drawn server row has a value other than 0. With all values at 0, state 2
    // uses the texts that name no leading server. True also means servers_ has at least one entry,
    // which the front() call below needs.
    bool scored = false;
    if (auto* list = getCom<host::UIList>("nodeWindow/nodeServer/list")) {
        list->clear();
        for (std::size_t i = 0; i < servers_.size(); ++i) {
            host::UIListItem* item = list->addItem(static_cast<int>(i));
            if (!item || !item->go.alive()) continue;
            engine::GameObject* cell = item->go.get();
            kuafuTiers::drawRankCell(cell, static_cast<std::int64_t>(i + 1), std::to_string(i + 1));
            setTextIn(cell, "txtServer", lang(15413, servers_[i].areaid));
            setTextIn(cell, "txtScore", std::to_string(servers_[i].value));
            scored = scored || servers_[i].value != 0;
        }
    }
    setText(*this, "nodeWindow/nodeServer/nodeOwn/txtRank", rankText(d->serverrank));
    setText(*this, "nodeWindow/nodeServer/nodeOwn/txtServer", lang(15413, d->serverid));
    setText(*this, "nodeWindow/nodeServer/nodeOwn/txtScore", std::to_string(d->servervalue));
    setShown(*this, "nodeWindow/nodePlayer/nodeOwn", d->qualified > 0);
    // The arena button needs both this one activity and state 1; onClickArena makes the further
    // checks when it is clicked.
    setShown(*this, "nodeWindow/btnArena", activityId_ == kArenaWar && e->curState == 1);

    const std::string tip1 = "nodeWindow/txtTip1";
    const std::string tip2 = "nodeWindow/txtTip2";
    bool openDesc = false;
    switch (e->curState) {
        case 1:
            // A qualified value of 0 picks one pair of texts and any other value the second pair.
            // Exactly 2 adds the alert, provided the caller asked for it.
            setText(*this, tip1, lang(d->qualified == 0 ? 15404 : 15406));
            setText(*this, tip2, lang(d->qualified == 0 ? 15405 : 15407));
            if (d->qualified == 2 && isShowTicketCost) alert(lang(15408));
            break;
        case 2:
            if (scored) {
                setText(*this, tip1, lang(15409, activityName(activityId_), servers_.front().areaid));
                setText(*this, tip2, lang(15410));
            } else {
                setText(*this, tip1, lang(15411));
                setText(*this, tip2, lang(15412));
            }
            // Only noted here, so that the request goes out after the rest of the panel is drawn.
            openDesc = true;
            break;
        case 3:
            setText(*this, "nodeWindow/txtCountdown", red(lang(14007)));
            // Marks this second as written, so writeCountdowns doesn't set the same text again.
            mainShown_ = secondOf(*e);
            break;
        case 5:
            setText(*this, tip1, lang(30666));
            setText(*this, tip2, "");
            break;
        default:
            break;
    }

    if (auto* list = getCom<host::UIList>("nodeWindow/nodePlayer/list")) {
        list->clear();
        for (std::size_t i = 0; i < players_.size(); ++i) {
            host::UIListItem* item = list->addItem(static_cast<int>(i));
            if (item && item->go.alive())
                drawPlayerRow(item->go.get(), i + 1, players_[i], d->serverid, false);
        }
    }
    setText(*this, "nodeWindow/nodePlayer/nodeOwn/txtRank", rankText(d->rank));
    setText(*this, "nodeWindow/nodePlayer/nodeOwn/txtName", gameDataManager->getPlayerNickName());
    setText(*this, "nodeWindow/nodePlayer/nodeOwn/txtServer", lang(15413, d->serverid));
    setText(*this, "nodeWindow/nodePlayer/nodeOwn/txtScore", std::to_string(d->value));
    // In state 2 each run of this method requests the description, including redraws after an
    // event or a ranking reply.
    if (openDesc) onClickDesc();
}

void UIKuaFuZhengBa::onUpdate() {
    writeCountdowns();
}

// Runs on each tick but sets a text only when the key from secondOf differs from the one last
// written. The two lines keep separate keys because the description panel can be hidden while the
// main line goes on counting.
void UIKuaFuZhengBa::writeCountdowns() {
    const p_rank_activity* e = activityStore->getKuaFuSimpleDataById(activityId_);
    if (!e) return;
    const auto now = secondOf(*e);
    // An empty optional differs from any value, so the first call after a reset writes the line.
    if (mainShown_ != now) {
        const std::string hms = gameTools::transHMS(e->countdown);
        const auto paint = [](const std::string& s) { return "<color=#85CD69FF>" + s + "</color>"; };
        switch (e->curState) {
            case 1:
                setText(*this, "nodeWindow/txtCountdown", paint(lang(30101, hms)));
                break;
            case 2:
                setText(*this, "nodeWindow/txtCountdown", paint(lang(30108, hms)));
                break;
            case 5:
                setText(*this, "nodeWindow/txtCountdown", paint(lang(15426, hms)));
                break;
            case 3:
                setText(*this, "nodeWindow/txtCountdown", red(lang(14007)));
                break;
            default:
                break;
        }
        // Recorded for states without a text of their own too; their line is left as it was.
        mainShown_ = now;
    }
    engine::GameObject* desc = node(*this, kDesc);
    // A hidden panel is neither written nor marked as written, so its key advances only with what
    // the player can see.
    if (desc && desc->activeSelf() && descShown_ != now) {
        setText(*this, std::string(kDesc) + "/txtCountdown",
                getKuafuChongbangCountdownDesc(e->curState, e->countdown));
        descShown_ = now;
    }
}

void UIKuaFuZhengBa::getChatMessage() {
    const sc_Activity_ServerWarInfo* d = warDetail();
    if (!d) return;
    // Runs at opening and again for each chat broadcast. The text comes through a callback, hence
    // the weak reference and the test that the window is still open.
    activityChat::showLastLine(d->id, [w = weak_from_this()](const std::string& text) {
        auto self = std::static_pointer_cast<UIKuaFuZhengBa>(w.lock());
        if (self && self->isOpen()) setText(*self, "nodeWindow/nodeChat/txtChat", text);
    });
}

void UIKuaFuZhengBa::onClickDesc() {
    gameTools::sendMsg(cs_Activity_ServerWarAwardList, std::tuple{42, activityId_},
                       onReply(&UIKuaFuZhengBa::openActivityDescPanel));
}

void UIKuaFuZhengBa::openActivityDescPanel(const sc_Activity_ServerWarAwardList& reply) {
    // Kept before anything is drawn, because the tabs read it and bindAwardArea returns at once
    // without it.
    zhengBaDescData_ = reply;
    const std::string p = kDesc;
    setText(*this, p + "/txtTitle", titleStyle(lang(15252)));
    setText(*this, p + "/txtTheme",
            lang(15414) + "：<color=#f9d568>" + activityName(activityId_) + "</color>");
    const p_rank_activity* e = activityStore->getKuaFuSimpleDataById(activityId_);
    const std::string format = lang(30658);
    setText(*this, p + "/txtStart", e ? lang(30664, gameTools::transDateFormat(e->startTime, format)) : "");
    setText(*this, p + "/txtEnd", e ? lang(30665, gameTools::transDateFormat(e->accountTime, format)) : "");
    setText(*this, p + "/txtCountdown",
            e ? getKuafuChongbangCountdownDescDetail(e->curState, e->countdown) : "");
    descShown_.reset();  // the general countdown takes the line over from the next frame
    setText(*this, p + "/txtRuleTitle", lang(15415) + "：");
    const config::Row* row = activityRow(activityId_);
    // 0 stands for "no rules text", whether the row is missing or its column holds 0.
    const std::int64_t rules = row ? row->getInt("activityDes") : 0;
    setText(*this, p + "/txtRule", rules ? lang(rules) : std::string());
    setText(*this, p + "/tabs/tabPersonal/txt", lang(15417));
    setText(*this, p + "/tabs/tabServer/txt", lang(15418));
    const std::int16_t claimable = serverAwardState::kClaimable;
    // Both dots are set here, since selecting a tab refreshes only the dot of that tab.
    setShown(*this, p + "/tabs/tabPersonal/imgRed", zhengBaDescData_->playerstate == claimable);
    setShown(*this, p + "/tabs/tabServer/imgRed", zhengBaDescData_->serverstate == claimable);
    engine::GameObject* panel = node(*this, kDesc);
    if (!panel) return;
    // Read before setActive, so the opening animation plays only when the panel was hidden and not
    // when a new reply redraws an open one.
    const bool wasShown = panel->activeSelf();
    panel->setActive(true);
    if (!wasShown) scaleNode(true, *panel);
    // Selecting tab 0 draws the personal awards through the handler set in start; without a tab
    // strip they are drawn directly.
    if (auto* tabs = getCom<host::UITabs>(p + "/tabs"))
        tabs->select(0);
    else
        bindPersonAwardList();
}

void UIKuaFuZhengBa::bindPersonAwardList() {
    bindAwardArea(serverAwardType::kPersonal);
}

void UIKuaFuZhengBa::bindQuFuAwardList() {
    bindAwardArea(serverAwardType::kServer);
    // Looking at the server awards puts the description dot out for this opening.
    descDotOut_ = true;
    // The flag takes effect at the next bindMainPanel, so the dot is also hidden right away.
    setShown(*this, "nodeWindow/btnDesc/imgRed", false);
}

// Draws one award tab from the kept reply. The type picks the state, the tier list and the nodes,
// and the state decides whether the claim button, the grey button or the claimed mark shows. A
// successful claim runs it again with the state changed to kClaimed.
void UIKuaFuZhengBa::bindAwardArea(int type) {
    if (!zhengBaDescData_) return;
    const sc_Activity_ServerWarInfo* d = warDetail();
    // Remembered for onClickGet, which sends it as the kind to claim, and for the title of the
    // award panel.
    awardType_ = type;
    const bool personal = type == serverAwardType::kPersonal;
    const std::string p = kDesc;
    const std::int16_t state = personal ? zhengBaDescData_->playerstate : zhengBaDescData_->serverstate;
    using namespace serverAwardState;
    setShown(*this, p + (personal ? "/tabs/tabPersonal/imgRed" : "/tabs/tabServer/imgRed"),
             state == kClaimable);
    setShown(*this, p + "/nodePersonal", personal);
    setShown(*this, p + "/nodeServer", !personal);
    setShown(*this, p + "/btnGet", state == kClaimable);
    setShown(*this, p + "/btnGet/imgRed", state == kClaimable);
    setShown(*this, p + "/imgGot", state == kClaimed);
    // The grey button covers states that show neither the claim button nor the claimed mark.
    // kNotTakingPart greys it on the server tab only; the personal tab shows the ticket hint
    // instead.
    const bool grey = state == kNotSettled || state == kNotRanked || state == kComputing ||
                      (!personal && state == kNotTakingPart);
    setShown(*this, p + "/btnGrey", grey);
    setShown(*this, p + "/btnRank", personal);
    // Without a stored detail the server counts as not ranked, the same as a rank of -1.
    const std::int32_t serverRank = d ? d->serverrank : -1;
    const std::string serverLine =
        lang(15401) + ": " + (serverRank == -1 ? lang(14566) : lang(14009, serverRank));
    if (personal) {
        setText(*this, p + "/txtResult", "");
        // The own rank is hidden after a claim and for a player who takes no part; the other
        // states keep it.
        const bool rankLine = state != kClaimed && state != kNotTakingPart;
        setShown(*this, p + "/txtRank", rankLine);
        setText(*this, p + "/txtRank", lang(15202) + "：" + rankText(d ? d->rank : -1));
        std::string hint;
        if (state == kNotTakingPart) {
            // The hint names the first item of the activity's item column, and the name is left
            // empty when that item has no record.
            const ItemRecord* ticket = itemData->get(firstOf(activityId_, "item"));
            hint = lang(15419, ticket ? ticket->name : std::string());
        }
        setText(*this, p + "/txtHint", hint);
    } else {
        // Shown again because the personal tab may have hidden the node. Its text is emptied,
        // since the server's standing goes into txtResult.
        setShown(*this, p + "/txtRank", true);
        setText(*this, p + "/txtRank", "");
        setText(*this, p + "/txtHint", "");
        std::string result;
        if (state == kNotSettled) result = lang(15420);
        if (state == kNotRanked) result = lang(15422);
        if (state == kClaimable || state == kClaimed || state == kComputing) result = serverLine;
        // A server that takes no part gets a text only when a detail is stored and qualified is 0;
        // otherwise the line stays blank.
        if (state == kNotTakingPart) result = d && d->qualified == 0 ? lang(15420) : std::string();
        setText(*this, p + "/txtResult", result);
    }
    // Each tab keeps its own tier blocks under its own scroll content, so drawing one leaves the
    // other's blocks alone.
    kuafuTiers::TierBlocks& tiers = personal ? personAwardItemList_ : qufuAwardItemList_;
    tiers.draw(
        *this, node(*this, p + (personal ? "/nodePersonal/scroll/content" : "/nodeServer/scroll/content")),
        personal ? zhengBaDescData_->playerlist : zhengBaDescData_->serverlist,
        personal ? kuafuTiers::rankTitle(30086, 30087) : kuafuTiers::rankTitle(14009, 14010), activityId_);
}

void UIKuaFuZhengBa::onClickGet() {
    // Fixed at the moment of sending: the player may change tabs before the reply comes, and the
    // claimed state has to go to the award that was asked for.
    const auto kind = static_cast<std::int16_t>(awardType_);
    gameTools::sendMsg(cs_Activity_ServerWarAwardGet, std::tuple{44, activityId_, kind},
                       [w = weak_from_this(), kind](const MsgData& data) {
                           auto self = std::static_pointer_cast<UIKuaFuZhengBa>(w.lock());
                           const auto* reply = msgAs<sc_Activity_ServerWarAwardGet>(data);
                           // The description data is needed too, because the claimed state is
                           // written into it.
                           if (!self || !self->isOpen() || !reply || !self->zhengBaDescData_) return;
                           (kind == serverAwardType::kPersonal ? self->zhengBaDescData_->playerstate
                                                               : self->zhengBaDescData_->serverstate) =
                               serverAwardState::kClaimed;
                           // Has to run before the award panel opens: it sets awardType_ back to
                           // the claimed kind, and openGetAwardPanel picks its title by that.
                           self->bindAwardArea(kind);
                           self->openGetAwardPanel(*reply);
                       });
}

void UIKuaFuZhengBa::openGetAwardPanel(const sc_Activity_ServerWarAwardGet& reply) {
    const std::string p = kGetPanel;
    if (awardType_ == serverAwardType::kPersonal) {
        // The rank the award was given on; the own rank when the reply names none.
        const sc_Activity_ServerWarInfo* d = warDetail();
        const std::int32_t rank = reply.rank > 0 ? reply.rank : (d ? d->rank : -1);
        setText(*this, p + "/txtTitle", rank > 0 ? lang(15424, rank) : lang(14566));
    } else {
        setText(*this, p + "/txtTitle", lang(15425, reply.rank));
    }
    engine::GameObject* holder = node(*this, p + "/nodeAwards");
    const AwardList items = gameTools::analyzeAward(reply.award);
    // Boxes are kept between claims. A place that already holds a box is refreshed, and past the
    // end of the list a new one is loaded. With 3 boxes and 2 items, the first two are refreshed
    // and the third is hidden by the loop below.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::int64_t sid = items[i].sid.value_or(0);
        const std::int64_t num = items[i].num.value_or(0);
        if (i < awardPanelItemList_.size() && awardPanelItemList_[i]) {
            // The result is stored back, so the list follows whichever box refreshAwardBox
            // returns.
            awardPanelItemList_[i] = refreshAwardBox(awardPanelItemList_[i], items[i].type, sid, num);
        } else {
            awardPanelItemList_.push_back(loadAwardBox(holder, items[i].type, sid, num));
        }
        // A reused box may have been hidden by an earlier, shorter award, so it is switched on
        // again.
        if (awardPanelItemList_[i] && awardPanelItemList_[i]->go.alive())
            awardPanelItemList_[i]->go->setActive(true);
    }
    for (std::size_t i = items.size(); i < awardPanelItemList_.size(); ++i)
        if (awardPanelItemList_[i] && awardPanelItemList_[i]->go.alive())
            awardPanelItemList_[i]->go->setActive(false);
    setShown(*this, p, true);
}

void UIKuaFuZhengBa::onClickPlayerRank() {
    gameTools::sendMsg(cs_Activity_ServerPlayerRankList, std::tuple{45, activityId_},
                       onReply(&UIKuaFuZhengBa::showPlayerRank));
}

void UIKuaFuZhengBa::showPlayerRank(const sc_Activity_ServerPlayerRankList& reply) {
    // The reply serves twice: its leading rows go into the main panel's copy, which is redrawn at
    // once, and its whole list fills the ranking panel below.
    refreshLeading(players_, reply.playerList, kTopPlayers);
    bindMainPanel();
    const std::string p = kRank;
    setShown(*this, p, true);
    setText(*this, p + "/txtMyName", lang(13234, gameDataManager->getPlayerNickName()));
    // Here a rank of 0 also reads as not ranked, unlike the own rank on the main panel.
    setText(*this, p + "/txtMyRank", lang(13510, rankText(reply.rank, true)));
    setText(*this, p + "/txtMyServer", lang(35325) + "：" + lang(15413, reply.areaid));
    setText(*this, p + "/txtMyScore", scoreTitle(activityId_) + ": " + std::to_string(reply.value));
    personRankList_ = reply.playerList;
    const sc_Activity_ServerWarInfo* d = warDetail();
    if (auto* list = getCom<host::UIList>(p + "/list")) {
        list->clear();
        for (std::size_t i = 0; i < personRankList_.size(); ++i) {
            host::UIListItem* item = list->addItem(static_cast<int>(i));
            if (item && item->go.alive())
                drawPlayerRow(item->go.get(), i + 1, personRankList_[i], d ? d->serverid : 0, true);
        }
    }
}

void UIKuaFuZhengBa::onClickServerRank() {
    gameTools::sendMsg(cs_Activity_ServerServerRankList, std::tuple{46, activityId_},
                       onReply(&UIKuaFuZhengBa::showServerRank));
}

void UIKuaFuZhengBa::showServerRank(const sc_Activity_ServerServerRankList& reply) {
    // Takes the same course as showPlayerRank with kTopServers leading places. The panel's rows
    // are read straight from the reply, which isn't kept afterwards.
    refreshLeading(servers_, reply.serverList, kTopServers);
    bindMainPanel();
    const std::string p = kServerRank;
    setShown(*this, p, true);
    if (auto* list = getCom<host::UIList>(p + "/list")) {
        list->clear();
        for (std::size_t i = 0; i < reply.serverList.size(); ++i) {
            host::UIListItem* item = list->addItem(static_cast<int>(i));
            if (!item || !item->go.alive()) continue;
            engine::GameObject* cell = item->go.get();
            kuafuTiers::drawRankCell(cell, static_cast<std::int64_t>(i + 1), std::to_string(i + 1));
            setTextIn(cell, "txtServer", lang(15413, reply.serverList[i].areaid));
            setTextIn(cell, "txtScore", std::to_string(reply.serverList[i].value));
        }
    }
    setText(*this, p + "/txtMyServer", lang(35325) + "：" + lang(15413, reply.areaid));
    // Only -1 reads as not ranked here; any other rank is shown in green after its label.
    setText(*this, p + "/txtMyRank",
            reply.rank == -1 ? lang(14566) : lang(35506) + green(std::to_string(reply.rank)));
    setText(*this, p + "/txtMyScore", lang(15423) + ": " + green(std::to_string(reply.value)));
}

void UIKuaFuZhengBa::onClickArena() {
    const sc_Activity_ServerWarInfo* d = warDetail();
    if (!d) return;
    // An unqualified player is told so and no request is sent. The system check comes after this,
    // so its outcome matters only to qualified players.
    if (d->qualified == 0) return alert(lang(30668));
    if (!gameTools::checkSystemIsOpen(kArenaGate)) return;
    // Copied because d points into the store, where a new detail may replace it before the reply
    // arrives.
    const std::int64_t dbId = d->id;
    gameTools::sendMsg(cs_kuafu_YaMenGET_INFO, std::tuple{1, dbId},
                       [sid = activityId_, dbId](const MsgData& data) {
                           const auto* reply = msgAs<sc_YaMenGET_INFO>(data);
                           if (!reply) return;
                           // The arena data is stored before the arena window opens, and this
                           // window is closed last. The handler carries only the two ids and no
                           // reference to this window.
                           kuaFuYamenData->setYamenData(*reply);
                           uiMgr->openUIWith("UIKuaFuYaMen", true, sid, dbId);
                           uiMgr->closeUIConfig(kKey);
                       });
}

}  // namespace game
