#pragma once
// A client context whose retainer requests travel to a sandbox server over loopback: the server's
// replies and the pushes before them reach the client's own dispatcher, so the retainer model and
// the store hold what a played client would.

#include "menke/MenkeTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerRecord.h"
#include "client/message/ProtocolManager.h"
#include "client/message/item/itemMsgs.h"
#include "client/message/login/loginMsgs.h"
#include "e2e/SandboxServerProcess.h"
#include "support/SandboxRoleLogin.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

class MenkeSandboxFixture : public MenkeFixture {
protected:
    // Carries the client's requests of `block` (all when 0) to the server and hands each reply back,
    // with the pushes before it; the others are dropped.
    void roundTrip(int block = 0) {
        for (const auto& body : net->sent()) {
            if (block != 0 && ((body[0] << 8) | body[1]) != block) continue;
            ASSERT_TRUE(socket.sendFrame(body));
            // The pushes a reply brings (a level-up's money) come first; the reply ends the frames.
            for (;;) {
                const std::optional<Bytes> frame = socket.readFrame();
                ASSERT_TRUE(frame) << "no reply to block " << ((body[0] << 8) | body[1]);
                net->deliverNow(host::ByteBuffer(*frame));
                if (((*frame)[0] << 8 | (*frame)[1]) < 30000) break;
            }
        }
        net->clearSent();
    }
    nlohmann::json ask(const game::BuiltRequest& req) {
        nlohmann::json got = nullptr;
        auto capture = [&](const game::MsgData& d) { d.toJson(got); };
        req.send(capture, capture);
        roundTrip();
        return got;
    }

    // Starts the server and creates a role; the model then holds its retainers.
    void enterAsNewRole(const std::vector<std::string>& options = {}) {
        ASSERT_TRUE(server.start(options)) << server.log();
        ASSERT_TRUE(socket.connect(server.gamePort()));

        const auto record = test::createSandboxRole("menke-account", "门客测试", [&] { roundTrip(); });
        ASSERT_TRUE(record);
        ASSERT_EQ(record->guestList.size(), 10u);
        game::gameDataManager->setPlayerInfo(*record);
        roundTrip(2300);  // the exile list the model asks for
    }

    // The bag as the client's item list shows it, from the server's item list.
    void loadBag() {
        game::cs_GET_ITEMS(1).send([](const game::MsgData& d) {
            if (const auto* r = game::msgAs<game::sc_GET_ITEMS>(d)) game::itemData->loadAll(*r);
        });
        roundTrip();
        ASSERT_TRUE(game::itemData->loaded);
    }
    static std::int64_t held(std::int32_t sid) { return game::itemData->getCount(sid); }

    // Leaves and comes back on a new connection: the login's record of the account.
    std::shared_ptr<const game::p_player_bytesWriteFore> relogin() {
        socket.close();
        EXPECT_TRUE(socket.connect(server.gamePort()));
        game::ServerRecord chosen;
        chosen.id = "1";
        chosen.sort = "1";
        const game::ChannelLoginInfo login{"menke-account", std::string(""), "tavrin", "sub9"};
        std::string token;
        game::gameTools::sendMsg(
            game::cs_cerify(0, game::makeCerifyFields(login, chosen)),
            [&](const game::MsgData& d) { token = game::msgAs<game::sc_cerify>(d)->gameToken; });
        roundTrip();
        std::shared_ptr<const game::p_player_bytesWriteFore> record;
        game::gameTools::sendMsg(game::cs_login(0, token), [&](const game::MsgData& d) {
            if (const auto* r = game::msgAs<game::LoginReply>(d)) record = r->player_bytesWriteFore;
        });
        roundTrip();
        EXPECT_TRUE(record) << "no record at the second login";
        return record;
    }
    static const game::p_guest* guestIn(const game::p_player_bytesWriteFore& record, std::int32_t sid) {
        for (const game::p_guest& g : record.guestList)
            if (g.sid == sid) return &g;
        ADD_FAILURE() << "no retainer " << sid << " in the record";
        return nullptr;
    }
    static std::int32_t bookLevel(const game::p_guest& g, std::int32_t book) {
        for (const game::p_guestaptitude& a : g.aptitudeList)
            if (a.aptitudeid == book) return a.level;
        ADD_FAILURE() << "no book " << book;
        return -1;
    }
    SandboxServerProcess server;
    FrameSocket socket;
};

}  // namespace test
