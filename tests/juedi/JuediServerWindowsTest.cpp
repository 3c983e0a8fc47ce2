// The contest's server windows and targets on their shipped prefabs: the own server's standing,
// personal and server lines, self row and members, its newest log line, countdown and buttons; the
// enemy server's grey rule decided at opening and its fight road; the targets' fight and trace
// refusals, the lookup before a pursuit, and the arena's options.
#include "estate/EstateTestSupport.h"
#include "juedi/JuediTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/gameData/house/houseData.h"
#include "client/message/profile/profileMsgs.h"
#include "client/ui/Activities/juedi/UIJuediEnemyServerInfo.h"
#include "client/ui/Activities/juedi/UIJuediMyServerInfo.h"
#include "client/ui/Activities/juedi/UIJuediTargets.h"
#include "client/ui/Activities/juedi/juediWindows.h"
#include "platform/host/LocalStore.h"

namespace {

constexpr std::int64_t kMe = 9'007'199'254'740'993LL;  // beyond a double's 53 bits
// One below kMe, and exactly 2^53. Converted to double, both ids become the same number, so code
// comparing them that way would take the neighbour for the player.
constexpr std::int64_t kNeighbour = 9'007'199'254'740'992LL;
constexpr double kTen = 1'771'495'200;  // 2026-02-19 10:00 UTC
// 3,660 seconds before kTen, the last minute in which fighting is still closed.
constexpr double kEightFiftyNine = 1'771'491'540;
// 3,600 seconds before kTen, the first moment at which fighting is open.
constexpr double kNine = 1'771'491'600;
constexpr const char* kMemberList = "nodeWindow/list";

// Builds one list entry as the wire would deliver it. The score is passed with its band still on,
// since taking the band off is the window's work.
game::p_juedi_player member(std::int64_t id, const char* name, std::int32_t rank, std::int64_t score,
                            bool eliminate = false) {
    game::p_juedi_player p;
    p.playerID = id;
    p.name = name;
    p.rank = rank;
    p.score = score;
    p.head = "head_nan02";
    p.eliminate = eliminate;
    return p;
}

// The own server's members as the wire brings them (band-offset scores): the cut is 500.
std::vector<game::p_juedi_player> ownMembers(bool meOut = false) {
    // The windows show a score without its multiples of 100,000,000, so 300,000,900 reads 900 and
    // 100,000,120 reads 120. The ranks cover a medal, the cut itself, one past the cut and an
    // eliminated member. The order is deliberately not by rank, and the player's own entry has to
    // stay at index 1, where tests erase it and read its row.
    return {member(kNeighbour, "近邻", 1, 300'000'900), member(kMe, "自己", 500, 100'000'120, meOut),
            member(7, "七号", 501, 200'000'050), member(8, "八号", 4, 120, true)};
}

// Each test plays the server: the code under test sends a request, reply feeds the answer in, and
// run or frame lets the windows catch up. Windows named to record are checked through the
// arguments they were opened with, read back by lastOpened. City data has to be loaded before a
// server's window is opened, because the window takes its server from that list.
class JuediServerWindows : public estatetest::WindowTest {
protected:
    // The player is kMe on server 11, one hour into the contest, and the device's clock reads
    // 10:00, when fighting is open. A test that needs another moment changes only the clock or the
    // countdown.
    JuediServerWindows() {
        juedi::useContestBundles();
        for (const char* key : {"UIMenkeTips", "UIJuediPreview", "UIJuediYamenWrap", "UIJuediYamenFightLog",
                                "UIHuoDongPlayerInfo"})
            record(key);
        game::gameDataManager->playerInfo.id = kMe;
        game::gameDataManager->playerInfo.serverId = 11;
        // kStartMs is in milliseconds while serverTime counts seconds, hence the division before
        // the hour is added.
        game::gameDataManager->serverTime = static_cast<double>(juedi::kStartMs) / 1000 + 3600;
        // With no offset the wall-clock constants read as 08:59, 09:00 and 10:00 whatever time
        // zone the machine is in.
        engine::frameClock->setUtcOffset(0);
        engine::frameClock->setWallClock(kTen);
        game::juediData->init();
        game::installJuediOpeners();
        juedi::listContest(juedi::kStartMs);
        // The local store is kept in memory, so nothing one test saves can reach another or the
        // disk.
        host::localStore->openInMemory();
        // Comes last, so that requests sent during the set-up do not count in a test's own tally.
        net->clearSent();
    }

    // The cities load: areas 3, 1 (the own server 11, 1200 of 1500 living) and 2 (none living).
    void loadCities(const juedi::Cities& c = {}) {
        // The request goes out first so that the reply has a load to answer.
        game::juediData->loadCities();
        reply(3100, 21, juedi::citiesReply(c));
    }

