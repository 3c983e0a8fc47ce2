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

// A list of numbers: one size check for the whole list, then the elements in place (most replies
// carry several such lists, most of them empty).
template <class T>
std::vector<T> numbers(host::ByteBuffer& buffer) {
    const int count = buffer.ReadCount();
    if (count <= 0) return {};
    if (static_cast<std::size_t>(count) * sizeof(T) > buffer.remaining()) {
        buffer.markFailed();
        return {};
    }
    std::vector<T> out(static_cast<std::size_t>(count));
    for (T& v : out) {
        if constexpr (sizeof(T) == 8)
            v = buffer.ReadLong();
        else if constexpr (sizeof(T) == 4)
            v = buffer.ReadInt();
        else
            v = buffer.ReadShort();
    }
    return out;
}

inline std::vector<std::int32_t> ints(host::ByteBuffer& buffer) {
    return numbers<std::int32_t>(buffer);
}
inline std::vector<std::int64_t> longs(host::ByteBuffer& buffer) {
    return numbers<std::int64_t>(buffer);
}
inline std::vector<std::int16_t> shorts(host::ByteBuffer& buffer) {
    return numbers<std::int16_t>(buffer);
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
