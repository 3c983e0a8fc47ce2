// The sandbox's activity mall sells goods within their sale time only: goods listed after their
// end or before their start are refused with 9205 and take no gold; goods on sale are paid. A
// limited-time pack past its end is not credited when paid; one still running is.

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
        EXPECT_EQ(reply(8200, 2, 9205).remaining(), 0u) << "no gold push before the refusal";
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

TEST_F(ActivityMallSaleSandbox, ALimitedPackPastItsEndIsNotCreditedOneRunningIs) {
    struct Case {
        std::int32_t sid;
        bool credited;
    };
    const Case cases[] = {{97, false}, {99, true}};  // 97 ended an hour ago, 99 runs two days
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sid);
        host::ByteBuffer order;
        order.WriteInt(c.sid);
        ask(1900, 3, order);
        EXPECT_EQ(reply(1900, 3).ReadUTF().rfind("SBX-", 0), 0u);
        ask(1900, 2, order);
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
        if (c.credited) {
            ASSERT_FALSE(pushIds.empty());
            EXPECT_EQ(pushIds.front(), 30012);
            EXPECT_EQ(packSid, c.sid);
            EXPECT_EQ(packLeft, 0) << "its one purchase taken";
        } else {
            EXPECT_TRUE(pushIds.empty()) << "nothing credited";
        }
    }
}

}  // namespace
}  // namespace test
