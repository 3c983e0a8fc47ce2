#pragma once
// The sandbox's camp war chat (block 7200): sends on the camp channel (104) and the camp pages
// (command 7, reply 7207). A send is answered with the scripted result (0 unless the control
// command `campchat` set 33, 34, 36, 210 or 222); a player who has not signed up for the war is
// refused with 36. An accepted line comes back to its sender as push 30001 of channel 104 with
// the sender's camp in activityDbId, and joins the camp's history. Pages hand out the newest
// three lines older than the asked time, oldest first, so paging ends with an empty page.

#include "ChatLine.h"
#include "Protocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

namespace campchat {
inline constexpr std::int16_t kChannel = 104;
inline constexpr std::int16_t kClosed = 36;  // not in the war: the camp channel is shut
}  // namespace campchat

class CampChatReplies {
public:
    CampChatReplies();
    // Block 7200: the camp page, or a send on the camp channel (its channel read ahead).
    static bool serves(const Request& r);
    // campID: the sender's camp in the war, 0 when not signed up.
    std::optional<Bytes> answer(std::int64_t roleId, const std::string& roleName, std::int32_t campID,
                                Request& r, std::int64_t nowMs, std::vector<Bytes>& pushes);
    // Control: the result later camp sends are answered with (0, 33, 34, 36, 210 or 222).
    bool setSendResult(std::int16_t result);

private:
    std::optional<Bytes> send(std::int64_t roleId, const std::string& roleName, std::int32_t campID,
                              Request& r, std::int64_t nowMs, std::vector<Bytes>& pushes);
    std::optional<Bytes> page(Request& r) const;

    std::int16_t sendResult_ = 0;
    std::vector<ChatLine> history_;  // oldest first
};

}  // namespace sandbox
