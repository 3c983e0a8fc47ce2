/*
 * Starts HTTP GETs on a libcurl multi handle and hands their outcomes to callbacks. A request
 * lives in requests_ while its transfer runs; success, failure, time-out and even a refusal inside
 * get() all go through finish(), which queues a Finished entry. poll() drives the transfers, moves
 * completed and expired requests into that queue and then delivers from its front. This is why a
 * caller holds the request id before its callback can run, and why callbacks may call get() or
 * cancel() themselves.
 */
#include "platform/host/HttpClient.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>

namespace host {

namespace {

engine::Clock& engineClock() {
    return engine::Context::current().get<engine::Clock>();
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// std::to_string gives six decimals, so 10.0 goes from "10.000000" to "10." and then "10", while
// 2.5 becomes "2.5". The point stops the zero trimming, which keeps the zero of "10".
std::string secondsText(double s) {
    std::string t = std::to_string(s);
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

}  // namespace

// libcurl holds raw pointers to this object and its errbuf, so it must keep its address while the
// transfer is attached. The handle has to leave the multi handle before the destructor cleans it
// up.
struct HttpClient::Request {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    Done done;
    std::string url;
    std::string body;
    bool tooLarge = false;
    double timeout = 0.0;
    double deadline = 0.0;  // on the engine clock
    char errbuf[CURL_ERROR_SIZE] = {};

    ~Request() {
        if (easy) curl_easy_cleanup(easy);
    }

    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user) {
        auto* r = static_cast<Request*>(user);
        const std::size_t n = size * count;
        // Counts the bytes as they arrive, so a reply that announces no length is limited too. The
        // flag lets collectTransfers() tell this refusal from other write errors.
        if (r->body.size() + n > kMaxBodyBytes) {
            r->tooLarge = true;
            return 0;  // makes libcurl end the transfer with a write error
        }
        r->body.append(data, n);
        return n;
    }
};

HttpClient::HttpClient() {
    // Reference-counted inside libcurl; pairs with the cleanup in the destructor.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (!multi_) engine::logError("http: cannot start libcurl; every request will fail");
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (info && !(info->features & CURL_VERSION_ASYNCHDNS))
        engine::logWarning(
            "http: this libcurl resolves host names synchronously; a slow lookup stalls a frame");
}

HttpClient::~HttpClient() {
    auto* multi = static_cast<CURLM*>(multi_);
    // The order matters: easy handles are detached, then freed with their requests, then the multi
    // handle goes, and libcurl's global state last.
    for (auto& [id, r] : requests_)
        if (multi && r->easy) curl_multi_remove_handle(multi, r->easy);
    requests_.clear();
    if (multi) curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void HttpClient::finish(std::uint64_t id, Done done, int status, std::string body, std::string error) {
    // The growing sequence number keeps finished_ sorted by seq, which lets poll() look only at
    // the front entry.
    finished_.push_back(Finished{id, ++lastSeq_, std::move(done), status, std::move(body), std::move(error)});
}

std::uint64_t HttpClient::get(const std::string& url, Done done, double timeoutSeconds) {
    const std::uint64_t id = ++lastId_;
    auto* multi = static_cast<CURLM*>(multi_);
    if (!multi) {
        finish(id, std::move(done), 0, {}, "HTTP client not available");
        return id;
    }
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) {
        finish(id, std::move(done), 0, {}, "not an http:// or https:// URL: " + url);
        return id;
    }
    // Written as a negation so that NaN gets the default as well as zero and negative values.
    if (!(timeoutSeconds > 0.0)) timeoutSeconds = kDefaultTimeoutSeconds;

    auto r = std::make_unique<Request>();
    r->id = id;
    r->done = std::move(done);
    r->url = url;
    r->timeout = timeoutSeconds;
    r->deadline = engineClock().realtimeSinceStartup() + timeoutSeconds;
    r->easy = curl_easy_init();
    if (!r->easy) {
        finish(id, std::move(r->done), 0, {}, "cannot start a request");
        return id;
    }
    // libcurl reads 0 as no limit, so a tiny time-out is raised to 1 ms: 0.0004 s truncates to 0
    // and becomes 1, while 2.5 s gives 2500.
    const long timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000.0));
    CURL* e = r->easy;
    curl_easy_setopt(e, CURLOPT_URL, r->url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // The server list lives on the game's own host; an environment proxy is not used.
    curl_easy_setopt(e, CURLOPT_PROXY, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "gameclient");
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Request::onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r->errbuf);
    // Lets collectTransfers() get from a finished easy handle back to its Request and id.
    curl_easy_setopt(e, CURLOPT_PRIVATE, r.get());
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
        finish(id, std::move(r->done), 0, {}, "cannot start a request");
        return id;
    }
    // Moving the unique_ptr leaves the Request where it is, so the pointers given to libcurl above
    // stay valid.
    requests_.emplace(id, std::move(r));
    return id;
}

