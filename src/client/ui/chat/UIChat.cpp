/*
 * Carries the chat window from its opening request to the drawn rows. start binds the controls and
 * asks whether the cross-server tab is open; until that reply sets started_, choosing a channel,
 * sending and chat events do nothing. From then on selectChannel either draws the store's list or
 * asks for a history page, whose reply is merged into the store and drawn from there. New messages
 * also arrive through the store: an event leads to syncList, which appends rows while the drawn
 * ones still match and draws the list whole otherwise. The Shown records tie drawn rows to store
 * entries, so they have to change together with the rows.
 */
#include "client/ui/chat/UIChat.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/shieldWord.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/player/shieldPlayerData.h"
#include "client/message/chat/chatMsgs.h"
#include "client/message/login/loginMsgs.h"
#include "client/message/mainCity/mainCityMsgs.h"
#include "client/message/player/playerMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/ui/chat/chatRows.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/player/UIHuodongPlayerInfo.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/host/UIList.h"

#include <cmath>
#include <cstdlib>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIChat, .resName = "uiChat");
// The activity chat on the same prefab writes its own title over the first.
GAME_PRELOAD_TEXTS("uiChat", {{"nodeWindow/txtTitle", 16276}, {"nodeWindow/nodeInput/txtLabel", 30654}});

namespace {

// Parallel to kTabs: the same index names one tab in both arrays. start and onCrossOpenReply also
// use index 2 for the cross-server tab and 3 for the alliance tab directly, so a new order has to
// be carried into them.
constexpr int kTabChannels[] = {EChatMsgType::BenFu, EChatMsgType::SystemMsg, EChatMsgType::KuaFu,
                                EChatMsgType::LianMeng};
constexpr const char* kTabs[] = {"nodeWindow/nodeTabs/tabBenfu", "nodeWindow/nodeTabs/tabSystem",
                                 "nodeWindow/nodeTabs/tabKuafu", "nodeWindow/nodeTabs/tabLianmeng"};
constexpr std::string_view kList = "nodeWindow/listChat";
constexpr std::string_view kSysList = "nodeWindow/listSystem";
constexpr std::string_view kInput = "nodeWindow/nodeInput/inputChat";
constexpr std::string_view kCounter = "nodeWindow/nodeInput/txtCount";
constexpr std::string_view kHorn = "nodeWindow/txtHorn";
constexpr std::string_view kTip = "nodeWindow/txtTip";
constexpr std::string_view kBlack = "nodeBlack";
constexpr std::int32_t kHornItem = 5727;
constexpr std::int64_t kGateRow = 275;
// Key into the player's states map, under which passesGate finds the recharge amount.
constexpr int kRechargeState = 12006;
constexpr double kSendInterval = 5.0;

// Send reply codes. 222 is handled in the reply callback of onSendBtnClick, which draws the line
// locally; the other two reach onSendReply.
constexpr int kResultMuted = 34, kResultRefused = 33, kResultShadow = 222;

void toast(const std::string& text) {
    alert(text);
}

// The gate of t_global 275: "VIP level,recharge amount"; a faulty row lets nobody through (logged).
bool passesGate() {
    // Either value is enough. With a row of "3,100", VIP 3 with no recharge passes and so does VIP
    // 0 with 100, while VIP 2 with 99 is refused. The size test comes first, so both indexes exist
    // when they are read.
    const std::vector<std::optional<std::int64_t>> v =
        splitToInt(dataConfigMgr::getGlobalConfigData(kGateRow), ",");
    if (v.size() != 2 || !v[0] || !v[1]) {
        gameTools::logError("chat gate (t_global 275) is not a VIP level and an amount");
        return false;
    }
    const GameDataManager& store = gameDataManager.get();
    const auto it = store.playerInfo.states.find(kRechargeState);
    // A player without this state counts as having recharged 0, which still passes when the row's
    // amount is 0.
    const std::int64_t recharge = it == store.playerInfo.states.end() ? 0 : it->second;
    return store.getPlayerVipLv() >= *v[0] || recharge >= *v[1];
}

std::int64_t hornCount() {
    const ItemRecord* horn = itemData->get(kHornItem);
    return horn ? horn->count : 0;
}

}  // namespace

