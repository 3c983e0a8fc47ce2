// The real network manager over loopback TCP against a scripted peer.
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "platform/host/CNetworkManager.h"
#include "support/LoopbackPeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using test::Bytes;
using test::LoopbackPeer;

// Each byte is 7 more than the last, modulo 256: seed 250 gives 250, 1, 8. Because 7 is odd, the
// values repeat only after 256 bytes, so a lost, doubled or shifted piece shows in the comparison.
Bytes pattern(std::size_t n, std::uint8_t seed) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 7);
    return b;
}

// Builds one byte stream from several parts, so that a single write can hold whole frames, bare
// length prefixes and loose bytes.
Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Connects the network manager to recorders: connection events become short texts in `events_`,
// and message bodies go to `messages_`. Tests act through host::NetworkMgr, poll, then compare the
// lists. In the connect results, 101 stands for connected, 102 for failed and 103 for timed out.
class NetworkManagerTest : public ::testing::Test {
protected:
    NetworkManagerTest() : scope_(ctx_) {
        ctx_.get<engine::Logger>().setCapture(true);
        ctx_.get<engine::Logger>().setQuiet(true);
        // The clock moves only when a test advances it, so a slow machine can't bring on a connect
        // time-out by itself.
        clock_ = &ctx_.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
        net_ = &ctx_.install<host::CNetworkManager>(std::make_unique<host::CNetworkManager>());
        host::NetworkCallbacks cb;
        cb.onConnectServer = [this](int r) { events_.push_back("connect:" + std::to_string(r)); };
        cb.onDisconnectServer = [this](const std::string& r) { events_.push_back("disconnect:" + r); };
        cb.onUserDisconnectServer = [this] { events_.push_back("userLeft"); };
        cb.OnReconnectServer = [this] { events_.push_back("reconnected"); };
        cb.OnConnectException = [this](const std::string& r) { events_.push_back("exception:" + r); };
        cb.recieve = [this](host::ByteBuffer& m) {
            EXPECT_EQ(m.position(), 0u);
            // Recorded before the hook runs, so a message counts even when the hook throws, and
            // the hook can tell from the size of the list which message it is handling.
            messages_.push_back(m.bytes());
            if (onMessage_) onMessage_(m);
        };
        net_->setCallbacks(std::move(cb));
        net_->Init();
    }

    // Replaces any earlier peer. A test that needs another mode calls this before connect(), which
    // makes a peer just when there is none.
    LoopbackPeer& peer(LoopbackPeer::Mode mode = LoopbackPeer::Mode::Accepting) {
        peer_ = std::make_unique<LoopbackPeer>(mode);
        return *peer_;
    }
    // One round for both ends. The peer is optional because some tests connect to a port where
    // nobody listens, or to no usable address at all.
    void pollBoth() {
        host::NetworkMgr->poll(1);
        if (peer_) peer_->poll();
    }
    bool pumpUntil(const std::function<bool()>& pred) {
        return test::pumpUntil([this] { pollBoth(); }, pred);
    }
    // Polls for a short while and expects nothing to change.
    void pumpIdle(int rounds = 20) {
        // Used after the expected result has arrived, to give a second event or a surplus message
        // the chance to show up.
        for (int i = 0; i < rounds; ++i) pollBoth();
    }
    void connect() {
        if (!peer_) peer();
        host::NetworkMgr->SendConect("127.0.0.1", peer_->portText());
        // Waits for both ends, since the client can report the connect before the peer has
        // accepted it, and tests go on to use the peer's current client.
        ASSERT_TRUE(pumpUntil([this] { return !events_.empty() && peer_->hasClient(); }));
        ASSERT_EQ(events_, std::vector<std::string>{"connect:101"});
        ASSERT_TRUE(net_->isConnected());
        // The connect event is checked here and dropped, so each test starts with an empty list.
        events_.clear();
    }
    // Waits for at least `n`; a test that wants exactly `n` has to compare the list afterwards.
    bool messagesArrive(std::size_t n) {
        return pumpUntil([&] { return messages_.size() >= n; });
    }
    engine::Logger& logger() { return ctx_.get<engine::Logger>(); }

