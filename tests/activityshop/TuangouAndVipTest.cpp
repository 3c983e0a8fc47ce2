// The group purchase window and the limited-time VIP rewards on their shipped prefabs: award
// lines of five, the next-step line by the counts, the award-period text, the entry the window
// buys under (the clicked one, not the list's first), a reload that takes the new counts; the
// VIP rows' order, five boxes at most, a claim above the level and a successful claim.
#include "activityshop/ActivityShopTestSupport.h"

#include "client/common/EAwardType.h"
#include "client/gameData/house/houseData.h"
#include "client/ui/recharge/UIHuodongXianshiVip.h"
#include "client/ui/tuangou/UITuangou.h"
#include "items/ItemRecordSamples.h"

namespace activityshoptest {
namespace {

using test::probeShown;
using test::probeTap;
using test::probeText;

game::p_grouppurchase_activity entry(std::int32_t sid, std::int16_t state, double countdown = 7'200) {
    game::p_grouppurchase_activity e;
    e.sid = sid;
    e.startTime = 1'700'000'000'000LL;    // 2023-11-15 06:13 at UTC+8
    e.accountTime = 1'700'172'800'000LL;  // two days on
    e.countdown = countdown;
    e.curState = state;
    e.name = "新春团购";
    return e;
}

game::p_grouppurchase_info pack(std::int32_t prizeid, std::int32_t own, std::int32_t all, std::int32_t next,
                                std::int32_t nextBack) {
    game::p_grouppurchase_info p;
    p.name = "团购礼包" + std::to_string(prizeid);
    p.prizeid = prizeid;
    p.baseprice = 680;
    p.playerbuycount = own;
    p.backprice = 50;
    p.buycount = all;
    p.nextbuycount = next;
    p.nextbackprice = nextBack;
    return p;
}

void writeInfo(host::ByteBuffer& b, const std::vector<game::p_grouppurchase_info>& list) {
    b.WriteShort(static_cast<std::int16_t>(list.size()));
    for (const auto& p : list) game::wire::write(b, p);
}

class TuangouTest : public ActivityShopTest {
protected:
    // The residence's click on an entry: the packs request, its reply, the window.
    std::shared_ptr<game::UITuangou> click(std::int32_t sid,
                                           const std::vector<game::p_grouppurchase_info>& packs) {
        auto it = game::houseHooks->activityByType.find(21);
        EXPECT_NE(it, game::houseHooks->activityByType.end());
        if (it == game::houseHooks->activityByType.end()) return nullptr;
        game::ActivityIconEntry e;
        e.activityId = sid;
        it->second(e);
        const std::optional<std::size_t> sent = net->findSent(1800, 57);
        EXPECT_TRUE(sent);
        if (!sent) return nullptr;
        EXPECT_EQ(net->fields(*sent).ReadInt(), sid);
        EXPECT_TRUE(net->answerLast(1800, 57, [&](host::ByteBuffer& b) { writeInfo(b, packs); }));
        frame();
        net->clearSent();
        return game::uiMgr->getUIAs<game::UITuangou>("UITuangou");
    }
    static engine::GameObject* box(game::UIBase& w, std::size_t i) { return row(w, "nodeWindow/list", i); }
    static std::size_t glows(engine::GameObject* cell, int line) {
        std::size_t n = 0;
        for (int s = 1; s <= 5; ++s)
            if (shownAt(cell,
                        "nodeAwards/line" + std::to_string(line) + "/slot" + std::to_string(s) + "/imgGlow"))
                ++n;
        return n;
    }
};

TEST_F(TuangouTest, AwardsFillLinesOfFiveAndTheNextStepFollowsTheCounts) {
    game::activityStore->activityData.grouppurchaselist = {entry(2101, 1)};
    // 30102: seven items; 30103: five; 30401: two items and gold.
    auto w =
        click(2101, {pack(30102, 0, 12, 20, 300), pack(30103, 2, 12, 20, 300), pack(30401, 1, 25, 0, 0)});
    ASSERT_TRUE(w);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtTip"), "全服玩家共同参与团购，购买的人越多，返利越高");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtStart"), "开始时间：2023-11-15 06:13");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtEnd"), "结束时间：2023-11-17 06:13");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtCountdown"), "剩余时间：02:00:00");
    engine::GameObject* seven = box(*w, 0);
    EXPECT_EQ(glows(seven, 1), 5u);
    EXPECT_EQ(glows(seven, 2), 2u);
    EXPECT_TRUE(shownAt(seven, "nodeAwards/line2"));
    EXPECT_EQ(glows(box(*w, 1), 1), 5u);
    EXPECT_FALSE(shownAt(box(*w, 1), "nodeAwards/line2")) << "five fill exactly one line";
    EXPECT_EQ(textAt(seven, "txtName"), "团购礼包30102");
    EXPECT_EQ(textAt(seven, "btnPrice/txt"), "680");
    EXPECT_EQ(textAt(seven, "txtRebate"), "当前返利：50元宝");
    EXPECT_EQ(textAt(seven, "txtServer"), "全服已购：12份");
    EXPECT_EQ(textAt(seven, "txtOwn"), "我已购买：0份");
    EXPECT_EQ(textAt(seven, "txtNext"), "全服购买达20份，可返利300元宝");
    EXPECT_EQ(textAt(box(*w, 1), "txtNext"), "全服购买达20份，返利将增至300元宝");
    EXPECT_FALSE(shownAt(box(*w, 2), "txtNext")) << "no further step";

    // The step push moves the entry to its award period: the next redraw shows the period text.
    game::activityStore->activityData.grouppurchaselist[0].curState = 2;
    for (int i = 0; i < 60; ++i) frame(0.02);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtCountdown"),
              "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>活动已结束，返利发放中</outline></gradient>");
}