    // A city load answered and the server's window opened with it, as the map does.
    template <class W>
    std::shared_ptr<W> openServer(std::int32_t serverID, std::vector<game::p_juedi_player> players,
                                  std::int32_t mySort = 500, std::int32_t serverSort = 2) {
        // The callback runs when the reply below arrives. It looks the server up in the loaded
        // cities and opens the own or the enemy window accordingly; for an id that is not in the
        // list nothing opens, and the caller gets null.
        game::juediData->loadCity(serverID, [serverID](const game::sc_JuediGetCityInfo& city) {
            for (const game::JuediCity& s : game::juediData->servers)
                if (s.serverID == serverID)
                    game::uiMgr->openUIWith(s.isMyServer ? "UIJuediMyServerInfo" : "UIJuediEnemyServerInfo",
                                            true, game::JuediServerInfoArgs{s, city});
        });
        // The fields go out in the decoder's order: a long, the player's place, the server's
        // place, then a 16-bit count followed by that many entries.
        reply(3100, 22, [=](host::ByteBuffer& b) {
            b.WriteLong(0);
            b.WriteInt(mySort);
            b.WriteInt(serverSort);
            b.WriteShort(static_cast<std::int16_t>(players.size()));
            for (const game::p_juedi_player& p : players) game::wire::write(b, p);
        });
        run(0.3);
        // The window's name follows from W, and the cast gives null if it is not open, which is
        // why each test asserts on the result.
        return std::dynamic_pointer_cast<W>(game::uiMgr->findWindow(
            std::is_same_v<W, game::UIJuediMyServerInfo> ? "UIJuediMyServerInfo" : "UIJuediEnemyServerInfo"));
    }

    // Opens the targets directly for server 13, without going through the enemy window. The id is
    // spelled as std::int32_t because arguments held in a std::any can be taken out only under
    // their exact type.
    std::shared_ptr<game::UIJuediTargets> openTargets(std::vector<game::p_juedi_player> enemies) {
        game::uiMgr->openUIWith("UIJuediTargets", true, std::int32_t{13}, std::move(enemies));
        run(0.3);
        return std::dynamic_pointer_cast<game::UIJuediTargets>(game::uiMgr->findWindow("UIJuediTargets"));
    }

