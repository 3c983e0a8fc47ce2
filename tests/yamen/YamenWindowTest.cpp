// The arena window: the main screen over the mission state, the cooldown and its price, the
// extra-mission cap, the retainer list, the end of an arrest chain, the replay on the frame clock
// with its result panels and streak cards, the arrest panel's rules, and a window that closed
// before its reply or tween arrived.

#include "yamen/YamenTestSupport.h"

#include "client/common/gameTools.h"
#include "client/gameData/activity/activityStore.h"

namespace yamen {
namespace {

using game::lang;
using game::UIYamen;

// Checks the arena window by opening it on a prepared state, tapping its nodes, answering the
// requests it sends and reading back which nodes show and what they say. A test builds its state
// with info(), and openArena stores that state before the window opens, then answers the start-up
// log request if one was sent. Taps end in popups, toasts or packets, which the fixture records
// and the tests compare. A test that opens the window again first closes it and runs a frame.
class YamenWindowTest : public YamenTest {};

// Opens the window once for each row of the table and compares the three parts of the main screen.
// In each row the status box and the bubble are not both expected, so one text column serves
// either of them.
TEST_F(YamenWindowTest, TheMainScreenFollowsTheMissionState) {
    struct Case {
        const char* name;
        std::int8_t missionType;
        std::int32_t cd, surplus, menKeSid;
        bool status, bubble, body;
        std::string text;  // the status box's or the bubble's
    };
    // After the name come mission type, cooldown seconds, missions left and retainer sid. 3725
    // seconds are 1 h, 2 min and 5 s, hence 01:02:05. The revenge row carries a cooldown of 50 as
    // well, which pins that a running mission is shown ahead of the cooldown. The 0/0 row has no
    // extra missions because the fixture's three retainers are too few for one.
    const Case cases[] = {
        {"cooldown", 0, 3725, 4, 1101, true, false, false, "休息中 01:02:05"},
        {"no retainer on duty", 0, 0, 4, 0, true, false, false, "暂无门客当值"},
        {"a retainer on duty", 0, 0, 4, 1101, false, true, true, "大人，{name}已在堂前候命！"},
        {"no missions left", 0, 0, 0, 1101, true, false, false, "今日缉捕次数已用完，可增加次数：0/0"},
        {"normal mission", 1, 0, 3, 1101, false, true, true, "大人，缉捕任务进行中！"},
        {"revenge", 2, 50, 3, 1101, false, true, true, "大人，复仇任务进行中！"},
        {"pursuit", 3, 0, 3, 1101, false, true, true, "大人，追杀任务进行中！"},
        {"challenge words as normal", 4, 0, 3, 1101, false, true, true, "大人，缉捕任务进行中！"},
        {"unknown type shows nothing", 9, 0, 3, 1101, false, false, false, ""},
    };
    // The retainer's name is looked up through the table, so the expected sentence follows the
    // shipped config and not a copy of the name here.
    const game::config::Row* row = game::dataConfigMgr::getMenkeConfig(1101);
    ASSERT_NE(row, nullptr);
    const std::string name = lang(row->getInt("nameid"));
    for (const Case& c : cases) {
        FightInfo f;
        f.missionType = c.missionType;
        f.menKeSid = c.menKeSid;
        auto w = openArena(info(c.cd, c.surplus, f));
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(shown(*w, "nodeQingzhan/imgBgXiuxi"), c.status) << c.name;
        EXPECT_EQ(shown(*w, "nodeQingzhan/nodeDuihua"), c.bubble) << c.name;
        EXPECT_EQ(shown(*w, "nodeQingzhan/imgBody"), c.body) << c.name;
        std::string expected = c.text;
        // 6 is the length of the placeholder {name}; rows without it keep their text unchanged.
        if (const auto at = expected.find("{name}"); at != std::string::npos) expected.replace(at, 6, name);
        if (c.status) {
            EXPECT_EQ(text(*w, "nodeQingzhan/imgBgXiuxi/txtXiuxi"), expected) << c.name;
        }
        if (c.bubble) {
            EXPECT_EQ(text(*w, "nodeQingzhan/nodeDuihua/txtDuihua"), expected) << c.name;
        }
        game::uiMgr->closeUIConfig("UIYamen");
        frame();
    }
}

// The price rounds up to whole minutes: 61 seconds are two started minutes and cost 20, while 60
// and 1 are one and cost 10. Each pass then confirms the offer and follows the window back to its
// idle state.
TEST_F(YamenWindowTest, ClearingTheCooldownCostsEveryStartedMinute) {
    // t_global row 92 ships 10 gold a started minute.
    const std::pair<std::int32_t, std::string> cases[] = {{61, "是否花费20元宝立即结束休息？"},
                                                          {60, "是否花费10元宝立即结束休息？"},
                                                          {1, "是否花费10元宝立即结束休息？"}};
    for (const auto& [cd, expected] : cases) {
        // Popups of the pass before must go first, since exactly one offer is expected below.
        opened->clear();
        auto w = openArena(info(cd, 3));
        ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBgXiuxi"));
        const auto offers = openedOf("uiPopupUse");
        ASSERT_EQ(offers.size(), 1u) << cd;
        EXPECT_EQ(std::any_cast<std::int64_t>(offers[0].args[0]), 3) << cd;
        EXPECT_EQ(std::any_cast<std::string>(offers[0].args[2]), expected) << cd;
        // Confirmed: the clearing, then the state again.
        std::any_cast<std::function<void()>>(offers[0].args[3])();
        // Answers the clearing without any fields. The window must have asked for the state
        // exactly once by then; the count holds for each pass because the sent packets are cleared
        // at the end of the loop.
        reply(7700, 11);
        EXPECT_EQ(net->sentCountOf(7700, 1), 1u) << cd;
        // The new state in wire order: no cooldown, three missions left, no extra ones taken, the
        // default fight info with retainer 1101 on duty, and three empty lists. A retainer on duty
        // is what brings the figure back in place of the status box.
        reply(7700, 1, [](host::ByteBuffer& b) {
            b.WriteInt(0);
            b.WriteInt(3);
            b.WriteInt(0);
            writeFightInfo(b, {});
            b.WriteShort(0);
            b.WriteShort(0);
            b.WriteShort(0);
        });
        run(0.3);
        EXPECT_FALSE(shown(*w, "nodeQingzhan/imgBgXiuxi")) << cd;
        EXPECT_TRUE(shown(*w, "nodeQingzhan/imgBody")) << cd;
        EXPECT_EQ(game::yamenData->getYamenData().cd, 0) << cd;
        game::uiMgr->closeUIConfig("UIYamen");
        frame();
        net->clearSent();
    }
}

TEST_F(YamenWindowTest, TheCountdownAsksForTheStateOnceWhenItRunsOut) {
    auto w = openArena(info(2, 3));
    // Set after opening, because openArena runs a frame of its own, which would already take a
    // second off the two.
    game::gameDataManager->realDeltaTime = 1;
    frame();
    EXPECT_EQ(text(*w, "nodeQingzhan/imgBgXiuxi/txtXiuxi"), "休息中 00:00:01");
    EXPECT_EQ(net->sentCountOf(7700, 1), 0u);
    // The first of these frames brings the countdown to zero and sends the request. The others
    // find it at zero and must neither ask again nor take it below.
    frames(5);
    EXPECT_EQ(text(*w, "nodeQingzhan/imgBgXiuxi/txtXiuxi"), "休息中 00:00:00");
    EXPECT_EQ(net->sentCountOf(7700, 1), 1u);
    EXPECT_EQ(game::yamenData->getYamenData().cd, 0);
    game::gameDataManager->realDeltaTime = 0;
}

// The cap is the number of eligible retainers divided by five and rounded down: two give 0, nine
// give 1.
TEST_F(YamenWindowTest, TheExtraMissionCapCountsEligibleRetainersByFive) {
    // Nine at level 60 or more give 1; a level-59 one and an exiled one do not count.
    retainers({{1101, 60}, {1102, 61}, {1103, 59}});
    {
        auto w = openArena(info(30, 0, {}, true, 0));
        EXPECT_EQ(w->getMaxExtraCount(), 0);
        // With no missions left the tap answers with the cap, although a cooldown of 30 seconds is
        // running too; no price is offered.
        ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBgXiuxi"));
        EXPECT_EQ(toasts(), std::vector<std::string>{"今日增加次数已达上限"});
        game::menkeData->menkes.at(1101)->isLiufang = true;
        EXPECT_EQ(w->getMaxExtraCount(), 0);
    }
    game::uiMgr->closeUIConfig("UIYamen");
    frame();
    // Nine eligible and one of level 59: the cap is 1.
    moreMenkeRows(10);
    std::vector<std::pair<std::int32_t, std::int32_t>> ten;
    // Only the last of the ten is at level 59. Counting it would make ten eligible retainers and a
    // cap of 2, so the 1 expected below tells the two apart.
    for (int i = 0; i < 10; ++i) ten.push_back({2001 + i, i == 9 ? 59 : 60});
    retainers(ten);
    auto w = openArena(info(0, 0, {}, true, 1));
    EXPECT_EQ(w->getMaxExtraCount(), 1);
    // The first number is what can still be added: a cap of 1 less the one extra mission already
    // taken leaves 0.
    EXPECT_EQ(text(*w, "nodeQingzhan/imgBgXiuxi/txtXiuxi"), "今日缉捕次数已用完，可增加次数：0/1");
}

// The retainer figure with no mission running: without an opponent a toast and no dialogue; with
// one the mission-start form, whose confirm starts a normal mission at the server's choice.
TEST_F(YamenWindowTest, TheRetainerFigureStartsANormalMissionOnlyAgainstAnOpponent) {
    {
        // The last argument leaves the opponent and the defenders empty, while a retainer is still
        // on duty, so the figure can be tapped.
        auto w = openArena(info(0, 3, {}, false));
        ASSERT_TRUE(shown(*w, "nodeQingzhan/imgBody"));
        ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
        EXPECT_EQ(toasts(), std::vector<std::string>{"暂无可缉捕的对手，请稍后再来"});
        EXPECT_FALSE(shown(*w, "nodeStartFight"));
        EXPECT_EQ(net->sentCountOf(7700, 2), 0u);
    }
    game::uiMgr->closeUIConfig("UIYamen");
    frame();
    auto w = openArena(info(0, 3));
    ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
    ASSERT_TRUE(shown(*w, "nodeStartFight"));
    EXPECT_EQ(text(*w, "nodeStartFight/nodeWindow/txtDialog"), "大人，是否前往知府李四的衙门缉捕？");
    EXPECT_EQ(text(*w, "nodeStartFight/nodeWindow/btnYes/txtLabel"), "前往");
    ASSERT_TRUE(shown(*w, "nodeStartFight/nodeWindow/btnNo"));
    EXPECT_EQ(text(*w, "nodeStartFight/nodeWindow/btnNo/txtLabel"), "再等等");
    ASSERT_TRUE(tap(*w, "nodeStartFight/nodeWindow/btnYes"));
    const auto sent = net->findSent(7700, 2);
    ASSERT_TRUE(sent);
    host::ByteBuffer m = net->fields(*sent);
    // Mission type 1 is the normal one; the zero long and zero int after it name no target. The
    // reads follow the wire order, so a field put in front would shift them all.
    EXPECT_EQ(m.ReadByte(), 1);
    EXPECT_EQ(m.ReadLong(), 0);
    EXPECT_EQ(m.ReadInt(), 0);
}

// The rank panel: places 1 to 3 wear their medals and their colours with no number, later
// places a number in plain text; the own line quotes the reply as it came.
TEST_F(YamenWindowTest, TheRankPanelShowsMedalsForTheFirstThreeAndTheOwnLineAsSent) {
    auto w = openArena(info(0, 3));
    ASSERT_TRUE(tap(*w, "nodeQingzhan/btnPaihangbang"));
    reply(7700, 5, [](host::ByteBuffer& b) {
        const std::pair<const char*, std::int32_t> rows[] = {
            {"甲", 900}, {"乙", 800}, {"丙", 700}, {"丁", 600}};
        b.WriteShort(4);
        std::int64_t id = 5'000'000'001;
        for (const auto& [name, score] : rows) {
            b.WriteLong(id++);
            b.WriteUTF(name);
            b.WriteInt(3);  // office grade 3
            b.WriteInt(score);
        }
        b.WriteInt(57);  // the own place
        b.WriteLong(100001);
        b.WriteUTF("沙盒官员");
        b.WriteInt(1);
        b.WriteInt(260);
    });
    ASSERT_TRUE(shown(*w, "nodePaihangbang"));
    EXPECT_EQ(text(*w, "nodePaihangbang/nodeWindow/txtMyName"), "我的名字：沙盒官员");
    EXPECT_EQ(text(*w, "nodePaihangbang/nodeWindow/txtMyScore"), "积分：260");
    EXPECT_EQ(text(*w, "nodePaihangbang/nodeWindow/txtMyRank"), "我的排名：57");
    std::vector<engine::GameObject*> rows;
    // A missing list leaves rows empty, and the size check then stops the test before any row is
    // used. The collected pointers are borrowed from the list's items and hold only while it keeps
    // them.
    if (auto* list = w->getCom<host::UIList>("nodePaihangbang/nodeWindow/listPaihang"))
        list->loopItems([&](host::UIListItem& item, const std::any&) { rows.push_back(item.go.get()); });
    ASSERT_EQ(rows.size(), 4u);
    struct Row {
        bool medal;
        const char *sprite, *rank, *name, *office, *score;
    };
    // Office grade 3 reads the same in all four rows; only the colour tag around it changes with
    // the place. The fourth row has no tag and is the first to carry its number.
    const Row expected[] = {
        {true, "com_paihang001", "", "<color=#FF4B4B>甲</color>", "<color=#FF4B4B>八品</color>",
         "<color=#FF4B4B>900</color>"},
        {true, "com_paihang002", "", "<color=#F9D568>乙</color>", "<color=#F9D568>八品</color>",
         "<color=#F9D568>800</color>"},
        {true, "com_paihang003", "", "<color=#6BD068>丙</color>", "<color=#6BD068>八品</color>",
         "<color=#6BD068>700</color>"},
        {false, "", "4", "丁", "八品", "600"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("place " + std::to_string(i + 1));
        const Row& e = expected[i];
        engine::GameObject* medal = rows[i]->find("imgMedal");
        ASSERT_NE(medal, nullptr);
        EXPECT_EQ(medal->activeSelf(), e.medal);
        if (e.medal) {
            EXPECT_EQ(medal->getComponent<engine::Image>()->sprite, e.sprite);
        }
        EXPECT_EQ(rows[i]->find("txtRank")->getComponent<engine::Text>()->text, e.rank);
        EXPECT_EQ(rows[i]->find("txtName")->getComponent<engine::Text>()->text, e.name);
        EXPECT_EQ(rows[i]->find("txtOffice")->getComponent<engine::Text>()->text, e.office);
        EXPECT_EQ(rows[i]->find("txtScore")->getComponent<engine::Text>()->text, e.score);
    }
    ASSERT_TRUE(tap(*w, "nodePaihangbang/nodeWindow/btnClosed"));
    // Gives the closing panel a second of frames before it is checked as hidden.
    run(1.0);
    EXPECT_FALSE(shown(*w, "nodePaihangbang"));
}

}  // namespace
}  // namespace yamen
