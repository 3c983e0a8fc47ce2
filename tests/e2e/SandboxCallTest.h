#pragma once
// A sandbox test on one raw game connection that reads what each request brought: the gold
// (30004), item (30006) and state (30014) pushes before the reply, in order, and the reply after
// its result; and the bag as the item list (4000/1) reports it.

#include "client/message/Wire.h"
#include "e2e/SandboxSocketTest.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace test {

using Items = std::vector<std::pair<std::int32_t, std::int32_t>>;
using Gold = std::vector<std::pair<int, std::int64_t>>;  // reason, new total
using ItemPushes = std::vector<std::pair<bool, Items>>;  // gain, items

// A reply's fields after its result, read as the client's record of it.
template <class T>
T fieldsOf(host::ByteBuffer b) {
    T out;
    game::wire::detail::readFields<T, 0>(b, out);
    EXPECT_FALSE(b.failed());
    return out;
}

// What one request brought: its pushes by kind, in order, and its result.
struct Seen {
    std::vector<std::int64_t> silver;                // new totals
    std::vector<std::pair<int, std::int64_t>> gold;  // reason, new total
    std::vector<std::pair<bool, Items>> items;       // gain, items
    std::vector<std::pair<std::int32_t, std::int32_t>> states;
    int otherPushes = 0;
    std::int16_t result = -1;
    host::ByteBuffer reply;  // after the result
};

class SandboxCallTest : public SandboxSocketTest {
protected:
    Seen call(int block, int command, const host::ByteBuffer& fields = {}) {
        ask(block, command, fields);
        return collect(block, command);
    }
    // Reads the pushes and the reply of the last request.
    Seen collect(int block, int command) {
        Seen seen;
        for (;;) {
            const std::optional<Bytes> frame = socket.readFrame();
            EXPECT_TRUE(frame) << "no reply to " << block << "/" << command;
            if (!frame) return seen;
            host::ByteBuffer b(*frame);
            const int id = static_cast<std::uint16_t>(b.ReadShort());
            if (id < 30000) {
                const Bytes head = replyHead(block, uid, command, 0);
                EXPECT_TRUE(frame->size() >= head.size() &&
                            std::equal(head.begin(), head.end() - 2, frame->begin()))
                    << "reply of " << block << "/" << command;
                for (int i = 0; i < 4; ++i) (void)b.ReadShort();  // unique id (2), reserved, command
                seen.result = b.ReadShort();
                seen.reply = std::move(b);
                return seen;
            }
            (void)b.ReadShort();  // command type
            if (id == 30003) {
                (void)b.ReadShort();  // reason
                seen.silver.push_back(b.ReadLong());
            } else if (id == 30004) {
                const int reason = b.ReadShort();
                seen.gold.emplace_back(reason, b.ReadLong());
            } else if (id == 30006) {
                const bool gain = b.ReadBoolean();
                Items list;
                const int n = b.ReadShort();
                for (int i = 0; i < n && !b.failed(); ++i) {
                    const std::int32_t sid = b.ReadInt();
                    list.emplace_back(sid, b.ReadInt());
                }
                seen.items.emplace_back(gain, list);
            } else if (id == 30014) {
                const std::int32_t key = b.ReadInt();
                seen.states.emplace_back(key, b.ReadInt());
            } else {
                ++seen.otherPushes;
            }
        }
    }
    // The bag as the item list reports it.
    std::map<std::int32_t, std::int32_t> bag() {
        Seen seen = call(4000, 1);
        std::map<std::int32_t, std::int32_t> out;
        const int n = seen.reply.ReadShort();
        for (int i = 0; i < n && !seen.reply.failed(); ++i) {
            const std::int32_t sid = seen.reply.ReadInt();
            out[sid] = seen.reply.ReadInt();
            (void)seen.reply.ReadLong();
            (void)seen.reply.ReadByte();
        }
        return out;
    }
    std::int32_t held(std::int32_t sid) {
        const auto b = bag();
        const auto it = b.find(sid);
        return it == b.end() ? 0 : it->second;
    }
    static host::ByteBuffer shortField(std::int16_t v) {
        host::ByteBuffer f;
        f.WriteShort(v);
        return f;
    }
    static host::ByteBuffer intField(std::int32_t v) {
        host::ByteBuffer f;
        f.WriteInt(v);
        return f;
    }
    static host::ByteBuffer twoInts(std::int32_t a, std::int32_t b) {
        host::ByteBuffer f;
        f.WriteInt(a);
        f.WriteInt(b);
        return f;
    }
    // Orders the product and charges it on the own channel; the charge's pushes.
    Seen recharge(std::int32_t sid) {
        Seen order = call(1900, 3, intField(sid));
        EXPECT_EQ(order.result, 0);
        return call(1900, 2, intField(sid));
    }
    // A control line's answer; the pushes it sends to this connection are read as `pushes`.
    void control(const std::string& line, const std::string& answer, int pushes = 1) {
        EXPECT_EQ(server.control(line), answer);
        for (int i = 0; i < pushes; ++i) (void)socket.readFrame();
    }
    static void nothingMoved(const Seen& s) {
        EXPECT_TRUE(s.gold.empty());
        EXPECT_TRUE(s.items.empty());
        EXPECT_TRUE(s.states.empty());
    }
};

}  // namespace test
