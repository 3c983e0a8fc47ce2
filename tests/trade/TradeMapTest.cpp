// The trade map and its result window: the one-key request, the caravan's walk over a page
// border behind the mask, its facing, and a result window or animation that ends after the map
// closed.

#include "TradeTestSupport.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/ui/trade/UITradeMain.h"
#include "client/ui/trade/UITradeProcess.h"

#include <cmath>

namespace {

using game::UITradeMain;
using game::UITradeProcess;
using game::tradeData::calCostMoneyFormula;

class TradeMapTest : public trade::TradeTest {
protected:
    // The state goes into the store before the window opens, because an open map keeps its own
    // curTradeData and does not follow a later store call until it is refreshed.
    std::shared_ptr<UITradeMain> openMap(const game::p_trade& at) {
        store(at);
        return open<UITradeMain>("UITradeMain");
    }
    // Positions are relative to the parent node, so nodes under different pages can be compared
    // only after adding the page's own position.
    engine::Vec3 pos(UITradeMain& map, const std::string& path) { return node(map, path)->position(); }
    engine::GameObject* camel(UITradeMain& map) { return node(map, "map/camel"); }
    // In an ordinary trade city is the city's sid, but in a one-key result it is the number of
    // cities won. The second figure of pair is the silver the city shows after a loss. The one
    // frame lets the window build before a test looks at it, and the cast gives null if no such
    // window opened.
    std::shared_ptr<UITradeProcess> openResult(bool oneKey, bool win, std::int64_t city, std::int64_t cost,
                                               game::tradeData::TradeSilverPair pair) {
        auto w = game::uiMgr->openUI("UITradeProcess", true,
                                     game::makeArgs(oneKey, win, city, cost, game::p_award{}, pair));
        frame();
        return std::dynamic_pointer_cast<UITradeProcess>(w);
    }
    float beam(UITradeProcess& w) { return node(w, "nodeScene/nodeBeam")->rotation().z; }
    // The plate hangs under the beam, so its own angle has to be the opposite of the beam's to
    // look level.
    float plate(UITradeProcess& w) { return node(w, "nodeScene/nodeBeam/plateLeft")->rotation().z; }
};

// The request names the city at which to stop, not the last one to win: choosing n cities from
// 10111 sends 10111 + n.
TEST_F(TradeMapTest, OneKeySendsTheCityAfterTheLastChosen) {
    game::gameDataManager->setPlayerStatesByKey(10029, 10115);
    // Silver for exactly the first three cities.
    const std::int64_t three =
        3000000 + calCostMoneyFormula(3300000, 336330, 303000) + calCostMoneyFormula(3700000, 376689, 303000);
    setPlayer(three, 303000);
    // A slider at 0 still trades one city and sends 10112, the same as when it is left alone. A
    // value of 9 is held at the maximum of 3 and sends 10114.
    struct Case {
        float slide;  // < 0: left as the panel opens
        std::int32_t tradeSid;
    } cases[] = {{-1, 10112}, {0, 10112}, {2, 10113}, {3, 10114}, {9, 10114}};
    auto map = openMap(standing(10111, 3000000));
    ASSERT_TRUE(map);
    // No reply is delivered between the rounds, so each one starts from the same standing at
    // 10111.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slide);
        ASSERT_TRUE(tap(*map, "nodeOneKey/btnOneKey"));
        ASSERT_TRUE(shown(*map, "panelOneKey"));
        auto* slider = node(*map, "panelOneKey/nodeWindow/slider")->getComponent<engine::Slider>();
        EXPECT_EQ(slider->maxValue(), 3.0f) << "three cities are paid for";
        if (c.slide >= 0) slider->setValue(c.slide);
        ASSERT_TRUE(tap(*map, "panelOneKey/nodeWindow/btnTrade"));
        auto sent = net->findSent(2100, 4);
        ASSERT_TRUE(sent);
        host::ByteBuffer f = net->fields(*sent);
        EXPECT_EQ(f.ReadInt(), c.tradeSid);
        // Nothing may follow the sid in the body.
        EXPECT_EQ(f.remaining(), 0u);
        // Without this the next round could find the request of the round before and pass on it.
        net->clearSent();
        run(0.3);
    }
    // The panel still shows the last case, where 9 was held at three cities, so the cost and the
    // purse are the same amount.
    EXPECT_EQ(
        text(*map, "panelOneKey/nodeWindow/txtCost"),
        "花费：" + game::gameTools::bigNumberConvert(three) + "/" + game::gameTools::bigNumberConvert(three));
}

