// The elimination contest's windows on their shipped prefabs: the strip's road into the map, the
// map's cities over several tiles and a reload that lists fewer servers, the fight and cooldown
// buttons, the fight road's refusals, the round line after the contest, the once-a-second texts and
// the 60-second log, the daily notice; the details window's claim area, tiers and round table;
// both rankings with their own rows and the query.
#include "estate/EstateTestSupport.h"
#include "items/ItemRecordSamples.h"
#include "juedi/JuediTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/gameData/house/houseData.h"
#include "client/gameData/itemData.h"
#include "client/ui/Activities/juedi/UIJuedi.h"
#include "client/ui/Activities/juedi/UIJuediDetail.h"
#include "client/ui/Activities/juedi/UIJuediRank.h"
#include "client/ui/Activities/juedi/UIJuediServerRank.h"
#include "client/ui/Activities/juedi/juediWindows.h"
#include "client/ui/Activities/kuafuchongbang/kuafuCountdown.h"
#include "platform/host/LocalStore.h"

namespace {

constexpr double kWindowDay = 86'400;
// The cities hang under this node as city1, city2 and so on, and its width grows by whole tiles.
constexpr const char* kMap = "nodeWindow/nodeMapView/nodeMap";

// Fixture for the contest's windows. Tests feed replies by block and command, step frames and read
// the windows' nodes. The server time and the device clock are set apart, since the round line
// follows the first while the nine o'clock rule and the daily notice follow the second.
class JuediWindows : public estatetest::WindowTest {
protected:
    JuediWindows() {
        juedi::useContestBundles();
        for (const char* key :
             {"UIMenkeTips", "UIJuediPreview", "UIJuediMyServerInfo", "UIJuediEnemyServerInfo",
              "UIJuediYamenWrap", "UIJuediChat", "UIJuediYamenFightLog"})
            record(key);
        // 2^53 + 1: as a double it would round to ...992, the id given to a neighbour in the
        // ranking test.
        game::gameDataManager->playerInfo.id = 9'007'199'254'740'993LL;
        // Server 11 is area 1 in the default cities, so the player's own city is on the map.
        game::gameDataManager->playerInfo.serverId = 11;
        game::gameDataManager->serverTime = static_cast<double>(juedi::kStartMs) / 1000 + 3600;
        engine::frameClock->setUtcOffset(0);
        atDeviceTime(1'771'495'200);  // 2026-02-19 10:00 UTC
        game::juediData->init();
        game::installJuediOpeners();
        juedi::listContest(juedi::kStartMs);
        host::localStore->openInMemory();
        // Request counts in the tests start from zero here.
        net->clearSent();
    }

    static void atDeviceTime(double epochSeconds) { engine::frameClock->setWallClock(epochSeconds); }

    // The strip's contest icon and the three loads answered; the map once open.
    std::shared_ptr<game::UIJuedi> openMap(const juedi::Cities& c = {}, std::int16_t playerstate = 0) {
        // The icon starts a chain in which each answer sets off the next request, so the replies
        // must come in this order: cities, awards, arena info. If the chain breaks, no window is
        // found and the result is null.
        game::houseHooks->activityById.at(1310)(game::ActivityIconEntry{1310});
        reply(3100, 21, juedi::citiesReply(c));
        reply(1800, 42, juedi::awardsReply(playerstate, 0));
        reply(3100, 1, juedi::yamenInfoReply(0));
        frame();
        return std::dynamic_pointer_cast<game::UIJuedi>(game::uiMgr->findWindow("UIJuedi"));
    }

    static juedi::Cities withServers(int n, std::int32_t firstServer = 11) {
        juedi::Cities c;
        // The default reply already holds three cities, which would otherwise come before the
        // generated ones.
        c.cities.clear();
        // For i = 12 and the default first server this gives server 23 in area 13 with 112 living
        // and 10 eliminated, which the map shows as 112/122.
        for (int i = 0; i < n; ++i) c.cities.push_back({firstServer + i, i + 1, 100 + i, 10, 400});
        return c;
    }

    // Answers every sent request of the kind with the same fields (the map asks for its log twice
    // at opening), so that none waits into the request time-out.
    void answerAll(int block, int command, const std::function<void(host::ByteBuffer&)>& fields) {
        for (std::size_t i = 0; i < net->sentCount(); ++i) {
            const auto h = net->header(i);
            if (h.blockId != block || h.commandType != command) continue;
            // Each answer carries the unique id of its own request, so several requests of one
            // kind are all settled.
            host::ByteBuffer b = test::FakeNetwork::replyHead(block, h.uniqueId, command, 0);
            fields(b);
            net->deliverNow(b);
        }
    }

    std::string lastToast() {
        const std::vector<std::string> t = toasts();
        // Without a toast the result is an empty string, so a comparison fails plainly instead of
        // reading the back of an empty vector.
        return t.empty() ? std::string() : t.back();
    }
    std::size_t opens(const std::string& key) const {
        // Counts over the whole test; closing a window does not lower the number.
        std::size_t n = 0;
        for (const auto& o : *opened) n += o.key == key;
        return n;
    }
    bool grey(game::UIBase& w, const std::string& path) {
        // True needs a button that exists and is disabled. A wrong path gives false, not grey.
        auto* b = node(w, path) ? node(w, path)->getComponent<engine::Button>() : nullptr;
        return b && !b->interactable;
    }
};

TEST_F(JuediWindows, ARefusalAnywhereInTheStripsChainOpensNothing) {
    // The steps before `refused` are answered well and the refused one gets error 9998. For
    // refused = 1 the cities arrive, the awards fail and the arena info is not answered.
    for (int refused = 0; refused < 3; ++refused) {
        game::houseHooks->activityById.at(1310)(game::ActivityIconEntry{1310});
        const std::pair<int, int> steps[] = {{3100, 21}, {1800, 42}, {3100, 1}};
        for (int s = 0; s < 3; ++s) {
            const auto [block, command] = steps[s];
            if (s == refused) {
                reply(block, command, {}, 9998);
                break;
            }
            reply(block, command,
                  s == 0   ? juedi::citiesReply()
                  : s == 1 ? juedi::awardsReply(0, 0)
                           : juedi::yamenInfoReply(0));
        }
        frame();
        EXPECT_FALSE(isOpen("UIJuedi")) << "refused at step " << refused;
    }
    // The refusals log their code, which is expected here. The good opening after them shows that
    // a broken chain leaves nothing behind that blocks the next one.
    allowError("9998");
    EXPECT_NE(openMap(), nullptr);
}

TEST_F(JuediWindows, TwelvePointsHoldTwentyFiveServersOnThreeTilesAndAReloadHidesTheSurplus) {
    auto map = openMap(withServers(25));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->cityNodeCount(), 25u);
    engine::GameObject* m = node(*map, kMap);
    // Twelve points per tile: 25 servers need 12 + 12 + 1, so three tiles of 1276 each.
    EXPECT_EQ(m->size().x, 3 * 1276.0f);
    engine::GameObject* thirteenth = node(*map, std::string(kMap) + "/city13");
    // The thirteenth city takes the first point again, moved one tile to the right: 1276 + 170, at
    // the same height.
    EXPECT_EQ(thirteenth->position().x, 1276.0f + 170.0f);
    EXPECT_EQ(thirteenth->position().y, 1040.0f);
    // City 1 is the player's own server 11 and gets the green tag; city 13 below is written
    // without one.
    EXPECT_EQ(test::probeCellText(node(*map, std::string(kMap) + "/city1"), "txtName"),
              "<color=#85cd69>1服 11</color>");
    EXPECT_EQ(test::probeCellText(thirteenth, "txtName"), "13服 23");
    EXPECT_EQ(test::probeCellText(thirteenth, "txtStatus"), "存活：112/122");

