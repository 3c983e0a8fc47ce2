// What the fight, arena, expedition, level-up and alliance windows show the player as received
// or paid, against what the sandbox credits and takes on one raw connection: each case reads the
// figure a window draws (a reply's item box, a target's extra reward card, the arena's fixed
// panel amounts of t_yaMen, the level-up popup's t_prize row) and the pushes and totals that
// follow, on both sides of each rule.

#include "e2e/SandboxCallTest.h"

#include "client/message/alliance/allianceBossMsgs.h"
#include "client/message/alliance/allianceFightMsgs.h"
#include "client/message/alliance/allianceMsgs.h"
#include "client/message/taofa/taofaMsgs.h"
#include "client/message/yamen/yamenMsgs.h"

#include <gtest/gtest.h>

namespace {

using test::Items;
using test::Seen;

using test::fieldsOf;

class SandboxFightGainsTest : public test::SandboxCallTest {
protected:
    void foundAlliance() {
        createRole("gains", "得失官");
        host::ByteBuffer made;
        for (const char* text : {"同心盟", "", "", "secret88", ""}) made.WriteUTF(text);
        made.WriteByte(0);
        ASSERT_EQ(call(8100, 6, made).result, 0);
        (void)socket.readFrame();  // the founding's push after its reply
    }
    static host::ByteBuffer byteField(std::int8_t v) {
        host::ByteBuffer f;
        f.WriteByte(v);
        return f;
    }
    static host::ByteBuffer target(std::int32_t wave, std::int8_t index) {
        host::ByteBuffer f;
        f.WriteInt(wave);
        f.WriteByte(index);
        return f;
    }
    static host::ByteBuffer mission(std::int8_t type, std::int32_t sid) {
        host::ByteBuffer f;
        f.WriteByte(type);
        f.WriteLong(0);
        f.WriteInt(sid);
        return f;
    }
};

// An item build takes its one build item from the bag, refused with nothing moved while the bag
// lacks it; a gold build takes 4,000 gold.
TEST_F(SandboxFightGainsTest, AnItemBuildTakesItsItemAndIsRefusedWithoutIt) {
    foundAlliance();
    ASSERT_EQ(held(5718), 0);
    Seen refused = call(8100, 10, byteField(4));
    EXPECT_EQ(refused.result, 9978);
    nothingMoved(refused);

    control("item 5718 1", "ok item 5718 1 1");
    ASSERT_EQ(held(5718), 1);
    Seen built = call(8100, 10, byteField(4));
    EXPECT_EQ(built.result, 0);
    EXPECT_EQ(built.items, (std::vector<std::pair<bool, Items>>{{false, {{5718, 1}}}}));
    EXPECT_TRUE(built.gold.empty()) << "an item build costs no gold";
    EXPECT_EQ(held(5718), 0);
    EXPECT_EQ(call(8100, 10, byteField(5)).result, 9979) << "one build a day";
}

// The contribution shop's purchase puts the good's item into the bag and takes its price.
TEST_F(SandboxFightGainsTest, AShopPurchaseGivesTheGoodsItem) {
    foundAlliance();
    control("item 5718 1", "ok item 5718 1 1");
    ASSERT_EQ(call(8100, 10, byteField(4)).result, 0);  // 500 contribution, doubled
    const std::int32_t before = held(5511);
    Seen bought = call(8100, 25, intField(4));  // good 4: item 5511 for 100
    EXPECT_EQ(bought.result, 0);
    EXPECT_EQ(bought.items, (std::vector<std::pair<bool, Items>>{{true, {{5511, 1}}}}));
    EXPECT_EQ(held(5511), before + 1);
    Seen dear = call(8100, 25, intField(32));  // good 32: 3,000 contribution, more than is left
    EXPECT_EQ(dear.result, 9982);
    nothingMoved(dear);
}

// The killing blow's panel shows the reply's item box; that item reaches the bag. A reset takes
// one of it, and is refused with nothing moved when none is left.
TEST_F(SandboxFightGainsTest, TheKillPanelsItemIsCreditedAndAResetTakesIt) {
    foundAlliance();
    ASSERT_EQ(held(5712), 0);
    std::optional<game::sc_AllianceActivityFight> kill;
    Seen killing;
    for (std::int32_t menke : {1101, 1102, 1104}) {  // 1103 sits in an exile cage
        Seen blow = call(8100, 15, twoInts(1, menke));
        ASSERT_EQ(blow.result, 0);
        const auto fight = fieldsOf<game::sc_AllianceActivityFight>(blow.reply);
        if (!fight.finished) {
            EXPECT_TRUE(blow.items.empty()) << menke;
            continue;
        }
        kill = fight;
        killing = blow;
    }
    ASSERT_TRUE(kill) << "the third blow kills boss 1";
    EXPECT_EQ(kill->itemid, 5712);
    EXPECT_EQ(kill->itemcount, 1);
    EXPECT_EQ(killing.items, (std::vector<std::pair<bool, Items>>{{true, {{5712, 1}}}}));
    EXPECT_EQ(held(5712), 1);

    Seen reset = call(8100, 16, intField(1101));
    EXPECT_EQ(reset.result, 0);
    EXPECT_EQ(reset.items, (std::vector<std::pair<bool, Items>>{{false, {{5712, 1}}}}));
    Seen short_ = call(8100, 16, intField(1102));
    EXPECT_EQ(short_.result, 200);
    nothingMoved(short_);
    EXPECT_EQ(held(5712), 0);
}

// The arena's win panel reads t_yaMen: score +2, book experience +2, currency +2; the fail panel
// score -1. The fight info the next panels draw holds what was gained, and the fighting retainer's
// new book experience is pushed.
TEST_F(SandboxFightGainsTest, AnArenaFightGivesWhatItsResultPanelShows) {
    createRole("arena", "衙门官");
    ASSERT_EQ(call(7700, 1).result, 0);
    control("clock 3", "ok clock 3", 0);
    ASSERT_EQ(call(7700, 2, mission(1, 1101)).result, 0);
    auto fight = [this] {
        Seen seen = call(7700, 3, intField(1101));
        EXPECT_EQ(seen.result, 0);
        return std::pair{seen, fieldsOf<game::sc_YaMenFIGHT>(seen.reply)};
    };
    auto [won, first] = fight();
    EXPECT_EQ(first.yamenFightInfo.winCount, 1);
    EXPECT_EQ(first.yamenFightInfo.score, 262);
    EXPECT_EQ(first.yamenFightInfo.yamenCurrency, 90);
    EXPECT_EQ(won.otherPushes, 1) << "the retainer's book experience (30021)";
    auto [again, second] = fight();
    EXPECT_EQ(second.yamenFightInfo.score, 264);
    EXPECT_EQ(second.yamenFightInfo.yamenCurrency, 92);
    // The third win turns a streak card: its book experience, not the plain win's score.
    auto [streak, third] = fight();
    EXPECT_EQ(third.awardType, 20);
    EXPECT_EQ(third.awardValue, 12);
    EXPECT_EQ(third.yamenFightInfo.score, 264);
    EXPECT_EQ(third.yamenFightInfo.yamenCurrency, 92);
    EXPECT_EQ(streak.otherPushes, 1);

    // A revenge loses its fight: the score falls by one, nothing else is gained.
    control("clock 3", "ok clock 3", 0);
    ASSERT_EQ(call(7700, 2, mission(2, 1101)).result, 0);
    auto [lost, fourth] = fight();
    EXPECT_EQ(fourth.yamenFightInfo.score, 263);
    EXPECT_EQ(fourth.yamenFightInfo.yamenCurrency, 92);
    EXPECT_EQ(lost.otherPushes, 0);
}

// A won target gives its wave's silver and the extra reward its card shows; a lost one nothing.
TEST_F(SandboxFightGainsTest, AWonExpeditionTargetGivesItsExtraReward) {
    createRole("expedition", "讨伐官");
    Seen info = call(6100, 1);
    ASSERT_EQ(info.result, 0);
    const auto state = fieldsOf<game::sc_taofa_get_info>(info.reply);
    ASSERT_EQ(state.taoFaInfo.targetList.size(), 3u);
    EXPECT_EQ(state.taoFaInfo.targetList[0].extraAward.itemList, (std::vector<std::int32_t>{5511, 1}));
    EXPECT_EQ(state.taoFaInfo.targetList[0].extraAward.money, 0);

    Seen won = call(6100, 2, target(1, 1));
    ASSERT_EQ(won.result, 0);
    const auto fought = fieldsOf<game::sc_taofa_fight>(won.reply);
    EXPECT_TRUE(fought.iswin);
    EXPECT_EQ(fought.award.money, 50'000);
    EXPECT_EQ(fought.award.itemList, (std::vector<std::int32_t>{5511, 1}));
    EXPECT_EQ(won.silver, (std::vector<std::int64_t>{123'456'789 + 50'000}));
    EXPECT_EQ(won.items, (std::vector<std::pair<bool, Items>>{{true, {{5511, 1}}}}));

    // Wave 2's third target holds 600,000,000 soldiers, more than the army left.
    Seen lost = call(6100, 2, target(2, 3));
    ASSERT_EQ(lost.result, 0);
    EXPECT_FALSE(fieldsOf<game::sc_taofa_fight>(lost.reply).iswin);
    EXPECT_TRUE(lost.silver.empty());
    nothingMoved(lost);
}

// A sweep crossing two levels pays the sweep's silver and items and then the prize of the level
// reached, the one its level-up popup shows (t_prize 4001: 3,000 silver, 5952; not level 2's
// 4000); a later gain within a level pays no prize.
TEST_F(SandboxFightGainsTest, AGainPaysThePrizeOfTheLevelItReaches) {
    createRole("levels", "升级官");
    Seen swept = call(6100, 3, intField(7));  // waves 1 to 7: 35 political achievement
    ASSERT_EQ(swept.result, 0);
    const auto award = fieldsOf<game::sc_taofa_onekey_fight>(swept.reply).award;
    EXPECT_EQ(award.money, 350'000);
    EXPECT_EQ(award.itemList, (std::vector<std::int32_t>{5511, 7}));
    const std::int64_t start = 123'456'789;
    EXPECT_EQ(swept.silver, (std::vector<std::int64_t>{start + 350'000, start + 353'000}));
    EXPECT_EQ(swept.items, (std::vector<std::pair<bool, Items>>{{true, {{5511, 7}}}, {true, {{5952, 1}}}}));

    Seen within = call(6100, 2, target(8, 1));  // 7 more, short of level 4's 35
    ASSERT_EQ(within.result, 0);
    EXPECT_EQ(within.silver, (std::vector<std::int64_t>{start + 353'000 + 400'000}));
    EXPECT_EQ(within.items, (std::vector<std::pair<bool, Items>>{{true, {{5511, 1}}}}));
}

// The player's own member record in the alliance reply reads the player's level and power as the
// player record has them, before and after the level changes.
TEST_F(SandboxFightGainsTest, TheOwnMemberRecordFollowsThePlayersLevelAndPower) {
    foundAlliance();
    auto own = [this] {
        Seen seen = call(8100, 1);
        EXPECT_EQ(seen.result, 0);
        const auto info = fieldsOf<game::sc_AllianceInfo>(seen.reply);
        EXPECT_EQ(info.allianceInfo.members.size(), 1u);
        return info.allianceInfo.members.empty() ? game::p_alliance_member{} : info.allianceInfo.members[0];
    };
    const game::p_alliance_member fresh = own();
    EXPECT_EQ(fresh.level, 1);
    EXPECT_EQ(fresh.power, 2'934'580) << "the starting ten retainers' total";
    control("level 13", "ok level 13 1");
    EXPECT_EQ(own().level, 13);
}

// The alliance war fights the dispatched retainer at the power the retainer choice shows for him
// (the client's own reckoning: 1101's force aptitude 240 times his level 151 times 5,000, plus his
// force 486,123), and the founder as the leader with the leader's 5 % of a level-1 alliance (the
// line-up quotes five per level), the deputy beside with 3 %; the opponent's level-6 leader 30 %.
TEST_F(SandboxFightGainsTest, TheWarFightsTheShownPowerAndTheLeadersBonus) {
    foundAlliance();
    const auto info = fieldsOf<game::sc_AllianceInfo>(call(8100, 1).reply);
    ASSERT_EQ(call(8100, 30).result, 0);
    host::ByteBuffer send;
    send.WriteBoolean(true);
    send.WriteInt(1101);
    ASSERT_EQ(call(8100, 33, send).result, 0);
    const auto entry = fieldsOf<game::sc_AllianceFightEntry>(call(8100, 30).reply);
    EXPECT_EQ(entry.menkeID, 1101);
    EXPECT_EQ(entry.menkeFightpower, 181'686'123);
    ASSERT_FALSE(entry.dispatch.members.empty());
    const game::p_alliancefight_dispatch_member& lead = entry.dispatch.members.front();
    EXPECT_EQ(lead.name, "得失官");
    EXPECT_EQ(lead.position, 3) << "the founder leads";
    EXPECT_EQ(lead.fightpower, 181'686'123);

    EXPECT_EQ(server.control("alliancewar 2").value_or(""), "ok alliancewar 2 1");
    host::ByteBuffer id;
    id.WriteLong(info.allianceInfo.id);
    Seen review = call(8100, 34, id);
    ASSERT_EQ(review.result, 0);
    const auto fought = fieldsOf<game::sc_AllianceFightReview>(review.reply);
    ASSERT_FALSE(fought.left.members.empty());
    EXPECT_EQ(fought.left.members.front().name, "得失官");
    EXPECT_EQ(fought.left.members.front().position, 3);
    EXPECT_EQ(fought.left.members.front().addition_office, 500);
    EXPECT_EQ(fought.left.members.front().fightpower, 181'686'123);
    EXPECT_EQ(fought.left.members[1].addition_office, 300) << "the deputy beside";
    ASSERT_FALSE(fought.right.members.empty());
    EXPECT_EQ(fought.right.members.front().position, 3);
    EXPECT_EQ(fought.right.members.front().addition_office, 3000);

    host::ByteBuffer withdraw;
    withdraw.WriteBoolean(false);
    withdraw.WriteInt(1101);
    ASSERT_EQ(call(8100, 33, withdraw).result, 9960) << "the dispatch is over once the war is fought";
}

}  // namespace
