#pragma once
// Reading what a sandbox socket test receives about the player's means: the silver (30003) and
// gold (30004) pushes' new totals, the item push's (30006) one entry, and the item list's count
// of one item, each checked to be read whole.

#include "platform/host/ByteBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace test {

// The total a silver or gold push carries (after its reason).
inline std::int64_t pushedTotal(host::ByteBuffer b) {
    (void)b.ReadShort();
    const std::int64_t total = b.ReadLong();
    EXPECT_FALSE(b.failed());
    EXPECT_EQ(b.remaining(), 0u);
    return total;
}

// The one entry of an item push: the item, and its count signed (a loss below 0).
struct ItemChange {
    std::int32_t sid = 0;
    std::int32_t count = 0;
    bool operator==(const ItemChange&) const = default;
};
inline ItemChange pushedItem(host::ByteBuffer b) {
    const bool gained = b.ReadBoolean();
    EXPECT_EQ(b.ReadShort(), 1);
    ItemChange c;
    c.sid = b.ReadInt();
    c.count = b.ReadInt();
    if (!gained) c.count = -c.count;
    EXPECT_FALSE(b.failed());
    EXPECT_EQ(b.remaining(), 0u);
    return c;
}

inline std::ostream& operator<<(std::ostream& os, const ItemChange& c) {
    return os << "{" << c.sid << ", " << c.count << "}";
}

// The item list reply (4000/1) by item sid.
inline std::map<std::int32_t, std::int32_t> heldItems(host::ByteBuffer b) {
    std::map<std::int32_t, std::int32_t> held;
    for (std::int16_t n = b.ReadShort(), i = 0; i < n && !b.failed(); ++i) {
        const std::int32_t sid = b.ReadInt();
        held[sid] = b.ReadInt();
        (void)b.ReadLong();
        (void)b.ReadByte();
    }
    EXPECT_FALSE(b.failed());
    return held;
}

}  // namespace test
