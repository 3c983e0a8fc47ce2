// Feeds arbitrary bytes as the body of the server-list reply to its reader, then builds the
// server-list window's zones and server lines from the servers it offers, as the login window
// hands them over when the player opens the list, and reads each offered server's id as the
// number the account check sends and its address's port. The whole input is also read as a
// server number, as the app's version, whose first three parts must be a prefix of it, and as
// the app's metadata file. A reply that is not the expected JSON may only
// ever be a refusal with its reason.
//
// Then the login window takes the same body as its reply. The context is made once; the window
// is made for each input and the server table it reads, and the store, server clock and login
// state the login window writes, are made afresh after it, so no input sees what an earlier one
// left.

#include "FuzzContext.h"
#include "StoreReset.h"

#include "client/gameData/login/serverListReply.h"
#include "client/message/login/loginMsgs.h"
#include "client/gameData/bandPlayerData.h"
#include "client/ui/login/UILogin.h"
#include "client/ui/login/UIServerList.h"
#include "client/ui/login/loginUiState.h"
#include "client/ui/login/serverDeco.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/CNetworkManager.h"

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
    static game::UILogin login;
    // Takes the pristine copies of what the login window writes before any input.
    static const bool pristine =
        (fuzzing::makeAfresh(game::gameDataManager, game::bandPlayerData, game::loginUiState), true);
    (void)pristine;
    // The same text as a server number and as the app's version, both read from outside text
    // (the list's ids and sort keys, the metadata's version) and checked by nothing before.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    volatile std::int32_t asNumber = game::serverNumber(text, "server id");
    (void)asNumber;
    const std::string version = game::versionFirstThree(text);
    if (version.size() > size || text.substr(0, version.size()) != version) std::abort();
    // The same text as the app's metadata file: a member that is not a text is left out, the
    // rest kept.
    {
        host::CGameUtil meta;
        (void)meta.parseMetaData(text, "fuzz metadata");
    }
    std::string why;
    const std::optional<game::ServerListReply> reply =
        game::parseServerListReply(std::string_view(reinterpret_cast<const char*>(data), size), why);
    // The login window's own taking of the reply (closed, so it draws nothing): the logged
    // excerpt of the body, the store's switches and the server clock. It takes a list that
    // offers a server, and only such a list.
    if (login.applyServerListReply(std::string(text), "") != (reply && !reply->offered().empty())) std::abort();
    *game::loginGlobals = game::LoginGlobals();
    fuzzing::makeAfresh(game::gameDataManager, game::bandPlayerData, game::loginUiState);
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
            // The port the connection is made to, as the login window splits the address.
            const std::size_t colon = server.address.rfind(':');
            const auto port =
                host::portNumber(colon == std::string::npos ? server.address : server.address.substr(colon + 1));
            if (port && *port == 0) std::abort();
        }
        const auto list = std::make_shared<game::UIServerList>();
        list->start({});
        for (int zone = 1; zone <= static_cast<int>(list->zones().size()) && zone <= 3; ++zone)
            list->onZoneClick(zone);
    }
    *game::loginGlobals = game::LoginGlobals();
    return 0;
}
