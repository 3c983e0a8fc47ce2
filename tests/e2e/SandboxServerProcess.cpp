/*
 * Spawns the sandbox server as a child process and gives tests two ways to reach it: control lines
 * over pipes on its standard input and output, and length-prefixed frames over loopback TCP. The
 * ready line read by start() supplies the ports that a FrameSocket then connects to. A control
 * answer is simply the next line of output, so any unread line must be taken first or answers fall
 * out of step. Both readers collect bytes in a buffer that outlives the call, under one deadline
 * per call.
 */
#include "e2e/SandboxServerProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace test {

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, since poll takes a negative time-out as waiting forever; a passed deadline gives
// 0, one look without waiting.
int msLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until fd is readable; false on time-out.
bool waitReadable(int fd, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int n = ::poll(&p, 1, msLeft(deadline));
        // A hang-up or error counts as readable too; the read that follows then reports it.
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) return false;
    }
}

std::optional<std::uint16_t> portAfter(const std::string& line, const std::string& key) {
    const std::size_t at = line.find(key + "=");
    if (at == std::string::npos) return std::nullopt;
    // strtol stops at the first non-digit and gives 0 when there is none, which the range check
    // refuses along with port 0.
    const long v = std::strtol(line.c_str() + at + key.size() + 1, nullptr, 10);
    if (v <= 0 || v > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(v);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

SandboxServerProcess::~SandboxServerProcess() {
    stop(2000ms);
    if (!logPath_.empty()) ::unlink(logPath_.c_str());
}

std::string SandboxServerProcess::binaryPath() {
    return std::string(GAME_BINARY_DIR) + "/sandbox-server";
}

bool SandboxServerProcess::start(const std::vector<std::string>& extraArgs, std::chrono::milliseconds limit) {
    // A write to the standard input of a server that has already gone must fail, not kill us.
    std::signal(SIGPIPE, SIG_IGN);

    // Close-on-exec keeps these four descriptors out of the server, which gets only the dup2
    // copies. Were it to inherit in[1], it would hold its own input open and closeStdin() would
    // never reach it as end of file.
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return false;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return false;
    }
    char logTemplate[] = "/tmp/sandbox-server-log-XXXXXX";
    const int logFd = ::mkostemp(logTemplate, O_CLOEXEC);
    // mkostemp has filled in the X's in place, so the array now holds the real name. Without a log
    // file the server shares our standard error and log() is empty.
    if (logFd >= 0) logPath_ = logTemplate;

    std::vector<std::string> args = {binaryPath(),           "--port", "0", "--http-port", "0", "--data",
                                     GAME_SOURCE_DIR "/data"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // These pointers lead into the strings of args, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (logFd >= 0) posix_spawn_file_actions_adddup2(&actions, logFd, STDERR_FILENO);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent now drops the child's ends. With out[1] still open here, readLine() would not see
    // end of file when the server exits and would sit out its whole limit.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (logFd >= 0) ::close(logFd);
    if (rc != 0) {
        ::close(in[1]);
        ::close(out[0]);
        return false;
    }
    // Stored before the ready line is awaited, so that after a failure below stop() or the
    // destructor still ends the child.
    pid_ = pid;
    stdinFd_ = in[1];
    stdoutFd_ = out[0];

    std::optional<std::string> line = readLine(limit);
    if (!line) return false;
    readyLine_ = *line;
    auto game = portAfter(readyLine_, "game");
    auto http = portAfter(readyLine_, "http");
    if (!game || !http) return false;
    gamePort_ = *game;
    httpPort_ = *http;
    return true;
}

// Gives the raw wait status, to be taken apart with WIFEXITED and its kin. The child is checked
// before the deadline, so even a limit of 0 reaps one that has already exited.
std::optional<int> SandboxServerProcess::waitExit(std::chrono::milliseconds limit) {
    if (pid_ <= 0) return std::nullopt;
    const auto deadline = Clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            // Once reaped, the pid may be reused by the system; forgetting it keeps a later stop()
            // from signalling a stranger.
            pid_ = -1;
            if (stdinFd_ >= 0) ::close(stdinFd_);
            if (stdoutFd_ >= 0) ::close(stdoutFd_);
            stdinFd_ = stdoutFd_ = -1;
            return status;
        }
        if (r < 0 && errno != EINTR) {
            pid_ = -1;
            return std::nullopt;
        }
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(2ms);
    }
}

// Returns a status only if the server ended within the limit after SIGTERM; -1 means that none was
// running or that SIGKILL was sent.
int SandboxServerProcess::stop(std::chrono::milliseconds limit) {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    if (auto status = waitExit(limit)) return *status;
    ::kill(pid_, SIGKILL);
    // Reaps the killed child, so no zombie stays behind, and closes the pipes.
    waitExit(2000ms);
    return -1;
}

