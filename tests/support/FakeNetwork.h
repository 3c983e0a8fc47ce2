#pragma once
// A network double for unit tests of the client. It opens no socket: it records what the client
// asks of the network and lets the test play the server.
//
//   engine::Context ctx;
//   engine::ContextScope scope(ctx);
//   test::FakeNetwork& fake = test::FakeNetwork::install(ctx);
//   ... client code calls NetworkMgr->SendMessage(...) ...
//   ASSERT_EQ(fake.sentCount(), 1u);
//   EXPECT_EQ(fake.header(0).blockId, 1003);
//   host::ByteBuffer reply = test::FakeNetwork::replyHead(1003, fake.header(0).uniqueId, 0, 0);
//   reply.WriteLong(1'700'000'123'999);
//   fake.inject(reply);          // delivered to callbacks().recieve on the next poll()
//   fake.poll();                 // or fake.deliverNow(reply) to skip the poll
//
// Behaviour, kept close to the real manager:
//  - SendMessage records every buffer whose failed() is clear, connected or not (tests rarely
//    bother to connect); a failed buffer is refused, logged and counted in refusedCount().
//  - SendConect / SendReconnect / CloseConnect / AddEvent are recorded; they fire no callback
//    by themselves except AddEvent(105), which queues onUserDisconnectServer for the next
//    poll(). The test decides connection outcomes with connectResult(), reconnected(), lose().
//  - CloseConnect, SendConect, SendReconnect and AddEvent(105) drop injected messages that
//    poll() has not delivered yet, as the real manager drops undelivered input.
//  - Event helpers call the callback at once (not on the next poll).

#include "platform/host/CNetworkManager.h"

#include <cstdint>
#include <memory>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

class FakeNetwork : public host::CNetworkManager {
public:
    // Puts a new double in the context's place of the network manager.
    static FakeNetwork& install(engine::Context& ctx) {
        return ctx.install<host::CNetworkManager>(std::make_unique<FakeNetwork>());
    }

    // The request header every encoder writes: block id, block id again, unique id, command type
    // (a Byte in the chat block 7200, a Short elsewhere).
    struct Header {
        int blockId = 0;
        int blockIdAgain = 0;
        int uniqueId = 0;
        int commandType = 0;
    };

    // --- what the client did ---
    void Init() override { ++initCount; }
    void SendConect(const std::string& host, const std::string& port) override;
    void SendMessage(const host::ByteBuffer& buffer) override;
    void SendReconnect() override;
    void CloseConnect() override;
    void AddEvent(int code, const std::string& argument = {}) override;
    void poll(int waitMs = 0) override;
    bool isConnected() const override { return connected_; }
    bool isConnecting() const override { return false; }

    int initCount = 0;
    std::vector<std::pair<std::string, std::string>> connects;  // host, port of each SendConect
    int reconnectCount = 0;
    int closeCount = 0;
    std::vector<int> events;  // codes given to AddEvent

    // Sent messages, oldest first, as the bytes of each body (no frame length).
    const std::vector<std::vector<std::uint8_t>>& sent() const { return sent_; }
    std::size_t sentCount() const { return sent_.size(); }
    int refusedCount() const { return refused_; }
    void clearSent() { sent_.clear(); }
    // Header of sent message i (fails the test and returns zeros when i is out of range or the
    // message is too short).
    Header header(std::size_t i) const;
    // Sent message i positioned after its header, to read its fields.
    host::ByteBuffer fields(std::size_t i) const;
    // Index of the last sent message of this block and command type, if any.
    std::optional<std::size_t> findSent(int blockId, int commandType) const;
    // How many sent messages are of this block and command type.
    std::size_t countSent(int blockId, int commandType) const;
    // Answers the last request of that block and command type at once with the result and, when
    // the result is 0, the fields `fields` appends (fails the test when none was sent).
    void replyToLast(int blockId, int commandType, const std::function<void(host::ByteBuffer&)>& fields = {},
                     int result = 0);
    // Unique id of the last sent message (0 when none).
    int lastUniqueId() const;

    // --- playing the server ---
    // Queues a message body; poll() delivers queued bodies in order.
    void inject(const host::ByteBuffer& body) { pending_.push_back(body.bytes()); }
    void inject(std::vector<std::uint8_t> body) { pending_.push_back(std::move(body)); }
    // Delivers a message body to callbacks().recieve at once.
    void deliverNow(const host::ByteBuffer& body);
    std::size_t pendingCount() const { return pending_.size(); }

    // A reply head: id, unique id, reserved 0, command type, result. Append the fields.
    static host::ByteBuffer replyHead(int id, int uniqueId, int commandType, int result);
    // A push head: push id, command type (usually 0). Append the fields.
    static host::ByteBuffer pushHead(int pushId, int commandType = 0);

    // Connection outcomes, fired at once. connectResult(101) also marks the fake connected.
    void connectResult(int result);
    void reconnected();                        // OnReconnectServer, connected
    void lose(const std::string& code);        // OnConnectException(code), not connected
    void disconnect(const std::string& code);  // onDisconnectServer(code), not connected
    void userDisconnected();                   // onUserDisconnectServer, not connected

private:
    std::vector<std::vector<std::uint8_t>> sent_;
    std::deque<std::vector<std::uint8_t>> pending_;
    int refused_ = 0;
    int userLeftPending_ = 0;
    bool connected_ = false;
};

}  // namespace test
