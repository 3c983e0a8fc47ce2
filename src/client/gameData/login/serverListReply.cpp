#include "client/gameData/login/serverListReply.h"

#include "client/common/gameTools.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace game {

namespace {

// A server field as text: texts as they are, numbers written out; anything else is absent.
std::string fieldText(const nlohmann::json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return {};
}

// A number of milliseconds as a 64-bit count (a fraction dropped); none for a value no such
// count holds, which a conversion would turn into undefined behaviour.
std::optional<std::int64_t> wholeMilliseconds(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // 2^63 is exact as a double; every double below it (and from -2^63 up) converts.
        if (std::isfinite(d) && d > -9223372036854775808.0 && d < 9223372036854775808.0)
            return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

}  // namespace

std::map<std::string, ServerRecord> ServerListReply::offered() const {
    std::map<std::string, ServerRecord> out;
    for (const ServerRecord& r : servers)
        if ((r.showState == "3") == reviewing) out.emplace(r.id, r);
    return out;
}

std::optional<ServerListReply> parseServerListReply(std::string_view body, std::string& why) {
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) {
        why = "the reply is not a JSON object";
        return std::nullopt;
    }
    auto list = reply.find("servers");
    if (list == reply.end() || !list->is_array()) {
        why = "the reply has no server list";
        return std::nullopt;
    }

    ServerListReply out;
    for (const auto& item : *list) {
        if (!item.is_object()) {
            gameTools::logError("server list: an entry that is not an object is left out");
            continue;
        }
        ServerRecord r{fieldText(item, "id"),       fieldText(item, "sort"),   fieldText(item, "name"),
                       fieldText(item, "address"),  fieldText(item, "online"), fieldText(item, "recommend"),
                       fieldText(item, "showState")};
        if (r.id.empty()) {
            gameTools::logError("server list: an entry without an id is left out");
            continue;
        }
        out.servers.push_back(std::move(r));
    }
    std::stable_sort(out.servers.begin(), out.servers.end(), [](const ServerRecord& a, const ServerRecord& b) {
        return serverSortNumber(a) > serverSortNumber(b);
    });

    out.clothesClosed = fieldText(reply, "clothes") == "close";
    out.payJump = fieldText(reply, "payJump") == "1";
    out.reviewing = fieldText(reply, "isreviewing") == "1";
    if (auto time = reply.find("serverTime"); time != reply.end()) out.serverTimeMs = wholeMilliseconds(*time);
    return out;
}

long long serverSortNumber(const ServerRecord& server) {
    long long value = 0;
    const char* begin = server.sort.data();
    const char* end = begin + server.sort.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return 0;
    // The zones of ten around a number beyond this could not be numbered in 64 bits.
    constexpr long long kLargest = 999'999'999'999'999'999;
    if (value > kLargest || value < -kLargest) return 0;
    return value;
}

}  // namespace game
