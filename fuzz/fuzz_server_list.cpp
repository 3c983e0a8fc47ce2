// Feeds arbitrary bytes as the body of the server-list reply to the login window, then builds
// the server-list window's zones and server lines from what was taken, as the player opening the
// list would. A reply that is not the expected JSON may only ever be a logged refusal.
//
// The context is made once; the windows are made for each input and what a reply leaves in the
// store is made afresh after it, so no input sees what an earlier one left.

#include "FuzzContext.h"

#include "client/gameData/gameDataManager.h"
#include "client/message/login/loginMsgs.h"
#include "client/ui/login/UILogin.h"
#include "client/ui/login/UIServerList.h"
#include "client/ui/login/loginUiState.h"
#include "client/ui/login/serverDeco.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzContext context;
    const std::string body(reinterpret_cast<const char*>(data), size);
    {
        const auto login = std::make_shared<game::UILogin>();
        if (login->applyServerListReply(body, "")) {
            for (const auto& [id, server] : game::loginGlobals->t_serverList) {
                const game::ServerDeco deco = game::getServerDeco(server);
                (void)game::applyDeco(deco.format, game::serverLabel(server));
            }
            const auto list = std::make_shared<game::UIServerList>();
            list->start({});
            for (int zone = 1; zone <= static_cast<int>(list->zones().size()) && zone <= 3; ++zone)
                list->onZoneClick(zone);
        }
    }
    *game::loginGlobals = game::LoginGlobals();
    *game::loginUiState = game::LoginUiState();
    *game::gameDataManager = game::GameDataManager();
    return 0;
}
