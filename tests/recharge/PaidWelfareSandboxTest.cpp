// The sandbox server's paid welfare over loopback: the first-charge gift, the lucky wheel, the
// funds, the token top-ups and token payment, the VIP rewards and daily gifts. Each cost and gain
// arrives as the gold (30004) and item (30006) pushes before the reply and moves the bag the
// item list reports; a second claim and a request the role cannot pay for change nothing.

#include "e2e/SandboxCallTest.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class PaidWelfareSandboxTest : public test::SandboxCallTest {
protected:
    void SetUp() override {
        test::SandboxCallTest::SetUp();
        createRole("payer", "富户");
    }
};

using test::Gold;
using test::ItemPushes;
using test::Items;
using test::Seen;

// The gift waits for the first recharge, then gives once what the first-charge panel shows: the
// items of t_fuli 105's prize (t_prize 10), one item 5952, two 5953, one 5954 and ten 5412; the
// row's 200 gold, which the panel does not show, is not given.
TEST_F(PaidWelfareSandboxTest, TheFirstChargeGiftIsCreditedOnceAfterARecharge) {
    Seen early = call(7600, 8);
    EXPECT_EQ(early.result, 9993);
    nothingMoved(early);

    Seen paid = recharge(101);
    EXPECT_EQ(paid.result, 0);
    EXPECT_EQ(paid.gold, (Gold{{37, 8888 + 60 + 60}})) << "a first purchase is doubled";

    Seen gift = call(7600, 8);
    ASSERT_EQ(gift.result, 0);
    EXPECT_EQ(gift.states, (std::vector<std::pair<std::int32_t, std::int32_t>>{{10025, 1}}));
    EXPECT_EQ(gift.gold, Gold{}) << "no gold push: the panel shows none";
    EXPECT_EQ(gift.items, (ItemPushes{{true, {{5952, 1}, {5953, 2}, {5954, 1}, {5412, 10}}}}));
    EXPECT_EQ(held(5952), 5 + 1);

    Seen again = call(7600, 8);
    EXPECT_EQ(again.result, 9993);
    nothingMoved(again);
    EXPECT_EQ(held(5952), 6);
}

// One draw takes ten of item 7401, ten draws a hundred; without them the wheel refuses with 200.
TEST_F(PaidWelfareSandboxTest, TheLuckyWheelTakesItsItemAndRefusesWithoutIt) {
    Seen tooFew = call(4500, 2, intField(100));
    EXPECT_EQ(tooFew.result, 200);
    nothingMoved(tooFew);
    EXPECT_EQ(held(7401), 10);

    Seen one = call(4500, 1, intField(10));
    ASSERT_EQ(one.result, 0);
    EXPECT_EQ(one.items, (ItemPushes{{false, {{7401, 10}}}, {true, {{5952, 1}}}}));
    EXPECT_EQ(one.reply.ReadShort(), 1);
    EXPECT_EQ(one.reply.ReadInt(), 5952);
    EXPECT_EQ(one.reply.ReadInt(), 1);
    EXPECT_EQ(one.reply.remaining(), 0u);
    auto b = bag();
    EXPECT_EQ(b.count(7401), 0u);
    EXPECT_EQ(b[5952], 6);

    Seen none = call(4500, 1, intField(10));
    EXPECT_EQ(none.result, 200);
    nothingMoved(none);

    control("item 7401 100", "ok item 7401 100 1");
    Seen ten = call(4500, 2, intField(100));
    ASSERT_EQ(ten.result, 0);
    ASSERT_EQ(ten.items.size(), 2u);
    EXPECT_EQ(ten.items[0], (std::pair<bool, Items>{false, {{7401, 100}}}));
    EXPECT_EQ(ten.reply.ReadShort(), 10);
    b = bag();
    EXPECT_EQ(b.count(7401), 0u);
    EXPECT_EQ(b[5952], 6 + 4);
    EXPECT_EQ(b[5953], 5 + 3 * 2);
    EXPECT_EQ(b[5954], 3);
}