TEST_F(TradeMapTest, OneKeyRefusesWithoutSilverAndOnceAllAreWon) {
    game::gameDataManager->setPlayerStatesByKey(10029, 10122);
    // One silver less than the first city's 3000000, the smallest shortfall there can be.
    setPlayer(2999999, 303000);
    auto map = openMap(standing(10111, 3000000));
    ASSERT_TRUE(tap(*map, "nodeOneKey/btnOneKey"));
    EXPECT_FALSE(shown(*map, "panelOneKey"));
    // 10122 with no silver left is the state after the last city. The open map takes it up only
    // through init, and the large purse that follows rules out a refusal for lack of silver.
    store(standing(10122, 0));
    map->init(true);
    setPlayer(999999999, 303000);
    ASSERT_TRUE(tap(*map, "nodeOneKey/btnOneKey"));
    // Both taps are covered by one list, so the order of the two refusals is checked too.
    EXPECT_EQ(toasts(), (std::vector<std::string>{"银两不足，无法通商", "已与所有城池完成通商"}));
    EXPECT_FALSE(shown(*map, "map/camel")) << "no caravan once every city is won";
    EXPECT_TRUE(shown(*map, "map/page2/city2/imgFinish"));
    EXPECT_FALSE(shown(*map, "map/page2/city2/nodeName"));
}

TEST_F(TradeMapTest, TheWalkOverAPageBorderScrollsThePageBehindTheMask) {
    // 10120 is the tenth and last city of page 1 and 10121 the first of page 2, so this single
    // step has to cross the border.
    auto map = openMap(standing(10120, 10000000));
    ASSERT_TRUE(map);
    EXPECT_EQ(pos(*map, "map").x, 0.0f) << "page 1 on show";
    const engine::Vec3 tenth = pos(*map, "map/page1/city10");
    EXPECT_EQ(camel(*map)->position(), tenth);

    store(standing(10121, 11500000));  // the won state, as the result window leaves it
    map->refreshUI(false);
    // The city the caravan leaves is remembered here while the store already names the next one.
    EXPECT_EQ(map->lastTradeSid, 10120);
    EXPECT_TRUE(shown(*map, "effectMask"));

    bool scrolledBehindTheMask = false;
    // The limit of 1000 frames makes a walk that never ends fail at the check after the loop
    // instead of hanging the test.
    for (int i = 0; i < 1000 && map->isWalking(); ++i) {
        frame();
        const float x = pos(*map, "map").x;
        // Strictly between the two resting places, 0 and 720, the page is in motion. The flag
        // proves that such a frame was seen; if the page jumped across in one step, the checks
        // inside would never run.
        if (x > 0.0f && x < 720.0f) {
            scrolledBehindTheMask = true;
            EXPECT_TRUE(shown(*map, "effectMask"));
            // The result of the tap is ignored on purpose, since what matters is only that no city
            // window opens.
            tap(*map, "map/page2/city1");
            EXPECT_FALSE(game::uiMgr->findWindow("UITradeBuildInfo")) << "the new city takes no touch yet";
        }
    }
    EXPECT_TRUE(scrolledBehindTheMask);
    EXPECT_FALSE(map->isWalking());
    EXPECT_EQ(pos(*map, "map").x, 720.0f) << "exactly one page on";
    EXPECT_FALSE(shown(*map, "effectMask"));
    // The caravan is a child of the map and the city a child of its page, so the page's offset has
    // to be added. On page 1 the two positions could be compared directly.
    const engine::Vec3 page2 = pos(*map, "map/page2");
    const engine::Vec3 first = pos(*map, "map/page2/city1");
    EXPECT_EQ(camel(*map)->position(), (engine::Vec3{page2.x + first.x, page2.y + first.y, 0.0f}));
    EXPECT_EQ(camel(*map)->rotation().y, 180.0f) << "the new page's first city lies to the left";
    EXPECT_TRUE(shown(*map, "map/page2/city1/imgArrow"));
    tap(*map, "map/page2/city1");
    frame();
    EXPECT_TRUE(game::uiMgr->findWindow("UITradeBuildInfo")) << "once the walk is over";
}