    // Gives an empty string when no toast was shown, so a comparison with the expected text fails
    // instead of reading past an empty list.
    std::string lastToast() {
        const std::vector<std::string> t = toasts();
        return t.empty() ? std::string() : t.back();
    }
    // A row that does not exist yields a marker text, so the test fails with a readable message
    // rather than an index out of range.
    std::string cell(game::UIBase& w, std::size_t row, const std::string& path) {
        const auto cells = test::probeCells(w, kMemberList);
        return row < cells.size() ? test::probeCellText(cells[row], path) : std::string("<no row>");
    }
    // False both for a row that does not exist and for a tap that was not taken.
    bool tapRow(game::UIBase& w, std::size_t row, const std::string& path) {
        const auto cells = test::probeCells(w, kMemberList);
        return row < cells.size() && test::probeTap(w, path, cells[row]);
    }
    // The arena's parameter is the third argument of its window. Null covers every way of not
    // having one: never opened, too few arguments, another type in that place, or an empty
    // optional.
    const game::JuediYamenParam* arenaParam() const {
        const game::OpenArgs* args = lastOpened("UIJuediYamenWrap");
        if (!args || args->size() < 3) return nullptr;
        const auto* p = std::any_cast<std::optional<game::JuediYamenParam>>(&args->at(2));
        return p && *p ? &**p : nullptr;
    }
    // Answers a pending look-up. The server and id are echoed first, since tests compare them with
    // the stored target; a result other than 0 turns the answer into a refusal.
    void answerLookup(std::int32_t server, std::int64_t id, int result = 0) {
        reply(
            3100, 8,
            [=](host::ByteBuffer& b) {
                b.WriteInt(server);
                b.WriteLong(id);
                b.WriteUTF("巡按赵六");
                b.WriteUTF("head_3");
                for (std::int32_t v : {6, 5}) b.WriteInt(v);
                b.WriteLong(8'800'000'000);
                b.WriteInt(0);
                b.WriteUTF("");
                for (std::int32_t v : {-1, 410, 25}) b.WriteInt(v);
            },
            result);
    }
};

TEST_F(JuediServerWindows, TheMapsOwnCityOpensTheOwnWindowWithItsStandingAndMembers) {
    // Enters through the hook the openers registered for activity 1310, the way the icon does, and
    // then answers the requests for cities, awards and arena info before the map is looked for.
    game::houseHooks->activityById.at(1310)(game::ActivityIconEntry{1310});
    reply(3100, 21, juedi::citiesReply());
    reply(1800, 42, juedi::awardsReply(0, 0));
    reply(3100, 1, juedi::yamenInfoReply(0));
    frame();
    auto map = game::uiMgr->findWindow("UIJuedi");
    ASSERT_NE(map, nullptr);
    // Areas ascending: the own server (area 1) is the first city.
    ASSERT_TRUE(tap(*map, "nodeWindow/nodeMapView/nodeMap/city1/imgLive1"));
    reply(3100, 21, juedi::citiesReply());
    auto w = openServer<game::UIJuediMyServerInfo>(11, ownMembers());
    ASSERT_NE(w, nullptr);
    // The request has to name the server's id, 11, and not its area, 1.
    EXPECT_EQ(net->fields(*net->findSent(3100, 22)).ReadInt(), 11);

    EXPECT_EQ(text(*w, "nodeWindow/txtServerRankTitle"), "区服排行");
    EXPECT_EQ(text(*w, "nodeWindow/txtServerStatusTitle"), "区服状态");
    EXPECT_EQ(text(*w, "nodeWindow/txtNameHead"), "名称");
    EXPECT_EQ(text(*w, "nodeWindow/txtRound"), "本轮淘汰线：第500名");
    EXPECT_EQ(text(*w, "nodeWindow/txtServerName"), "1服 11");
    // Second place, taken from the city reply, out of the three cities that were loaded.
    EXPECT_EQ(text(*w, "nodeWindow/txtServerRank"), "2/3");
    // Living members out of living plus eliminated ones.
    EXPECT_EQ(text(*w, "nodeWindow/txtServerStatus"), "1200/1500");
    EXPECT_EQ(text(*w, "nodeWindow/txtTip"), "本服尚有官员存活，继续努力！");
    EXPECT_EQ(text(*w, "nodeWindow/txtServerRankLine"), "区服排名：<color=#85cd69>2</color>");
    EXPECT_TRUE(shown(*w, "nodeWindow/btnAccessLog"));
    EXPECT_EQ(text(*w, "nodeWindow/btnAccessLog/txt"), "来访记录");

    // Members in the reply's order, scores without their band: medals for 1 to 3, the cut green,
    // one past it red, an eliminated member grey with "0(score)".
    ASSERT_EQ(test::probeCells(*w, kMemberList).size(), 4u);
    const auto first = test::probeCells(*w, kMemberList)[0];
    EXPECT_TRUE(first->find("imgMedal")->activeInHierarchy());
    EXPECT_EQ(first->find("imgMedal")->getComponent<engine::Image>()->sprite, "com_paihang001");
    EXPECT_FALSE(first->find("txtRank")->activeInHierarchy());
    EXPECT_EQ(cell(*w, 0, "txtName"), "<color=#85cd69>近邻</color>");
    EXPECT_EQ(cell(*w, 0, "txtScore"), "<color=#85cd69>900</color>");
    EXPECT_EQ(cell(*w, 1, "txtRank"), "<color=#85cd69>500</color>");
    EXPECT_EQ(cell(*w, 2, "txtRank"), "<color=#ff4b4b>501</color>");
    EXPECT_EQ(cell(*w, 2, "txtScore"), "<color=#ff4b4b>50</color>");
    // Rank 4 is the first one without a medal, so its number is shown instead.
    EXPECT_FALSE(test::probeCells(*w, kMemberList)[3]->find("imgMedal")->activeInHierarchy());
    EXPECT_EQ(cell(*w, 3, "txtRank"), "<color=#c3c3c3>4</color>");
    EXPECT_EQ(cell(*w, 3, "txtScore"), "<color=#c3c3c3>0(120)</color>");

    // The own row at the bottom repeats the entry found by the player's id. With the neighbour's
    // id only one lower, picking the wrong entry would show the name 近邻 here.
    EXPECT_EQ(text(*w, "nodeWindow/nodeSelf/txtRank"), "<color=#85cd69>500</color>");
    EXPECT_EQ(text(*w, "nodeWindow/nodeSelf/txtName"), "<color=#85cd69>自己</color>");
    EXPECT_EQ(text(*w, "nodeWindow/nodeSelf/txtScore"), "<color=#85cd69>120</color>");
}

// Each case opens the window anew with one circumstance changed. The personal line takes its
// number from the reply's own place and not from the list: in the eliminated case the list says
// 500 while the line reads 501.
TEST_F(JuediServerWindows, ThePersonalLinesFollowTheOwnEntryTakingPartEliminationAndTheCut) {
    struct Case {
        const char* name;
        std::int16_t qualified;
        bool listed, meOut;
        std::int32_t mySort;
        const char* desc;
        const char* personal;
        bool accessLog;
    } cases[] = {
        {"at the cut", 1, true, false, 500, "每轮结束时排名在淘汰线内即可晋级下一轮",
         "我的排名：<color=#85cd69>500</color>", true},
        {"one past the cut", 1, true, false, 501, "每轮结束时排名在淘汰线内即可晋级下一轮",
         "我的排名：<color=#ff4b4b>501</color>", true},
        {"eliminated", 1, true, true, 501, "大人已被淘汰，可继续关注本服的战况",
         "淘汰时排名：<color=#ff4b4b>501</color>", true},
        {"not taking part", 0, true, false, 500, "每轮结束时排名在淘汰线内即可晋级下一轮",
         "大人，您未参与本次活动！", false},
        {"not listed", 1, false, false, 500, "", "大人不在本服的参赛名单中", true},
    };
    // The checks common to all cases come first; the two special states of the own row follow
    // under their own conditions.
    for (const Case& k : cases) {
        juedi::Cities c;
        c.qualified = k.qualified;
        loadCities(c);
        std::vector<game::p_juedi_player> players = ownMembers(k.meOut);
        // Removes the player's own entry, which ownMembers keeps at index 1, and leaves the other
        // three.
        if (!k.listed) players.erase(players.begin() + 1);
        auto w = openServer<game::UIJuediMyServerInfo>(11, players, k.mySort);
        ASSERT_NE(w, nullptr) << k.name;
        EXPECT_EQ(text(*w, "nodeWindow/txtDesc"), k.desc) << k.name;
        EXPECT_EQ(text(*w, "nodeWindow/txtMyRank"), k.personal) << k.name;
        EXPECT_EQ(shown(*w, "nodeWindow/btnAccessLog"), k.accessLog) << k.name;
        // The server lines and the members do not depend on the own entry.
        EXPECT_EQ(text(*w, "nodeWindow/txtServerRankLine"), "区服排名：<color=#85cd69>2</color>") << k.name;
        EXPECT_EQ(test::probeCells(*w, kMemberList).size(), players.size()) << k.name;
        // Without an own entry there is nothing to fill the bottom row with, so its medal and rank
        // are hidden and its texts are blanked instead of keeping prefab text.
        if (!k.listed) {
            for (const char* hidden : {"nodeWindow/nodeSelf/imgMedal", "nodeWindow/nodeSelf/txtRank"})
                EXPECT_FALSE(shown(*w, hidden)) << k.name << " " << hidden;
            EXPECT_EQ(text(*w, "nodeWindow/nodeSelf/txtName"), "") << k.name;
            EXPECT_EQ(text(*w, "nodeWindow/nodeSelf/txtScore"), "") << k.name;
        }
        if (k.meOut) {
            // The self row reads "0" where the list row reads "0(120)".
            EXPECT_EQ(text(*w, "nodeWindow/nodeSelf/txtScore"), "<color=#c3c3c3>0</color>") << k.name;
            EXPECT_EQ(cell(*w, 1, "txtScore"), "<color=#c3c3c3>0(120)</color>") << k.name;
        }
        // Closed so that the next case opens a new window from its own data.
        close("UIJuediMyServerInfo");
    }
}

TEST_F(JuediServerWindows, AnOwnServerWithoutLivingMembersShowsItsRankInRed) {
    juedi::Cities c;
    // An entry holds the server, its area, the living, the eliminated and the worst rank. The own
    // server has 0 living of 1500, and with two cities in all its place reads 2/2.
    c.cities = {{11, 1, 0, 1500, 0}, {13, 3, 900, 100, 650}};
    loadCities(c);
    auto w = openServer<game::UIJuediMyServerInfo>(11, ownMembers(true), 501, 2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(*w, "nodeWindow/txtTip"), "本服官员已全部被淘汰");
    // The place is 2, as in the tests where it is green, so the red comes from the lack of living
    // members and not from the rank.
    EXPECT_EQ(text(*w, "nodeWindow/txtServerRankLine"), "区服排名：<color=#ff4b4b>2</color>");
    EXPECT_EQ(text(*w, "nodeWindow/txtServerStatus"), "0/1500");
    EXPECT_EQ(text(*w, "nodeWindow/txtServerRank"), "2/2");
}

// The log line is followed through its stages: blank before the first reply, then the newest row,
// then rows brought by loads the window did not start, then blank again. The countdown is checked
// at its start, just before its end and after it.
TEST_F(JuediServerWindows, TheOwnWindowsNewestLogLineFollowsEveryLogLoadAndTheCountdownEverySecond) {
    loadCities();
    auto w = openServer<game::UIJuediMyServerInfo>(11, ownMembers());
    ASSERT_NE(w, nullptr);
    // Opening the window sends exactly one log request of its own, which the next reply answers.
    ASSERT_EQ(sentOf(3100, 6), 1u);
    EXPECT_EQ(text(*w, "nodeWindow/nodeLog/txtName"), "");
    // Of the two rows the one with time 300 is shown over the one with 100. Its true flag picks
    // the sentence for all retainers captured, with 3 as the count.
    reply(3100, 6,
          juedi::serverLogReply({{"甲", 1101, false, 1, 100, "乙"}, {"丙", 1101, true, 3, 300, "丁"}}));
    EXPECT_EQ(text(*w, "nodeWindow/nodeLog/txtName"), "丙");
    // The retainer's name is taken from the shipped table, so the expected sentence follows the
    // table's text.
    const auto* menke = game::t_menke[1101];
    ASSERT_NE(menke, nullptr);
    EXPECT_EQ(text(*w, "nodeWindow/nodeLog/txtText"),
              game::lang(menke->getInt("nameid")) + "大闹丁的衙门，将3名门客全部缉拿！");
    // A load by someone else (the map underneath) shows its newest row too; an empty log blanks both.
    game::juediData->loadFightLog();
    reply(3100, 6, juedi::serverLogReply({{"戊", 1101, false, 2, 500, "己"}}));
    EXPECT_EQ(text(*w, "nodeWindow/nodeLog/txtText"),
              game::lang(menke->getInt("nameid")) + "前往己的衙门，缉拿了2名门客");
    game::juediData->loadFightLog();
    reply(3100, 6, juedi::serverLogReply({}));
    EXPECT_EQ(text(*w, "nodeWindow/nodeLog/txtName"), "");
    EXPECT_EQ(text(*w, "nodeWindow/nodeLog/txtText"), "");

    const std::string opening = text(*w, "nodeWindow/txtCountdown");
    // The round started with 3600 seconds left and opening the window used up a little, so only
    // the prefix 00:59:5 is compared.
    EXPECT_EQ(opening.rfind("本轮结束倒计时：00:59:5", 0), 0u) << opening;
    const double end = game::juediData->roundEndTime;
    // The round's end is kept on the clock that counts from start-up, so the difference is the
    // time left. Stopping 1.5 seconds short avoids the edge between two seconds; two more seconds
    // then cross the end.
    run(end - engine::frameClock->realtimeSinceStartup() - 1.5, 0.25);
    EXPECT_EQ(text(*w, "nodeWindow/txtCountdown"), "本轮结束倒计时：00:00:01");
    run(2, 0.25);
    EXPECT_EQ(text(*w, "nodeWindow/txtCountdown"), "本轮已结束");
}

TEST_F(JuediServerWindows, TheOwnWindowsButtonsOpenTheRulesTheArenasOwnLogsAndTheFightLog) {
    loadCities();
    auto w = openServer<game::UIJuediMyServerInfo>(11, ownMembers());
    ASSERT_NE(w, nullptr);
    // Answers the request the window sent on opening, so that the log asked for by the button
    // below is a load of its own.
    reply(3100, 6, juedi::serverLogReply({}));

    ASSERT_TRUE(tap(*w, "nodeWindow/btnTips"));
    frame();
    ASSERT_NE(lastOpened("UIMenkeTips"), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(lastOpened("UIMenkeTips")->at(0)), game::lang(17908));

    ASSERT_TRUE(tap(*w, "nodeWindow/btnAccessLog"));
    // The tap only asks for the arena's info; the arena opens once that reply is in.
    EXPECT_EQ(lastOpened("UIJuediYamenWrap"), nullptr);
    reply(3100, 1, juedi::yamenInfoReply(0));
    frame();
    const game::JuediYamenParam* p = arenaParam();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->hideMain);
    EXPECT_TRUE(p->fromAccessLog);
    // Just one of the three origins is set, since the arena decides by them what it shows first.
    EXPECT_FALSE(p->fromFight || p->fromTrace);

