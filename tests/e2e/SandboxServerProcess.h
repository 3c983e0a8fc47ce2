#pragma once
// Test support for end-to-end tests: runs the built sandbox-server as a child process on free
// loopback ports, talks to its control channel (its standard input and output), and a plain
// blocking socket that speaks the game framing (32-bit big-endian length, then the body).
// Every wait is bounded; the destructor stops the server (SIGTERM, then SIGKILL).

#include "platform/host/ByteBuffer.h"

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

class SandboxServerProcess {
public:
    SandboxServerProcess() = default;
    ~SandboxServerProcess();
    SandboxServerProcess(const SandboxServerProcess&) = delete;
    SandboxServerProcess& operator=(const SandboxServerProcess&) = delete;

    // GAME_BINARY_DIR/sandbox-server.
    static std::string binaryPath();

    // Starts the server with `--port 0 --http-port 0` and the extra arguments, and waits for its
    // ready line. False when it did not come up in time.
    bool start(const std::vector<std::string>& extraArgs = {}, std::chrono::milliseconds limit = 5000ms);

    // SIGTERM and a bounded wait; SIGKILL when it does not stop. The exit status as waitpid
    // gives it, or -1 when it had to be killed or was not running.
    int stop(std::chrono::milliseconds limit = 5000ms);
    // Waits for the process to end by itself; the waitpid status, or nullopt on time-out.
    std::optional<int> waitExit(std::chrono::milliseconds limit);

    // One control command on standard input; its one-line answer, or nullopt on time-out.
    std::optional<std::string> control(const std::string& line, std::chrono::milliseconds limit = 2000ms);
    // Ends standard input.
    void closeStdin();
    // The next line of standard output, or nullopt on time-out or end.
    std::optional<std::string> readLine(std::chrono::milliseconds limit);

    std::uint16_t gamePort() const { return gamePort_; }
    std::uint16_t httpPort() const { return httpPort_; }
    const std::string& readyLine() const { return readyLine_; }
    // Everything the server logged so far (its standard error goes to a temporary file).
    std::string log() const;
    bool running() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int stdoutFd_ = -1;
    std::string logPath_;
    std::string pending_;  // standard output read but not yet split into lines
    std::string readyLine_;
    std::uint16_t gamePort_ = 0;
    std::uint16_t httpPort_ = 0;
};

// A blocking loopback TCP client with bounded reads, for the game framing and for HTTP.
class FrameSocket {
public:
    FrameSocket() = default;
    ~FrameSocket();
    FrameSocket(const FrameSocket&) = delete;
    FrameSocket& operator=(const FrameSocket&) = delete;
    FrameSocket(FrameSocket&& other) noexcept
        : fd_(other.fd_), buffer_(std::move(other.buffer_)), end_(other.end_) {
        other.fd_ = -1;
    }
    FrameSocket& operator=(FrameSocket&& other) noexcept;

    bool connect(std::uint16_t port);
    void close();
    bool sendRaw(const Bytes& bytes);
    bool sendFrame(const Bytes& body);
    // Ends the sending side; reads go on.
    void shutdownSend();
    // The next frame's body, or nullopt on time-out, end of stream or error.
    std::optional<Bytes> readFrame(std::chrono::milliseconds limit = 2000ms);
    // True when the peer ends the stream (or resets it) within the limit, with no frame before.
    bool readsEnd(std::chrono::milliseconds limit = 2000ms);
    // Everything until the peer closes (HTTP with Connection: close).
    std::optional<std::string> readAll(std::chrono::milliseconds limit = 2000ms);

private:
    // Fills buffer_ until it holds n bytes; false on time-out, end or error (end_ tells which).
    bool fill(std::size_t n, std::chrono::steady_clock::time_point deadline);
    int fd_ = -1;
    Bytes buffer_;
    bool end_ = false;
};

// A request body: block id twice, the unique id, the command type (one byte in block 7200),
// then the fields already written into `fields`.
Bytes requestBody(int block, std::int32_t uniqueId, int command, const host::ByteBuffer& fields = {});
// A reply head: id, unique id, reserved 0, command type, result.
Bytes replyHead(int block, std::int32_t uniqueId, int command, std::int16_t result);

// The requests of a block and command the server has logged receiving so far.
inline std::size_t requestsReceived(const SandboxServerProcess& server, int block, int command) {
    const std::string log = server.log();
    const std::string needle =
        "recv block=" + std::to_string(block) + " cmd=" + std::to_string(command) + " ";
    std::size_t n = 0;
    for (std::size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) ++n;
    return n;
}

// The answer of the control command `activity`: the seconds the activity clock stands moved on
// and the logged-in roles told. The week's end lies days from any run's start, so a test that
// moves there (`activity end`) reads how far, and compares each later answer whole.
struct ActivityMoved {
    std::int64_t clock = 0;
    int told = 0;
};
inline std::optional<ActivityMoved> activityMoved(const std::optional<std::string>& answer) {
    ActivityMoved m;
    long long clock = 0;
    int told = 0;
    char rest = 0;
    if (!answer || std::sscanf(answer->c_str(), "ok activity %lld %d%c", &clock, &told, &rest) != 2)
        return std::nullopt;
    m.clock = clock;
    m.told = told;
    return m;
}

}  // namespace test