// Both cities lie on page 1, so this walk involves no scrolling. A y rotation of 0 faces right and
// 180 faces left.
TEST_F(TradeMapTest, TheCaravanFacesTheWayItWalks) {
    auto map = openMap(standing(10111, 3000000));
    store(standing(10112, 3300000));
    map->refreshUI(false);
    EXPECT_EQ(camel(*map)->rotation().y, 0.0f) << "the second city lies to the right";
    run(5.0);
    EXPECT_FALSE(map->isWalking());
    EXPECT_EQ(camel(*map)->position(), pos(*map, "map/page1/city2"));
}

TEST_F(TradeMapTest, TheBeamSwaysThenComesToRestTowardsTheWinner) {
    // The curve is checked on its own first, exactly and without frames, so a failure further down
    // points at the window's timing rather than at the formula.
    EXPECT_NEAR(UITradeProcess::swayAngle(2.8), -4.2311, 0.0001);
    EXPECT_EQ(UITradeProcess::swayAngle(0.4), 0.0);
    struct Case {
        bool win;
        float rest;
    } cases[] = {{true, 10.0f}, {false, -10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        setPlayer(1000000, 303000);
        auto w = openResult(false, c.win, 10111, 2000000, {3000000, 1200000});
        ASSERT_TRUE(w);
        run(2.8);
        // The tolerance is wide because the window has already lived through the frame in
        // openResult, so its clock is not at exactly 2.8 s.
        EXPECT_NEAR(beam(*w), -4.23, 1.5) << "the sway about 2.8 s";
        // About 4.1 s after opening the sway is over, and the angle is compared exactly.
        run(1.3);
        EXPECT_EQ(beam(*w), c.rest);
        EXPECT_EQ(plate(*w), -c.rest) << "the plates hang level";
        // The city is emptied by a win and keeps the second figure of the pair after a loss. The
        // player's line shows the purse as set, with the cost of 2000000 not taken off.
        EXPECT_EQ(text(*w, "nodeScene/nodeCity/txtMoney"), c.win ? "银两：0" : "银两：1200000");
        EXPECT_EQ(text(*w, "nodeScene/nodePlayer/txtMoney"), "银两：1000000");
        EXPECT_EQ(shown(*w, "panelWin"), c.win);
        EXPECT_EQ(shown(*w, "panelFail"), !c.win);
        // The next case needs a fresh window whose animation starts from zero.
        close("UITradeProcess");
    }
}

TEST_F(TradeMapTest, AResultClosedAfterTheMapClosedTouchesNothing) {
    // The shared pointer keeps the map object alive after its window closes, so its fields can
    // still be read below.
    auto map = openMap(standing(10111, 3000000));
    close("UITradeMain");
    store(standing(10112, 3300000));
    auto w = openResult(false, true, 10111, 3000000, {3000000, 0});
    // Long enough for the beam to come to rest and the win panel to appear, since only that panel
    // has the button tapped next.
    run(4.5);
    ASSERT_TRUE(shown(*w, "panelWin"));
    ASSERT_TRUE(tap(*w, "panelWin/nodeWindow/btnClose"));
    run(0.5);
    EXPECT_FALSE(isOpen("UITradeMain"));
    EXPECT_EQ(map->curTradeData.currentSid, 10111) << "a closed map is not refreshed";
    EXPECT_FALSE(map->isWalking());

    // With the map open the same close starts the walk from the new state.
    map = openMap(standing(10111, 3000000));
    store(standing(10112, 3300000));
    w = openResult(false, true, 10111, 3000000, {3000000, 0});
    run(4.5);
    ASSERT_TRUE(tap(*w, "panelWin/nodeWindow/btnClose"));
    // Kept short so that the walk has begun but cannot have finished when it is checked.
    run(0.1);
    EXPECT_EQ(map->curTradeData.currentSid, 10112);
    EXPECT_TRUE(map->isWalking());
}

TEST_F(TradeMapTest, AResultClosedBeforeItsPanelShowsNothingLater) {
    setPlayer(1000000, 303000);
    auto w = openResult(false, true, 10111, 2000000, {3000000, 0});
    // At 1.0 s the beam is still swaying and no panel is up. The 5.0 s after the close run past
    // the moment when the panel would have appeared.
    run(1.0);
    game::uiMgr->closeUIConfig("UITradeProcess");
    run(5.0);
    EXPECT_FALSE(isOpen("UITradeProcess"));
    // The manager's view and the window's own state are checked separately, through the pointer
    // kept from before the close.
    EXPECT_FALSE(w->isOpen());
}

TEST_F(TradeMapTest, AOneKeyResultShowsTheWinPanelAtOnce) {
    // The 3 is a count of cities here, and the silver pair stays empty because the scale scene is
    // not shown. No time is run beyond the opening frame.
    auto w = openResult(true, true, 3, 9000000, {});
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(*w, "nodeScene"));
    EXPECT_TRUE(shown(*w, "panelWin"));
    EXPECT_EQ(text(*w, "panelWin/nodeWindow/txtCity"), "成功通商3座城池");
    EXPECT_EQ(text(*w, "panelWin/nodeWindow/txtScore"), "通商积分+3");
    EXPECT_EQ(text(*w, "panelWin/nodeWindow/txtCost"), "花费银两：9000000");
}

}  // namespace

