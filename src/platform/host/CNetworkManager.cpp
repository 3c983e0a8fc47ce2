/*
 * Keeps one TCP connection to the server and carries length-prefixed messages over it. Socket work
 * advances inside poll(): completion handlers turn received frames and connection changes into
 * numbered deliveries, and poll() then hands these to the client's callbacks in order. Outgoing
 * frames wait in a queue with one write in flight at a time. Ending a connection raises a
 * generation number, by which handlers still pending from it know to return without effect.
 * Connecting, reconnecting, closing and the user-leave event also discard what the old connection
 * had queued for the client.
 */
#include "platform/host/CNetworkManager.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/host/FrameAssembler.h"

#include <asio.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <deque>
#include <exception>
#include <utility>
#include <vector>

namespace host {

// The whole text must be a number from 1 to 65535, so "" and "80x" give nothing. Parsing into an
// int lets 70000 be seen as too large, where a 16-bit conversion would wrap it.
std::optional<std::uint16_t> portNumber(std::string_view port) {
    int number = 0;
    const auto [end, err] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (err != std::errc{} || end != port.data() + port.size() || number < 1 || number > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(number);
}

namespace {

using asio::ip::tcp;

enum class Purpose { Connect, Reconnect };

// One thing to hand to the client, in arrival order.
struct Delivery {
    enum class Kind { Message, Connected, ConnectFailed, Reconnected, Exception, UserLeft };
    Kind kind = Kind::Message;
    // Lets poll() tell deliveries queued before its callbacks began from those the callbacks
    // cause.
    std::uint64_t seq = 0;
    // The client is given code for Connected and ConnectFailed, text for Exception and body for
    // Message.
    int code = 0;
    std::string text;
    std::vector<std::uint8_t> body;
};

engine::Clock& engineClock() {
    return engine::Context::current().get<engine::Clock>();
}

}  // namespace

// The state goes from Idle to Connecting in startConnect and on to Connected in onConnected;
// endSocket brings it back to Idle from either.
struct CNetworkManager::Impl {
    enum class State { Idle, Connecting, Connected };

    asio::io_context io;  // first member: destroyed last, after the socket that uses it
    tcp::resolver resolver{io};
    // Shared with every handler in flight: a composed operation may still touch its socket while
    // it completes as aborted, after the connection here has moved on.
    std::shared_ptr<tcp::socket> socket;
    State state = State::Idle;
    // endSocket leaves this alone, so failConnect can still choose the event by it after the
    // socket is gone.
    Purpose purpose = Purpose::Connect;
    // Bumped whenever a connection ends; a completion of an older connection does nothing.
    std::uint64_t generation = 0;
    // In seconds of the engine clock's realtimeSinceStartup. One deadline covers the host lookup
    // and the connect together.
    double connectDeadline = 0.0;
    std::string target;  // "host:port" of the connection in hand, for the log
    std::string lastHost;
    std::string lastPort;

    std::array<std::uint8_t, 64 * 1024> chunk{};
    FrameAssembler inbox;                                           // received bytes not yet cut into frames
    // The frame being written stays at the front until its write completes.
    std::deque<std::shared_ptr<std::vector<std::uint8_t>>> outbox;  // whole frames to write
    bool writing = false;

    std::deque<Delivery> deliveries;
    std::uint64_t nextSeq = 0;
    bool polling = false;

    ~Impl() { endSocket(); }

    void queue(Delivery d) {
        d.seq = nextSeq++;
        deliveries.push_back(std::move(d));
    }
    void queueEvent(Delivery::Kind kind, int code = 0, std::string text = {}) {
        Delivery d;
        d.kind = kind;
        d.code = code;
        d.text = std::move(text);
        queue(std::move(d));
    }

    // Ends the socket and everything in flight on it; queued deliveries stay.
    void endSocket() {
        // The cancel and close below do not run the pending handlers here. Those come back in a
        // later io pass and compare the number they captured with this one.
        ++generation;
        asio::error_code ignored;
        resolver.cancel();
        if (socket) {
            // Shutdown reports an error on a socket that is not connected; the close has to follow
            // all the same.
            socket->shutdown(tcp::socket::shutdown_both, ignored);
            socket->close(ignored);
            socket.reset();
        }
        state = State::Idle;
        // Bytes of a half-received frame must not be joined to the stream of the next connection.
        inbox.clear();
        outbox.clear();
        writing = false;
    }

    // Drops what the connection delivered and the client has not seen; a pending
    // user-leave outcome is not the connection's and stays.
    void dropUndelivered() {
        std::erase_if(deliveries, [](const Delivery& d) { return d.kind != Delivery::Kind::UserLeft; });
    }

    // A failed first connect passes its code to onConnectServer. A failed reconnect drops the code
    // and reaches the client as a network-lost exception.
    void failConnect(int code, const std::string& why) {
        engine::logWarning(
            "network: " + std::string(purpose == Purpose::Reconnect ? "reconnect" : "connect") + " to " +
            target + " failed: " + why);
        endSocket();
        if (purpose == Purpose::Reconnect)
            queueEvent(Delivery::Kind::Exception, 0, netcode::kNetworkLost);
        else
            queueEvent(Delivery::Kind::ConnectFailed, code);
    }

    void startConnect(const std::string& host, const std::string& port, Purpose why) {
        // Must come before gen is captured below, since it raises generation; a number taken
        // earlier would make the new connection's own handlers return at once.
        endSocket();
        dropUndelivered();
        purpose = why;
        target = host + ":" + port;
        state = State::Connecting;
        connectDeadline = engineClock().realtimeSinceStartup() + kConnectTimeoutSeconds;

        // The new variable already hides the function of the same name inside its own initialiser,
        // hence the full qualification.
        const std::optional<std::uint16_t> portNumber = ::host::portNumber(port);
        if (host.empty() || !portNumber) {
            // The failure is queued, so the client hears of it from poll() and not from inside its
            // own connect call.
            failConnect(netcode::kConnectFailed, "not a host and port");
            return;
        }
        socket = std::make_shared<tcp::socket>(io);
        const std::shared_ptr<tcp::socket> s = socket;
        const std::uint64_t gen = generation;
        asio::error_code ec;
        const asio::ip::address address = asio::ip::make_address(host, ec);
        if (!ec) {
            socket->async_connect(tcp::endpoint(address, *portNumber),
                                  [this, gen, s](const asio::error_code& e) { onConnected(gen, e); });
            return;
        }
        resolver.async_resolve(
            host, port, [this, gen, s](const asio::error_code& e, tcp::resolver::results_type r) {
                if (gen != generation) return;
                if (e) {
                    failConnect(netcode::kConnectFailed, "cannot resolve the host: " + e.message());
                    return;
                }
                // Tries the resolved addresses one after another until one accepts.
                asio::async_connect(*s, r, [this, gen, s](const asio::error_code& e2, const tcp::endpoint&) {
                    onConnected(gen, e2);
                });
            });
    }

    void onConnected(std::uint64_t gen, const asio::error_code& ec) {
        if (gen != generation) return;
        if (ec) {
            failConnect(ec == asio::error::timed_out ? netcode::kConnectTimedOut : netcode::kConnectFailed,
                        ec.message());
            return;
        }
        state = State::Connected;
        asio::error_code ignored;
        // Turns off Nagle's algorithm, so small messages are not held back to be merged with later
        // ones.
        socket->set_option(tcp::no_delay(true), ignored);
        engine::logInfo("network: connected to " + target);
        // Queued before the first read starts, so the client learns of the connection before it
        // gets a message from it.
        queueEvent(purpose == Purpose::Reconnect ? Delivery::Kind::Reconnected : Delivery::Kind::Connected,
                   netcode::kConnected);
        startRead();
    }

    void checkConnectTimeout() {
        if (state != State::Connecting || engineClock().realtimeSinceStartup() < connectDeadline) return;
        failConnect(netcode::kConnectTimedOut,
                    "no answer within " + std::to_string(static_cast<int>(kConnectTimeoutSeconds)) + " s");
    }

    void startRead() {
        const std::uint64_t gen = generation;
        socket->async_read_some(asio::buffer(chunk),
                                [this, gen, s = socket](const asio::error_code& ec, std::size_t n) {
                                    if (gen != generation) return;
                                    // Bytes are handled before the error, so frames that arrived
                                    // whole are queued ahead of the loss.
                                    if (n > 0) {
                                        inbox.append(std::span<const std::uint8_t>(chunk.data(), n));
                                        // After a bad frame endSocket has reset socket, and going
                                        // on to startRead would dereference null.
                                        if (!cutFrames()) return;
                                    }
                                    if (ec) {
                                        lost(ec);
                                        return;
                                    }
                                    startRead();
                                });
    }

    // Queues every whole frame in the inbox; false after a bad frame ended the connection.
    bool cutFrames() {
        for (;;) {
            Delivery d;
            switch (inbox.next(d.body)) {
                case FrameAssembler::Cut::NeedMore:
                    return true;
                case FrameAssembler::Cut::BadLength:
                    engine::logError("network: a frame from " + target + " announces " +
                                     std::to_string(inbox.announced()) + " bytes, outside " +
                                     std::to_string(kMinFrameBody) + ".." + std::to_string(kMaxFrameBody) +
                                     "; the connection is dropped");
                    // Good frames cut before the bad one stay queued and reach the client ahead of
                    // the exception.
                    endSocket();
                    queueEvent(Delivery::Kind::Exception, 0, netcode::kProtocolError);
                    return false;
                case FrameAssembler::Cut::Frame:
                    d.kind = Delivery::Kind::Message;
                    queue(std::move(d));
                    // Leaves the switch, not the loop: one read may hold several frames.
                    break;
            }
        }
    }

    void lost(const asio::error_code& ec) {
        const bool peerClosed = ec == asio::error::eof;
        std::string why = peerClosed ? "the server closed the connection" : ec.message();
        // Looked at before endSocket, which clears the inbox.
        if (inbox.buffered() != 0)
            why += "; " + std::to_string(inbox.buffered()) + " bytes of an unfinished frame dropped";
        engine::logWarning("network: connection to " + target + " lost: " + why);
        endSocket();
        // An orderly close by the server gives kPeerClosed, and other errors give kNetworkLost.
        // Messages queued earlier are still delivered first.
        queueEvent(Delivery::Kind::Exception, 0, peerClosed ? netcode::kPeerClosed : netcode::kNetworkLost);
    }

    void send(std::vector<std::uint8_t> frame) {
        outbox.push_back(std::make_shared<std::vector<std::uint8_t>>(std::move(frame)));
        // While a write is in flight the frame just waits, and the write's handler takes it up.
        // Two overlapping async_write calls on one socket could mix their bytes.
        if (!writing) startWrite();
    }

    // Needs a live socket and a non-empty outbox.
    void startWrite() {
        writing = true;
        const std::uint64_t gen = generation;
        auto frame = outbox.front();  // kept alive by the handler until the write completes
        asio::async_write(*socket, asio::buffer(*frame),
                          [this, gen, frame, s = socket](const asio::error_code& ec, std::size_t) {
                              if (gen != generation) return;
                              writing = false;
                              if (ec) {
                                  // lost() reads eof as an orderly close by the server, so an eof
                                  // from a write is renamed to count as a lost network.
                                  lost(ec == asio::error::eof ? asio::error::connection_reset : ec);
                                  return;
                              }
                              // The front is still the frame just written: send() adds at the
                              // back, and a cleared outbox would have come with a new generation.
                              outbox.pop_front();
                              if (!outbox.empty()) startWrite();
                          });
    }

    void runIo(int waitMs) {
        try {
            // An io_context that ran out of work is stopped, and would return at once without
            // running handlers until restarted.
            if (io.stopped()) io.restart();
            // Waits when there is nothing to hand over yet and a connection exists or is being
            // made; otherwise the frame goes on at once.
            if (waitMs > 0 && deliveries.empty() && state != State::Idle) {
                // Returns after one handler or when the time is up. The poll() below then runs
                // whatever else is ready, without waiting.
                io.run_one_for(std::chrono::milliseconds(waitMs));
                if (io.stopped()) io.restart();
            }
            io.poll();
        } catch (const std::exception& e) {
            engine::logError(std::string("network: socket processing failed: ") + e.what());
        }
    }
};

// Both are defined here because destroying impl_ needs the full definition of Impl.
CNetworkManager::CNetworkManager() = default;
CNetworkManager::~CNetworkManager() = default;

// Made at first use. CloseConnect, poll and the state queries do not create it, and treat its
// absence as having no connection.
CNetworkManager::Impl& CNetworkManager::impl() {
    if (!impl_) impl_ = std::make_unique<Impl>();
    return *impl_;
}

void CNetworkManager::Init() {
    impl();
}

void CNetworkManager::SendConect(const std::string& host, const std::string& port) {
    Impl& m = impl();
    // Remembered before the attempt, so SendReconnect can use the address even when this connect
    // fails.
    m.lastHost = host;
    m.lastPort = port;
    m.startConnect(host, port, Purpose::Connect);
}

void CNetworkManager::SendMessage(const ByteBuffer& buffer) {
    if (buffer.failed()) {
        engine::logError("network: a message that could not be written whole is not sent");
        return;
    }
    if (buffer.size() < kMinFrameBody || buffer.size() > kMaxFrameBody) {
        engine::logError("network: a message of " + std::to_string(buffer.size()) +
                         " bytes cannot be framed; not sent");
        return;
    }
    if (!isConnected()) {
        engine::logWarning("network: not connected; a message of " + std::to_string(buffer.size()) +
                           " bytes is dropped");
        return;
    }
    // The prefix counts the body without its own four bytes, highest byte first: 258 goes out as
    // 00 00 01 02.
    const auto n = static_cast<std::uint32_t>(buffer.size());
    std::vector<std::uint8_t> frame;
    frame.reserve(4 + buffer.size());
    for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(static_cast<std::uint8_t>(n >> shift));
    frame.insert(frame.end(), buffer.bytes().begin(), buffer.bytes().end());
    impl().send(std::move(frame));
}

void CNetworkManager::SendReconnect() {
    Impl& m = impl();
    if (m.lastHost.empty()) {
        engine::logError("network: reconnect asked before any connect");
        m.endSocket();
        m.dropUndelivered();
        // The client sees the same outcome as for a reconnect that was tried and failed, at the
        // next poll().
        m.queueEvent(Delivery::Kind::Exception, 0, netcode::kNetworkLost);
        return;
    }
    m.startConnect(m.lastHost, m.lastPort, Purpose::Reconnect);
}

// Nothing is queued for the client, so a close it asked for brings no callback.
void CNetworkManager::CloseConnect() {
    if (!impl_) return;
    impl_->endSocket();
    impl_->dropUndelivered();
}

void CNetworkManager::AddEvent(int code, const std::string& argument) {
    if (code != netcode::kUserLeave) {
        engine::logWarning("network: unknown host event " + std::to_string(code) +
                           (argument.empty() ? std::string() : " (" + argument + ")") + " ignored");
        return;
    }
    Impl& m = impl();
    m.endSocket();
    m.dropUndelivered();
    // Survives dropUndelivered, so the client is told of the leave even if it starts a new
    // connection before the next poll().
    m.queueEvent(Delivery::Kind::UserLeft);
}

bool CNetworkManager::isConnected() const {
    return impl_ && impl_->state == Impl::State::Connected;
}
bool CNetworkManager::isConnecting() const {
    return impl_ && impl_->state == Impl::State::Connecting;
}

void CNetworkManager::poll(int waitMs) {
    if (!impl_) return;
    Impl& m = *impl_;
    // A nested call would deliver later items while the outer callback is still at work on an
    // earlier one.
    if (m.polling) {
        engine::logWarning("network: poll called from inside a network callback; ignored");
        return;
    }
    m.polling = true;
    // Under the virtual clock a frame takes no real time, so a connect in flight would time out
    // after a few real milliseconds; each such frame waits for the socket first.
    if (m.state == Impl::State::Connecting) waitMs = std::max(waitMs, engineClock().networkWaitMs());
    m.runIo(waitMs);
    // Checked after the socket work, so a connect that completed in this pass counts even if its
    // deadline has gone by.
    m.checkConnectTimeout();

    // Only what arrived before this point: anything a callback causes waits for the next poll.
    const std::uint64_t limit = m.nextSeq;
    // With limit 7, items 5 and 6 are delivered, and one queued by their callbacks gets number 7
    // and stays. The queue is tested afresh each round because a callback may close the connection
    // and empty it.
    while (!m.deliveries.empty() && m.deliveries.front().seq < limit) {
        // Taken out of the queue before the callback runs, since the callback may erase queued
        // deliveries.
        Delivery d = std::move(m.deliveries.front());
        m.deliveries.pop_front();
        // An exception that escaped would leave polling set, and later polls would be refused.
        // Caught here, it costs one delivery and the loop goes on.
        try {
            switch (d.kind) {
                case Delivery::Kind::Message:
                    if (callbacks_.recieve) {
                        ByteBuffer message(std::move(d.body));
                        callbacks_.recieve(message);
                    } else {
                        engine::logWarning("network: no receiver registered; a message is dropped");
                    }
                    break;
                case Delivery::Kind::Connected:
                case Delivery::Kind::ConnectFailed:
                    // Success and failure of a first connect share this callback; the code tells
                    // them apart.
                    if (callbacks_.onConnectServer) callbacks_.onConnectServer(d.code);
                    break;
                case Delivery::Kind::Reconnected:
                    if (callbacks_.OnReconnectServer) callbacks_.OnReconnectServer();
                    break;
                case Delivery::Kind::Exception:
                    if (callbacks_.OnConnectException) callbacks_.OnConnectException(d.text);
                    break;
                case Delivery::Kind::UserLeft:
                    if (callbacks_.onUserDisconnectServer) callbacks_.onUserDisconnectServer();
                    break;
            }
        } catch (const std::exception& e) {
            engine::logError(std::string("network: a network callback failed: ") + e.what());
        } catch (...) {
            engine::logError("network: a network callback failed");
        }
    }
    m.polling = false;
}

}  // namespace host
