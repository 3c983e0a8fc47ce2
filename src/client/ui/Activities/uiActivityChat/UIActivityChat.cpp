/*
 * Runs the chat window of one activity, whose id comes with the opening and selects the message
 * list in chatData. Opening lays out the prefab for a single tab, registers for chat events and
 * asks for the history, whose reply rebuilds the list. Later events go through syncList, which
 * appends a row where it can and otherwise falls back to the same rebuild. A successful send draws
 * nothing itself: it sets a flag that makes the next event scroll to the end.
 */
#include "client/ui/Activities/uiActivityChat/UIActivityChat.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/shieldWord.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/chat/activityChatHistory.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/chat/chatMsgs.h"
#include "client/ui/chat/chatRows.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/player/UIHuodongPlayerInfo.h"
#include "platform/host/UIList.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIActivityChat, .resName = "uiChat");

namespace {

constexpr const char* kTabs[] = {"nodeWindow/nodeTabs/tabBenfu", "nodeWindow/nodeTabs/tabSystem",
                                 "nodeWindow/nodeTabs/tabKuafu", "nodeWindow/nodeTabs/tabLianmeng"};
constexpr std::string_view kList = "nodeWindow/listChat";
constexpr std::string_view kInput = "nodeWindow/nodeInput/inputChat";
constexpr std::int32_t kSpecialTitle = 5635;
constexpr std::int32_t kMinLevel = 10;
constexpr int kResultShadow = 222;

}  // namespace

// Must return one of the paths in kTabs, since start hides each tab that doesn't equal it.
std::string_view UIActivityChat::shownTab() const {
    return kTabs[0];
}

std::string UIActivityChat::rowTitle(const p_chatMessage& m) const {
    // -1 stands for no title and skips the table; an id without a row in t_palace also ends in an
    // empty text.
    if (m.titleId == -1) return {};
    const config::Row* palace = t_palace[m.titleId];
    if (!palace) return {};
    return stringFormat(std::string(UIHuodongPlayerInfo::kTitleStyle), lang(palace->getInt("nameid")));
}

void UIActivityChat::start(const OpenArgs& args) {
    kuaFuDbId = 0;
    // any_cast doesn't convert, so the id must be passed as exactly std::int64_t; with another
    // type or no argument it stays 0.
    if (!args.empty())
        if (const auto* id = std::any_cast<std::int64_t>(&args.at(0))) kuaFuDbId = *id;
    isMySelfSend = false;
    for (const char* tab : kTabs) {
        const bool shown = shownTab() == tab;
        setShown(*this, tab, shown);
        if (engine::GameObject* selected = getObj(std::string(tab) + "/imgSelected"))
            selected->setActive(shown);
    }
    setText(*this, std::string(shownTab()) + "/txtLabel", lang(30653));
    for (const char* hidden :
         {"nodeWindow/btnBlacklist", "nodeBlack", "nodeWindow/imgLoading",
          "nodeWindow/listSystem", "nodeWindow/txtHorn", "nodeWindow/nodeInput/imgHornIcon"})
        setShown(*this, hidden, false);
    for (const char* visible : {"nodeWindow/listChat", "nodeWindow/nodeInput", "nodeWindow/txtTip",
                                "nodeWindow/nodeInput/imgInputIcon"})
        setShown(*this, visible, true);
    setText(*this, "nodeWindow/txtTitle", lang(13400));
    setText(*this, "nodeWindow/nodeInput/txtLabel", lang(30654));
    setText(*this, "nodeWindow/txtTip", lang(35369));
    setText(*this, "nodeWindow/nodeInput/btnSend/txtLabel", lang(35367));
    chatRows::bindInput(*this, kInput, "nodeWindow/nodeInput/txtCount");
    addClickByPath("nodeWindow/nodeInput/btnSend", [this](engine::GameObject&) { onSendBtnClick(); });
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::Broad_ActivityChat, &UIActivityChat::onChatEvent);
    // Rows of an earlier opening, maybe of another instance, are not this opening's.
    if (auto* list = getCom<host::UIList>(kList)) list->clear();
    // Makes an event that arrives before the history build the whole list instead of appending to
    // one that was never drawn.
    drawn_ = false;
    getHistory();
}

