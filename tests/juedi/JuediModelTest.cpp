// The elimination contest model over the network double: score bands, cut ranks, city states and
// the first-day rule, the fight texts, the login reset, the state before the first load, the
// device hour, bad round and map rows, a contest missing from the list, and the contest arena's
// own store beside the cross-server arena's.
#include "juedi/JuediTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/eventManager.h"
#include "client/gameData/activity/activityStore.h"
#include "client/gameData/juedi/juediData.h"
#include "client/gameData/yamen/yamenData.h"
#include "gameData/StoreFixture.h"

#include <cmath>

namespace {

// Starts each test logged in on server 11, with the contest listed, a small t_global table in
// place, and both the hook log and the sent requests emptied.
class JuediModel : public test::StoreFixture {
protected:
    // Order matters: globals() follows loadAll() so that the test's t_global rows win over the
    // shipped ones, and the two clears come last so that whatever login and listing produce stays
    // out of a test's counts.
    void SetUp() override {
        test::StoreFixture::SetUp();
        ASSERT_TRUE(game::dataConfigMgr::loadAll(GAME_SOURCE_DIR "/data/config").ok);
        globals("100,5000,3000,1500", "22,22,22");
        login();
        // Server 11 is the first city in the contest replies, which is why servers[0] counts as
        // the player's own in the tests below.
        store().playerInfo.serverId = 11;
        juedi::listContest(juedi::kStartMs);
        game::uiHookLog->clear();
        net->clearSent();
    }

    // Row 149 is a base followed by one share per round in ten-thousandths: with three cities
    // "100,5000,3000,1500" cuts at 100 x 3 x 0.5 = 150, then 90, then 45. Row 228 gives the hour
    // of each round in the same order.
    static void globals(const std::string& rounds, const std::string& hours,
                        const std::string& points = "170,1040,1;500,960,2") {
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_global", R"({"columns": ["n_sid", "value"], "rows": [[148, ")" + points + R"("], [149, ")" +
                            rounds + R"("], [228, ")" + hours + R"("]]})"));
    }

    game::JuediData& model() { return *game::juediData; }

    // Sends the request and answers it at once. The third argument of reply is the result code: 0
    // is success, and the refusal test passes 9998 instead.
    void loadCities(const juedi::Cities& c = {}) {
        model().loadCities();
        reply(3100, 21, 0, juedi::citiesReply(c));
    }