    ASSERT_TRUE(tap(*w, "nodeWindow/nodeLog/btnMore"));
    EXPECT_EQ(lastOpened("UIJuediYamenFightLog"), nullptr);  // not before the log is in
    reply(3100, 6, juedi::serverLogReply({{"甲", 1101, false, 1, 100, "乙"}}));
    frame();
    EXPECT_NE(lastOpened("UIJuediYamenFightLog"), nullptr);
    // The same reply also refreshes the window's own log line beneath.
    EXPECT_EQ(text(*w, "nodeWindow/nodeLog/txtName"), "甲");
}

TEST_F(JuediServerWindows, AMembersInfoButtonAsksForTheCardOfThatPlayerOfTheWindowsServerOncePerTap) {
    loadCities();
    auto w = openServer<game::UIJuediMyServerInfo>(11, ownMembers());
    ASSERT_NE(w, nullptr);
    // If drawing the rows again added a second handler to a button, one tap would send two
    // requests, and the count of one below would fail.
    w->reload();  // the rows drawn again: each button bound once
    net->clearSent();
    ASSERT_TRUE(tapRow(*w, 0, "btnInfo"));
    ASSERT_EQ(sentOf(1800, 47), 1u);
    host::ByteBuffer asked = net->fields(*net->findSent(1800, 47));
    // The player's id comes first, then the server of the window. The id is 2^53 and one below the
    // player's own, so a mix-up of the two would show.
    EXPECT_EQ(asked.ReadLong(), kNeighbour);
    EXPECT_EQ(asked.ReadInt(), 11);
    reply(1800, 47, {}, 9998);
    // The refusal is expected to report an error, so it is allowed here and does not fail the
    // test.
    allowError("9998");
    frame();
    EXPECT_EQ(lastOpened("UIHuoDongPlayerInfo"), nullptr);

    // Tapped again after the refusal, which shows that a failed request does not block the next
    // one.
    ASSERT_TRUE(tapRow(*w, 0, "btnInfo"));
    reply(1800, 47, [](host::ByteBuffer& b) {
        b.WriteLong(kNeighbour);
        b.WriteInt(11);
        b.WriteInt(7);
        b.WriteUTF("近邻");
        b.WriteUTF("head_nan01");
        for (int i = 0; i < 7; ++i) b.WriteLong(1'000'000'000LL * (i + 1));
        b.WriteInt(7);
        b.WriteInt(3);
        b.WriteUTF("");
        b.WriteInt(10111);
        b.WriteInt(0);
        b.WriteUTF("");
    });
    frame();
    const game::OpenArgs* card = lastOpened("UIHuoDongPlayerInfo");
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->size(), 1u);  // without the block and report buttons
    const auto* reply = std::any_cast<game::sc_Activity_ServerServerPlayerGet>(&card->at(0));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->name, "近邻");
}

