// The visit model on the manual clock: loading a state, the countdown, the period check with one
// request out at a time and its back-off after a refusal, the visit building's red dot and the
// random townsperson; and the window's rules: stars, the stamina text, the result texts, the
// pill counts and the relief costs.

#include "xunfang/XunfangTestSupport.h"

#include "client/dataConfig/ConfigTable.h"
#include "client/ui/xunfang/xunfangRules.h"

namespace {

using xunfang::State;

class XunfangModelTest : public xunfang::XunfangTest {
protected:
    // Periods of 600 s (stamina) and 900 s (fortune).
    void periods(const char* power = "600", const char* fortune = "900") {
        loadTable("t_global", std::string(R"({"columns": ["n_sid", "value"], "rows": [[39, ")") + power +
                                  R"("], [45, ")" + fortune + R"("], [47, "5921,5922,5923,5924"]]})");
        model().init();
    }
    // Runs frames of the period check for `seconds`.
    void check(double seconds) {
        const int n = static_cast<int>(seconds / 0.5 + 0.5);
        for (int i = 0; i < n; ++i) {
            engine::Context::current().get<engine::Clock>().advance(0.5);
            model().refreshTimeData();
        }
    }
    std::size_t stateRequests() const { return sentOf(7100, 1); }
};

TEST_F(XunfangModelTest, AStateCountsDownFromItsCooldownAndAsksWhenThePeriodRunsOut) {
    periods();
    model().load(State{25, 3, 80, 30, 0}.decoded());
    EXPECT_DOUBLE_EQ(model().getLastTime(), 30.0);
    check(29.5);
    EXPECT_EQ(stateRequests(), 0u);
    check(0.5);
    EXPECT_EQ(stateRequests(), 1u);

    // Without running periods the next request comes one period (the shorter) after the load.
    reply(7100, 1, [](host::ByteBuffer& b) { State{25, 4, 80, 0, 0}.write(b); });
    EXPECT_EQ(model().power, 4);
    check(599.5);
    EXPECT_EQ(stateRequests(), 1u);
    check(0.5);
    EXPECT_EQ(stateRequests(), 2u);
}

TEST_F(XunfangModelTest, TheFortunePeriodAsksFirstWhenItEndsFirst) {
    periods();
    model().load(State{25, 3, 80, 500, 20}.decoded());
    check(19.5);
    EXPECT_EQ(stateRequests(), 0u);
    check(0.5);
    EXPECT_EQ(stateRequests(), 1u);
}

TEST_F(XunfangModelTest, ThePeriodCheckKeepsOneRequestOutAndBacksOffAfterARefusal) {
    periods();
    model().load(State{25, 3, 80, 1, 0}.decoded());
    check(10);  // twenty frames past the end of the period, the reply still out
    EXPECT_EQ(stateRequests(), 1u);

    allowError("");  // the refusal's popup text is not this test's concern
    reply(7100, 1, {}, 9990);
    check(4.5);
    EXPECT_EQ(stateRequests(), 1u) << "asked again within the back-off";
    check(0.5);
    EXPECT_EQ(stateRequests(), 2u);
    reply(7100, 1, {}, 9990);
    check(9.5);
    EXPECT_EQ(stateRequests(), 2u) << "the second back-off is twice the first";
    check(0.5);
    EXPECT_EQ(stateRequests(), 3u);

    // A loaded state ends the back-off: the next period asks on time.
    reply(7100, 1, [](host::ByteBuffer& b) { State{25, 4, 80, 20, 0}.write(b); });
    check(19.5);
    EXPECT_EQ(stateRequests(), 3u);
    check(0.5);
    EXPECT_EQ(stateRequests(), 4u);
}

TEST_F(XunfangModelTest, AnUnansweredCheckIsAskedAgainLater) {
    periods();
    model().load(State{25, 3, 80, 1, 0}.decoded());
    check(1);
    ASSERT_EQ(stateRequests(), 1u);
    check(29);
    EXPECT_EQ(stateRequests(), 1u);
    check(40);  // the 30 s answer time, then the first back-off
    EXPECT_EQ(stateRequests(), 2u);
}

