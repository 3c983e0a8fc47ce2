#pragma once
// The chat window: own-server, system, cross-server and alliance tabs over the chat store's
// lists, history pages fetched on a channel's first showing in an opening and on each pull at the
// top, the input row with its sending rules (system tab, VIP-or-recharge gate, 5 s interval,
// filters, horn, repeat check) and the send reply's codes, a tap on a sender's name that opens
// that sender's card, and the block-list panel. One instance for the run: the channel shown last
// survives closing.

#include "client/gameData/chat/chatData.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace game {

class UIChat final : public UIBase {
public:
    void start(const OpenArgs& args) override;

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
    void onCrossOpenReply(bool open);
    void showChannel();
    void getHistory();
    // Rebinds the current channel's rows; `before` is the row count before a page was merged.
    void bindChatList(std::optional<std::size_t> before = std::nullopt);
    void bindSysMsgList();
    void drawRow(engine::GameObject& row, const p_chatMessage& m, bool system);
    void onNameTap(std::size_t position);
    void onTextTap(std::size_t position);
    void onSendReply(const MsgData& data);
    void onChatEvent(const EventParams& params);
    void onCardClosed(const EventParams& params);
    void refreshTabs();
    void refreshHorn();
    void tick();
    ChatList* currentList();

    bool eventsRegistered_ = false;
    bool started_ = false;  // the cross-server reply arrived in this opening
};

}  // namespace game