    engine::Context ctx_;
    engine::ContextScope scope_;
    // Both pointers refer to objects owned by the context, so they are valid as long as `ctx_` is.
    engine::Clock* clock_ = nullptr;
    host::CNetworkManager* net_ = nullptr;
    std::unique_ptr<LoopbackPeer> peer_;
    std::vector<std::string> events_;
    std::vector<Bytes> messages_;
    // Optional; lets a test close the connection or throw from inside a delivery.
    std::function<void(host::ByteBuffer&)> onMessage_;
};

TEST_F(NetworkManagerTest, ConnectsAndExchangesFramesBothWays) {
    peer();
    host::NetworkMgr->SendConect("127.0.0.1", peer_->portText());
    EXPECT_TRUE(events_.empty()) << "outcomes come from poll(), not from the call";
    EXPECT_TRUE(net_->isConnecting());
    ASSERT_TRUE(pumpUntil([this] { return !events_.empty() && peer_->hasClient(); }));
    EXPECT_EQ(events_, std::vector<std::string>{"connect:101"});
    EXPECT_TRUE(net_->isConnected());
    events_.clear();

    host::ByteBuffer request;
    request.WriteShort(1003);
    request.WriteShort(1003);
    request.WriteInt(1);
    request.WriteShort(0);
    host::NetworkMgr->SendMessage(request);
    ASSERT_TRUE(pumpUntil([this] { return peer_->current().frames.size() == 1; }));
    // The peer takes off the length prefix, so a frame equals the bytes of the buffer: the manager
    // adds nothing to the body.
    EXPECT_EQ(peer_->current().frames[0], request.bytes());

    // The first two bytes are 1003 in big-endian order: 3 * 256 + 235.
    const Bytes reply = {0x03, 0xeb, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    peer_->sendFrame(reply);
    ASSERT_TRUE(messagesArrive(1));
    EXPECT_EQ(messages_[0], reply);
    EXPECT_TRUE(events_.empty());
}

TEST_F(NetworkManagerTest, HostNameIsResolved) {
    peer();
    host::NetworkMgr->SendConect("localhost", peer_->portText());
    ASSERT_TRUE(pumpUntil([this] { return !events_.empty(); }));
    EXPECT_EQ(events_, std::vector<std::string>{"connect:101"});
}

TEST_F(NetworkManagerTest, CloseWhileConnectingIsSilent) {
    // A numeric address and a host name take different ways to a connection, so both are tried.
    for (const char* h : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(h);
        peer();
        host::NetworkMgr->SendConect(h, peer_->portText());
        // No poll lies between the two calls, so the attempt is dropped before any result of it
        // could be reported.
        host::NetworkMgr->CloseConnect();
        EXPECT_FALSE(net_->isConnecting());
        pumpIdle();
        EXPECT_TRUE(events_.empty());
    }
}

// The resolved-name path runs a composed connect; closing under it must stay silent and safe.
TEST_F(NetworkManagerTest, CloseDuringAPendingConnectIsSilent) {
    for (const char* h : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(h);
        events_.clear();
        peer(LoopbackPeer::Mode::Stalled);
        host::NetworkMgr->SendConect(h, peer_->portText());
        // Gets the attempt under way before it is closed, unlike the test above. The check that
        // follows makes sure that it is still pending and has neither succeeded nor failed.
        pumpIdle();
        ASSERT_TRUE(net_->isConnecting());
        host::NetworkMgr->CloseConnect();
        pumpIdle();
        EXPECT_TRUE(events_.empty());
        EXPECT_FALSE(net_->isConnecting());
    }
}

TEST_F(NetworkManagerTest, RefusedPortReportsConnectFailed) {
    host::NetworkMgr->SendConect("127.0.0.1", std::to_string(test::closedLoopbackPort()));
    ASSERT_TRUE(pumpUntil([this] { return !events_.empty(); }));
    // A failed attempt must be reported once; these rounds would bring out a second report.
    pumpIdle();
    EXPECT_EQ(events_, std::vector<std::string>{"connect:102"});
    EXPECT_FALSE(net_->isConnected());
    EXPECT_FALSE(net_->isConnecting());
}

TEST_F(NetworkManagerTest, UnusableAddressReportsConnectFailedOnNextPoll) {
    // Port 0, a word, a number above 65535, an empty port, an empty host, and digits followed by a
    // letter, which a lenient parser would read as 80.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"127.0.0.1", "0"}, {"127.0.0.1", "abc"}, {"127.0.0.1", "70000"},
        {"127.0.0.1", ""},  {"", "8701"},         {"127.0.0.1", "80x"}};
    for (const auto& [h, p] : cases) {
        SCOPED_TRACE(h + ":" + p);
        events_.clear();
        host::NetworkMgr->SendConect(h, p);
        // The fault could be known at once, yet it is still held back for poll(), so a caller is
        // not called back from inside its own SendConect().
        EXPECT_TRUE(events_.empty());
        host::NetworkMgr->poll();
        EXPECT_EQ(events_, std::vector<std::string>{"connect:102"});
    }
}

