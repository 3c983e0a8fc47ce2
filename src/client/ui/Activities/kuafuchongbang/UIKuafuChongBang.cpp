/*
 * Shows one rank rush between two servers, with the leading players, the own standing and a
 * countdown, and over it the award panel, the full ranking and the claim result. start takes the
 * rank info its opener fetched and calls redraw, which draws from info_ and asks the server for
 * fresh rank info and award tiers. State and countdown come from the store's entry for sid_,
 * looked up at each use. The refresh event and a claim's reply call redraw again. The side drawing
 * needs two servers in info_, which redraw checks first.
 */
#include "client/ui/Activities/kuafuchongbang/UIKuafuChongBang.h"

#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/systemOpen.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/chat/activityChatHistory.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/yamen/yamenData.h"
#include "client/message/yamen/yamenMsgs.h"
#include "client/ui/Activities/kuafuchongbang/kuafuCountdown.h"
#include "client/ui/activity/tierRows.h"
#include "client/ui/player/UIHuodongPlayerInfo.h"
#include "client/ui/popup/uiPopupSingleConfirm.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

namespace game {

GAME_REGISTER_UI(UIKuafuChongBang, .resName = "uiKuafuChongBang");

using namespace rechargeWidgets;

namespace {
constexpr std::int32_t kArenaActivity = 1202;
constexpr std::int64_t kArenaGate = 126;
constexpr const char* kDetail = "nodeDetail";
constexpr const char* kGet = "nodeDetail/btnGet";
constexpr const char* kTiers = "nodeDetail/nodeAward/scroll/content";
constexpr const char* kRank = "nodeRank";
constexpr const char* kResult = "nodeResult";
constexpr const char* kLeft = "nodeWindow/nodeLeft";
constexpr const char* kRight = "nodeWindow/nodeRight";
constexpr const char* kVs = "nodeWindow/imgVs";
constexpr float kSlide = 360.0f;
constexpr double kSlideTime = 0.5;
constexpr float kVsPulse = 1.4f;
constexpr double kPulseTime = 0.2;
constexpr const char* kOwn = "#71C0EE";
constexpr const char* kOther = "#FF4B4B";

std::string gradient(const char* from, const char* to, const std::string& text) {
    return stringFormat("<gradient=%s,%s><outline=2,1,#44150F>%s</outline></gradient>", from, to, text);
}
std::string coloured(const char* colour, const std::string& text) {
    return stringFormat("<color=%s>%s</color>", colour, text);
}
std::string activityName(std::int32_t sid) {
    const config::Row* row = dataConfigMgr::getActivityConfig(sid);
    return row ? lang(row->getInt("name")) : std::string();
}
// The entry ticket's name: the first item of the activity's `item` column.
std::string ticketName(std::int32_t sid) {
    // A missing activity row, an empty item column or an item id without a row all give an empty
    // name; the first item is read only once the list is known to have one.
    const config::Row* row = dataConfigMgr::getActivityConfig(sid);
    const config::NumList items = row ? row->getNumList("item") : config::NumList{};
    const config::Row* item = items.empty() ? nullptr : t_item[items.intAt(0)];
    return item ? lang(item->getInt("nameid")) : std::string();
}

template <class Reply>
const Reply* replyOf(const MsgData& data) {
    return msgAs<Reply>(data);
}
}  // namespace

// The order counts: sid_ and info_ are set before anything draws, the home positions are read
// before redraw starts the slide that moves both sides, and the three panels are hidden before
// redraw asks for the tiers, whose reply may open one of them.
void UIKuafuChongBang::start(const OpenArgs& args) {
    const auto* open = args.empty() ? nullptr : std::any_cast<KuafuChongBangArgs>(&args[0]);
    if (!open) {
        gameTools::logError("UIKuafuChongBang: opened without its rank info");
        uiMgr->closeUIConfig(kKey);
        return;
    }
    sid_ = open->sid;
    info_ = open->data;
    // Tiers from an earlier opening may belong to another sid; until the reply arrives, drawTab
    // works without any.
    tiers_.reset();
    tabIndex_ = 0;
    if (engine::GameObject* left = getObj(kLeft)) leftHome_ = left->position();
    if (engine::GameObject* right = getObj(kRight)) rightHome_ = right->position();
    askRankInfo();
    switch (sid_) {
        case 1201:
            scoreName_ = scoreName2_ = lang(30485);
            break;
        case 1202:
            scoreName_ = scoreName2_ = lang(30307);
            break;
        // Only 1203 has two names: scoreName_ serves the main list's heading and the tip in state
        // 1, scoreName2_ the outcome tips and the full ranking. For 1201 and 1202 both are the
        // same.
        case 1203:
            scoreName_ = lang(30669);
            scoreName2_ = lang(35421);
            break;
        default:
            scoreName_.clear();
            scoreName2_.clear();
    }
    const config::Row* row = dataConfigMgr::getActivityConfig(sid_);
    const std::string background = row ? std::string(row->getText("monsterImgNo")) : std::string();
    if (!background.empty() && loadLargeImg(background))
        if (auto* bg = getCom<engine::Image>("nodeWindow/imgBg")) bg->sprite = background;
    const std::pair<const char*, std::int64_t> fixed[] = {{"nodeWindow/btnDetail/txt", 30670},
                                                          {"nodeWindow/nodeLeft/imgWin/txt", 30671},
                                                          {"nodeWindow/nodeRight/imgWin/txt", 30671},
                                                          {"nodeWindow/txtRankTitle", 30088},
                                                          {"nodeWindow/txtNameTitle", 35220},
                                                          {"nodeWindow/txtServerTitle", 35325},
                                                          {"nodeWindow/btnArena/txt", 30672},
                                                          {"nodeDetail/txtTitle", 30670},
                                                          {"nodeDetail/txtRuleTitle", 30673},
                                                          {"nodeDetail/tabs/tabPersonal/txt", 15417},
                                                          {"nodeDetail/tabs/tabServer/txt", 15418},
                                                          {"nodeDetail/btnRank/txt", 30081},
                                                          {"nodeDetail/btnGet/txt", 35153},
                                                          {"nodeDetail/imgGot/txt", 35008},
                                                          {"nodeRank/txtTitle", 35564},
                                                          {"nodeRank/txtRankTitle", 30088},
                                                          {"nodeRank/txtNameTitle", 35220},
                                                          {"nodeRank/txtServerTitle", 35325}};
    for (const auto& [path, id] : fixed) setText(*this, path, lang(id));

    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    addClickByPath("nodeWindow/btnDetail", [this](engine::GameObject&) { askTiers(true); });
    addClickByPath("nodeWindow/btnArena", [this](engine::GameObject&) { enterArena(); });
    addClickByPath("nodeWindow/btnChat",
                   [this](engine::GameObject&) { uiMgr->openUIWith("UIActivityChat", true, info_.id); });
    addClickByPath("nodeDetail/btnClose", [this](engine::GameObject&) { setShown(*this, kDetail, false); });
    addClickByPath("nodeDetail/btnRank", [this](engine::GameObject&) { openRanking(); });
    addClickByPath(kGet, [this](engine::GameObject&) { claim(); });
    addClickByPath("nodeRank/btnClose", [this](engine::GameObject&) { setShown(*this, kRank, false); });
    addClickByPath("nodeResult/imgMask", [this](engine::GameObject&) { setShown(*this, kResult, false); });
    if (auto* tabs = getCom<host::UITabs>("nodeDetail/tabs"))
        tabs->setProxy(weak_from_this(), "onSelect", [this](host::UITabItem&, int index) { drawTab(index); });

    enableButtonGray(node(*this, kGet));
    setText(*this, "nodeWindow/btnChat/txtChat", "");
    registerEvent(static_cast<int>(EventType::Broad_ActivityChat), this,
                  [this](const EventParams&) { drawChatLine(); });
    registerEvent(static_cast<int>(EventType::RefreshKuaFuActivity), this,
                  [this](const EventParams&) { redraw(); });
    for (const char* panel : {kDetail, kRank, kResult}) setShown(*this, panel, false);
    drawChatLine();
    redraw();
    if (!isTicking()) startTick(&UIKuafuChongBang::onUpdate);
    gate_.reset();
}

void UIKuafuChongBang::onClear() {
    stopTick();
    tierBlocks_.clear(*this);
    for (const UIBoxPtr& b : resultBoxes_) unloadAwardBox(b);
    resultBoxes_.clear();
}

// Null when the store lists no entry for sid_. The pointer leads into the store's list, so callers
// look it up each time and do not keep it.
const p_rank_activity* UIKuafuChongBang::entry() const {
    const p_rank_activity* found = nullptr;
    for (const p_rank_activity& e : activityStore->getKuaFuActivityList())
        if (e.sid == sid_) found = &e;  // the last entry with the sid
    return found;
}

// 0 stands for an unlisted activity. It is none of 1, 2 and 5, so the tips and the arena button
// are hidden, while drawTab, which tests for state 1 alone, treats it as no longer running.
std::int16_t UIKuafuChongBang::activityState() const {
    const p_rank_activity* e = entry();
    return e ? e->curState : 0;
}

// Needs at least two servers: drawTab and showClaimResult check the size themselves, the drawing
// under redraw relies on its early return. A winareaid that is not the first server's picks the
// second, so a server is returned even at 0 to 0, and callers test its value before they name a
// winner. The reference points into info_, so do not hold it across a reply that replaces info_.
const p_serverrank_server& UIKuafuChongBang::winner() const {
    const auto& servers = info_.serverList;
    return servers[0].areaid == info_.winareaid ? servers[0] : servers[1];
}

// The reply replaces info_ without drawing. redraw itself calls this, so drawing from the reply
// would send the next request and go on without end; the new figures wait for whatever draws next.
void UIKuafuChongBang::askRankInfo() {
    gameTools::sendMsg(cs_Activity_ServerRankInfo, std::tuple{39, sid_},
                       [w = weak_from_this()](const MsgData& data) {
                           auto self = std::static_pointer_cast<UIKuafuChongBang>(w.lock());
                           const auto* reply = replyOf<sc_Activity_ServerRankInfo>(data);
                           if (self && self->isOpen() && reply) self->info_ = *reply;
                       });
}

void UIKuafuChongBang::drawOwnRow(const std::string& rank) {
    setText(*this, "nodeWindow/nodeSelf/txtRank", rank);
    setText(*this, "nodeWindow/nodeSelf/txtName", gameDataManager->getPlayerNickName());
    setText(*this, "nodeWindow/nodeSelf/txtServer", lang(15413, info_.areaid));
    setText(*this, "nodeWindow/nodeSelf/txtScore", std::to_string(info_.value));
}

void UIKuafuChongBang::redraw() {
    const std::string name = activityName(sid_);
    setText(*this, "nodeWindow/txtTitle", gradient("#f7f5c2", "#e2bb7e", name));
    setText(*this, "nodeWindow/txtScoreTitle", lang(30674, scoreName_));
    // drawSides and drawTips go on to index two servers, so with fewer the sides are emptied and
    // the method ends before either runs. No request is sent, and the popup's confirm closes the
    // window.
    if (info_.serverList.size() < 2) {
        setShown(*this, "nodeWindow/btnDetail/imgRed", false);
        drawOwnRow(lang(14566));
        for (const char* side : {"nodeWindow/nodeLeft", "nodeWindow/nodeRight"}) {
            const std::string s(side);
            setText(*this, s + "/txtName", "");
            setText(*this, s + "/txtValue", "");
            for (const char* hidden : {"/imgWin", "/imgBg1", "/imgBg2"}) setShown(*this, s + hidden, false);
        }
        setShown(*this, "nodeWindow/txtTips", false);
        setShown(*this, "nodeWindow/btnArena", false);
        uiPopupSingleConfirm::show(lang(30675), [] { uiMgr->closeUIConfig(kKey); });
        return;
    }
    askRankInfo();
    setShown(*this, "nodeWindow/btnDetail/imgRed", info_.state == 1);
    drawOwnRow(info_.rank > 0 ? std::to_string(info_.rank) : lang(14566));

    if (auto* list = getCom<host::UIList>("nodeWindow/list")) {
        list->clear();
        for (std::size_t i = 0; i < info_.playerList.size(); ++i) {
            const p_serverrank_player& p = info_.playerList[i];
            host::UIListItem* item = list->addItem(static_cast<std::int64_t>(i));
            if (!item || !item->go.alive()) continue;
            engine::GameObject* cell = item->go.get();
            const char* colour = p.serverid == info_.serverid ? kOwn : kOther;
            setTextIn(cell, "txtRank", coloured(colour, std::to_string(i + 1)));
            setTextIn(cell, "txtName", coloured(colour, p.name));
            setTextIn(cell, "txtServer", coloured(colour, lang(15413, p.areaid)));
            setTextIn(cell, "txtScore", coloured(colour, std::to_string(p.value)));
            // The row is captured by value because a rank info reply replaces info_.playerList
            // while the cells and their clicks stay.
            addClick(cell, [this, p](engine::GameObject&) { openCard(p); });
        }
    }
    drawSides();
    drawTips();
    const std::int16_t state = activityState();
    setShown(*this, "nodeWindow/btnArena", sid_ == kArenaActivity && state == 1);
    // In state 2 the award panel comes up once the tiers arrive; in other states they are only
    // stored.
    askTiers(state == 2);
}

void UIKuafuChongBang::drawSides() {
    const std::int16_t state = activityState();
    const p_serverrank_server& win = winner();
    const struct {
        const char* path;
        const p_serverrank_server& server;
        const char *from, *to;
    } sides[] = {{"nodeWindow/nodeLeft", info_.serverList[0], "#2aa7e2", "#a3eaf2"},
                 {"nodeWindow/nodeRight", info_.serverList[1], "#e2322a", "#f2dda3"}};
    for (const auto& side : sides) {
        const std::string s(side.path);
        // Compared by address: side.server and winner() both refer to elements of
        // info_.serverList, so a copy in either place would leave no side the winner.
        const bool isWinner = &side.server == &win;
        // In state 2, with 80 for the winner and 50 for the other, the winner keeps its colours
        // and gets the win mark while the other turns grey; at 0 to 0 both are grey and neither is
        // marked. Outside state 2 no side is grey.
        const bool grey = state == 2 && (!isWinner || side.server.value == 0);
        const std::string area = lang(15413, side.server.areaid);
        const std::string value = std::to_string(side.server.value);
        setText(*this, s + "/txtName",
                grey ? gradient("#8d8a8a", "#ced1d1d1", area) : gradient(side.from, side.to, area));
        setText(*this, s + "/txtValue",
                grey ? gradient("#8d8a8a", "#ced1d1d1", value) : gradient("#f7f5c2", "#e2bb7e", value));
        setShown(*this, s + "/imgBg1", !grey);
        setShown(*this, s + "/imgBg2", !grey);
        setShown(*this, s + "/imgWin", state == 2 && isWinner && side.server.value != 0);
    }
    playFaceToFace();
}

void UIKuafuChongBang::playFaceToFace() {
    engine::GameObject* left = getObj(kLeft);
    engine::GameObject* right = getObj(kRight);
    engine::GameObject* vs = getObj(kVs);
    if (!left || !right || !vs) return;
    std::vector<engine::GameObjectRef> marks;
    for (const char* side : {kLeft, kRight})
        if (engine::GameObject* mark = getObj(std::string(side) + "/imgWin")) {
            engine::tweens->killTarget(*mark);
            // Scale zero keeps a mark out of sight until the sequence ends. Whether it is active
            // at all was decided by drawSides, so scaling the other side's mark later does not
            // reveal it.
            mark->setScale(engine::Vec3::zero());
            marks.push_back(mark->ref());
        }
    // A redraw while it runs starts it again from the outside.
    for (engine::GameObject* o : {left, right, vs}) engine::tweens->killTarget(*o);
    left->setPosition({leftHome_.x - kSlide, leftHome_.y, leftHome_.z});
    right->setPosition({rightHome_.x + kSlide, rightHome_.y, rightHome_.z});
    vs->setScale(engine::Vec3::one());
    engine::tweens->move(*left, leftHome_, kSlideTime, engine::Ease::Linear);
    // The sequence names the right side as its target, so the killTarget on that side above also
    // ends a sequence still under way, whose last step would otherwise stamp the marks too early.
    engine::tweens->sequence()
        .move(*right, rightHome_, kSlideTime, engine::Ease::Linear)
        .scale(*vs, {kVsPulse, kVsPulse, kVsPulse}, kPulseTime, engine::Ease::Linear)
        .scale(*vs, engine::Vec3::one(), kPulseTime, engine::Ease::Linear)
        .call([marks] {
            // The marks are held as refs because about 0.9 s pass before this step; one destroyed
            // by then gives null and is skipped.
            for (const engine::GameObjectRef& ref : marks)
                if (engine::GameObject* mark = ref.get()) {
                    mark->setScale({2.0f, 2.0f, 2.0f});
                    engine::tweens->scale(*mark, engine::Vec3::one(), kPulseTime, engine::Ease::Linear);
                }
        })
        .target(*right)
        .play();
}

// In state 1 the tip depends on qualified: 0 gets one text, any other value the one with the
// score's name, and 2 also raises an alert naming the ticket. States 2 and 5 share the outcome
// text, which names the winning area only if its value is not 0.
void UIKuafuChongBang::drawTips() {
    const std::int16_t state = activityState();
    const bool shown = state == 1 || state == 2 || state == 5;
    setShown(*this, "nodeWindow/txtTips", shown);
    if (state == 1) {
        if (info_.qualified == 0) {
            setText(*this, "nodeWindow/txtTips", lang(30676, info_.areaid));
        } else {
            setText(*this, "nodeWindow/txtTips", lang(30677, scoreName_, info_.areaid));
            if (info_.qualified == 2) alert(lang(30678, ticketName(sid_)));
        }
    } else if (shown) {
        const p_serverrank_server& win = winner();
        const std::string prefix =
            win.value == 0 ? lang(30679, scoreName2_) : lang(30680, scoreName2_, win.areaid);
        setText(*this, "nodeWindow/txtTips", lang(30681, prefix));
    }
}

// The reply is stored in tiers_ either way; open decides only whether the panel is then shown and
// drawn. With open false, a panel already on screen keeps what it shows until its next drawTab.
void UIKuafuChongBang::askTiers(bool open) {
    gameTools::sendMsg(cs_Activity_ServerRankAwardList, std::tuple{41, sid_},
                       [w = weak_from_this(), open](const MsgData& data) {
                           auto self = std::static_pointer_cast<UIKuafuChongBang>(w.lock());
                           const auto* reply = replyOf<sc_Activity_ServerRankAwardList>(data);
                           if (!self || !self->isOpen() || !reply) return;
                           self->tiers_ = *reply;
                           if (open) self->openDetail();
                       });
}

void UIKuafuChongBang::openDetail() {
    setShown(*this, kDetail, true);
    const p_rank_activity* e = entry();
    const std::string format = lang(30658);
    setText(*this, "nodeDetail/txtTheme", lang(30692, activityName(sid_)));
    setText(*this, "nodeDetail/txtStart",
            e ? lang(30664, gameTools::transDateFormat(e->startTime, format)) : "");
    setText(*this, "nodeDetail/txtEnd",
            e ? lang(30665, gameTools::transDateFormat(e->accountTime, format)) : "");
    const config::Row* row = dataConfigMgr::getActivityConfig(sid_);
    setText(*this, "nodeDetail/txtRule", row ? lang(row->getInt("activityDes")) : std::string());
    setShown(*this, "nodeDetail/tabs/tabPersonal/imgRed",
             tiers_ && tiers_->playerstate == serverAwardState::kClaimable);
    setShown(*this, "nodeDetail/tabs/tabServer/imgRed",
             tiers_ && tiers_->serverstate == serverAwardState::kClaimable);
    // select(0) reaches drawTab through the proxy set in start, so the panel begins on the
    // personal tab each time openDetail runs, also when a claim's reply has asked for the tiers
    // again.
    if (auto* tabs = getCom<host::UITabs>("nodeDetail/tabs"))
        tabs->select(0);  // draws the tab
    else
        drawTab(0);
    // The panel's countdown is written only while the panel is active, so this has to follow the
    // setShown above; without it the line would wait for the next due tick.
    writeCountdowns();
}

// Draws the tab from tiers_, info_ and the activity's state, and may be repeated for the same
// index, as claim does. Before the first tiers reply it counts as not settled and lists no tiers.
void UIKuafuChongBang::drawTab(int index) {
    tabIndex_ = index;
    const bool personal = index == 0;
    const std::int16_t state = activityState();
    const std::int16_t claimState = !tiers_    ? serverAwardState::kNotSettled
                                    : personal ? tiers_->playerstate
                                               : tiers_->serverstate;
    const bool claimed = claimState == serverAwardState::kClaimed;
    setShown(*this, "nodeDetail/imgGot", claimed);
    setShown(*this, "nodeDetail/btnRank", personal);
    setShown(*this, "nodeDetail/txtRank", personal && !claimed && info_.qualified != 0);
    setText(*this, "nodeDetail/txtRank", info_.rank > 0 ? lang(30667, info_.rank) : lang(30084));
    setShown(*this, "nodeDetail/txtResult", !personal);
    if (!personal) {
        const bool settled = state != 1;
        const p_serverrank_server* win = info_.serverList.size() >= 2 ? &winner() : nullptr;
        // The order of the tests guards the pointer: win is checked for null before its value and
        // areaid are read. With an own area of 7, text 30684 needs a winner with areaid 7 and a
        // value other than 0.
        setText(*this, "nodeDetail/txtResult",
                !settled                      ? lang(15420)
                : !win || win->value == 0     ? lang(30683, activityName(sid_))
                : win->areaid == info_.areaid ? lang(30684)
                                              : lang(30685));
    }
    setShown(*this, "nodeDetail/txtHint", personal && info_.qualified == 0);
    setText(*this, "nodeDetail/txtHint", lang(30686, ticketName(sid_)));

    // A player with qualified 0 gets the hint above in place of the personal button. Otherwise
    // that button is enabled only with a rank above 0, outside state 1 and while the award is
    // claimable.
    bool shown = true, enabled = false;
    if (personal) {
        if (info_.qualified == 0)
            shown = false;
        else
            enabled = info_.rank > 0 && state != 1 && claimState == serverAwardState::kClaimable;
    } else {
        enabled = state != 1 && claimState != serverAwardState::kComputing && !claimed;
    }
    setShown(*this, kGet, shown && !claimed);
    setButtonGray(node(*this, kGet), !enabled);
    setShown(*this, std::string(kGet) + "/imgRed", claimState == serverAwardState::kClaimable);

    // The empty static gives the reference below something to bind to before tiers_ is filled, so
    // no list is copied in either case.
    static const std::vector<p_activity_rankaward> none;
    const std::vector<p_activity_rankaward>& tiers = !tiers_    ? none
                                                     : personal ? tiers_->playerlist
                                                                : tiers_->serverlist;
    tierBlocks_.draw(
        *this, node(*this, kTiers), tiers,
        [personal](const p_activity_rankaward& t) {
            // A personal tier from 2 to 2 gets text 30687; one from 4 to 10 gets 30689 with both
            // numbers, and so does 4 to 4, with 4 twice. On the server tab only 1 to 1 has a text
            // of its own.
            const bool single = t.startrank == t.endrank;
            if (!personal) return lang(single && t.startrank == 1 ? 30690 : 30691);
            if (single && t.startrank >= 1 && t.startrank <= 3)
                return lang(t.startrank == 1 ? 35163 : t.startrank == 2 ? 30687 : 30688);
            return lang(30689, t.startrank, t.endrank);
        },
        sid_);
}

void UIKuafuChongBang::claim() {
    // The type is fixed at the click and kept by the callback, so changing the tab before the
    // reply does not mark the other award as claimed.
    const auto type =
        static_cast<std::int16_t>(tabIndex_ == 0 ? serverAwardType::kPersonal : serverAwardType::kServer);
    gameTools::sendMsg(cs_Activity_ServerRankAwardGet, std::tuple{43, sid_, type},
                       [w = weak_from_this(), type](const MsgData& data) {
                           auto self = std::static_pointer_cast<UIKuafuChongBang>(w.lock());
                           const auto* reply = replyOf<sc_Activity_ServerRankAwardGet>(data);
                           if (!self || !self->isOpen() || !reply) return;
                           auto& t = self->tiers_;
                           if (t)
                               (type == serverAwardType::kPersonal ? t->playerstate : t->serverstate) =
                                   serverAwardState::kClaimed;
                           // Computed after the claimed state is set above. With both awards
                           // claimable, claiming the personal one leaves the server's, so waiting
                           // is true and the dot stays; the second claim makes it false.
                           const bool waiting = t && (t->playerstate == serverAwardState::kClaimable ||
                                                      t->serverstate == serverAwardState::kClaimable);
                           self->info_.state = waiting ? 1 : 0;
                           // The contest list's refresh reads cangetrankaward from the store, so
                           // its dot follows without a new activity list.
                           if (p_rank_activity* e = activityStore->getKuaFuSimpleDataById(self->sid_))
                               e->cangetrankaward = waiting;
                           // redraw takes the dot from info_.state, which is therefore set first.
                           // It does not draw the award tab itself, hence the drawTab after it;
                           // the tiers asked for next replace the states set here with the
                           // server's.
                           self->redraw();
                           self->drawTab(self->tabIndex_);
                           self->askTiers(true);
                           self->showClaimResult(*reply);
                       });
}

void UIKuafuChongBang::showClaimResult(const sc_Activity_ServerRankAwardGet& reply) {
    const std::string title = [&] {
        if (tabIndex_ == 0) return lang(15417);
        const p_serverrank_server* win = info_.serverList.size() >= 2 ? &winner() : nullptr;
        return win && win->value != 0 && win->areaid == info_.areaid ? lang(30697) : lang(30696);
    }();
    setText(*this, "nodeResult/txtTitle", title);
    // The boxes of the previous result are unloaded before drawAwardLines fills the vector again.
    // The new ones are kept while the panel is hidden, until the next result or onClear.
    for (const UIBoxPtr& b : resultBoxes_) unloadAwardBox(b);
    resultBoxes_.clear();
    tierRows::drawAwardLines(*this, node(*this, "nodeResult/nodeAwards"),
                             gameTools::analyzeAward(reply.award), sid_, resultBoxes_);
    for (const UIBoxPtr& b : resultBoxes_) showBoxEffect(b, true);
    setShown(*this, kResult, true);
}

void UIKuafuChongBang::openRanking() {
    gameTools::sendMsg(cs_Activity_ServerPlayerRankList, std::tuple{45, sid_},
                       [w = weak_from_this()](const MsgData& data) {
                           auto self = std::static_pointer_cast<UIKuafuChongBang>(w.lock());
                           const auto* reply = replyOf<sc_Activity_ServerPlayerRankList>(data);
                           if (self && self->isOpen() && reply) self->showRanking(*reply);
                       });
}

// The own line comes from this reply and not from info_, which may be older; a rank of 0 or less
// prints text 14566, as in the main window. The row colours still compare with info_.serverid.
void UIKuafuChongBang::showRanking(const sc_Activity_ServerPlayerRankList& reply) {
    setShown(*this, kRank, true);
    setText(*this, "nodeRank/txtScoreTitle", scoreName2_);
    setText(*this, "nodeRank/txtSelfName", lang(13234, gameDataManager->getPlayerNickName()));
    setText(*this, "nodeRank/txtSelfRank",
            lang(14564, reply.rank > 0 ? std::to_string(reply.rank) : lang(14566)));
    setText(*this, "nodeRank/txtSelfServer", lang(30694, reply.areaid));
    setText(*this, "nodeRank/txtSelfScore", lang(30695, reply.value));
    auto* list = getCom<host::UIList>("nodeRank/list");
    if (!list) return;
    list->clear();
    for (std::size_t i = 0; i < reply.playerList.size(); ++i) {
        const p_serverrank_player& p = reply.playerList[i];
        host::UIListItem* item = list->addItem(static_cast<std::int64_t>(i));
        if (!item || !item->go.alive()) continue;
        engine::GameObject* cell = item->go.get();
        const char* colour = p.serverid == info_.serverid ? kOwn : kOther;
        kuafuTiers::drawRankCell(cell, static_cast<std::int64_t>(i + 1),
                                 coloured(colour, std::to_string(i + 1)));
        setTextIn(cell, "txtName", coloured(colour, p.name));
        setTextIn(cell, "txtServer", coloured(colour, std::to_string(p.areaid)));
        setTextIn(cell, "txtScore", coloured(colour, std::to_string(p.value)));
        addClick(cell, [this, p](engine::GameObject&) { openCard(p); });
    }
}

void UIKuafuChongBang::openCard(const p_serverrank_player& player) {
    UIHuodongPlayerInfo::openPlayerCard(player.id, player.serverid);
}

// info_.id picks the chat. The text comes through a callback, which may run after the window has
// closed, hence the weak reference and the open check.
void UIKuafuChongBang::drawChatLine() {
    activityChat::showLastLine(info_.id, [w = weak_from_this()](const std::string& text) {
        auto self = std::static_pointer_cast<UIKuafuChongBang>(w.lock());
        if (self && self->isOpen()) setText(*self, "nodeWindow/btnChat/txtChat", text);
    });
}

void UIKuafuChongBang::enterArena() {
    if (info_.qualified == 0) {
        alert(lang(30668));
        return;
    }
    if (!gameTools::checkSystemIsOpen(kArenaGate)) return;
    const std::int64_t db = info_.id;
    const std::int32_t sid = sid_;
    // The callback copies db and sid and does not capture the window, so it needs nothing from it
    // when the reply arrives. The reply is stored before the arena opens, so that the arena's
    // window finds the new data.
    gameTools::sendMsg(cs_kuafu_YaMenGET_INFO, std::tuple{1, db}, [db, sid](const MsgData& data) {
        const auto* reply = replyOf<sc_YaMenGET_INFO>(data);
        if (!reply) return;
        kuaFuYamenData->setYamenData(*reply);
        uiMgr->openUIWith("UIKuaFuYaMen", true, sid, db);
        uiMgr->closeUIConfig(kKey);
    });
}

// Runs on every tick, but gate_ decides which ticks write the countdowns; start resets it.
void UIKuafuChongBang::onUpdate() {
    if (gate_.due()) writeCountdowns();
}

// Without an entry both lines keep their last text. The main line is written only in states 1, 2
// and 5, the panel's line in any state as long as the panel is active, so a hidden panel costs no
// writes.
void UIKuafuChongBang::writeCountdowns() {
    const p_rank_activity* e = entry();
    if (!e) return;
    if (e->curState == 1 || e->curState == 2 || e->curState == 5)
        setText(*this, "nodeWindow/txtCountdown", getKuafuChongbangCountdownDesc(e->curState, e->countdown));
    if (engine::GameObject* detail = node(*this, kDetail); detail && detail->activeSelf())
        setText(*this, "nodeDetail/txtCountdown", getKuafuChongbangCountdownDesc(e->curState, e->countdown));
}

}  // namespace game