    // A city tap reloads: five servers now, the third place held by server 40.
    juedi::Cities fewer = withServers(5, 38);
    // Cleared before the tap, so the single server-info request counted below belongs to this tap.
    net->clearSent();
    // The tap names a place, not a server: place 3 held server 13, but the reload puts 38 to 42 on
    // the map, so server 40 is the one asked for.
    ASSERT_TRUE(tap(*map, std::string(kMap) + "/city3/imgLive1"));
    reply(3100, 21, juedi::citiesReply(fewer));
    frame();
    EXPECT_TRUE(shown(*map, std::string(kMap) + "/city5"));
    // Surplus cities are hidden, not removed: the nodes can still be found, but are inactive.
    EXPECT_FALSE(node(*map, std::string(kMap) + "/city6")->activeInHierarchy());
    EXPECT_FALSE(node(*map, std::string(kMap) + "/city25")->activeInHierarchy());
    // Five servers would fit on one tile, yet the map keeps the width it has grown to.
    EXPECT_EQ(m->size().x, 3 * 1276.0f);
    ASSERT_EQ(sentOf(3100, 22), 1u);
    host::ByteBuffer asked = net->fields(*net->findSent(3100, 22));
    EXPECT_EQ(asked.ReadInt(), 40);
    reply(3100, 22, [](host::ByteBuffer& b) {
        b.WriteLong(300'000'120);
        b.WriteInt(3);
        b.WriteInt(3);
        b.WriteShort(0);
    });
    frame();
    const game::OpenArgs* args = lastOpened("UIJuediEnemyServerInfo");
    ASSERT_NE(args, nullptr);
    // The pointer form of any_cast gives null on a wrong type, so a changed argument fails the
    // assertion instead of throwing.
    const auto* info = std::any_cast<game::JuediServerInfoArgs>(&args->at(0));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->server.serverID, 40);
    EXPECT_EQ(info->server.areaID, 3);
}