// Looks among the running transfers first, then among outcomes not yet delivered. From inside its
// own callback a request is in neither place, so the result is false.
bool HttpClient::cancel(std::uint64_t id) {
    if (auto it = requests_.find(id); it != requests_.end()) {
        if (multi_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
        requests_.erase(it);
        return true;
    }
    auto it =
        std::find_if(finished_.begin(), finished_.end(), [id](const Finished& f) { return f.id == id; });
    if (it == finished_.end()) return false;
    finished_.erase(it);
    return true;
}

void HttpClient::collectTransfers() {
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Request* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
        // The result is copied first because msg is no longer valid once its handle is removed
        // from the multi handle.
        const CURLcode rc = msg->data.result;
        curl_multi_remove_handle(multi, msg->easy_handle);
        if (!raw) continue;
        auto it = requests_.find(raw->id);
        if (it == requests_.end()) continue;
        // Ownership moves to r before the erase, since the easy handle, errbuf and done are still
        // needed until the end of this pass.
        std::unique_ptr<Request> r = std::move(it->second);
        requests_.erase(it);

        long code = 0;
        curl_easy_getinfo(r->easy, CURLINFO_RESPONSE_CODE, &code);
        const int status = static_cast<int>(code);
        // CURLE_OK only means that a reply arrived whole. A 404 keeps its body but gets the error
        // "HTTP status 404", and so does a 302 with its own number, because redirects are not
        // followed.
        if (rc == CURLE_OK) {
            std::string error = status >= 200 && status < 300 ? "" : "HTTP status " + std::to_string(status);
            finish(r->id, std::move(r->done), status, std::move(r->body), std::move(error));
        } else if (r->tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
            finish(r->id, std::move(r->done), status, {},
                   "reply larger than " + std::to_string(kMaxBodyBytes) + " bytes");
        } else if (rc == CURLE_OPERATION_TIMEDOUT) {
            finish(r->id, std::move(r->done), status, {},
                   "timed out after " + secondsText(r->timeout) + " s");
        } else {
            std::string error = r->errbuf[0] ? std::string(r->errbuf) : std::string(curl_easy_strerror(rc));
            finish(r->id, std::move(r->done), status, {}, std::move(error));
        }
    }
}

// Runs after collectTransfers(), so a reply that completes in the same poll wins over its expired
// deadline. Reaching the deadline exactly counts as timed out.
void HttpClient::collectTimeouts() {
    const double now = engineClock().realtimeSinceStartup();
    auto* multi = static_cast<CURLM*>(multi_);
    for (auto it = requests_.begin(); it != requests_.end();) {
        if (now < it->second->deadline) {
            ++it;
            continue;
        }
        std::unique_ptr<Request> r = std::move(it->second);
        it = requests_.erase(it);
        curl_multi_remove_handle(multi, r->easy);
        finish(r->id, std::move(r->done), 0, {}, "timed out after " + secondsText(r->timeout) + " s");
    }
}

void HttpClient::poll(int waitMs) {
    if (multi_ && !requests_.empty()) {
        // Under the virtual clock a frame takes no real time, so a request in flight would time
        // out after a few real milliseconds; each such frame waits for the network first.
        waitMs = std::max(waitMs, engineClock().networkWaitMs());
        if (waitMs > 0) curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, waitMs, nullptr);
        collectTransfers();
        collectTimeouts();
    }
    // A callback may start or cancel requests; what finishes meanwhile waits for the next poll.
    const std::uint64_t cutoff = lastSeq_;
    // With seq 5 and 6 queued the cutoff is 6; if a callback calls get() with a bad URL, that
    // failure becomes seq 7 and stays queued. The front is read afresh each round because a
    // callback may cancel queued entries.
    while (!finished_.empty() && finished_.front().seq <= cutoff) {
        // The entry leaves the queue before its callback runs, so changes to finished_ cannot
        // invalidate f and a throwing callback is not called again.
        Finished f = std::move(finished_.front());
        finished_.erase(finished_.begin());
        if (!f.error.empty())
            engine::logWarning("http: request " + std::to_string(f.id) + " failed: " + f.error);
        if (!f.done) continue;
        try {
            f.done(f.status, f.body, f.error);
        } catch (const std::exception& e) {
            engine::logError(std::string("http: a completion callback threw: ") + e.what());
        } catch (...) {
            engine::logError("http: a completion callback threw");
        }
    }
}

std::string percentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char ch : value) {
        // The unsigned type keeps the table index in range for bytes above 0x7F: 0xE9 gives digits
        // 14 and 9, hence "%E9".
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string buildUrl(std::string_view base, const std::vector<std::pair<std::string, std::string>>& query) {
    std::string url(base);
    char sep = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, value] : query) {
        url.push_back(sep);
        url += percentEncode(name);
        url.push_back('=');
        url += percentEncode(value);
        sep = '&';
    }
    return url;
}

}  // namespace host
