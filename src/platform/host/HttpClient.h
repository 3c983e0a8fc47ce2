#pragma once
// HTTP GET for the client (the server list). Built on libcurl's multi interface: a request never
// blocks the frame; the frame loop calls poll() once a frame, and every outcome reaches its
// callback from inside poll(), on the caller's thread, never from inside get().
//
// Outcome rules, so a failure can never pass for a success:
//   - a reply with a 2xx status: done(status, body, "");
//   - a reply with any other status: done(status, body, "HTTP status <n>");
//   - no usable reply (refused, unreachable, malformed, cut short, too large, timed out, bad
//     URL): done(0 or the status seen, "", <reason>).
// So `error.empty()` is the one test for success.
//
// The time-out is measured on the context's engine::Clock (real time since start), like the
// network manager's connect time-out, and also bounds the request in real time inside libcurl,
// so a stalled peer ends on time whichever clock runs.

#include "platform/engine/Context.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class HttpClient {
public:
    using Done = std::function<void(int status, const std::string& body, const std::string& error)>;

    static constexpr double kDefaultTimeoutSeconds = 10.0;
    // A reply body larger than this is refused (the server list is a few kilobytes).
    static constexpr std::size_t kMaxBodyBytes = 4u * 1024u * 1024u;

    HttpClient();
    ~HttpClient();  // drops every pending request without calling back
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET of an http:// or https:// URL. Returns the request id (never 0). Redirects
    // are not followed (the server list answers directly).
    std::uint64_t get(const std::string& url, Done done, double timeoutSeconds = kDefaultTimeoutSeconds);
    // Drops a pending request; its callback never runs. False when it is not pending.
    bool cancel(std::uint64_t id);

    // Runs the transfers and delivers the finished ones, in completion order. With waitMs > 0
    // and a request pending, first waits up to that long for network activity (under the
    // virtual clock always a few milliseconds, so virtual time cannot outrun a loopback reply).
    void poll(int waitMs = 0);
    std::size_t pending() const { return requests_.size(); }

private:
    struct Request;
    struct Finished {
        std::uint64_t id;
        std::uint64_t seq;  // order of finishing; one poll delivers only what finished before it
        Done done;
        int status;
        std::string body;
        std::string error;
    };
    void finish(std::uint64_t id, Done done, int status, std::string body, std::string error);
    void collectTransfers();
    void collectTimeouts();

    void* multi_ = nullptr;  // CURLM*
    std::map<std::uint64_t, std::unique_ptr<Request>> requests_;
    std::vector<Finished> finished_;  // ready to deliver at the next poll
    std::uint64_t lastId_ = 0;
    std::uint64_t lastSeq_ = 0;
};

// RFC 3986 percent-encoding of a query value: letters, digits and "-._~" stay, every other byte
// becomes %XX (upper-case hex); a space is %20.
std::string percentEncode(std::string_view value);

// base followed by "?name=value&..." with every value percent-encoded (names are ours and plain).
std::string buildUrl(std::string_view base, const std::vector<std::pair<std::string, std::string>>& query);

inline constexpr engine::Singleton<HttpClient> httpClient{};

}  // namespace host
