// The two bars: the marquee's pace and order, the daily shop tip, the menu dots, the hub switch,
// the cross-server poll of the residence's bar, the top bar's amounts, glow and weekly VIP tip.

#include "mainCity/MainCityTestSupport.h"

#include "client/common/EventType.h"
#include "client/gameData/chat/chatData.h"
#include "client/common/eventManager.h"
#include "client/message/mainCity/mainCityMsgs.h"

namespace maincity {
namespace {

using game::UIMainCityBottom;
using game::UIMainCityTop;

// A window that hosts one bar, as the residence does with the argument true.
class HostWindow : public game::UIBase {
public:
    // The panel name is kept as a pointer, not copied, so it must outlive the window; the string
    // literals passed by the tests do.
    explicit HostWindow(const char* panel, bool residence) : panel_(panel), residence_(residence) {}
    void start(const game::OpenArgs&) override {
        // The mode is settled by the opening argument: true makes a residence bar, no argument a
        // main-city bar.
        bar = residence_ ? loadChildPanel(panel_, game::makeArgs(true)) : loadChildPanel(panel_);
    }
    // Empty until start has run, so it is read after the window has been opened.
    std::shared_ptr<game::UIBase> bar;

private:
    const char* panel_;
    bool residence_;
};

class MainCityBarsTest : public MainCityTest {
protected:
    // Registers a host window under the key, opens it, lets two frames pass and hands back the bar
    // inside it. The result is null when the host did not open or the bar is of another type.
    // Tests that need two bars side by side give each host a key of its own.
    template <class Bar>
    std::shared_ptr<Bar> openBar(const char* panel, bool residence, const char* key = "UIBarHost") {
        // The factory copies the panel pointer and the mode, because it may run after this call's
        // arguments are gone.
        game::UIConfig->add(key, {.resName = "uiProbe"},
                            [panel, residence] { return std::make_shared<HostWindow>(panel, residence); });
        auto host = std::dynamic_pointer_cast<HostWindow>(game::uiMgr->openUI(key, true));
        frames(2);
        hosts.push_back(host);
        return host ? std::dynamic_pointer_cast<Bar>(host->bar) : nullptr;
    }
    // Writes the reply as a 16-bit count, that many 32-bit states and one closing number; the
    // position in the list is what the tip rule looks at.
    void answerVipGifts(const std::vector<std::int32_t>& states) {
        reply(7600, 11, [&states](host::ByteBuffer& b) {
            b.WriteShort(static_cast<std::int16_t>(states.size()));
            for (std::int32_t s : states) b.WriteInt(s);
            b.WriteInt(1);
        });
    }
    // Shares ownership of the hosts for the length of the test. A failed opening leaves a null
    // entry, since the push comes before the check.
    std::vector<std::shared_ptr<HostWindow>> hosts;
};

// ---- marquee -----------------------------------------------------------------------------------

TEST_F(MainCityBarsTest, TheMarqueeWaitsFiveSecondsThenScrollsEachNoticeInTurnAtFiftyUnitsASecond) {
    // A reference to the chat store's own list: the notice appended near the end reaches the
    // running bar through it.
    auto& list = game::chatData->getZouMaDengChatMsgData();
    auto notice = [](const char* text) {
        game::p_chatMessage m;
        m.type = 3;
        m.text = text;
        return m;
    };
    // 280 units wide at the strip's font size 28: ten characters.
    list = {notice("一二三四五六七八九十"), notice("<color=#FF0000>第二条公告第二条公告</color>"),
            notice("第三条公告第三条公告")};
    auto bar = openBar<UIMainCityBottom>("UIMainCityBottom", false);
    ASSERT_TRUE(bar);
    // 4.9 s and then 0.2 s put the two checks on either side of the five-second wait.
    run(4.9);
    EXPECT_FALSE(shown(*bar, "nodeZouMaDeng")) << "nothing scrolls during the first 5 s";
    // The index counts the notices already started, so it is 0 during the wait, 1 while the first
    // scrolls and 4 after the late one begins.
    EXPECT_EQ(bar->marqueeIndex(), 0);
    run(0.2);
    ASSERT_TRUE(shown(*bar, "nodeZouMaDeng"));
    EXPECT_EQ(text(*bar, "nodeZouMaDeng/txtZouMaDeng"), "一二三四五六七八九十");
    EXPECT_EQ(bar->marqueeIndex(), 1);

    // (280 + 720) / 50 = 20 s from x 720 to x -280.
    run(10.0);
    // Ten seconds at 50 units cover 500. The tolerance of 10 units is 0.2 s of travel, enough for
    // the tenth of a second already scrolled before this run.
    EXPECT_NEAR(node(*bar, "nodeZouMaDeng/txtZouMaDeng")->position().x, 720.0f - 500.0f, 10.0f);
    EXPECT_EQ(bar->marqueeIndex(), 1) << "never two at once";
    // The first notice ends about 25 s after opening and this run stops at 25.3 s, so the second
    // has just begun. Its colour tags add no width, so it needs the same 20 s.
    run(10.2);
    EXPECT_EQ(bar->marqueeIndex(), 2);
    EXPECT_EQ(text(*bar, "nodeZouMaDeng/txtZouMaDeng"), "<color=#FF0000>第二条公告第二条公告</color>");
    run(20.2);
    EXPECT_EQ(text(*bar, "nodeZouMaDeng/txtZouMaDeng"), "第三条公告第三条公告");
    run(20.2);
    EXPECT_FALSE(shown(*bar, "nodeZouMaDeng")) << "the strip hides after the last";
    EXPECT_FALSE(bar->marqueeScrolling());

    list.push_back(notice("新公告"));
    // The five-second wait belongs to the opening: with the strip idle, a new notice appears
    // within these 0.2 s.
    run(0.2);
    EXPECT_TRUE(shown(*bar, "nodeZouMaDeng")) << "a later notice starts once the strip is idle";
    EXPECT_EQ(text(*bar, "nodeZouMaDeng/txtZouMaDeng"), "新公告");
    EXPECT_EQ(bar->marqueeIndex(), 4);
}

TEST_F(MainCityBarsTest, APreferredWidthCountsCharactersWithoutTags) {
    // Width is characters times font size: 10 * 28 = 280. In the next line the tags drop out and
    // a, b and c give 3 * 20 = 60, a Latin letter counting as much as a Chinese one.
    EXPECT_DOUBLE_EQ(game::mainCityRules::preferredWidth("一二三四五六七八九十", 28), 280.0);
    EXPECT_DOUBLE_EQ(game::mainCityRules::preferredWidth("<color=#FFDD56>ab</color>c", 20), 60.0);
}

// ---- shop tip ----------------------------------------------------------------------------------

TEST_F(MainCityBarsTest, TheDailyShopTipFillsOncePerCalendarDayInResidenceModeOnly) {
    // The key starts with the player's name, so the stamp belongs to one role.
    const std::string key = "测试官员_shop_tips";
    // Set before any bar opens, because the stamp is taken from this clock.
    game::gameDataManager->serverTime = at(9, 0);
    auto cityBar = openBar<UIMainCityBottom>("UIMainCityBottom", false, "UICityHost");
    ASSERT_TRUE(cityBar);
    EXPECT_FALSE(host::localStore->HasKey(key)) << "main-city mode shows no tip";

    auto bar = openBar<UIMainCityBottom>("UIMainCityBottom", true);
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->isHourse());
    EXPECT_EQ(host::localStore->GetString(key), std::to_string(static_cast<long long>(at(9, 0))));
    const std::string tip = text(*bar, "btnShopBubble/txtShopTips");
    // Either text may be drawn, so the test accepts both and later compares with the one it got.
    EXPECT_TRUE(tip == "联盟成员可以互相帮助。" || tip == "关卡中击败敌人可获得政绩。") << tip;
    EXPECT_TRUE(shown(*bar, "btnShopBubble"));

