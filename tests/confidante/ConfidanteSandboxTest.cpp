// The sandbox server's confidantes over loopback: a gift's items and the energy pills taken from
// the bag (the item push before the reply), refused with nothing taken when too few are held,
// bought energy that lets the next summon through, and the laundry house's seats and early recall
// paid in gold at twice the table's price while its event runs.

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

TEST_F(ConfidanteSandboxTest, LaundrySeatsAndAnEarlyRecallCostTheEventsPrice) {
    ask(2400, 2);  // the third seat: 200 x 2
    EXPECT_EQ(test::pushedTotal(push(30004)), 8488);
    (void)reply(2400, 2);
    ask(2400, 2);  // the fourth: 500 x 2
    EXPECT_EQ(test::pushedTotal(push(30004)), 7488);
    (void)reply(2400, 2);
    ask(2400, 2);  // the fifth: 1,000 x 2
    EXPECT_EQ(test::pushedTotal(push(30004)), 5488);
    (void)reply(2400, 2);
    ask(2400, 2);
    (void)reply(2400, 2, 9991);  // five seats at most

    // 1216 has a day and more left: (10 + 10) x 2.
    host::ByteBuffer out;
    out.WriteInt(1216);
    ask(2400, 4, out);
    EXPECT_EQ(test::pushedTotal(push(30004)), 5448);
    (void)reply(2400, 4);

    host::ByteBuffer in;
    in.WriteInt(1);
    in.WriteInt(1202);
    ask(2400, 3, in);
    (void)reply(2400, 3);
    (void)push(30025);
    ASSERT_EQ(server.control("clock 3600"), "ok clock 3600");
    host::ByteBuffer back;
    back.WriteInt(1202);
    ask(2400, 4, back);  // two whole days and more left: 30 x 2
    EXPECT_EQ(test::pushedTotal(push(30004)), 5388);
    (void)reply(2400, 4);
}

TEST_F(ConfidanteSandboxTest, ASeatOrRecallTheGoldCannotPayChangesNothing) {
    // 100 affairs cases (20 + 40 + 98 x 80) leave 988 gold, the third seat 588, seven more cases 28.
    auto affairs = [&](std::int32_t count, std::int64_t left) {
        host::ByteBuffer f;
        f.WriteInt(25);
        f.WriteInt(5711);
        f.WriteLong(-1);
        f.WriteInt(count);
        ask(7800, 3, f);
        EXPECT_EQ(test::pushedTotal(push(30004)), left);
        (void)reply(7800, 3);
    };
    affairs(100, 988);
    ask(2400, 2);
    EXPECT_EQ(test::pushedTotal(push(30004)), 588);
    (void)reply(2400, 2);
    ask(2400, 2);
    (void)reply(2400, 2, 17);  // the fourth's 1,000
    affairs(7, 28);
    host::ByteBuffer out;
    out.WriteInt(1216);
    ask(2400, 4, out);
    (void)reply(2400, 4, 17);  // 40 for her early recall

    ask(2400, 1);
    host::ByteBuffer seats = reply(2400, 1);
    EXPECT_EQ(seats.ReadInt(), 3);
    ASSERT_EQ(seats.ReadShort(), 3);
    EXPECT_EQ(seats.ReadInt(), 1);
    EXPECT_EQ(seats.ReadInt(), 1216) << "still in her seat";
}

}  // namespace