// The pointer leads into the store and not to a copy, which is how addJiaMessage can append
// through it. An unknown channel gives null, so callers test the result before drawing.
ChatList* UIChat::currentList() {
    ChatData& d = chatData.get();
    switch (chatType) {
        case EChatMsgType::BenFu:
            return &d.getBenfuChatMsgData();
        case EChatMsgType::KuaFu:
            return &d.getKuaFuChatMsgData();
        case EChatMsgType::LianMeng:
            return &d.getLianMengCharMsgData();
        case EChatMsgType::SystemMsg:
            return &d.getSystemMsgData();
        default:
            return nullptr;
    }
}

void UIChat::start(const OpenArgs& args) {
    // The pointer form of any_cast gives null for an argument that is not an int, and the channel
    // of the last opening then stays.
    if (!args.empty())
        if (const int* type = std::any_cast<int>(&args.at(0))) chatType = *type;
    started_ = false;
    for (int i = 0; i < 4; ++i)
        addClickByPath(kTabs[i], [this, i](engine::GameObject&) { selectChannel(kTabChannels[i]); });
    addClickByPath("nodeWindow/nodeInput/btnSend", [this](engine::GameObject&) { onSendBtnClick(); });
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    // The system tab is left out of the redraw because its rows are not filtered by the block
    // list.
    chatRows::bindInputAndBlockPanel(*this, kInput, kCounter, kBlack, [this] {
        if (chatType != EChatMsgType::SystemMsg) bindChatList();
    });
    // Guards against registering both handlers twice if start runs again with no close in between.
    if (!eventsRegistered_) {
        eventsRegistered_ = true;
        registerEvent(EventType::Broad_Chat, &UIChat::onChatEvent);
        // A player card closed: the block list may have changed.
        registerEvent(EventType::ChatRefresh, &UIChat::onCardClosed);
    }
    setShown(*this, kBlack, false);
    setShown(*this, "nodeWindow/imgLoading", false);

    // Read before the reply can move the tab, because onCrossOpenReply puts the tab back here when
    // the cross-server tab is open.
    if (const engine::GameObject* tab = getObj(kTabs[3])) allianceTabAt_ = tab->position();
    const bool member = gameDataManager->getIsAllianceMemberState();
    setShown(*this, kTabs[3], member);
    // The channel outlives a close, so a player who has left the alliance could return to it.
    // selectChannel would refuse that channel and show nothing, hence the fallback to the
    // own-server tab.
    if (!member && chatType == EChatMsgType::LianMeng) chatType = EChatMsgType::BenFu;
    if (auto* sys = getCom<host::UIList>(kSysList)) sys->clear();
    // Channel 0 equals no real channel, so the next syncList draws whole instead of appending to
    // rows from an earlier opening.
    shownChat_ = shownSys_ = Shown{};

    // The reply can arrive when the window is gone or merely closed. The weak pointer covers the
    // first case and isOpen the second.
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_Rank_GetCrossRankIsOpen(5), [weak](const MsgData& data) {
        auto self = std::static_pointer_cast<UIChat>(weak.lock());
        const auto* reply = msgAs<sc_Rank_GetCrossRankIsOpen>(data);
        if (self && self->isOpen() && reply) self->onCrossOpenReply(reply->isopen);
    });
}

void UIChat::onClear() {
    // The close removed the event registrations; the next opening makes them again.
    eventsRegistered_ = false;
    // Chat events that still come after the close are ignored through this flag.
    started_ = false;
}

void UIChat::onCrossOpenReply(bool open) {
    isKuafuOpen = open;
    setShown(*this, kTabs[2], open);
    // Without the cross-server tab the alliance tab moves left into its place.
    if (engine::GameObject* alliance = getObj(kTabs[3]))
        if (const engine::GameObject* cross = getObj(kTabs[2]))
            alliance->setPosition(open ? allianceTabAt_ : cross->position());
    if (!open && chatType == EChatMsgType::KuaFu) chatType = EChatMsgType::BenFu;
    setText(*this, kCounter, chatRows::counterText(""));
    // Makes each chat channel fetch a page on its first showing in this opening, even if the store
    // already holds messages for it.
    hasgetBenfuChat = hasgetLianMeng = hasgetKufu = false;
    ChatTime = kSendInterval;
    Canchat = true;
    // Has to precede selectChannel, which returns at once while the flag is false.
    started_ = true;
    startTick(&UIChat::tick);
    selectChannel(chatType);
}

