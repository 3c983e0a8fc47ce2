// The sandbox's activity mall sells goods within their sale time only: goods listed after their
// end or before their start are refused with 9208 (该商品已过售卖时间) and take no gold; goods on
// sale are paid. A limited-time pack past its end is refused its order with 9208; one still
// running is credited.

#include "e2e/SandboxSocketTest.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test {
namespace {

class ActivityMallSaleSandbox : public SandboxSocketTest {
protected:
    void SetUp() override {
        SandboxSocketTest::SetUp();
        createRole("mall-sale", "逛商城");
    }
};

TEST_F(ActivityMallSaleSandbox, GoodsOutsideTheirSaleTimeAreRefusedAndTakeNoGold) {
    struct Case {
        const char* buy;
        const char* why;
    };
    const Case refused[] = {{"1,1", "the skin 7601, a day past its sale"},
                            {"6,1", "5412, an hour past its end"},
                            {"7,1", "5103, on sale in an hour"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.why);
        host::ByteBuffer buy;
        buy.WriteUTF(c.buy);
        ask(8200, 2, buy);
        EXPECT_EQ(reply(8200, 2, 9208).remaining(), 0u) << "no gold push before the refusal";
    }
    // 5101 runs from an hour ago to tomorrow: paid from the untouched gold.
    host::ByteBuffer buy;
    buy.WriteUTF("4,1");
    ask(8200, 2, buy);
    host::ByteBuffer gold = push(30004);
    (void)gold.ReadShort();
    EXPECT_EQ(gold.ReadLong(), 8888 - 500);
    host::ByteBuffer items = push(30006);
    EXPECT_TRUE(items.ReadBoolean());
    EXPECT_EQ(items.ReadShort(), 1);
    EXPECT_EQ(items.ReadInt(), 5101);
    EXPECT_EQ(items.ReadInt(), 2);
    EXPECT_EQ(reply(8200, 2).remaining(), 0u);
}

// A pack past its end is not sold: its order is refused before one is opened, so neither a direct
// charge nor a payment notice has anything to credit. A pack still running is credited.
TEST_F(ActivityMallSaleSandbox, ALimitedPackPastItsEndOpensNoOrderOneRunningIsCredited) {
    host::ByteBuffer ended;
    ended.WriteInt(97);  // ended an hour ago
    ask(1900, 3, ended);
    EXPECT_EQ(reply(1900, 3, 9208).remaining(), 0u) << "no order id";
    ask(1900, 2, ended);
    EXPECT_EQ(reply(1900, 2, 9991).remaining(), 0u) << "no open order to charge, no push before it";
    EXPECT_EQ(server.control("paid SBX-1-97").value_or(""), "error: no open order SBX-1-97");
    host::ByteBuffer tokens;
    tokens.WriteInt(7500);
    tokens.WriteInt(97);
    ask(4000, 9, tokens);
    EXPECT_EQ(reply(4000, 9, 9208).remaining(), 0u) << "paid in tokens: refused, no bag push before it";

    host::ByteBuffer running;
    running.WriteInt(99);  // runs two days
    ask(1900, 3, running);
    EXPECT_EQ(reply(1900, 3).ReadUTF(), "SBX-1-99") << "the refused pack took no order number";
    ask(1900, 2, running);
    // The pushes ahead of the reply, by id, and the first pack push's fields.
    std::vector<int> pushIds;
    std::int32_t packSid = 0, packLeft = -1;
    const test::Bytes head = test::replyHead(1900, uid, 2, 0);
    bool replied = false;
    for (int frames = 0; frames < 10 && !replied; ++frames) {
        const std::optional<test::Bytes> frame = socket.readFrame();
        ASSERT_TRUE(frame);
        if (frame->size() >= head.size() && std::equal(head.begin(), head.end(), frame->begin())) {
            replied = true;
            break;
        }
        host::ByteBuffer b(*frame);
        const int id = b.ReadShort();
        (void)b.ReadShort();
        if (id == 30012 && pushIds.empty()) {
            packSid = b.ReadInt();
            packLeft = b.ReadInt();
        }
        pushIds.push_back(id);
    }
    EXPECT_TRUE(replied);
    ASSERT_FALSE(pushIds.empty());
    EXPECT_EQ(pushIds.front(), 30012);
    EXPECT_EQ(packSid, 99);
    EXPECT_EQ(packLeft, 0) << "its one purchase taken";
}

}  // namespace
}  // namespace test
