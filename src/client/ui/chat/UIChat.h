#pragma once
// The chat window: own-server, system, cross-server and alliance tabs over the chat store's
// lists, history pages fetched on a channel's first showing in an opening and on each pull at the
// top, the input row with its sending rules (system tab, VIP-or-recharge gate, 5 s interval,
// filters, horn, repeat check) and the send reply's codes, a tap on a sender's name that opens
// that sender's card, and the block-list panel. One instance for the run: the channel shown last
// survives closing.

#include "client/gameData/chat/chatData.h"
#include "client/ui/UIBase.h"
#include "client/ui/chat/chatRows.h"
#include "platform/engine/Engine.h"

namespace host {
class UIList;
struct UIListItem;
}  // namespace host

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class UIChat final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // The channel shown: 1 own server, 5 system, 102 cross-server, 2 alliance.
    int chatType = 1;
    bool isKuafuOpen = false;
    bool hasgetBenfuChat = false, hasgetLianMeng = false, hasgetKufu = false;
    bool isMySlefSend = false;
    double ChatTime = 5.0;
    bool Canchat = true;

    void selectChannel(int type);
    void onSendBtnClick();
    // Pulling the list down at its top: the next older page of the current channel.
    void pullHistory();
    // A locally made message of the current channel, shown as if sent.
    void addJiaMessage(const std::string& text);

private:
    enum class Scroll { End, Keep };
    // What a list's rows stand for: the channel (0 none), how far they were brought up to date
    // with its store list, and the block list they skip.
    struct Shown {
        int channel = 0;
        chatRows::ShownRows rows;
        std::vector<std::string> blocked;
    };

    void onCrossOpenReply(bool open);
    void showChannel();
    void getHistory();
    // Draws the current channel's rows whole; `before` is the row count before a page was merged.
    void bindChatList(std::optional<std::size_t> before = std::nullopt, Scroll scroll = Scroll::End);
    void bindSysMsgList();
    // Brings the shown list up to date with its store list: rows for the messages that came,
    // the rows of messages the store dropped from its head reused for them; drawn whole when
    // the rows stand for another channel or block list.
    void syncList(bool system, Scroll scroll);
    void drawWhole(host::UIList& list, const ChatList& messages, Shown& shown, bool system);
    host::UIListItem* addRow(host::UIList& list, const chatRows::RowTag& tag, bool system);
    void drawRow(engine::GameObject& row, const p_chatMessage& m, bool system);
    // The message of the row drawn in `cell` of the chat list, or null (logged) when gone.
    const p_chatMessage* messageOfRow(engine::GameObject* cell);
    void onNameTap(const p_chatMessage& m);
    void onTextTap(const p_chatMessage& m);
    void onSendReply(const MsgData& data);
    void onChatEvent(const EventParams& params);
    void onCardClosed(const EventParams& params);
    void refreshTabs();
    void refreshHorn();
    void tick();
    ChatList* currentList();

    bool eventsRegistered_ = false;  // for this opening: a close drops the registrations
    bool started_ = false;           // the cross-server reply arrived in this opening
    Shown shownChat_, shownSys_;
    engine::Vec3 allianceTabAt_{};  // the alliance tab's place in this opening's layout
};

}  // namespace game