TEST_F(JuediWindows, WithoutMapPointsTheMapIsOneTileWithoutCities) {
    // Row 148 holds the map points. ";1,2" yields none, so there is no place to put a city.
    loadTable("t_global",
              R"({"columns": ["n_sid", "value"], "rows": [[148, ";1,2"], [149, "100,5000,3000,1500"],
        [228, "22,22,22"]]})");
    allowError("t_global");
    auto map = openMap();
    ASSERT_NE(map, nullptr);
    // The reply still lists three servers; it is the missing points that leave the map empty, at
    // the width of one tile.
    EXPECT_EQ(map->cityNodeCount(), 0u);
    EXPECT_EQ(node(*map, kMap)->size().x, 1276.0f);
    EXPECT_TRUE(logged("t_global 148 holds no map point"));
}

TEST_F(JuediWindows, NoServerListedToastsAndShowsNoNotice) {
    juedi::Cities none;
    none.cities.clear();
    auto map = openMap(none);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(lastToast(), "暂无参赛区服");
    EXPECT_EQ(node(*map, kMap)->size().x, 1276.0f);
    // The default player takes part and would get the preview on a day's first opening; with no
    // server listed it stays closed.
    EXPECT_EQ(opens("UIJuediPreview"), 0u);
}

TEST_F(JuediWindows, TheFightButtonFollowsTakingPartTheMissionTheCooldownAndTheHour) {
    // The order of the rules shows in the numbers: a mission under way wins over the 600-second
    // cooldown, and a player not taking part sees a grey fight button even with 600 seconds left.
    // The cooldown button appears for a taker without a mission.
    struct Case {
        const char* name;
        std::int16_t qualified;
        bool fightOver;
        std::int32_t fightCD;
        std::int8_t mission;
        double deviceTime;
        bool fightShown, fightGrey;
        const char* text;
    } cases[] = {
        {"taking part, mission", 1, false, 600, 2, 1'771'495'200, true, false, "继续复仇"},
        {"taking part, cooldown", 1, true, 600, 0, 1'771'495'200, false, false, "00:09:59"},
        {"taking part, free", 1, true, 0, 0, 1'771'495'200, true, false, "出战"},
        {"taking part, 08:59", 1, true, 0, 0, 1'771'491'540, true, true, "出战"},
        {"not taking part, mission", 0, false, 0, 3, 1'771'495'200, true, true, "继续追杀"},
        {"not taking part", 0, true, 600, 0, 1'771'495'200, true, true, "出战"},
    };
    for (const Case& k : cases) {
        atDeviceTime(k.deviceTime);
        juedi::Cities c;
        c.qualified = k.qualified;
        c.isFightOver = k.fightOver;
        c.fightCD = k.fightCD;
        // The chain is written out here because openMap answers with mission type 0, while these
        // cases need other types.
        game::houseHooks->activityById.at(1310)(game::ActivityIconEntry{1310});
        reply(3100, 21, juedi::citiesReply(c));
        reply(1800, 42, juedi::awardsReply(0, 0));
        reply(3100, 1, juedi::yamenInfoReply(k.mission));
        frame();
        auto map = std::dynamic_pointer_cast<game::UIJuedi>(game::uiMgr->findWindow("UIJuedi"));
        ASSERT_NE(map, nullptr) << k.name;
        // Exactly one of the two buttons is visible in each case, and just that one's text is
        // compared.
        EXPECT_EQ(shown(*map, "nodeWindow/btnFight"), k.fightShown) << k.name;
        EXPECT_EQ(shown(*map, "nodeWindow/btnCD"), !k.fightShown) << k.name;
        if (k.fightShown) {
            EXPECT_EQ(grey(*map, "nodeWindow/btnFight"), k.fightGrey) << k.name;
            EXPECT_EQ(text(*map, "nodeWindow/btnFight/txt"), k.text) << k.name;
        } else {
            EXPECT_EQ(text(*map, "nodeWindow/btnCD/txt"), k.text) << k.name;
        }
        EXPECT_EQ(text(*map, "nodeWindow/btnLog/txt"), "战报") << "the fight log, not the back button's text";
        close("UIJuedi");
    }
}

TEST_F(JuediWindows, TheFightRoadRefusesARoundPastItsEndNotTakingPartAndBeforeNine) {
    juedi::Cities c;
    // A round of 60 seconds, so that the test can run past its end with the map open.
    c.turnCountdown = 60;
    auto map = openMap(c);
    ASSERT_NE(map, nullptr);
    // The log request must be answered first, or it would wait through the 61 seconds below and
    // run into the time-out.
    answerAll(3100, 6, juedi::serverLogReply({}));
    run(61, 0.5);
    EXPECT_TRUE(grey(*map, "nodeWindow/btnFight"));
    net->clearSent();
    // The click is invoked directly, because a tap on a grey button is refused before it reaches
    // the handler.
    node(*map, "nodeWindow/btnFight")->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_EQ(lastToast(), "本轮比赛已结束，请等待下一轮");
    // The map knows the round is over from its own countdown, so it refuses without a reload.
    EXPECT_EQ(net->sentCount(), 0u);

    struct Case {
        const char* name;
        std::int16_t qualified;
        std::int32_t turnCountdown;
        double deviceTime;
        const char* toast;
    } cases[] = {{"not taking part", 0, 3600, 1'771'495'200, "您未获得本次巅峰决战的参赛资格"},
                 {"over at the reload", 1, 0, 1'771'495'200, "本轮比赛未开始或已结束"},
                 {"08:59", 1, 3600, 1'771'491'540, "本轮比赛未开始或已结束"}};
    for (const Case& k : cases) {
        juedi::Cities fresh;
        // The end is moved an hour ahead for each case, undoing what the last reply set. The click
        // then passes the first check and sends the reload, whose answer decides.
        game::juediData->roundEndTime = engine::frameClock->realtimeSinceStartup() + 3600;
        atDeviceTime(k.deviceTime);
        node(*map, "nodeWindow/btnFight")->getComponent<engine::Button>()->onClick.invoke();
        fresh.qualified = k.qualified;
        fresh.turnCountdown = k.turnCountdown;
        reply(3100, 21, juedi::citiesReply(fresh));
        frame();
        EXPECT_EQ(lastToast(), k.toast) << k.name;
        // Refused after the reload, before the arena info is asked for; the count starts at the
        // clear above.
        EXPECT_EQ(sentOf(3100, 1), 0u) << k.name;
    }

    // Taking part within the round: the arena info, then the arena window by its key.
    juedi::Cities fine;
    // The last case left the device at 08:59, where this click would be refused again.
    atDeviceTime(1'771'495'200);
    node(*map, "nodeWindow/btnFight")->getComponent<engine::Button>()->onClick.invoke();
    reply(3100, 21, juedi::citiesReply(fine));
    reply(3100, 1, juedi::yamenInfoReply(0));
    frame();
    const game::OpenArgs* args = lastOpened("UIJuediYamenWrap");
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(std::any_cast<std::int64_t>(args->at(0)), 1310);
    // The second argument is above 2^53 and must arrive as a 64-bit integer, without rounding.
    EXPECT_EQ(std::any_cast<std::int64_t>(args->at(1)), 9'007'199'254'740'993LL);
}

TEST_F(JuediWindows, TheRoundLineTellsTheContestsEndADayAndTwoDaysAfterTheLastRound) {
    // The last round's day begins two days after the start, as the contest has three rounds.
    const double lastRound = static_cast<double>(juedi::kStartMs) / 1000 + 2 * kWindowDay;
    // The limits are exclusive: exactly one day after the last round began the cut is still shown,
    // and one second later the line tells of the rewards. The next change is tested one second
    // past two days.
    const std::pair<double, const char*> cases[] = {{lastRound + kWindowDay, "本轮淘汰线：第500名"},
                                                    {lastRound + kWindowDay + 1, "比赛已结束，请领取奖励"},
                                                    {lastRound + 2 * kWindowDay + 1, "该活动已结束"}};
    for (auto [serverTime, line] : cases) {
        // Set before the opening, so that the line is first written for this time.
        game::gameDataManager->serverTime = serverTime;
        auto map = openMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(text(*map, "nodeWindow/txtRound"), line) << serverTime;
        close("UIJuedi");
    }

    // After the last round's day the countdown line tells the contest's own state.
    game::gameDataManager->serverTime = lastRound + kWindowDay + 1;
    const std::pair<std::int16_t, const char*> states[] = {{1, "活动结束倒计时：02:00:00"},
                                                           {2, "领取奖励倒计时：02:00:00"},
                                                           {3, "<color=#FF4B4BFF>活动已结束</color>"},
                                                           {5, "结算中：02:00:00"},
                                                           {4, ""}};
    for (auto [state, countdown] : states) {
        // Whole seconds are shown, so 7200.5 reads 02:00:00, with half a second to spare for the
        // frame that runs while the map opens.
        juedi::listContest(juedi::kStartMs, state, 7200.5);
        auto map = openMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(text(*map, "nodeWindow/txtCountdown"), countdown) << state;
        close("UIJuedi");
    }
}

TEST_F(JuediWindows, TextsAreWrittenOnceASecondAndTheLogAskedEverySixtySeconds) {
    auto map = openMap();
    ASSERT_NE(map, nullptr);
    // The round has 3600 seconds left in the reply; the opening frame takes a little off and the
    // fraction is dropped, hence 59:59.
    EXPECT_EQ(text(*map, "nodeWindow/txtCountdown"), "本轮结束倒计时：00:59:59");
    const std::size_t logsAtOpening = sentOf(3100, 6);
    EXPECT_EQ(logsAtOpening, 1u) << "the opening asks for the log once";
    answerAll(3100, 6, juedi::serverLogReply({{"司马青云", 1101, true, 3, 100, "东方白"}}));
    EXPECT_EQ(text(*map, "nodeWindow/nodeLog/txtName"), "司马青云");
    // After 0.9 seconds the old text still stands; the 0.2 seconds that follow cross the full
    // second and it changes.
    run(0.9, 0.1);
    EXPECT_EQ(text(*map, "nodeWindow/txtCountdown"), "本轮结束倒计时：00:59:59");
    run(0.2, 0.1);
    EXPECT_EQ(text(*map, "nodeWindow/txtCountdown"), "本轮结束倒计时：00:59:58");
    // This brings the total to 59.1 seconds, just short of the next log request; the 1.5 seconds
    // after it reach 60.6 and bring exactly one more.
    run(58, 0.5);
    EXPECT_EQ(sentOf(3100, 6), logsAtOpening);
    run(1.5, 0.5);
    EXPECT_EQ(sentOf(3100, 6), logsAtOpening + 1);
}

TEST_F(JuediWindows, TheDailyNoticeForNonTakersOnTheFirstDayAndOnceADayAfterAndThePreviewForTakers) {
    // The key joins the device's date and the player's full id, so each player has one mark per
    // day.
    const std::string key = game::UIJuedi::noticeKey(1'771'495'200, 9'007'199'254'740'993LL);
    EXPECT_EQ(key, "juedi_day2026_02_19_9007199254740993");

    juedi::Cities firstDay;  // three cities: the first round's cut is 150
    firstDay.cut = 150;
    firstDay.qualified = 0;
    // On the first day the notice is not limited to once: both openings toast.
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_NE(openMap(firstDay), nullptr);
        EXPECT_EQ(lastToast(), "本服未获得参赛资格，使用参赛令可在首日加入巅峰决战") << opening;
        close("UIJuedi");
    }
    // Holding item 5738 changes the first day's text: the advice to use a ticket gives way to the
    // invitation to watch.
    game::p_item ticket;
    ticket.sid = 5738;
    ticket.count = 1;
    game::itemData->addItem(ticket);
    const std::size_t before = toasts().size();
    ASSERT_NE(openMap(firstDay), nullptr);
    EXPECT_EQ(toasts().size(), before + 1);
    EXPECT_EQ(lastToast(), "您未获得本次巅峰决战的参赛资格，可前往观战");
    close("UIJuedi");

    juedi::Cities later = firstDay;
    // A cut of 90 is no longer the first round's 150, so from here on the notice comes once a day.
    later.cut = 90;
    atDeviceTime(1'771'581'600);  // the next day
    for (int opening = 0; opening < 2; ++opening) {
        const std::size_t n = toasts().size();
        ASSERT_NE(openMap(later), nullptr);
        // The first opening of the day adds one toast, the second none, as the day is already
        // marked.
        EXPECT_EQ(toasts().size(), n + (opening == 0 ? 1 : 0)) << opening;
        close("UIJuedi");
    }

    juedi::Cities taking;
    // One more day on, since the day before already carries this player's mark.
    atDeviceTime(1'771'668'000);
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_NE(openMap(taking), nullptr);
        close("UIJuedi");
    }
    // The count covers the whole test, so it also shows that the openings without taking part
    // brought no preview.
    EXPECT_EQ(opens("UIJuediPreview"), 1u);
}

TEST_F(JuediWindows, TheNewestLogRowAndTheLogAndDetailButtons) {
    // Player state 2 is the claimable award, which lights the red dot on the details button.
    auto map = openMap({}, 2);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(shown(*map, "nodeWindow/btnDetail/imgRed"));
    // The second row has the later time, 300 against 100, and is the one the map's line shows.
    reply(3100, 6,
          juedi::serverLogReply({{"甲", 1101, false, 1, 100, "乙"}, {"丙", 1101, true, 3, 300, "丁"}}));
    EXPECT_EQ(text(*map, "nodeWindow/nodeLog/txtName"), "丙");
    const auto* menke = game::t_menke[1101];
    ASSERT_NE(menke, nullptr);
    // The retainer's name comes from the table row of 1101 through the language texts; the rest
    // tells that all three retainers were taken.
    EXPECT_EQ(text(*map, "nodeWindow/nodeLog/txtText"),
              game::lang(menke->getInt("nameid")) + "大闹丁的衙门，将3名门客全部缉拿！");

    ASSERT_TRUE(tap(*map, "nodeWindow/btnLog"));
    // The button asks for the log afresh. The window opens after the answer, and the empty list
    // also clears the line on the map.
    reply(3100, 6, juedi::serverLogReply({}));
    frame();
    EXPECT_EQ(opens("UIJuediYamenFightLog"), 1u);
    EXPECT_EQ(text(*map, "nodeWindow/nodeLog/txtName"), "");
    ASSERT_TRUE(tap(*map, "nodeWindow/btnChat"));
    frame();
    ASSERT_NE(lastOpened("UIJuediChat"), nullptr);
    EXPECT_EQ(std::any_cast<std::int64_t>(lastOpened("UIJuediChat")->at(0)), 9'007'199'254'740'993LL);
}

TEST_F(JuediWindows, TheArenasCloseReloadsTheMapAndTheTipsAndDetailButtonsOpenTheirWindows) {
    auto map = openMap();
    ASSERT_NE(map, nullptr);
    net->clearSent();
    // The event starts the same three loads as an opening, but into the map that is already open.
    // The new cut of 210 appears once the last of them is answered.
    game::eventMgr->broadcastEvent(game::EventType::ReloadJuediMap);
    juedi::Cities next;
    next.cut = 210;
    reply(3100, 21, juedi::citiesReply(next));
    EXPECT_EQ(text(*map, "nodeWindow/txtRound"), "本轮淘汰线：第500名");  // not before the three loads
    reply(1800, 42, juedi::awardsReply(2, 0));
    reply(3100, 1, juedi::yamenInfoReply(0));
    EXPECT_EQ(text(*map, "nodeWindow/txtRound"), "本轮淘汰线：第210名");

    ASSERT_TRUE(tap(*map, "nodeWindow/btnTips"));
    frame();
    ASSERT_NE(lastOpened("UIMenkeTips"), nullptr);
    // A search from the end limited to position 0 is a test for the text's beginning.
    EXPECT_EQ(std::any_cast<std::string>(lastOpened("UIMenkeTips")->at(0)).rfind("1.巅峰决战每天为一轮", 0),
              0u);
    ASSERT_TRUE(tap(*map, "nodeWindow/btnDetail"));
    frame();
    // The details wait for fresh awards: the tap sends the request, and the window opens with its
    // answer.
    EXPECT_FALSE(isOpen("UIJuediDetail"));
    reply(1800, 42, juedi::awardsReply(2, 0));
    frame();
    EXPECT_TRUE(isOpen("UIJuediDetail"));
}

// ---- details and rankings ----

class JuediDetail : public JuediWindows {
protected:
    // Prize 7 is 100 gold and six pairs of item and count, seven boxes in all. Prize 1 is gold
    // alone, and 99, used by the third tier, has no row.
    JuediDetail() {
        loadTable("t_prize", R"({"columns": ["n_sid", "n_gold", "nl_items"],
            "rows": [[7, 100, [5952, 1, 5953, 1, 5954, 1, 5412, 1, 5701, 1, 5703, 1]], [1, 50, []]]})");
    }
    std::shared_ptr<game::UIJuediDetail> openDetail(std::int16_t qualified, std::int16_t playerstate,
                                                    std::int16_t serverstate = 0) {
        juedi::Cities c;
        c.qualified = qualified;
        // The cities come first because they bring whether the player takes part; the awards then
        // open the window from their callback, with both answers in the model.
        game::juediData->loadCities();
        reply(3100, 21, juedi::citiesReply(c));
        game::juediData->loadAwards([] { game::uiMgr->openUI("UIJuediDetail", true); });
        reply(1800, 42, juedi::awardsReply(playerstate, serverstate, {{1, 1, 7}, {2, 5, 1}, {6, 10, 99}}));
        frame();
        return std::dynamic_pointer_cast<game::UIJuediDetail>(game::uiMgr->findWindow("UIJuediDetail"));
    }
};

TEST_F(JuediDetail, TheClaimAreaFollowsTakingPartAndTheState) {
    // Not taking part wins over the award state: with state 2 the tip stands in place of the
    // button.
    struct Case {
        const char* name;
        std::int16_t qualified, state;
        bool tip, button, red, got, grey;
    } cases[] = {{"no part", 0, 2, true, false, false, false, true},
                 {"claimable", 1, 2, false, true, true, false, false},
                 {"claimed", 1, 3, false, false, false, true, true},
                 {"not settled", 1, 0, false, true, false, false, true}};
    for (const Case& k : cases) {
        auto w = openDetail(k.qualified, k.state);
        ASSERT_NE(w, nullptr) << k.name;
        EXPECT_EQ(shown(*w, "nodeWindow/txtTip"), k.tip) << k.name;
        EXPECT_EQ(shown(*w, "nodeWindow/btnGet"), k.button) << k.name;
        if (k.button) {
            EXPECT_EQ(shown(*w, "nodeWindow/btnGet/imgRed"), k.red) << k.name;
            EXPECT_EQ(grey(*w, "nodeWindow/btnGet"), k.grey) << k.name;
        }
        EXPECT_EQ(shown(*w, "nodeWindow/imgGot"), k.got) << k.name;
        // The tab's dot follows the award state alone, so it is lit even in the case where the
        // player takes no part.
        EXPECT_EQ(shown(*w, "nodeWindow/tabs/tabPersonal/imgRed"), k.state == 2) << k.name;
        close("UIJuediDetail");
    }
}

TEST_F(JuediDetail, AClaimReloadsTheAwardsAndShowsTheClaimedMark) {
    auto w = openDetail(1, 2);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnGet"));
    host::ByteBuffer claim = net->fields(*net->findSent(1800, 44));
    EXPECT_EQ(claim.ReadInt(), 1310);
    EXPECT_EQ(claim.ReadShort(), 0);
    reply(1800, 44, [](host::ByteBuffer& b) {
        itemSamples::writeAward(b, {.gold = 300});
        b.WriteInt(10);
    });
    // One load came from opening the details, the second from the claim's answer.
    ASSERT_EQ(sentOf(1800, 42), 2u);
    // State 3 marks the award as claimed; the open window switches from button to mark without
    // being opened again.
    reply(1800, 42, juedi::awardsReply(3, 0, {{1, 1, 7}}));
    frame();
    EXPECT_FALSE(shown(*w, "nodeWindow/btnGet"));
    EXPECT_TRUE(shown(*w, "nodeWindow/imgGot"));
    EXPECT_FALSE(shown(*w, "nodeWindow/tabs/tabPersonal/imgRed"));
}

TEST_F(JuediDetail, TiersAreTitledAndLaidOutFiveToALine) {
    auto w = openDetail(1, 0);
    ASSERT_NE(w, nullptr);
    engine::GameObject* content = node(*w, "nodeWindow/nodeAward/scroll/content");
    engine::GameObject* first = content->find("tier1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(test::probeCellText(first, "txtTitle"), "第1名");
    ASSERT_NE(first->find("line1"), nullptr);
    ASSERT_NE(first->find("line2"), nullptr);
    // Seven boxes at five to a line: 5 and then 2, with no third line.
    EXPECT_EQ(first->find("line1")->childCount(), 5u);
    EXPECT_EQ(first->find("line2")->childCount(), 2u);
    EXPECT_EQ(first->find("line3"), nullptr);
    for (const char* line : {"line1", "line2"})
        for (const auto& box : first->find(line)->children()) {
            engine::GameObject* fx = box->find("shouchongfl_fx");
            ASSERT_NE(fx, nullptr) << line;
            EXPECT_TRUE(fx->activeInHierarchy()) << "every award box shows the cell's highlight effect";
        }
    engine::GameObject* second = content->find("tier2");
    EXPECT_EQ(test::probeCellText(second, "txtTitle"), "第2-5名");
    engine::GameObject* third = content->find("tier3");
    ASSERT_NE(third, nullptr);
    // The third tier's prize 99 is not in the table, so the tier exists but has no line of boxes.
    EXPECT_EQ(third->find("line1"), nullptr);
}

TEST_F(JuediDetail, TheRoundTableShowsTheConfiguredHourAndHidesTheClaimArea) {
    // Claimable on purpose: the button would be visible, so its absence on the round tab comes
    // from the tab.
    auto w = openDetail(1, 2);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tabRound"));
    frame();
    for (const char* hidden :
         {"nodeWindow/txtTip", "nodeWindow/btnGet", "nodeWindow/imgGot", "nodeWindow/btnRank"})
        EXPECT_FALSE(shown(*w, hidden)) << hidden;
    const auto cells = test::probeCells(*w, "nodeWindow/nodeRound/list");
    // One row for each of the three rounds, a day apart from 19 February, at 22:00 each.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(test::probeCellText(cells[0], "txtTime"), "02.19 22:00:00");
    EXPECT_EQ(test::probeCellText(cells[1], "txtTime"), "02.20 22:00:00");
    EXPECT_EQ(test::probeCellText(cells[2], "txtCut"), ">45");
    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tabPersonal"));
    frame();
    EXPECT_TRUE(shown(*w, "nodeWindow/btnRank"));
    EXPECT_TRUE(shown(*w, "nodeWindow/btnGet"));
}

TEST_F(JuediDetail, TheRankButtonOpensThePersonalRankingWithTheOwnRowByExactId) {
    auto w = openDetail(1, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnRank"));
    // The first id is one below the player's. Compared as doubles the two would be equal and the
    // own row would show the neighbour instead.
    reply(1800, 45,
          juedi::playerRankReply({{9'007'199'254'740'992LL, "近邻", 2, 100'000'300, false},
                                  {3, "三号", 3, 200'000'500, false},
                                  {9'007'199'254'740'993LL, "自己", 1, 300'000'120, true},
                                  {7, "七号", 4, 40, false}}));
    frame();
    auto rank = std::dynamic_pointer_cast<game::UIJuediRank>(game::uiMgr->findWindow("UIJuediRank"));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(text(*rank, "nodeWindow/nodeSelf/txtName"), "<color=#c3c3c3>自己</color>");
    // An eliminated player's own row shows the plain 120, while the list writes the same score as
    // 0(120).
    EXPECT_EQ(text(*rank, "nodeWindow/nodeSelf/txtScore"), "<color=#c3c3c3>120</color>");
    EXPECT_EQ(sprite(*rank, "nodeWindow/nodeSelf/imgMedal"), "com_paihang003");
    auto cells = test::probeCells(*rank, "nodeWindow/list");
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(test::probeCellText(cells[2], "txtScore"), "<color=#c3c3c3>0(120)</color>");
    EXPECT_EQ(test::probeCellText(cells[0], "txtScore"), "<color=#ff4b4b>300</color>");
    EXPECT_EQ(test::probeCellText(cells[3], "txtRank"), "<color=#fff1d1>4</color>");
    // The server text uses the area, 4, and not the server id of 14 that the reply also carries.
    EXPECT_EQ(test::probeCellText(cells[3], "txtServer"), "<color=#fff1d1>4服</color>");

    // The query leaves two of the four rows in their old order: 三号 of area 3 and the own row,
    // which stands third.
    node(*rank, "nodeWindow/input")->getComponent<engine::InputField>()->setText("3");
    ASSERT_TRUE(tap(*rank, "nodeWindow/btnQuery"));
    // The list has been filled anew, so its cells are fetched again instead of reusing the earlier
    // pointers.
    cells = test::probeCells(*rank, "nodeWindow/list");
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(test::probeCellText(cells[0], "txtName"), "<color=#f9d568>三号</color>");
    EXPECT_EQ(test::probeCellText(cells[1], "txtName"), "<color=#c3c3c3>自己</color>");
    // An empty query brings back the full list.
    node(*rank, "nodeWindow/input")->getComponent<engine::InputField>()->setText("");
    ASSERT_TRUE(tap(*rank, "nodeWindow/btnQuery"));
    EXPECT_EQ(test::probeCells(*rank, "nodeWindow/list").size(), 4u);
}

TEST_F(JuediDetail, TheServerRankingShowsItsOwnRowAndTheRoundCountdown) {
    auto w = openDetail(1, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tabServer"));
    frame();
    // The server tab changes both the button's text and its target: the tap now asks for 1800/46
    // instead of 1800/45.
    EXPECT_EQ(text(*w, "nodeWindow/btnRank/txt"), "区服排行");
    ASSERT_TRUE(tap(*w, "nodeWindow/btnRank"));
    reply(1800, 46, juedi::serverRankReply(4, {{2, 300'000'900}, {4, 150'000'001}, {1, 20}, {3, 10}}));
    frame();
    auto rank =
        std::dynamic_pointer_cast<game::UIJuediServerRank>(game::uiMgr->findWindow("UIJuediServerRank"));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(text(*rank, "nodeWindow/nodeSelf/txtServer"), "<color=#f9d568>4服</color>");
    // The score is what remains from the nearest hundred million, so it can be negative:
    // 150'000'001 - 200'000'000 = -49'999'999. In the same way 300'000'120 gives 120.
    EXPECT_EQ(text(*rank, "nodeWindow/nodeSelf/txtScore"), "<color=#f9d568>-49999999</color>");
    auto cells = test::probeCells(*rank, "nodeWindow/list");
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(test::probeCellText(cells[3], "txtServer"), "3服");
    // Cut and countdown come from the cities loaded in openDetail, not from the ranking's reply.
    EXPECT_EQ(text(*rank, "nodeWindow/txtRound"), "本轮淘汰线：第500名");
    EXPECT_EQ(text(*rank, "nodeWindow/txtCountdown"), "本轮结束倒计时：00:59:59");
}

TEST(JuediCountdownTexts, StatesAndTimesOfTheCrossServerCountdowns) {
    // No fixture here: the test makes its own engine context, which must be in scope before the
    // tables load.
    engine::Context ctx;
    engine::ContextScope scope{ctx};
    ASSERT_TRUE(game::dataConfigMgr::loadAll(GAME_SOURCE_DIR "/data/config").ok);
    // Fractions are dropped, so 3725.6 reads 01:02:05. Hours run past a day, so 360'000 seconds
    // read 100:00:00, and a negative rest is shown as zero. The detail text gives a time in state
    // 1 and otherwise says that the activity is not open.
    struct Case {
        int state;
        double tick;
        const char* desc;
        const char* detail;
    } cases[] = {{1, 3725.6, "活动结束倒计时：01:02:05", "活动剩余时间：01:02:05"},
                 {2, 360'000, "领取奖励倒计时：100:00:00", "活动未开启"},
                 {1, -5, "活动结束倒计时：00:00:00", "活动剩余时间：00:00:00"},
                 {0, 50, "<color=#FF4B4BFF>活动已结束</color>", "活动未开启"},
                 {3, 50, "<color=#FF4B4BFF>活动已结束</color>", "活动未开启"},
                 {5, 61, "结算中：00:01:01", "活动未开启"},
                 {6, 61, "", "活动未开启"}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::getKuafuChongbangCountdownDesc(c.state, c.tick), c.desc) << c.state;
        EXPECT_EQ(game::getKuafuChongbangCountdownDescDetail(c.state, c.tick), c.detail) << c.state;
    }
}

}  // namespace
