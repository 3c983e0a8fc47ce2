// The reconnect prompt and its count, refused reconnects, the return to login and the orderly
// exit, on the manual clock and the network double.

#include "client/framework/reconnect.h"

#include "client/common/gameTools.h"
#include "client/framework/sdkManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerRecord.h"
#include "client/message/ProtocolManager.h"
#include "client/message/login/loginMsgs.h"
#include "helpers/HelperTestSupport.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// Starts as a logged-in player with a channel login and a chosen server. The tests open the
// prompt, press its buttons and feed server replies by hand, then read the counters of net_ and
// the recorded UI hooks.
class ReconnectTest : public test::HelperTest {
protected:
    ReconnectTest() {
        // The ban text is put together from three parts: the server's reason, text 30002 and the
        // end date in the format of 30531.
        loadTexts(R"([30001,"重连次数过多"],[30002,"，封禁至"],[30003,"重连失败"],[30013,"网络异常"],
                     [30531,"%Y-%m-%d"],[30019,"错误码："])");
        game::loginGlobals->channelLoginInfo =
            game::ChannelLoginInfo{"uid-1", std::string("tok"), "tavrin", "sub"};
        // The id is a string here but goes out as the integer 7. The sort value differs from it,
        // so a mix-up of the two would show in the request test.
        game::ServerRecord server;
        server.id = "7";
        server.sort = "3";
        game::loginGlobals->selectedServer = server;
        game::gameDataManager->isLoggedIn = true;
        // Counts calls to openReconectWindow, including the one that gives up without a prompt.
        game::reconnectHooks->pauseGuide = [this] { ++guidePauses; };
        // The own channel: its logout posts the host's leave event.
        game::sdkMgr->isTavrin = true;
        // With no SDK object set, logging out shows up as host event 105 in net_.events, which the
        // tests check.
        game::sdkMgr->curSDK.reset();
        game::reconnectHooks->clearGuide = [this] { ++guideClears; };
        // A successful reconnect reply carries no bytes of the record here.
        game::ProtocolManager::state().readPlayerRecord = [](host::ByteBuffer&) {
            // The result is an empty record but not a null pointer, so a successful reply still
            // yields an object.
            return std::shared_ptr<const game::p_player_bytesWriteFore>(
                std::make_shared<game::p_player_bytesWriteFore>());
        };
        expectNoErrors = false;  // the fixture's fake host metadata is partly missing
    }

    // Null when no prompt is open, which the tests use to check that it is gone.
    std::shared_ptr<test::ArgsProbe> prompt() { return window("uiPopupTwoButtons"); }

    // Presses one of the prompt's buttons the way the popup does: close first, then call back.
    void press(std::size_t argIndex) {
        auto w = prompt();
        ASSERT_TRUE(w) << "no reconnect prompt is open";
        // Copied out of the arguments before the window closes, since it is called only
        // afterwards.
        auto callback = arg<std::function<void()>>(w, argIndex);
        game::uiMgr->closeUIInstance(w);
        // Gives the closing window time to go away, so that a prompt opened by the callback is not
        // confused with the old one.
        frames(15);
        callback();
    }
    // The prompt's arguments are the text at 0, the reconnect callback at 1 and the give-up
    // callback at 3.
    void pressReconnect() { press(1); }
    void pressGiveUp() { press(3); }

    // The host reconnected the socket; the client sends the reconnect request, and the server
    // answers it with `result` (and a ban's reason and end for 118).
    void reconnectAnswered(int result, const std::string& reason = {}, std::int32_t until = 0) {
        // Clears older messages so that index 0 is the request sent by the next line.
        net_.clearSent();
        game::gameTools::sendMsgReconnect();
        ASSERT_EQ(net_.sentCount(), 1u);
        ASSERT_EQ(net_.header(0).blockId, 1005);
        // The reply repeats the request's uniqueId, which ties it to the request that is waiting.
        host::ByteBuffer reply = test::FakeNetwork::replyHead(1005, net_.header(0).uniqueId, 0, result);
        // Only a ban's reply has a body; for the other results the head is the whole message.
        if (result == 118) {
            reply.WriteUTF(reason);
            reply.WriteInt(until);
        }
        feed(reply);
    }