    // A second showing the same day keeps the stamp and the text.
    ASSERT_TRUE(tap(*bar, "btnShopBubble"));
    EXPECT_FALSE(shown(*bar, "btnShopBubble"));
    // The last second of the same day, almost fifteen hours later, still counts as shown.
    game::gameDataManager->serverTime = at(23, 59, 59);
    bar->start(game::makeArgs(true));
    EXPECT_EQ(host::localStore->GetString(key), std::to_string(static_cast<long long>(at(9, 0))));
    EXPECT_EQ(text(*bar, "btnShopBubble/txtShopTips"), tip);
    EXPECT_FALSE(shown(*bar, "btnShopBubble"));

    // The next calendar day writes it again.
    game::gameDataManager->serverTime = at(24, 0);
    bar->start(game::makeArgs(true));
    EXPECT_EQ(host::localStore->GetString(key), std::to_string(static_cast<long long>(at(24, 0))));
    EXPECT_TRUE(shown(*bar, "btnShopBubble"));
}

// A stored stamp that holds no time is dropped: the tip shows as on a new day and today's stamp
// takes its place.
TEST_F(MainCityBarsTest, AStoredShopTipStampThatHoldsNoTimeCountsAsNoShowing) {
    const std::string key = "测试官员_shop_tips";
    game::gameDataManager->serverTime = at(9, 0);
    auto bar = openBar<UIMainCityBottom>("UIMainCityBottom", true);
    ASSERT_TRUE(bar);
    const std::string today = std::to_string(static_cast<long long>(at(9, 0)));
    // Numbers far outside any date, values that are not finite, digits followed by letters and an
    // empty text must all be refused. "12abc" shows that reading just the leading digits would not
    // do.
    for (const char* stored : {"1e300", "-1e300", "nan", "inf", "12abc", ""}) {
        SCOPED_TRACE(stored);
        // Closes the bubble left by the previous round, or accepts that it is hidden, so that the
        // one seen below comes from this start.
        ASSERT_TRUE(tap(*bar, "btnShopBubble") || !shown(*bar, "btnShopBubble"));
        host::localStore->SetString(key, stored);
        bar->start(game::makeArgs(true));
        EXPECT_TRUE(shown(*bar, "btnShopBubble"));
        EXPECT_EQ(host::localStore->GetString(key), today);
        EXPECT_TRUE(log().contains(std::string("E local store: 测试官员_shop_tips holds no time (\"") +
                                   stored + "\"); the shop tip shows again"));
        // Leaves each round with its own log lines to search.
        log().clearCaptured();
    }
    // Today's stamp, read back, keeps the tip closed.
    ASSERT_TRUE(tap(*bar, "btnShopBubble"));
    bar->start(game::makeArgs(true));
    EXPECT_FALSE(shown(*bar, "btnShopBubble"));
}

// ---- dots --------------------------------------------------------------------------------------

TEST_F(MainCityBarsTest, TheDailyTaskDotShowsForAClaimableChestOrTask) {
    struct Case {
        const char* what;
        int activePoint;
        std::vector<std::int32_t> claimed;
        std::vector<game::p_dayTask> tasks;
        bool dot;
    };
    // Builds one task from the three values the dot depends on: which task, how far it has come
    // and whether its reward was taken.
    auto task = [](int sid, std::int64_t value, bool got) {
        game::p_dayTask t;
        t.sid = sid;
        t.value = value;
        t.getAward = got;
        return t;
    };
    // Each chest reached must also be claimed for the dot to stay off: at 30 points with only 10
    // claimed, chest 30 still lights it. Points of 9 fall short of the first chest. Task 1 at 11
    // is below its need, while task 2 at 12 meets its own.
    const std::vector<Case> cases = {
        {"nothing reached", 9, {}, {task(1, 11, false)}, false},
        {"chest 10 reached", 10, {}, {}, true},
        {"chests 10 and 30 reached, both claimed", 30, {10, 30}, {}, false},
        {"chest 30 reached, only 10 claimed", 30, {10}, {}, true},
        {"a task at its need", 0, {}, {task(2, 12, false)}, true},
        {"a task at its need, claimed", 0, {}, {task(2, 12, true)}, false},
        {"a task above its need in 64 bits", 0, {}, {task(1, 5'000'000'000LL, false)}, true},
    };
    auto bar = openBar<UIMainCityBottom>("UIMainCityBottom", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::sc_DayTask_GET_INFO data;
        data.activePoint = c.activePoint;
        data.getActivePointList = c.claimed;
        data.list = c.tasks;
        game::gameDataManager->playerInfo.feature<game::TaskState>().taskData = data;
        // The task data is replaced before the event, since the bar looks at it when the event
        // arrives. One bar runs through all the cases, so a dot has to go out again as well as
        // light up.
        game::eventMgr->broadcastEvent(game::EventType::Red_DayTask, false);
        EXPECT_EQ(shown(*bar, "btnTask/imgRed"), c.dot);
    }
}

TEST_F(MainCityBarsTest, TheMenuDotsFollowTheirModelsOnTheirEvents) {
    bool menkeRed = false;
    // The hook reads the local variable at each call, so changing the variable below is enough to
    // change the model's answer.
    game::mainCityHooks->menkeRed = [&menkeRed] { return menkeRed; };
    // Signed in at first, so the welfare dot starts dark and its later change can be seen.
    game::gameDataManager->playerInfo.signinToday = true;
    auto bar = openBar<UIMainCityBottom>("UIMainCityBottom", false);
    EXPECT_FALSE(shown(*bar, "btnMenke/imgRed"));
    EXPECT_FALSE(shown(*bar, "btnShop/imgRed"));
    EXPECT_FALSE(shown(*bar, "btnWelfare/imgRed"));
    menkeRed = true;
    // Each model changes first and its event follows; sent the other way round, the bar would read
    // the old state.
    game::eventMgr->broadcastEvent(game::EventType::Menke_LevelUp, false);
    EXPECT_TRUE(shown(*bar, "btnMenke/imgRed"));
    game::gameDataManager->isShopLiBaoRedDotTips = true;
    game::eventMgr->broadcastEvent(game::EventType::RefreshShop, false);
    EXPECT_TRUE(shown(*bar, "btnShop/imgRed"));
    game::gameDataManager->playerInfo.signinToday = false;  // a new day, not signed in
    game::eventMgr->broadcastEvent(game::EventType::Red_Achievement, false);
    EXPECT_TRUE(shown(*bar, "btnWelfare/imgRed"));
    EXPECT_EQ(text(*bar, "btnShop/txtName"),
              "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>VIP</outline></gradient>");
    EXPECT_EQ(text(*bar, "btnGongLue/txtName"), "游戏攻略");
}

TEST_F(MainCityBarsTest, TheChatLineShowsTheNewestLineAndFollowsNewMessages) {
    std::string line = "<color=#FFDD56>张三：</color>你好";
    int reloads = 0;
    // The line is returned by value from the captured variable, so a new text reaches the bar at
    // its next question, which the chat event sets off.
    game::mainCityHooks->currentShowMsgData = [&line] { return line; };
    game::mainCityHooks->getShieldPlayerData = [&reloads] { ++reloads; };
    auto bar = openBar<UIMainCityBottom>("UIMainCityBottom", false);
    // Opening the bar loads the list of blocked players once.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(text(*bar, "btnChat/txtChat"), "<color=#FFDD56>张三：</color>你好");
    line = "<color=#FFDD56>李四：</color>早";
    game::eventMgr->broadcastEvent(game::EventType::Broad_Chat, false);
    EXPECT_EQ(text(*bar, "btnChat/txtChat"), "<color=#FFDD56>李四：</color>早");
}

// ---- the hub switch ------------------------------------------------------------------------------

TEST_F(MainCityBarsTest, TheSwitchShowsTheEnterFaceInTheCityAndTheLeaveFaceInTheResidence) {
    auto city = openCity();
    auto bar = city->bottomBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(shown(*bar, "btnSwitch/imgRuFu"));
    EXPECT_FALSE(shown(*bar, "btnSwitch/imgChuFu"));
    // Forgets the windows opened so far, so the list below holds what the tap opened and nothing
    // else.
    opened->clear();
    ASSERT_TRUE(tap(*bar, "btnSwitch"));
    EXPECT_EQ(openedKeys(), std::vector<std::string>{"UIHouse"});
    EXPECT_FALSE(city->root()->activeSelf()) << "entering the residence hides the city";

    // Mounted in a plain host with the argument true, this bar shows the leaving face even though
    // the real residence window is not its parent.
    auto house = openBar<UIMainCityBottom>("UIMainCityBottom", true, "UIResidenceHost");
    EXPECT_TRUE(shown(*house, "btnSwitch/imgChuFu"));
    EXPECT_FALSE(shown(*house, "btnSwitch/imgRuFu"));
}

TEST_F(MainCityBarsTest, LeavingTheResidenceShowsTheCityAndDoesNothingWhileItIsHidden) {
    auto city = openCity();
    game::uiMgr->openUI("UIHouse", true);
    frames(2);
    // Hides the city by hand, as entering the residence would.
    city->root()->setActive(false);
    // Called on the class without a bar, so it must find the city and the residence through the
    // window manager.
    UIMainCityBottom::onClickChufu();
    EXPECT_TRUE(city->root()->activeSelf());
    auto residence = game::uiMgr->getUI("UIHouse");
    ASSERT_TRUE(residence);
    // The closed residence can still be looked up, which is why its state has to be read: that the
    // window exists does not mean it is showing.
    EXPECT_EQ(residence->uiState, game::EUIState::Close);

    city->root()->setActive(false);  // stands for any later change
    UIMainCityBottom::onClickChufu();
    EXPECT_FALSE(city->root()->activeSelf()) << "a hidden residence: nothing changes";
}

TEST_F(MainCityBarsTest, OnlyTheResidenceBarPollsTheCrossServerFlagEveryFiveSecondsOnceLoggedIn) {
    // A city bar is open next to the residence bar, so a count of one below also shows that the
    // city bar sends nothing.
    auto cityBar = openBar<UIMainCityBottom>("UIMainCityBottom", false, "UICityHost");
    auto bar = openBar<UIMainCityBottom>("UIMainCityBottom", true);
    run(1.0);
    EXPECT_EQ(sentOf(1400, 5), 0u) << "not before login";
    game::gameDataManager->isLoggedIn = true;
    // The first poll follows the login within two frames instead of waiting out a full interval.
    frames(2);
    ASSERT_EQ(sentOf(1400, 5), 1u);
    reply(1400, 5, [](host::ByteBuffer& b) { b.WriteBoolean(true); });
    EXPECT_TRUE(game::chatData->chatMsgData.kufuisopen);
    nlohmann::json state;
    game::chatData->toJson(state);
    EXPECT_EQ(state["chatMsgData"]["kufuisopen"], true) << "the chat table's own flag";
    game::chatData->initChatMsgData();
    EXPECT_FALSE(game::chatData->chatMsgData.kufuisopen) << "a new login starts closed";
    game::chatData->chatMsgData.kufuisopen = true;
    // The interval runs from the first request: at about 4.9 s there is still one, and 0.3 s more
    // passes the five seconds and brings the second.
    run(4.9);
    EXPECT_EQ(sentOf(1400, 5), 1u);
    run(0.3);
    EXPECT_EQ(sentOf(1400, 5), 2u);
}

// ---- top bar -------------------------------------------------------------------------------------

TEST_F(MainCityBarsTest, TheTopBarWritesAmountsInTheBigNumberForm) {
    game::PlayerInfo& p = game::gameDataManager->playerInfo;
    // One below a hundred million, the largest amount here written in full; the next value reaches
    // the limit and turns into 1亿. Decimals are cut after three places, not rounded: 123456789 is
    // 1.23456789亿 and shows 1.234, where rounding would give 1.235. Zeros at the end are dropped,
    // so 150000000 is 1.5亿.
    p.money = 99'999'999;
    p.soldier = 100'000'000;
    p.food = 123'456'789;
    p.gold = 150'000'000;
    // Over the hundred million this is 98765.43210123, cut to 98765.432; the amount needs 64 bits.
    p.power = 9'876'543'210'123LL;
    p.head = "head_3";
    p.vipLv = 2;
    auto top = openBar<UIMainCityTop>("UIMainCityTop", false);
    ASSERT_TRUE(top);
    EXPECT_EQ(text(*top, "nodeMoney/txtNum"), "99999999");
    EXPECT_EQ(text(*top, "nodeSoldier/txtNum"), "1亿");
    EXPECT_EQ(text(*top, "nodeFood/txtNum"), "1.234亿");
    EXPECT_EQ(text(*top, "nodeGold/txtNum"), "1.5亿");
    EXPECT_EQ(text(*top, "txtPower"), "98765.432亿");
    EXPECT_EQ(text(*top, "txtName"), "测试官员");
    EXPECT_EQ(text(*top, "txtOffice"), "县令");
    EXPECT_EQ(node(*top, "btnTouxiang/imgHead")->getComponent<engine::Image>()->sprite, "head_3");
    EXPECT_EQ(node(*top, "imgVip")->getComponent<engine::Image>()->sprite, "vip2");

    // A single unit over the limit lies beyond the third decimal and is cut away, leaving no
    // decimals at all.
    p.gold = 100'000'001;
    game::eventMgr->broadcastEvent(game::EventType::RefreshPlayerInfo, false);
    EXPECT_EQ(text(*top, "nodeGold/txtNum"), "1亿");
}

TEST_F(MainCityBarsTest, TheWeeklyVipGiftTipShowsForAnUnclaimedGiftFromVipOne) {
    struct Case {
        const char* what;
        int vip;
        std::vector<std::int32_t> states;
        bool tip;
    };
    // The VIP level is used as a position counted from 0, so level 3 reads the fourth entry and 0
    // there means unclaimed. A list of three has no such entry and shows no tip. Level 0 gets none
    // even when all entries are unclaimed.
    const std::vector<Case> cases = {
        {"VIP 0, unclaimed", 0, {0, 0, 0}, false},       {"VIP 3, entry 4 is 0", 3, {0, 1, 1, 0, 1}, true},
        {"VIP 3, entry 4 is 1", 3, {0, 1, 1, 1}, false}, {"VIP 3, a list of three", 3, {0, 0, 0}, false},
        {"VIP 1, unclaimed", 1, {1, 0}, true},
    };
    auto top = openBar<UIMainCityTop>("UIMainCityTop", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rule is tried on its own first, then through the bar, so a failure tells whether the
        // rule or the reply's handling is wrong.
        EXPECT_EQ(UIMainCityTop::showsWeekGiftTip(c.vip, c.states), c.tip);
        game::gameDataManager->playerInfo.vipLv = c.vip;
        // Asks for the states unless a query is already out. In the first round the one sent on
        // opening still waits, and the answer below goes to it.
        game::eventMgr->broadcastEvent(game::EventType::RefreshSWeekAward, false);
        answerVipGifts(c.states);
        EXPECT_EQ(shown(*top, "btnAddYuanbao/imgWeekTip"), c.tip);
    }
    // A refused query keeps the tip as it was.
    game::gameDataManager->playerInfo.vipLv = 1;
    game::eventMgr->broadcastEvent(game::EventType::RefreshSWeekAward, false);
    answerVipGifts({1, 0});
    game::eventMgr->broadcastEvent(game::EventType::RefreshSWeekAward, false);
    // Result 3 with no body: the bar must not read states from it.
    reply(7600, 11, {}, 3);
    EXPECT_TRUE(shown(*top, "btnAddYuanbao/imgWeekTip"));
}

TEST_F(MainCityBarsTest, ThePromotionGlowShowsWhenReadyBelowTheTopOffice) {
    auto top = openBar<UIMainCityTop>("UIMainCityTop", false);
    game::GameDataManager& store = game::gameDataManager.get();
    // Grade 18 is the top office, where being ready no longer counts. The glowing case comes
    // first, so the two after it have to put the glow out.
    for (auto [grade, valid, glow] :
         std::vector<std::tuple<int, bool, bool>>{{17, true, true}, {18, true, false}, {17, false, false}}) {
        SCOPED_TRACE(grade);
        store.playerInfo.grade = grade;
        store.levelUpValid = valid;
        game::eventMgr->broadcastEvent(game::EventType::RefreshPlayerUpgrade, false);
        EXPECT_EQ(shown(*top, "btnTouxiang/imgGlow"), glow);
    }
}

// Each bar asks for itself, one request at a time: a level-up raises three refresh events at
// once, and the request already out answers them all.
TEST_F(MainCityBarsTest, EachLivingTopBarAsksForTheWeeklyGiftsOnceWhileItsQueryIsOut) {
    // Taken before the bars open, because the checks below count requests from here.
    const std::size_t before = sentOf(7600, 11);
    auto first = openBar<UIMainCityTop>("UIMainCityTop", false, "UITopA");
    auto second = openBar<UIMainCityTop>("UIMainCityTop", true, "UITopB");
    ASSERT_EQ(sentOf(7600, 11), before + 2) << "one opening query a bar";
    auto levelUp = [] {
        for (auto e : {game::EventType::RefreshPlayerInfo, game::EventType::RefreshPlayerUpgrade,
                       game::EventType::RefreshSWeekAward})
            game::eventMgr->broadcastEvent(e, false);
    };
    // Three events reaching two bars would make six requests if the waiting ones did not hold them
    // back.
    levelUp();
    EXPECT_EQ(sentOf(7600, 11), before + 2) << "both queries are still out";
    answerVipGifts({0, 0});  // the second bar's
    levelUp();
    EXPECT_EQ(sentOf(7600, 11), before + 3) << "only the answered bar asks again";
    // A refusal frees the bar just as an answer does. The first bar's opening query stays
    // unanswered throughout, so the four requests are two on opening, one after the answer and one
    // after the refusal.
    reply(7600, 11, {}, 3);  // refused
    levelUp();
    EXPECT_EQ(sentOf(7600, 11), before + 4) << "a refused query does not stop the next";
}

TEST_F(MainCityBarsTest, WithRechargeOffTheAddGoldButtonHidesAndARoutedCallOnlyToasts) {
    // Set before the bar opens, since the button's state is checked straight after.
    game::gameDataManager->isShielRecharge = true;
    auto top = openBar<UIMainCityTop>("UIMainCityTop", false);
    EXPECT_FALSE(shown(*top, "btnAddYuanbao"));
    opened->clear();
    // The hidden button cannot be tapped, but this call reaches the action without it, so the
    // action checks the switch itself and opens no window.
    UIMainCityTop::onClickAddYuanbao();
    EXPECT_EQ(toasts(), std::vector<std::string>{"功能暂未开启"});
    EXPECT_TRUE(opened->empty());
}

TEST_F(MainCityBarsTest, TheShopReplyHidesTheBubbleOnlyOfTheBarThatAsked) {
    auto bar = openBar<UIMainCityBottom>("UIMainCityBottom", true);
    ASSERT_TRUE(shown(*bar, "btnShopBubble"));
    // With no bar behind the request, its reply still opens the shop but has no bubble to hide.
    UIMainCityBottom::onClickShop();  // routed: no bar
    reply(7800, 1, [](host::ByteBuffer& b) { b.WriteShort(0); });
    EXPECT_TRUE(shown(*bar, "btnShopBubble"));
    ASSERT_TRUE(tap(*bar, "btnShop"));
    reply(7800, 1, [](host::ByteBuffer& b) { b.WriteShort(0); });
    EXPECT_FALSE(shown(*bar, "btnShopBubble"));
    // Both requests opened the shop, so the difference between them lies in the bubble alone.
    EXPECT_EQ(openedKeys(), (std::vector<std::string>{"UIShangcheng", "UIShangcheng"}));
}

}  // namespace
}  // namespace maincity
