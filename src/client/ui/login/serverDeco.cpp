/*
 * Turns a server record into its coloured status and label.
 */
#include "client/ui/login/serverDeco.h"

#include "client/common/gameTools.h"

namespace game {

ServerDeco getServerDeco(const ServerRecord& server) {
    // The order decides: a server that is down shows grey even when it is also recommended.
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
    // Without a placeholder the text is dropped. With "<color=red>%s</color>" and "A" the result
    // is "<color=red>A</color>".
    if (at == std::string::npos) return format;
    return format.substr(0, at) + text + format.substr(at + 2);
}

std::string serverLabel(const ServerRecord& server) {
    return "【" + server.sort + lang(30499) + server.name;
}

}  // namespace game
