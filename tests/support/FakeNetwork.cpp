/*
 * Keeps the client's traffic in memory: bodies the client sends pile up in sent_, and bodies the
 * test injects wait in pending_ until poll() hands them to the recieve callback. The header and
 * search helpers decode sent_ afresh on each call, so a test can find a request, take its unique
 * id and answer it with replyToLast(). Calls that end a connection clear connected_ and pending_
 * before any callback runs, so client code reacting to the loss already sees the new state.
 */
#include "support/FakeNetwork.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace test {

namespace {
constexpr int kChatBlock = 7200;
// Gives 10 bytes, against 9 for the chat block, whose command type takes one byte. These sizes
// must agree with the reads in header(), since fields() skips by them.
constexpr std::size_t kHeaderBytes = 2 + 2 + 4 + 2;
constexpr std::size_t kChatHeaderBytes = 2 + 2 + 4 + 1;
}  // namespace

void FakeNetwork::SendConect(const std::string& host, const std::string& port) {
    connects.emplace_back(host, port);
    connected_ = false;
    pending_.clear();
}

void FakeNetwork::SendMessage(const host::ByteBuffer& buffer) {
    if (buffer.failed()) {
        engine::logError("fake network: a message that could not be written whole is not sent");
        ++refused_;
        return;
    }
    sent_.push_back(buffer.bytes());
}

void FakeNetwork::SendReconnect() {
    ++reconnectCount;
    connected_ = false;
    pending_.clear();
}

void FakeNetwork::CloseConnect() {
    ++closeCount;
    connected_ = false;
    pending_.clear();
}

void FakeNetwork::AddEvent(int code, const std::string&) {
    events.push_back(code);
    if (code != host::netcode::kUserLeave) return;
    connected_ = false;
    pending_.clear();
    ++userLeftPending_;
}

// The user-left count is taken and zeroed up front, so a leave event raised inside a callback is
// reported by the next poll.
void FakeNetwork::poll(int) {
    // Only what was queued before this poll; what a callback queues waits for the next one.
    std::size_t messages = pending_.size();
    int userLeft = userLeftPending_;
    userLeftPending_ = 0;
    // The empty check matters because a callback may close or reconnect, which clears pending_
    // while the counter still expects more messages.
    while (messages-- > 0 && !pending_.empty()) {
        // The bytes move into a local buffer before the callback runs, so a callback that clears
        // the queue cannot pull them away mid-read.
        host::ByteBuffer body(std::move(pending_.front()));
        pending_.pop_front();
        if (callbacks_.recieve) callbacks_.recieve(body);
    }
    while (userLeft-- > 0)
        if (callbacks_.onUserDisconnectServer) callbacks_.onUserDisconnectServer();
}

void FakeNetwork::deliverNow(const host::ByteBuffer& body) {
    // The callback reads from its own buffer, built from the bytes, so the caller's body can be
    // delivered again.
    host::ByteBuffer copy(body.bytes());
    if (callbacks_.recieve) callbacks_.recieve(copy);
}

FakeNetwork::Header FakeNetwork::header(std::size_t i) const {
    if (i >= sent_.size()) {
        ADD_FAILURE() << "no sent message " << i << " (" << sent_.size() << " sent)";
        return {};
    }
    host::ByteBuffer b(sent_[i]);
    Header h;
    h.blockId = b.ReadShort();
    h.blockIdAgain = b.ReadShort();
    h.uniqueId = b.ReadInt();
    // The block id read first decides the width here: one byte for chat, two otherwise.
    h.commandType = h.blockId == kChatBlock ? b.ReadByte() : b.ReadShort();
    if (b.failed()) {
        ADD_FAILURE() << "sent message " << i << " is shorter than a request header";
        return {};
    }
    return h;
}

