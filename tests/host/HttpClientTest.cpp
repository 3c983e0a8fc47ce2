/*
 * Runs the HTTP client against a small loopback server, with both advanced in turn from the test's
 * own loop, and checks what reaches the completion callback. A test sets the server's raw reply,
 * starts a request whose callback fills an Outcome, and pumps server and client until the call
 * count leaves zero. Two clocks matter: the engine clock, which some tests replace before they
 * start a request, and real time, which bounds the pumping and the server's reply delay. The last
 * tests need no network and check percent-encoding and URL building.
 */
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "platform/host/HttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A tiny HTTP server on 127.0.0.1, run from the test's own loop (poll()), never blocking. Every
// connection reads the request up to the blank line, then gets `reply` and is closed; with
// `reply` unset it is kept open and never answered.
class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        // Non-blocking, so that the accept loop in poll() gets -1 at once when no connection is
        // waiting, instead of hanging the test.
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, which getsockname() reads back below; a fixed
        // number could already be taken.
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    // Connections held without an answer are still open here. An fd of -1 marks one that poll()
    // has closed; closing its old number again could hit a descriptor opened since.
    ~LoopbackHttpServer() {
        for (auto& c : conns_)
            if (c.fd >= 0) ::close(c.fd);
        ::close(listener_);
    }
    // A copy would hold the same descriptors and close them a second time.
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The text goes out as it is, status line and headers included, so a test can also send
    // something that is not HTTP. It is looked up at the moment of answering, so a change also
    // reaches connections that are still waiting.
    void setReply(std::optional<std::string> reply) { reply_ = std::move(reply); }
    // Answers only this long after the request arrived (a busy machine).
    void setReplyDelay(std::chrono::milliseconds delay) { delay_ = delay; }
    const std::vector<std::string>& requests() const { return requests_; }

    // One round: takes in the waiting connections, reads what each has sent, and answers those
    // that are due. A request that is incomplete, held or delayed is looked at again in the next
    // round, so the test has to keep calling.
    void poll() {
        for (int fd; (fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
            conns_.push_back(Conn{fd, {}, std::nullopt, false});
        for (auto& c : conns_) {
            if (c.fd < 0) continue;
            // Reads until nothing is left for now. Both 0 (the client closed) and -1 (nothing
            // waiting) end the loop.
            char buf[4096];
            ssize_t n;
            while ((n = ::read(c.fd, buf, sizeof buf)) > 0) c.in.append(buf, static_cast<std::size_t>(n));
            // The blank line ends the header, and these GET requests have no body, so the request
            // is then complete. A header that comes in pieces is gathered in `in` across rounds.
            if (c.answered || c.in.find("\r\n\r\n") == std::string::npos) continue;
            // A held or delayed request passes here in many rounds but is recorded once; the delay
            // counts from this first time.
            if (!c.seen) {
                c.seen = std::chrono::steady_clock::now();
                requests_.push_back(c.in.substr(0, c.in.find("\r\n")));
            }
            if (!reply_) continue;  // hold the connection, never answer
            // Real time, so a test that moves the engine clock does not shorten the delay.
            if (std::chrono::steady_clock::now() - *c.seen < delay_) continue;
            c.answered = true;
            const std::string& out = *reply_;
            // A write may take just a part, so the loop goes on from `sent`. A full socket buffer
            // or an error ends it, and the connection is closed with the rest unsent.
            for (std::size_t sent = 0; sent < out.size();) {
                const ssize_t w = ::write(c.fd, out.data() + sent, out.size() - sent);
                if (w <= 0) break;
                sent += static_cast<std::size_t>(w);
            }
            ::close(c.fd);
            c.fd = -1;
        }
    }

private:
    // An entry stays in the list after its connection is closed, with `fd` at -1; `seen` is unset
    // until the whole header has arrived.
    struct Conn {
        int fd;
        std::string in;
        std::optional<std::chrono::steady_clock::time_point> seen;
        bool answered = false;
    };
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::optional<std::string> reply_;
    std::chrono::milliseconds delay_{0};
    std::vector<Conn> conns_;
    std::vector<std::string> requests_;
};

// A loopback port with nothing listening on it.
std::uint16_t closedPort() {
    // Binding to port 0 reserves a free port without listening on it. Once the socket is closed, a
    // connect to that port is refused, as long as nothing else takes it in the meantime.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// `calls` counts deliveries, so a second callback shows up as 2. `status` starts at -1 because 0
// is a real result here: the client reports it when no HTTP status was received.
struct Outcome {
    int calls = 0;
    int status = -1;
    std::string body;
    std::string error;
};

// Content-Length is computed from the body, so the two agree; the case that needs a false length
// writes its reply out by hand.
std::string reply(const std::string& statusLine, const std::string& body) {
    return "HTTP/1.1 " + statusLine +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        auto& log = ctx.get<engine::Logger>();
        log.setCapture(true);
        log.setQuiet(true);
    }

    // The callback keeps a reference, so the Outcome has to outlive the request unless the request
    // is cancelled. A repeated call overwrites the texts but still raises `calls`.
    host::HttpClient::Done recordInto(Outcome& o) {
        return [&o](int status, const std::string& body, const std::string& error) {
            ++o.calls;
            o.status = status;
            o.body = body;
            o.error = error;
        };
    }

    // Runs the client and the server until the outcome arrived or two seconds passed.
    bool pumpUntilDone(const Outcome& o) {
        // Measured in real time, so the loop also ends in tests whose engine clock stands still.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (o.calls == 0 && std::chrono::steady_clock::now() < end) {
            server.poll();
            http.poll(2);
        }
        return o.calls > 0;
    }

    // Members are destroyed from the bottom up: the client goes first, then the server, and the
    // context and its scope outlive both.
    engine::Context ctx;
    engine::ContextScope scope{ctx};
    LoopbackHttpServer server;
    host::HttpClient http;
};

