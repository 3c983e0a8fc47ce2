#pragma once
// Expected wire bytes written out by hand: big-endian numbers of a given width, texts with their
// 16-bit byte length, and pieces joined in order.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace alliancetest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
inline Bytes be(std::uint64_t v, int n) {
    Bytes out;
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return out;
}
inline Bytes utf(const std::string& s) {
    return cat({be(s.size(), 2), Bytes(s.begin(), s.end())});
}

// A request of block 8100 as it goes on the wire: the block twice, the unique id, the command.
inline Bytes allianceRequest(std::int32_t uniqueId, std::uint16_t command, const Bytes& fields) {
    return cat(
        {{0x1F, 0xA4, 0x1F, 0xA4}, be(static_cast<std::uint32_t>(uniqueId), 4), be(command, 2), fields});
}

}  // namespace alliancetest