// A fund on offer is bought at the activity's gold and pays its prize's gold once a day until it
// runs out; the fund list reports it across requests.
TEST_F(PaidWelfareSandboxTest, AFundIsBoughtWithGoldAndPaysOnceADayWhileItRuns) {
    EXPECT_EQ(call(8000, 5, shortField(3)).result, 9990) << "not on offer";
    EXPECT_EQ(call(8000, 6, shortField(1)).result, 9993) << "not bought";

    control("spend-gold 8300", "ok spend-gold 8300 1");
    Seen short1 = call(8000, 5, shortField(1));
    EXPECT_EQ(short1.result, 17) << "588 gold of 680";
    nothingMoved(short1);
    Seen list0 = call(8000, 4);
    EXPECT_EQ(list0.reply.ReadShort(), 0);

    control("gold 1000", "ok gold 1000 1");
    Seen bought = call(8000, 5, shortField(1));
    ASSERT_EQ(bought.result, 0);
    EXPECT_EQ(bought.gold, (Gold{{0, 1588 - 680}}));
    const std::int64_t overTime = bought.reply.ReadLong();
    EXPECT_EQ(call(8000, 5, shortField(1)).result, 9993) << "bought already";

    Seen list1 = call(8000, 4);
    ASSERT_EQ(list1.reply.ReadShort(), 1);
    EXPECT_EQ(list1.reply.ReadShort(), 1);
    EXPECT_EQ(list1.reply.ReadLong(), overTime);
    EXPECT_EQ(list1.reply.ReadLong(), 0) << "never taken";

    Seen take = call(8000, 6, shortField(1));
    ASSERT_EQ(take.result, 0);
    EXPECT_EQ(take.gold, (Gold{{0, 908 + 3000}}));
    Seen twice = call(8000, 6, shortField(1));
    EXPECT_EQ(twice.result, 9993) << "taken today";
    nothingMoved(twice);

    control("clock 86400", "ok clock 86400", 0);
    EXPECT_EQ(call(8000, 6, shortField(1)).gold, (Gold{{0, 3908 + 3000}})) << "the next day";
    Seen list2 = call(8000, 4);
    ASSERT_EQ(list2.reply.ReadShort(), 1);
    (void)list2.reply.ReadShort();
    (void)list2.reply.ReadLong();
    EXPECT_GT(list2.reply.ReadLong(), overTime - 15 * 86'400'000LL) << "taken since the purchase";

    control("clock 1296000", "ok clock 1296000", 0);
    Seen over = call(8000, 6, shortField(1));
    EXPECT_EQ(over.result, 9993) << "the fund's 15 days are over";
    nothingMoved(over);
}

// Tokens come only from a token top-up, into the bag; they pay for a gold product or a limited
// pack at its price and are refused with 200 when too few are held.
TEST_F(PaidWelfareSandboxTest, TokenTopUpsCreditTokensThatPayForAGoldProduct) {
    Seen none = call(4000, 9, twoInts(7500, 101));
    EXPECT_EQ(none.result, 200);
    nothingMoved(none);
    EXPECT_EQ(call(4000, 9, twoInts(7500, 201)).result, 9990) << "tokens buy no tokens";
    EXPECT_EQ(call(4000, 9, twoInts(7401, 101)).result, 9990) << "not the token item";

    Seen topUp = recharge(201);
    ASSERT_EQ(topUp.result, 0);
    EXPECT_EQ(topUp.items, (ItemPushes{{true, {{7500, 600}}}}));
    EXPECT_EQ(topUp.gold, (Gold{{172, 8888}})) << "no gold, the token top-up's reason";
    EXPECT_EQ(held(7500), 600);

    Seen pay = call(4000, 9, twoInts(7500, 101));
    ASSERT_EQ(pay.result, 0);
    EXPECT_EQ(pay.items, (ItemPushes{{false, {{7500, 600}}}}));
    EXPECT_EQ(pay.gold, (Gold{{37, 8888 + 120}})) << "the product's gold, doubled the first time";
    EXPECT_EQ(held(7500), 0);

    Seen again = call(4000, 9, twoInts(7500, 101));
    EXPECT_EQ(again.result, 200);
    nothingMoved(again);

    // The one limited pack 99 (1200) is paid with tokens once; sold out, it takes none.
    recharge(202);
    EXPECT_EQ(held(7500), 3000);
    Seen pack = call(4000, 9, twoInts(7500, 99));
    ASSERT_EQ(pack.result, 0);
    EXPECT_EQ(pack.items, (ItemPushes{{false, {{7500, 1200}}}, {true, {{5101, 2}}}}))
        << "the tokens taken, and the contents the pack lists (t_prize 30402) given";
    Seen soldOut = call(4000, 9, twoInts(7500, 99));
    EXPECT_EQ(soldOut.result, 9993);
    nothingMoved(soldOut);
    EXPECT_EQ(held(7500), 1800);
}

