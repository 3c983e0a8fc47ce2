// The login cycle and the main-city preload against the sandbox server on loopback: the client's
// encoders produce the requests, a framed socket carries them, and the client's dispatcher reads
// every reply (the real player-record reader included).

#include "client/common/sendMsg.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/login/loginMsgs.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/scene/MainCityScene.h"
#include "e2e/SandboxServerProcess.h"
#include "login/LoginTestSupport.h"

#include <any>
#include <optional>
#include <string>

namespace {

// Plays one new account through the login cycle: check, login, role creation, preload and exit.
// sendMsg leaves each encoded request in the network double; roundTrip then carries them over a
// real socket and feeds each reply to the dispatcher, which runs the callbacks. So nothing a
// callback sets may be read before roundTrip returns. The steps depend on their order, as the
// token from the check is used by the login and the role creation.
class SandboxLoginTest : public test::LoginTest {
protected:
    SandboxLoginTest() {
        expectNoErrors = false;
        // The base constructor has already installed a reader that ignores the bytes; this body
        // runs after it, so the real reader wins.
        game::ProtocolManager::state().readPlayerRecord = &game::readPlayerRecord;
    }

    // Carries every request the client sent since the last call and hands each reply back.
    void roundTrip() {
        for (const auto& body : net_.sent()) {
            ASSERT_TRUE(socket.sendFrame(body));
            const std::optional<test::Bytes> reply = socket.readFrame();
            // The first two bytes of a body are its block, high byte first: 03 E8 gives 1000.
            ASSERT_TRUE(reply) << "no reply to block " << ((body[0] << 8) | body[1]);
            net_.deliverNow(host::ByteBuffer(*reply));
        }
        // Otherwise the next call would send these requests again.
        net_.clearSent();
    }
    void expectNothingDropped() {
        for (const auto& line : log().captured()) {
            EXPECT_EQ(line.find("dropped"), std::string::npos) << line;
            EXPECT_EQ(line.find("未定义协议"), std::string::npos) << line;
        }
    }

    // Declared before the socket, so it is destroyed after it and the connection closes first.
    test::SandboxServerProcess server;
    test::FrameSocket socket;
};

TEST_F(SandboxLoginTest, CheckLoginCreateRolePreloadAndExit) {
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(socket.connect(server.gamePort()));

    game::ServerRecord chosen;
    chosen.id = "1";
    chosen.sort = "1";
    const game::ChannelLoginInfo login{"e2e-account", std::string(""), "tavrin", "sub9"};
    std::optional<game::sc_cerify> cerify;
    game::gameTools::sendMsg(game::cs_cerify(0, game::makeCerifyFields(login, chosen)),
                             [&](const game::MsgData& d) { cerify = *game::msgAs<game::sc_cerify>(d); });
    roundTrip();
    ASSERT_TRUE(cerify);
    EXPECT_EQ(cerify->gameToken.size(), 32u);

    int loginResult = -1;
    // Result 11 is a failure, so the answer arrives at the second callback and the first stays
    // empty.
    game::gameTools::sendMsg(game::cs_login(0, cerify->gameToken), game::MsgCallback{},
                             [&](const game::MsgData& d) { loginResult = d.result; });
    roundTrip();
    EXPECT_EQ(loginResult, 11) << "a new account has no role";

    std::shared_ptr<const game::p_player_bytesWriteFore> record;
    game::gameTools::sendMsg(
        game::cs_CreatPort(0, cerify->gameToken, "Tester", 2, "head_1"),
        [&](const game::MsgData& d) { record = game::msgAs<game::sc_CreatPort>(d)->player_bytesWriteFore; });
    roundTrip();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "Tester");
    EXPECT_EQ(record->sex, 2);
    game::gameDataManager->setPlayerInfo(*record);
    net_.clearSent();  // the store's own login-time requests are not this test's

    game::levelMgr->changeScene(game::ESceneName::MainCity);
    auto loading = window("UILoading");
    ASSERT_TRUE(loading);
    const auto list = std::any_cast<game::PreLoadList>(loading->args.at(0));
    int done = 0;
    // These only queue the requests; done goes up as roundTrip delivers the replies.
    for (const game::PreLoadInfo& entry : list) entry.send([&done] { ++done; });
    roundTrip();
    EXPECT_EQ(done, 17) << "every preload reply was read and applied";
    const auto* tasks = game::gameDataManager->playerInfo.findFeature<game::TaskState>();
    ASSERT_TRUE(tasks && tasks->mainTask);
    EXPECT_EQ(tasks->mainTask->sid, 101);
    ASSERT_TRUE(game::gameDataManager->playerInfo.zhengwuData);

    int exitResult = -1;
    game::gameTools::sendMsg(game::cs_exit(0), [&](const game::MsgData& d) { exitResult = d.result; });
    roundTrip();
    EXPECT_EQ(exitResult, 0);
    // Comes last so that it covers the replies of every step above.
    expectNothingDropped();
}

}  // namespace
