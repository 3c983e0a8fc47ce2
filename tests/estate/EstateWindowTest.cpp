// The estate window: what it shows of the record, the one-key gate, the three collections with
// their icons and toasts, the miracle's ten toasts, the refills, the close, and replies or
// animations that end after the window closed.

#include "EstateTestSupport.h"

#include "client/framework/gameMain.h"
#include "client/ui/estate/UIJingYing.h"
#include "client/ui/popup/popupArgs.h"

#include <numeric>

namespace {

using game::UIJingYing;

// Drives the real window with taps, hand-built replies and pushes on a fake network, and stepped
// frame time, then checks its nodes, the shared player record, the running countdowns and the
// queue of award toasts. A typical case opens the window, taps a button, checks which request went
// out, delivers the reply and runs time until the icons and toasts have played. The record and the
// countdowns live outside the window, so a case can change them while it is open or read them
// after it has closed. Award toasts stay queued here, so a case that needs a fresh count empties
// the queue itself.
class EstateWindowTest : public estatetest::WindowTest {
protected:
    // The counters 2, 1 and 0 lie below the cap of 3, so one opening shows both card states: a
    // count to collect, and conscription's countdown. Countdowns and toasts are emptied because
    // they live in shared objects, not in the window.
    EstateWindowTest() {
        record("UIPopupShenji");
        game::jingYingStatic.get() = {};
        game::PlayerInfo& p = game::gameDataManager->playerInfo;
        p.business = 2;
        p.businesscd = 1800;
        p.agriculture = 1;
        p.agriculturecd = 1800;
        p.recruit = 0;
        p.recruitcd = 89;
        game::iconAwardQueue->cache.clear();
    }

    // The countdowns are set after opening and before the frame, so the cards draw from known
    // values whatever opening did to them. Tests that need other counters must change the record
    // before calling this or run another frame afterwards.
    std::shared_ptr<UIJingYing> openEstate() {
        auto w = open<UIJingYing>("UIJingYing");
        EXPECT_TRUE(w);
        // The countdowns as the regeneration loaded them.
        game::jingYingStatic->buCDAcc = 1800.0;
        game::jingYingStatic->agCDAcc = 1800.0;
        game::jingYingStatic->soCDAcc = 89.6;
        frame();
        return w;
    }

    // The reply's field order is gain, remaining count, then cooldown in seconds, and it fits the
    // single collections only. One-key replies group three gains, three counts and three
    // cooldowns, so those are written out where they are used.
    void collectReply(int command, std::int64_t gain, std::int32_t count, std::int32_t cd) {
        reply(6000, command, [&](host::ByteBuffer& b) {
            b.WriteLong(gain);
            b.WriteInt(count);
            b.WriteInt(cd);
        });
    }

    // Delivered at once and before the collection's reply: the push only marks the open window,
    // and the next collection reply uses the mark up.
    void miracle() {
        host::ByteBuffer b = test::FakeNetwork::pushHead(30017);
        b.WriteInt(1);
        b.WriteInt(2);
        b.WriteLong(10);
        b.WriteInt(0);
        b.WriteLong(0);
        net->deliverNow(b);
    }

