// The dungeon's main window: the six states, the countdown's one refresh at zero and its back-off
// while the server's state is already over, the rankings with their unranked line and medals,
// the shop's prices and purchases, a refresh of a closed window, and the main city's entry.

#include "FubenTestSupport.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"

#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/ui/fuben/UIFubenMain.h"

namespace {

// Windows come back as shared pointers, so a test can still call into one after closing it, which
// the closed-window test relies on.
class FubenMainTest : public fubentest::FubenTest {
protected:
    std::shared_ptr<game::UIFubenMain> openMain() { return open<game::UIFubenMain>("UIFubenMain"); }

    // Answers the last state request with a state ending `endsIn` seconds from now.
    void answerState(std::int16_t s, std::int64_t endsIn) {
        // The reply carries an absolute end in server seconds, taken from the clock at the moment
        // of the call. Move serverTime before answering, not after; a negative `endsIn` gives an
        // end that already lies behind.
        const auto at = static_cast<std::int64_t>(game::gameDataManager->serverTime) + endsIn;
        // The write order is the reply's layout: a 16-bit state, a string, the end, then two more
        // 64-bit numbers. Swapping two writes of the same width would still parse but feed the
        // window wrong values.
        reply(1500, 1, [&](host::ByteBuffer& b) {
            b.WriteShort(s);
            b.WriteUTF("");
            b.WriteLong(at);
            b.WriteLong(4200);
            b.WriteLong(1000);
        });
    }
};

// Each case sets the state before it opens the window. The 600 seconds give the 00:10:00 in the
// four running states, while states 2 and 5 show a fixed line and run no countdown even with the
// same end time.
TEST_F(FubenMainTest, EachStateShowsItsTitleBackgroundLineAndEnterButton) {
    struct Case {
        std::int16_t state;
        const char* title;
        const char* background;
        const char* line;
        bool enter;
        bool countdown;
    } cases[] = {
        {0, "fuben_title002_bdh", "lag_fuben_bg001", "距离蛮军攻城：00:10:00", false, true},
        {1, "fuben_title002_bdh", "lag_fuben_bg001", "蛮军攻城中，剩余时间：00:10:00", true, true},
        {2, "fuben_title002_bdh", "lag_fuben_bg001", "蛮军已被全部击退", false, false},
        {3, "fuben_title001_bdh", "lag_fuben_bg002", "距离蛮王来袭：00:10:00", false, true},
        {4, "fuben_title001_bdh", "lag_fuben_bg002", "蛮王来袭中，剩余时间：00:10:00", true, true},
        {5, "fuben_title001_bdh", "lag_fuben_bg002", "蛮王已被王五击杀", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The name is passed in every case but appears in the line of state 5 alone, so a killer's
        // name leaking into another state's text would fail here.
        state(c.state, 600, "王五");
        auto w = openMain();
        ASSERT_TRUE(w);
        EXPECT_EQ(sprite(*w, "imgTitle"), c.title);
        EXPECT_EQ(sprite(*w, "imgBg"), c.background);
        EXPECT_EQ(text(*w, "txtState"), c.line);
        EXPECT_EQ(shown(*w, "btnEnter"), c.enter);
        EXPECT_EQ(w->countdownOn(), c.countdown);
        // The opening hours and their label do not depend on the state, so they are checked the
        // same way in every case.
        EXPECT_EQ(text(*w, "txtArmyTime"), "每日12:00-14:00");
        EXPECT_EQ(text(*w, "txtBossTime"), "每日20:00-21:00");
        EXPECT_EQ(text(*w, "txtArmyLabel"), "攻城时间：");
        // Closing here makes the next case open the window anew instead of reusing one that
        // already shows the previous state.
        close("UIFubenMain");
    }
}

// Time moves in two ways here: serverTime is stepped by hand and decides what the countdown shows,
// while run() lets the window update and its retry wait pass. With an end 2 seconds ahead, one
// step leaves 00:00:01 and the second reaches zero and sends the refresh.
TEST_F(FubenMainTest, CountdownAtZeroRefreshesOnceAndAnOverStateBacksOff) {
    state(1, 2);
    auto w = openMain();
    ASSERT_TRUE(w);
    game::gameDataManager->serverTime += 1;
    run(0.2);
    EXPECT_EQ(text(*w, "txtState"), "蛮军攻城中，剩余时间：00:00:01");
    EXPECT_EQ(sentOf(1500, 1), 0u);
    game::gameDataManager->serverTime += 1;
    run(0.5);
    EXPECT_EQ(text(*w, "txtState"), "蛮军攻城中，剩余时间：00:00:00");
    EXPECT_EQ(sentOf(1500, 1), 1u) << "exactly one refresh";

    // The server has not moved on: the reply's end already lies behind.
    answerState(1, -5);
    // 0.9 seconds stays just short of the first one-second wait, and the 0.2 that follows brings
    // the total to 1.1 and crosses it. The line also holds at 00:00:00 instead of running negative
    // on an end 5 seconds past.
    run(0.9);
    EXPECT_EQ(sentOf(1500, 1), 1u) << "no request in a loop";
    EXPECT_EQ(text(*w, "txtState"), "蛮军攻城中，剩余时间：00:00:00");
    run(0.2);
    EXPECT_EQ(sentOf(1500, 1), 2u) << "asked again after a second";
    answerState(1, -5);
    // The same bracketing for the doubled wait: 1.9 seconds is too early for the third request,
    // 2.1 is past the 2 seconds.
    run(1.9);
    EXPECT_EQ(sentOf(1500, 1), 2u) << "the wait doubles";
    run(0.2);
    EXPECT_EQ(sentOf(1500, 1), 3u);

    // The state moves on: the countdown runs again and the back-off is over.
    answerState(3, 3600);
    run(0.1);
    EXPECT_EQ(text(*w, "txtState"), "距离蛮王来袭：01:00:00");
    EXPECT_TRUE(w->countdownOn());
    // The delay must return to zero once an end lies ahead again; otherwise the next phase change
    // would start from the longer wait.
    EXPECT_EQ(w->retryDelay(), 0.0);
    run(3.0);
    EXPECT_EQ(sentOf(1500, 1), 3u);
}

// The window object outlives its closing because `w` still holds it, so refreshUI can be reached
// on a closed window. It must return without sending, which leaves the count at 0 for the second
// half.
TEST_F(FubenMainTest, RefreshOfAClosedWindowSendsNothing) {
    state(4);
    auto w = openMain();
    ASSERT_TRUE(w);
    close("UIFubenMain");
    w->refreshUI();
    EXPECT_EQ(sentOf(1500, 1), 0u);

    // A refused refresh leaves the countdown off until the next one.
    auto again = openMain();
    again->refreshUI();
    // The first request is still unanswered here, so this call must add nothing to the count.
    again->refreshUI();
    EXPECT_EQ(sentOf(1500, 1), 1u) << "one refresh at a time";
    allowError("9970");
    reply(1500, 1, {}, 9970);
    EXPECT_FALSE(again->countdownOn());
}

// One reply fills both rankings, the score rows first and the kill rows after the killer's name.
// Switching the tab therefore shows the second list without another answer being fed in.
TEST_F(FubenMainTest, RankingsShowMedalsTheUnrankedLineAndTheLastKiller) {
    state(4);
    auto w = openMain();
    ASSERT_TRUE(tap(*w, "btnRank"));
    auto answerRank = [&](std::int32_t rankcount, const std::string& killer) {
        reply(1500, 5, [&](host::ByteBuffer& b) {
            b.WriteInt(rankcount);
            // The count must equal the number of rows written by the loop, since the killer's name
            // is read right after them.
            b.WriteShort(5);
            const char* names[] = {"甲", "乙", "丙", "丁", "戊"};
            for (int i = 0; i < 5; ++i) {
                b.WriteLong(7000000000001 + i);
                b.WriteUTF(names[i]);
                b.WriteInt(5);
                // The values fall by 1000 a row, from 90000 for the first to 86000 for the fifth,
                // and the expected rows below repeat them.
                b.WriteLong(90000 - 1000 * i);
            }
            b.WriteUTF(killer);
            b.WriteShort(1);
            b.WriteLong(1);
            b.WriteUTF("己");
            b.WriteInt(5);
            b.WriteLong(1700000000000);
        });
    };
    answerRank(-1, "");
    const std::string at = "panelRank/nodeWindow/";
    ASSERT_TRUE(shown(*w, "panelRank"));
    EXPECT_EQ(text(*w, at + "txtSelfRank"), "我的排名：未上榜");
    EXPECT_EQ(text(*w, at + "txtSelfName"), "我的名字：林大人");
    EXPECT_EQ(text(*w, at + "txtSelfScore"), "我的积分：4200");
    EXPECT_EQ(text(*w, at + "txtHead3"), "积分");
    struct Row {
        const char* rank;
        bool medal;
        const char* name;
        const char* value;
    } rows[] = {{"", true, "<color=#FF4B4B>甲</color>", "<color=#FF4B4B>90000</color>"},
                {"", true, "<color=#F9D568>乙</color>", "<color=#F9D568>89000</color>"},
                {"", true, "<color=#6BD068>丙</color>", "<color=#6BD068>88000</color>"},
                {"4", false, "丁", "87000"},
                {"5", false, "戊", "86000"}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const std::string r = at + "list/content/item" + std::to_string(i) + "/";
        EXPECT_EQ(text(*w, r + "txtRank"), rows[i].rank);
        EXPECT_EQ(shown(*w, r + "imgMedal"), rows[i].medal);
        EXPECT_EQ(text(*w, r + "txtName"), rows[i].name);
        EXPECT_EQ(text(*w, r + "txtValue"), rows[i].value);
    }
    // The list counts from 0 and the medal sprites from 1, so item1, in second place, carries 002.
    EXPECT_EQ(sprite(*w, at + "list/content/item1/imgMedal"), "com_paihang002");

    ASSERT_TRUE(tap(*w, at + "tabKill"));
    EXPECT_EQ(w->rankType(), 5);
    EXPECT_EQ(text(*w, at + "txtKiller"), "") << "no killer yet";
    EXPECT_EQ(text(*w, at + "txtSelfRank"), "");
    EXPECT_EQ(text(*w, at + "list/content/item0/txtName"), "己");
    EXPECT_EQ(text(*w, at + "list/content/item0/txtRank"), "1");
    EXPECT_FALSE(shown(*w, at + "list/content/item0/imgMedal"));
    // The expected text goes through the same formatter, so this checks which value and pattern
    // the row uses, not the formatting itself.
    EXPECT_EQ(text(*w, at + "list/content/item0/txtValue"),
              game::gameTools::transDateFormat(1700000000000, "%Y-%m-%d %H:%M:%S"));
    // The list shrinks from five rows to one, so rows left over from the score ranking would be
    // found here.
    EXPECT_FALSE(w->root()->find(at + "list/content/item1")) << "one kill";

    ASSERT_TRUE(tap(*w, at + "btnClose"));
    run(0.5);
    ASSERT_TRUE(tap(*w, "btnRank"));
    answerRank(0, "王五");
    EXPECT_EQ(w->rankType(), 4) << "a reopened panel starts on the score ranking";
    // A rank of 0 is printed as a number; it is -1 that brings the unranked line.
    EXPECT_EQ(text(*w, at + "txtSelfRank"), "我的排名：0");
    ASSERT_TRUE(tap(*w, at + "tabKill"));
    EXPECT_EQ(text(*w, at + "txtKiller"), "最后击杀蛮王：王五");
}

// The window works out prices from its own base price and the counts in the reply. Item 1 starts
// with all 10 purchases left at 100, item 5 with none left, which is 200 raised by a fifth ten
// times: 1238.
TEST_F(FubenMainTest, ShopPricesFollowThePurchasesAndABuyChangesTheRowInPlace) {
    state(0);
    auto w = openMain();
    ASSERT_TRUE(tap(*w, "btnShop"));
    reply(1500, 6, [](host::ByteBuffer& b) {
        b.WriteShort(2);
        for (auto [id, left] : {std::pair{1, 10}, std::pair{5, 0}}) {
            b.WriteInt(id);
            b.WriteInt(1);  // the reply's price is not used
            b.WriteInt(left);
            b.WriteInt(10);
        }
    });
    const std::string at = "panelShop/nodeWindow/";
    ASSERT_TRUE(shown(*w, "panelShop"));
    EXPECT_EQ(text(*w, at + "txtPoints"), "当前商店积分：1000");
    EXPECT_EQ(text(*w, at + "list/content/item0/txtPrice"), "价格：100");
    EXPECT_EQ(text(*w, at + "list/content/item0/txtLeft"), "剩余兑换：10次");
    EXPECT_EQ(text(*w, at + "list/content/item1/txtPrice"), "价格：1238") << "the eleventh step of 200";
    // The row's name comes from the item configuration: shop entry 1 sells item 5511, so the two
    // ids must not be mixed up.
    const auto* item = game::dataConfigMgr::getItemConfig(5511);
    ASSERT_TRUE(item);
    EXPECT_EQ(text(*w, at + "list/content/item0/txtName"), game::lang(item->getInt("nameid")));

    ASSERT_TRUE(tap(*w, at + "list/content/item1/btnExchange")) << "sold out still asks the server";
    auto sent = net->findSent(1500, 7);
    ASSERT_TRUE(sent);
    host::ByteBuffer f = net->fields(*sent);
    EXPECT_EQ(f.ReadInt(), 5);
    allowError("9975");
    reply(1500, 7, {}, 9975);
    EXPECT_EQ(text(*w, at + "txtPoints"), "当前商店积分：1000") << "a refusal changes nothing";

    ASSERT_TRUE(tap(*w, at + "list/content/item0/btnExchange"));
    // The answer holds just the points left and the entry bought. The window itself lowers the
    // count from 10 to 9 and derives the new price, 100 × 1.2 = 120.
    reply(1500, 7, [](host::ByteBuffer& b) {
        b.WriteLong(900);
        b.WriteInt(1);
    });
    EXPECT_EQ(text(*w, at + "txtPoints"), "当前商店积分：900");
    EXPECT_EQ(text(*w, at + "list/content/item0/txtPrice"), "价格：120");
    EXPECT_EQ(text(*w, at + "list/content/item0/txtLeft"), "剩余兑换：9次");
    EXPECT_EQ(sentOf(1500, 6), 1u) << "no new shop request";
}

TEST_F(FubenMainTest, MainCityEntryStoresTheStateAndOpensTheWindow) {
    // The load steps have to run first, as the hook checked on the next line must be set before it
    // can be called.
    for (game::FrameworkLoadStep step : game::frameworkLoadSteps()) step();  // as the shipped client loads
    ASSERT_TRUE(game::mainCityHooks->openFuben);
    game::mainCityHooks->openFuben();
    // The hook sends the state request and waits: the window opens, and the state is stored, once
    // the reply has arrived.
    EXPECT_FALSE(isOpen("UIFubenMain"));
    answerState(1, 60);
    EXPECT_TRUE(isOpen("UIFubenMain"));
    ASSERT_TRUE(game::fubenData::getFubenData());
    EXPECT_EQ(game::fubenData::getFubenData()->state, 1);
}

}  // namespace
