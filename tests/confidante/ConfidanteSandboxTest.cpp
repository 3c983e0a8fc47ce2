// The sandbox server's confidantes over loopback: a gift's items and the energy pills taken from
// the bag (the item push before the reply), refused with nothing taken when too few are held,
// bought energy that lets the next summon through, a favor paid in gold by her intimacy (refused
// with nothing changed when the gold is short), and the laundry house's seats and early recall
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
    // `count` of gift 5910 granted to her and given: 5 intimacy each.
    void giftMany(std::int32_t sid, std::int32_t count) {
        const std::string grant = "item 5910 " + std::to_string(count);
        ASSERT_EQ(server.control(grant), "ok " + grant + " 1");
        EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5910, count}));
        host::ByteBuffer f;
        f.WriteInt(sid);
        f.WriteInt(5910);
        f.WriteInt(count);
        ask(2000, 4, f);
        EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5910, -count}));
        (void)reply(2000, 4);
        (void)push(30025);
    }
    void grantGold(std::int64_t amount, std::int64_t total) {
        const std::string grant = "gold " + std::to_string(amount);
        ASSERT_EQ(server.control(grant), "ok " + grant + " 1");
        EXPECT_EQ(test::pushedTotal(push(30004)), total);
    }
    void favor(std::int32_t sid) {
        host::ByteBuffer f;
        f.WriteInt(sid);
        ask(2000, 2, f);
    }
    // The day's favours (daily state 6998, push 30014), the favor's reply and push 30025: her sid,
    // her new intimacy and the children born.
    struct Favored {
        std::int32_t today = 0;
        std::int32_t sid = 0;
        std::int64_t intimacy = 0;
        std::int16_t children = 0;
        std::int64_t pushedIntimacy = 0;
    };
    Favored favored() {
        Favored out;
        host::ByteBuffer state = push(30014);
        EXPECT_EQ(state.ReadInt(), 6998);
        out.today = state.ReadInt();
        host::ByteBuffer r = reply(2000, 2);
        out.sid = r.ReadInt();
        out.intimacy = r.ReadLong();
        EXPECT_EQ(r.ReadLong(), 200) << "experience";
        out.children = r.ReadShort();
        EXPECT_FALSE(r.failed());
        host::ByteBuffer record = push(30025);
        EXPECT_EQ(record.ReadInt(), out.sid);
        out.pushedIntimacy = record.ReadLong();
        return out;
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

// A skill's level-up takes the experience its t_confidanteSkill row asks of each level raised,
// the figure the skill window quotes (4201: 7 from level 1, 8 from level 2), on her 500; a rise
// past the row's top level is refused with nothing taken.
TEST_F(ConfidanteSandboxTest, ASkillLevelUpTakesTheExperienceItsRowAsksOfEachLevel) {
    const auto raise = [this](std::int32_t count) {
        host::ByteBuffer f;
        f.WriteInt(1201);
        f.WriteInt(4201);
        f.WriteInt(count);
        ask(2000, 3, f);
    };
    raise(2);
    host::ByteBuffer raised = reply(2000, 3);
    EXPECT_EQ(raised.ReadInt(), 1201);
    EXPECT_EQ(raised.ReadInt(), 4201);
    EXPECT_EQ(raised.ReadInt(), 3) << "level 1 raised twice";
    EXPECT_EQ(raised.ReadLong(), 500 - 7 - 8);
    EXPECT_EQ(raised.remaining(), 0u);
    (void)push(30025);

    raise(1000);
    EXPECT_EQ(reply(2000, 3, 9989).remaining(), 0u) << "past the top level";
    raise(1);
    host::ByteBuffer next = reply(2000, 3);
    (void)next.ReadInt();
    (void)next.ReadInt();
    EXPECT_EQ(next.ReadInt(), 4);
    EXPECT_EQ(next.ReadLong(), 485 - 9) << "the refusal took nothing";
}

TEST_F(ConfidanteSandboxTest, AFavorCostsTenGoldAPointOfHerIntimacyAtMost100000) {
    // In turn, from the new role's 8,888 gold.
    const struct {
        const char* what;
        std::int32_t sid;
        std::int32_t gifts;  // 5 intimacy each, before the favor
        std::int64_t granted, held;
        std::int64_t intimacy;  // hers before the favor
        std::int64_t left;
        std::int16_t children;  // every second visit bears one
        std::int32_t today;     // the day's favours with this one
    } favors[] = {
        // 90 x 10 = 900: 8,888 - 900.
        {"1211 at 90", 1211, 0, 0, 8888, 90, 7988, 0, 1},
        // 1,500 + 1,800 x 5 = 10,500, whose 105,000 is capped at 100,000: 7,988 + 150,000 = 157,988,
        // less 100,000.
        {"1202 at 10,500", 1202, 1800, 150000, 157988, 10500, 57988, 1, 2},
    };
    for (const auto& c : favors) {
        SCOPED_TRACE(c.what);
        if (c.gifts > 0) giftMany(c.sid, c.gifts);
        if (c.granted > 0) grantGold(c.granted, c.held);
        favor(c.sid);
        EXPECT_EQ(test::pushedTotal(push(30004)), c.left);
        const Favored f = favored();
        EXPECT_EQ(f.today, c.today);
        EXPECT_EQ(f.sid, c.sid);
        EXPECT_EQ(f.intimacy, c.intimacy + 1);
        EXPECT_EQ(f.pushedIntimacy, c.intimacy + 1);
        EXPECT_EQ(f.children, c.children);
    }
}

TEST_F(ConfidanteSandboxTest, AFavorTheGoldCannotPayIsRefusedAndChangesNothing) {
    // 1201 at 3,200 asks 32,000: the new role's 8,888 are short, and so is one gold less than it.
    favor(1201);
    (void)reply(2000, 2, 17);  // no gold push before it, no confidante push after it
    grantGold(23111, 31999);   // 8,888 untouched + 23,111
    favor(1201);
    (void)reply(2000, 2, 17);
    grantGold(1, 32000);
    favor(1201);
    EXPECT_EQ(test::pushedTotal(push(30004)), 0);  // 32,000 - 3,200 x 10: her intimacy still 3,200
    const Favored f = favored();
    EXPECT_EQ(f.today, 1) << "the refused ones are not counted";
    EXPECT_EQ(f.sid, 1201);
    EXPECT_EQ(f.intimacy, 3201);
    EXPECT_EQ(f.pushedIntimacy, 3201);
    EXPECT_EQ(f.children, 0) << "the role's first visit: the refused ones were none";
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
    // Of the 8,888 gold, 7,900 spent leave 988, the third seat 588, 560 more spent 28.
    auto spend = [&](std::int64_t amount, std::int64_t left) {
        ASSERT_EQ(server.control("spend-gold " + std::to_string(amount)),
                  "ok spend-gold " + std::to_string(amount) + " 1");
        EXPECT_EQ(test::pushedTotal(push(30004)), left);
    };
    spend(7900, 988);
    ask(2400, 2);
    EXPECT_EQ(test::pushedTotal(push(30004)), 588);
    (void)reply(2400, 2);
    ask(2400, 2);
    (void)reply(2400, 2, 17);  // the fourth's 1,000
    spend(560, 28);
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
