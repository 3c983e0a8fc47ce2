#pragma once
// Helpers for the record readers: a list is a 16-bit count and that many elements. A failed
// buffer (short message, negative count) stops the list at once; the caller's final failed()
// check then drops the whole message.

#include "client/message/MsgData.h"
#include "platform/host/ByteBuffer.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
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

// A big-endian number of sizeof(U) bytes at p (one load and, on a little-endian machine, one swap).
template <class U>
U loadBE(const std::uint8_t* p) {
    static_assert(sizeof(U) == 2 || sizeof(U) == 4 || sizeof(U) == 8);
    U v;
    std::memcpy(&v, p, sizeof(U));
    if constexpr (std::endian::native == std::endian::little) {
        if constexpr (sizeof(U) == 8)
            v = __builtin_bswap64(v);
        else if constexpr (sizeof(U) == 4)
            v = __builtin_bswap32(v);
        else
            v = __builtin_bswap16(v);
    }
    return v;
}

template <class T>
using WireUnsigned = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                        std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;

// A run of fixed-width fields taken as one block (ByteBuffer::ReadRaw checks its size once); the
// fields are then read in order without a check each.
class FixedFields {
public:
    explicit FixedFields(const std::uint8_t* p) : p_(p) {}
    std::int32_t int32() { return static_cast<std::int32_t>(next<std::uint32_t>()); }
    std::int64_t int64() { return static_cast<std::int64_t>(next<std::uint64_t>()); }

private:
    template <class U>
    U next() {
        const U v = loadBE<U>(p_);
        p_ += sizeof(U);
        return v;
    }
    const std::uint8_t* p_;
};

// A list of numbers: one size check for the whole list, then the elements straight from the
// message's bytes (most replies carry several such lists, most of them empty).
template <class T>
std::vector<T> numbers(host::ByteBuffer& buffer) {
    const int count = buffer.ReadCount();
    if (count <= 0) return {};
    const auto n = static_cast<std::size_t>(count);
    const std::uint8_t* p = buffer.ReadRaw(n * sizeof(T));
    if (!p) return {};
    std::vector<T> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<T>(loadBE<WireUnsigned<T>>(p + i * sizeof(T)));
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