// A VIP reward is claimed from its level on, once, for nothing (the VIP rewards window, its one
// road, shows no price); a daily gift is taken from VIP 4 on, once a day.
TEST_F(PaidWelfareSandboxTest, VipRewardsAreClaimedOnceWithoutAPriceAndDailyGiftsTakenOnceADay) {
    EXPECT_EQ(call(7600, 4, intField(109)).result, 9997) << "VIP 0";
    EXPECT_EQ(call(7600, 26, shortField(4)).result, 9997) << "VIP 0";
    EXPECT_EQ(call(7600, 26, shortField(3)).result, 9990) << "no gift below VIP 4";

    recharge(103);  // 98 yuan: VIP 2, 1960 gold
    Seen reward = call(7600, 4, intField(109));
    ASSERT_EQ(reward.result, 0);
    EXPECT_EQ(reward.gold, (Gold{{0, 10'848 + 100}})) << "its prize's 100 gold, its buyGold 50 not taken";
    EXPECT_EQ(reward.items, (ItemPushes{{true, {{5952, 1}, {5953, 1}, {5954, 1}}}}));
    EXPECT_EQ(reward.states, (std::vector<std::pair<std::int32_t, std::int32_t>>{{19109, 1}}));
    Seen twice = call(7600, 4, intField(109));
    EXPECT_EQ(twice.result, 9993);
    nothingMoved(twice);

    recharge(105);                                         // 328 yuan more: VIP 4, 6560 gold
    control("spend-gold 17450", "ok spend-gold 17450 1");  // 58 gold left
    Seen vip3 = call(7600, 4, intField(110));
    ASSERT_EQ(vip3.result, 0) << "the VIP 3 reward's buyGold of 100 is above the 58 held, and not asked";
    EXPECT_EQ(vip3.gold, (Gold{{0, 58 + 200}}));
    EXPECT_EQ(vip3.items, (ItemPushes{{true, {{5952, 2}, {5953, 1}, {5954, 1}}}}));

    Seen gift = call(7600, 26, shortField(4));
    ASSERT_EQ(gift.result, 0);
    EXPECT_EQ(gift.gold, (Gold{{0, 258 + 50}}));
    EXPECT_EQ(gift.items, (ItemPushes{{true, {{5952, 1}, {5953, 1}}}}));
    Seen state = call(7600, 25);
    ASSERT_EQ(state.reply.ReadShort(), 16);
    for (int level = 0; level < 16; ++level) EXPECT_EQ(state.reply.ReadInt(), level == 4 ? 1 : 0) << level;
    Seen again = call(7600, 26, shortField(4));
    EXPECT_EQ(again.result, 9993);
    nothingMoved(again);

    control("clock 86400", "ok clock 86400", 0);
    EXPECT_EQ(call(7600, 26, shortField(4)).gold, (Gold{{0, 308 + 50}})) << "the next day";
    EXPECT_EQ(held(5952), 5 + 1 + 2 + 2);
}

// The weekly gift's state as the top bar and the recharge window read it: one entry a VIP level
// from 0 (1 taken), then the level claimed this week.
std::pair<std::vector<std::int32_t>, std::int32_t> weekGiftState(Seen seen) {
    EXPECT_EQ(seen.result, 0);
    std::vector<std::int32_t> states(static_cast<std::size_t>(std::max<std::int16_t>(seen.reply.ReadShort(), 0)));
    for (std::int32_t& v : states) v = seen.reply.ReadInt();
    const std::int32_t level = seen.reply.ReadInt();
    EXPECT_EQ(seen.reply.remaining(), 0u);
    return {states, level};
}
std::vector<std::int32_t> takenAt(std::int32_t level) {
    std::vector<std::int32_t> states(16, 0);
    states[0] = 1;  // VIP 0 has no gift
    states[static_cast<std::size_t>(level)] = 1;
    return states;
}

// The weekly gift is the one of the role's own VIP level (t_vip's weekGift: VIP n gives the items
// of its prize, n of item 5954, as the VIP tab shows them; not the row's 100n gold), claimed once
// a calendar week; the state reports the claim until the next Monday.
TEST_F(PaidWelfareSandboxTest, TheWeeklyVipGiftIsClaimedOnceAWeekAtTheRolesOwnLevel) {
    EXPECT_EQ(weekGiftState(call(7600, 11)), std::make_pair(takenAt(0), 0)) << "nothing claimed";
    Seen vip0 = call(7600, 12, shortField(1));
    EXPECT_EQ(vip0.result, 9997) << "VIP 0 has no gift";
    nothingMoved(vip0);

    control("vip 2", "ok vip 2 1");
    Seen other = call(7600, 12, shortField(1));
    EXPECT_EQ(other.result, 9997) << "the VIP 1 gift asked at VIP 2";
    nothingMoved(other);

    Seen gift = call(7600, 12, shortField(2));
    ASSERT_EQ(gift.result, 0);
    EXPECT_EQ(gift.gold, Gold{}) << "the tab shows no gold";
    EXPECT_EQ(gift.items, (ItemPushes{{true, {{5954, 2}}}}));
    EXPECT_EQ(held(5954), 2);
    EXPECT_EQ(weekGiftState(call(7600, 11)), std::make_pair(takenAt(2), 2));

    Seen twice = call(7600, 12, shortField(2));
    EXPECT_EQ(twice.result, 9993);
    nothingMoved(twice);
    control("vip 3", "ok vip 3 1");
    Seen higher = call(7600, 12, shortField(3));
    EXPECT_EQ(higher.result, 9993) << "one gift a week, whatever the level";
    nothingMoved(higher);
    EXPECT_EQ(weekGiftState(call(7600, 11)), std::make_pair(takenAt(2), 2));

    control("clock 604800", "ok clock 604800", 0);  // a week on: past the next Monday
    EXPECT_EQ(weekGiftState(call(7600, 11)), std::make_pair(takenAt(0), 0)) << "a new week";
    Seen next = call(7600, 12, shortField(3));
    ASSERT_EQ(next.result, 0);
    EXPECT_EQ(next.gold, Gold{});
    EXPECT_EQ(next.items, (ItemPushes{{true, {{5954, 3}}}}));
    EXPECT_EQ(held(5954), 5);
    EXPECT_EQ(weekGiftState(call(7600, 11)), std::make_pair(takenAt(3), 3));
}

// A request cut short or carrying bytes over is refused as malformed and takes or gives nothing.
TEST_F(PaidWelfareSandboxTest, MalformedPaidRequestsChangeNothing) {
    host::ByteBuffer oneInt;
    oneInt.WriteInt(7500);
    host::ByteBuffer intAndByte;
    intAndByte.WriteInt(10);
    intAndByte.WriteByte(1);
    host::ByteBuffer oneByte;
    oneByte.WriteByte(1);
    const struct {
        int block, command;
        const host::ByteBuffer* fields;
    } cases[] = {
        {4000, 9, &oneInt},      // token payment without the product
        {4500, 1, &oneByte},     // a draw without its count
        {4500, 2, &intAndByte},  // ten draws with a byte over
        {8000, 5, &oneByte},     // a fund purchase without its sid
        {8000, 6, &oneByte},     // a fund take without its sid
        {8000, 4, &oneByte},     // the fund list takes no fields
        {7600, 8, &oneByte},     // the first-charge gift takes no fields
        {7600, 26, &oneByte},    // a daily gift without its level
        {7600, 4, &oneByte},     // a VIP reward without its sid
        {7600, 11, &oneByte},    // the weekly gift state takes no fields
        {7600, 12, &oneInt},     // a weekly gift claim with bytes over its level
    };
    for (const auto& c : cases) {
        Seen seen = call(c.block, c.command, *c.fields);
        EXPECT_EQ(seen.result, 9998) << c.block << "/" << c.command;
        nothingMoved(seen);
    }
    EXPECT_EQ(held(7401), 10);
}

}  // namespace
