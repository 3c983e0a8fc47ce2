#pragma once
// A small TCP server on 127.0.0.1 (ephemeral port) for tests of the real network manager. It
// runs on its own io_context and never blocks: the test calls poll() in its wait loop (see
// pumpUntil). It speaks the socket framing: 32-bit big-endian length, then the body.
//
// Every accepted connection is kept (client(i)); the newest is the "current" one that the
// send and close helpers act on.

#include <asio.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

using Bytes = std::vector<std::uint8_t>;

class LoopbackPeer {
public:
    enum class Mode {
        Accepting,  // accepts every connection
        Stalled,    // listens but never accepts and its queue is full: a connect stays pending
    };

    struct Client {
        explicit Client(asio::io_context& io) : socket(io) {}
        asio::ip::tcp::socket socket;
        Bytes inbox;
        std::vector<Bytes> frames;    // whole frames the client sent, bodies only
        bool closedByClient = false;  // end of stream (or error) seen
        std::deque<std::shared_ptr<Bytes>> outbox;
        bool writing = false;
        std::array<std::uint8_t, 16 * 1024> chunk{};
    };

    explicit LoopbackPeer(Mode mode = Mode::Accepting);
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    std::uint16_t port() const { return port_; }
    std::string portText() const { return std::to_string(port_); }

    // Runs whatever socket work is ready; never waits.
    void poll();

    std::size_t acceptedCount() const { return clients_.size(); }
    Client& client(std::size_t i) { return *clients_.at(i); }
    Client& current() { return *clients_.back(); }
    bool hasClient() const { return !clients_.empty(); }

    // Raw bytes to the current client: written at once as far as the socket takes them, the rest
    // during poll().
    void sendRaw(const Bytes& bytes);
    // One frame (length + body) to the current client.
    void sendFrame(const Bytes& body);
    static Bytes frame(const Bytes& body);
    static Bytes lengthPrefix(std::uint32_t n);

    // Orderly close of the current client (the manager reads end of stream).
    void closeClient();
    // Abortive close of the current client (the manager reads a reset).
    void resetClient();
    // Stops listening: later connects to the port are refused.
    void stopListening();

private:
    void startAccept();
    void startRead(Client& c);
    void flush(Client& c);

    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> fillers_;  // Stalled: occupy the queue
    std::vector<std::unique_ptr<Client>> clients_;
    std::uint16_t port_ = 0;
};

// A port on 127.0.0.1 where nothing listens (bound once, then closed).
std::uint16_t closedLoopbackPort();

// Polls until pred() holds or the time is up; each round runs poll() (which should poll the
// manager and the peer). True when pred() held.
bool pumpUntil(const std::function<void()>& poll, const std::function<bool()>& pred,
               std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

}  // namespace test
