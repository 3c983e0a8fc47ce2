#pragma once
// What the chat windows (the main chat and the activity chats) draw alike: a message's age, the
// cross-server name line, the mute prompt, the text of an error code, the input with its
// character counter and the scroll after a history page.

#include "client/message/ProtocolManager.h"
#include "client/message/chat/chatMsgs.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace host {
class UIList;
}

namespace game {

class UIBase;

namespace chatRows {

// The chat input's length in characters.
inline constexpr std::size_t kInputChars = 35;

// Sent today or later: the clock time "%H:%M:%S"; older: how long ago, then lang(30174).
std::string ageText(const p_chatMessage& m);
// The area number through lang(15413), two spaces, the name, three spaces.
std::string crossServerName(const p_chatMessage& m);
// The muted reply's prompt: its reason, lang(30176), the end of the mute in lang(30531)'s format.
std::string muteText(const ChatSendReply& reply);
// The send replies every chat window answers alike: 34 (the mute prompt) and 33 (lang(30177)).
// Whether the reply was one of them.
bool showMutedOrRefused(const MsgData& reply);
// The error code's text, or lang(30019) followed by the code when the table has none.
std::string errorText(int code);
// Limits the input to kInputChars characters, empties it and keeps the counter "n/35" current.
void bindInput(UIBase& window, std::string_view input, std::string_view counter);
// After a history page: with `before` rows shown until then, the list lands on the page's last
// row (row N - before - 1, never above row 1); with a single row, or nothing shown before, at its
// end. Nothing for an empty list.
void scrollAfterPage(host::UIList& list, std::size_t before);

}  // namespace chatRows
}  // namespace game