TEST_F(HttpClientTest, ARepliedRequestDeliversStatusAndBodyFromPollOnly) {
    server.setReply(reply("200 OK", R"({"servers":[]})"));
    Outcome o;
    const auto id = http.get(server.url("/server?channel=a%20b"), recordInto(o));
    EXPECT_NE(id, 0u);
    EXPECT_EQ(o.calls, 0) << "never called back from inside get()";
    EXPECT_EQ(http.pending(), 1u);
    ASSERT_TRUE(pumpUntilDone(o));
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.status, 200);
    EXPECT_EQ(o.body, R"({"servers":[]})");
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(http.pending(), 0u);
    ASSERT_EQ(server.requests().size(), 1u);
    // The encoded query goes out as given: %20 is neither decoded nor encoded again to %2520.
    EXPECT_EQ(server.requests()[0], "GET /server?channel=a%20b HTTP/1.1");
    http.poll();
    EXPECT_EQ(o.calls, 1) << "delivered once";
}

// The rows include one success, 204, to show that the line between success and failure is 2xx and
// not 200 alone.
TEST_F(HttpClientTest, EveryFailureArrivesAsAFailureNeverAsSuccess) {
    struct Case {
        const char* name;
        std::optional<std::string> serverReply;  // unset: the URL below needs no server
        std::string url;                         // empty: the server's URL
        int status;
        // An empty fragment is found in any string, so those rows ask just for some reason,
        // whatever its wording.
        const char* errorFragment;
        const char* body;
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(closedPort()) + "/server";
    // In the "cut short" row the header promises 100 bytes and 6 arrive. The status stays 200
    // while the body is empty and the error is filled, so a caller has to check the error and not
    // the status alone.
    const std::vector<Case> cases = {
        {"not found", reply("404 Not Found", "no such page"), "", 404, "HTTP status 404", "no such page"},
        {"server error", reply("500 Internal Server Error", "{}"), "", 500, "HTTP status 500", "{}"},
        {"no content", reply("204 No Content", ""), "", 204, "", ""},
        {"not HTTP at all", std::string("garbage garbage\r\n\r\n"), "", 0, "", ""},
        {"cut short", std::string("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"serv"), "", 200, "", ""},
        {"connection refused", std::nullopt, refused, 0, "", ""},
        {"not an http URL", std::nullopt, "ftp://127.0.0.1/server", 0, "not an http", ""},
        {"malformed URL", std::nullopt, "http://", 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply(c.serverReply);
        Outcome o;
        http.get(c.url.empty() ? server.url("/server") : c.url, recordInto(o), 2.0);
        ASSERT_TRUE(pumpUntilDone(o));
        EXPECT_EQ(o.calls, 1);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.body, c.body);
        if (c.status == 204) {
            EXPECT_EQ(o.error, "") << "2xx is success";
        } else {
            EXPECT_FALSE(o.error.empty()) << "a failure always carries its reason";
            EXPECT_NE(o.error.find(c.errorFragment), std::string::npos) << o.error;
        }
    }
}

TEST_F(HttpClientTest, AStalledServerTimesOutOnTheEngineClock) {
    // A manual clock moves only on advance(), so the ten-second limit is crossed without waiting
    // for it.
    ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
    server.setReply(std::nullopt);  // accepts, reads, never answers
    Outcome o;
    http.get(server.url("/server"), recordInto(o), 10.0);
    // Gets the request to the server before the clock moves, so that the time-out hits a request
    // awaiting its answer and not one still connecting. Twenty rounds bound the wait.
    for (int i = 0; i < 20 && server.requests().empty(); ++i) {
        server.poll();
        http.poll(2);
    }
    ASSERT_EQ(server.requests().size(), 1u) << "the request reached the server";
    EXPECT_EQ(o.calls, 0);
    ctx.get<engine::Clock>().advance(9.9);
    http.poll();
    EXPECT_EQ(o.calls, 0) << "not before its time";
    // 9.9 + 0.2 = 10.1 s, just past the limit of 10.
    ctx.get<engine::Clock>().advance(0.2);
    http.poll();
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.error.find("timed out"), std::string::npos) << o.error;
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpClientTest, VirtualTimeDoesNotOutrunALoopbackReply) {
    // Each frame moves virtual time by half a second without sleeping: 20 frames reach the
    // time-out, while the server takes 20 ms of real time to answer.
    ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeVirtual(0.5)));
    server.setReply(reply("200 OK", "{}"));
    server.setReplyDelay(std::chrono::milliseconds(20));
    Outcome o;
    http.get(server.url("/server"), recordInto(o), 10.0);
    // 40 frames of 0.5 s are 20 virtual seconds, twice the limit, so the test passes only if the
    // reply gets its real time before the time-out is declared.
    for (int frame = 0; frame < 40 && o.calls == 0; ++frame) {
        ctx.get<engine::Clock>().beginFrame();
        server.poll();
        http.poll();
    }
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.body, "{}");
}