TEST_F(XunfangModelTest, StaminaSetsTheVisitBuildingsRedDot) {
    periods();
    for (const auto& [count, dot] : {std::pair{0, false}, {1, true}, {25, true}, {0, false}}) {
        model().load(State{25, static_cast<std::int16_t>(count), 80, 0, 0}.decoded());
        EXPECT_EQ(game::gameDataManager->buildRedDot.xuanfang, dot) << count;
    }
}

TEST_F(XunfangModelTest, AVisitResultLeavesTheStateThatFollowsItsRecords) {
    periods();
    game::cs_xunfangXUNFANG(2, 1).send(
        [&](const game::MsgData& d) { model().load(game::msgAs<game::sc_xunfangXUNFANG>(d)->state); });
    reply(7100, 2, xunfang::visits({{2, 0, 0, 5000}, {3}, {1, 1203, 2}}, State{20, 0, 84, 1500, 300}));
    EXPECT_EQ(model().power, 0);
    EXPECT_EQ(model().powerMax, 20);
    EXPECT_EQ(model().fotune, 84);
    EXPECT_DOUBLE_EQ(model().getLastTime(), 1500.0);
}

TEST_F(XunfangModelTest, InitTakesThePeriodsAndTheLastingSwitches) {
    periods("1800", "1200");
    game::gameDataManager->setPlayerStatesByKey(10014, 1);
    game::gameDataManager->setPlayerStatesByKey(10015, 0);
    model().isAutoXunfang = true;
    model().isAutoRecover = true;
    model().init();
    EXPECT_EQ(model().powerIncTime, 1800.0);
    EXPECT_EQ(model().fotuneIncTime, 1200.0);
    EXPECT_TRUE(model().isAutoFood);
    EXPECT_FALSE(model().isAutoMoney);
    EXPECT_FALSE(model().isAutoXunfang);
    EXPECT_FALSE(model().isAutoRecover);
}

TEST_F(XunfangModelTest, TheRandomPickIsATownspersonOfABuildingThatHasOne) {
    // Building 1 has only confidantes, building 2 a confidante and two townspeople.
    loadTable("t_xunFangBuilding", R"({"columns": ["n_id", "n_nameid", "nl_roles", "node", "image"],
        "rows": [[1, 5001, [1201, 1202], "btn1", "bg1"], [2, 5002, [1203, 1401, 1402], "btn2", "bg2"]]})");
    loadTable("t_xunFangRole", R"({"columns": ["n_id", "n_type", "n_hongyanid"],
        "rows": [[1201, 1, 1201], [1202, 1, 1202], [1203, 1, 1203], [1401, 0, 0], [1402, 0, 0]]})");
    for (std::size_t pick : {0u, 1u, 7u}) {
        const auto r = model().getRandomResult([pick](std::size_t n) { return std::min(pick, n - 1); });
        ASSERT_TRUE(r);
        EXPECT_EQ(r->building->key(), 2);
        EXPECT_EQ(r->role->key(), pick == 0 ? 1401 : 1402);
    }
    for (int i = 0; i < 50; ++i) EXPECT_EQ(model().getRandomResult()->role->getInt("type"), 0);
    // The shipped street: never a confidante.
    ASSERT_TRUE(game::dataConfigMgr::loadAll(std::string(GAME_SOURCE_DIR) + "/data/config"));
    for (int i = 0; i < 200; ++i) {
        const auto r = model().getRandomResult();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->role->getInt("type"), 0);
    }
}

