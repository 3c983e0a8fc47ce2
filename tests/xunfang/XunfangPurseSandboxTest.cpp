// The visits' silver, food and gold over loopback are the role's own: a grant made by the control
// channel is what a relief is then taken from, every charge arrives as the push of the new total
// before its reply, and a charge the role cannot pay is refused with the code the client shows
// (20 short of silver, 17 short of gold) and sends nothing. The control visit-seed fixes what the
// next visits draw, whatever the account is called.

#include "e2e/SandboxSocketTest.h"

#include <map>

namespace {

class XunfangPurseSandboxTest : public test::SandboxSocketTest {
protected:
    // Reads the pushes before the reply to the last request, keeping the last total of each
    // amount push (30003 silver, 30004 gold, 30008 food, 30009 soldiers) and the order of their ids.
    host::ByteBuffer collect(int block, int command, std::int16_t result = 0) {
        pushIds.clear();
        for (;;) {
            std::optional<test::Bytes> frame = socket.readFrame();
            EXPECT_TRUE(frame) << "no reply to " << block << "/" << command;
            if (!frame || frame->size() < 2) return {};
            const int id = (*frame)[0] << 8 | (*frame)[1];
            if (id < kFirstPushId) return replyOf(frame, block, command, result);
            pushIds.push_back(id);
            host::ByteBuffer b(*frame);
            (void)b.ReadShort();
            (void)b.ReadShort();
            if (id == 30003 || id == 30004 || id == 30008 || id == 30009) {
                (void)b.ReadShort();  // reason
                totals[id] = b.ReadLong();
            }
        }
    }
    void relief(std::int8_t subType) {
        host::ByteBuffer f;
        f.WriteByte(subType);
        ask(7100, 3, f);
    }
    void buyPill() {
        host::ByteBuffer f;
        f.WriteInt(28);
        f.WriteInt(5903);
        f.WriteLong(0);
        f.WriteInt(1);
        ask(7800, 3, f);
    }
    // The fortune of a visit state (max stamina, stamina, fortune, two countdowns).
    static std::int16_t fortuneOf(host::ByteBuffer b) {
        (void)b.ReadShort();
        (void)b.ReadShort();
        return b.ReadShort();
    }
    std::map<int, std::int64_t> totals;
    std::vector<int> pushIds;
};

TEST_F(XunfangPurseSandboxTest, SilverAndFoodReliefsAreTakenFromTheRolesTotals) {
    createRole("relief-account", "Reliever");
    ASSERT_EQ(server.control("money 1"), "ok money 1 1");
    EXPECT_EQ(pushedTotal(30003), 123'456'790);
    totals = {{30003, 123'456'790}, {30008, 99'999'999}};

    // Five visits bring fortune from 90 to 80; what they find moves the same totals.
    host::ByteBuffer oneKey;
    oneKey.WriteByte(1);
    ask(7100, 2, oneKey);
    (void)collect(7100, 2);
    const std::int64_t silver = totals[30003], food = totals[30008];

    relief(2);
    EXPECT_EQ(fortuneOf(collect(7100, 3)), 82);
    EXPECT_EQ(pushIds, (std::vector<int>{30003, 30014}));
    EXPECT_EQ(totals[30003], silver - 32'000'000);

    relief(4);  // the day's second relief costs twice the first
    EXPECT_EQ(fortuneOf(collect(7100, 3)), 84);
    EXPECT_EQ(pushIds, (std::vector<int>{30008, 30014}));
    EXPECT_EQ(totals[30008], food - 64'000'000);
    EXPECT_EQ(totals[30003], silver - 32'000'000) << "a food relief leaves the silver";

    // The third costs 96,000,000: the silver left falls short, then a grant covers it.
    relief(2);
    EXPECT_EQ(collect(7100, 3, 20).remaining(), 0u);
    EXPECT_TRUE(pushIds.empty()) << "a refusal charges nothing";
    relief(4);
    EXPECT_EQ(collect(7100, 3, 9991).remaining(), 0u) << "the food left falls short too";
    EXPECT_TRUE(pushIds.empty());
    ASSERT_EQ(server.control("money 100000000"), "ok money 100000000 1");
    EXPECT_EQ(pushedTotal(30003), silver - 32'000'000 + 100'000'000);
    relief(2);
    EXPECT_EQ(fortuneOf(collect(7100, 3)), 86);
    EXPECT_EQ(totals[30003], silver - 32'000'000 + 100'000'000 - 96'000'000);
}

TEST_F(XunfangPurseSandboxTest, GoldReliefAndStaminaPillsAreChargedToTheRolesGold) {
    createRole("gold-account", "Goldsmith");

    // The gold relief costs 16,000 of the role's 8,888 gold.
    relief(3);
    EXPECT_EQ(collect(7100, 3, 17).remaining(), 0u);
    EXPECT_TRUE(pushIds.empty());
    ASSERT_EQ(server.control("gold 7112"), "ok gold 7112 1");
    EXPECT_EQ(pushedTotal(30004), 16'000);
    relief(3);
    EXPECT_EQ(fortuneOf(collect(7100, 3)), 100);
    EXPECT_EQ(pushIds, (std::vector<int>{30004, 30014}));
    EXPECT_EQ(totals[30004], 0);

    // The day's first pill costs 20 gold.
    buyPill();
    EXPECT_EQ(collect(7800, 3, 17).remaining(), 0u);
    EXPECT_TRUE(pushIds.empty());
    ASSERT_EQ(server.control("gold 25"), "ok gold 25 1");
    EXPECT_EQ(pushedTotal(30004), 25);
    buyPill();
    (void)collect(7800, 3);
    EXPECT_EQ(pushIds, (std::vector<int>{30004}));
    EXPECT_EQ(totals[30004], 5);
}

TEST_F(XunfangPurseSandboxTest, AVisitSeedFixesTheDrawsWhateverTheAccount) {
    // Seed 2 draws 12,000 silver, then 95,000 food given away, as the visits road reads them; the
    // account's own seeding (its name) would draw otherwise.
    createRole("seeded-account", "Seeker");
    ASSERT_EQ(server.control("visit-seed 2"), "ok visit-seed 2 1");
    host::ByteBuffer one;
    one.WriteByte(0);
    ask(7100, 2, one);
    (void)collect(7100, 2);
    EXPECT_EQ(pushIds, (std::vector<int>{30003}));
    EXPECT_EQ(totals[30003], 123'456'789 + 12'000);
    ask(7100, 2, one);
    (void)collect(7100, 2);
    EXPECT_EQ(pushIds, (std::vector<int>{30008}));
    EXPECT_EQ(totals[30008], 99'999'999 - 95'000);
    EXPECT_EQ(server.control("visit-seed x"), "error: visit-seed <n>");
}

}  // namespace
