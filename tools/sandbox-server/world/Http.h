#pragma once
// The server-list service: a minimal HTTP/1.1 answer to `GET /server?channel=&bundle=&version=`.
// Every answer carries Content-Length and Connection: close; one request a connection.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace sandbox {

struct ServerListSettings {
    std::string gameHost = "127.0.0.1";
    std::uint16_t gamePort = 0;
    bool reviewing = false;  // report a review and list the review server
    int status = 200;        // anything but 200 answers every list request with that status
};

struct HttpRequestHead {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;  // percent-decoded
};

// Parses the request line of a head ("GET /server?a=b HTTP/1.1\r\n..."); false when malformed.
bool parseRequestHead(std::string_view head, HttpRequestHead& out);
std::string percentDecode(std::string_view text);

// The JSON object of the server list.
std::string serverListJson(const ServerListSettings& settings, std::int64_t nowMs);

// The whole HTTP response for a request head.
std::string answerHttp(std::string_view head, const ServerListSettings& settings, std::int64_t nowMs);

}  // namespace sandbox