void UIActivityChat::getHistory() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    const std::int64_t dbId = kuaFuDbId;
    activityChat::requestHistory(dbId, [weak, dbId] {
        auto self = std::static_pointer_cast<UIActivityChat>(weak.lock());
        // The reply can come after the window has closed or been reopened for another activity, so
        // it holds a weak pointer and compares the id it was asked for.
        if (!self || !self->isOpen() || self->kuaFuDbId != dbId) return;
        auto* list = self->getCom<host::UIList>(kList);
        // An empty history leaves drawn_ unchanged, so a first message arriving later still gets a
        // full build.
        if (!list || chatData->getActivityChatData(dbId).empty()) return;
        self->bindChatList(Scroll::Page, list->getItemCount());
    });
}

void UIActivityChat::bindChatList(Scroll scroll, std::size_t before) {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    // Read before the clear, because Keep returns to the row index that was in view in the old
    // list.
    const int place = list->viewIndex();
    list->clear();
    const ChatList& messages = chatData->getActivityChatData(kuaFuDbId);
    drawn_ = true;
    // Records what the rows now stand for. Appending and name taps both check against it, so it
    // has to be renewed with each rebuild.
    shown_ = chatRows::drawnWhole(messages);
    for (std::size_t i = 0; i < messages.size(); ++i) {
        host::UIListItem* cell = list->addItem(chatRows::RowTag{i, messages[i].gid});
        if (!cell || !cell->go) continue;
        drawRow(*cell->go, messages[i]);
        // Bound once a cell: a tap reads the row the cell shows at that moment.
        addClickByPath(
            "btnName", [this](engine::GameObject& b) { onNameTap(b.parent()); }, cell->go.get());
    }
    if (list->getItemCount() == 0) return;
    switch (scroll) {
        case Scroll::End:
            list->slideToEnd();
            return;
        case Scroll::Page:
            chatRows::scrollAfterPage(*list, before);
            return;
        case Scroll::Keep:
            // A negative index means there was no row in view to return to.
            if (place >= 0)
                if (host::UIListItem* item = list->getItem(static_cast<std::size_t>(place)))
                    list->moveTo(*item);
            return;
    }
}

void UIActivityChat::drawRow(engine::GameObject& row, const p_chatMessage& m) {
    auto text = [&](const char* path, const std::string& s) {
        if (auto* t = getCom<engine::Text>(path, &row)) t->text = s;
    };
    // A banquet notice needs both the window's consent and the message type; it hides the VIP
    // badge and underlines the text.
    const bool banquet = drawsBanquetNotice() && m.type == EChatMsgType::JiuLouSystemMsg;
    if (engine::GameObject* bg = row.find("imgBgTitle")) bg->setActive(m.titleId == kSpecialTitle);
    text("txtTitle", rowTitle(m));
    text("btnName/txtName", chatRows::crossServerName(m));
    text("txtServer", "");
    if (engine::GameObject* vip = row.find("imgVip")) {
        vip->setActive(!banquet);
        if (auto* i = vip->getComponent<engine::Image>()) i->sprite = "vip" + std::to_string(m.vip);
    }
    text("txtTime", chatRows::timeText(m));
    text("btnText/txtText", banquet ? stringFormat("<underline=#FFFFFF>%s</underline>", m.text) : m.text);
}

// `pushed` is how many messages the event added for this activity, 0 or 1 here; the message is
// already expected in chatData, which is where the rows are drawn from.
void UIActivityChat::syncList(std::size_t pushed, Scroll scroll) {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    const chatRows::RowHooks hooks{
        nullptr,
        [this, list](const chatRows::RowTag& tag) {
            host::UIListItem* cell = list->addItem(tag);
            // Appended cells need the same tap binding as those made by a rebuild, or their names
            // would not respond.
            if (cell && cell->go)
                addClickByPath(
                    "btnName", [this](engine::GameObject& b) { onNameTap(b.parent()); }, cell->go.get());
            return cell;
        },
        [this](engine::GameObject& row, const p_chatMessage& m) { drawRow(row, m); }};
    // A failed append falls back to a full rebuild, which does its own scrolling. After a
    // successful one, Keep needs no step, as the old rows were not cleared.
    if (!drawn_ ||
        !chatRows::appendPushedRows(*list, chatData->getActivityChatData(kuaFuDbId), shown_, pushed, hooks))
        return bindChatList(scroll);
    if (scroll == Scroll::End && list->getItemCount() > 0) list->slideToEnd();
}