std::optional<std::string> SandboxServerProcess::readLine(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        // Looks in the buffer first: one read may bring several lines, and the rest wait here for
        // later calls.
        const std::size_t nl = pending_.find('\n');
        if (nl != std::string::npos) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return line;
        }
        if (stdoutFd_ < 0 || !waitReadable(stdoutFd_, deadline)) return std::nullopt;
        char chunk[4096];
        const ssize_t n = ::read(stdoutFd_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        // At end of file an unfinished last line is not returned; it stays in pending_.
        if (n <= 0) return std::nullopt;
        pending_.append(chunk, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> SandboxServerProcess::control(const std::string& line,
                                                         std::chrono::milliseconds limit) {
    if (stdinFd_ < 0) return std::nullopt;
    const std::string text = line + "\n";
    if (::write(stdinFd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return std::nullopt;
    return readLine(limit);
}

void SandboxServerProcess::closeStdin() {
    if (stdinFd_ >= 0) ::close(stdinFd_);
    // Makes later control() calls give nullopt and keeps waitExit() from closing the descriptor
    // twice.
    stdinFd_ = -1;
}

std::string SandboxServerProcess::log() const {
    std::ifstream in(logPath_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---------------------------------------------------------------------------------------------

FrameSocket::~FrameSocket() {
    close();
}

FrameSocket& FrameSocket::operator=(FrameSocket&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        buffer_ = std::move(other.buffer_);
        end_ = other.end_;
        // Ownership has moved; otherwise both destructors would close the same descriptor.
        other.fd_ = -1;
    }
    return *this;
}

bool FrameSocket::connect(std::uint16_t port) {
    // Drops the old connection with its leftover bytes and end flag, so one object can be
    // reconnected.
    close();
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close();
        return false;
    }
    // Sends small frames at once instead of letting Nagle's algorithm hold them back.
    int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return true;
}

void FrameSocket::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    buffer_.clear();
    end_ = false;
}

bool FrameSocket::sendRaw(const Bytes& bytes) {
    std::size_t sent = 0;
    while (fd_ >= 0 && sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop; MSG_NOSIGNAL turns a closed peer
        // into an error return instead of SIGPIPE.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return fd_ >= 0;
}

bool FrameSocket::sendFrame(const Bytes& body) {
    Bytes out;
    const auto n = static_cast<std::uint32_t>(body.size());
    // Big-endian length of the body alone: 300 bytes give 0, 0, 1, 44.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(n >> shift));
    out.insert(out.end(), body.begin(), body.end());
    return sendRaw(out);
}

void FrameSocket::shutdownSend() {
    if (fd_ >= 0) ::shutdown(fd_, SHUT_WR);
}

// Makes buffer_ hold at least n bytes; surplus stays for the next frame. On a time-out end_
// remains false, which is how callers tell it from a closed or failed connection.
bool FrameSocket::fill(std::size_t n, Clock::time_point deadline) {
    while (buffer_.size() < n) {
        if (fd_ < 0 || end_ || !waitReadable(fd_, deadline)) return false;
        std::uint8_t chunk[16 * 1024];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            end_ = true;
            return false;
        }
        buffer_.insert(buffer_.end(), chunk, chunk + got);
    }
    return true;
}

std::optional<Bytes> FrameSocket::readFrame(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    if (!fill(4, deadline)) return std::nullopt;
    const std::size_t n = (std::size_t{buffer_[0]} << 24) | (std::size_t{buffer_[1]} << 16) |
                          (std::size_t{buffer_[2]} << 8) | std::size_t{buffer_[3]};
    // Nothing is erased until the whole frame is in, so after a time-out a later call resumes with
    // the same frame.
    if (!fill(4 + n, deadline)) return std::nullopt;
    Bytes body(buffer_.begin() + 4, buffer_.begin() + 4 + static_cast<std::ptrdiff_t>(n));
    buffer_.erase(buffer_.begin(), buffer_.begin() + 4 + static_cast<std::ptrdiff_t>(n));
    return body;
}

// True only if the peer ends the connection without sending another byte; buffered data or a
// time-out gives false.
bool FrameSocket::readsEnd(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    if (!buffer_.empty()) return false;
    fill(1, deadline);
    return end_ && buffer_.empty();
}

std::optional<std::string> FrameSocket::readAll(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!end_) {
        // Asking for one byte more than is held forces another read each round, until the end
        // arrives.
        if (!fill(buffer_.size() + 1, deadline) && !end_) return std::nullopt;
    }
    return std::string(buffer_.begin(), buffer_.end());
}

// ---------------------------------------------------------------------------------------------

Bytes requestBody(int block, std::int32_t uniqueId, int command, const host::ByteBuffer& fields) {
    host::ByteBuffer b;
    b.WriteShort(static_cast<std::int16_t>(block));
    b.WriteShort(static_cast<std::int16_t>(block));
    b.WriteInt(uniqueId);
    // Block 7200 carries its command in one byte, so its fields start one byte earlier than in
    // other requests.
    if (block == 7200)
        b.WriteByte(static_cast<std::int8_t>(command));
    else
        b.WriteShort(static_cast<std::int16_t>(command));
    Bytes out = b.bytes();
    out.insert(out.end(), fields.bytes().begin(), fields.bytes().end());
    return out;
}

// Unlike a request, a reply names its block once, and the command is a short for block 7200 too.
Bytes replyHead(int block, std::int32_t uniqueId, int command, std::int16_t result) {
    host::ByteBuffer b;
    b.WriteShort(static_cast<std::int16_t>(block));
    b.WriteInt(uniqueId);
    b.WriteShort(0);
    b.WriteShort(static_cast<std::int16_t>(command));
    b.WriteShort(result);
    return b.bytes();
}

}  // namespace test