namespace {

class TradeCityPopupTest : public trade::TradeTest {};

// Three more awards make the background 110 higher, from 565 to 675, at the same width. The number
// in the title is the sid less 10110, so 10121 is city 11.
TEST_F(TradeCityPopupTest, ShowsTheTablesSilverAndGrowsForSixAwards) {
    struct Case {
        std::int64_t city;
        std::size_t awards;
        engine::Vec2 background;
        const char* title;
        const char* silver;
    } cases[] = {{10111, 3, {666, 565}, "1.长安", "银两：3000000"},
                 {10121, 6, {666, 675}, "11.成都", "银两：11500000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        store(standing(static_cast<std::int32_t>(c.city), 1));  // what the city still holds is not shown
        auto w = open<game::UIBase>("UITradeBuildInfo", game::makeArgs(c.city));
        ASSERT_TRUE(w);
        EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), c.title);
        EXPECT_EQ(text(*w, "nodeWindow/txtMoney"), c.silver);
        EXPECT_EQ(text(*w, "nodeWindow/txtAwardTitle"), "额外奖励：");
        EXPECT_EQ(node(*w, "nodeWindow/imgBg")->size(), c.background);
        // Only active children count, as the list may hold cells that are switched off.
        std::size_t cells = 0;
        for (const auto& cell : node(*w, "nodeWindow/list/View/Content")->children())
            cells += cell->activeSelf();
        EXPECT_EQ(cells, c.awards);
        close("UITradeBuildInfo");
    }
}

