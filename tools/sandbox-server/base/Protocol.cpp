/*
 * Reads a request's header and writes the headers of replies and pushes, so callers only handle
 * the fields behind them. A parsed request keeps its buffer just past the header, and a reply
 * copies block, unique id and command from it, which lets the client match the two.
 */
#include "Protocol.h"

namespace sandbox {

std::optional<Request> parseRequest(const Bytes& body) {
    Request r;
    r.fields = host::ByteBuffer(body);
    host::ByteBuffer& b = r.fields;
    r.block = b.ReadShort();
    r.blockAgain = b.ReadShort();
    r.uniqueId = b.ReadInt();
    r.command = r.block == kChatBlock ? b.ReadByte() : b.ReadShort();
    // One check covers all four reads above, so a header cut short anywhere is refused here.
    if (b.failed()) return std::nullopt;
    return r;
}

host::ByteBuffer beginReply(const Request& request, std::int16_t resultCode) {
    host::ByteBuffer out;
    out.WriteShort(static_cast<std::int16_t>(request.block));
    out.WriteInt(request.uniqueId);
    out.WriteShort(0);
    out.WriteShort(static_cast<std::int16_t>(request.command));
    out.WriteShort(resultCode);
    return out;
}

host::ByteBuffer beginPush(int pushId, int command) {
    host::ByteBuffer out;
    out.WriteShort(static_cast<std::int16_t>(pushId));
    out.WriteShort(static_cast<std::int16_t>(command));
    return out;
}

Bytes frame(const Bytes& body) {
    Bytes out;
    out.reserve(body.size() + 4);
    const auto n = static_cast<std::uint32_t>(body.size());
    // Writes the highest byte first: a body of 300 bytes gets the prefix 0, 0, 1, 44.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(n >> shift));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace sandbox
