// The sandbox server's paid side, read by the client's own decoders over loopback: a new role
// lists the products, takes an order id, and the publisher's notice of the paid order (the
// control command `paid`) credits it with the year card's pushes; a direct charge without an open
// order is refused.

#include "recharge/RechargeTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/gameData/playerRecord.h"
#include "client/message/login/loginMsgs.h"
#include "e2e/SandboxServerProcess.h"
#include "support/SandboxRoleLogin.h"

#include <algorithm>

namespace rechargetest {
namespace {

class RechargeSandboxTest : public RechargeTest {
protected:
    // Carries every request sent so far to the server and hands each reply back.
    void roundTrip() {
        for (const auto& body : net->sent()) {
            ASSERT_TRUE(socket.sendFrame(body));
            const std::optional<test::Bytes> reply = socket.readFrame();
            ASSERT_TRUE(reply) << "no reply to block " << ((body[0] << 8) | body[1]);
            net->deliverNow(host::ByteBuffer(*reply));
        }
        net->clearSent();
    }
    test::SandboxServerProcess server;
    test::FrameSocket socket;
};

TEST_F(RechargeSandboxTest, APaidOrderIsCreditedOnlyByTheServersPushes) {
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(socket.connect(server.gamePort()));
    const auto record = test::createSandboxRole("paying-account", "付款人", [&] { roundTrip(); });
    ASSERT_TRUE(record);
    game::gameDataManager->setPlayerInfo(*record);
    roundTrip();  // the login setup's requests, the gold pig's among them
    EXPECT_TRUE(game::rechargeData->getJinZhuData());
    ASSERT_EQ(game::gameDataManager->playerInfo.gold, 8888);

    service().getRechargeInfo();
    roundTrip();
    const auto& list = game::rechargeData->getRechargeData();
    ASSERT_EQ(list.size(), 16u);
    EXPECT_EQ(list.front().sid, 101);
    EXPECT_TRUE(list.front().isBack);

    // A direct charge without an order is refused with the server's own code.
    service().recharge(306);
    roundTrip();
    EXPECT_EQ(toasts, std::vector<std::string>{"数量不足或目标不存在"});
    forgetLog();

    int& yearCard = countEvent(game::EventType::Recharge_BuyNianKa_Success);
    const game::p_charge_item card =
        *std::find_if(list.begin(), list.end(), [](const game::p_charge_item& p) { return p.sid == 306; });
    ASSERT_EQ(card.monthCardType, 2);
    service().setCurrentRechargeItem(card);
    service().getOrderID1(card.sid);
    // Only the order id request goes out: the own channel's direct charge is a separate request
    // that this test holds back, as a publisher's channel never sends it.
    ASSERT_EQ(net->sentCount(), 1u);
    ASSERT_TRUE(socket.sendFrame(net->sent().front()));
    net->clearSent();
    const std::optional<test::Bytes> reply = socket.readFrame();
    ASSERT_TRUE(reply);
    net->deliverNow(host::ByteBuffer(*reply));
    ASSERT_TRUE(service().orderID);
    net->clearSent();  // the direct charge

    EXPECT_EQ(server.control("paid " + *service().orderID), "ok paid " + *service().orderID + " 1");
    for (int i = 0; i < 4; ++i) {
        const std::optional<test::Bytes> push = socket.readFrame();
        ASSERT_TRUE(push) << i;
        net->deliverNow(host::ByteBuffer(*push));
    }
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 8888 + 980);
    EXPECT_EQ(yearCard, 1);
    EXPECT_EQ(game::gameDataManager->getPlayerStatesByKey(10004), std::optional<std::int32_t>(1));
    EXPECT_TRUE(game::gameDataManager->getPlayerStatesByKey(10024));
    EXPECT_EQ(game::gameDataManager->playerInfo.vipLv, 2);
    EXPECT_EQ(game::gameDataManager->playerInfo.vipExp, 98);
    EXPECT_TRUE(game::rechargeData->pendingPurchases().empty());
    EXPECT_EQ(server.control("paid " + *service().orderID), "error: no open order " + *service().orderID);
}

}  // namespace
}  // namespace rechargetest