// Three conditions have to hold for an active button: taking part, time left in the round, and a
// device clock of 09:00 or later. Each grey case breaks just one of them, and 08:59 against 09:00
// marks the boundary.
TEST_F(JuediServerWindows, TheEnemyFightButtonIsGreyForANonTakerAfterTheRoundAndBeforeNine) {
    struct Case {
        const char* name;
        std::int16_t qualified;
        std::int32_t turnCountdown;
        double deviceTime;
        bool grey;
    } cases[] = {{"taking part at 10:00", 1, 3600, kTen, false},
                 {"taking part at 09:00", 1, 3600, kNine, false},
                 {"at 08:59", 1, 3600, kEightFiftyNine, true},
                 {"after the round", 1, 0, kTen, true},
                 {"not taking part", 0, 3600, kTen, true}};
    for (const Case& k : cases) {
        // Set before the window opens, because the button's state is decided at that moment.
        engine::frameClock->setWallClock(k.deviceTime);
        juedi::Cities c;
        c.qualified = k.qualified;
        c.turnCountdown = k.turnCountdown;
        loadCities(c);
        auto w = openServer<game::UIJuediEnemyServerInfo>(13, {member(31, "敌人甲", 12, 900)});
        ASSERT_NE(w, nullptr) << k.name;
        auto* button = node(*w, "nodeWindow/btnFight")->getComponent<engine::Button>();
        EXPECT_EQ(!button->interactable, k.grey) << k.name;
        const std::size_t before = toasts().size();
        // A grey button does not take the tap at all, so there is neither a toast nor a targets
        // window.
        EXPECT_EQ(tap(*w, "nodeWindow/btnFight"), !k.grey) << k.name;
        frame();
        EXPECT_EQ(toasts().size(), before) << k.name;
        EXPECT_EQ(isOpen("UIJuediTargets"), !k.grey) << k.name;
        if (!k.grey) close("UIJuediTargets");
        close("UIJuediEnemyServerInfo");
    }
}

