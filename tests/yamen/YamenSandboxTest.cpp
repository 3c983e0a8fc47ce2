// The arena against the sandbox server over loopback: the main city's arena entry fetches the
// state and opens the window, the cooldown is cleared for the gold the offer quotes (the gold push
// before the reply), a normal mission is started and
// its three fights are replayed (a plain win, a win of critical strikes, the third win that turns
// a streak card and ends the chain), and the chain's end fetches the next state. Every reply is
// the sandbox's, read by the client's own decoders.

#include "yamen/YamenTestSupport.h"

#include "client/framework/frameworkLoad.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/gameDataManager.h"
#include "e2e/SandboxSocketTest.h"

namespace yamen {
namespace {

class YamenSandboxTest : public YamenTest {
protected:
    // Carries the client's requests to the server and hands the pushes before each reply and the
    // reply back. A reply may send the next request at once (the state after a cleared cooldown):
    // those go too.
    void roundTrip() {
        while (net->sentCount() != 0) {
            const std::vector<std::vector<std::uint8_t>> bodies = net->sent();
            net->clearSent();
            for (const auto& body : bodies) {
                ASSERT_TRUE(socket.sendFrame(body));
                for (;;) {
                    const std::optional<test::Bytes> frame = socket.readFrame();
                    ASSERT_TRUE(frame && frame->size() >= 2)
                        << "no reply to block " << ((body[0] << 8) | body[1]);
                    net->deliverNow(host::ByteBuffer(*frame));
                    if ((*frame)[0] == body[0] && (*frame)[1] == body[1])
                        break;  // the reply, after its pushes
                }
            }
        }
    }
    // Frames, each followed by the round trips they asked for.
    void play(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            frame(0.05);
            roundTrip();
        }
    }

    test::SandboxServerProcess server;
    test::FrameSocket socket;
    std::int32_t uid = 1000;  // the role's creation, before the client's own requests
};

TEST_F(YamenSandboxTest, AMissionOfThreeFightsAgainstTheSandbox) {
    ASSERT_TRUE(server.start()) << server.log();
    ASSERT_TRUE(socket.connect(server.gamePort()));
    ASSERT_TRUE(test::createRoleOn(socket, uid, "e2eArenaWindow", "衙门官"));  // 8,888 gold
    for (game::FrameworkLoadStep step : game::frameworkLoadSteps()) step();    // as the shipped client loads
    ASSERT_TRUE(game::mainCityHooks->openYamen);
    game::mainCityHooks->openYamen();
    roundTrip();
    play(0.2);
    auto w = game::uiMgr->getUIAs<game::UIYamen>("UIYamen");
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(text(*w, "nodeQingzhan/imgBgXiuxi/txtXiuxi"), "休息中 00:00:02");
    EXPECT_EQ(text(*w, "nodeQingzhan/nodeNewLog/txtLogTitle"), "知府李四");

    // Clearing the cooldown for gold (every started minute costs row 92's 10 gold).
    ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBgXiuxi"));
    const auto offer = openedOf("uiPopupUse");
    ASSERT_EQ(offer.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(offer[0].args[2]), "是否花费10元宝立即结束休息？");
    std::any_cast<std::function<void()>>(offer[0].args[3])();
    roundTrip();
    play(0.4);
    ASSERT_TRUE(shown(*w, "nodeQingzhan/imgBody")) << "a retainer on duty once the cooldown is gone";
    EXPECT_EQ(game::gameDataManager->getGold(), 8878) << "the gold push of the 10 paid";

    // The mission: the dialogue's confirm, then the arrest panel against three defenders.
    ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
    EXPECT_EQ(text(*w, "nodeStartFight/nodeWindow/txtDialog"), "大人，是否前往知府李四的衙门缉捕？");
    ASSERT_TRUE(tap(*w, "nodeStartFight/nodeWindow/btnYes"));
    roundTrip();
    play(0.4);
    ASSERT_TRUE(shown(*w, "nodeJibu"));
    EXPECT_EQ(text(*w, "nodeJibu/txtStanding"), "剩余门客：3/3");

    const char* expectedPanels[] = {"nodeShengli", "nodeShengli", "nodeLianshengjiangli"};
    for (int fight = 0; fight < 3; ++fight) {
        ASSERT_TRUE(tap(*w, "nodeJibu/nodeHead1")) << fight;
        roundTrip();
        ASSERT_TRUE(w->isBeginFight) << fight;
        play(16);  // the whole replay
        ASSERT_TRUE(shown(*w, std::string("nodeDuizhan/") + expectedPanels[fight])) << fight;
        EXPECT_EQ(text(*w, "nodeDuizhan/nodeEnemy/txtLife").substr(0, 2), "0/") << fight;
        if (fight < 2) {
            ASSERT_TRUE(tap(*w, "nodeDuizhan/nodeShengli/imgMask"));
            play(0.3);
            EXPECT_EQ(text(*w, "nodeJibu/txtStanding"), "剩余门客：" + std::to_string(2 - fight) + "/3")
                << fight;
        }
    }
    // The streak card, then the end of the chain: every defender arrested.
    ASSERT_TRUE(tap(*w, "nodeDuizhan/nodeLianshengjiangli/nodeWindow/imgIcon2"));
    play(2);
    EXPECT_EQ(text(*w, "nodeDuizhan/nodeLianshengjiangli/nodeWindow/imgIcon2/txtNum"), "书籍经验12");
    ASSERT_TRUE(tap(*w, "nodeDuizhan/nodeLianshengjiangli/imgMask"));
    play(0.3);
    EXPECT_EQ(text(*w, "nodeStartFight/nodeWindow/txtDialog"),
              "大人，知府李四的衙门已被我们踏平，共缉拿3名门客！");
    ASSERT_TRUE(tap(*w, "nodeStartFight/nodeWindow/btnYes"));
    roundTrip();
    play(0.4);
    EXPECT_FALSE(shown(*w, "nodeStartFight"));
    EXPECT_EQ(game::yamenData->getYamenSelfFightInfo().missionType, 0);
    EXPECT_EQ(text(*w, "nodeQingzhan/imgBgXiuxi/txtXiuxi"), "休息中 00:00:02")
        << "the chain's end starts a cooldown";
    log().clearCaptured();  // the sandbox's own lines
}

}  // namespace
}  // namespace yamen
