// The sandbox server's children over loopback: a vitality pill taken from the bag, a bought
// vigour that lets the next cultivation through, the one-key recovery's pills, and seats paid in
// gold; each refused, with nothing taken, when the bag or the gold is short.

#include "e2e/SandboxSocketTest.h"
#include "support/PurseFrames.h"

namespace {

// The first role's children: the boy at level 9, the unnamed girl, the grown son.
constexpr std::int64_t kBoy = 5'010'000'101LL;
constexpr std::int64_t kGirl = 5'010'000'102LL;
constexpr std::int64_t kGrown = 5'010'000'103LL;

class ChildrenSandboxTest : public test::SandboxSocketTest {
protected:
    void SetUp() override {
        test::SandboxSocketTest::SetUp();
        createRole("children-parent", "育儿人");
    }
    void onChild(int command, std::int64_t id) {
        host::ByteBuffer f;
        f.WriteLong(id);
        ask(5000, command, f);
    }
    // A cultivation the child has the vitality for: the attributes' push, then the reply.
    void cultivated(std::int64_t id) {
        onChild(2, id);
        (void)push(30022);
        EXPECT_EQ(reply(5000, 2).ReadLong(), id);
    }
    void buyVigour(std::int64_t id) {
        host::ByteBuffer f;
        f.WriteInt(27);
        f.WriteInt(5901);
        f.WriteLong(id);
        f.WriteInt(1);
        ask(7800, 3, f);
    }
    void grant(const std::string& what) { ASSERT_EQ(server.control(what), "ok " + what + " 1"); }
};

TEST_F(ChildrenSandboxTest, APillComesFromTheBagAndABoughtVigourIsCultivatedWith) {
    host::ByteBuffer name;
    name.WriteLong(kGirl);
    name.WriteUTF("钱婉");
    ask(5000, 1, name);
    (void)reply(5000, 1);
    cultivated(kGirl);
    cultivated(kGirl);
    onChild(2, kGirl);
    (void)reply(5000, 2, 5002);  // her two points spent

    buyVigour(kGirl);
    EXPECT_EQ(test::pushedTotal(push(30004)), 8868);
    (void)reply(7800, 3);
    cultivated(kGirl);
    cultivated(kGirl);  // the purchase filled her to the cap of two
    onChild(2, kGirl);
    (void)reply(5000, 2, 5002);

    buyVigour(kGrown);
    (void)reply(7800, 3, 9206);  // no child being raised: no gold taken, no push
    onChild(3, kGirl);
    (void)reply(5000, 3, 200);  // a new role holds no vitality pill
    grant("item 5901 1");
    (void)push(30006);
    onChild(3, kGirl);
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5901, -1}));
    EXPECT_EQ(reply(5000, 3).ReadLong(), kGirl);
    cultivated(kGirl);
    onChild(3, kGirl);
    (void)reply(5000, 3, 200);  // the one pill used

    // The boy and the girl each one point short: one pill for two, the boy first.
    ask(5000, 6);
    (void)reply(5000, 6, 200);
    grant("item 5901 1");
    (void)push(30006);
    ask(5000, 6);
    EXPECT_EQ(test::pushedItem(push(30006)), (test::ItemChange{5901, -1}));
    host::ByteBuffer all = reply(5000, 6);
    ASSERT_EQ(all.ReadShort(), 2);
    EXPECT_EQ(all.ReadLong(), kBoy);
    EXPECT_EQ(all.ReadInt(), 2);
    (void)all.ReadInt();
    EXPECT_EQ(all.ReadLong(), kGirl);
    EXPECT_EQ(all.ReadInt(), 1);

    ask(4000, 1);
    EXPECT_EQ(test::heldItems(reply(4000, 1)).count(5901), 0u);
}

TEST_F(ChildrenSandboxTest, ASeatCostsTheGoldOfTheSeatsHeld) {
    ask(5000, 5);
    (void)reply(5000, 5, 17);  // the fifth seat's 40,000 of 8,888
    grant("gold 40000");
    EXPECT_EQ(test::pushedTotal(push(30004)), 48888);
    ask(5000, 5);
    EXPECT_EQ(test::pushedTotal(push(30004)), 8888);
    EXPECT_EQ(reply(5000, 5).ReadShort(), 5);
    ask(5000, 5);
    (void)reply(5000, 5, 17);  // the sixth's 80,000
}

}  // namespace