// The list holds an ended entry first; the player clicked the running one: the window and its
// purchases belong to the clicked entry.
TEST_F(TuangouTest, TheWindowBuysUnderTheClickedEntryAndReloadsTheNewCounts) {
    game::activityStore->activityData.grouppurchaselist = {entry(2100, 3, 0), entry(2101, 1)};
    auto w = click(2101, {pack(30401, 0, 4, 5, 50)});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->opened.sid, 2101);
    EXPECT_EQ(probeText(*w, "nodeWindow/txtCountdown"), "剩余时间：02:00:00");
    ASSERT_TRUE(probeTap(*w, "btnPrice", box(*w, 0)));
    answerPopup(true);
    ASSERT_EQ(net->sentCountOf(1800, 58), 1u);
    host::ByteBuffer f = net->fields(*net->findSent(1800, 58));
    EXPECT_EQ(f.ReadInt(), 2101);
    EXPECT_EQ(f.ReadInt(), 30401);
    ASSERT_TRUE(net->answerLast(1800, 58, [](host::ByteBuffer& b) { b.WriteInt(30401); }));
    EXPECT_EQ(toasts, std::vector<std::string>{"购买成功"});
    ASSERT_EQ(net->sentCountOf(1800, 57), 1u);
    EXPECT_EQ(net->fields(*net->findSent(1800, 57)).ReadInt(), 2101);
    // A record of another pack is ignored; the box's own takes the new figures at the next redraw.
    ASSERT_TRUE(net->answerLast(1800, 57, [](host::ByteBuffer& b) {
        writeInfo(b, {pack(30401, 1, 5, 10, 120), pack(99999, 1, 1, 0, 0)});
    }));
    for (int i = 0; i < 60; ++i) frame(0.02);
    EXPECT_EQ(textAt(box(*w, 0), "txtServer"), "全服已购：5份");
    EXPECT_EQ(textAt(box(*w, 0), "txtNext"), "全服购买达10份，返利将增至120元宝");
    EXPECT_EQ(rows(*w, "nodeWindow/list"), 1u);
}

// ---- VIP rewards

class VipRewardsTest : public ActivityShopTest {
protected:
    std::shared_ptr<game::UIHuodongXianshiVip> openVip() {
        return open<game::UIHuodongXianshiVip>("UIHuodongXianshiVip");
    }
    std::vector<std::string> names(game::UIBase& w) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < rows(w, "nodeWindow/list"); ++i)
            out.push_back(textAt(row(w, "nodeWindow/list", i), "txtName"));
        return out;
    }
    static std::string name(int level) {
        return "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>VIP" + std::to_string(level) +
               "奖励</outline></gradient>";
    }
};