host::ByteBuffer FakeNetwork::fields(std::size_t i) const {
    const Header h = header(i);
    // header() has already failed the test for a bad index; this return only keeps sent_ from
    // being read out of range.
    if (i >= sent_.size()) return {};
    host::ByteBuffer b(sent_[i]);
    const std::size_t skip = h.blockId == kChatBlock ? kChatHeaderBytes : kHeaderBytes;
    for (std::size_t k = 0; k < skip && b.remaining() > 0; ++k) b.ReadByte();
    return b;
}

std::optional<std::size_t> FakeNetwork::findSent(int blockId, int commandType) const {
    // Walks from newest to oldest; testing before decrementing lets the unsigned index stop at 0
    // without wrapping.
    for (std::size_t i = sent_.size(); i-- > 0;) {
        const std::size_t need = blockId == kChatBlock ? kChatHeaderBytes : kHeaderBytes;
        // Messages too short for the wanted header are passed over, because header() would fail
        // the test on them.
        if (sent_[i].size() < need) continue;
        const Header h = header(i);
        if (h.blockId == blockId && h.commandType == commandType) return i;
    }
    return std::nullopt;
}

int FakeNetwork::lastUniqueId() const {
    return sent_.empty() ? 0 : header(sent_.size() - 1).uniqueId;
}

// Decodes every sent message, so one too short for its header fails the test here.
std::size_t FakeNetwork::countSent(int blockId, int commandType) const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < sent_.size(); ++i) {
        const Header h = header(i);
        n += h.blockId == blockId && h.commandType == commandType;
    }
    return n;
}

void FakeNetwork::replyToLast(int blockId, int commandType,
                              const std::function<void(host::ByteBuffer&)>& fields, int result) {
    // The newest matching request supplies the unique id, so of two identical requests the later
    // one is answered.
    const std::optional<std::size_t> i = findSent(blockId, commandType);
    ASSERT_TRUE(i.has_value()) << blockId << "/" << commandType << " was not sent";
    host::ByteBuffer b = replyHead(blockId, header(*i).uniqueId, commandType, result);
    if (fields && result == 0) fields(b);
    deliverNow(b);
}

// Twelve bytes in all. Unlike a request, the id appears once and comes straight before the unique
// id.
host::ByteBuffer FakeNetwork::replyHead(int id, int uniqueId, int commandType, int result) {
    host::ByteBuffer b;
    b.WriteShort(static_cast<std::int16_t>(id));
    b.WriteInt(uniqueId);
    b.WriteShort(0);
    b.WriteShort(static_cast<std::int16_t>(commandType));
    b.WriteShort(static_cast<std::int16_t>(result));
    return b;
}

host::ByteBuffer FakeNetwork::pushHead(int pushId, int commandType) {
    host::ByteBuffer b;
    b.WriteShort(static_cast<std::int16_t>(pushId));
    b.WriteShort(static_cast<std::int16_t>(commandType));
    return b;
}

void FakeNetwork::connectResult(int result) {
    // Set before the callback, so client code that asks isConnected() inside it gets the new
    // answer.
    connected_ = result == host::netcode::kConnected;
    if (callbacks_.onConnectServer) callbacks_.onConnectServer(result);
}

void FakeNetwork::reconnected() {
    connected_ = true;
    if (callbacks_.OnReconnectServer) callbacks_.OnReconnectServer();
}

void FakeNetwork::lose(const std::string& code) {
    connected_ = false;
    pending_.clear();
    if (callbacks_.OnConnectException) callbacks_.OnConnectException(code);
}

void FakeNetwork::disconnect(const std::string& code) {
    connected_ = false;
    pending_.clear();
    if (callbacks_.onDisconnectServer) callbacks_.onDisconnectServer(code);
}

// Leaves userLeftPending_ alone: a leave already queued by AddEvent() is still reported at the
// next poll.
void FakeNetwork::userDisconnected() {
    connected_ = false;
    pending_.clear();
    if (callbacks_.onUserDisconnectServer) callbacks_.onUserDisconnectServer();
}

}  // namespace test