TEST_F(JuediServerWindows, TheEnemyWindowKeepsItsOpeningsGreyRuleAndAPressChecksAgain) {
    engine::frameClock->setWallClock(kEightFiftyNine);
    loadCities();
    auto w = openServer<game::UIJuediEnemyServerInfo>(13, {member(31, "敌人甲", 12, 900)});
    ASSERT_NE(w, nullptr);
    // The clock now reads 09:01, yet the button stays grey: the state from the opening is not
    // worked out again while the window is up.
    engine::frameClock->setWallClock(kNine + 60);
    run(1);
    EXPECT_FALSE(node(*w, "nodeWindow/btnFight")->getComponent<engine::Button>()->interactable);
    close("UIJuediEnemyServerInfo");

    // Opened within the round: the button stays active past the round's end, and a press warns.
    juedi::Cities c;
    // Two seconds are enough to open the window within the round; the run of 2.5 seconds below
    // then passes its end.
    c.turnCountdown = 2;
    loadCities(c);
    w = openServer<game::UIJuediEnemyServerInfo>(
        13, {member(31, "敌人甲", 12, 900), member(32, "敌人乙", 800, 100'000'070, true)});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "敌方区服");
    EXPECT_EQ(text(*w, "nodeWindow/btnFight/txt"), "缉捕");
    EXPECT_EQ(text(*w, "nodeWindow/txtServerName"), "3服 13");
    EXPECT_EQ(text(*w, "nodeWindow/txtServerStatus"), "存活人数：900/1000");
    EXPECT_EQ(cell(*w, 1, "txtScore"), "<color=#c3c3c3>0(70)</color>");
    EXPECT_EQ(cell(*w, 1, "txtName"), "<color=#c3c3c3>敌人乙</color>");
    run(2.5);
    // The tap is taken because the button is still active. The press itself checks the round
    // again, warns and opens nothing.
    ASSERT_TRUE(tap(*w, "nodeWindow/btnFight"));
    EXPECT_EQ(lastToast(), "本轮比赛未开始或已结束");
    EXPECT_FALSE(isOpen("UIJuediTargets"));
    close("UIJuediEnemyServerInfo");

    // Opened at 10:00, pressed once the device's clock reads 08:59.
    loadCities();
    w = openServer<game::UIJuediEnemyServerInfo>(13, {member(31, "敌人甲", 12, 900)});
    ASSERT_NE(w, nullptr);
    engine::frameClock->setWallClock(kEightFiftyNine);
    // The same text was already shown a moment ago, so only a higher count proves that this press
    // raised a toast of its own.
    const std::size_t before = toasts().size();
    ASSERT_TRUE(tap(*w, "nodeWindow/btnFight"));
    EXPECT_EQ(toasts().size(), before + 1);
    EXPECT_EQ(lastToast(), "本轮比赛未开始或已结束");
    EXPECT_FALSE(isOpen("UIJuediTargets"));
}

