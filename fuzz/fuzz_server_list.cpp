// Feeds arbitrary bytes as the body of the server-list reply to its reader, then builds the
// server-list window's zones and server lines from the servers it offers, as the login window
// hands them over when the player opens the list, and reads each offered server's id as the
// number the account check sends. A reply that is not the expected JSON may only
// ever be a refusal with its reason.
//
// The context is made once; the window is made for each input and the server table it reads is
// made afresh after it, so no input sees what an earlier one left.

#include "FuzzContext.h"

#include "client/gameData/login/serverListReply.h"
#include "client/message/login/loginMsgs.h"
#include "client/ui/login/UIServerList.h"
#include "client/ui/login/serverDeco.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

// What the reader promises of a reply it takes: every server has an id, the list runs by number
// from high to low, and the offered servers are among them.
void check(const game::ServerListReply& reply) {
    for (std::size_t i = 0; i < reply.servers.size(); ++i) {
        if (reply.servers[i].id.empty()) std::abort();
        if (i > 0 && game::serverSortNumber(reply.servers[i - 1]) < game::serverSortNumber(reply.servers[i]))
            std::abort();
    }
    if (reply.offered().size() > reply.servers.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzContext context;
    std::string why;
    const std::optional<game::ServerListReply> reply =
        game::parseServerListReply(std::string_view(reinterpret_cast<const char*>(data), size), why);
    if (!reply) {
        if (why.empty()) std::abort();
        return 0;
    }
    check(*reply);
    game::loginGlobals->t_serverList = reply->offered();
    if (!game::loginGlobals->t_serverList.empty()) {
        for (const auto& [id, server] : game::loginGlobals->t_serverList) {
            const game::ServerDeco deco = game::getServerDeco(server);
            (void)game::applyDeco(deco.format, game::serverLabel(server));
            // The account check sends the chosen server's id as a number.
            volatile std::int32_t number = game::serverNumber(server.id, "server id");
            (void)number;
        }
        const auto list = std::make_shared<game::UIServerList>();
        list->start({});
        for (int zone = 1; zone <= static_cast<int>(list->zones().size()) && zone <= 3; ++zone)
            list->onZoneClick(zone);
    }
    *game::loginGlobals = game::LoginGlobals();
    return 0;
}
