// The sandbox server's marriages over loopback: the grown son (identity 3) proposes with the
// marriage card 5904 and gets it back when he withdraws, a proposal or agreement in gold is
// refused for the 200,000 a new role lacks, and a wedding takes the card and credits its silver
// and item before the reply.

#include "e2e/SandboxSocketTest.h"
#include "support/PurseFrames.h"

namespace {

constexpr std::int64_t kGrown = 5'010'000'103LL;
constexpr std::int64_t kSuDaughter = 8'000'000'000'001LL;  // identity 3, proposing to the role

class MarriageSandboxTest : public test::SandboxSocketTest {
protected:
    void SetUp() override {
        test::SandboxSocketTest::SetUp();
        createRole("marriage-father", "主婚人");
    }
    void propose(std::int16_t payment) {
        host::ByteBuffer f;
        f.WriteLong(kGrown);
        f.WriteLong(0);
        f.WriteShort(payment);
        ask(1100, 6, f);
    }
    void agree(std::int16_t payment) {
        host::ByteBuffer f;
        f.WriteShort(payment);
        f.WriteLong(kGrown);
        f.WriteLong(kSuDaughter);
        ask(1100, 4, f);
    }
    // The reward record up to its items: silver, gold and the (sid, count) list.
    struct Award {
        std::int64_t money = 0, gold = 0;
        std::vector<std::int32_t> items;
    };
    static Award award(host::ByteBuffer b) {
        Award a;
        (void)b.ReadInt();
        (void)b.ReadInt();
        a.money = b.ReadLong();
        a.gold = b.ReadLong();
        (void)b.ReadInt();                              // experience
        (void)b.ReadInt();                              // VIP experience
        (void)b.ReadLong();                             // food
        (void)b.ReadLong();                             // soldiers
        for (int i = 0; i < 4; ++i) (void)b.ReadInt();  // energy, the three estate counts
        for (std::int16_t n = b.ReadShort(), i = 0; i < n && !b.failed(); ++i) a.items.push_back(b.ReadInt());
        EXPECT_FALSE(b.failed());
        return a;
    }
};

TEST_F(MarriageSandboxTest, AProposalTakesTheCardAndAWithdrawalGivesItBack) {
    propose(1);
    (void)reply(1100, 6, 17);
    propose(2);
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5904, -1}));
    (void)reply(1100, 6);
    host::ByteBuffer child;
    child.WriteLong(kGrown);
    ask(1100, 9, child);
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5904, 1}));
    const Award back = award(reply(1100, 9));
    EXPECT_EQ(back.gold, 0);
    EXPECT_EQ(back.items, (std::vector<std::int32_t>{5904, 1}));
    ask(1100, 9, child);
    (void)reply(1100, 9, 1104);  // nothing open: nothing given twice

    ask(4000, 1);
    EXPECT_EQ(test::heldItems(reply(4000, 1)).at(5904), 3);
}

TEST_F(MarriageSandboxTest, AWeddingTakesItsPriceAndCreditsItsGift) {
    agree(1);
    (void)reply(1100, 4, 17);
    agree(2);
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5904, -1}));
    EXPECT_EQ(test::pushedTotal(push(30003)), 124'956'789) << "the 1,500,000 silver of identity 3";
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5901, 1}));
    (void)push(30027);
    (void)push(30043);
    const Award gift = award(reply(1100, 4));
    EXPECT_EQ(gift.money, 1'500'000);
    EXPECT_EQ(gift.items, (std::vector<std::int32_t>{5901, 1}));
    agree(2);
    (void)reply(1100, 4, 1101);  // married now: nothing taken again

    ask(4000, 1);
    const auto held = test::heldItems(reply(4000, 1));
    EXPECT_EQ(held.at(5904), 2);
    EXPECT_EQ(held.at(5901), 1);
}

}  // namespace
