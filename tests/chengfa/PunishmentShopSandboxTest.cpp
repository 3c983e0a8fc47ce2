// The sandbox's punishment shop pays from the purse: its gold wares take the role's gold and its
// silver wares the silver, each with the total pushed, and a purchase the role cannot pay is
// refused with 17 and changes nothing. The wares go to the bag, and a punishment takes them
// from it: more than are held is refused with 200.

#include "e2e/SandboxSocketTest.h"

#include <cstdint>

namespace test {
namespace {

class PunishmentShopSandbox : public SandboxSocketTest {
protected:
    void SetUp() override {
        SandboxSocketTest::SetUp();
        createRole("punish-shop", "铁面判官");
    }
    static host::ByteBuffer fields(std::int32_t item, std::int32_t count) {
        host::ByteBuffer f;
        f.WriteInt(1);  // punishment 1
        f.WriteInt(item);
        f.WriteInt(count);
        return f;
    }
    // The total a money (30003) or gold (30004) push carries.
    std::int64_t total(int pushId) {
        host::ByteBuffer b = push(pushId);
        (void)b.ReadShort();
        return b.ReadLong();
    }
    // An item push: gained or used, and the one (sid, count) it names.
    void itemPush(bool gained, std::int32_t sid, std::int32_t count) {
        host::ByteBuffer b = push(30006);
        EXPECT_EQ(b.ReadBoolean(), gained);
        EXPECT_EQ(b.ReadShort(), 1);
        EXPECT_EQ(b.ReadInt(), sid);
        EXPECT_EQ(b.ReadInt(), count);
    }
};

TEST_F(PunishmentShopSandbox, WaresArePaidFromThePurseAndPunishmentsTakeTheWaresFromTheBag) {
    // Nine of item 241 cost 9,000 gold of the 8,888 held: refused, nothing pushed.
    ask(1800, 7, fields(241, 9));
    EXPECT_EQ(reply(1800, 7, 17).remaining(), 0u);

    ask(1800, 7, fields(241, 2));
    EXPECT_EQ(total(30004), 8888 - 2000);
    itemPush(true, 241, 2);
    (void)reply(1800, 7);

    ask(1800, 7, fields(240, 1));
    EXPECT_EQ(total(30003), 123'456'789 - 200'000) << "a silver ware takes the silver";
    itemPush(true, 240, 1);
    (void)reply(1800, 7);

    // Two of item 241 are held: three are refused, two punish (6 points each).
    ask(1800, 3, fields(241, 3));
    EXPECT_EQ(reply(1800, 3, 200).remaining(), 0u);
    ask(1800, 3, fields(241, 2));
    itemPush(false, 241, 2);
    host::ByteBuffer hit = reply(1800, 3);
    EXPECT_EQ(hit.ReadLong(), 12'000) << "damage";
    EXPECT_EQ(hit.ReadLong(), 500'000 - 12'000) << "the pool left";
    EXPECT_EQ(hit.ReadLong(), 12) << "rank score";
    ask(1800, 3, fields(241, 1));
    EXPECT_EQ(reply(1800, 3, 200).remaining(), 0u) << "none left in the bag";
}

}  // namespace
}  // namespace test
