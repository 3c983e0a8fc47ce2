// The server war window on its shipped prefab, with two servers and five players: the tips over
// the state and the qualification, the award period's description panel on the personal tab, the
// arena entry of war 1302, unranked ranks, both award tabs over the claim states 0 to 5, the
// window's own view of the detail beside the stored reply, the claim heading, the countdown
// written once a second and the chat line's one history ask at a time.
#include "chat/ChatTestSupport.h"
#include "estate/EstateTestSupport.h"
#include "juedi/JuediTestSupport.h"
#include "yamen/YamenTestSupport.h"

#include "client/common/systemOpen.h"
#include "client/gameData/chat/activityChatHistory.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/yamen/yamenData.h"
#include "client/message/activity/activityPushMsgs.h"
#include "client/message/kuafu/serverRankMsgs.h"
#include "client/ui/Activities/kfZhengba/UIKuaFuZhengBa.h"

namespace {

constexpr std::int64_t kWarDb = 9'007'199'254'740'997LL;
constexpr const char* kDescPanel = "panelDesc";

game::p_serverrank_player warPlayer(std::int64_t id, const char* name, std::int32_t area,
                                    std::int64_t value) {
    game::p_serverrank_player p;
    p.id = id;
    p.name = name;
    p.serverid = 10 + area;
    p.areaid = area;
    p.value = value;
    return p;
}

game::p_serverrank_server warServer(std::int32_t area, std::int64_t value) {
    game::p_serverrank_server s;
    s.areaid = area;
    s.value = value;
    return s;
}

// Two servers (the own is area 1) and five players.
game::sc_Activity_ServerWarInfo warDetail(std::int16_t qualified = 1, bool scored = true) {
    game::sc_Activity_ServerWarInfo d;
    d.id = kWarDb;
    d.rank = 4;
    d.value = 7'670'000'000LL;
    d.serverid = 1;
    d.serverrank = 2;
    d.servervalue = scored ? 52'500'000'000LL : 0;
    d.state = 1;
    d.qualified = qualified;
    d.playerList = {
        warPlayer(101, "上官婉儿", 2, 8'600'000'000LL), warPlayer(102, "司马青云", 1, 8'290'000'000LL),
        warPlayer(103, "东方白", 2, 7'980'000'000LL), warPlayer(104, "慕容复", 1, 7'670'000'000LL),
        warPlayer(105, "欧阳锋", 2, 7'360'000'000LL)};
    d.serverList = {warServer(2, scored ? 61'000'000'000LL : 0), warServer(1, scored ? 52'500'000'000LL : 0)};
    return d;
}

class ServerWarWindow : public estatetest::WindowTest {
protected:
    ServerWarWindow() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/kfzhengba/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        for (const char* key : {"UIKuaFuYaMen", "UIActivityChat", "UIHuoDongPlayerInfo"}) record(key);
        game::gameDataManager->playerInfo.name = "慕容复";
        // The arena's gate counts the retainers held, as the shipped client wires it.
        game::systemOpenCounts->retainers = [] { return game::menkeData->getCount(); };
        net->clearSent();
    }

    static void listWar(std::int16_t state, double countdown = 3725.6) {
        game::p_rank_activity e;
        e.sid = 1302;
        e.startTime = 1'798'243'200'000LL;
        e.accountTime = 1'798'848'000'000LL;
        e.endTime = 1'799'020'800'000LL;
        e.curState = state;
        e.countdown = countdown;
        game::activityStore->activityData.serverActivityList = {e};
    }
    static game::sc_Activity_ServerWarInfo* stored() {
        return game::activityStore->details.get<game::sc_Activity_ServerWarInfo>(
            game::DetailSlot::kfZhengBaActivityData);
    }

    std::shared_ptr<game::UIKuaFuZhengBa> openWar(std::int16_t state,
                                                  const game::sc_Activity_ServerWarInfo& d,
                                                  std::int32_t sid = 1302) {
        listWar(state);
        game::activityStore->details.set(game::DetailSlot::kfZhengBaActivityData, d);
        return open<game::UIKuaFuZhengBa>("UIKuaFuZhengBa", game::makeArgs(sid));
    }

    static void stepTo(std::int32_t state, std::int32_t countdown = 600) {
        game::sc_broadcast_sendActivityStep p;
        game::p_activity_step s;
        s.sid = 1302;
        s.step = state;
        s.countdown = countdown;
        p.serverrankstep = {s};
        game::message_sc_broadcast_sendActivityStep_callBack(p);
    }

    // Answers the award list (42) with the two claim states.
    void answerTiers(std::int16_t playerstate, std::int16_t serverstate) {
        reply(1800, 42, juedi::awardsReply(playerstate, serverstate, {{1, 1, 13}, {2, 3, 12}}, {{1, 1, 15}}));
        frame();
    }

    std::string lastToast() {
        const std::vector<std::string> t = toasts();
        return t.empty() ? std::string() : t.back();
    }
};

TEST_F(ServerWarWindow, TipsFollowTheStateAndTheQualification) {
    struct Case {
        const char* name;
        std::int16_t state;
        std::int16_t qualified;
        bool scored;
        const char* tip1;
        const char* tip2;
        bool ticketToast;
        bool asksTiers;
    };
    const Case cases[] = {
        {"running, not qualified", 1, 0, true, "本服未获得参赛资格", "活动结束后可查看各服排名与奖励", false,
         false},
        {"running, qualified", 1, 1, true, "本服已获得参赛资格", "进入衙门挑战他服官员，为本服赢取积分",
         false, false},
        {"running, by ticket", 1, 2, true, "本服已获得参赛资格", "进入衙门挑战他服官员，为本服赢取积分", true,
         false},
        {"awards, scored", 2, 1, true, "跨服争霸已结束，恭喜2服夺得头名", "奖励已发放，请在活动详情中领取",
         false, true},
        {"awards, nobody scored", 2, 1, false, "本次活动没有区服获得积分", "请在活动详情中查看奖励", false,
         true},
        {"settling", 5, 1, true, "活动已结束，返利发放中", "", false, false},
    };
    for (const Case& c : cases) {
        const std::size_t toastsBefore = toasts().size();
        auto w = openWar(c.state, warDetail(c.qualified, c.scored));
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(text(*w, "nodeWindow/txtTip1"), c.tip1) << c.name;
        EXPECT_EQ(text(*w, "nodeWindow/txtTip2"), c.tip2) << c.name;
        EXPECT_EQ(toasts().size(), toastsBefore + (c.ticketToast ? 1 : 0)) << c.name;
        if (c.ticketToast) {
            EXPECT_EQ(lastToast(), "已消耗参赛令，获得本次参赛资格");
        }
        EXPECT_EQ(sentOf(1800, 42), c.asksTiers ? 1u : 0u) << c.name;
        // A step push that keeps the state binds again: no second ticket toast.
        stepTo(c.state);
        frame();
        EXPECT_EQ(toasts().size(), toastsBefore + (c.ticketToast ? 1 : 0)) << c.name;
        close("UIKuaFuZhengBa");
        net->clearSent();
    }
}

TEST_F(ServerWarWindow, TheAwardPeriodOpensTheDetailsOnThePersonalTabAfterEveryBinding) {
    auto w = openWar(2, warDetail());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(shown(*w, kDescPanel)) << "nothing shows before the tiers arrive";
    answerTiers(2, 2);
    EXPECT_TRUE(shown(*w, kDescPanel));
    EXPECT_EQ(w->awardType(), 0);
    EXPECT_TRUE(shown(*w, "panelDesc/nodePersonal"));
    // The player looks at the server tab; a step push (state still 2) and a ranking reply each
    // bring the panel back on the personal tab.
    ASSERT_TRUE(tap(*w, "panelDesc/tabs/tabServer"));
    EXPECT_EQ(w->awardType(), 1);
    stepTo(2);
    answerTiers(2, 2);
    EXPECT_EQ(w->awardType(), 0);
    ASSERT_TRUE(tap(*w, "panelDesc/tabs/tabServer"));
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeServer/btnAll"));
    reply(1800, 46, juedi::serverRankReply(1, {{2, 61'000'000'000LL}, {1, 52'500'000'000LL}}));
    answerTiers(2, 2);
    EXPECT_EQ(w->awardType(), 0);
    EXPECT_EQ(sentOf(1800, 42), 3u);
}

TEST_F(ServerWarWindow, TheArenaIsEnteredOnlyFromWar1302WhileItRuns) {
    // Shown only for 1302 in state 1; a step into settling hides it.
    for (const auto& [sid, state, shownArena] : std::vector<std::tuple<std::int32_t, std::int16_t, bool>>{
             {1302, 1, true}, {1302, 5, false}, {1303, 1, false}}) {
        auto w = openWar(state, warDetail(), sid);
        if (sid != 1302) game::activityStore->activityData.serverActivityList[0].sid = sid;
        w->bindMainPanel();
        EXPECT_EQ(shown(*w, "nodeWindow/btnArena"), shownArena) << sid << " " << state;
        close("UIKuaFuZhengBa");
    }
    auto w = openWar(1, warDetail(0));
    stepTo(5);
    EXPECT_FALSE(shown(*w, "nodeWindow/btnArena"));
    stepTo(1);
    ASSERT_TRUE(shown(*w, "nodeWindow/btnArena"));

    // Not qualified: the toast, nothing sent.
    ASSERT_TRUE(tap(*w, "nodeWindow/btnArena"));
    EXPECT_EQ(lastToast(), "未获得参赛资格，无法进入跨服衙门");
    EXPECT_EQ(sentOf(2600, 1), 0u);
    close("UIKuaFuZhengBa");

    // Qualified with nine retainers: the feature's own toast, nothing sent.
    ownRetainers(std::vector<std::int64_t>(9, 100));
    w = openWar(1, warDetail(1));
    ASSERT_TRUE(tap(*w, "nodeWindow/btnArena"));
    EXPECT_EQ(lastToast(), "拥有10位门客后开启");
    EXPECT_EQ(sentOf(2600, 1), 0u);

    // Ten retainers: the arena's info is asked for with the war's database id, stored, and the
    // arena opens in place of this window.
    ownRetainers(std::vector<std::int64_t>(10, 100));
    ASSERT_TRUE(tap(*w, "nodeWindow/btnArena"));
    ASSERT_EQ(sentOf(2600, 1), 1u);
    host::ByteBuffer sent = net->fields(net->sentCount() - 1);
    EXPECT_EQ(sent.ReadLong(), kWarDb);
    EXPECT_TRUE(isOpen("UIKuaFuZhengBa")) << "open until the reply";
    reply(2600, 1, [](host::ByteBuffer& b) {
        for (std::int32_t v : {0, 3, 0}) b.WriteInt(v);
        yamen::FightInfo f;
        f.maxLife = 4321;
        yamen::writeFightInfo(b, f);
        for (int i = 0; i < 3; ++i) b.WriteShort(0);  // additions, opponent, defenders
    });
    run(0.5);
    EXPECT_EQ(game::kuaFuYamenData->getYamenData().myFightInfo.maxLife, 4321);
    const game::OpenArgs* args = lastOpened("UIKuaFuYaMen");
    ASSERT_NE(args, nullptr);
    ASSERT_EQ(args->size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>(args->at(0)), 1302);
    EXPECT_EQ(std::any_cast<std::int64_t>(args->at(1)), kWarDb);
    EXPECT_FALSE(isOpen("UIKuaFuZhengBa"));
}

TEST_F(ServerWarWindow, UnrankedRanksReadNotRanked) {
    game::sc_Activity_ServerWarInfo d = warDetail();
    d.rank = -1;
    d.serverrank = -1;
    auto w = openWar(1, d);
    EXPECT_EQ(text(*w, "nodeWindow/nodePlayer/nodeOwn/txtRank"), "未上榜");
    EXPECT_EQ(text(*w, "nodeWindow/nodeServer/nodeOwn/txtRank"), "未上榜");
    EXPECT_EQ(text(*w, "nodeWindow/nodeServer/nodeOwn/txtServer"), "1服");
    ASSERT_TRUE(tap(*w, "nodeWindow/btnDesc"));
    answerTiers(0, 2);
    EXPECT_EQ(text(*w, "panelDesc/txtRank"), "个人排行：未上榜");
    ASSERT_TRUE(tap(*w, "panelDesc/tabs/tabServer"));
    EXPECT_EQ(text(*w, "panelDesc/txtResult"), "区服排行: 未上榜");
    // The player ranking's own line: a rank not above 0 reads not ranked, 3 reads 3.
    ASSERT_TRUE(tap(*w, "panelDesc/tabs/tabPersonal"));
    for (const auto& [rank, line] : std::vector<std::pair<std::int32_t, std::string>>{
             {0, "我的排名：未上榜"}, {-1, "我的排名：未上榜"}, {3, "我的排名：3"}}) {
        ASSERT_TRUE(tap(*w, "panelDesc/btnRank"));
        reply(1800, 45, [r = rank](host::ByteBuffer& b) {
            b.WriteInt(r);
            b.WriteLong(0);
            b.WriteInt(1);
            b.WriteShort(0);
        });
        frame();
        EXPECT_EQ(text(*w, "panelRank/txtMyRank"), line) << rank;
    }
    // The server ranking's own line.
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeServer/btnAll"));
    reply(1800, 46, juedi::serverRankReply(1, {}));  // rank 1 written by the helper
    frame();
    EXPECT_EQ(text(*w, "panelServerRank/txtMyRank"), "我的区服排名：<color=#85cd69>1</color>");
}

TEST_F(ServerWarWindow, BothTabsFollowTheClaimStates) {
    struct Case {
        std::int16_t state;
        bool get, grey, got, rankLine;
        const char* personalHint;
        const char* serverResult;
    };
    // Qualification 1; the server rank 2.
    const Case cases[] = {
        {0, false, true, false, true, "", "暂无区服排名"},
        {1, false, true, false, true, "", "本服未上榜"},
        {2, true, false, false, true, "", "区服排行: 第2名"},
        {3, false, false, true, false, "", "区服排行: 第2名"},
        {4, false, false, false, false, "未参与本次活动，使用可获得参赛资格", ""},
        {5, false, true, false, true, "", "区服排行: 第2名"},
    };
    auto w = openWar(1, warDetail());
    for (const Case& c : cases) {
        ASSERT_TRUE(tap(*w, "nodeWindow/btnDesc"));
        answerTiers(c.state, c.state);
        const int s = c.state;
        EXPECT_EQ(shown(*w, "panelDesc/btnGet"), c.get) << s;
        EXPECT_EQ(shown(*w, "panelDesc/btnGrey"), c.grey) << s;
        EXPECT_EQ(shown(*w, "panelDesc/imgGot"), c.got) << s;
        EXPECT_EQ(shown(*w, "panelDesc/txtRank"), c.rankLine) << s;
        if (c.rankLine) {
            EXPECT_EQ(text(*w, "panelDesc/txtRank"), "个人排行：4") << s;
        }
        EXPECT_EQ(text(*w, "panelDesc/txtHint"), c.personalHint) << s;
        EXPECT_EQ(text(*w, "panelDesc/txtResult"), "") << s;
        EXPECT_EQ(shown(*w, "panelDesc/tabs/tabPersonal/imgRed"), s == 2) << s;
        EXPECT_TRUE(shown(*w, "panelDesc/btnRank")) << s;

        ASSERT_TRUE(tap(*w, "panelDesc/tabs/tabServer"));
        const bool serverGrey = s == 0 || s == 1 || s == 4 || s == 5;
        EXPECT_EQ(shown(*w, "panelDesc/btnGet"), c.get) << s;
        EXPECT_EQ(shown(*w, "panelDesc/btnGrey"), serverGrey) << s;
        EXPECT_EQ(shown(*w, "panelDesc/imgGot"), c.got) << s;
        EXPECT_EQ(text(*w, "panelDesc/txtResult"), c.serverResult) << s;
        EXPECT_EQ(text(*w, "panelDesc/txtRank"), "") << s;
        EXPECT_FALSE(shown(*w, "panelDesc/btnRank")) << s;
        // The grey button asks for nothing.
        if (serverGrey) {
            tap(*w, "panelDesc/btnGrey");
            EXPECT_EQ(sentOf(1800, 44), 0u) << s;
        }
    }
    // Tiers: single ranks and spans on each tab.
    ASSERT_TRUE(tap(*w, "panelDesc/tabs/tabPersonal"));
    EXPECT_EQ(text(*w, "panelDesc/nodePersonal/scroll/content/tier1/txtTitle"), "第1名");
    EXPECT_EQ(text(*w, "panelDesc/nodePersonal/scroll/content/tier2/txtTitle"), "第2-3名");
    EXPECT_EQ(text(*w, "panelDesc/nodeServer/scroll/content/tier1/txtTitle"), "第1名");
    // A qualification of 0 leaves the server tab of state 4 with the not-ranked line.
    close("UIKuaFuZhengBa");
    w = openWar(1, warDetail(0));
    ASSERT_TRUE(tap(*w, "nodeWindow/btnDesc"));
    answerTiers(4, 4);
    ASSERT_TRUE(tap(*w, "panelDesc/tabs/tabServer"));
    EXPECT_EQ(text(*w, "panelDesc/txtResult"), "暂无区服排名");
}

// The window works on its own copy of the detail: the ranking replies refresh its leading rows
// without leaving an empty place, and the server tab puts the description dot out, while the
// stored reply stays as received.
TEST_F(ServerWarWindow, TheWindowKeepsItsViewAndTheStoredReplyAsReceived) {
    auto w = openWar(1, warDetail());
    EXPECT_TRUE(shown(*w, "nodeWindow/btnDesc/imgRed"));
    ASSERT_TRUE(tap(*w, "nodeWindow/btnDesc"));
    answerTiers(0, 0);
    ASSERT_TRUE(tap(*w, "panelDesc/tabs/tabServer"));
    EXPECT_FALSE(shown(*w, "nodeWindow/btnDesc/imgRed"));
    stepTo(1);
    EXPECT_FALSE(shown(*w, "nodeWindow/btnDesc/imgRed")) << "out for this opening";
    EXPECT_EQ(stored()->state, 1);

    // A player ranking of two rows: the view holds those two, no empty third place.
    ASSERT_TRUE(tap(*w, "panelDesc/tabs/tabPersonal"));
    ASSERT_TRUE(tap(*w, "panelDesc/btnRank"));
    reply(
        1800, 45,
        juedi::playerRankReply({{201, "谢晓峰", 2, 9'100'000'000LL}, {202, "萧十一郎", 1, 9'000'000'000LL}}));
    frame();
    ASSERT_EQ(w->shownPlayers().size(), 2u);
    EXPECT_EQ(w->shownPlayers()[0].name, "谢晓峰");
    EXPECT_EQ(w->shownPlayers()[1].name, "萧十一郎");
    const auto rows = test::probeCells(*w, "nodeWindow/nodePlayer/list");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(test::probeText(*w, "txtName", rows[0]), "<color=red>谢晓峰</color>");
    EXPECT_EQ(test::probeText(*w, "txtName", rows[1]), "萧十一郎");
    // The ranking panel colours the own server's rows.
    const auto rankRows = test::probeCells(*w, "panelRank/list");
    ASSERT_EQ(rankRows.size(), 2u);
    EXPECT_EQ(test::probeText(*w, "txtName", rankRows[1]), "<color=#71C0EEFF>萧十一郎</color>");

    // Five rows: the leading three replaced, the view's rows after them kept.
    ASSERT_TRUE(tap(*w, "panelDesc/btnRank"));
    reply(
        1800, 45,
        juedi::playerRankReply({{301, "甲", 1, 9}, {302, "乙", 2, 8}, {303, "丙", 1, 7}, {304, "丁", 2, 6}}));
    frame();
    ASSERT_EQ(w->shownPlayers().size(), 3u) << "the view had two rows";

    // The server ranking of one row: the view holds one server.
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeServer/btnAll"));
    reply(1800, 46, juedi::serverRankReply(1, {{1, 70'000'000'000LL}}));
    frame();
    ASSERT_EQ(w->shownServers().size(), 1u);
    EXPECT_EQ(test::probeCells(*w, "nodeWindow/nodeServer/list").size(), 1u);

    const game::sc_Activity_ServerWarInfo* d = stored();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->playerList.size(), 5u);
    EXPECT_EQ(d->playerList[0].name, "上官婉儿");
    EXPECT_EQ(d->playerList[2].name, "东方白");
    ASSERT_EQ(d->serverList.size(), 2u);
    EXPECT_EQ(d->serverList[0].areaid, 2);
    EXPECT_EQ(d->state, 1);
}

TEST_F(ServerWarWindow, AClaimNamesTheRankItWasGivenOn) {
    struct Case {
        int tab;
        std::int32_t replyRank;
        const char* heading;
    };
    const Case cases[] = {
        {0, 7, "恭喜您获得个人排行第7名"},
        {0, 0, "恭喜您获得个人排行第4名"},  // none in the reply: the own rank
        {1, 2, "恭喜您的区服获得第2名"},
    };
    for (const Case& c : cases) {
        auto w = openWar(1, warDetail());
        ASSERT_TRUE(tap(*w, "nodeWindow/btnDesc"));
        answerTiers(2, 2);
        if (c.tab == 1) {
            ASSERT_TRUE(tap(*w, "panelDesc/tabs/tabServer"));
        }
        ASSERT_TRUE(tap(*w, "panelDesc/btnGet"));
        reply(1800, 44, [&](host::ByteBuffer& b) {
            estatetest::writeAward(b, 5000, 0, {1001, 2});
            b.WriteInt(c.replyRank);
        });
        frame();
        EXPECT_TRUE(shown(*w, "panelGet")) << c.heading;
        EXPECT_EQ(text(*w, "panelGet/txtTitle"), c.heading);
        EXPECT_EQ(node(*w, "panelGet/nodeAwards")->childCount(), 2u) << "the money and the item";
        // The claimed tab: the tag, no buttons, no red dots.
        EXPECT_TRUE(shown(*w, "panelDesc/imgGot")) << c.heading;
        EXPECT_FALSE(shown(*w, "panelDesc/btnGet")) << c.heading;
        EXPECT_FALSE(
            shown(*w, c.tab == 0 ? "panelDesc/tabs/tabPersonal/imgRed" : "panelDesc/tabs/tabServer/imgRed"));
        if (c.tab == 0) {
            EXPECT_FALSE(shown(*w, "panelDesc/txtRank"));
        }
        if (c.tab == 1) {
            EXPECT_EQ(text(*w, "panelDesc/txtResult"), "区服排行: 第2名");
        }
        EXPECT_TRUE(shown(*w, "nodeWindow/btnDesc/imgRed") || c.tab == 1) << "the description dot stays";
        close("UIKuaFuZhengBa");
    }
}

TEST_F(ServerWarWindow, TheCountdownIsWrittenOnlyWhenItsSecondChanges) {
    auto w = openWar(1, warDetail());
    game::p_rank_activity& e = game::activityStore->activityData.serverActivityList[0];
    e.countdown = 100.9;
    frame(0.001);
    EXPECT_EQ(text(*w, "nodeWindow/txtCountdown"), "<color=#85CD69FF>距离结算：00:01:40</color>");
    node(*w, "nodeWindow/txtCountdown")->getComponent<engine::Text>()->text = "kept";
    e.countdown = 100.4;
    frame(0.001);
    EXPECT_EQ(text(*w, "nodeWindow/txtCountdown"), "kept") << "the same second is not written again";
    e.countdown = 99.8;
    frame(0.001);
    EXPECT_EQ(text(*w, "nodeWindow/txtCountdown"), "<color=#85CD69FF>距离结算：00:01:39</color>");
    // A state change within the same second writes the line.
    e.curState = 2;
    frame(0.001);
    EXPECT_EQ(text(*w, "nodeWindow/txtCountdown"), "<color=#85CD69FF>领奖剩余：00:01:39</color>");
    e.curState = 3;
    frame(0.001);
    EXPECT_EQ(text(*w, "nodeWindow/txtCountdown"), "<color=red>该活动已结束</color>");
    // Run out: 00:00:00 until a push changes the state; 50 hours read 50:00:00.
    e.curState = 5;
    e.countdown = -3;
    frame(0.001);
    EXPECT_EQ(text(*w, "nodeWindow/txtCountdown"), "<color=#85CD69FF>结算中：00:00:00</color>");
    e.countdown = 180'000.5;
    frame(0.001);
    EXPECT_EQ(text(*w, "nodeWindow/txtCountdown"), "<color=#85CD69FF>结算中：50:00:00</color>");
}

TEST_F(ServerWarWindow, TheChatLineAsksAnEmptyChannelsHistoryOneAskAtATime) {
    game::gameDataManager->serverTime = 1'700'000'000.0;
    game::chatData->initChatMsgData();
    auto w = openWar(1, warDetail());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(sentOf(7200, 5), 1u) << "the war's channel is empty";
    host::ByteBuffer ask = net->fields(*net->findSent(7200, 5));
    EXPECT_EQ(ask.ReadLong(), kWarDb);
    EXPECT_EQ(ask.ReadLong(), 1'700'000'000'000LL) << "a new channel: the server clock in ms";

    // Pushes of another activity's chat look at the war's channel again; the ask is still out.
    for (int i = 0; i < 10'000; ++i) {
        host::ByteBuffer b = test::FakeNetwork::pushHead(30001);
        chat::Line{.type = 101, .sendTime = 1'700'000'000'000LL + i, .text = "别处", .activityDbId = 77}
            .write(b);
        net->deliverNow(b);
    }
    EXPECT_EQ(sentOf(7200, 5), 1u);
    EXPECT_EQ(text(*w, "nodeWindow/nodeChat/txtChat"), "");

    // A refused page shows nothing; the next push asks again, and its page's newest line shows.
    reply(7200, 5, {}, 17);
    EXPECT_EQ(text(*w, "nodeWindow/nodeChat/txtChat"), "");
    host::ByteBuffer again = test::FakeNetwork::pushHead(30001);
    chat::Line{.type = 101, .text = "又一处", .activityDbId = 77}.write(again);
    net->deliverNow(again);
    ASSERT_EQ(sentOf(7200, 5), 2u);
    reply(
        7200, 5,
        chat::page(
            {chat::Line{.type = 101, .sendTime = 1'699'000'000'000LL, .text = "先到", .activityDbId = kWarDb},
             chat::Line{
                 .type = 101, .sendTime = 1'699'000'100'000LL, .text = "两服同台", .activityDbId = kWarDb}}));
    EXPECT_EQ(text(*w, "nodeWindow/nodeChat/txtChat"), "两服同台");
    // With lines held, a push shows the newest without asking.
    host::ByteBuffer own = test::FakeNetwork::pushHead(30001);
    chat::Line{.type = 101, .sendTime = 1'700'000'100'000LL, .text = "本服必胜", .activityDbId = kWarDb}
        .write(own);
    net->deliverNow(own);
    EXPECT_EQ(text(*w, "nodeWindow/nodeChat/txtChat"), "本服必胜");
    EXPECT_EQ(sentOf(7200, 5), 2u);
}

}  // namespace