void UIChat::tick() {
    // The system tab has no pull.
    const bool chatTab = chatType != EChatMsgType::SystemMsg;
    if (chatRows::pullFrame(*this, chatTab ? getCom<host::UIList>(kList) : nullptr, "nodeWindow/imgLoading"))
        pullHistory();
    // A send clears Canchat with ChatTime at 5.0, and each tick then takes off its delta. At 0.5 s
    // a tick, ten ticks reach 0.0, the eleventh goes to -0.5 and the twelfth restores both values,
    // so the wait runs slightly over five seconds.
    if (!Canchat && ChatTime >= 0.0) {
        ChatTime -= engine::frameClock->deltaTime();
    } else {
        ChatTime = kSendInterval;
        Canchat = true;
    }
}

void UIChat::refreshTabs() {
    for (int i = 0; i < 4; ++i) {
        if (engine::GameObject* tab = getObj(std::string(kTabs[i]) + "/imgSelected"))
            tab->setActive(kTabChannels[i] == chatType);
    }
}

// The horn count is read afresh on each call; besides a tab change, a successful cross-server send
// calls this to show what is left.
void UIChat::refreshHorn() {
    const bool cross = chatType == EChatMsgType::KuaFu;
    setShown(*this, kHorn, cross);
    if (cross) setText(*this, kHorn, lang(13404, hornCount()));
}

void UIChat::selectChannel(int type) {
    // The checks are repeated here because the channel can come from the opening arguments as well
    // as from a visible tab. A refused channel leaves chatType and the display untouched.
    if (!started_) return;
    if (type == EChatMsgType::KuaFu && !isKuafuOpen) return;
    if (type == EChatMsgType::LianMeng && !gameDataManager->getIsAllianceMemberState()) return;
    // Set before the refresh calls and showChannel, which all read chatType rather than take the
    // type as a parameter.
    chatType = type;
    refreshTabs();
    refreshHorn();
    const bool system = type == EChatMsgType::SystemMsg;
    setShown(*this, kTip, !system);
    setShown(*this, "nodeWindow/nodeInput", !system);
    setShown(*this, kList, !system);
    setShown(*this, kSysList, system);
    if (!system) {
        setText(*this, kTip, lang(type == EChatMsgType::KuaFu ? 13424 : 13406));
        setShown(*this, "nodeWindow/nodeInput/imgHornIcon", type == EChatMsgType::KuaFu);
        setShown(*this, "nodeWindow/nodeInput/imgInputIcon", type != EChatMsgType::KuaFu);
    }
    showChannel();
}

// The loaded flags are set only by a page's reply, so a channel whose request failed asks again
// the next time it is chosen. A channel still to be loaded is drawn by that reply and not here.
void UIChat::showChannel() {
    switch (chatType) {
        case EChatMsgType::SystemMsg:
            bindSysMsgList();
            return;
        case EChatMsgType::BenFu:
            if (!hasgetBenfuChat) return getHistory();
            break;
        case EChatMsgType::LianMeng:
            if (!hasgetLianMeng) return getHistory();
            break;
        case EChatMsgType::KuaFu:
            if (!hasgetKufu) return getHistory();
            break;
        default:
            return;
    }
    bindChatList();
}

void UIChat::pullHistory() {
    if (started_ && chatType != EChatMsgType::SystemMsg) getHistory();
}

