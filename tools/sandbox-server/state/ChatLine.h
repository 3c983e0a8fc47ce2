#pragma once
// One chat line as the chat's pushes (30001) and history pages carry it. The chat, the activity
// chat, the camp chat and the academy's notices all write their lines in this shape.

#include "Protocol.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

struct ChatLine {
    std::int16_t type = 0;
    std::string name;
    std::int64_t playerId = 0;
    std::string head;
    std::int64_t sendTime = 0;
    std::string text;
    std::int16_t vip = 0;
    std::int64_t activityDbId = 0;
    std::int32_t serverId = 0;
    std::int32_t serverSort = 0;
    std::int32_t titleId = 0;
};

// One message, as the chat pushes carry it.
void writeChatLine(host::ByteBuffer& out, const ChatLine& line);
// A page of history (7202 to 7207): the reply's fields, the lines from first to last.
void writeChatPage(host::ByteBuffer& out, std::vector<ChatLine>::const_iterator first,
                   std::vector<ChatLine>::const_iterator last);
// Push 30001 (sc_broadcast_chat): the one message.
Bytes chatLinePush(const ChatLine& line);

}  // namespace sandbox