TEST_F(HttpClientTest, AStalledServerAlsoTimesOutInRealTimeWhenTheClockStands) {
    // This clock is not advanced at all, so only real time can end the request.
    ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
    server.setReply(std::nullopt);
    Outcome o;
    const auto start = std::chrono::steady_clock::now();
    http.get(server.url("/server"), recordInto(o), 0.15);
    ASSERT_TRUE(pumpUntilDone(o));
    // The limit is 0.15 s. The pump would wait up to 2 s, so a time-out that comes much too late
    // is caught here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.error.find("timed out"), std::string::npos) << o.error;
}

TEST_F(HttpClientTest, ACancelledRequestIsNeverCalledBackAndCallbacksMayStartRequests) {
    server.setReply(reply("200 OK", "first"));
    // Both cancelled requests report into this one record, so a count of zero at the end covers
    // the two of them.
    Outcome cancelled, second;
    Outcome first;
    const auto dropped = http.get(server.url("/a"), recordInto(cancelled));
    EXPECT_TRUE(http.cancel(dropped));
    // The first cancel removed the request, so its id is no longer known.
    EXPECT_FALSE(http.cancel(dropped));
    const auto bad = http.get("nonsense", recordInto(cancelled));  // fails at once, queued
    EXPECT_TRUE(http.cancel(bad)) << "a failure not yet delivered can be cancelled too";

    http.get(server.url("/b"), [&](int status, const std::string& body, const std::string& error) {
        recordInto(first)(status, body, error);
        // Starts a request while poll() is still delivering this one, so the client's list of
        // requests changes during delivery.
        http.get(server.url("/c"), recordInto(second));  // re-entrant use from a callback
    });
    ASSERT_TRUE(pumpUntilDone(first));
    ASSERT_TRUE(pumpUntilDone(second));
    EXPECT_EQ(cancelled.calls, 0);
    EXPECT_EQ(first.body, "first");
    // The server's reply was not changed, so "/c" gets the same body as "/b".
    EXPECT_EQ(second.body, "first");
}

TEST_F(HttpClientTest, AnOversizedReplyIsRefused) {
    // One byte over the limit. The callback gets an empty body, not the part that would have
    // fitted.
    server.setReply(reply("200 OK", std::string(host::HttpClient::kMaxBodyBytes + 1, 'x')));
    Outcome o;
    http.get(server.url("/server"), recordInto(o));
    ASSERT_TRUE(pumpUntilDone(o));
    EXPECT_EQ(o.body, "");
    EXPECT_NE(o.error.find("larger than"), std::string::npos) << o.error;
}

TEST(PercentEncode, QueryValuesAreEncodedByteForByte) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Encoding works on bytes, not characters: the two Chinese characters are six UTF-8 bytes and
    // become six escapes. The last row gives its length so that the NUL counts, and 0 keeps both
    // digits as %00.
    const std::vector<Case> cases = {
        {"", ""},
        {"abcXYZ019", "abcXYZ019"},
        {"-._~", "-._~"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"1.2.3", "1.2.3"},
        {"com.example.game", "com.example.game"},
        {"&=?#/%", "%26%3D%3F%23%2F%25"},
        {"频道", "%E9%A2%91%E9%81%93"},
        {std::string("\0\x7f\xff", 3), "%00%7F%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(host::percentEncode(c.in), c.out) << c.in;
}

TEST(PercentEncode, ServerListUrlJoinsEncodedValues) {
    EXPECT_EQ(host::buildUrl("http://127.0.0.1:8701/server",
                             {{"channel", "sub 1&x"}, {"bundle", "com.example"}, {"version", "1.0.2"}}),
              "http://127.0.0.1:8701/server?channel=sub%201%26x&bundle=com.example&version=1.0.2");
    // The URL already has a query, so the next pair is joined with & and not with a second
    // question mark.
    EXPECT_EQ(host::buildUrl("http://h/p?a=1", {{"b", "2"}}), "http://h/p?a=1&b=2");
}

}  // namespace