void UIActivityChat::onNameTap(engine::GameObject* cell) {
    auto* list = getCom<host::UIList>(kList);
    const p_chatMessage* m =
        list ? chatRows::messageOfCell(*list, chatData->getActivityChatData(kuaFuDbId), shown_, cell)
             : nullptr;
    if (!m) return;
    // Copied so that opening the card doesn't depend on a pointer into the chat data.
    const p_chatMessage sender = *m;
    UIHuodongPlayerInfo::openPlayerCard(sender.sendPlayerId, sender.sendServerId);
}

void UIActivityChat::onChatEvent(const EventParams& params) {
    // Every instance's push comes here: only one of this instance adds a row.
    const auto* pushed = std::any_cast<p_chatMessage>(&params);
    const std::size_t added = pushed && pushed->activityDbId == kuaFuDbId ? 1 : 0;
    // Cleared at once, so one successful send forces one scroll to the end, even if the player was
    // reading further up.
    if (isMySelfSend) {
        isMySelfSend = false;
        return syncList(added, Scroll::End);
    }
    const auto* list = getCom<host::UIList>(kList);
    // Measured before the new row is added, since afterwards the last row would no longer be last.
    // With 10 rows, index 9 counts as the end and index 8 keeps its place; a missing list or
    // negative index counts as the end.
    const bool atEnd =
        !list || list->viewIndex() < 0 || list->viewIndex() >= static_cast<int>(list->getItemCount()) - 1;
    syncList(added, atEnd ? Scroll::End : Scroll::Keep);
}

void UIActivityChat::onSendBtnClick() {
    auto* input = getCom<engine::InputField>(kInput);
    if (!input) return;
    // Checked before the input is touched, so a player below level 10 keeps the typed text.
    if (gameDataManager->getLevel() < kMinLevel) return alert(lang(30652));
    const std::string text = gameTools::deletedEmoji(gameTools::replaceShieldStr(input->text()));
    // The field is emptied before the check below, so text that the filters reduce to nothing is
    // removed as well as answered with the alert.
    input->setText("");
    if (text.empty()) return alert(lang(30445));
    std::weak_ptr<UIBase> weak = weak_from_this();
    const std::int64_t dbId = kuaFuDbId;
    auto onReply = [weak, dbId, text](const MsgData& data) {
        auto self = std::static_pointer_cast<UIActivityChat>(weak.lock());
        if (!self) return;
        if (data.result == 0) {
            // Set only while open; the row itself comes with the chat event, which uses up this
            // flag.
            if (self->isOpen()) self->isMySelfSend = true;
            return;
        }
        self->onSendReply(data, dbId, text);
    };
    // One handler serves both callbacks and tells success from failure by the result code. It
    // carries the id and text of the moment of sending, as the window may show another activity by
    // the time of the reply.
    gameTools::sendMsg(cs_chatSend(1, EChatMsgType::ActivityChat, text, gameDataManager->getId(), dbId),
                       onReply, onReply);
}

void UIActivityChat::onSendReply(const MsgData& data, std::int64_t dbId, const std::string& sent) {
    // Result 222 raises no alert: the text joins the local list like a sent message.
    if (data.result == kResultShadow) return addJiaMessage(dbId, sent);
    if (!chatRows::showMutedOrRefused(data)) alert(chatRows::errorText(data.result));
}

// Builds the message from the player's own data and puts it in the local chat data without sending
// anything.
void UIActivityChat::addJiaMessage(std::int64_t dbId, const std::string& text) {
    const GameDataManager& store = gameDataManager.get();
    p_chatMessage m;
    m.type = EChatMsgType::ActivityChat;
    m.sendName = store.getPlayerNickName();
    m.sendPlayerId = store.getId();
    m.sendTime = chatRules::nowMs();
    m.text = text;
    m.vip = static_cast<std::int16_t>(store.getPlayerVipLv());
    chatData->getActivityChatData(dbId).push_back(std::move(m));
    // The message is kept under the id it was sent to; a row is drawn only if the window is open
    // on that same activity.
    if (isOpen() && kuaFuDbId == dbId) syncList(1, Scroll::End);
}

}  // namespace game
