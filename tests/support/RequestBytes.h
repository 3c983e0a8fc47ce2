#pragma once
// The bytes a request body holds: the block id twice, the unique id, the command type as a Short,
// then each field as a big-endian number of its width (1, 2, 4 or 8 bytes).

#include <cstdint>
#include <utility>
#include <vector>

namespace test {

// A field's value and its width in bytes.
using WireField = std::pair<std::int64_t, int>;

inline void putBigEndian(std::vector<std::uint8_t>& out, std::int64_t v, int width) {
    for (int i = width - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF));
}

inline std::vector<std::uint8_t> requestBytes(int block, int uniqueId, int command,
                                              const std::vector<WireField>& fields) {
    std::vector<std::uint8_t> out;
    putBigEndian(out, block, 2);
    putBigEndian(out, block, 2);
    putBigEndian(out, uniqueId, 4);
    putBigEndian(out, command, 2);
    for (const auto& [value, width] : fields) putBigEndian(out, value, width);
    return out;
}

}  // namespace test