void UIChat::getHistory() {
    ChatMsgData& d = chatData->chatMsgData;
    const int type = chatType;
    if (type == EChatMsgType::LianMeng) chatData->getLianMengCharMsgData();
    // A reference into the store: the current time written on a channel's first request stays
    // there, and a mark that is already set is sent as it stands.
    std::optional<std::int64_t>& mark = type == EChatMsgType::BenFu   ? d.benfuHistoryTime
                                        : type == EChatMsgType::KuaFu ? d.kuaFuHistoryTime
                                                                      : d.lianmengHistoryTime;
    if (!mark) mark = chatRules::nowMs();
    const int command = type == EChatMsgType::BenFu ? 2 : type == EChatMsgType::KuaFu ? 6 : 3;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The channel is captured by value because the player may change tabs while the page is on its
    // way. Such a page is still stored and its channel marked loaded, but it is not drawn over the
    // other tab.
    auto onPage = [weak, type](const MsgData& data) {
        auto self = std::static_pointer_cast<UIChat>(weak.lock());
        const auto* page = msgAs<sc_GET_OFFLINE_MESSAGE>(data);
        if (!page) return;
        // Rows are counted while the old ones are still in the list, since bindChatList clears
        // them. The count goes on to scrollAfterBind; it stays 0 when another channel is shown.
        std::size_t before = 0;
        if (self && self->isOpen() && self->chatType == type)
            if (auto* list = self->getCom<host::UIList>(kList)) before = list->getItemCount();
        // Merged before the window is checked, so a page that arrives after the close is kept in
        // the store.
        chatData->addChatMsgDataListToHead(page->list);
        if (!self || !self->isOpen()) return;
        (type == EChatMsgType::BenFu   ? self->hasgetBenfuChat
         : type == EChatMsgType::KuaFu ? self->hasgetKufu
                                       : self->hasgetLianMeng) = true;
        if (self->chatType == type && !self->currentList()->empty()) self->bindChatList(before);
    };
    // A refused own-server page leaves the tab unloaded, to ask again; the others show the error.
    MsgCallback failed;
    if (type == EChatMsgType::BenFu) failed = [](const MsgData&) {};
    gameTools::sendMsg(cs_GET_OFFLINE_MESSAGE(command, *mark), onPage, failed);
}

using chatRows::blockedIds;
using chatRows::isBlocked;
using chatRows::RowTag;

// The item may be null or have no object, so callers test both before drawing. System rows return
// before the binding and therefore do not react to taps.
host::UIListItem* UIChat::addRow(host::UIList& list, const RowTag& tag, bool system) {
    host::UIListItem* cell = list.addItem(tag);
    if (!cell || !cell->go || system) return cell;
    // Bound once a cell: a tap reads the row the cell shows at that moment, so a reused cell
    // needs no new binding.
    auto tapped = [this](engine::GameObject& button, bool name) {
        const p_chatMessage* m = messageOfRow(button.parent());
        if (!m) return;
        // Copied because the pointer leads into the store's list, and a tap handler could cause
        // that list to change while it still uses the message.
        const p_chatMessage message = *m;
        name ? onNameTap(message) : onTextTap(message);
    };
    addClickByPath(
        "btnName", [tapped](engine::GameObject& b) { tapped(b, true); }, cell->go.get());
    addClickByPath(
        "btnText", [tapped](engine::GameObject& b) { tapped(b, false); }, cell->go.get());
    return cell;
}

void UIChat::drawWhole(host::UIList& list, const ChatList& messages, Shown& shown, bool system) {
    list.clear();
    // Records the block list these rows were filtered with, so that syncList can notice a later
    // change. System rows skip nobody and store an empty list.
    shown = Shown{system ? EChatMsgType::SystemMsg : chatType, chatRows::drawnWhole(messages),
                  system ? std::vector<std::string>{} : blockedIds()};
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const p_chatMessage& m = messages[i];
        // Skipped messages make row numbers and store indexes differ, which is why the tag holds
        // the store index and the gid. With messages 0, 1 and 2 and a blocked sender on 1, the two
        // rows carry indexes 0 and 2.
        if (!system && isBlocked(m)) continue;
        host::UIListItem* cell = addRow(list, RowTag{i, m.gid}, system);
        if (cell && cell->go) drawRow(*cell->go, m, system);
    }
}

void UIChat::bindChatList(std::optional<std::size_t> before, Scroll scroll) {
    auto* list = getCom<host::UIList>(kList);
    ChatList* messages = currentList();
    if (!list || !messages) return;
    // Has to be read before drawWhole clears the list, or the reader's position would be lost.
    const int viewed = list->viewIndex();
    drawWhole(*list, *messages, shownChat_, false);
    // Keep applies only without a merged page, since older rows put in front would shift the
    // remembered index. A negative index means there is no row to return to.
    if (scroll == Scroll::Keep && !before) {
        if (host::UIListItem* item = viewed >= 0 ? list->getItem(static_cast<std::size_t>(viewed)) : nullptr)
            list->moveTo(*item);
        return;
    }
    chatRows::scrollAfterBind(*list, before);
}

void UIChat::bindSysMsgList() {
    auto* list = getCom<host::UIList>(kSysList);
    if (!list) return;
    drawWhole(*list, chatData->getSystemMsgData(), shownSys_, true);
    list->slideToEnd();
}

