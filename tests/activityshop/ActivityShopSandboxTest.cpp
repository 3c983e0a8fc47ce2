// The sandbox server's activity shops read by the client's own windows over loopback: a new role
// buys mall goods with gold, unlocks the unlimited shop's locked goods by the top-up it names on
// the own channel (order id, direct charge, the gold push), and claims the VIP reward the top-up
// made it entitled to, once.
#include "activityshop/ActivityShopTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/gameData/house/houseData.h"
#include "client/gameData/playerRecord.h"
#include "client/message/login/loginMsgs.h"
#include "client/ui/activityshop/UIActivityShangCheng.h"
#include "client/ui/activityshop/uiActivityShop.h"
#include "client/ui/recharge/UIHuodongXianshiVip.h"
#include "e2e/SandboxServerProcess.h"
#include "support/SandboxRoleLogin.h"

namespace activityshoptest {
namespace {

using test::probeTap;

class ActivityShopSandboxTest : public ActivityShopTest {
protected:
    // Carries every request sent so far to the server and hands back its pushes and its reply,
    // until no request is left (a reply may send the next one).
    void roundTrip() {
        for (int round = 0; round < 10 && !net->sent().empty(); ++round) {
            const std::vector<test::Bytes> bodies = net->sent();
            net->clearSent();
            for (const auto& body : bodies) {
                ASSERT_TRUE(socket.sendFrame(body));
                for (;;) {
                    const std::optional<test::Bytes> got = socket.readFrame();
                    ASSERT_TRUE(got) << "no reply to block " << ((body[0] << 8) | body[1]);
                    net->deliverNow(host::ByteBuffer(*got));
                    if (((*got)[0] << 8 | (*got)[1]) < 30000) break;  // the reply; pushes come first
                }
            }
            frame();
        }
    }
    void login() {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(socket.connect(server.gamePort()));
        const auto record = test::createSandboxRole("mall-account", "商城客", [&] { roundTrip(); });
        ASSERT_TRUE(record);
        game::gameDataManager->setPlayerInfo(*record);
        roundTrip();
        forgetLog();  // the login's own notes (the channel's game id)
    }
    void clickEntry(std::int64_t id) {
        auto it = game::houseHooks->activityById.find(id);
        ASSERT_NE(it, game::houseHooks->activityById.end());
        game::ActivityIconEntry e;
        e.activityId = id;
        it->second(e);
        roundTrip();
    }
    test::SandboxServerProcess server;
    test::FrameSocket socket;
};

TEST_F(ActivityShopSandboxTest, BuyMallGoodsUnlockLockedGoodsAndClaimAVipReward) {
    login();
    ASSERT_FALSE(HasFatalFailure());
    // The player record carries the limited-time packs: grade 1 lists 99, 100 and the expired 97.
    EXPECT_EQ(game::gameDataManager->getXianShiLiBaoData().size(), 4u);

    clickEntry(game::activityId::kActivityMall);
    auto mall = game::uiMgr->getUIAs<game::UIActivityShangCheng>("UIActivityShangCheng");
    ASSERT_TRUE(mall && mall->isOpen());
    EXPECT_EQ(rows(*mall, "nodeWindow/listSkins"), 2u) << "a skin past its sale is still listed";
    EXPECT_EQ(rows(*mall, "nodeWindow/listMall"), 1u);
    ASSERT_EQ(rows(*mall, "nodeWindow/listGoods"), 4u) << "goods not yet on sale are left out";
    engine::GameObject* goods = row(*mall, "nodeWindow/listGoods", 0);
    EXPECT_EQ(textAt(goods, "txtRemain"), "剩余次数：9");
    ASSERT_TRUE(probeTap(*mall, "btnBuy", goods));
    roundTrip();
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 8888 - 500);
    EXPECT_EQ(textAt(row(*mall, "nodeWindow/listGoods", 0), "txtRemain"), "剩余次数：8");
    closeAndSettle("UIActivityShangCheng");

    clickEntry(game::activityId::kUnlimitedShop);
    auto shop = game::uiMgr->getUIAs<game::uiActivityShop>("uiActivityShop");
    ASSERT_TRUE(shop && shop->isOpen());
    ASSERT_EQ(rows(*shop, "nodeWindow/list"), 4u);
    engine::GameObject* locked = row(*shop, "nodeWindow/list", 3);
    EXPECT_EQ(textAt(locked, "txtRemain"), "0.1折后98元开启(限购:2)");
    ASSERT_EQ(textAt(locked, "btnBuy/txt"), "充值");
    ASSERT_TRUE(probeTap(*shop, "btnBuy", locked));
    roundTrip();
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 8888 - 500 + 2 * 980) << "the first top-up doubled";
    EXPECT_EQ(game::gameDataManager->playerInfo.vipLv, 2);
    EXPECT_TRUE(game::rechargeData->pendingPurchases().empty()) << "the gold push completed the order";
    EXPECT_EQ(textAt(row(*shop, "nodeWindow/list", 3), "btnBuy/txt"), "购买") << "unlocked by the top-up";
    EXPECT_EQ(textAt(row(*shop, "nodeWindow/list", 3), "txtRemain"), "限购:2");
    closeAndSettle("uiActivityShop");

    auto vip = open<game::UIHuodongXianshiVip>("UIHuodongXianshiVip");
    ASSERT_TRUE(vip);
    engine::GameObject* vip2 = row(*vip, "nodeWindow/list", 0);
    ASSERT_TRUE(probeTap(*vip, "btnGet", vip2));
    roundTrip();
    forgetLog();  // the paid side rewards item 5953, which the shipped items lack
    // The window shows no price: the press gives the row's 100 gold and takes none.
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 8888 - 500 + 2 * 980 + 100);
    EXPECT_EQ(game::gameDataManager->getPlayerStatesByKey(19000 + 109), std::optional<std::int32_t>(1));
    EXPECT_TRUE(shownAt(row(*vip, "nodeWindow/list", 0), "imgGot"));
    // VIP 3 is above the level: the server refuses, the row stays unclaimed.
    ASSERT_TRUE(probeTap(*vip, "btnGet", row(*vip, "nodeWindow/list", 1)));
    roundTrip();
    EXPECT_TRUE(shownAt(row(*vip, "nodeWindow/list", 1), "btnGet"));
    EXPECT_EQ(toasts.back(), "VIP等级不足");
}

}  // namespace
}  // namespace activityshoptest
