// The relief panel of the visit window: costs by the day's reliefs, means tested before the caps,
// the VIP level's free gold reliefs, the threshold and switches sent only on a change, and a
// refused setting put back.

#include "xunfang/XunfangTestSupport.h"

#include "client/common/gameDef.h"
#include "platform/host/LocalStore.h"

namespace {

using xunfang::State;

// Drives the relief panel inside the visit window; the helpers take paths relative to
// nodeRelief/nodeWindow.
class XunfangReliefTest : public xunfang::XunfangTest {
protected:
    // Only the fortune varies between tests; the other state fields are fixed. The model is loaded
    // before the window opens, and the panel is then opened through its own click handler.
    std::shared_ptr<game::UIXunfang> openAt(std::int16_t fortune) {
        auto w = openWith(State{25, 5, fortune, 600, 0});
        if (w) w->relief().onClickAddFate();
        run(0.3);
        return w;
    }
    std::string panel(game::UIXunfang& w, const std::string& path) {
        return text(w, "nodeRelief/nodeWindow/" + path);
    }
    bool press(game::UIXunfang& w, const std::string& path) {
        return tap(w, "nodeRelief/nodeWindow/" + path);
    }
    engine::Slider* slider(game::UIXunfang& w) {
        return node(w, "nodeRelief/nodeWindow/sliderThreshold")->getComponent<engine::Slider>();
    }
    engine::Toggle* toggle(game::UIXunfang& w, const char* name) {
        return node(w, std::string("nodeRelief/nodeWindow/") + name)->getComponent<engine::Toggle>();
    }
    // The fields of the last automatic-relief setting sent: food, money, threshold.
    std::tuple<int, int, int> lastSetting() {
        // Needs a setting to have been sent already, as the result of findSent is dereferenced
        // unchecked. The reads consume the buffer, so their order must stay that of the wire: one
        // byte, one byte, then 16 bits.
        host::ByteBuffer f = net->fields(*net->findSent(7100, 4));
        const int food = f.ReadByte();
        const int money = f.ReadByte();
        return {food, money, f.ReadShort()};
    }
};

TEST_F(XunfangReliefTest, ThePanelShowsMeansCostsAndFortune) {
    // Two reliefs already made today make the next one the third: 3 x 32,000,000 gives the
    // 96,000,000 expected on both the silver and food buttons, while gold stays at 16000.
    game::gameDataManager->setPlayerDailyStatesByKey(5, 2);
    auto w = openAt(47);
    EXPECT_TRUE(shown(*w, "nodeRelief"));
    EXPECT_EQ(panel(*w, "txtTip"), "VIP0每日可免费元宝赈灾0次");
    EXPECT_EQ(panel(*w, "btnMoney/txtCost"), "96000000");
    EXPECT_EQ(panel(*w, "btnFood/txtCost"), "96000000");
    EXPECT_EQ(panel(*w, "btnGold/txtCost"), "16000");
    // 123456789 is 1.23456789 units of a hundred million; the digits are cut after the third
    // decimal, as rounding would show 1.235.
    EXPECT_EQ(panel(*w, "txtMoney"), "1.234亿");
    EXPECT_EQ(panel(*w, "txtFortune"), "47");
    // Ten stars stand for a fortune of up to 100, and 47 lights five of them, not four.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(shown(*w, "nodeRelief/nodeWindow/nodeStars/star" + std::to_string(i) + "/imgOn"), i <= 5)
            << i;
    EXPECT_EQ(panel(*w, "txtThreshold"), "80") << "a device that never stored a threshold";
    EXPECT_EQ(game::gameDataManager->getPlayerDailyStatesByKey(7), 0) << "opening sets the gold count";
    // Setting the slider and switches to their starting values while opening must not count as a
    // change by the player.
    EXPECT_EQ(sentOf(7100, 4), 0u);
    // Measured as a difference, because the light has already been turning while openAt ran the
    // clock. Half a second at 20 degrees a second is 10 degrees, negative for clockwise.
    const float before = node(*w, "nodeRelief/nodeWindow/imgLight")->rotation().z;
    run(0.5);
    EXPECT_NEAR(node(*w, "nodeRelief/nodeWindow/imgLight")->rotation().z - before, -10.0f, 0.01f)
        << "the light turns clockwise at 20 degrees a second";
}

TEST_F(XunfangReliefTest, MeansAreTestedBeforeTheCapAndOnlyAPassingReliefIsSent) {
    struct Case {
        const char* name;
        std::int16_t fortune;
        std::int64_t money, food, gold;
        int vip, goldToday;
        const char* button;
        const char* toast;  // nullptr: sent
        int subType;
    };
    // The rows sit on the edges. Silver passes at fortune 89 and stops at 90, while gold still
    // passes at 90 and stops at 100. Exactly 32000000 silver or food is enough and 31999999 food
    // is not; likewise 16000 gold against 15999. With 1000 silver at fortune 95 both tests would
    // fail, and the toast must name the silver.
    const Case cases[] = {
        {"silver at the cap", 90, 200000000, 0, 0, 0, 0, "btnMoney", "运势已达上限", 0},
        {"too little silver beats the cap", 95, 1000, 0, 0, 0, 0, "btnMoney", "银两不足", 0},
        {"silver below the cap", 89, 32000000, 0, 0, 0, 0, "btnMoney", nullptr, 2},
        {"too little food", 50, 0, 31999999, 0, 0, 0, "btnFood", "粮草不足", 0},
        {"food", 50, 0, 32000000, 0, 0, 0, "btnFood", nullptr, 4},
        {"gold at 90 is still sent", 90, 0, 0, 16000, 0, 0, "btnGold", nullptr, 3},
        {"gold at 100", 100, 0, 0, 16000, 0, 0, "btnGold", "运势已达上限", 0},
        {"too little gold", 50, 0, 0, 15999, 0, 0, "btnGold", "元宝不足", 0},
        {"VIP 3's free relief without gold", 50, 0, 0, 0, 3, 0, "btnGold", nullptr, 3},
        {"VIP 3 after its free relief", 50, 0, 0, 0, 3, 1, "btnGold", "元宝不足", 0},
    };
    for (const Case& c : cases) {
        game::PlayerInfo& p = game::gameDataManager->playerInfo;
        p.money = c.money;
        p.food = c.food;
        p.gold = c.gold;
        p.vipLv = c.vip;
        // Key 7 counts the day's gold reliefs: at VIP 3 a count of 0 leaves the free one open, and
        // a count of 1 has used it.
        game::gameDataManager->setPlayerDailyStatesByKey(7, c.goldToday);
        auto w = openAt(c.fortune);
        // Cleared after opening, so that what is checked below comes from the press alone.
        net->clearSent();
        opened->clear();
        ASSERT_TRUE(press(*w, c.button)) << c.name;
        if (c.toast) {
            EXPECT_EQ(toasts(), std::vector<std::string>{c.toast}) << c.name;
            EXPECT_EQ(sentOf(7100, 3), 0u) << c.name;
        } else {
            EXPECT_TRUE(toasts().empty()) << c.name;
            ASSERT_EQ(sentOf(7100, 3), 1u) << c.name;
            EXPECT_EQ(net->fields(*net->findSent(7100, 3)).ReadByte(), c.subType) << c.name;
        }
        // Each row needs a window opened afresh on its own fortune and means.
        close("UIXunfang");
    }
}

TEST_F(XunfangReliefTest, VipThreesFreeGoldReliefReadsFreeThenCostsGold) {
    game::gameDataManager->playerInfo.vipLv = 3;
    auto w = openAt(50);
    EXPECT_EQ(panel(*w, "btnGold/txtCost"), "免费");
    EXPECT_EQ(panel(*w, "txtTip"), "VIP3每日可免费元宝赈灾1次");
    ASSERT_TRUE(press(*w, "btnGold"));
    // The reply carries the visit state and no relief count, so it can move the fortune to 60 but
    // cannot end the free relief; the push below does that.
    reply(7100, 3, [](host::ByteBuffer& b) { State{25, 5, 60, 600, 1700}.write(b); });
    EXPECT_EQ(panel(*w, "txtFortune"), "60");
    // The server's state push raises the day's count; the panel follows it.
    game::gameDataManager->isLoggedIn = true;
    // The body is a key and its value: key 7 at 1 uses up VIP 3's single free relief, and the
    // button goes from free to 16000.
    host::ByteBuffer push = test::FakeNetwork::pushHead(30014);
    push.WriteInt(7);
    push.WriteInt(1);
    net->deliverNow(push);
    EXPECT_EQ(panel(*w, "btnGold/txtCost"), "16000");
}

// No reply is delivered here, so each change must go out without waiting for the answer to the one
// before. The sent frames are never cleared, and the counts therefore run on from step to step.
TEST_F(XunfangReliefTest, TheThresholdAndSwitchesAreSentOnlyOnAChange) {
    auto w = openAt(50);
    ASSERT_TRUE(press(*w, "btnInc"));
    ASSERT_EQ(sentOf(7100, 4), 1u);
    EXPECT_EQ(lastSetting(), std::make_tuple(0, 0, 81));
    EXPECT_EQ(host::localStore->GetInt(game::gameDef->XunfangSlider), 81);
    // The label is read only after the clock has moved on; the send and the stored value above are
    // checked at once.
    run(0.1);
    EXPECT_EQ(panel(*w, "txtThreshold"), "81");

    // Moving the slider straight to a value sends a setting just as the buttons do. 90 and 0 are
    // the ends of its range, where a further step changes nothing and so sends nothing.
    slider(*w)->setValue(90);
    ASSERT_EQ(sentOf(7100, 4), 2u);
    ASSERT_TRUE(press(*w, "btnInc"));
    EXPECT_EQ(sentOf(7100, 4), 2u) << "plus at 90";
    slider(*w)->setValue(0);
    ASSERT_EQ(sentOf(7100, 4), 3u);
    ASSERT_TRUE(press(*w, "btnDec"));
    EXPECT_EQ(sentOf(7100, 4), 3u) << "minus at 0";

    ASSERT_TRUE(press(*w, "toggleMoney"));
    // A switch sends the whole setting, not just its own flag, so the threshold of 0 left by the
    // slider goes with it.
    EXPECT_EQ(lastSetting(), std::make_tuple(0, 1, 0));
    EXPECT_TRUE(model().isAutoMoney);
    ASSERT_TRUE(press(*w, "toggleFood"));
    EXPECT_EQ(lastSetting(), std::make_tuple(1, 1, 0));
    EXPECT_TRUE(model().isAutoFood);
}

TEST_F(XunfangReliefTest, ARefusedSettingPutsBackTheLastAcceptedOne) {
    allowError("");  // the refusal's own popup
    // Both must be set before openAt, since the panel takes its starting threshold from the local
    // store and its switches from the model.
    host::localStore->SetInt(game::gameDef->XunfangSlider, 60);
    model().isAutoFood = true;
    auto w = openAt(50);
    EXPECT_EQ(slider(*w)->value(), 60.0f);
    EXPECT_TRUE(toggle(*w, "toggleFood")->isOn());

    ASSERT_TRUE(press(*w, "toggleMoney"));
    reply(7100, 4);  // accepted: silver on, food on, 60
    // Two changes now go out unanswered, (1, 1, 61) and then (0, 1, 61). The refusal must lead
    // back to the accepted (1, 1, 60), not to the step just before, so both the threshold and the
    // food switch have to return.
    ASSERT_TRUE(press(*w, "btnInc"));
    ASSERT_TRUE(press(*w, "toggleFood"));
    EXPECT_EQ(lastSetting(), std::make_tuple(0, 1, 61));
    reply(7100, 4, {}, 9993);

    EXPECT_EQ(slider(*w)->value(), 60.0f);
    EXPECT_TRUE(toggle(*w, "toggleFood")->isOn());
    // Silver was switched on after opening but accepted, so it must stay on; going back to the
    // values at opening would wrongly clear it.
    EXPECT_TRUE(toggle(*w, "toggleMoney")->isOn());
    // A step is written to the store when it is made, before the server answers, so the refusal
    // has to restore the stored value as well as the slider.
    EXPECT_EQ(host::localStore->GetInt(game::gameDef->XunfangSlider), 60);
    EXPECT_TRUE(model().isAutoFood);
    EXPECT_TRUE(model().isAutoMoney);
    run(0.1);
    EXPECT_EQ(panel(*w, "txtThreshold"), "60");
}

}  // namespace