void UIChat::syncList(bool system, Scroll scroll) {
    auto* list = getCom<host::UIList>(system ? kSysList : kList);
    const ChatList* messages = system ? &chatData->getSystemMsgData() : currentList();
    if (!list || !messages) return;
    Shown& shown = system ? shownSys_ : shownChat_;
    // A changed block list forces a whole draw, because appending would leave the rows of a newly
    // blocked sender standing.
    const bool same = shown.channel == (system ? EChatMsgType::SystemMsg : chatType) &&
                      (system || shown.blocked == blockedIds());
    const chatRows::RowHooks hooks{
        [system](const p_chatMessage& m) { return !system && isBlocked(m); },
        [this, list, system](const RowTag& tag) { return addRow(*list, tag, system); },
        [this, system](engine::GameObject& row, const p_chatMessage& m) { drawRow(row, m, system); }};
    // The short circuit matters: appendNewRows must not work on rows that belong to another
    // channel or block list. Its false result also leads to the whole draw.
    if (!same || !chatRows::appendNewRows(*list, *messages, shown.rows, hooks)) {
        if (system) return bindSysMsgList();
        return bindChatList(std::nullopt, scroll);
    }
    if (scroll == Scroll::End) list->slideToEnd();
}

// Cells are reused for other messages, so each optional part is written in both states; a part set
// only when present would keep the look of the former message.
void UIChat::drawRow(engine::GameObject& row, const p_chatMessage& m, bool system) {
    auto text = [&](const char* path, const std::string& s) {
        if (auto* t = getCom<engine::Text>(path, &row)) t->text = s;
    };
    const bool banquet = m.type == EChatMsgType::JiuLouSystemMsg;
    const bool fromSystem = system || m.sendPlayerId == 0;
    std::string name = m.sendName;
    // The system caption replaces the sender on the whole system tab, and on the own-server tab
    // for sender 0. A banquet line keeps its own sendName there.
    if (system || (m.sendPlayerId == 0 && !banquet && chatType == EChatMsgType::BenFu)) name = lang(14578);
    const bool cross = !system && chatType == EChatMsgType::KuaFu;
    if (cross) name = chatRows::crossServerName(m);
    text("btnName/txtName", name);
    // A cross-server name box fits its longer name line; the other channels keep the template's.
    if (engine::GameObject* box = row.find("btnName")) {
        // The size comes from the list's template and not from the row, whose box may have been
        // widened by an earlier cross-server message.
        const engine::GameObject* plain = getObj(std::string(kList) + "/View/Content/nodePrefab/btnName");
        const auto* label = getCom<engine::Text>("btnName/txtName", &row);
        if (cross && label)
            box->setSize({static_cast<float>(mainCityRules::preferredWidth(name, label->fontSize)), box->size().y});
        else if (plain)
            box->setSize(plain->size());
    }
    text("btnText/txtText",
         banquet && !system ? stringFormat("<underline=#FFFFFF>%s</underline>", m.text) : m.text);
    text("txtTitle", chatRows::titleText(m.titleId));
    // The flag is true only off the system tab, for a sender other than 0 and a line that is not a
    // banquet one.
    chatRows::drawVip(row, m, !fromSystem && !(banquet && !system));
    // The highest title's rows take the special background in place of the plain one.
    const bool top = m.titleId == chatRows::kTopTitle;
    if (engine::GameObject* bg = row.find("imgBg")) bg->setActive(!top);
    if (engine::GameObject* bg = row.find("imgBgTitle")) bg->setActive(top);
    text("txtTime", chatRows::timeText(m));
}

// Only for cells of the chat list, as it resolves them through shownChat_. Null is a normal
// outcome once the store has dropped the message, and the tap is then ignored.
const p_chatMessage* UIChat::messageOfRow(engine::GameObject* cell) {
    auto* list = getCom<host::UIList>(kList);
    ChatList* messages = currentList();
    if (!list || !messages) return nullptr;
    if (const p_chatMessage* m = chatRows::messageOfCell(*list, *messages, shownChat_.rows, cell)) return m;
    gameTools::logWarning("chat: the tapped row's message is no longer held");
    return nullptr;
}

// Sender 0 is no player and has no card. The cross-server card also needs the sender's server id,
// while the other tabs open the own-server card.
void UIChat::onNameTap(const p_chatMessage& m) {
    if (m.sendPlayerId == 0) return;
    if (chatType == EChatMsgType::KuaFu) {
        UIHuodongPlayerInfo::openPlayerCard(m.sendPlayerId, m.sendServerId, true);
        return;
    }
    UIHuodongPlayerInfo::openOwnServerCard(m.sendPlayerId, chatType == EChatMsgType::BenFu);
}

