#pragma once
// The sandbox's activity chat history (block 7200, command 5: an activity instance's DB id and a
// time in milliseconds). Every instance has the same scripted conversation between two servers,
// five lines ending at kActivityChatEnd; a page hands out the newest three lines older than the
// asked time, oldest first, each carrying the asked DB id, so paging ends with an empty page. The
// chat sends of an instance are ChatReplies' (pushed back as 30001 with their DB id).

#include "Protocol.h"

#include <cstdint>
#include <optional>

namespace sandbox {

// The send time of the newest scripted line.
inline constexpr std::int64_t kActivityChatEnd = 1'798'000'000'000;

class ActivityChatReplies {
public:
    static bool serves(const Request& r);
    static std::optional<Bytes> answer(Request& r);
};

}  // namespace sandbox