TEST(XunfangRulesTest, FortuneStarsAndTheStaminaText) {
    for (const auto& [fortune, stars] : {std::pair{0, 0}, {1, 1}, {10, 1}, {11, 2}, {91, 10}, {100, 10}})
        EXPECT_EQ(game::xunfangRules::litStars(fortune), stars) << fortune;
    using game::xunfangRules::staminaText;
    EXPECT_EQ(staminaText(0, 25, 90.0), "00:01:30");
    EXPECT_EQ(staminaText(0, 25, 89.6), "00:01:29");
    EXPECT_EQ(staminaText(0, 25, -3.0), "00:00:00");
    EXPECT_EQ(staminaText(7, 25, 12.0), "7/25");
}

TEST(XunfangRulesTest, StaminaPills) {
    using namespace game::xunfangRules;
    EXPECT_EQ(pillsToUse(0, 25, true), 8);
    EXPECT_EQ(staminaAfterPills(0, 25, 8), 24);
    EXPECT_EQ(pillsToUse(0, 25, false), 1);
    EXPECT_EQ(staminaAfterPills(0, 25, 1), 3);
    EXPECT_EQ(pillsToUse(24, 25, true), 1);  // at least one
    EXPECT_EQ(pillsToBuy(0, 20), 6);
    EXPECT_EQ(staminaAfterPills(0, 20, 6), 18);
    EXPECT_EQ(staminaAfterPills(23, 25, 1), 25);  // never above the cap
}

TEST_F(XunfangModelTest, ReliefCostsFollowTheDaysReliefsAndTheFortuneZones) {
    using namespace game::xunfangRules;
    EXPECT_EQ(getMoneyCost(0), 32000000);
    EXPECT_EQ(getMoneyCost(2), 96000000);
    EXPECT_EQ(getFoodCost(2), 96000000);
    for (int fortune : {0, 50, 90, 100}) EXPECT_EQ(getGoldCost(fortune), 16000) << fortune;
    // Zones that reach the fortune: the last zone holding it counts, none holding it the first.
    loadTable("t_xunFang",
              R"({"columns": ["n_id", "nl_zyGoldQJ", "nl_zyGoldArray", "n_zyInitMoney", "n_zyInitFood"],
        "rows": [[1, [0, 40, 41, 80, 70, 100], [100, 200, 300], 5, 7]]})");
    for (const auto& [fortune, cost] : {std::pair{0, 100}, {41, 200}, {75, 300}, {90, 300}, {101, 100}})
        EXPECT_EQ(getGoldCost(fortune), cost) << fortune;
}

TEST_F(XunfangModelTest, ResultTextsOfEveryEventKind) {
    using game::xunfangRules::getHongyanRewardText;
    game::p_award none;
    game::p_award silver;
    silver.money = -12000;
    silver.food = 300;
    game::p_award soldiers;
    soldiers.soldier = 5000000000;
    game::p_award gained;
    gained.wifeSid = {1207};
    game::p_award intimacy;
    intimacy.wifeIntimacy = {1207, 1};
    struct Case {
        const char* name;
        std::int64_t event, h, q;
        const game::p_award* award;
        bool oneKey;
        const char* text;
    };
    const Case cases[] = {
        {"gain", 2, 0, 0, &silver, false, "百姓感念大人恩德，献上银两12000"},
        {"gain of soldiers", 2, 0, 0, &soldiers, true, "百姓感念大人恩德，献上士兵5000000000"},
        {"nothing", 3, 0, 0, &none, false, "此番寻访一无所获"},
        {"loss without sign", 4, 0, 0, &silver, false, "大人慷慨解囊，接济百姓银两12000"},
        {"fondness 2", 1, 2, 0, &none, true, "顾念云对大人颇有好感"},
        {"gained: the fourth text", 1, 1, 0, &gained, true, "顾念云愿随大人回府，成为大人的红颜知己"},
        {"intimacy, one-key", 1, 0, 1, &intimacy, true, "顾念云亲密度+1"},
        {"intimacy, single", 1, 0, 1, &intimacy, false, "亲密度+1"},
        {"nothing of her", 1, 0, 0, &none, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getHongyanRewardText(c.event, c.h, c.q, *c.award, 1207, c.oneKey), c.text) << c.name;
}

}  // namespace
