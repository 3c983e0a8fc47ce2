// The small shared models: achievement rows by kind, the kept stage progress and the residence
// hint rows.
#include "gameData/StoreFixture.h"

namespace {

using namespace test::samples;

class SmallModels : public test::StoreFixture {};

// The fixture's achievement table has rows 1 and 3 in kind 1 and row 2 in kind 2. A kind without
// rows gives an empty list.
TEST_F(SmallModels, AchievementRowsAreGroupedByKindInSidOrderAtEveryLogin) {
    login();
    const auto& kind1 = store().getAchievementKind(1);
    ASSERT_EQ(kind1.size(), 2u);
    EXPECT_EQ(kind1[0].sid, 1);
    EXPECT_EQ(kind1[1].sid, 3);
    EXPECT_TRUE(store().getAchievementKind(9).empty());
    login();
    EXPECT_EQ(store().getAchievementKind(1).size(), 2u) << "a second login rebuilds, not appends";
}

// Row 3 needs 10, so a value of 10 is enough and 9 is not. The kind passed in has to own the row
// as well, and the check over everything reads the records kept in playerInfo.
TEST_F(SmallModels, AnAchievementIsReadyWhenItsValueReachesTheNeedAndTheAwardIsNotTaken) {
    login();
    EXPECT_FALSE(store().hasFinishAndNotCollectedForAll()) << "no records yet";
    game::p_achievement a;
    a.sid = 3;
    a.kind = 1;
    a.value = 10;
    EXPECT_TRUE(store().hasFinishAndNotCollected(1, a));
    a.getAward = true;
    EXPECT_FALSE(store().hasFinishAndNotCollected(1, a));
    a.getAward = false;
    a.value = 9;
    EXPECT_FALSE(store().hasFinishAndNotCollected(1, a));
    a.value = 10;
    EXPECT_FALSE(store().hasFinishAndNotCollected(2, a)) << "kind 2 has no row 3";
    store().playerInfo.achievementData.push_back(a);
    EXPECT_TRUE(store().hasFinishAndNotCollectedForAll());
}

TEST_F(SmallModels, TheStageProgressTurnsItsRetainersIntoASet) {
    EXPECT_EQ(store().getGuanqiaData().guanQiaSid, 0) << "an empty record before any";
    game::GuanqiaInfo info;
    info.guanQiaSid = 1012;
    // The repeated 3 collapses when the list becomes a set.
    info.menke = {3, 7, 3};
    store().setGuanqiaData(info);
    EXPECT_EQ(store().getMenkeFightList(), (std::set<int>{3, 7}));
    store().setGuanqiaJuqingState(1);
    EXPECT_EQ(store().getGuanqiaData().juqing, 1);
}

// Rows are tried in order and the first match wins. At grade 2 without a child, rows 3 and 4 both
// apply and 3 is shown; back at grade 4 only row 4 is left. Once a child exists no row matches,
// and the row pointer is null.
TEST_F(SmallModels, TheFirstHintRowWhoseConditionHoldsIsShown) {
    login();  // grade 4, no confidante, no child
    EXPECT_EQ(game::openFunctionData.refresh().position, 1);
    store().playerInfo.wifeList.emplace_back();
    EXPECT_EQ(game::openFunctionData.refresh().position, 2) << "no prisoner, even below grade 3";
    store().hooks.prisonerCount = [] { return 2; };
    store().playerInfo.grade = 2;
    EXPECT_EQ(game::openFunctionData.refresh().position, 3);
    store().playerInfo.grade = 4;
    const auto r = game::openFunctionData.refresh();
    EXPECT_EQ(r.position, 4);
    EXPECT_STREQ(r.row->pic_small, "lag_fuzhai_zisi_tips");
    store().playerInfo.chlidrenlist.emplace_back();
    EXPECT_EQ(game::openFunctionData.refresh().row, nullptr);
}

// Both holders are filled first, so the nulls afterwards can only come from the login.
TEST_F(SmallModels, TheExpeditionAndTradeHoldersStartEmptyAtLogin) {
    store().setTradeData(std::make_shared<game::MsgData>());
    store().setTaoFaData(std::make_shared<game::MsgData>());
    login();
    EXPECT_EQ(store().getTradeData(), nullptr);
    EXPECT_EQ(store().getTaoFaData(), nullptr);
}

}  // namespace

namespace {

void installProbe(game::StoreHooks& h) {
    h.prisonerCount = [] { return 5; };
}

TEST(StoreHookInstallers, EveryNewStoreRunsTheInstallers) {
    auto& installers = game::storeHookInstallers();
    // The installer has to be registered before the store is made, hence before the new context is
    // opened.
    installers.push_back(installProbe);
    {
        engine::Context ctx;
        engine::ContextScope scope(ctx);
        ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
        EXPECT_EQ(game::gameDataManager->hooks.prisonerCount(), 5);
    }
    // The installer list outlives the context, so the probe is removed again; left in, it would
    // set prisonerCount to 5 in the stores of later tests.
    installers.pop_back();
}

}  // namespace
