// The network double other tests rely on: it must read request headers right and deliver like
// the real manager (on the next poll, in order, nothing after a close).
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "support/FakeNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The callbacks each append a short text to the one list got_, so a test can compare the order of
// events across different kinds of callback, not just how many came.
class FakeNetworkTest : public ::testing::Test {
protected:
    FakeNetworkTest() : scope_(ctx_) {
        ctx_.get<engine::Logger>().setQuiet(true);
        // Installed before NetworkMgr is first used, so that the callbacks below and the tests'
        // sends reach the fake.
        fake_ = &test::FakeNetwork::install(ctx_);
        host::NetworkCallbacks cb;
        cb.recieve = [this](host::ByteBuffer& m) { got_.push_back("msg:" + std::to_string(m.ReadShort())); };
        cb.onUserDisconnectServer = [this] { got_.push_back("userLeft"); };
        cb.onConnectServer = [this](int r) { got_.push_back("connect:" + std::to_string(r)); };
        cb.OnConnectException = [this](const std::string& r) { got_.push_back("exception:" + r); };
        host::NetworkMgr->setCallbacks(std::move(cb));
    }

    // Builds a header the way the client sends it: the block twice, the unique id, then the
    // command.
    static host::ByteBuffer request(int block, int uniqueId, int command) {
        host::ByteBuffer b;
        b.WriteShort(static_cast<std::int16_t>(block));
        b.WriteShort(static_cast<std::int16_t>(block));
        b.WriteInt(uniqueId);
        // The command is one byte in block 7200 and two elsewhere, making the header 9 or 10
        // bytes. A reader that ignores this is off by one in the fields that follow.
        if (block == 7200)
            b.WriteByte(static_cast<std::int8_t>(command));
        else
            b.WriteShort(static_cast<std::int16_t>(command));
        // A known text right behind the header, so that fields() starting at a wrong offset would
        // be noticed.
        b.WriteUTF("field");
        return b;
    }

    engine::Context ctx_;
    engine::ContextScope scope_;
    test::FakeNetwork* fake_ = nullptr;
    std::vector<std::string> got_;
};

TEST_F(FakeNetworkTest, RecordsRequestsAndReadsTheirHeaders) {
    host::NetworkMgr->SendMessage(request(3000, 5, 12));
    host::NetworkMgr->SendMessage(request(7200, 6, 3));  // chat: the command type is a Byte
    host::ByteBuffer failed = request(1000, 7, 0);
    // 70000 bytes exceed the 65535 a text may have, which fails the buffer. The fake then refuses
    // the message: it counts as refused and is not among the sent ones.
    failed.WriteUTF(std::string(70000, 'x'));
    host::NetworkMgr->SendMessage(failed);

    ASSERT_EQ(fake_->sentCount(), 2u);
    EXPECT_EQ(fake_->refusedCount(), 1);
    const auto h0 = fake_->header(0);
    EXPECT_EQ(h0.blockId, 3000);
    EXPECT_EQ(h0.blockIdAgain, 3000);
    EXPECT_EQ(h0.uniqueId, 5);
    EXPECT_EQ(h0.commandType, 12);
    const auto h1 = fake_->header(1);
    EXPECT_EQ(h1.blockId, 7200);
    EXPECT_EQ(h1.commandType, 3);
    // Still 6, as the refused request with id 7 leaves no trace here.
    EXPECT_EQ(fake_->lastUniqueId(), 6);
    host::ByteBuffer f = fake_->fields(1);
    EXPECT_EQ(f.ReadUTF(), "field");
    EXPECT_EQ(f.remaining(), 0u);
    // findSent gives an index, so 0 is a hit on the first request; a miss is an empty optional, as
    // the next line shows.
    EXPECT_EQ(fake_->findSent(3000, 12), 0u);
    EXPECT_FALSE(fake_->findSent(3000, 13).has_value());
}

TEST_F(FakeNetworkTest, DeliversLikeTheRealManager) {
    fake_->inject(test::FakeNetwork::pushHead(30001));
    fake_->inject(test::FakeNetwork::replyHead(1003, 1, 0, 0));
    EXPECT_TRUE(got_.empty());
    host::NetworkMgr->poll();
    EXPECT_EQ(got_, (std::vector<std::string>{"msg:30001", "msg:1003"}));

    got_.clear();
    // Queued but not yet polled when the connection closes, so it must be dropped: "msg:30002"
    // does not appear after the poll.
    fake_->inject(test::FakeNetwork::pushHead(30002));
    host::NetworkMgr->CloseConnect();
    // Added after the close, this event survives it and arrives as "userLeft" on the next poll.
    host::NetworkMgr->AddEvent(105);
    EXPECT_TRUE(got_.empty());
    host::NetworkMgr->poll();
    EXPECT_EQ(got_, std::vector<std::string>{"userLeft"});

    got_.clear();
    // From here on there is no poll: connectResult, lose and deliverNow reach the callbacks by
    // themselves.
    fake_->connectResult(101);
    EXPECT_TRUE(fake_->isConnected());
    fake_->lose("10051");
    EXPECT_FALSE(fake_->isConnected());
    fake_->deliverNow(test::FakeNetwork::pushHead(30003));
    EXPECT_EQ(got_, (std::vector<std::string>{"connect:101", "exception:10051", "msg:30003"}));
}

}  // namespace