    static constexpr const char* kBusiness = "nodeWindow/nodeBusiness/";
    static constexpr const char* kRecruit = "nodeWindow/nodeRecruit/";
};

// Large totals are cut, not rounded: 123,456,789 is 1.23456789亿 and shows as 1.234亿, where
// rounding would give 1.235亿. The countdown is cut too, so 89.6 seconds shows as 00:01:29. A card
// offers either collecting or recovering, depending on whether its counter is above 0.
TEST_F(EstateWindowTest, TheCardsShowCountersOrCountdownsAndTheTopBarTheTotals) {
    auto w = openEstate();
    EXPECT_EQ(sentOf(6000, 6), 0u) << "opened by key, it shows the record as it is";
    EXPECT_EQ(text(*w, "nodeWindow/nodeTop/nodeMoney/txtNum"), "1.234亿");
    EXPECT_EQ(text(*w, "nodeWindow/nodeTop/nodeFood/txtNum"), "25亿");
    EXPECT_EQ(text(*w, "nodeWindow/nodeTop/nodeSoldier/txtNum"), "1亿");
    EXPECT_EQ(text(*w, std::string(kBusiness) + "txtCount"), "2/3");
    EXPECT_EQ(text(*w, std::string(kBusiness) + "txtSkill"), "智力：12345");
    EXPECT_TRUE(shown(*w, std::string(kBusiness) + "btnCollect"));
    EXPECT_FALSE(shown(*w, std::string(kBusiness) + "btnRecover"));
    EXPECT_EQ(text(*w, std::string(kRecruit) + "txtCount"), "00:01:29");
    EXPECT_EQ(text(*w, std::string(kRecruit) + "txtCost"), "每次消耗粮草：0");
    EXPECT_FALSE(shown(*w, std::string(kRecruit) + "btnCollect"));
    EXPECT_TRUE(shown(*w, std::string(kRecruit) + "btnRecover"));
}

// The first two rows each meet one condition alone, and the third is one short of both, which
// fixes the limits at 10 and 5 and shows that either is enough. The window closes after each row
// so that the next opening reads the new grade and VIP level.
TEST_F(EstateWindowTest, OneKeyShowsFromGradeTenOrVipFive) {
    struct Case {
        int grade, vip;
        bool oneKey;
    };
    for (const Case& c : {Case{10, 0, true}, Case{1, 5, true}, Case{9, 4, false}}) {
        SCOPED_TRACE("grade " + std::to_string(c.grade) + ", VIP " + std::to_string(c.vip));
        game::gameDataManager->playerInfo.grade = c.grade;
        game::gameDataManager->playerInfo.vipLv = c.vip;
        auto w = openEstate();
        EXPECT_EQ(shown(*w, "nodeWindow/btnOneKey"), c.oneKey);
        EXPECT_EQ(shown(*w, "nodeWindow/txtTips"), !c.oneKey);
        EXPECT_EQ(text(*w, "nodeWindow/txtTips"), "官居从四品或VIP5后开启一键经营");
        close("UIJingYing");
    }
}

// The counter takes the count the reply carries, and the cooldown goes both to the record and to
// the running countdown. Time has to run before the toast is checked, unlike farming, whose toast
// is queued as soon as the reply arrives.
TEST_F(EstateWindowTest, ACommerceCollectionTakesTheReplyAndShowsOneToast) {
    auto w = openEstate();
    ASSERT_TRUE(tap(*w, std::string(kBusiness) + "btnCollect"));
    EXPECT_EQ(sentOf(6000, 1), 1u);
    collectReply(1, 3'100'107'556, 1, 1800);
    const game::PlayerInfo& p = game::gameDataManager->playerInfo;
    EXPECT_EQ(p.business, 1);
    EXPECT_EQ(p.businesscd, 1800);
    EXPECT_EQ(game::jingYingStatic->buCDAcc, std::optional<double>(1800.0));
    frame();
    EXPECT_EQ(text(*w, std::string(kBusiness) + "txtCount"), "1/3");
    run(1.0);
    EXPECT_EQ(toastsAsked(), (std::vector<std::pair<int, std::int64_t>>{{2, 3'100'107'556}}));
    EXPECT_FALSE(w->dontCloseUI) << "commerce never holds the close button";
}

// The refusal has an empty body, so nothing may be read from it as a gain or a count. The message
// goes to the plain text toasts, which are kept apart from the award toasts.
TEST_F(EstateWindowTest, ARefusedCollectionChangesNothing) {
    auto w = openEstate();
    ASSERT_TRUE(tap(*w, std::string(kBusiness) + "btnCollect"));
    reply(6000, 1, {}, 9993);
    const game::PlayerInfo& p = game::gameDataManager->playerInfo;
    EXPECT_EQ(p.business, 2);
    EXPECT_EQ(p.businesscd, 1800);
    EXPECT_EQ(game::jingYingStatic->buCDAcc, std::optional<double>(1800.0));
    run(1.0);
    EXPECT_TRUE(toastsAsked().empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{"没有可领取的内容或已领取"});
}

// A tenth of 1,234,567,891 is 123,456,789 with 1 left over. Within the bounds checked, the sum
// comes out only if nine toasts carry 123,456,789 and one carries 123,456,790; which of them takes
// the extra 1 is left open.
TEST_F(EstateWindowTest, TheMiraclesTenToastsOfATenthEachAddUpToTheGain) {
    auto w = openEstate();
    miracle();
    EXPECT_TRUE(w->isTriggerMiracle);
    ASSERT_TRUE(tap(*w, std::string(kBusiness) + "btnCollect"));
    collectReply(1, 1'234'567'891, 1, 1800);
    EXPECT_FALSE(w->isTriggerMiracle) << "the mark is used once";
    run(8.0);
    const auto toasts = toastsAsked();
    ASSERT_EQ(toasts.size(), 10u);
    std::int64_t sum = 0;
    for (const auto& [kind, amount] : toasts) {
        EXPECT_EQ(kind, 2);
        EXPECT_GE(amount, 123'456'789);
        EXPECT_LE(amount, 123'456'790);
        sum += amount;
    }
    EXPECT_EQ(sum, 1'234'567'891);
    // The next collection is back to one burst.
    game::iconAwardQueue->cache.clear();
    ASSERT_TRUE(tap(*w, std::string(kBusiness) + "btnCollect"));
    collectReply(1, 500, 0, 1800);
    run(2.0);
    EXPECT_EQ(toastsAsked(), (std::vector<std::pair<int, std::int64_t>>{{2, 500}}));
}

// No collection comes between the push and the close, so the mark is still set when the window
// goes and only the reopening can account for its being clear.
TEST_F(EstateWindowTest, ReopeningClearsTheMiracleMark) {
    auto w = openEstate();
    miracle();
    close("UIJingYing");
    w = openEstate();
    EXPECT_FALSE(w->isTriggerMiracle);
}

TEST_F(EstateWindowTest, FarmingHoldsTheCloseButtonUntilItsTenthIcon) {
    auto w = openEstate();
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeAgriculture/btnCollect"));
    collectReply(2, 2'900'096'489, 0, 1800);
    EXPECT_EQ(toastsAsked(), (std::vector<std::pair<int, std::int64_t>>{{4, 2'900'096'489}}))
        << "queued at once";
    EXPECT_TRUE(w->dontCloseUI);
    // This press lands while the flag is up and must leave the window open. The second press comes
    // after a further second, once the flag has dropped.
    ASSERT_TRUE(tap(*w, "nodeWindow/btnClose"));
    run(0.1);
    EXPECT_TRUE(isOpen("UIJingYing")) << "the close waits for the icons";
    run(1.0);
    EXPECT_FALSE(w->dontCloseUI);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnClose"));
    run(0.5);
    EXPECT_FALSE(isOpen("UIJingYing"));
    EXPECT_TRUE(lastOpened("UIHouse")) << "closing without the residence open opens it";
}

// Looking at 0.3 seconds catches icons in flight. The lower bound matters, because without it the
// final count of 0 would also pass if no icon had ever been made.
TEST_F(EstateWindowTest, IconsFlyFromTheButtonToTheTopBarAndAreRemoved) {
    auto w = openEstate();
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeAgriculture/btnCollect"));
    collectReply(2, 10, 0, 1800);
    run(0.3);
    engine::GameObject* layer = node(*w, "nodeWindow/nodeFly");
    ASSERT_TRUE(layer);
    EXPECT_GT(layer->childCount(), 0u);
    EXPECT_LE(layer->childCount(), 10u);
    run(2.0);
    EXPECT_EQ(layer->childCount(), 0u) << "each icon is removed when it arrives";
}

// Commerce does not hold the close button, so its burst can be interrupted by an ordinary press
// after 0.6 seconds. The 8 seconds that follow are as long as the full ten-toast burst is given
// elsewhere, enough for a leftover timer to show itself.
TEST_F(EstateWindowTest, NothingDrawsAfterTheWindowClosed) {
    auto w = openEstate();
    // A miracle burst cut short by the close: no toast of it is left or added.
    miracle();
    ASSERT_TRUE(tap(*w, std::string(kBusiness) + "btnCollect"));
    collectReply(1, 1000, 1, 1800);
    run(0.6);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnClose"));
    run(8.0);
    EXPECT_TRUE(toastsAsked().empty());
    // A reply that arrives after the window closed changes the record only.
    w = openEstate();
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeAgriculture/btnCollect"));
    game::uiMgr->closeUIConfig("UIJingYing");
    run(0.5);
    // The cooldown of 600 differs from the 1800 set at the start, so finding it in the record
    // proves that the late reply was applied and not dropped with the window.
    collectReply(2, 77, 0, 600);
    run(2.0);
    EXPECT_EQ(game::gameDataManager->playerInfo.agriculture, 0);
    EXPECT_EQ(game::gameDataManager->playerInfo.agriculturecd, 600);
    EXPECT_TRUE(toastsAsked().empty());
    EXPECT_FALSE(w->dontCloseUI);
}

// The request and message counts run on through the whole test: three sends in the loop make the
// later one the fourth, and the single refusal text must still be alone after them. Counters are
// changed with the window open, so the button has to read the record at the moment it is pressed.
TEST_F(EstateWindowTest, OneKeyRefusesWithNothingReadyAndShowsOnlyWhatWasGained) {
    game::gameDataManager->playerInfo.grade = 10;
    game::PlayerInfo& p = game::gameDataManager->playerInfo;
    p.business = p.agriculture = p.recruit = 0;
    auto w = openEstate();
    ASSERT_TRUE(tap(*w, "nodeWindow/btnOneKey"));
    EXPECT_EQ(sentOf(6000, 5), 0u);
    EXPECT_EQ(toasts(), std::vector<std::string>{"暂无可收取的资源"});

    // Any one counter with a count is enough to send.
    const struct { int business, agriculture, recruit; } alone[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const auto& c : alone) {
        SCOPED_TRACE(testing::Message() << c.business << c.agriculture << c.recruit);
        p.business = c.business;
        p.agriculture = c.agriculture;
        p.recruit = c.recruit;
        const std::size_t before = sentOf(6000, 5);
        ASSERT_TRUE(tap(*w, "nodeWindow/btnOneKey"));
        EXPECT_EQ(sentOf(6000, 5), before + 1);
        reply(6000, 5, [](host::ByteBuffer& b) {
            for (int i = 0; i < 3; ++i) b.WriteLong(0);
            for (int v : {0, 0, 0, 1800, 1700, 1600}) b.WriteInt(v);
        });
    }
    EXPECT_EQ(toasts(), std::vector<std::string>{"暂无可收取的资源"}) << "no refusal of its own";
    EXPECT_TRUE(toastsAsked().empty());

    p.business = 2;
    p.recruit = 1;
    ASSERT_TRUE(tap(*w, "nodeWindow/btnOneKey"));
    ASSERT_EQ(sentOf(6000, 5), 4u);
    // Farming gained 0 and gets no toast, leaving kind 2 for money and kind 5 for soldiers. The
    // three cooldowns differ so that a value stored under the wrong counter would be noticed.
    reply(6000, 5, [](host::ByteBuffer& b) {
        b.WriteLong(6'200'215'112);
        b.WriteLong(0);
        b.WriteLong(2'700'100'912);
        for (int v : {0, 0, 0, 1800, 1700, 1600}) b.WriteInt(v);
    });
    EXPECT_EQ(toastsAsked(),
              (std::vector<std::pair<int, std::int64_t>>{{2, 6'200'215'112}, {5, 2'700'100'912}}));
    EXPECT_EQ(p.business, 0);
    EXPECT_EQ(p.recruit, 0);
    EXPECT_EQ(p.agriculturecd, 1700);
    EXPECT_EQ(game::jingYingStatic->soCDAcc, std::optional<double>(1600.0));
    run(2.0);
    EXPECT_FALSE(w->dontCloseUI);
}

// The amount offered is the smaller of the tokens owned and the room under the cap; with none
// owned, the purchase is offered for the whole room, 3 - 0 = 3. The purchase callback raises the
// counter directly, with no reply in between.
TEST_F(EstateWindowTest, ARefillUsesOwnedTokensUpToTheCapOrOffersThePurchase) {
    auto w = openEstate();
    // None owned: the direct-buy prompt for kind 24, conscription's target 9 and room for 3.
    ASSERT_TRUE(tap(*w, std::string(kRecruit) + "btnRecover"));
    const game::OpenArgs* buy = lastOpened("UIPopupGouMaiTiShi");
    ASSERT_TRUE(buy);
    EXPECT_EQ(game::popupArgs::integer(*buy, 0), 5710);
    EXPECT_EQ(game::popupArgs::integer(*buy, 1), 24);
    EXPECT_EQ(game::popupArgs::integer(*buy, 2), 9);
    EXPECT_EQ(game::popupArgs::integer(*buy, 4), 3);
    const auto* bought = game::popupArgs::at<game::PopupCountOnlyCallback>(*buy, 3);
    ASSERT_TRUE(bought);
    (*bought)(2);
    EXPECT_EQ(game::gameDataManager->playerInfo.recruit, 2);

    // Two owned, a cap of 3: at most 2 offered; using both sends them for conscription.
    game::gameDataManager->playerInfo.recruit = 0;
    // The counter was just put back to 0, and this frame lets the card redraw from it before the
    // recover button is pressed again.
    frame();
    ASSERT_TRUE(game::itemData->add(5710, 2));
    ASSERT_TRUE(tap(*w, std::string(kRecruit) + "btnRecover"));
    const game::OpenArgs* use = lastOpened("uiPopupMultipleUse");
    ASSERT_TRUE(use);
    EXPECT_EQ(game::popupArgs::integer(*use, 4), 2);
    const auto* confirm = game::popupArgs::at<game::PopupCountCallback>(*use, 2);
    ASSERT_TRUE(confirm);
    (*confirm)(std::any(), 2);
    ASSERT_EQ(sentOf(4000, 2), 1u);
    host::ByteBuffer f = net->fields(*net->findSent(4000, 2));
    EXPECT_EQ(f.ReadLong(), 9);
    EXPECT_EQ(f.ReadInt(), 5710);
    EXPECT_EQ(f.ReadInt(), 2);
    // The reply names no amount, so the rise from 0 to 2 comes from the count that was confirmed
    // in the popup.
    reply(4000, 2, [](host::ByteBuffer& b) { b.WriteShort(0); });
    EXPECT_EQ(game::gameDataManager->playerInfo.recruit, 2);
    frame();
    EXPECT_EQ(text(*w, std::string(kRecruit) + "txtCount"), "2/3");
}

// With the countdowns cleared, a single tick must both load the record's cooldown of 1 second and
// run it: 1 - 2.0 falls below 0, which adds one to the counter.
TEST_F(EstateWindowTest, TheShippedStoreTickRunsTheRegeneration) {
    // No window open: the store's tick reaches the estate through its hook.
    game::jingYingStatic.get() = {};
    game::PlayerInfo& p = game::gameDataManager->playerInfo;
    p.business = 0;
    p.businesscd = 1;
    ctx_.get<game::FrameTime>().RealDetalTime = 2.0;
    game::gameDataManager->onUpdate();
    EXPECT_EQ(p.business, 1);
}

}  // namespace
