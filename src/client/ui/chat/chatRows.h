#pragma once
// What the chat windows (the general one and the camp war's) share: the send reply's texts, a
// row's time and VIP badge, the message a fake mute shows to its sender alone, the scroll after a
// list is bound, the input counter and the block-list panel.

#include "client/gameData/chat/chatData.h"
#include "client/message/MsgData.h"
#include "client/message/chat/chatMsgs.h"
#include "platform/engine/GameObject.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class UIList;
struct UIListItem;
}  // namespace host

namespace game {
class UIBase;
}

namespace game::chatRows {

// The input takes this many characters; the block list holds at most this many players.
inline constexpr std::size_t kInputChars = 35;
inline constexpr std::size_t kMaxBlocked = 50;
// The title whose rows take the special background.
inline constexpr std::int32_t kTopTitle = 5635;

// The t_errorcode text of a code, else the generic failure text followed by the code.
std::string errorText(int code);
// The mute popup's text: the reason and when the mute ends.
std::string muteText(const ChatSendReply& reply);
// Result 34 of a send: the one-button popup with the reason and the end of the mute.
void showMuted(const MsgData& reply);
// A send refused with 34 shows the mute popup, 33 its toast; true when it was one of those.
bool showMutedOrRefused(const MsgData& reply);
// "<server number>  name   " for a line of the cross-server channels.
std::string crossServerName(const p_chatMessage& m);
// "n/35": the characters typed (every UTF-8 character one) and the limit.
std::string counterText(std::string_view typed);

// A row's time: the clock time of a message sent now or later, else how long ago it was sent,
// with lang(30174) ("ago") after an age text that does not already end in it.
std::string timeText(const p_chatMessage& m);
// The name of the palace title an outfit item carries (the t_palace row its fashionTitleID
// names); "" for no item (0 or less), an item without a title, or a row missing (logged, with
// `who` naming the caller).
std::string palaceTitleName(std::int32_t titleItem, std::string_view who);
// The same in the title style of a chat row; "" for none.
std::string titleText(std::int32_t titleItem);
// The VIP badge: shown with the sender's level sprite, or hidden.
void drawVip(engine::GameObject& row, const p_chatMessage& m, bool shown);

// The player's own message as the fake mute shows it to the player alone: the current channel,
// own name, id, VIP level and title, sent now, a new sequence number.
p_chatMessage ownMessage(int channel, const std::string& text, std::int64_t activityDbId = 0);

// A tap on a notice: a banquet notice (feature 121 open) closes the window and opens the banquet
// of its sender, an academy notice (feature 123 open) closes it and opens the academy; a closed
// feature shows its refusal, any other message does nothing.
void openNotice(UIBase& window, const p_chatMessage& m);

// After a list is bound: to its last row, or, when a page was merged while `before` rows were
// shown, to the last row of the page (never above row 1; the end with one row or fewer).
void scrollAfterBind(host::UIList& list, std::optional<std::size_t> before);
// The same after a page of history: before is the count of rows held before it, 0 for none.
void scrollAfterPage(host::UIList& list, std::size_t before);
// One frame of the pull for older messages on `list` (none: nothing pulls): while a finger holds
// its content below 250 (a list at its top rests at 421.6, so this is a pull past the top) the
// spinner shows and turns 5 degrees clockwise; otherwise it hides. True on the frame the finger
// lets go below 250: the caller asks for the next history page.
bool pullFrame(UIBase& window, host::UIList* list, std::string_view spinner);
// The input's limit and its counter, emptied.
void bindInput(UIBase& window, std::string_view input, std::string_view counter);

// The controls both chat windows lay out alike: the input (35 characters, its counter following
// each change) and the block-list button (`nodeWindow/btnBlacklist`) with the panel's clear-all
// and close buttons; `onPanelClosed` runs when the panel closes.
void bindInputAndBlockPanel(UIBase& window, std::string_view input, std::string_view counter,
                            std::string_view panel, std::function<void()> onPanelClosed);

// The block-list panel under `panel` (its txtCount and list): "n/50" and one row an entry with
// its number from 1, name, id and a remove button (removed, drawn again, toast 13421).
void bindBlockList(UIBase& window, std::string_view panel);

// A chat row's message: its position in the store's list counted from the head the rows were
// drawn whole with (so trimming the head moves no tag), and its sequence number.
struct RowTag {
    std::size_t serial = 0;
    std::optional<std::int64_t> gid;
};
// What a list's rows were last brought up to date with: the store list's size and newest
// sequence number, and the messages dropped from its head since the rows were drawn whole.
struct ShownRows {
    std::size_t size = 0;
    std::optional<std::int64_t> lastGid;
    std::size_t dropped = 0;
};
// The state of rows just drawn whole from `messages`.
ShownRows drawnWhole(const ChatList& messages);
// Where the message of that sequence number is now, searched from the end; none when gone.
std::optional<std::size_t> positionOf(const ChatList& messages, std::int64_t gid);

// How a window makes and draws the rows of a chat list: `skip` leaves a message out (a blocked
// sender), `add` makes a cell bound once (its taps read the row the cell shows at that moment),
// `draw` fills a cell for a message.
struct RowHooks {
    std::function<bool(const p_chatMessage&)> skip;
    std::function<host::UIListItem*(const RowTag&)> add;
    std::function<void(engine::GameObject&, const p_chatMessage&)> draw;
};
// Brings the rows up to date with `messages` after pushes: a row for each message after the
// newest shown, the cells of rows whose messages left the store's head reused for them (any
// left over go). False, with nothing changed, when the rows must be drawn whole instead: the
// newest shown message is no longer held or messages came at the head.
bool appendNewRows(host::UIList& list, const ChatList& messages, ShownRows& shown, const RowHooks& hooks);
// The same for a list whose messages carry no sequence number: the newest `pushed` messages are
// the ones appended since the rows were brought up to date. False, with nothing changed, when
// the sizes tell otherwise (messages came at the head, or went from it below the bound).
bool appendPushedRows(host::UIList& list, const ChatList& messages, ShownRows& shown, std::size_t pushed,
                      const RowHooks& hooks);
// The message of a row, found by its tag (by sequence number when it moved); null when gone.
const p_chatMessage* messageOfTag(const ChatList& messages, const ShownRows& shown, const RowTag& tag);
// The message of the row drawn in `cell`, or null when the cell or its message is gone.
const p_chatMessage* messageOfCell(host::UIList& list, const ChatList& messages, const ShownRows& shown,
                                   engine::GameObject* cell);

// The ids of the blocked players, and whether a message's sender is one.
std::vector<std::string> blockedIds();
bool isBlocked(const p_chatMessage& m);

}  // namespace game::chatRows