TEST_F(VipRewardsTest, UnclaimedRowsComeFirstAndAClaimKeepsTheOrder) {
    setState(19000 + 109, 1);
    setState(19000 + 110, 1);
    auto w = openVip();
    ASSERT_TRUE(w);
    const std::vector<std::string> shown = names(*w);
    ASSERT_EQ(shown.size(), 19u) << "VIP 2 to 20, no row 118";
    EXPECT_EQ(shown.front(), name(4));
    EXPECT_EQ(shown[shown.size() - 2], name(2));
    EXPECT_EQ(shown.back(), name(3));
    EXPECT_EQ(probeText(*w, "nodeWindow/txtTitle"),
              "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>VIP奖励</outline></gradient>");
    EXPECT_EQ(textAt(row(*w, "nodeWindow/list", 0), "btnGet/txt"), "领取奖励");
    EXPECT_FALSE(shownAt(row(*w, "nodeWindow/list", 0), "imgGot"));
    EXPECT_TRUE(shownAt(row(*w, "nodeWindow/list", 18), "imgGot"));

    // A claim above the player's VIP level goes to the server; its refusal leaves the row.
    game::gameDataManager->playerInfo.vipLv = 0;
    ASSERT_TRUE(probeTap(*w, "btnGet", row(*w, "nodeWindow/list", 0)));
    ASSERT_EQ(net->sentCountOf(7600, 4), 1u);
    EXPECT_EQ(net->fields(*net->findSent(7600, 4)).ReadInt(), 111);
    ASSERT_TRUE(net->answerLast(7600, 4, {}, 9989));
    EXPECT_TRUE(shownAt(row(*w, "nodeWindow/list", 0), "btnGet"));
    EXPECT_FALSE(game::gameDataManager->getPlayerStatesByKey(19000 + 111).value_or(0) == 1);

    // Accepted: the state is set, the gold toasts (items come with the item push), the row
    // swaps its button for the mark in place.
    net->clearSent();
    ASSERT_TRUE(probeTap(*w, "btnGet", row(*w, "nodeWindow/list", 0)));
    ASSERT_TRUE(net->answerLast(7600, 4, [](host::ByteBuffer& b) {
        itemSamples::writeAward(b, itemSamples::AwardFields{.gold = 300, .items = {5952, 3, 5953, 1}});
    }));
    EXPECT_EQ(game::gameDataManager->getPlayerStatesByKey(19000 + 111), std::optional<std::int32_t>(1));
    ASSERT_EQ(awardToasts(), 1u);
    EXPECT_NE(game::iconAwardQueue->cache.front().type, game::EAwardType::Item);
    EXPECT_EQ(names(*w), shown) << "the order holds until the next opening";
    EXPECT_TRUE(shownAt(row(*w, "nodeWindow/list", 0), "imgGot"));
    EXPECT_FALSE(shownAt(row(*w, "nodeWindow/list", 0), "btnGet"));
}

TEST_F(VipRewardsTest, TheListScrollsOnlyOnceTheWindowHasPoppedOpen) {
    auto w = openVip();
    ASSERT_TRUE(w);
    EXPECT_FALSE(listOf(*w, "nodeWindow/list")->scrollable);
    for (int i = 0; i < 20; ++i) frame(0.05);
    EXPECT_TRUE(listOf(*w, "nodeWindow/list")->scrollable);
}

TEST_F(VipRewardsTest, APrizeOfSevenItemsShowsFiveBoxes) {
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_prize", R"({"columns": ["n_sid", "nl_items"], "rows": [
        [11, [5952, 1, 5953, 1, 5954, 1, 5412, 1, 5911, 1, 5231, 1, 5101, 1]]]})"));
    auto w = openVip();
    ASSERT_TRUE(w);
    engine::GameObject* vip2 = row(*w, "nodeWindow/list", 0);
    std::size_t boxes = 0;
    for (int k = 1; k <= 5; ++k) boxes += vip2->find("nodeItem" + std::to_string(k))->childCount();
    EXPECT_EQ(boxes, 5u);
    forgetLog();  // the other rows' prizes are not in this table
}

}  // namespace
}  // namespace activityshoptest
