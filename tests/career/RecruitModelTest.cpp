// Retainer recruitment over the shipped tables: the order of the offers and the red dot, against
// the retainers owned and the tokens held.
#include "activity/ActivityTestSupport.h"
#include "items/ItemRecordSamples.h"
#include "menke/MenkeTestSupport.h"

#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/gameData/recruit/zhaoMuData.h"

namespace {

// Builds an offer priced in item 5952, the same item that hold() puts in the bag, so need and
// tokens can be compared.
game::p_recruitactivity_award offer(std::int32_t guestid, std::int32_t need) {
    game::p_recruitactivity_award a;
    a.guestid = guestid;
    a.itemid = 5952;
    a.itemneedcount = need;
    return a;
}

// Sets up retainers and tokens in the shared game data, which the recruitment code then reads, so
// the order of own() and hold() calls decides each outcome.
class RecruitModel : public activitytest::ActivityTest {
protected:
    void own(std::vector<std::int32_t> sids) {
        std::vector<game::p_guest> list;
        for (std::int32_t sid : sids) list.push_back(test::guest(sid, 1, 1));
        game::menkeData->setMenkeList(list);
    }
    // A later call replaces the count: 80 and then 79 leaves 79, not 159.
    void hold(int tokens) {
        const std::vector<game::p_item> items = {itemSamples::item(5952, tokens)};
        game::itemData->loadAll(items, {});
    }
};

TEST_F(RecruitModel, OffersNotOwnedComeFirstEachGroupByAscendingRetainer) {
    own({1101, 1103});
    // The input mixes owned and unowned offers out of order, so neither the given order nor a
    // plain sort by retainer would pass.
    const auto lines =
        game::zhaoMu::lines({offer(1103, 10), offer(1102, 10), offer(1101, 10), offer(1104, 10)});
    std::vector<std::pair<std::int32_t, bool>> got;
    for (const game::zhaoMu::Line& l : lines) got.emplace_back(l.award.guestid, l.owned);
    EXPECT_EQ(got, (std::vector<std::pair<std::int32_t, bool>>{
                       {1102, false}, {1104, false}, {1101, true}, {1103, true}}));
}

TEST_F(RecruitModel, TheRedDotNeedsAnUnownedOfferThatTheTokensPayFor) {
    own({1101});
    const std::vector<game::p_recruitactivity_award> offers = {offer(1101, 5), offer(1102, 80)};
    hold(80);
    EXPECT_TRUE(game::zhaoMu::affordable(offers[1])) << "exactly the need";
    EXPECT_TRUE(game::zhaoMu::redDot(offers));
    // One token short of 80 rules out 1102. The 5 asked for 1101 are still covered, but an owned
    // retainer never lights the dot.
    hold(79);
    EXPECT_FALSE(game::zhaoMu::affordable(offers[1]));
    EXPECT_FALSE(game::zhaoMu::redDot(offers)) << "the affordable one is owned";

    // The entry starts with its flag off, so the check below proves that the refresh turned it on.
    lists().recruitlist = {activitytest::rankEntry(300, 1, 0, false)};
    hold(80);
    EXPECT_TRUE(game::zhaoMu::refreshRedDot(300, offers));
    EXPECT_TRUE(lists().recruitlist.at(0).cangetrankaward);
    own({1101, 1102});
    // The return value tells that the activity's entry was found, not that the dot is lit: it is
    // true here while the flag goes off.
    EXPECT_TRUE(game::zhaoMu::refreshRedDot(300, offers));
    EXPECT_FALSE(lists().recruitlist.at(0).cangetrankaward) << "after the recruit nothing is left to pay for";
    lists().recruitlist.clear();
    EXPECT_FALSE(game::zhaoMu::refreshRedDot(300, offers)) << "a re-list dropped the entry: nothing fails";
}

}  // namespace

#include "client/ui/recruit/recruitFlows.h"

namespace {

TEST_F(RecruitModel, TokensEqualToTheNeedRecruitAndTheReplyClearsTheRedDot) {
    own({1101});
    game::sc_Recruit_RecruitInfo info;
    info.awardlist = {offer(1101, 5), offer(1102, 80)};
    // The offers are stored as the activity's details, as they would be after an info reply.
    game::activityStore->details.set(game::DetailSlot::zhaomuAwardData, info);
    // The flag starts on, so its clearing after the reply can be seen.
    lists().recruitlist = {activitytest::rankEntry(301, 1, 0, true)};
    hold(80);
    net->clearSent();
    // 80 tokens cover the need of 5, so ownership alone causes this refusal.
    EXPECT_FALSE(game::recruitFlows::recruit(301, info.awardlist[0], {})) << "owned: nothing sent";
    EXPECT_EQ(net->sentCount(), 0u);
    int rebuilt = 0;
    ASSERT_TRUE(game::recruitFlows::recruit(301, info.awardlist[1], [&] { ++rebuilt; }));
    ASSERT_EQ(net->sentCountOf(1800, 25), 1u);
    EXPECT_EQ(activitytest::Bytes(net->sent().back().begin() + 10, net->sent().back().end()),
              (activitytest::Bytes{0, 0, 0x01, 0x2D, 0, 0, 0x04, 0x4E}));
    // Ownership has to change before the reply is answered. The bag still holds 80 tokens, so with
    // 1102 unowned the offer would stay payable and the dot lit.
    own({1101, 1102});  // the new-retainer push
    ASSERT_TRUE(net->answerLast(1800, 25, [](host::ByteBuffer& b) { b.WriteInt(1102); }));
    EXPECT_EQ(rebuilt, 1);
    EXPECT_FALSE(lists().recruitlist.at(0).cangetrankaward);
    EXPECT_EQ(std::string(game::recruitFlows::windowOf(303)), "UIZhaoMuMeiNan");
    // An activity without a window gives null, which is compared as a pointer because a
    // std::string must not be built from null.
    EXPECT_EQ(game::recruitFlows::windowOf(304), nullptr);
}

}  // namespace
