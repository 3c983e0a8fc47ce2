// The sandbox server's hero hall hand-ins over loopback: the items handed in are the bag's, taken
// by the item push before the reply and gone from the item list; a hand-in of more than the bag
// holds is refused with 200 and takes nothing; handing in all takes every hand-in item held in
// one push, and the hall's points, progress and pool follow.

#include "e2e/SandboxSocketTest.h"

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class HeroHallSandboxTest : public test::SandboxSocketTest {
protected:
    void joinAnAlliance() {
        createRole("hero-hall", "英雄殿主");
        ASSERT_EQ(server.control("alliance join"), "ok alliance join 1");
        (void)push(30037);
    }
    void askHandIn(std::int32_t sid, std::int32_t count) {
        host::ByteBuffer f;
        f.WriteInt(sid);
        f.WriteInt(count);
        ask(2800, 5, f);
    }
    static void whole(host::ByteBuffer& b) {
        EXPECT_FALSE(b.failed());
        EXPECT_EQ(b.remaining(), 0u);
    }
    // The item list's counts of the hand-in items by sid.
    std::map<std::int32_t, std::int32_t> handIns() {
        ask(4000, 1);
        host::ByteBuffer items = reply(4000, 1);
        std::map<std::int32_t, std::int32_t> out;
        for (std::int16_t n = items.ReadShort(), i = 0; i < n && !items.failed(); ++i) {
            const std::int32_t sid = items.ReadInt();
            const std::int32_t count = items.ReadInt();
            if (sid >= 6001 && sid <= 6013) out[sid] = count;
            (void)items.ReadLong();
            (void)items.ReadByte();
        }
        EXPECT_EQ(items.ReadShort(), 0) << "no equipment";
        whole(items);
        return out;
    }
    // The hall's level, build progress and merit points.
    std::tuple<std::int32_t, std::int64_t, std::int32_t> hall() {
        ask(2800, 1);
        host::ByteBuffer b = reply(2800, 1);
        const std::int32_t level = b.ReadInt();
        const std::int64_t exp = b.ReadLong();
        const std::int32_t point = b.ReadInt();
        return {level, exp, point};
    }
    std::map<std::int32_t, std::int32_t> pool() {
        ask(2800, 4);
        host::ByteBuffer b = reply(2800, 4);
        std::map<std::int32_t, std::int32_t> out;
        for (std::int16_t n = b.ReadShort(), i = 0; i < n && !b.failed(); ++i) {
            const std::int32_t sid = b.ReadInt();
            out[sid] = b.ReadInt();
        }
        whole(b);
        return out;
    }
};

using Counts = std::map<std::int32_t, std::int32_t>;
using Hall = std::tuple<std::int32_t, std::int64_t, std::int32_t>;

TEST_F(HeroHallSandboxTest, AHandInTakesTheItemsFromTheBagAndMoreThanHeldIsRefusedWith200) {
    joinAnAlliance();
    EXPECT_EQ(handIns(), (Counts{{6001, 5}, {6002, 3}, {6003, 1}, {6011, 2}, {6012, 4}}));
    EXPECT_EQ(hall(), (Hall{3, 250, 2300}));

    askHandIn(6001, 3);
    EXPECT_EQ(pushedItems(), (ItemPush{false, {{6001, 3}}}));
    reply(2800, 5);
    EXPECT_EQ(handIns(), (Counts{{6001, 2}, {6002, 3}, {6003, 1}, {6011, 2}, {6012, 4}}));
    EXPECT_EQ(hall(), (Hall{3, 280, 2303})) << "a point and ten progress a unit";

    // Refused: each answered at once with no push, the bag and the hall as they were.
    struct Refusal {
        std::int32_t sid, count;
        std::int16_t code;
    };
    for (const Refusal& c : {Refusal{6003, 2, 200}, Refusal{6013, 1, 200}, Refusal{6001, 3, 200},
                             Refusal{5960, 1, 9990}, Refusal{6002, 0, 9990}}) {
        SCOPED_TRACE(c.sid);
        askHandIn(c.sid, c.count);
        reply(2800, 5, c.code);
    }
    EXPECT_EQ(handIns(), (Counts{{6001, 2}, {6002, 3}, {6003, 1}, {6011, 2}, {6012, 4}}));
    EXPECT_EQ(hall(), (Hall{3, 280, 2303}));

    // All: every hand-in item held in one push; a second finds none and sends nothing.
    ask(2800, 6);
    EXPECT_EQ(pushedItems(), (ItemPush{false, {{6001, 2}, {6002, 3}, {6003, 1}, {6011, 2}, {6012, 4}}}));
    reply(2800, 6);
    EXPECT_EQ(handIns(), Counts{});
    EXPECT_EQ(hall(), (Hall{3, 550, 2354}));
    ask(2800, 6);
    reply(2800, 6);
    EXPECT_EQ(pool(), (Counts{{6001, 18008}, {6002, 123}, {6003, 1}, {6011, 2}, {6012, 6016}}));
    askHandIn(6001, 1);
    reply(2800, 5, 200);
}

}  // namespace
