#pragma once
// A new role of the sandbox server, logged in through the client's own requests over a test's
// socket: the account check on server 1, then the role's creation.

#include "client/common/sendMsg.h"
#include "client/message/login/loginMsgs.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace test {

// The new role's record, or null when the check or the creation was not answered. `roundTrip`
// carries one request to the server and its answer back.
inline std::shared_ptr<const game::p_player_bytesWriteFore> createSandboxRole(
    const std::string& account, const std::string& roleName, const std::function<void()>& roundTrip) {
    game::ServerRecord chosen;
    chosen.id = "1";
    chosen.sort = "1";
    const game::ChannelLoginInfo login{account, std::string(""), "tavrin", "sub9"};
    std::optional<game::sc_cerify> cerify;
    game::gameTools::sendMsg(game::cs_cerify(0, game::makeCerifyFields(login, chosen)),
                             [&](const game::MsgData& d) { cerify = *game::msgAs<game::sc_cerify>(d); });
    roundTrip();
    if (!cerify) return nullptr;
    std::shared_ptr<const game::p_player_bytesWriteFore> record;
    game::gameTools::sendMsg(
        game::cs_CreatPort(0, cerify->gameToken, roleName, 1, "head_1"),
        [&](const game::MsgData& d) { record = game::msgAs<game::sc_CreatPort>(d)->player_bytesWriteFore; });
    roundTrip();
    return record;
}

}  // namespace test