    // Matches a part of a line, so a test can name the stable wording without the rest of the
    // message.
    bool logged(const std::string& part) {
        for (const auto& line : ctx.get<engine::Logger>().captured())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(JuediModel, ScoresLoseTheirBandOffset) {
    // The offset is the nearest multiple of 100,000,000, and an exact half belongs to the lower
    // one: 250,000,000 loses 200,000,000 and shows 50,000,000, while 150,000,001 also loses
    // 200,000,000 and shows -49,999,999. Scores may therefore be negative, and a small negative
    // such as -20 passes through unchanged.
    const std::pair<std::int64_t, double> cases[] = {{300'000'120, 120},         {250'000'000, 50'000'000},
                                                     {150'000'001, -49'999'999}, {50'000'001, -49'999'999},
                                                     {50'000'000, 50'000'000},   {-20, -20},
                                                     {200'007'000, 7'000}};
    for (auto [wire, shown] : cases) EXPECT_EQ(game::getJuediScoreAdjust(wire), shown) << wire;
}

TEST_F(JuediModel, CutRanksAreBaseTimesCitiesTimesTheShareRoundedDown) {
    // The first row is 100 x 10 x 5000 / 10000 = 500. The second pins 2 although whole-number
    // arithmetic, 10 x 1000 x 3 / 10000, gives 3, so moving the formula to integers would shift
    // this cut by one rank. With no cities the round still exists, with rank 0.
    struct Case {
        const char* rounds;
        std::size_t cities;
        std::int64_t rank;
    } cases[] = {{"100,5000", 10, 500}, {"10,3", 1000, 2}, {"100,5000", 0, 0}};
    for (const Case& c : cases) {
        globals(c.rounds, "22");
        const auto rounds = game::JuediData::buildRounds(c.cities, juedi::kStartMs);
        // Two values make one round, because the first is the base and not a share.
        ASSERT_EQ(rounds.size(), 1u) << c.rounds;
        EXPECT_EQ(rounds[0].rank, c.rank) << c.rounds << " x " << c.cities;
    }
}

TEST_F(JuediModel, TheCitiesLoadKeepsStandingCitiesAndRounds) {
    juedi::Cities c;
    c.cut = 90;  // a later day: the first round's cut is 150 for three cities
    loadCities(c);
    // This id is 2^53 + 1, which a double cannot hold, so a conversion through floating point on
    // the way in would fail here.
    EXPECT_EQ(model().uuid, 9'007'199'254'740'993LL);
    EXPECT_EQ(model().roundNumber, 90);
    // The end is kept on the startup clock, as now plus the seconds left in the reply, and not as
    // a wall-clock time.
    EXPECT_DOUBLE_EQ(model().roundEndTime, clock->realtimeSinceStartup() + 3600);
    EXPECT_EQ(model().qualified, 1);
    EXPECT_EQ(model().myScore, 120);
    ASSERT_EQ(model().rounds.size(), 3u);
    const std::int64_t ranks[] = {150, 90, 45};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(model().rounds[i].round, static_cast<int>(i) + 1);
        // Rounds are one day apart, 86,400,000 ms, counted from the contest's start.
        EXPECT_EQ(model().rounds[i].time, juedi::kStartMs + static_cast<std::int64_t>(i) * 86'400'000LL);
        EXPECT_EQ(model().rounds[i].rank, ranks[i]);
        EXPECT_EQ(model().rounds[i].hour, 22);
    }
    ASSERT_EQ(model().servers.size(), 3u);
    // Area 1: maxRank 500 above the cut 90, endangered; area 3 likewise; area 2: no one left.
    EXPECT_EQ(model().servers[0].areaID, 1);
    EXPECT_TRUE(model().servers[0].isMyServer);
    EXPECT_EQ(model().servers[0].totalMemberCount, 1500);
    EXPECT_EQ(model().servers[1].status, game::juedi::kEliminated);
    EXPECT_FALSE(model().servers[2].isMyServer);
}

// A city's total is its living and eliminated members, which are the server's counts: a sum past
// what a count holds stops at the largest count.
TEST_F(JuediModel, ACitysTotalIsItsLivingAndEliminatedMembersStoppingAtTheLargestCount) {
    // The sum has to be formed in a type wider than 32 bits and then limited: 1 + 2,147,483,647
    // would overflow a 32-bit integer, which is undefined for signed types. The limit holds at the
    // negative end as well.
    struct Case {
        const char* name;
        std::int32_t living, eliminated;
        std::int32_t total;
    } cases[] = {{"plain", 1200, 300, 1500},
                 {"at the top", 2'147'483'646, 1, 2'147'483'647},
                 {"past the top", 1, 2'147'483'647, 2'147'483'647},
                 {"both at the top", 2'147'483'647, 2'147'483'647, 2'147'483'647},
                 {"past the bottom", -2'147'483'647, -2'147'483'647, -2'147'483'647 - 1}};
    for (const Case& k : cases) {
        juedi::Cities c;
        // A city row reads server id, area, living, eliminated, highest rank.
        c.cities = {{11, 1, k.living, k.eliminated, 1}};
        loadCities(c);
        ASSERT_EQ(model().servers.size(), 1u) << k.name;
        EXPECT_EQ(model().servers[0].currentMemberCount, k.living) << k.name;
        EXPECT_EQ(model().servers[0].totalMemberCount, k.total) << k.name;
    }
}

TEST_F(JuediModel, ACityAtTheCutIsSafeOneAboveEndangeredAndNoneLeftEliminatedAfterTheFirstDay) {
    // Status 0 is safe, 1 endangered and 2 eliminated. Rank 90 against a cut of 90 is still safe
    // and 91 is not. A city with no one left is eliminated on a later day but merely endangered on
    // the first.
    struct Case {
        const char* name;
        std::int32_t cut;
        std::int32_t living, maxRank;
        int status;
    } cases[] = {{"at the cut", 90, 10, 90, 0},
                 {"one above", 90, 10, 91, 1},
                 {"none left, later day", 90, 0, 0, 2},
                 {"none left, first day", 150, 0, 0, 1},
                 {"first day, within", 150, 10, 150, 0}};
    for (const Case& k : cases) {
        juedi::Cities c;
        c.cut = k.cut;
        // The two extra cities keep the count at three, so the first round's cut is 100 x 3 x 0.5
        // = 150 and a reply with cut 150 reads as the first day. With another number of cities the
        // first-day rows would no longer match.
        c.cities = {{11, 1, k.living, 5, k.maxRank}, {12, 2, 10, 0, 1}, {13, 3, 10, 0, 1}};
        loadCities(c);
        EXPECT_EQ(model().isFirstDay(), k.cut == 150) << k.name;
        EXPECT_EQ(model().servers[0].status, k.status) << k.name;
    }
}

TEST_F(JuediModel, FightTextsFollowTheMissionType) {
    const std::pair<int, const char*> cases[] = {{0, "出战"},     {1, "继续缉拿"}, {2, "继续复仇"},
                                                 {3, "继续追杀"}, {4, "继续挑战"}, {5, ""}};
    for (auto [type, text] : cases) EXPECT_EQ(game::getJuediFightText(type), text) << type;
}

TEST_F(JuediModel, LoginResetsEverythingButTheAwards) {
    // Every part of the model is filled first, so that the checks after the second login show a
    // reset and not values that were never set.
    loadCities();
    model().loadAwards();
    reply(1800, 42, 0, juedi::awardsReply(2, 3));
    model().loadFightLog();
    reply(3100, 6, 0, juedi::serverLogReply({{"甲", 1101, true, 3, 5, "乙"}}));
    model().loadYamenInfo();
    reply(3100, 1, 0, juedi::yamenInfoReply(2));
    // Moves the clock on so that a round end left from an earlier moment differs from one set at
    // this login.
    clock->advance(5);

    login();
    EXPECT_EQ(model().uuid, 0);
    EXPECT_EQ(model().roundNumber, 0);
    EXPECT_EQ(model().qualified, 0);
    EXPECT_EQ(model().myRank, 0);
    EXPECT_EQ(model().myScore, 0);
    EXPECT_TRUE(model().isFightOver);
    EXPECT_TRUE(model().servers.empty());
    EXPECT_TRUE(model().rounds.empty());
    EXPECT_TRUE(model().yamenData.logs.empty());
    // The arena's mission lives in its own store, which the login has to reset together with the
    // model.
    EXPECT_EQ(game::juediYamenData->getYamenSelfFightInfo().missionType, 0);
    EXPECT_DOUBLE_EQ(model().roundEndTime, clock->realtimeSinceStartup());
    // The awards survive the login, and the red mark that rests on them stays lit.
    ASSERT_TRUE(model().awardInfoData.has_value());
    EXPECT_EQ(model().awardInfoData->playerstate, 2);
    EXPECT_TRUE(model().isRed());
}

TEST_F(JuediModel, BeforeTheFirstLoadTheRoundIsOverAndTheCheckToastsWithoutARequest) {
    // Login sets the round end to the current time, so the round counts as over until a cities
    // reply brings a later end.
    EXPECT_TRUE(model().isRoundEnd());
    EXPECT_TRUE(game::checkJuediRoundEnd());
    EXPECT_TRUE(game::uiHookLog->has(game::uiHookName::kAlert, "本轮比赛已结束，请等待下一轮"));
    EXPECT_EQ(net->sentCount(), 0u);
    EXPECT_FALSE(model().isRed());

    loadCities();
    game::uiHookLog->clear();
    EXPECT_FALSE(game::checkJuediRoundEnd());
    EXPECT_EQ(game::uiHookLog->count(game::uiHookName::kAlert), 0u);
    // Lands exactly on the end, 3600 s after the load: the end moment itself already counts as
    // over.
    clock->advance(3600);
    EXPECT_TRUE(game::checkJuediRoundEnd());
}

TEST_F(JuediModel, ARefusedLoadKeepsTheModelAndRunsNoCallback) {
    loadCities();
    bool ran = false;
    juedi::Cities other;
    other.cut = 7;
    model().loadCities([&] { ran = true; });
    // A refusal carries no body. The cut of 500 from the first load must stay, and the callback
    // must not run, since a caller would take it to mean fresh data.
    reply(3100, 21, 9998);
    EXPECT_FALSE(ran);
    EXPECT_EQ(model().roundNumber, 500);
    model().loadAwards([&] { ran = true; });
    reply(1800, 42, 9998);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(model().awardInfoData.has_value());
}

TEST_F(JuediModel, TheRoundOpensAtNineDeviceTime) {
    // With no offset the device hour equals the UTC hour, which makes the two wall-clock values
    // below independent of the machine's time zone.
    clock->setUtcOffset(0);
    clock->setWallClock(1'771'491'540.0);  // 2026-02-19 08:59:00 UTC
    EXPECT_TRUE(game::JuediData::isRoundNotStart());
    clock->setWallClock(1'771'491'600.0);  // 09:00:00
    EXPECT_FALSE(game::JuediData::isRoundNotStart());
}

TEST_F(JuediModel, ARoundRowOfFewerThanTwoValuesHoldsNoRound) {
    // A lone "100" is a base without any share, so no round can be built from it.
    for (const char* rounds : {"100", ""}) {
        globals(rounds, "22");
        EXPECT_EQ(game::JuediData::configuredRounds(), 0u) << rounds;
        loadCities();
        EXPECT_TRUE(model().rounds.empty()) << rounds;
        // Without a round table there is no first cut to compare with, so the day is not taken for
        // the first.
        EXPECT_FALSE(model().isFirstDay());
    }
    EXPECT_TRUE(logged("t_global 149 holds no round"));
}

TEST_F(JuediModel, AContestMissingFromTheListLoadsItsCitiesWithoutARoundTable) {
    // Undoes the listing made in SetUp. The round table needs the contest's entry in this list,
    // but the cities come from the reply and still load.
    game::activityStore->activityData.serverActivityList.clear();
    bool ran = false;
    model().loadCities([&] { ran = true; });
    reply(3100, 21, 0, juedi::citiesReply());
    // The missing entry is logged and not treated as a failure, so a window waiting on the
    // callback goes on.
    EXPECT_TRUE(ran);
    EXPECT_EQ(model().servers.size(), 3u);
    EXPECT_TRUE(model().rounds.empty());
    // Callers have to be ready for null here.
    EXPECT_EQ(model().getActivityData(), nullptr);
    EXPECT_TRUE(logged("activity 1310 is not in the cross-server list"));
}

TEST_F(JuediModel, TheContestArenaKeepsItsOwnInfoBesideTheCrossServerArena) {
    model().loadYamenInfo();
    reply(3100, 1, 0, juedi::yamenInfoReply(3));
    EXPECT_EQ(game::juediYamenData->getYamenSelfFightInfo().missionType, 3);

    game::sc_YaMenGET_INFO cross;
    cross.myFightInfo.missionType = 1;
    // A defender id set in the cross-server store alone; it would turn up in the contest's list if
    // the two shared state.
    cross.myFightInfo.otherMissionMenkeSid = {1105};
    game::kuaFuYamenData->setYamenData(cross);
    EXPECT_EQ(game::juediYamenData->getYamenSelfFightInfo().missionType, 3);
    EXPECT_TRUE(game::juediYamenData->getYamenFightMenkeList().empty());

    // The other direction: a contest reply with mission type 0 must leave the cross-server mission
    // at 1.
    model().loadYamenInfo();
    reply(3100, 1, 0, juedi::yamenInfoReply(0));
    EXPECT_EQ(game::kuaFuYamenData->getYamenSelfFightInfo().missionType, 1);
}

TEST_F(JuediModel, TheFightLogIsKeptNewestFirstAndAnnounced) {
    int announced = 0;
    game::eventMgr->registerEvent(game::EventType::RefreshJuediFightLog,
                                  [&](const game::EventParams&) { ++announced; });
    model().loadFightLog();
    // The rows arrive with times 100, 300 and 200, so neither the arrival order nor its reverse
    // would pass: the kept order is 300, 200, 100.
    reply(3100, 6, 0,
          juedi::serverLogReply({{"甲", 1101, false, 1, 100, "乙"},
                                 {"丙", 1102, true, 3, 300, "丁"},
                                 {"戊", 1103, false, 2, 200, "己"}}));
    ASSERT_EQ(model().yamenData.logs.size(), 3u);
    EXPECT_EQ(model().yamenData.logs[0].attackPlayerName, "丙");
    EXPECT_EQ(model().yamenData.logs[2].attackPlayerName, "甲");
    // One event for the whole reply, not one per row.
    EXPECT_EQ(announced, 1);
}

TEST_F(JuediModel, RankingsArriveWithAdjustedScores) {
    std::int64_t first = 0, server = 0;
    // The adjustment happens before the callback gets the list, so callers must not apply it
    // again: 300,000,120 arrives as 120 and 150,000,001 as -49,999,999.
    model().loadRank(
        [&](const game::sc_Activity_ServerPlayerRankList& r) { first = r.playerList.at(0).value; });
    reply(1800, 45, 0, juedi::playerRankReply({{5, "甲", 1, 300'000'120, false}}));
    model().loadServerRank(
        [&](const game::sc_Activity_ServerServerRankList& r) { server = r.serverList.at(0).value; });
    reply(1800, 46, 0, juedi::serverRankReply(1, {{1, 150'000'001}}));
    EXPECT_EQ(first, 120);
    EXPECT_EQ(server, -49'999'999);
}

}  // namespace
