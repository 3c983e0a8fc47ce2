#pragma once
// The chat of one cross-server activity instance (channel 101, keyed by the instance's DB id) on
// the chat layout with a single tab: every opening asks one history page and lands on the boundary
// between that page and what was shown; a push adds its row (the cells of rows the list's bound
// dropped are reused), scrolled to the end after the player's own send or when the list stood at
// its end, else keeping the row read; the send button's
// checks (level 10, banned words, emoji, empty text) and reply codes; a tap on a name opens the
// sender's card. The contest's chat (UIJuediChat) is this window dressed as the cross-server tab,
// chosen through the virtual hooks below.
//
// Open arguments: (std::int64_t kuaFuDbId).

#include "client/gameData/chat/chatData.h"
#include "client/ui/UIBase.h"
#include "client/ui/chat/chatRows.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class UIActivityChat : public UIBase {
public:
    void start(const OpenArgs& args) override;

    std::int64_t kuaFuDbId = 0;
    // Set by an accepted send, cleared by the next activity chat push.
    bool isMySelfSend = false;

    void onSendBtnClick();

protected:
    // The chat layout's tab shown, labelled and selected: the own-server tab.
    virtual std::string_view shownTab() const;
    // The title over a row: the palace title whose row has the title id itself; none for -1.
    virtual std::string rowTitle(const p_chatMessage& m) const;
    // Whether a banquet notice (type 100) is drawn as one: no VIP icon, its text underlined.
    virtual bool drawsBanquetNotice() const { return true; }

private:
    enum class Scroll { End, Keep, Page };
    void getHistory();
    void bindChatList(Scroll scroll, std::size_t before = 0);
    // The rows of the `pushed` messages appended to the instance's list since the rows were
    // brought up to date; drawn whole when that cannot be told.
    void syncList(std::size_t pushed, Scroll scroll);
    void drawRow(engine::GameObject& row, const p_chatMessage& m);
    void onNameTap(engine::GameObject* cell);
    void onChatEvent(const EventParams& params);
    void onSendReply(const MsgData& data, std::int64_t dbId, const std::string& sent);
    // The fake mute: the line shown to its sender alone, at the end of the instance's list.
    void addJiaMessage(std::int64_t dbId, const std::string& text);

    bool drawn_ = false;  // the rows were drawn whole in this opening
    chatRows::ShownRows shown_;
};

}  // namespace game