    int guidePauses = 0;
    int guideClears = 0;
};

// The prompt is opened directly just once. Each refusal inside the loop opens the next one, so the
// tenth refusal makes showing 11, which gives up instead of asking again.
TEST_F(ReconnectTest, TheEleventhShowingGivesUpAndAnyOtherRefusalShowsThePromptAgain) {
    game::gameTools::openReconectWindow("网络异常");
    for (int shown = 1; shown <= 10; ++shown) {
        ASSERT_TRUE(prompt()) << "showing " << shown << " offers the two-button prompt";
        EXPECT_EQ(game::gameDataManager->reconectCount, shown);
        // The first text is the caller's; later showings come from a refusal and read "重连失败".
        EXPECT_EQ(arg<std::string>(prompt(), 0), shown == 1 ? "网络异常" : "重连失败");
        pressReconnect();
        EXPECT_EQ(net_.reconnectCount, shown) << "the confirm button asks the host to reconnect";
        reconnectAnswered(7);  // refused, not a ban
    }
    EXPECT_FALSE(prompt());
    EXPECT_EQ(game::gameDataManager->reconectCount, 11);
    // The guide is paused on the eleventh showing too, although no two-button prompt appears.
    EXPECT_EQ(guidePauses, 11);
    const game::UiHookCall* giveUp = shown().last(game::uiHookName::kSingleConfirm);
    ASSERT_TRUE(giveUp);
    EXPECT_EQ(giveUp->text, "重连次数过多");
    // The scene stays as it was until the player confirms; onConfirm below is what logs out and
    // switches to login.
    EXPECT_EQ(game::levelMgr->currentScene(), "");
    giveUp->onConfirm();
    EXPECT_FALSE(game::gameDataManager->isLoggedIn);
    EXPECT_EQ(game::levelMgr->currentScene(), game::ESceneName::Login);
}

TEST_F(ReconnectTest, ASuccessfulReconnectResetsTheCount) {
    for (int i = 0; i < 7; ++i) {
        // The count rises with each showing, whether or not a server reply came in between.
        game::gameTools::openReconectWindow("网络异常");
        pressReconnect();
    }
    EXPECT_EQ(game::gameDataManager->reconectCount, 7);
    // Set to false so that the check below proves the reply itself logs the player in again.
    game::gameDataManager->isLoggedIn = false;
    // Result 0 must clear the 7 showings counted so far: 7 kept and ten more would run past the
    // limit of ten.
    reconnectAnswered(0);
    EXPECT_EQ(game::gameDataManager->reconectCount, 0);
    EXPECT_TRUE(game::gameDataManager->isLoggedIn);
    // Ten more losses get the two-button prompt again.
    for (int i = 0; i < 10; ++i) {
        game::gameTools::openReconectWindow("网络异常");
        ASSERT_TRUE(prompt()) << i;
        pressGiveUp();
    }
    EXPECT_EQ(shown().count(game::uiHookName::kSingleConfirm), 0u);
}