TEST_F(JuediServerWindows, TheEnemyFightButtonOpensTheTargetsOfThatServer) {
    loadCities();
    auto w = openServer<game::UIJuediEnemyServerInfo>(
        13, {member(31, "敌人甲", 12, 900), member(kNeighbour, "敌人乙", 800, 100'000'070, true)});
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnFight"));
    run(0.3);
    auto t = std::dynamic_pointer_cast<game::UIJuediTargets>(game::uiMgr->findWindow("UIJuediTargets"));
    ASSERT_NE(t, nullptr);
    // The server goes from the enemy window to the targets, whose fights and pursuits are aimed at
    // it.
    EXPECT_EQ(t->serverID(), 13);
    EXPECT_EQ(text(*t, "nodeWindow/txtTitle"), "选择目标");
    // Eliminated members are listed too, names without colour.
    ASSERT_EQ(test::probeCells(*t, kMemberList).size(), 2u);
    EXPECT_EQ(cell(*t, 1, "txtName"), "敌人乙");
    EXPECT_EQ(cell(*t, 1, "txtRank"), "排名：800");
    EXPECT_EQ(cell(*t, 1, "txtScore"), "积分：70");
    EXPECT_EQ(cell(*t, 0, "btnFight/txt"), "缉捕");
    EXPECT_EQ(cell(*t, 0, "btnTrace/txt"), "追杀");
    // The enemy window stays open beneath.
    EXPECT_TRUE(isOpen("UIJuediEnemyServerInfo"));
}

