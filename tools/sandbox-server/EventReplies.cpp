#include "EventReplies.h"

#include <cstdint>

namespace sandbox {

namespace {
// 1910: the laundry house's seats and early recall.
constexpr std::int32_t kRunning[] = {1900, 1910, 1914};
}  // namespace

std::optional<Bytes> eventParameterReply(Request& r) {
    if (r.block != 1800 || r.command != 56) return std::nullopt;
    const std::int32_t sid = r.fields.ReadInt();
    if (r.fields.failed() || r.fields.remaining() != 0) return beginReply(r, result::kMalformed).bytes();
    bool running = false;
    for (const std::int32_t s : kRunning) running = running || s == sid;
    host::ByteBuffer out = beginReply(r, result::kOk);
    out.WriteBoolean(running);
    out.WriteUTF(running ? "2" : "");
    return out.bytes();
}

}  // namespace sandbox
