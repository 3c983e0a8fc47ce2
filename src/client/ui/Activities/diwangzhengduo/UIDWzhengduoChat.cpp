/*
 * Shows two chat channels whose messages live in chatData, while this window holds only
 * per-opening state: the page flags, the pending marks and the record of drawn rows. Selecting a
 * tab either asks for a history page or draws what the store holds. Pages and tab changes rebuild
 * a list through drawList; pushes go through syncList, which adds rows and falls back to a
 * rebuild. A sent line is not drawn on its reply: the reply sets isMySlefSend, and the next chat
 * push consumes it and scrolls to the end.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoChat.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/player/shieldPlayerData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/chat/chatMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/ui/chat/chatRows.h"
#include "client/ui/player/UIHuodongPlayerInfo.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIDWzhengduoChat, .resName = "uiDWzhengduoChat");

using rechargeWidgets::setShown;
using rechargeWidgets::setText;

namespace {
constexpr std::string_view kTabOwn = "nodeWindow/nodeTabs/tabBenfu";
constexpr std::string_view kTabCamp = "nodeWindow/nodeTabs/tabKuafu";
constexpr std::string_view kInput = "nodeWindow/nodeInput/inputChat";
constexpr std::string_view kCounter = "nodeWindow/nodeInput/txtCount";
constexpr std::string_view kBlack = "nodeBlack";
constexpr int kPageOwn = 2, kPageCamp = 7;
constexpr int kResultMuted = 34, kResultRefused = 33, kResultClosed = 36, kResultShadow = 222;

// Index into pending_ and shown_: camp is 1 and every other value is 0, so the result always fits
// the two-element arrays.
int slot(int channel) {
    return channel == UIDWzhengduoChat::kCamp ? 1 : 0;
}
}  // namespace

// Hands out the store's own list by reference, so a line pushed through it is there for every
// later draw.
ChatList& UIDWzhengduoChat::listOf(int channel) {
    return channel == kCamp ? chatData->getDWzhengduoChatMsgData() : chatData->getBenfuChatMsgData();
}

std::string UIDWzhengduoChat::listPath(int channel) {
    return channel == kCamp ? "nodeWindow/listCamp" : "nodeWindow/listChat";
}

void UIDWzhengduoChat::start(const OpenArgs& args) {
    // The first argument counts only if it is exactly an int; a missing one, another type or a
    // number other than 104 opens the own-server channel.
    chatType = kOwnServer;
    if (!args.empty())
        if (const int* type = std::any_cast<int>(&args.at(0))) chatType = *type == kCamp ? kCamp : kOwnServer;
    // Clearing hasgetBenfuChat makes the own-server tab ask for a page again in each opening, even
    // when the store already holds lines.
    hasgetBenfuChat = hasgetSysMsg = isMySlefSend = false;
    pending_[0] = pending_[1] = false;
    shown_[0] = shown_[1] = Shown{};

    setShown(*this, "nodeWindow/nodeTabs/tabSystem", false);
    setShown(*this, "nodeWindow/nodeTabs/tabLianmeng", false);
    setText(*this, std::string(kTabCamp) + "/txtLabel", lang(16615));
    addClickByPath(kTabOwn, [this](engine::GameObject&) { selectTab(kOwnServer); });
    addClickByPath(kTabCamp, [this](engine::GameObject&) { selectTab(kCamp); });
    addClickByPath("nodeWindow/nodeInput/btnSend", [this](engine::GameObject&) { onSendBtnClick(); });
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { onClose(); });
    chatRows::bindInputAndBlockPanel(*this, kInput, kCounter, kBlack,
                                     [this] { drawList(chatType, Scroll::End); });
    // start can run again before onClear, and a second registration would make one push run the
    // handlers twice.
    if (!eventsRegistered_) {
        eventsRegistered_ = true;
        registerEvent(EventType::Broad_Chat, &UIDWzhengduoChat::onChatEvent);
        registerEvent(EventType::ChatRefresh, this, [this](const EventParams&) {
            if (isOpen()) drawList(chatType, Scroll::End);
        });
    }
    setShown(*this, kBlack, false);
    setShown(*this, "nodeWindow/imgLoading", false);
    setShown(*this, "nodeWindow/txtHorn", false);
    setShown(*this, "nodeWindow/nodeInput/imgHornIcon", false);
    setShown(*this, "nodeWindow/nodeInput/imgInputIcon", true);
    setText(*this, "nodeWindow/txtTip", lang(13406));
    // Comes after the flags are reset and the clicks bound, because it may at once send a page
    // request or draw rows from that state.
    selectTab(chatType);
    if (!isTicking()) startTick(&UIDWzhengduoChat::onFrame);
}

// Only the selected channel's list is examined, so a pull never asks for a page of the hidden one.
void UIDWzhengduoChat::onFrame() {
    if (chatRows::pullFrame(*this, getCom<host::UIList>(listPath(chatType)), "nodeWindow/imgLoading"))
        pullHistory();
}

void UIDWzhengduoChat::selectTab(int channel) {
    // Stored before anything is shown or hidden, since the lines below and showTab read chatType
    // rather than the argument.
    chatType = channel == kCamp ? kCamp : kOwnServer;
    setShown(*this, std::string(kTabOwn) + "/imgSelected", chatType == kOwnServer);
    setShown(*this, std::string(kTabCamp) + "/imgSelected", chatType == kCamp);
    setShown(*this, listPath(kOwnServer), chatType == kOwnServer);
    setShown(*this, listPath(kCamp), chatType == kCamp);
    showTab();
}

void UIDWzhengduoChat::showTab() {
    if (chatType == kOwnServer) {
        // The flag is set only by a page that arrived, so after a refused request the next
        // selection of the tab asks again.
        if (!hasgetBenfuChat) return requestPage(kOwnServer);
        return drawList(kOwnServer, Scroll::End);
    }
    // Camp messages pushed before the first page are shown as they are; pulling asks for more.
    // After a page the tab is drawn again on every selection, so no row is older than the list.
    if (!hasgetSysMsg && listOf(kCamp).empty()) return requestPage(kCamp);
    drawList(kCamp, Scroll::End);
}

void UIDWzhengduoChat::pullHistory() {
    requestPage(chatType);
}

void UIDWzhengduoChat::requestPage(int channel) {
    bool& pending = pending_[slot(channel)];
    if (pending) return;
    std::optional<std::int64_t>& mark = channel == kCamp ? chatData->chatMsgData.diwangzhengduoHistoryTime
                                                         : chatData->chatMsgData.benfuHistoryTime;
    // A channel without a mark starts paging from the present moment. The mark is kept in the
    // store, not in the window, so a later opening continues from it.
    if (!mark) mark = chatRules::nowMs();
    pending = true;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Shared by both outcomes: it frees the channel for the next request even if the window has
    // closed, but returns the window only while it is open. An outcome that skipped it would block
    // paging of that channel until the next opening.
    auto done = [weak, channel] {
        auto self = std::static_pointer_cast<UIDWzhengduoChat>(weak.lock());
        if (self) self->pending_[slot(channel)] = false;
        return self && self->isOpen() ? self : nullptr;
    };
    auto onPage = [done, channel](const MsgData& data) {
        // Runs before the type check, so an answer of an unexpected kind still clears the pending
        // mark.
        auto self = done();
        const auto* page = msgAs<sc_GET_OFFLINE_MESSAGE>(data);
        if (!page) return;
        // The row count must be read now, as drawList clears the list before it uses the number as
        // its anchor.
        std::size_t before = 0;
        if (self)
            if (auto* list = self->getCom<host::UIList>(listPath(channel))) before = list->getItemCount();
        // The page is stored even when the window has closed, so the messages are not lost to the
        // next opening.
        chatData->addChatMsgDataListToHead(page->list);
        if (!self) return;
        (channel == kCamp ? self->hasgetSysMsg : self->hasgetBenfuChat) = true;
        // Uses the channel of the request, not chatType, so a page that arrives after a tab change
        // fills its own list. With 10 rows shown and 20 unblocked messages added, the rebuilt list
        // has 30 rows and the anchor is 10.
        if (!listOf(channel).empty()) self->drawList(channel, Scroll::End, before);
    };
    // A refused own-server page is dropped without a word; a refused camp page is reported.
    auto onFailed = [done, channel](const MsgData& data) {
        done();
        if (channel == kCamp) ProtocolManager::failedFuncCommon(data);
    };
    gameTools::sendMsg(channel == kCamp ? cs_GET_QXZL_OFFLINE_MESSAGE(kPageCamp, *mark)
                                        : cs_GET_OFFLINE_MESSAGE(kPageOwn, *mark),
                       onPage, onFailed);
}

host::UIListItem* UIDWzhengduoChat::addRow(host::UIList& list, const chatRows::RowTag& tag, int channel) {
    host::UIListItem* cell = list.addItem(tag);
    if (!cell || !cell->go) return cell;
    // Bound once a cell: a tap reads the row the cell shows at that moment, so a reused cell
    // needs no new binding.
    addClickByPath(
        "btnName",
        [this, channel](engine::GameObject& b) {
            if (const p_chatMessage* m = messageOf(channel, b.parent())) onNameTap(*m, channel);
        },
        cell->go.get());
    // Only own-server rows react to a tap on the text; camp rows react on the name alone.
    if (channel == kOwnServer)
        addClickByPath(
            "btnText",
            [this](engine::GameObject& b) {
                if (const p_chatMessage* m = messageOf(kOwnServer, b.parent())) {
                    // The pointer leads into the store's list, which may change while the notice
                    // opens; the copy stays valid for the whole call.
                    const p_chatMessage notice = *m;
                    chatRows::openNotice(*this, notice);
                }
            },
            cell->go.get());
    return cell;
}

// Rebuilds the whole list of a channel, shown or hidden. An anchor takes precedence over the
// scroll mode; without one, End goes to the last row and Keep returns to the row viewed before.
void UIDWzhengduoChat::drawList(int channel, Scroll scroll, std::optional<std::size_t> anchoredAt) {
    auto* list = getCom<host::UIList>(listPath(channel));
    if (!list) return;
    // Has to be read before clear(), which drops the rows the index refers to.
    const int viewed = list->viewIndex();
    list->clear();
    const ChatList& messages = listOf(channel);
    // Records what this drawing covers, so that syncList can later tell whether adding rows is
    // enough.
    shown_[slot(channel)] = Shown{true, chatRows::drawnWhole(messages), chatRows::blockedIds()};
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const p_chatMessage& m = messages[i];
        if (chatRows::isBlocked(m)) continue;
        // The tag holds the position in the store's list, not the row number: if message 1 of 0, 1
        // and 2 is blocked, the two rows carry 0 and 2. Taps would reach the wrong message if rows
        // were counted instead.
        host::UIListItem* cell = addRow(*list, chatRows::RowTag{i, m.gid}, channel);
        if (cell && cell->go) drawRow(*cell->go, m, channel);
    }
    if (messages.empty()) return;
    if (anchoredAt || scroll == Scroll::End) return chatRows::scrollAfterBind(*list, anchoredAt);
    if (host::UIListItem* item = viewed >= 0 ? list->getItem(static_cast<std::size_t>(viewed)) : nullptr)
        list->moveTo(*item);
}

void UIDWzhengduoChat::syncList(int channel, Scroll scroll) {
    auto* list = getCom<host::UIList>(listPath(channel));
    if (!list) return;
    Shown& shown = shown_[slot(channel)];
    const chatRows::RowHooks hooks{
        chatRows::isBlocked,
        [this, list, channel](const chatRows::RowTag& tag) { return addRow(*list, tag, channel); },
        [this, channel](engine::GameObject& row, const p_chatMessage& m) { drawRow(row, m, channel); }};
    // The order matters: appendNewRows changes the list, so it runs only if the list was drawn in
    // this opening and under the same block list. A changed block list needs a rebuild, because
    // rows already shown may have to go and skipped ones to return.
    if (!shown.drawn || shown.blocked != chatRows::blockedIds() ||
        !chatRows::appendNewRows(*list, listOf(channel), shown.rows, hooks))
        return drawList(channel, scroll);
    if (scroll == Scroll::End && list->getItemCount() > 0) list->slideToEnd();
}

// Cells are reused, so each part is written in both its states; an empty title, for instance, is
// set as empty text, or the previous message's title would stay.
void UIDWzhengduoChat::drawRow(engine::GameObject& row, const p_chatMessage& m, int channel) {
    auto text = [&](std::string_view path, const std::string& s) {
        if (auto* t = getCom<engine::Text>(path, &row)) t->text = s;
    };
    const bool top = m.titleId == chatRows::kTopTitle;
    if (engine::GameObject* bg = row.find("imgBg")) bg->setActive(!top);
    if (engine::GameObject* bg = row.find("imgBgTitle")) bg->setActive(top);
    // A title id of -1 skips the table, and an id without a row there also ends in an empty title.
    const config::Row* palace = m.titleId == -1 ? nullptr : t_palace[m.titleId];
    text("txtTitle", palace ? stringFormat(UIHuodongPlayerInfo::kTitleStyle, lang(palace->getInt("nameid")))
                            : std::string());
    text("txtTime", chatRows::timeText(m));
    if (channel == kCamp) {
        // Only the two camps have a name; any other id shows the sender alone.
        const std::string camp = DwzhengduoData::getTeamName(static_cast<std::int32_t>(m.activityDbId));
        text("btnName/txtName", camp.empty() ? m.sendName : stringFormat("【%s】", camp) + m.sendName);
        text("txtServer", "");
        text("btnText/txtText", m.text);
        chatRows::drawVip(row, m, true);
        return;
    }
    const bool banquet = m.type == EChatMsgType::JiuLouSystemMsg;
    // The banquet type is tested first, so a banquet line with sender id 0 keeps its sendName and
    // underlined text instead of taking the system name.
    const bool system = !banquet && m.sendPlayerId == 0;
    text("btnName/txtName", system ? lang(14578) : m.sendName);
    text("btnText/txtText", banquet ? stringFormat("<underline=#FFFFFF>%s</underline>", m.text) : m.text);
    chatRows::drawVip(row, m, !banquet && !system);
}

// The result points into the store's list, so it is for use within the tap and not for keeping.
const p_chatMessage* UIDWzhengduoChat::messageOf(int channel, engine::GameObject* cell) {
    if (auto* list = getCom<host::UIList>(listPath(channel)))
        if (const p_chatMessage* m =
                chatRows::messageOfCell(*list, listOf(channel), shown_[slot(channel)].rows, cell))
            return m;
    gameTools::logWarning("camp chat: the tapped row's message is no longer held");
    return nullptr;
}

void UIDWzhengduoChat::onNameTap(const p_chatMessage& m, int channel) {
    if (channel == kCamp) return UIHuodongPlayerInfo::openOwnServerCard(m.sendPlayerId, false);
    // Own-server lines with sender id 0 come from no player, so there is no card to open.
    if (m.sendPlayerId == 0) return;
    UIHuodongPlayerInfo::openOwnServerCard(m.sendPlayerId, true);
}

void UIDWzhengduoChat::onSendBtnClick() {
    auto* input = getCom<engine::InputField>(kInput);
    if (!input) return;
    // The level gate comes before the input is touched, so a player at level 19 keeps the typed
    // text; at level 20 sending goes on.
    if (gameDataManager->getLevel() < kMinLevel) return alert(lang(30595));
    const std::string text = input->text();
    // Cleared before the remaining checks, so the field is emptied whether the text is sent or
    // stopped as a repeat.
    input->setText("");
    if (text.empty()) return alert(lang(30445));
    // Checked before the text is recorded, otherwise it would be compared with itself. A text
    // caught here is recorded too, but goes only into the local list and not to the server.
    if (chatData->checkisRubblishMessage(text)) {
        fakeMute(text);
        chatData->addRubbishMessage(text);
        return;
    }
    chatData->addRubbishMessage(text);
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto onReply = [weak, text](const MsgData& data) {
        auto self = std::static_pointer_cast<UIDWzhengduoChat>(weak.lock());
        if (self && self->isOpen()) self->onSendReply(data, text);
    };
    // Success and failure share one handler, because onSendReply tells them apart by the result
    // code; the text travels along for the case that shows it locally.
    gameTools::sendMsg(cs_chatSend(1, chatType, text, gameDataManager->getId(), 0), onReply, onReply);
}

void UIDWzhengduoChat::onSendReply(const MsgData& data, const std::string& text) {
    switch (data.result) {
        case 0:
            isMySlefSend = true;  // the chat push brings the line back
            return;
        case kResultMuted:
            return chatRows::showMuted(data);
        case kResultRefused:
            return alert(lang(30177));
        case 210:
            return alert(chatRows::errorText(210));
        case kResultShadow:
            return fakeMute(text);
        case kResultClosed:
            return alert(lang(16315));
        default:
            return;  // the window knows no other code
    }
}

void UIDWzhengduoChat::fakeMute(const std::string& text) {
    // Shown to the sender alone, in the channel it was sent to; a camp line carries the
    // player's own camp, which its label needs.
    const std::int64_t camp = chatType == kCamp ? dwzhengduoData->campID : 0;
    listOf(chatType).push_back(chatRows::ownMessage(chatType, text, camp));
    if (chatType == kCamp) return syncList(kCamp, Scroll::End);
    // If no own-server page has arrived yet, this asks for one and the line appears when that page
    // is drawn; otherwise the list is redrawn at its end.
    showTab();
}

// Only the shown channel is brought up to date; the hidden one catches up when its tab is
// selected, which redraws it.
void UIDWzhengduoChat::onChatEvent(const EventParams& /*params*/) {
    if (!isOpen()) return;
    if (isMySlefSend) {
        isMySlefSend = false;
        return syncList(chatType, Scroll::End);
    }
    // Follow new lines only while the reader stands at the bottom of the shown list.
    auto* list = getCom<host::UIList>(listPath(chatType));
    // Measured before syncList adds rows, as the count would change: with 10 rows, a view index of
    // 9 counts as the bottom and 8 does not. A missing or empty list counts as the bottom.
    const bool atBottom =
        !list || list->getItemCount() == 0 || list->viewIndex() >= static_cast<int>(list->getItemCount()) - 1;
    syncList(chatType, atBottom ? Scroll::End : Scroll::Keep);
}

void UIDWzhengduoChat::onClear() {
    // The close removed the event registrations; the next opening makes them again.
    eventsRegistered_ = false;
}

void UIDWzhengduoChat::onClose() {
    closeSelf();
    // Saved on the close button's path only; onClear does not do it.
    shieldPlayerData->saveShieldPlayerData();
}

}  // namespace game
