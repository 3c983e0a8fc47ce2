// The login fill and the reconnect refresh: the order of the feature set-ups, what the record
// takes from the snapshot, and what survives a reconnect.
#include "gameData/StoreFixture.h"

namespace {

using namespace test::samples;

class StoreFill : public test::StoreFixture {};

TEST_F(StoreFill, LoginFillRunsTheFeatureSetupsInTheirOrder) {
    // This goes first because it assigns the hooks that the probes below replace. Each probe still
    // pushes its own name, so the recorded order stays complete.
    recordHooks();
    game::StoreHooks& h = store().hooks;
    // Probes at the order-sensitive steps.
    bool statesBeforeChat = false, achievementsBeforeRecharge = false, readinessBeforeGuide = false;
    bool clientMapEmptyForGuide = false, statesBeforeVisits = false;
    h.initChatMsgData = [&] {
        calls.push_back("initChatMsgData");
        // Both keys come from the snapshot's lists, so finding them here means the maps were
        // already filled when chat was reset.
        statesBeforeChat = store().getPlayerStatesByKey(10014).has_value() &&
                           store().getPlayerDailyStatesByKey(14).has_value();
    };
    h.initRechargeData = [&] {
        calls.push_back("initRechargeData");
        achievementsBeforeRecharge = !store().getAchievementKind(1).empty();
    };
    h.guideLoadStatus = [&](const std::vector<game::p_player_states>& list) {
        calls.push_back("guideLoadStatus");
        readinessBeforeGuide = sentOf(7000, 4) == 1;
        // The list handed over has the one client state of the snapshot while the map of client
        // states is still empty.
        clientMapEmptyForGuide = store().playerInfo.clientStates.empty() && list.size() == 1;
    };
    h.xunfangInit = [&] {
        calls.push_back("xunfangInit");
        statesBeforeVisits = store().getPlayerStatesByKey(10014) == 1;
    };

    SnapshotShape shape;
    shape.states = {state(10014, 1)};
    shape.dailyStates = {state(14, 1)};
    shape.clientStates = {state(1314, 2)};
    login(shape);

    // The comparison is exact, so it also shows that a login runs none of the other recorded
    // hooks, such as guideResume or the update hooks.
    const std::vector<std::string> want = {
        "setMenkeList",       "initActivityData", "initChatMsgData", "initMailListData", "initYamenData",
        "initKuaFuYamenData", "initRechargeData", "guideLoadStatus", "xunfangInit",      "qingjiaInit",
        "initShiTuZhiLv",     "fetterInit",       "dwzhengduoInit",  "juediInit",        "initJinZhuData"};
    EXPECT_EQ(calls, want);
    EXPECT_TRUE(statesBeforeChat) << "both state maps are built before chat is reset";
    EXPECT_TRUE(achievementsBeforeRecharge);
    EXPECT_TRUE(readinessBeforeGuide) << "the readiness request goes out before the guide loads";
    EXPECT_TRUE(clientMapEmptyForGuide) << "the guide gets the list before it becomes a map";
    EXPECT_TRUE(statesBeforeVisits);
    EXPECT_EQ(store().getPlayerClientStateByKey(1314), 2);
    EXPECT_EQ(sentOf(7000, 4), 1u);
}

TEST_F(StoreFill, TheRecordTakesTheSnapshotWithLevelGradeAndServerTimeInSeconds) {
    // Time passes and one tick runs before the login, so the checks below read a store that has
    // already been updated.
    clock->advance(3.0);
    store().onUpdate();
    login();
    EXPECT_TRUE(store().isLoggedIn);
    EXPECT_EQ(store().timeSinceLogin, 0.0);
    EXPECT_EQ(store().serverTime, 1'700'000'000.0) << "taken as seconds, not divided by 1000";
    const game::PlayerInfo& p = store().playerInfo;
    EXPECT_EQ(p.level, 12);
    EXPECT_EQ(p.grade, 4);
    EXPECT_EQ(p.id, kBig);
    EXPECT_EQ(p.money, kBig + 100);
    EXPECT_EQ(p.gold, 3'000'000'000LL);
    EXPECT_EQ(store().getPlayerNickName(), "王大人");
}

TEST_F(StoreFill, ASecondLoginDropsWhatFeaturesAddedButKeepsTheStoresOwnFields) {
    // A type known only to this test stands in for a feature's own data. feature<Probe>() creates
    // the slot on first use, while findFeature<Probe>() only looks and returns null if there is
    // none.
    struct Probe {
        int value = 0;
    };
    login();
    store().playerInfo.chlidrenlist.emplace_back();
    store().playerInfo.zhengwuData = game::sc_governmentGET_GOVERNMENT_INFO{};
    store().playerInfo.feature<Probe>().value = 5;
    // These three fields belong to the store and not to playerInfo. The login replaces the record,
    // so they have to come through unchanged while everything added to the record above is gone.
    store().reconectCount = 3;
    store().buildRedDot.yamen = true;
    store().levelUpValid = false;

    login();
    EXPECT_TRUE(store().playerInfo.chlidrenlist.empty());
    EXPECT_FALSE(store().playerInfo.zhengwuData.has_value());
    EXPECT_EQ(store().playerInfo.findFeature<Probe>(), nullptr);
    EXPECT_EQ(store().reconectCount, 3);
    EXPECT_TRUE(store().buildRedDot.yamen);
    EXPECT_EQ(store().levelUpValid, false);
}

TEST_F(StoreFill, AReconnectRefreshesTheRecordAndKeepsWhatTheFeaturesAdded) {
    SnapshotShape first;
    // The second snapshot lists no welfare, so the one entry still found after the reconnect must
    // be from this login.
    first.welfare = {welfare(1, false, 1)};
    login(first);
    store().playerInfo.chlidrenlist.emplace_back();
    store().playerInfo.zhengwuData = game::sc_governmentGET_GOVERNMENT_INFO{};
    store().reconectCount = 4;
    game::ProtocolManager::failPending();  // the lost connection ends the requests it carried
    // Cleared by hand, so that the true checked later has to come from reconectInit().
    store().isLoggedIn = false;
    // The store's clock is moved away from both snapshot times, so a value taken from either one
    // would show.
    const double clockBefore = store().serverTime + 12.5;
    store().serverTime = clockBefore;
    net->clearSent();
    // Hooks are recorded only from here on and the sent requests were just cleared, so calls and
    // sentOf() cover the reconnect alone.
    recordHooks();

    SnapshotShape again;
    // The server id, id and alliance flag differ from the first login on purpose: the checks below
    // expect the old values, which shows that these fields are left alone.
    again.serverId = 99;
    again.id = 5;
    again.name = "新名";
    again.money = 1;
    again.newLevel = 13;
    again.governmentLevel = 5;
    again.serverTime = 1'800'000'000;
    again.isAllianceMember = false;
    again.guests = {guest(13)};
    again.states = {state(10004, 1)};
    again.dailyStates = {};
    again.clientStates = {state(7, 1)};
    store().reconectInit(readSnapshot(again));

    const game::PlayerInfo& p = store().playerInfo;
    EXPECT_TRUE(store().isLoggedIn);
    EXPECT_EQ(store().reconectCount, 0);
    EXPECT_EQ(p.name, "新名");
    EXPECT_EQ(p.money, 1);
    EXPECT_EQ(p.level, 13);
    EXPECT_EQ(p.grade, 5);
    EXPECT_EQ(p.serverTime, 1'800'000'000) << "the record's field is copied";
    EXPECT_EQ(store().serverTime, clockBefore) << "the store's clock is not touched";
    EXPECT_EQ(p.serverId, 7) << "not copied";
    EXPECT_EQ(p.id, kBig) << "not copied";
    EXPECT_TRUE(p.isAllianceMember) << "not copied";
    EXPECT_EQ(p.levelDirectWelfare.size(), 1u) << "not copied";
    ASSERT_EQ(p.guestList.size(), 1u);
    EXPECT_EQ(p.chlidrenlist.size(), 1u);
    EXPECT_TRUE(p.zhengwuData.has_value());
    EXPECT_EQ(store().getPlayerStatesByKey(10004), 1);
    // An empty list in the snapshot still replaces the map, leaving no daily state behind.
    EXPECT_TRUE(p.dailyStates.empty());
    EXPECT_EQ(store().getPlayerClientStateByKey(7), 1);
    // The guide is resumed and not loaded again, and the set-ups that reset chat, mail and the
    // other features do not run.
    EXPECT_EQ(calls, (std::vector<std::string>{"setMenkeList", "guideResume", "initJinZhuData"}));
    EXPECT_EQ(sentOf(7000, 4), 1u) << "a reconnect asks for the readiness again";
}

TEST_F(StoreFill, TheStateDumpHoldsTheRecordAndTheMapsWithEveryDigit) {
    SnapshotShape shape;
    shape.states = {state(10004, 3)};
    shape.dailyStates = {state(5, 2)};
    shape.clientStates = {state(1314, 1)};
    login(shape);
    const nlohmann::json j = store().toJson();
    EXPECT_EQ(j["playerInfo"]["level"], 12);
    EXPECT_EQ(j["playerInfo"]["grade"], 4);
    EXPECT_EQ(j["playerInfo"]["id"].get<std::int64_t>(), kBig);
    EXPECT_TRUE(j["playerInfo"]["id"].is_number_integer());
    // The integer keys of the maps become strings, since JSON object keys have to be strings.
    EXPECT_EQ(j["states"], (nlohmann::json{{"10004", 3}}));
    EXPECT_EQ(j["dailyStates"], (nlohmann::json{{"5", 2}}));
    EXPECT_EQ(j["clientStates"], (nlohmann::json{{"1314", 1}}));
    EXPECT_EQ(j["serverTime"], 1'700'000'000.0);
    EXPECT_EQ(j["isLoggedIn"], true);
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Had the id passed
    // through one, the text would end in 992.
    EXPECT_NE(j.dump().find("9007199254740993"), std::string::npos);
}

}  // namespace
