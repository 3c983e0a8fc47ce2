// The card, first-charge and VIP reward panels as a welfare hub hosts them: the held test on the
// server clock, one payment a press, events answered again after the tab is selected again, and
// the one rule of a claimed VIP reward.
#include "recharge/RechargeTestSupport.h"

#include "client/ui/recharge/UIFuliCardPanel.h"
#include "client/ui/recharge/UIFuliShouChong.h"
#include "client/ui/recharge/UIHuodongXianshiVip.h"
#include "client/ui/recharge/UIFuliVip.h"
#include "client/ui/welfare/UIFuliGongNengJieSuo.h"
#include "client/ui/welfare/UIFuliGuanWei.h"
#include "client/ui/welfare/UIFuliQianDao.h"
#include "client/ui/welfare/UIFuliShenJi.h"
#include "platform/host/UIList.h"

namespace rechargetest {
namespace {

// Runs the welfare panels inside a real hub window, opened on tab 101 before each test. A test
// sets player states, lets the hub driver build or select a panel, then presses buttons or feeds
// in replies and pushes and reads what the panel shows. Building draws a panel from the states of
// that moment, while selecting also decides which panel listens to events and answers the shared
// button. That makes the order of state, build, select and push part of what is tested. Claims and
// purchases are followed through the fake network and the toasts.
class WelfarePanelsTest : public RechargeTest {
protected:
    void SetUp() override {
        hub.hub = std::dynamic_pointer_cast<game::UIFuli>(game::uiMgr->openUIWith("UIFuli", true, 101));
        ASSERT_TRUE(hub.hub);
        frame();
    }
    // A wrong path fails the test with the path in its message and returns false, so the caller
    // can go on without a null pointer.
    bool shown(game::UIBase& panel, const std::string& path) {
        engine::GameObject* o = panel.root() ? panel.root()->find(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeSelf();
    }
    // A missing object or one without a Text fails here as well, so the returned empty string
    // cannot pass for a text that is really empty.
    std::string text(game::UIBase& panel, const std::string& path) {
        engine::GameObject* o = panel.root() ? panel.root()->find(path) : nullptr;
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->text : "";
    }
    // No value erases the key instead of storing 0. The panels tell the two apart: a buy-out with
    // state 0 is bought, one without a state is not.
    void setState(int key, std::optional<std::int32_t> value) {
        if (value)
            game::gameDataManager->setPlayerStatesByKey(key, *value);
        else
            game::gameDataManager->playerInfo.states.erase(key);
    }
    HubDriver hub;
};

// The shipped hub on its shipped prefab: every tab, pressed in the strip, shows its own node
// drawn by its real panel (no stand-in), the card tabs with their buy buttons.
TEST_F(WelfarePanelsTest, EachOfTheElevenTabsShowsItsRealPanel) {
    using game::WelfarePanel;
    struct Case {
        std::int64_t sid;
        std::string node;
        bool (*real)(WelfarePanel*);
        std::string textPath, text;  // "" none
    };
    // Shared by the six card tabs. It captures nothing, so like the other lambdas it converts to
    // the plain function pointer in Case.
    auto card = [](WelfarePanel* p) { return dynamic_cast<game::UIFuliCardPanel*>(p) != nullptr; };
    // In the order of the strip, because entry i is compared with tab i; a new or moved tab has to
    // be placed here at the same position.
    const Case cases[] = {
        {101, "nodeQianDao", [](WelfarePanel* p) { return dynamic_cast<game::UIFuliQianDao*>(p) != nullptr; },
         "", ""},
        {102, "nodeGongNengJieSuo",
         [](WelfarePanel* p) { return dynamic_cast<game::UIFuliGongNengJieSuo*>(p) != nullptr; }, "", ""},
        {129, "nodetianshuka", card, "btnGouMai/txtGouMai", "立即购买"},
        {130, "nodezhihuanka", card, "btnGouMai/txtGouMai", "购买指环卡"},
        {131, "nodeshuxingka", card, "btnGouMai/txtGouMai", "立即购买"},
        {132, "nodechangwan", card, "btnGouMai/txtGouMai", "购买衣服买断"},
        {133, "nodedangtuo", card, "btnGouMai/txtGouMai", "购买魅力买断"},
        {104, "nodeNianKa", card, "btnGouMai/txtGouMai", "购买年卡"},
        {105, "nodeShouChong",
         [](WelfarePanel* p) { return dynamic_cast<game::UIFuliShouChong*>(p) != nullptr; },
         "btnChongZhi/txtChongZhi", "前往充值"},
        {106, "nodeShenJi", [](WelfarePanel* p) { return dynamic_cast<game::UIFuliShenJi*>(p) != nullptr; },
         "", ""},
        {118, "nodeGuanWei", [](WelfarePanel* p) { return dynamic_cast<game::UIFuliGuanWei*>(p) != nullptr; },
         "", ""},
    };
    engine::GameObject* strip = hub.hub->root()->find("nodeWindow/listTab");
    ASSERT_NE(strip, nullptr);
    auto* list = strip->getComponent<host::UIList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 11u);
    engine::GameObject* centre = hub.hub->root()->find("nodeWindow/nodeCenter");
    for (std::size_t i = 0; i < 11; ++i) {
        const Case& c = cases[i];
        ASSERT_TRUE(list->getItem(i)->go->find("imgBg")->getComponent<engine::Button>()->click()) << c.sid;
        EXPECT_EQ(hub.hub->selectedSID, c.sid);
        // Collects every active child of the centre, so a node left on from the previous tab fails
        // the comparison just as a missing one does.
        std::vector<std::string> shownNodes;
        for (const auto& child : centre->children())
            if (child->activeSelf()) shownNodes.push_back(child->name());
        EXPECT_EQ(shownNodes, std::vector<std::string>{c.node}) << c.sid;
        // Looked up with find, since the panel may be missing from the table or be held as null,
        // and the cast below needs a real one.
        auto it = hub.hub->uiTables.find(c.sid);
        ASSERT_TRUE(it != hub.hub->uiTables.end() && it->second) << c.sid;
        EXPECT_TRUE(c.real(it->second.get())) << c.sid;
        if (!c.textPath.empty()) {
            EXPECT_EQ(text(*it->second, c.textPath), c.text) << c.sid;
        }
    }
}

TEST_F(WelfarePanelsTest, ACardIsHeldForItsLengthOnTheServerClock) {
    const double now = game::gameDataManager->serverTime;
    const double month = 30 * 86400.0;  // t_global 55
    const double year = 365 * 86400.0;  // t_global 56
    // Here boughtAgo is an age in seconds, not a time. A card ends exactly at its length: at 30
    // days it is over, one second earlier it is held. A negative age is a purchase an hour ahead
    // of the server clock and counts as held. For 132 the age is the whole clock, which gives the
    // state 0. Note the crossed keys: 129 reads 12014 and 130 reads 12013.
    struct Case {
        std::int64_t row;
        int key;
        std::optional<double> boughtAgo;  // none: no state
        bool held;
    } cases[] = {
        {129, 12014, month, false},        {129, 12014, month - 1, true}, {130, 12013, month, false},
        {130, 12013, month - 1, true},     {131, 13018, -3600.0, true},   {131, 13018, std::nullopt, false},
        {104, 10024, year, false},         {104, 10024, year - 1, true},  {132, 13023, now, true},
        {133, 13024, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Cutting off the fraction makes a purchase less than a second older, so an age of month -
        // 1 stays below the limit and an age of month does not fall under it.
        setState(c.key, c.boughtAgo
                            ? std::optional<std::int32_t>(static_cast<std::int32_t>(now - *c.boughtAgo))
                            : std::nullopt);
        // Built anew after the state is set, because the held test runs while the panel is drawn.
        auto panel = hub.build(c.row);
        ASSERT_TRUE(panel);
        EXPECT_EQ(shown(*panel, "nodeRewardNo"), c.held) << c.row;
        EXPECT_EQ(shown(*panel, "btnGouMai"), !c.held) << c.row;
        if (c.held) {
            EXPECT_EQ(text(*panel, "nodeRewardNo/txtSign"), "已激活");
        }
    }
    // A buy-out's state of 0 still counts as bought.
    setState(13023, 0);
    // A test of the value instead of the key's presence would offer the buy-out a second time.
    EXPECT_TRUE(shown(*hub.build(132), "nodeRewardNo"));
}

TEST_F(WelfarePanelsTest, ACardPanelPaysForTheFirstProductOfItsKindOnly) {
    // Two products share kind 4, and 309 is handed over before 303. The order must still name 303,
    // so the first product of a kind is not simply the first one passed in.
    game::rechargeData->addRechargeListDataToEnd(
        {product(309, 4, 280, "2800"), product(303, 4, 280, "2800"), product(101, 0, 60, "600")});
    auto panel = hub.build(129);
    hub.select(129);
    EXPECT_EQ(text(*panel, "btnGouMai/txtGouMai"), "立即购买");
    ASSERT_TRUE(panel->root()->find("btnGouMai")->getComponent<engine::Button>()->click());
    ASSERT_EQ(net->sentCountOf(1900, 3), 1u) << "one press, one payment";
    // The order request carries the sid of the product, which shows which of the two was chosen.
    EXPECT_EQ(net->fields(*net->findSent(1900, 3)).ReadInt(), 303);
    EXPECT_TRUE(logged("天书卡充值"));
}

TEST_F(WelfarePanelsTest, ACardPanelSelectedAgainAnswersItsPurchaseAndRerunsTheHeldTest) {
    // A second listener on key 161, apart from the panels. It must hear both pushes, even though
    // the hub drops a panel's own registration between them.
    int& others = countEvent(161);  // another window's handler of the same key
    auto book = hub.build(129);
    auto ring = hub.build(130);
    hub.select(129);
    hub.select(130);  // the hub drops the book panel's registration
    // Set while the other panel is selected, so the book panel does not notice: it still shows the
    // old buy button after the push.
    setState(12014, static_cast<std::int32_t>(game::gameDataManager->serverTime));
    pushGold(161, 100);
    EXPECT_TRUE(toasts.empty()) << "a left panel does not answer";
    EXPECT_TRUE(shown(*book, "btnGouMai")) << "still offered until selected again";

    hub.select(129);
    // Selecting registers the panel again and also checks the state again; without the second step
    // a card already paid for would be offered once more.
    EXPECT_TRUE(shown(*book, "nodeRewardNo")) << "the held test runs on selection: no second payment offered";
    pushGold(161, 200);
    // Two pushes but one toast: the push that came while the panel was left is not made up for
    // later.
    EXPECT_EQ(toasts, std::vector<std::string>{"天书卡购买完成!"});
    EXPECT_EQ(others, 2) << "the panels removed no other handler of the key";
    (void)ring;
}

// The server credits a card with the gold push and sends its buy time in the state push after
// it: the panel offers the card until that push, and from then on shows it held.
TEST_F(WelfarePanelsTest, ABoughtCardStopsOfferingItselfWhenItsBuyTimeArrives) {
    // Sends the state as push 30014 with a key and a value, so the panel has to react to the
    // message. Writing the state directly would leave out that path.
    auto pushState = [this](std::int32_t key, std::int32_t value) {
        host::ByteBuffer b = test::FakeNetwork::pushHead(30014);
        b.WriteInt(key);
        b.WriteInt(value);
        net->deliverNow(b);
    };
    auto book = hub.build(129);
    hub.select(129);
    ASSERT_TRUE(shown(*book, "btnGouMai"));
    pushGold(161, 100);
    EXPECT_EQ(toasts, std::vector<std::string>{"天书卡购买完成!"});
    // The gold push confirms the payment but brings no buy time, so the held test still finds
    // nothing.
    EXPECT_TRUE(shown(*book, "btnGouMai")) << "no buy time yet";
    // A state push for another card must not switch this panel; only key 12014 does that for row
    // 129.
    pushState(12013, static_cast<std::int32_t>(game::gameDataManager->serverTime));  // the ring card's
    EXPECT_TRUE(shown(*book, "btnGouMai"));
    EXPECT_FALSE(shown(*book, "nodeRewardNo"));
    pushState(12014, static_cast<std::int32_t>(game::gameDataManager->serverTime));
    EXPECT_FALSE(shown(*book, "btnGouMai")) << "nothing left to pay for twice";
    EXPECT_TRUE(shown(*book, "nodeRewardNo"));
    EXPECT_EQ(text(*book, "nodeRewardNo/txtSign"), "已激活");
}

// "前往充值" in the hub: the top-up window opens above the hub and its full-screen mask, where the
// player reaches it, and its close gives the hub back on top.
TEST_F(WelfarePanelsTest, GoingToTopUpFromTheHubOpensTheTopUpWindowAboveIt) {
    struct Case {
        const char* name;
        std::int64_t row;
        const char* button;
    } cases[] = {
        {"first charge, not yet recharged", 105, "btnChongZhi"},
        {"VIP reward above the player's VIP level", 110, "btnGouMai"},
    };
    // Both rounds run in the same hub, so the first has to end with the hub on top again for the
    // second to find its button.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = hub.build(c.row);
        hub.select(c.row);
        ASSERT_TRUE(shown(*panel, c.button));
        // The label's node has a different name in each panel, so the path is put together per
        // row.
        EXPECT_EQ(text(*panel, std::string(c.button) + (c.row == 105 ? "/txtChongZhi" : "/txtGouMai")),
                  "前往充值");
        ASSERT_TRUE(panel->root()->find(c.button)->getComponent<engine::Button>()->click());
        // Time for the window to open fully before the order of the windows is read.
        for (int i = 0; i < 30; ++i) frame();
        std::vector<std::string> order;
        for (const auto& w : game::uiMgr->openWindows()) order.push_back(w.key + " " + w.layer);
        // Gives a position in the order of open windows, later meaning drawn above. A missing line
        // gives the end, so the comparison below also fails if the hub is not open.
        const auto at = [&](const std::string& line) { return std::find(order.begin(), order.end(), line); };
        ASSERT_NE(at("UIRecharge Popup"), order.end());
        EXPECT_GT(at("UIRecharge Popup"), at("UIFuli Popup")) << "drawn over the hub";
        ASSERT_TRUE(game::uiMgr->getTopUI());
        EXPECT_EQ(game::uiMgr->getTopUI()->uiName, "UIRecharge");
        // The pointer is kept so that the window can still be asked whether it is open after its
        // close.
        auto topUp = game::uiMgr->getUI("UIRecharge");
        ASSERT_TRUE(topUp->root()->find("nodeTop/btnClose")->getComponent<engine::Button>()->click());
        for (int i = 0; i < 30; ++i) frame();
        EXPECT_FALSE(topUp->isOpen());
        ASSERT_TRUE(game::uiMgr->getTopUI());
        EXPECT_EQ(game::uiMgr->getTopUI()->uiName, "UIFuli");
    }
}

// The VIP rewards' panels all bind the one shared buy button of "nodeVip": each panel keeps its
// own handler, so the selected one answers whichever was built last.
TEST_F(WelfarePanelsTest, TheSharedVipButtonAnswersForTheSelectedPanel) {
    game::gameDataManager->playerInfo.vipLv = 5;
    auto two = hub.build(109);
    auto three = hub.build(110);
    // Panel 110 is built last, yet 109 is selected first and again at the end. If the last built
    // panel owned the button, both rounds for 109 would show the price of 100.
    for (const auto& [sid, prompt] : {std::pair{109, "确定花费50元宝购买？"},
                                      {110, "确定花费100元宝购买？"},
                                      {109, "确定花费50元宝购买？"}}) {
        SCOPED_TRACE(sid);
        hub.select(sid);
        // Prompts of earlier rounds are still counted, so the check is for exactly one more than
        // before; two handlers on the button would add two.
        const std::size_t before = openedOf("uiPopupTwoButtons").size();
        // Pressed through the first panel's root in every round, also for 110, because both panels
        // stand on the same node.
        ASSERT_TRUE(two->root()->find("btnGouMai")->getComponent<engine::Button>()->click());
        const auto popups = openedOf("uiPopupTwoButtons");
        ASSERT_EQ(popups.size(), before + 1) << "one tap, one prompt";
        EXPECT_EQ(std::any_cast<std::string>(popups.back().args.at(0)), prompt);
    }
    (void)three;
}

TEST_F(WelfarePanelsTest, TheFirstChargePanelFollowsItsStates) {
    struct Case {
        std::optional<std::int32_t> recharges, gift;
        bool red, claimed;
        std::string label;
    } cases[] = {
        {std::nullopt, std::nullopt, false, false, "前往充值"},
        {0, std::nullopt, true, false, "前往充值"},
        {2, std::nullopt, true, false, "领取"},
        {2, 1, false, true, ""},
    };
    hub.select(105);
    for (const Case& c : cases) {
        setState(10004, c.recharges);
        setState(10025, c.gift);
        auto panel = hub.build(105);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->shouldDisplayRed(), c.red);
        EXPECT_EQ(shown(*panel, "nodeRewardNo"), c.claimed);
        EXPECT_EQ(shown(*panel, "btnChongZhi"), !c.claimed);
        // A claimed panel hides the button, so its label is not compared.
        if (!c.claimed) {
            EXPECT_EQ(text(*panel, "btnChongZhi/txtChongZhi"), c.label);
        }
        // The gift of prize 10: four items, every place filled and glowing.
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(shown(*panel, "nodeReward/nodeItem" + std::to_string(i) + "/shouchongfl_fx")) << i;
    }
}

TEST_F(WelfarePanelsTest, AClaimedFirstChargeShowsOnlyItsNonItemAwards) {
    setState(10004, 1);
    hub.select(105);
    auto panel = hub.build(105);
    ASSERT_TRUE(panel->root()->find("btnChongZhi")->getComponent<engine::Button>()->click());
    // The press switches the power effect off and the reply switches it on again, so it is held
    // back while the claim is under way.
    EXPECT_FALSE(game::gameDef->IsPlayPowerEffect);
    // The gift's state push comes before the reply; the hub redraws its strip on the reply.
    setState(10025, 1);
    // The state already says claimed, but the strip is still as it was drawn before and keeps its
    // red dot until the reply.
    EXPECT_EQ(hub.tabRed(105), std::optional<bool>(true));
    // The fields are read by position, so the zeros matter: leaving one out or changing its width
    // would shift everything after it. The two awards are the gold of 200 and item 5952.
    ASSERT_TRUE(net->answerLast(7600, 8, [](host::ByteBuffer& b) {
        b.WriteInt(0);
        b.WriteInt(0);
        b.WriteLong(0);
        b.WriteLong(200);  // gold
        for (int i = 0; i < 2; ++i) b.WriteInt(0);
        for (int i = 0; i < 2; ++i) b.WriteLong(0);
        for (int i = 0; i < 4; ++i) b.WriteInt(0);
        b.WriteShort(2);
        b.WriteInt(5952);
        b.WriteInt(1);
        for (int i = 0; i < 10; ++i) b.WriteShort(0);
        b.WriteShort(0);
        for (int i = 0; i < 3; ++i) b.WriteInt(0);
        b.WriteShort(0);
        b.WriteInt(0);
        b.WriteInt(0);
        b.WriteShort(0);
        b.WriteInt(0);
        b.WriteInt(0);
        b.WriteShort(0);
        b.WriteShort(0);
    }));
    EXPECT_TRUE(game::gameDef->IsPlayPowerEffect);
    const auto awards = openedOf("uiPopupIconAward");
    // The item is in the reply as well, so a second popup here would mean that it is shown twice,
    // once from the reply and once from the item push.
    EXPECT_EQ(awards.size(), 1u) << "the gold only; the item push shows the item";
    EXPECT_TRUE(shown(*panel, "nodeRewardNo"));
    EXPECT_EQ(hub.tabRed(105), std::optional<bool>(false)) << "the hub's strip was rebuilt";
}

// The welfare panel counts any value but 0 as claimed; the VIP rewards window only the value 1.
TEST_F(WelfarePanelsTest, AVipRewardIsClaimedByAnyValueInThePanelAndOnlyByOneInTheWindow) {
    setState(19000 + 109, 2);  // a value other than 1 from the server
    // The key exists with the value 0, which counts as unclaimed in both places.
    setState(19000 + 110, 0);
    setState(19000 + 111, 1);
    game::gameDataManager->playerInfo.vipLv = 3;
    const struct {
        std::int64_t sid;
        bool bought, red;
    } panels[] = {{109, true, false}, {110, false, true}, {111, true, false}};
    // At VIP 3 the one red dot belongs to 110, the row that is still unclaimed. The state 2 of row
    // 109 is enough for the panel to show it as bought.
    for (const auto& c : panels) {
        SCOPED_TRACE(c.sid);
        auto panel = hub.build(c.sid);
        hub.select(c.sid);
        EXPECT_EQ(shown(*panel, "nodeBought"), c.bought);
        EXPECT_EQ(shown(*panel, "btnGouMai"), !c.bought);
        EXPECT_EQ(panel->shouldDisplayRed(), c.red);
    }
    EXPECT_EQ(text(*hub.build(109), "nodeBought/txtBought"), "已购买");

    // Unclaimed rows come first and claimed ones last. Row 109 leads here though its panel calls
    // it bought, because its state 2 is not 1.
    const std::vector<std::int64_t> order = game::UIHuodongXianshiVip::listOrder();
    ASSERT_EQ(order.size(), 19u);
    EXPECT_EQ(order.front(), 109) << "the window offers the state 2 reward, VIP 2 first";
    EXPECT_EQ(order[1], 110);
    EXPECT_EQ(order.back(), 111) << "only the state 1 row counts as claimed in the window";
}

TEST_F(WelfarePanelsTest, VipRewardTipsAndPrices) {
    struct Case {
        // The player's level and the level the reward asks for. At or below the own level the
        // button names the price; above it the button leads to the top-up window.
        std::int64_t v, L;
        std::string tip, button;
    } cases[] = {
        {0, 2, "达到VIP2还需充值45元", "前往充值"},
        {5, 6, "达到VIP6还需充值995元", "前往充值"},
        {5, 5, "", "500购买"},
        {5, 2, "", "50购买"},
        {5, 7, "", "前往充值"},
    };
    for (const Case& c : cases) {
        // The third argument is the same 5 in every case, and the amounts in the tips fit it as
        // exp already held: 50 - 5 = 45 and 1000 - 5 = 995. The price is 0 for the levels out of
        // reach, where the button does not show it.
        const auto look = game::UIFuliVip::lookOf(c.v, c.L, 5, c.L == 5 ? 500 : c.L == 2 ? 50 : 0);
        EXPECT_EQ(look.tip, c.tip) << c.v << " " << c.L;
        EXPECT_EQ(look.button, c.button) << c.v << " " << c.L;
    }
}

}  // namespace
}  // namespace rechargetest