// Each case sets up a single reason to refuse: in the first the round is over but no mission is
// running, in the second a mission is running with an hour left. The toast therefore tells which
// check answered.
TEST_F(JuediServerWindows, TargetsRefuseAfterTheRoundAndWhileAMissionIsUnderWay) {
    struct Case {
        const char* name;
        std::int32_t turnCountdown;
        bool fightOver;
        const char* toast;
    } cases[] = {{"round over", 0, true, "本轮比赛已结束，请等待下一轮"},
                 {"mission under way", 3600, false, "已有门客战斗中"}};
    for (const Case& k : cases) {
        juedi::Cities c;
        c.turnCountdown = k.turnCountdown;
        c.isFightOver = k.fightOver;
        loadCities(c);
        auto t = openTargets({member(kNeighbour, "敌人乙", 800, 70)});
        ASSERT_NE(t, nullptr) << k.name;
        for (const char* button : {"btnFight", "btnTrace"}) {
            // Cleared before each tap, so the later count of zero shows that a refused button
            // sends nothing to the server.
            net->clearSent();
            const std::size_t before = toasts().size();
            ASSERT_TRUE(tapRow(*t, 0, button)) << k.name;
            frame();
            EXPECT_EQ(toasts().size(), before + 1) << k.name << " " << button;
            EXPECT_EQ(lastToast(), k.toast) << k.name << " " << button;
            EXPECT_EQ(net->sentCount(), 0u) << k.name << " " << button;
        }
        close("UIJuediTargets");
    }
}

TEST_F(JuediServerWindows, AFightOpensTheArenaOnAChallengeOfThatMember) {
    loadCities();
    auto t = openTargets({member(31, "敌人甲", 12, 900), member(kNeighbour, "敌人乙", 800, 70)});
    ASSERT_NE(t, nullptr);
    // The second row is tapped, so a button bound to the first member would show up as id 31 in
    // the parameter.
    ASSERT_TRUE(tapRow(*t, 1, "btnFight"));
    // The arena's window waits for this reply, so its parameter can be read only after it and a
    // frame.
    reply(3100, 1, juedi::yamenInfoReply(0));
    frame();
    const game::JuediYamenParam* p = arenaParam();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->hideMain);
    EXPECT_TRUE(p->fromFight);
    EXPECT_FALSE(p->fromTrace || p->fromAccessLog);
    EXPECT_EQ(p->serverID, 13);
    EXPECT_EQ(p->playerID, kNeighbour);
    EXPECT_TRUE(isOpen("UIJuediTargets"));
}

// A pursuit takes two steps: the look-up of the target (3100, 8), and only after its success the
// arena's info (3100, 1). Three runs cover a refusal, a success and an answer that arrives too
// late.
TEST_F(JuediServerWindows, ATraceOpensTheArenaOnlyAfterItsLookupStoredTheTarget) {
    loadCities();
    auto t = openTargets({member(kNeighbour, "敌人乙", 800, 70)});
    ASSERT_NE(t, nullptr);

    // A refused lookup stores nothing and opens nothing.
    ASSERT_TRUE(tapRow(*t, 0, "btnTrace"));
    answerLookup(13, kNeighbour, 9998);
    allowError("9998");
    frame();
    EXPECT_EQ(game::juediYamenData->getYamenZhuishaTargetData(), nullptr);
    EXPECT_EQ(sentOf(3100, 1), 0u);

    // Cleared so that findSent meets the second look-up and not the refused one.
    net->clearSent();
    ASSERT_TRUE(tapRow(*t, 0, "btnTrace"));
    host::ByteBuffer asked = net->fields(*net->findSent(3100, 8));
    EXPECT_EQ(asked.ReadInt(), 13);
    EXPECT_EQ(asked.ReadLong(), kNeighbour);
    // The look-up is still unanswered at this point, so the arena must not have been asked for
    // yet.
    EXPECT_EQ(sentOf(3100, 1), 0u);
    answerLookup(13, kNeighbour);
    // The target is in place as soon as the look-up is answered, before the arena opens and needs
    // it.
    const game::sc_YaMenGET_TARGET_YAMEN* target = game::juediYamenData->getYamenZhuishaTargetData();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->id, kNeighbour);
    EXPECT_EQ(target->serverId, 13);
    reply(3100, 1, juedi::yamenInfoReply(0));
    frame();
    const game::JuediYamenParam* p = arenaParam();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->hideMain);
    EXPECT_TRUE(p->fromTrace);
    EXPECT_FALSE(p->fromFight || p->fromAccessLog);

    // A lookup answered after the window closed touches nothing.
    game::juediYamenData->setYamenZhuishaTargetData(std::nullopt);
    net->clearSent();
    ASSERT_TRUE(tapRow(*t, 0, "btnTrace"));
    // Closed between the request and its answer, so the callback runs for a window that is gone
    // and must neither store the target nor ask for the arena.
    close("UIJuediTargets");
    answerLookup(13, kNeighbour);
    frame();
    EXPECT_EQ(game::juediYamenData->getYamenZhuishaTargetData(), nullptr);
    EXPECT_EQ(sentOf(3100, 1), 0u);
}

}  // namespace
