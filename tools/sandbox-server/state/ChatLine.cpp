/*
 * Maps a ChatLine onto the client's p_chatMessage and writes it alone, as a history page or as
 * push 30001. The three writers share one mapping, so a line reads the same live and in history.
 */
#include "ChatLine.h"

#include "client/message/chat/chatMsgs.h"

namespace sandbox {

namespace {

// A field added to ChatLine reaches the client only once it is copied here.
game::p_chatMessage chatMessage(const ChatLine& line) {
    game::p_chatMessage m;
    m.type = line.type;
    m.sendName = line.name;
    m.sendPlayerId = line.playerId;
    m.sendHead = line.head;
    m.sendTime = line.sendTime;
    m.text = line.text;
    m.vip = line.vip;
    m.activityDbId = line.activityDbId;
    m.sendServerId = line.serverId;
    m.sendServerSortId = line.serverSort;
    m.titleId = line.titleId;
    return m;
}

}  // namespace

void writeChatLine(host::ByteBuffer& out, const ChatLine& line) {
    game::wire::write(out, chatMessage(line));
}

void writeChatPage(host::ByteBuffer& out, std::vector<ChatLine>::const_iterator first,
                   std::vector<ChatLine>::const_iterator last) {
    game::sc_GET_OFFLINE_MESSAGE page;
    // Keeps the caller's order; an empty range still writes a page, with an empty list.
    for (auto it = first; it != last; ++it) page.list.push_back(chatMessage(*it));
    game::wire::writeFields(out, page);
}

Bytes chatLinePush(const ChatLine& line) {
    return pushOf(30001, chatMessage(line));
}

}  // namespace sandbox