TEST_F(NetworkManagerTest, ConnectWithoutAnswerTimesOutOnTheContextClock) {
    peer(LoopbackPeer::Mode::Stalled);
    host::NetworkMgr->SendConect("127.0.0.1", peer_->portText());
    pumpIdle();
    clock_->advance(9.9);  // the time-out is 10 s
    pumpIdle();
    // The text after << is built only when the check fails, and then the list is not empty, so
    // front() has an element.
    ASSERT_TRUE(events_.empty()) << "the peer's queue was expected to be full; got " << events_.front();
    EXPECT_TRUE(net_->isConnecting());
    // 9.9 + 0.2 = 10.1 s, just past the limit; one poll is then enough to report it.
    clock_->advance(0.2);
    host::NetworkMgr->poll();
    EXPECT_EQ(events_, std::vector<std::string>{"connect:103"});
    pumpIdle();
    // The abandoned attempt must not report a second result later.
    EXPECT_EQ(events_.size(), 1u);
    EXPECT_FALSE(net_->isConnecting());
}

TEST_F(NetworkManagerTest, FramesSplitByteByByteAreReassembledExactly) {
    connect();
    // 300 needs two bytes of the length prefix (1 * 256 + 44), so the prefix itself has to be put
    // together correctly from single bytes.
    const Bytes a = pattern(2, 1), b = pattern(300, 9);
    const Bytes stream = concat({LoopbackPeer::frame(a), LoopbackPeer::frame(b)});
    for (std::uint8_t byte : stream) {
        // One byte for each write, 310 in all: 4 + 2 for the first frame and 4 + 300 for the
        // second. Polling after each one lets the manager meet prefixes and bodies that are still
        // incomplete.
        peer_->sendRaw({byte});
        host::NetworkMgr->poll(0);
        host::NetworkMgr->poll(0);
    }
    ASSERT_TRUE(messagesArrive(2));
    pumpIdle();
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_EQ(messages_[0], a);
    EXPECT_EQ(messages_[1], b);
    EXPECT_TRUE(events_.empty());
}

