/*
 * Answers one HTTP request head with one complete response string, without touching a socket.
 * answerHttp parses the head, checks path and method, and wraps the JSON server list or a short
 * text in a response; the caller reads the head and sends the result. Nothing is kept between
 * calls, so the settings and the time passed in decide the answer.
 */
#include "Http.h"

#include "SandboxLog.h"

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

// Gives -1 for anything that is not a hex digit, which percentDecode uses as its test.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

const char* reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

// The length counts bytes, not characters, so it also holds for UTF-8 bodies.
std::string response(int status, std::string_view contentType, std::string_view body) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) + "\r\n";
    out += "Content-Type: " + std::string(contentType) + "\r\n";
    out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += body;
    return out;
}

nlohmann::json serverEntry(const std::string& id, const std::string& name, const ServerListSettings& s,
                           const std::string& recommend, const std::string& showState) {
    return {{"id", id},
            {"sort", id},
            {"name", name},
            {"address", s.gameHost + ":" + std::to_string(s.gamePort)},
            {"online", "1"},
            {"recommend", recommend},
            {"showState", showState}};
}

}  // namespace

// Turns "a%20b+c" into "a b c". A percent sign without two hex digits after it, as in "50%" or
// "%zz", stays as it is.
std::string percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Splits the request line at its first two spaces. On false, out may already hold the method, so
// it is not to be used then.
bool parseRequestHead(std::string_view head, HttpRequestHead& out) {
    const std::size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    const std::size_t sp1 = line.find(' ');
    if (sp1 == std::string_view::npos) return false;
    const std::size_t sp2 = line.find(' ', sp1 + 1);
    if (sp2 == std::string_view::npos || line.substr(sp2 + 1).substr(0, 5) != "HTTP/") return false;
    out.method = std::string(line.substr(0, sp1));
    const std::string_view target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    if (target.empty() || target[0] != '/') return false;
    const std::size_t q = target.find('?');
    // Decoding comes after the split at the question mark, so an encoded %3F stays part of the
    // path.
    out.path = percentDecode(target.substr(0, q));
    out.query.clear();
    if (q == std::string_view::npos) return true;
    std::string_view rest = target.substr(q + 1);
    // "a=1&b&a=2" gives a as "2" and b as empty: a later duplicate replaces the earlier one, and
    // empty pairs are skipped.
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        const std::size_t eq = pair.find('=');
        if (!pair.empty())
            out.query[percentDecode(pair.substr(0, eq))] =
                eq == std::string_view::npos ? std::string() : percentDecode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        rest = rest.substr(amp + 1);
    }
    return true;
}

std::string serverListJson(const ServerListSettings& s, std::int64_t nowMs) {
    nlohmann::json servers = nlohmann::json::array();
    servers.push_back(serverEntry("1", "Sandbox", s, "1", "0"));
    if (s.reviewing) servers.push_back(serverEntry("2", "Sandbox review", s, "0", "3"));
    const nlohmann::json body = {{"servers", servers},
                                 {"clothes", "open"},
                                 {"payJump", "0"},
                                 {"isreviewing", s.reviewing ? "1" : "0"},
                                 {"serverTime", nowMs}};
    return body.dump();
}

std::string answerHttp(std::string_view head, const ServerListSettings& settings, std::int64_t nowMs) {
    HttpRequestHead req;
    if (!parseRequestHead(head, req)) {
        logWarning("http: malformed request line");
        return response(400, "text/plain", "bad request\n");
    }
    // The path is checked before the method, so a POST to another path gets 404 and one to /server
    // gets 405.
    if (req.path != "/server") {
        logInfo("http: " + req.method + " " + req.path + " -> 404");
        return response(404, "text/plain", "not found\n");
    }
    if (req.method != "GET") {
        logInfo("http: " + req.method + " " + req.path + " -> 405");
        return response(405, "text/plain", "only GET\n");
    }
    auto value = [&](const char* key) {
        auto it = req.query.find(key);
        return it == req.query.end() ? std::string("(none)") : it->second;
    };
    logInfo("http: server list for channel=" + value("channel") + " bundle=" + value("bundle") +
            " version=" + value("version"));
    // Comes after the log line, so requests refused by the configured status are logged too.
    if (settings.status != 200) return response(settings.status, "text/plain", "server list refused\n");
    return response(200, "application/json; charset=utf-8", serverListJson(settings, nowMs));
}

}  // namespace sandbox