// A ban is final: unlike other refusals it closes the connection and offers no new prompt. The
// same text goes to the login switch and to the confirm popup.
TEST_F(ReconnectTest, ABanClosesTheConnectionAndReturnsToLoginWithReasonAndEndDate) {
    game::gameTools::openReconectWindow("网络异常");
    pressReconnect();
    // The end is given in seconds since 1970 and appears as a date only, without the time of day.
    reconnectAnswered(118, "违规", 1767225600);  // 2026-01-01 UTC
    EXPECT_EQ(net_.closeCount, 1);
    EXPECT_FALSE(prompt());
    EXPECT_TRUE(shown().has(game::uiHookName::kSwitchToLoginScene, "违规，封禁至2026-01-01"));
    const game::UiHookCall* popup = shown().last(game::uiHookName::kSingleConfirm);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->text, "违规，封禁至2026-01-01");
    // Nothing changes until the button.
    EXPECT_TRUE(game::gameDataManager->isLoggedIn);
    EXPECT_TRUE(game::loginGlobals->channelLoginInfo);
    popup->onConfirm();
    EXPECT_FALSE(game::gameDataManager->isLoggedIn);
    EXPECT_EQ(net_.events, std::vector<int>{105}) << "logged out of the publisher SDK";
    // The ban also drops the channel login, so the account can't be reused without a new one;
    // giving up keeps it, as the next test shows.
    EXPECT_FALSE(game::loginGlobals->channelLoginInfo);
    EXPECT_EQ(game::levelMgr->currentScene(), game::ESceneName::Login);
}

// Counterpart to the ban: giving up logs the player out of the game but not out of the channel,
// and never asks the host to reconnect.
TEST_F(ReconnectTest, GivingUpKeepsTheChannelLogin) {
    game::gameTools::openReconectWindow("网络异常");
    pressGiveUp();
    EXPECT_FALSE(game::gameDataManager->isLoggedIn);
    EXPECT_EQ(game::levelMgr->currentScene(), game::ESceneName::Login);
    EXPECT_TRUE(game::loginGlobals->channelLoginInfo);
    EXPECT_TRUE(net_.events.empty()) << "no SDK logout";
    EXPECT_EQ(net_.reconnectCount, 0);
}

TEST_F(ReconnectTest, TheReconnectRequestCarriesTheAccountCheckFields) {
    game::gameTools::sendMsgReconnect();
    ASSERT_EQ(net_.sentCount(), 1u);
    host::ByteBuffer fields = net_.fields(0);
    // The fields are read in the order they were written, so these reads must keep that order:
    // server id, then account, token, channel and sub-channel.
    EXPECT_EQ(fields.ReadInt(), 7);
    EXPECT_EQ(fields.ReadUTF(), "uid-1");
    EXPECT_EQ(fields.ReadUTF(), "tok");
    EXPECT_EQ(fields.ReadUTF(), "tavrin");
    EXPECT_EQ(fields.ReadUTF(), "sub");

    // Without a channel login there is nothing to re-authenticate: back to the login scene.
    net_.clearSent();
    // The request needs the channel login, so without one nothing is sent and the player goes
    // straight to the login scene, with no prompt in between.
    game::loginGlobals->channelLoginInfo.reset();
    game::gameTools::sendMsgReconnect();
    EXPECT_EQ(net_.sentCount(), 0u);
    EXPECT_FALSE(game::gameDataManager->isLoggedIn);
    EXPECT_EQ(game::levelMgr->currentScene(), game::ESceneName::Login);
}

// Only the reply decides: the request alone changes nothing. Result 9 leaves the login, the guide
// and the host untouched, and exitGame can then be called again.
TEST_F(ReconnectTest, OrderlyExitLeavesThroughTheHostOnSuccessOnly) {
    game::gameTools::exitGame();
    ASSERT_EQ(net_.sentCount(), 1u);
    EXPECT_EQ(net_.header(0).blockId, 1004);
    feed(test::FakeNetwork::replyHead(1004, net_.header(0).uniqueId, 0, 9));
    EXPECT_TRUE(game::gameDataManager->isLoggedIn) << "a refusal leaves the player in the game";
    EXPECT_TRUE(net_.events.empty());
    EXPECT_EQ(guideClears, 0);

    net_.clearSent();
    game::gameTools::exitGame();
    feed(test::FakeNetwork::replyHead(1004, net_.header(0).uniqueId, 0, 0));
    // The guide is cleared on the successful reply only; the count was still 0 after the refusal.
    EXPECT_EQ(guideClears, 1);
    EXPECT_FALSE(game::gameDataManager->isLoggedIn);
    EXPECT_EQ(net_.events, std::vector<int>{105});
}

}  // namespace
