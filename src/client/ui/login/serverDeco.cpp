#include "client/ui/login/serverDeco.h"

#include "client/common/gameTools.h"

#include <charconv>

namespace game {

ServerDeco getServerDeco(const ServerRecord& server) {
    if (server.online == "0") return {"<color=grey>%s</color>", lang(30495)};
    if (server.recommend == "1") return {"<color=#33ff33>%s</color>", lang(30496)};
    if (server.showState == "0") return {"%s", ""};
    if (server.showState == "1") return {"<color=#33ff33>%s</color>", lang(30497)};
    if (server.showState == "2") return {"<color=red>%s</color>", lang(30498)};
    if (server.showState == "3") return {"<color=purple>%s</color>", lang(30623)};
    return {"%s", ""};
}

std::string applyDeco(const std::string& format, const std::string& text) {
    const auto at = format.find("%s");
    if (at == std::string::npos) return format;
    return format.substr(0, at) + text + format.substr(at + 2);
}

std::string serverLabel(const ServerRecord& server) {
    return "【" + server.sort + lang(30499) + server.name;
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
