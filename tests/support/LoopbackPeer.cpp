/*
 * Plays the remote end of a socket with asio handlers that run only while the test pumps poll(),
 * apart from the short wait in the Stalled constructor. Accepting and reading are chains: each
 * finished operation starts the next, and incoming bytes gather in a client's inbox until whole
 * frames can be cut out. Sending tries the socket directly and leaves any remainder to a queue
 * written one buffer at a time. Handlers keep plain references to a Client, which stay valid
 * because clients_ owns each through a pointer and no entry is removed before destruction.
 */
#include "support/LoopbackPeer.h"

namespace test {

using asio::ip::tcp;

LoopbackPeer::LoopbackPeer(Mode mode) : acceptor_(io_) {
    const tcp::endpoint any(asio::ip::address_v4::loopback(), 0);
    acceptor_.open(any.protocol());
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    acceptor_.bind(any);
    // A listen queue of 0 holds one connection; with it taken by fillers, later connects are
    // never answered and stay pending.
    acceptor_.listen(mode == Mode::Stalled ? 0 : asio::socket_base::max_listen_connections);
    // Binding to port 0 lets the system choose, so the real number is known only after bind.
    port_ = acceptor_.local_endpoint().port();
    if (mode == Mode::Accepting) {
        startAccept();
        return;
    }
    // Shared with the handlers, since a filler's connect may finish during a later poll(), after
    // this constructor has returned.
    auto filled = std::make_shared<int>(0);
    for (int i = 0; i < 2; ++i) {
        auto s = std::make_unique<tcp::socket>(io_);
        s->async_connect(tcp::endpoint(asio::ip::address_v4::loopback(), port_),
                         [filled](const asio::error_code& ec) {
                             if (!ec) ++*filled;
                         });
        fillers_.push_back(std::move(s));
    }
    // Wait (bounded) until a filler holds the one place in the queue, so the test's connect is
    // never answered.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    // Each round waits at most 5 ms for one handler. restart() is needed because an io_context
    // that runs out of work stops and would run nothing more.
    while (*filled == 0 && std::chrono::steady_clock::now() < until) {
        io_.run_one_for(std::chrono::milliseconds(5));
        io_.restart();
    }
}

// Closing only queues the cancelled handlers. Nothing runs io_ afterwards, so those that captured
// this or a Client are destroyed without being called.
LoopbackPeer::~LoopbackPeer() {
    asio::error_code ignored;
    acceptor_.close(ignored);
    for (auto& c : clients_) c->socket.close(ignored);
    for (auto& s : fillers_) s->close(ignored);
}

void LoopbackPeer::poll() {
    io_.poll();
    io_.restart();
}

void LoopbackPeer::startAccept() {
    // The handler shares ownership of the new Client, keeping its socket alive until the accept
    // completes.
    auto c = std::make_shared<std::unique_ptr<Client>>(std::make_unique<Client>(io_));
    acceptor_.async_accept((*c)->socket, [this, c](const asio::error_code& ec) {
        if (ec) return;  // closed
        asio::error_code ignored;
        (*c)->socket.set_option(tcp::no_delay(true), ignored);
        // Moves the pointer, not the Client, so the socket and buffers stay at the same address.
        clients_.push_back(std::move(*c));
        startRead(*clients_.back());
        startAccept();
    });
}

void LoopbackPeer::startRead(Client& c) {
    c.socket.async_read_some(asio::buffer(c.chunk), [this, &c](const asio::error_code& ec, std::size_t n) {
        // Bytes are taken in before the error is looked at, so anything that arrived with it still
        // counts.
        c.inbox.insert(c.inbox.end(), c.chunk.begin(), c.chunk.begin() + static_cast<std::ptrdiff_t>(n));
        // One read may bring several frames or part of one. With 00 00 00 02 41 42 00 in the
        // inbox, len is 2, the frame 41 42 is stored, and the last 00 waits as the start of the
        // next prefix.
        while (c.inbox.size() >= 4) {
            const std::uint32_t len = (std::uint32_t{c.inbox[0]} << 24) | (std::uint32_t{c.inbox[1]} << 16) |
                                      (std::uint32_t{c.inbox[2]} << 8) | std::uint32_t{c.inbox[3]};
            // The loop condition guarantees four bytes, so the subtraction cannot wrap, while 4 +
            // len could in 32 bits.
            if (c.inbox.size() - 4 < len) break;
            c.frames.emplace_back(c.inbox.begin() + 4,
                                  c.inbox.begin() + 4 + static_cast<std::ptrdiff_t>(len));
            c.inbox.erase(c.inbox.begin(), c.inbox.begin() + 4 + static_cast<std::ptrdiff_t>(len));
        }
        if (ec) {
            c.closedByClient = true;
            return;
        }
        startRead(c);
    });
}

// Needs an accepted client. If a queued write is under way, all the bytes join the queue, since
// writing directly would put them ahead of earlier data. Otherwise, if the socket takes 6 of 10
// bytes, the last 4 are queued.
void LoopbackPeer::sendRaw(const Bytes& bytes) {
    Client& c = current();
    std::size_t done = 0;
    if (!c.writing) {
        // Straight to the socket, so a test can be sure the bytes are on their way before it
        // polls the manager (this is what makes byte-by-byte splits real).
        asio::error_code ec;
        c.socket.non_blocking(true, ec);
        while (!ec && done < bytes.size())
            done += c.socket.write_some(asio::buffer(bytes.data() + done, bytes.size() - done), ec);
    }
    if (done < bytes.size()) {
        c.outbox.push_back(
            std::make_shared<Bytes>(bytes.begin() + static_cast<std::ptrdiff_t>(done), bytes.end()));
        flush(c);
    }
}

// Keeps a single async_write in flight per client, because overlapping ones could interleave their
// bytes. The handler holds its own reference to the data, so the buffer outlives any change to the
// outbox.
void LoopbackPeer::flush(Client& c) {
    if (c.writing || c.outbox.empty()) return;
    c.writing = true;
    auto data = c.outbox.front();
    asio::async_write(c.socket, asio::buffer(*data),
                      [this, &c, data](const asio::error_code& ec, std::size_t) {
                          c.writing = false;
                          if (ec) {
                              c.outbox.clear();
                              return;
                          }
                          c.outbox.pop_front();
                          flush(c);
                      });
}

Bytes LoopbackPeer::lengthPrefix(std::uint32_t n) {
    // The casts keep the low 8 bits of each shift: 258 becomes 00 00 01 02.
    return {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
            static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
}

Bytes LoopbackPeer::frame(const Bytes& body) {
    Bytes out = lengthPrefix(static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

void LoopbackPeer::sendFrame(const Bytes& body) {
    sendRaw(frame(body));
}

// The client stays in clients_ and remains current(). Its pending read then ends with an error, so
// the next poll() sets closedByClient here too.
void LoopbackPeer::closeClient() {
    asio::error_code ignored;
    current().socket.shutdown(tcp::socket::shutdown_both, ignored);
    current().socket.close(ignored);
}

void LoopbackPeer::resetClient() {
    asio::error_code ignored;
    // Lingering for zero seconds makes close drop unsent data and send a reset instead of the
    // normal ending.
    current().socket.set_option(asio::socket_base::linger(true, 0), ignored);
    current().socket.close(ignored);
}

void LoopbackPeer::stopListening() {
    asio::error_code ignored;
    // The pending accept finishes with an error, which ends the accept chain; clients already
    // accepted keep working.
    acceptor_.close(ignored);
}

std::uint16_t closedLoopbackPort() {
    asio::io_context io;
    tcp::acceptor a(io, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    // Must be read before closing, as a closed acceptor has no local endpoint.
    const std::uint16_t port = a.local_endpoint().port();
    a.close();
    return port;
}

bool pumpUntil(const std::function<void()>& poll, const std::function<bool()>& pred,
               std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so one that already holds succeeds without
    // polling, and the last poll's effect is still noticed after the time is up.
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        poll();
    }
    return true;
}

}  // namespace test
