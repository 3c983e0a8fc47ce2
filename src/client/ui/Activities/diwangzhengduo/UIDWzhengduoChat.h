#pragma once
// The camp war's chat: the own-server channel and the camp channel, whose rows carry the sender's
// camp before the name, over the chat store's lists; history pages on a channel's first showing
// in an opening and on each pull at the top; sending with the level gate, the repeat check and
// the reply codes; a tap on a name opening the sender's card; the block-list panel. Opened from
// the war's map.
//
// Each list row carries its message's position in the store's channel list and its sequence
// number: a tap reaches the message the row shows even when a page or the list's bound moved it.
// A push adds the rows of the new messages and reuses the cells of rows the bound dropped.
// One page request a channel at a time: a pull while one is on its way asks nothing.

#include "client/gameData/chat/chatData.h"
#include "client/message/MsgData.h"
#include "client/ui/UIBase.h"
#include "client/ui/chat/chatRows.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {
class UIList;
struct UIListItem;
}  // namespace host

namespace game {

class UIDWzhengduoChat final : public UIBase {
public:
    static constexpr int kOwnServer = 1;
    static constexpr int kCamp = 104;
    static constexpr std::int32_t kMinLevel = 20;

    void start(const OpenArgs& args) override;
    void onClear() override;

    // The channel shown: 1 own server, 104 camp.
    int chatType = kOwnServer;
    // A page of the channel arrived during this opening.
    bool hasgetBenfuChat = false, hasgetSysMsg = false;
    bool isMySlefSend = false;

    void selectTab(int channel);
    void onSendBtnClick();
    // Pulling the shown list down at its top: the next older page of its channel.
    void pullHistory();
    // Per frame: the pull gesture on the selected tab's list.
    void onFrame();

private:
    enum class Scroll { End, Keep };
    // Whether a list was drawn in this opening, how far its rows were brought up to date with
    // their channel, and the block list they skip.
    struct Shown {
        bool drawn = false;
        chatRows::ShownRows rows;
        std::vector<std::string> blocked;
    };
    static ChatList& listOf(int channel);
    static std::string listPath(int channel);
    void showTab();
    void requestPage(int channel);
    void drawList(int channel, Scroll scroll, std::optional<std::size_t> anchoredAt = std::nullopt);
    // The rows of messages pushed since the list was drawn; drawn whole when that cannot be told.
    void syncList(int channel, Scroll scroll);
    host::UIListItem* addRow(host::UIList& list, const chatRows::RowTag& tag, int channel);
    void drawRow(engine::GameObject& row, const p_chatMessage& m, int channel);
    // The message the row in `cell` shows, or null (logged) when the store no longer holds it.
    const p_chatMessage* messageOf(int channel, engine::GameObject* cell);
    void onNameTap(const p_chatMessage& m, int channel);
    void onSendReply(const MsgData& data, const std::string& text);
    void fakeMute(const std::string& text);
    void onChatEvent(const EventParams& params);
    void onClose();

    bool eventsRegistered_ = false;     // for this opening: a close drops the registrations
    bool pending_[2] = {false, false};  // a page of own server / camp on its way
    Shown shown_[2];                    // the own-server and camp lists' rows
};

}  // namespace game
