// The state maps, the sign-in flag and the checks built on them, and the children setters.
#include "gameData/StoreFixture.h"

namespace {

using namespace test::samples;

class StateMaps : public test::StoreFixture {
protected:
    static std::vector<game::p_player_states> list(std::initializer_list<std::pair<int, int>> pairs) {
        return playerStates(pairs);
    }
};

// Entries are applied in list order: 10001 is first 1, then 3, and 3 stays. The next call starts
// from an empty map, so 10001 is gone rather than kept beside 10003.
TEST_F(StateMaps, SettersReplaceTheWholeMapAndALaterDuplicateWins) {
    store().setPlayerStates(list({{10001, 1}, {10002, 2}, {10001, 3}}));
    EXPECT_EQ(store().getPlayerStatesByKey(10001), 3);
    store().setPlayerStates(list({{10003, 4}}));
    EXPECT_FALSE(store().getPlayerStatesByKey(10001).has_value());
    store().setPlayerClientStates(list({{1, 1}, {2, 1}}));
    store().setPlayerClientStates(list({{7, 1}}));
    EXPECT_EQ(store().playerInfo.clientStates, (std::map<int, std::int32_t>{{7, 1}}));
}

// isSignin() is true as long as daily key 14 is absent and false once it is present. Replacing the
// daily map with a list that lacks 14 therefore turns it true again.
TEST_F(StateMaps, SignInFollowsDailyKey14) {
    store().setPlayerDailyStates({});
    EXPECT_TRUE(store().isSignin());
    store().setPlayerDailyStatesByKey(14, 1);
    EXPECT_FALSE(store().isSignin());
    store().setPlayerDailyStates(list({{5, 1}}));
    EXPECT_TRUE(store().isSignin());
    store().setPlayerDailyStates(list({{14, 0}}));
    EXPECT_FALSE(store().isSignin()) << "present counts, whatever the value";
}

// Without a default the lookup returns an optional, so a missing key can be told from a stored 0;
// with one, the default is used only when the key is missing.
TEST_F(StateMaps, DailyLookupWithADefault) {
    EXPECT_EQ(store().getPlayerDailyStatesByKey(6998, 0), 0);
    EXPECT_FALSE(store().getPlayerDailyStatesByKey(6998).has_value());
    store().setPlayerDailyStatesByKey(6998, 0);
    EXPECT_EQ(store().getPlayerDailyStatesByKey(6998, 7), 0) << "a stored 0 is returned, not the default";
    store().setPlayerDailyStatesByKey(6998, 4);
    EXPECT_EQ(store().getPlayerDailyStatesByKey(6998, 0), 4);
}

TEST_F(StateMaps, VipChestAndFirstRechargeChecks) {
    store().playerInfo.vipLv = 3;
    struct Case {
        const char* name;
        std::vector<game::p_player_states> states;
        int vipLevel;
        bool chest;
        bool firstRecharge;
    };
    // A chest's state is kept under 19000 plus its id, so chest 101 uses 19101. The taken case
    // asks for level 1, which VIP 3 meets, so its refusal comes from the state alone. The first
    // recharge award needs 10004 set and 10025 either missing or 0.
    const Case cases[] = {
        {"nothing recorded", {}, 3, true, false},
        {"VIP too low", {}, 4, false, false},
        {"chest state 0 answers by VIP alone", list({{19000 + 101, 0}}), 3, true, false},
        {"chest taken", list({{19000 + 101, 1}}), 1, false, false},
        {"recharged, award not claimed", list({{10004, 1}}), 3, true, true},
        {"recharged, claim state 0", list({{10004, 1}, {10025, 0}}), 3, true, true},
        {"recharged and claimed", list({{10004, 1}, {10025, 1}}), 3, true, false},
    };
    for (const Case& c : cases) {
        // The setter replaces the whole map, so no state leaks from one case into the next.
        store().setPlayerStates(c.states);
        EXPECT_EQ(store().canGetVipChest(101, c.vipLevel), c.chest) << c.name;
        EXPECT_EQ(store().canGetFirstRecharge(), c.firstRecharge) << c.name;
    }
}

TEST_F(StateMaps, RecordAccessorsAndLists) {
    login();
    EXPECT_EQ(store().getId(), kBig);
    EXPECT_EQ(store().getGold(), 3'000'000'000LL);
    EXPECT_EQ(store().getPlayerTitle(), -1) << "no title items";
    // With several title items the last sid in the hook's list is returned, here 802.
    store().hooks.fashionTitleSids = [] { return std::vector<int>{801, 802}; };
    EXPECT_EQ(store().getPlayerTitle(), 802);
    EXPECT_TRUE(store().getIsAllianceMemberState());
    EXPECT_EQ(store().getJiJinDataById(2), nullptr);
    game::p_fund fund;
    fund.sid = 2;
    store().playerInfo.jiJinDataList.push_back(fund);
    ASSERT_NE(store().getJiJinDataById(2), nullptr);
    EXPECT_TRUE(store().getXianShiLiBaoData().empty());
}

TEST_F(StateMaps, TheLevelSetterAsksReadiness) {
    login();
    // The login has already asked for readiness, and a new request goes out only after that one is
    // answered. The answer must come before clearSent(), because reply() looks the request up
    // among those sent.
    answerReadiness();
    net->clearSent();
    store().setPlayerLvAndExp(13, 5, 7);
    EXPECT_EQ(store().getLevel(), 13);
    EXPECT_EQ(store().getGrade(), 5);
    EXPECT_EQ(store().playerInfo.exp, 7);
    EXPECT_EQ(sentOf(7000, 4), 1u);
}

// Every setter call here runs the rebuild hook once, the one with an empty list included: one for
// the children and two for the marriage states make 3.
TEST_F(StateMaps, MarriageStatesMergeIntoTheChildrenAndEarlierValuesStay) {
    int rebuilds = 0;
    store().hooks.initChilrenListData = [&] { ++rebuilds; };
    std::vector<game::p_children> kids(2);
    kids[0].id = kBig;
    kids[1].id = 2;
    store().setChidrenlist(kids);
    EXPECT_EQ(rebuilds, 1);

    game::ChildMarriageEntry entry;
    entry.id = kBig;
    entry.state.marriagestate = 2;
    entry.state.requestid = kBig + 2;
    entry.state.marriagename = "李家";
    game::ChildMarriageEntry stranger;
    stranger.id = 99;  // matches no child: ignored
    const game::ChildMarriageEntry first[] = {entry, stranger};
    store().setChidren_Marrialist(first);
    // This refers to the record's own list, so the checks after the second setter call see its
    // effect without fetching the list again.
    const auto& c = store().playerInfo.chlidrenlist;
    ASSERT_TRUE(c[0].marriage && c[1].marriage);
    EXPECT_EQ(c[0].marriage->requestid, kBig + 2);
    EXPECT_EQ(c[0].marriage->marriagename, "李家");
    // The second child has no entry, yet it still gets a marriage record, with state 0 and an
    // empty name.
    EXPECT_EQ(c[1].marriage->marriagestate, 0);
    EXPECT_EQ(c[1].marriage->marriagename, "");

    store().setChidren_Marrialist({});
    EXPECT_EQ(c[0].marriage->marriagename, "李家") << "no entry now: the earlier values stay";
    EXPECT_EQ(rebuilds, 3);
}

}  // namespace