TEST_F(NetworkManagerTest, SeveralFramesInOneWriteArriveInOrder) {
    connect();
    // Includes the smallest body and one larger than a single socket read.
    const std::vector<Bytes> bodies = {pattern(2, 3), pattern(10, 4), pattern(200'000, 5), pattern(2, 6),
                                       pattern(77, 7)};
    // Joined into a single write, so a read can end in the middle of a frame or hold several of
    // them.
    Bytes stream;
    for (const Bytes& b : bodies) stream = concat({stream, LoopbackPeer::frame(b)});
    peer_->sendRaw(stream);
    ASSERT_TRUE(messagesArrive(bodies.size()));
    EXPECT_EQ(messages_, bodies);
}

TEST_F(NetworkManagerTest, LargestFrameIsAccepted) {
    connect();
    // Exactly the limit; the next test sends one byte more and expects the connection to end.
    const Bytes big = pattern(host::kMaxFrameBody, 11);
    peer_->sendFrame(big);
    ASSERT_TRUE(messagesArrive(1));
    EXPECT_EQ(messages_[0], big);
    EXPECT_TRUE(net_->isConnected());
}

TEST_F(NetworkManagerTest, FrameOfBadLengthEndsTheConnectionAfterEarlierMessages) {
    // One above the limit, the largest 32-bit value, which would be -1 if read as signed, and the
    // two lengths below the smallest body of 2 bytes.
    const std::vector<std::uint32_t> lengths = {static_cast<std::uint32_t>(host::kMaxFrameBody + 1),
                                                0xFFFFFFFFu, 1, 0};
    for (std::uint32_t n : lengths) {
        SCOPED_TRACE(n);
        events_.clear();
        messages_.clear();
        // With no peer left, connect() makes a new one, so the peer's record holds just this
        // round's connection.
        peer_.reset();
        connect();
        const Bytes a = pattern(5, 1), b = pattern(9, 2);
        // Two good frames, the bad length, loose bytes, then another good frame. The first two
        // must be delivered. The last must not, because after a bad length there is no telling
        // where the next frame begins.
        peer_->sendRaw(concat({LoopbackPeer::frame(a), LoopbackPeer::frame(b), LoopbackPeer::lengthPrefix(n),
                               pattern(16, 3), LoopbackPeer::frame(pattern(4, 4))}));
        ASSERT_TRUE(pumpUntil([this] { return !events_.empty(); }));
        pumpIdle();
        EXPECT_EQ(messages_, (std::vector<Bytes>{a, b}));
        EXPECT_EQ(events_,
                  std::vector<std::string>{std::string("exception:") + host::netcode::kProtocolError});
        EXPECT_FALSE(net_->isConnected());
        // The manager must also close its own end, not just report the error.
        EXPECT_TRUE(pumpUntil([this] { return peer_->current().closedByClient; }));
        EXPECT_TRUE(logger().contains("announces " + std::to_string(n) + " bytes"));
    }
}

TEST_F(NetworkManagerTest, PeerCloseReportsConnectionEndedAfterItsMessages) {
    connect();
    const Bytes a = pattern(6, 1);
    // A whole frame, then half of one: the half is dropped with the connection.
    peer_->sendRaw(concat({LoopbackPeer::frame(a), LoopbackPeer::lengthPrefix(10), pattern(3, 2)}));
    // The peer closes right after its write, so the last whole message and the end of the
    // connection may reach the manager together; the message must not be lost.
    peer_->closeClient();
    ASSERT_TRUE(pumpUntil([this] { return !events_.empty(); }));
    pumpIdle();
    EXPECT_EQ(messages_, std::vector<Bytes>{a});
    EXPECT_EQ(events_, std::vector<std::string>{std::string("exception:") + host::netcode::kPeerClosed});
    // 4 bytes of prefix and 3 of the 10 announced body bytes.
    EXPECT_TRUE(logger().contains("7 bytes of an unfinished frame dropped"));
    EXPECT_FALSE(net_->isConnected());
}

TEST_F(NetworkManagerTest, PeerResetReportsNetworkLost) {
    connect();
    // A reset is told apart from an orderly close: it is reported as kNetworkLost, where the test
    // above gets kPeerClosed.
    peer_->resetClient();
    ASSERT_TRUE(pumpUntil([this] { return !events_.empty(); }));
    pumpIdle();
    EXPECT_EQ(events_, std::vector<std::string>{std::string("exception:") + host::netcode::kNetworkLost});
    EXPECT_FALSE(net_->isConnected());
}

TEST_F(NetworkManagerTest, CloseConnectIsSilentAndDropsUndeliveredInput) {
    connect();
    peer_->sendFrame(pattern(8, 1));
    // The manager was not polled after the frame was sent, so the message is still undelivered
    // when the connection is closed.
    host::NetworkMgr->CloseConnect();
    EXPECT_FALSE(net_->isConnected());
    EXPECT_TRUE(pumpUntil([this] { return peer_->current().closedByClient; }));
    pumpIdle();
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(messages_.empty());

    host::ByteBuffer late;
    late.WriteShort(1);
    // Sending without a connection is refused with a log line and raises no event.
    host::NetworkMgr->SendMessage(late);
    EXPECT_TRUE(logger().contains("not connected"));
}

TEST_F(NetworkManagerTest, CallbackThatClosesStopsTheRestOfTheBatch) {
    connect();
    // Closes the connection from inside the delivery. The other two frames came in the same write
    // and may already be waiting, but must not be delivered after the close.
    onMessage_ = [](host::ByteBuffer&) { host::NetworkMgr->CloseConnect(); };
    peer_->sendRaw(concat({LoopbackPeer::frame(pattern(4, 1)), LoopbackPeer::frame(pattern(4, 2)),
                           LoopbackPeer::frame(pattern(4, 3))}));
    ASSERT_TRUE(messagesArrive(1));
    pumpIdle();
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(events_.empty());
}

TEST_F(NetworkManagerTest, ThrowingCallbackIsContainedAndDeliveryGoesOn) {
    connect();
    onMessage_ = [this](host::ByteBuffer&) {
        // The first message is already in the list when the hook runs, so this throws for that one
        // alone.
        if (messages_.size() == 1) throw std::runtime_error("decoder bug");
    };
    peer_->sendRaw(concat({LoopbackPeer::frame(pattern(4, 1)), LoopbackPeer::frame(pattern(4, 2))}));
    ASSERT_TRUE(messagesArrive(2));
    EXPECT_TRUE(logger().contains("decoder bug"));
    // A fault in the receiver's code is logged and costs neither the next message nor the
    // connection.
    EXPECT_TRUE(net_->isConnected());
}

TEST_F(NetworkManagerTest, ReconnectReachesTheSameServer) {
    connect();
    peer_->closeClient();
    ASSERT_TRUE(pumpUntil([this] { return !events_.empty(); }));
    events_.clear();

    // Takes no address: the manager goes back to the server of the last connect.
    host::NetworkMgr->SendReconnect();
    ASSERT_TRUE(pumpUntil([this] { return !events_.empty() && peer_->acceptedCount() == 2; }));
    // Success after a reconnect has its own event and does not come as "connect:101" again.
    EXPECT_EQ(events_, std::vector<std::string>{"reconnected"});
    EXPECT_TRUE(net_->isConnected());
    host::ByteBuffer m;
    m.WriteShort(1005);
    m.WriteShort(1005);
    host::NetworkMgr->SendMessage(m);
    // Sent over the new connection, which shows that it carries messages and is not merely
    // reported as open.
    ASSERT_TRUE(pumpUntil([this] { return peer_->current().frames.size() == 1; }));
    EXPECT_EQ(peer_->current().frames[0], m.bytes());
}

TEST_F(NetworkManagerTest, FailedReconnectReportsNetworkLost) {
    const std::string lost = std::string("exception:") + host::netcode::kNetworkLost;
    // Before any connect there is nothing to go back to.
    host::NetworkMgr->SendReconnect();
    host::NetworkMgr->poll();
    EXPECT_EQ(events_, std::vector<std::string>{lost});
    events_.clear();

    connect();
    // Stops listening before closing the client, so that the reconnect finds nobody to accept it.
    peer_->stopListening();
    peer_->closeClient();
    ASSERT_TRUE(pumpUntil([this] { return !events_.empty(); }));
    events_.clear();
    host::NetworkMgr->SendReconnect();
    ASSERT_TRUE(pumpUntil([this] { return !events_.empty(); }));
    pumpIdle();
    // The same single event as without any earlier connect, and no "connect:102": a failed
    // reconnect counts as a lost network.
    EXPECT_EQ(events_, std::vector<std::string>{lost});
}

TEST_F(NetworkManagerTest, UserLeaveClosesAndReportsOnTheNextPoll) {
    connect();
    host::NetworkMgr->AddEvent(7);  // not an event the host knows: ignored
    EXPECT_TRUE(net_->isConnected());

    host::NetworkMgr->AddEvent(host::netcode::kUserLeave);
    // The connection is closed inside AddEvent(), but the report waits for poll(), like the other
    // outcomes.
    EXPECT_FALSE(net_->isConnected());
    EXPECT_TRUE(events_.empty());
    host::NetworkMgr->poll();
    EXPECT_EQ(events_, std::vector<std::string>{"userLeft"});
    EXPECT_TRUE(pumpUntil([this] { return peer_->current().closedByClient; }));
    pumpIdle();
    // Closing on the user's wish must not be followed by a report of a lost connection.
    EXPECT_EQ(events_, std::vector<std::string>{"userLeft"});
}

TEST_F(NetworkManagerTest, ConnectWhileConnectedReplacesTheOldConnectionSilently) {
    connect();
    host::NetworkMgr->SendConect("127.0.0.1", peer_->portText());
    ASSERT_TRUE(pumpUntil([this] { return !events_.empty() && peer_->acceptedCount() == 2; }));
    // Client 0 is the first connection the peer accepted; the manager must close it and not leave
    // it open beside the new one.
    EXPECT_TRUE(pumpUntil([this] { return peer_->client(0).closedByClient; }));
    pumpIdle();
    // A single event, from the new connection: the end of the old one is not reported.
    EXPECT_EQ(events_, std::vector<std::string>{"connect:101"});
}

TEST_F(NetworkManagerTest, RequestsSentBackToBackGoOutWholeAndInOrder) {
    connect();
    std::vector<Bytes> sent;
    // Small messages stand between large ones. If a large one goes out in several writes, the next
    // small one must wait and not land in the middle of it.
    for (std::size_t size : {std::size_t{2}, std::size_t{1'000'000}, std::size_t{3}, std::size_t{70'000}}) {
        // The low byte of the size is the seed: 2, 64, 3 and 112. The bodies therefore differ in
        // content as well as in length.
        host::ByteBuffer b(pattern(size, static_cast<std::uint8_t>(size)));
        host::NetworkMgr->SendMessage(b);
        sent.push_back(b.bytes());
    }
    ASSERT_TRUE(pumpUntil([&] { return peer_->current().frames.size() == sent.size(); }));
    EXPECT_EQ(peer_->current().frames, sent);
}

TEST_F(NetworkManagerTest, UnsendableMessagesAreRefused) {
    connect();
    host::ByteBuffer failed;
    failed.WriteShort(1);
    // Too long for WriteUTF(), which puts the buffer into its failed state; the check below makes
    // sure of that before the buffer is used.
    failed.WriteUTF(std::string(70000, 'x'));
    ASSERT_TRUE(failed.failed());
    host::ByteBuffer tooShort;
    // One byte is below the smallest frame body of 2, so the receiving side would take it for a
    // protocol error.
    tooShort.WriteByte(1);
    host::ByteBuffer good;
    good.WriteShort(1002);
    host::NetworkMgr->SendMessage(failed);
    host::NetworkMgr->SendMessage(tooShort);
    // Sent last, so that anything let through before it would have reached the peer first and
    // shown up in the comparison.
    host::NetworkMgr->SendMessage(good);
    ASSERT_TRUE(pumpUntil([this] { return peer_->current().frames.size() == 1; }));
    pumpIdle();
    EXPECT_EQ(peer_->current().frames, std::vector<Bytes>{good.bytes()});
    EXPECT_TRUE(logger().contains("could not be written whole"));
    // Refusing a message is no reason to end the connection.
    EXPECT_TRUE(net_->isConnected());
}

}  // namespace
