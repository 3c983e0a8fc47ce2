// The sandbox server's confidantes over loopback: a gift's items and the energy pills taken from
// the bag (the item push before the reply), refused with nothing taken when too few are held, and
// bought energy that lets the next summon through.

#include "e2e/SandboxSocketTest.h"
#include "support/PurseFrames.h"

namespace {

class ConfidanteSandboxTest : public test::SandboxSocketTest {
protected:
    void SetUp() override {
        test::SandboxSocketTest::SetUp();
        createRole("confidante-host", "怜香人");
    }
    void gift(std::int32_t item, std::int32_t count) {
        host::ByteBuffer f;
        f.WriteInt(1201);
        f.WriteInt(item);
        f.WriteInt(count);
        ask(2000, 4, f);
    }
    void pills(std::int32_t count) {
        host::ByteBuffer f;
        f.WriteInt(count);
        ask(2000, 6, f);
    }
    // A summon with energy: the reply, then her totals.
    void summoned() {
        ask(2000, 1);
        (void)reply(2000, 1);
        (void)push(30025);
    }
};

TEST_F(ConfidanteSandboxTest, GiftsAndPillsComeFromTheBag) {
    gift(5910, 2);
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5910, -2}));
    host::ByteBuffer given = reply(2000, 4);
    EXPECT_EQ(given.ReadInt(), 1201);
    EXPECT_EQ(given.ReadLong(), 10) << "intimacy";
    EXPECT_EQ(given.ReadLong(), 20) << "charm";
    (void)push(30025);
    const struct {
        const char* what;
        std::int32_t item, count;
    } shortOf[] = {{"eleven of the ten left", 5910, 11}, {"a gift not held", 5912, 1}};
    for (const auto& c : shortOf) {
        SCOPED_TRACE(c.what);
        gift(c.item, c.count);
        (void)reply(2000, 4, 200);  // no push before it, no confidante push after it
    }

    summoned();
    ask(2000, 1);
    (void)reply(2000, 1, 9990);  // the one point of energy spent
    pills(1);
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5902, -1}));
    (void)reply(2000, 6);
    summoned();
    pills(2);
    (void)reply(2000, 6, 200);  // one left
    ask(2000, 1);
    (void)reply(2000, 1, 9990);

    host::ByteBuffer energy;
    energy.WriteInt(26);
    energy.WriteInt(5902);
    energy.WriteLong(1201);
    energy.WriteInt(1);
    ask(7800, 3, energy);
    EXPECT_EQ(test::pushedTotal(push(30004)), 8868);
    (void)reply(7800, 3);
    summoned();

    ask(4000, 1);
    const auto held = test::heldItems(reply(4000, 1));
    EXPECT_EQ(held.at(5910), 10);
    EXPECT_EQ(held.at(5902), 1);
}

}  // namespace