void UIChat::onTextTap(const p_chatMessage& m) {
    if (chatType != EChatMsgType::BenFu) return;
    chatRows::openNotice(*this, m);
}

void UIChat::onSendBtnClick() {
    auto* input = getCom<engine::InputField>(kInput);
    if (!input || !started_) return;
    // These three refusals come before Canchat is cleared, so the typed text stays and no interval
    // starts.
    if (chatType == EChatMsgType::SystemMsg) return toast(lang(30596));
    if (!passesGate()) return toast(chatRows::errorText(406));
    if (!Canchat) return toast(lang(30599));
    // From here on the interval runs and the input is emptied, even if the text turns out empty,
    // the horn is missing or the message is a repeat.
    Canchat = false;
    const std::string text = gameTools::deletedEmoji(gameTools::replaceShieldStr(input->text()));
    input->setText("");
    // Tested after the filters, so a message made only of emoji ends here as well.
    if (text.empty()) return toast(lang(30445));
    if (chatType == EChatMsgType::KuaFu && hornCount() <= 0) return toast(lang(10037));
    // A repeated message is drawn locally and recorded again, but no request is sent.
    if (chatData->checkisRubblishMessage(text)) {
        addJiaMessage(text);
        chatData->addRubbishMessage(text);
        return;
    }
    // Recorded before the reply, so the next send is compared with this text whatever the server
    // answers.
    chatData->addRubbishMessage(text);
    std::weak_ptr<UIBase> weak = weak_from_this();
    const std::string sent = text;
    // Serves as both the success and the failure callback; data.result tells the cases apart.
    auto onReply = [weak, sent](const MsgData& data) {
        auto self = std::static_pointer_cast<UIChat>(weak.lock());
        if (!self || !self->isOpen()) return;
        if (data.result == 0) {
            // The next chat event reads this flag and scrolls to the end, even if the reader had
            // scrolled up.
            self->isMySlefSend = true;
            if (self->chatType == EChatMsgType::KuaFu) self->refreshHorn();
            return;
        }
        if (data.result == kResultShadow) return self->addJiaMessage(sent);
        self->onSendReply(data);
    };
    gameTools::sendMsg(cs_chatSend(1, chatType, text, gameDataManager->getId(), 0), onReply, onReply);
}

void UIChat::onSendReply(const MsgData& data) {
    switch (data.result) {
        case kResultMuted:
            return chatRows::showMuted(data);
        case kResultRefused:
            return toast(lang(30177));
        case 210:
        case 406:
            return toast(chatRows::errorText(data.result));
        default:
            return;  // the window knows no other code
    }
}

// The line goes into the store's list first, so later redraws keep it; syncList then adds its row
// without waiting for a chat event.
void UIChat::addJiaMessage(const std::string& text) {
    ChatList* list = currentList();
    if (!list || chatType == EChatMsgType::SystemMsg) return;
    list->push_back(chatRows::ownMessage(chatType, text));
    syncList(false, Scroll::End);
}

void UIChat::onChatEvent(const EventParams& /*params*/) {
    if (!started_) return;
    const bool system = chatType == EChatMsgType::SystemMsg;
    if (isMySlefSend) {
        // Used up by one event, on the system tab too, so later messages from others follow the
        // normal scroll rule.
        isMySlefSend = false;
        if (!system) syncList(false, Scroll::End);
        return;
    }
    // New lines are followed while the reader stands at the last row; a reader who scrolled up
    // keeps the row they read; on the system tab the rows are not touched at all then, and catch
    // up with the first line that comes while the reader is back at the bottom.
    auto* list = getCom<host::UIList>(system ? kSysList : kList);
    const bool atEnd = !list || list->atEnd();
    if (system && !atEnd) return;
    syncList(system, atEnd ? Scroll::End : Scroll::Keep);
}

void UIChat::onCardClosed(const EventParams& /*params*/) {
    // Drawn whole because rows of a newly blocked sender must vanish and those of an unblocked one
    // return. With the default arguments the former row is not kept.
    if (started_ && chatType != EChatMsgType::SystemMsg) bindChatList();
}

}  // namespace game
