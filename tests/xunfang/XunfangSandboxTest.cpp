// The sandbox server's visits read by the client's own decoders over loopback: the visit window
// makes a visit, a one-key visit, a silver relief and a setting, then buys pills; every reply and
// push must be exactly what its decoder reads (or the client drops it and the window waits), and
// the numbers must hang together: stamina spent and bought back, the relief's cost taken from
// the silver the pushes announced, the pills' gold taken from the role's gold by its push, the
// day's relief count raised by the state push.

#include "xunfang/XunfangTestSupport.h"

#include "client/message/directBuy/directBuyMsgs.h"
#include "e2e/SandboxServerProcess.h"
#include "e2e/SandboxSocketTest.h"
#include "platform/host/UIList.h"

namespace {

using namespace std::chrono_literals;

class XunfangSandboxTest : public xunfang::XunfangTest {
protected:
    // Carries every request the client sent since the last call to the server and hands back its
    // reply and the pushes that follow it, in order.
    void roundTrip() {
        const auto requests = net->sent();
        net->clearSent();
        for (const auto& body : requests) {
            ASSERT_TRUE(socket.sendFrame(body));
            std::optional<test::Bytes> message = socket.readFrame();
            ASSERT_TRUE(message) << "no reply to block " << ((body[0] << 8) | body[1]);
            net->deliverNow(host::ByteBuffer(*message));
            while ((message = socket.readFrame(150ms))) net->deliverNow(host::ByteBuffer(*message));
        }
        frame();
        for (const auto& line : log().captured()) {
            EXPECT_EQ(line.find("dropped"), std::string::npos) << line;
            EXPECT_EQ(line.find("left over"), std::string::npos) << line;
        }
    }
    test::SandboxServerProcess server;
    test::FrameSocket socket;
};

TEST_F(XunfangSandboxTest, VisitsReliefAndPillsAreAnsweredInFullAndCoherently) {
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(socket.connect(server.gamePort()));
    std::int32_t uid = 0;
    ASSERT_TRUE(test::createRoleOn(socket, uid, "visitor", "Visitor"));
    while (socket.readFrame(150ms)) {
    }
    game::gameDataManager->isLoggedIn = true;
    // The new role's totals, as its record carries them.
    game::gameDataManager->playerInfo.money = 123'456'789;
    game::gameDataManager->playerInfo.food = 99'999'999;
    game::gameDataManager->playerInfo.gold = 8'888;

    bool loaded = false;
    model().reload([&](int) { loaded = true; });
    roundTrip();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(model().power, 5);
    EXPECT_EQ(model().powerMax, 5);
    EXPECT_EQ(model().fotune, 90);

    auto w = open<game::UIXunfang>("UIXunfang");
    ASSERT_TRUE(tap(*w, "nodeBottom/btnXunfang"));
    roundTrip();
    EXPECT_EQ(model().power, 4);
    EXPECT_EQ(model().fotune, 88);
    EXPECT_NEAR(model().getLastTime(), 1800.0, 2.0);
    run(4.5);
    EXPECT_TRUE(shown(*w, "nodeResult"));
    EXPECT_FALSE(text(*w, "nodeResult/nodeContent/txtBuilding").empty());
    ASSERT_TRUE(tap(*w, "nodeResult/btnClose"));

    game::gameDataManager->playerInfo.vipLv = 2;
    w->refresh();
    ASSERT_TRUE(tap(*w, "nodeBottom/toggleOneKey"));
    ASSERT_TRUE(tap(*w, "nodeBottom/btnOneKey"));
    roundTrip();
    auto* list = node(*w, "nodeOneKeyResult/list")->getComponent<host::UIList>();
    EXPECT_EQ(list->getItemCount(), 4u);
    EXPECT_EQ(model().power, 0);
    EXPECT_EQ(model().fotune, 80);
    ASSERT_TRUE(tap(*w, "nodeOneKeyResult/btnClose"));

    const std::int64_t silver = game::gameDataManager->playerInfo.money;
    w->relief().onClickAddFate();
    run(0.3);
    ASSERT_TRUE(tap(*w, "nodeRelief/nodeWindow/btnMoney"));
    roundTrip();
    EXPECT_EQ(game::gameDataManager->playerInfo.money, silver - 32000000);
    EXPECT_EQ(game::gameDataManager->getPlayerDailyStatesByKey(5), 1);
    EXPECT_EQ(model().fotune, 82);
    EXPECT_EQ(text(*w, "nodeRelief/nodeWindow/btnMoney/txtCost"), "64000000");

    ASSERT_TRUE(tap(*w, "nodeRelief/nodeWindow/btnInc"));
    roundTrip();
    EXPECT_EQ(text(*w, "nodeRelief/nodeWindow/txtThreshold"), "81");

    std::optional<game::sc_DIRECT_BUY_ITEM> bought;
    game::cs_DIRECT_BUY_ITEM(3, 28, 5903, 0, 2).send([&](const game::MsgData& d) {
        bought = *game::msgAs<game::sc_DIRECT_BUY_ITEM>(d);
    });
    roundTrip();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->award.xunfangEnergy, 5) << "six stamina bought, the cap of five reached";
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 8'888 - 20 - 40) << "two pills at 20 and 40 gold";
    model().reload();
    roundTrip();
    EXPECT_EQ(model().power, 5);
}

}  // namespace
