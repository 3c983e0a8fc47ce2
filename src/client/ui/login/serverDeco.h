#pragma once
// The colour and status text of a server (the login window's current-server label and the
// server-list window's lines), and the server label "【<sort><30499><name>". A server's number
// (serverSortNumber) is read with the reply, below the windows.

#include "client/gameData/login/serverListReply.h"
#include "client/message/login/loginMsgs.h"

#include <string>

namespace game {

struct ServerDeco {
    std::string format;  // one "%s" for the text it colours
    std::string status;  // the state text
};

// The first matching row: down (grey, 30495), recommended (green, 30496), showState 0 (plain,
// empty), 1 (green, 30497), 2 (red, 30498), 3 (purple, 30623), anything else plain and empty.
ServerDeco getServerDeco(const ServerRecord& server);
// The format with its "%s" replaced by text (text taken literally, never as a format).
std::string applyDeco(const std::string& format, const std::string& text);
// "【" + sort + lang(30499) + name.
std::string serverLabel(const ServerRecord& server);

}  // namespace game
