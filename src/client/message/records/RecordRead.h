#pragma once
// Helpers for the record readers: a list is a 16-bit count and that many elements. A failed
// buffer (short message, negative count) stops the list at once; the caller's final failed()
// check then drops the whole message.

#include "client/message/MsgData.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game::recordRead {

template <class T, class ReadOne>
std::vector<T> list(host::ByteBuffer& buffer, ReadOne&& readOne) {
    std::vector<T> out;
    const int count = buffer.ReadCount();
    if (buffer.failed()) return out;
    // Each element takes at least one byte, so a count beyond what is left is malformed; this also
    // keeps a hostile count from reserving memory the message cannot fill.
    if (static_cast<std::size_t>(count) > buffer.remaining()) {
        buffer.markFailed();
        return out;
    }
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count && !buffer.failed(); ++i) out.push_back(readOne(buffer));
    return out;
}

inline std::vector<std::int32_t> ints(host::ByteBuffer& buffer) {
    return list<std::int32_t>(buffer, [](host::ByteBuffer& b) { return b.ReadInt(); });
}
inline std::vector<std::int64_t> longs(host::ByteBuffer& buffer) {
    return list<std::int64_t>(buffer, [](host::ByteBuffer& b) { return b.ReadLong(); });
}
inline std::vector<std::int16_t> shorts(host::ByteBuffer& buffer) {
    return list<std::int16_t>(buffer, [](host::ByteBuffer& b) { return b.ReadShort(); });
}

// A reply decoder's frame: the result, then, only when it is 0, the fields `fill` reads.
template <class Reply, class Fill>
std::unique_ptr<MsgData> reply(host::ByteBuffer& buffer, Fill&& fill) {
    auto r = std::make_unique<Reply>();
    r->result = buffer.ReadShort();
    if (r->result == 0) fill(*r, buffer);
    return r;
}

}  // namespace game::recordRead
