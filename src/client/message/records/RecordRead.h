#pragma once
// Helpers for the few hand-written readers (records whose layout the declared fields cannot say):
// a list read by a reader of one element, and a reply's frame. A failed buffer (short message,
// negative count) stops the list at once; the caller's final failed() check then drops the whole
// message. Declared records are read by wire::read / wire::readList (client/message/Wire.h).

#include "client/message/MsgData.h"
#include "client/message/Wire.h"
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
    return wire::readList<std::int32_t>(buffer);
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