TEST_F(TradeCityPopupTest, NoSilverSendsNothing) {
    setPlayer(0, 303000);
    store(standing(10111, 3000000));
    auto w = open<game::UIBase>("UITradeBuildInfo", game::makeArgs(std::int64_t{10111}));
    ASSERT_TRUE(tap(*w, "nodeWindow/btnTrade"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"银两不足"});
    EXPECT_EQ(sentOf(2100, 2), 0u);
    // The purse changes while the window stays open, so the second tap passes only if the silver
    // is read at the tap and not when the window was built.
    setPlayer(1, 303000);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnTrade"));
    EXPECT_EQ(sentOf(2100, 2), 1u) << "any silver at all is enough to try";
    EXPECT_FALSE(game::gameDef->IsPlayItemGetEffect) << "off until the reply";
    // The reply has no fields, only the code 103, and the flag must come back all the same.
    reply(2100, 2, {}, 103);
    EXPECT_TRUE(game::gameDef->IsPlayItemGetEffect) << "the common handler switches it back on";
}

}  // namespace

namespace {

class TradeRankTest : public trade::TradeTest {};

TEST_F(TradeRankTest, MedalsForTheFirstThreeAndTheOwnLineAsReceived) {
    game::sc_TradeGET_TOP_RANK rank;
    const char* names[] = {"陶朱公", "沈万三", "范蠡后人", "行商"};
    // The third argument is the score, so the rows arrive with 20, 19, 18 and 17, already in rank
    // order.
    for (int i = 0; i < 4; ++i) rank.trade.push_back(standing(10111, 0, 20 - i));
    for (int i = 0; i < 4; ++i) rank.trade[static_cast<std::size_t>(i)].playerName = names[i];
    // A rank of -1 is shown as it came, without a text of its own. The reply carries no name for
    // the player here, so the name line has to come from the player's own data.
    rank.myRank = -1;
    rank.myScore = 17;
    auto w = open<game::UIBase>("UITradeRankPanel", game::makeArgs(rank));
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtMyName"), "我的名字：新官");
    EXPECT_EQ(text(*w, "nodeWindow/txtMyRank"), "我的排名：-1");
    EXPECT_EQ(text(*w, "nodeWindow/txtMyScore"), "我的积分：17");
    std::vector<engine::GameObject*> rows;
    for (const auto& c : node(*w, "nodeWindow/list/View/Content")->children())
        if (c->activeSelf()) rows.push_back(c.get());
    // Stops the test here on a wrong count, because the loop below indexes four rows.
    ASSERT_EQ(rows.size(), 4u);
    // The first three rows show a medal and coloured texts with an empty number; from the fourth
    // on the number is written out and the texts are plain.
    struct Case {
        const char *number, *name, *score;
        bool medal;
        const char* sprite;
    } cases[] = {{"", "<color=#FF4B4B>陶朱公</color>", "<color=#FF4B4B>20</color>", true, "com_paihang001"},
                 {"", "<color=#F9D568>沈万三</color>", "<color=#F9D568>19</color>", true, "com_paihang002"},
                 {"", "<color=#6BD068>范蠡后人</color>", "<color=#6BD068>18</color>", true, "com_paihang003"},
                 {"4", "行商", "17", false, ""}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        const Case& c = cases[i];
        EXPECT_EQ(test::probeText(*w, "txtRank", rows[i]), c.number);
        EXPECT_EQ(test::probeText(*w, "txtName", rows[i]), c.name);
        EXPECT_EQ(test::probeText(*w, "txtScore", rows[i]), c.score);
        engine::GameObject* medal = rows[i]->find("imgRank");
        EXPECT_EQ(medal->activeSelf(), c.medal);
        // The sprite is compared only where the medal is shown; the last case's empty name is not
        // used.
        if (c.medal) {
            EXPECT_EQ(medal->getComponent<engine::Image>()->sprite, c.sprite);
        }
    }
}

}  // namespace
