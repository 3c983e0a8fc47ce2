// The punishment windows on their shipped prefabs: the entry window's daily window and states,
// the fight window's pool, punishment and selection, the item shop's purchases and selection,
// the rank awards' tabs, states and countdown, the score exchange and the shared rank list.
#include "chengfa/ChengFaTestSupport.h"

#include "client/message/activity/activityRankMsgs.h"
#include "client/message/chengfa/chengFaMsgs.h"
#include "client/ui/activity/UIChengFaRankList.h"
#include "client/ui/chengfa/UIChengFaActivityFight.h"
#include "client/ui/chengfa/UIChengFaActivityMain.h"
#include "client/ui/chengfa/UIChengFaActivityShop.h"
#include "client/ui/chengfa/UIChengFaRankAward.h"
#include "client/ui/chengfa/UIChengFaScoreExChange.h"
#include "client/ui/chengfa/chengFaViews.h"
#include "items/ItemRecordSamples.h"
#include "shipped/ShippedFiles.h"
#include "support/ShownTexts.h"

namespace chengfatest {
namespace {

using test::probeCells;
using test::probeCellText;
using test::probeNode;
using test::probeShown;
using test::probeTap;
using test::probeText;

// A missing node and a node without an image both give an empty string, so a wrong path makes the
// caller's comparison with a sprite name fail instead of dereferencing null.
std::string sprite(game::UIBase& w, const std::string& path) {
    engine::GameObject* o = probeNode(w, path);
    auto* img = o ? o->getComponent<engine::Image>() : nullptr;
    return img ? img->sprite : std::string();
}

// Builds the ranking the fight window shows: three rows whose scores come from integer division,
// 1000, 500 and 333. Tests place a new score among them, so changing the formula moves the ranks
// they expect. A rank of -1 stands for a player who is not ranked, and a title of -1 leaves the
// row's title text blank.
game::sc_Activity_GetPunishInfo punishInfo(std::int32_t rank, std::int64_t score) {
    game::sc_Activity_GetPunishInfo r;
    r.rank = rank;
    r.score = score;
    for (std::int32_t i = 1; i <= 3; ++i) {
        game::p_activity_rank row;
        row.rank = i;
        row.name = "御史" + std::to_string(i);
        row.score = 1000 / i;
        row.title = -1;
        r.plist.push_back(row);
    }
    return r;
}

// Gives the suite its own name. The base constructor runs again for each test, so each one starts
// at grade 1, with nothing held and activity 1 listed in state 1 with 500,000 hit points, unless
// it changes that itself.
class ChengFaWindowsTest : public ChengFaWindowTest {};

TEST_F(ChengFaWindowsTest, TheDailyWindowDecidesTheEnterLabelAndTheEnterButton) {
    // The closing minute counts in full: 22:00:59 is still inside and 22:01:00 is the first moment
    // outside. At the other end 8:59 is outside and 9:00:00 is already inside.
    struct Case {
        int h, m, s;
        bool inside;
    } cases[] = {{8, 59, 0, false}, {9, 0, 0, true}, {22, 0, 59, true}, {22, 1, 0, false}};
    for (const Case& c : cases) {
        // The clock is set before the window opens, so that both the label drawn on opening and
        // the tap further down are judged at the case's time.
        at(c.h, c.m, c.s);
        auto w = open<game::UIChengFaActivityMain>("UIChengFaActivityMain", game::makeArgs(std::int64_t{1}));
        ASSERT_TRUE(w);
        EXPECT_EQ(probeText(*w, "nodeWindow/btnEnter/txt"), c.inside ? "进入惩戒" : "每日9时0分至22时0分开放")
            << c.h << ":" << c.m;
        EXPECT_EQ(probeText(*w, "nodeWindow/txtHours"), "每日开放时间：9点至22点");
        EXPECT_TRUE(probeShown(*w, "nodeWindow/btnItemShop"));
        // The count of sent requests is taken per case, so what an earlier case sent has to be
        // dropped before the tap.
        net->clearSent();
        ASSERT_TRUE(probeTap(*w, "nodeWindow/btnEnter"));
        // The tap itself succeeds in every case, inside or outside the hours; the difference is
        // whether request 1800/2 goes out.
        EXPECT_EQ(net->sentCountOf(1800, 2), c.inside ? 1u : 0u) << c.h << ":" << c.m;
        closeAndSettle("UIChengFaActivityMain");
    }
    // A window passing midnight is never inside, at any hour.
    game::chengFa::DailyWindow night{22, 0, 2, 0, true};
    // 23:30, 00:30 and 01:30 would all lie inside 22:00 to 02:00 if the window wrapped round
    // midnight, so this pins that the check does not wrap.
    for (int h : {23, 0, 1}) {
        at(h, 30);
        EXPECT_FALSE(game::chengFa::insideDailyWindow(night, game::gameDataManager->serverTime)) << h;
    }
}

TEST_F(ChengFaWindowsTest, TheAwardPeriodLeavesEnterInertAndHidesTheItemShop) {
    // Noon lies inside the daily hours, so the ended label and the inert button below come from
    // state 2 and not from the clock.
    at(12, 0);
    listPunishment(1, 2, 500'000, true);
    auto w = open<game::UIChengFaActivityMain>("UIChengFaActivityMain", game::makeArgs(std::int64_t{1}));
    ASSERT_TRUE(w);
    EXPECT_EQ(probeText(*w, "nodeWindow/btnEnter/txt"), "活动已结束");
    EXPECT_FALSE(probeShown(*w, "nodeWindow/btnItemShop"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/btnRankAward/imgRed"));
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnEnter"));
    EXPECT_EQ(net->sentCountOf(1800, 2), 0u);
    // The score exchange still opens, on the stored reply.
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnScoreExchange"));
    // The reply carries the score 120, a row count of 1 and then one row: item 5252, 10 left,
    // price 50. The window is looked up only after this, because it opens on the reply and not on
    // the tap.
    ASSERT_TRUE(net->answerLast(1800, 4, [](host::ByteBuffer& b) {
        b.WriteInt(120);
        b.WriteShort(1);
        for (std::int32_t v : {5252, 10, 50}) b.WriteInt(v);
    }));
    frame();
    auto ex = game::uiMgr->getUIAs<game::UIChengFaScoreExChange>("UIChengFaScoreExChange");
    ASSERT_TRUE(ex && ex->isOpen());
    EXPECT_EQ(probeText(*ex, "nodeWindow/txtScore"), "当前积分：120");
    // A step push to state 1 inside the window redraws the label at once.
    entry().curState = 1;
    game::activityStore->redraws.chengFaActivityMain();
    EXPECT_EQ(probeText(*w, "nodeWindow/btnEnter/txt"), "进入惩戒");
    EXPECT_TRUE(probeShown(*w, "nodeWindow/btnItemShop"));
}

TEST_F(ChengFaWindowsTest, ThePoolPercentageAndThePrisonersImage) {
    // The pool holds 500,000, and the percentage is cut off, not rounded: 499,999 is 99.9998% and
    // shows as 99.99%, and a single hit point shows as 0.00%. The image changes just below 40%, so
    // 200,000 keeps the first picture and 199,999 takes the second.
    struct Case {
        std::int64_t hp;
        std::string text, image;
    } cases[] = {
        {500'000, "100.00%", "lag_chengfa_prisoner001"}, {499'999, "99.99%", "lag_chengfa_prisoner001"},
        {200'000, "40.00%", "lag_chengfa_prisoner001"},  {199'999, "39.99%", "lag_chengfa_prisoner002"},
        {1, "0.00%", "lag_chengfa_prisoner002"},
    };
    // The fight window draws its ranking from this slot, so it is filled before the first opening
    // and serves every case.
    game::activityStore->details.set(game::DetailSlot::chengfaActivityData, punishInfo(-1, 0));
    for (const Case& c : cases) {
        entry().curBlood = c.hp;
        auto w =
            open<game::UIChengFaActivityFight>("UIChengFaActivityFight", game::makeArgs(std::int64_t{1}));
        ASSERT_TRUE(w);
        EXPECT_EQ(probeText(*w, "nodeWindow/txtHp"), c.text) << c.hp;
        EXPECT_EQ(sprite(*w, "nodeWindow/imgMonster"), c.image) << c.hp;
        EXPECT_TRUE(probeShown(*w, "nodeWindow/nodeFight")) << c.hp;
        EXPECT_FALSE(probeShown(*w, "nodeWindow/imgEnded")) << c.hp;
        closeAndSettle("UIChengFaActivityFight");
    }
    // A finished pool: the ended view, no fight controls.
    entry().curBlood = 0;
    auto w = open<game::UIChengFaActivityFight>("UIChengFaActivityFight", game::makeArgs(std::int64_t{1}));
    // An empty pool has its own text, "0%" without decimals, which tells it apart from the "0.00%"
    // of one remaining hit point.
    EXPECT_EQ(probeText(*w, "nodeWindow/txtHp"), "0%");
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodeFight"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/imgEnded"));
    // The percentage never divides by a zero pool, and never overflows at 64-bit hit points.
    EXPECT_EQ(game::chengFa::poolPercent(5, 0), "");
    EXPECT_TRUE(logged("maxhp 0"));
    forgetLog();
    // Multiplying first would not fit: 9,000,000,000,000,000 times 10,000 is 9e19, while a signed
    // 64-bit number ends near 9.22e18. The next check has the same trap with 4e19 and expects
    // 4000, that is 40% in ten-thousandths.
    EXPECT_EQ(game::chengFa::poolPercent(9'000'000'000'000'000LL, 9'000'000'000'000'000LL), "100.00%");
    EXPECT_EQ(game::chengFa::tenThousandths(4'000'000'000'000'000LL, 10'000'000'000'000'000LL), 4000);
}

TEST_F(ChengFaWindowsTest, APunishmentSendsTheCountMovesThePlayerUpAndSelectsTheNextItem) {
    at(12, 0);
    // Two different items are held so that a next one remains once the first is used up. The bag
    // and the player's name are set before the opening, since the first selection and the own-rank
    // line are checked right after it.
    hold(240, 2);
    hold(241, 1);
    game::gameDataManager->playerInfo.name = "包大人";
    game::activityStore->details.set(game::DetailSlot::chengfaActivityData, punishInfo(-1, 0));
    auto w = open<game::UIChengFaActivityFight>("UIChengFaActivityFight", game::makeArgs(std::int64_t{1}));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->curSelectItem, std::optional<std::int32_t>(240)) << "the first item held in the row's order";
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeFight/btnPunish/txt"), "惩戒");
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeRank/txtOwnRank"), "未上榜.包大人");
    // Every shown text has its words, the ranking tabs' among them; blank only what has nothing
    // to show: no punishment record yet, and no palace title (the player's own or a row's).
    const std::string row = "nodeWindow/nodeRank/list/View/Content/nodePrefab/txtTitle\n";
    // The row path appears three times because the ranking has three rows, each with a title of
    // -1. A text that loses its words anywhere else in the window adds a line here and fails the
    // comparison.
    EXPECT_EQ(shippedtest::joinedLines(test::blankShownTexts(*w)),
              "nodeWindow/nodeMarquee/txtMarquee\nnodeWindow/nodeRank/txtOwnTitle\n" + row + row + row);
    EXPECT_EQ(probeText(*w, "nodeWindow/btnTabPersonal/txt"), "个人排行");
    EXPECT_EQ(probeText(*w, "nodeWindow/btnTabUnion/txt"), "联盟排行");
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeFight/btnPunish"));
    // The picker's upper bound is the number of pieces held, 2 of item 240.
    EXPECT_EQ(pickerMax(), 2);
    pick(2);
    ASSERT_TRUE(net->findSent(1800, 3));
    host::ByteBuffer f = net->fields(*net->findSent(1800, 3));
    // The request holds the activity, the item and the count, in that order.
    EXPECT_EQ(f.ReadInt(), 1);
    EXPECT_EQ(f.ReadInt(), 240);
    EXPECT_EQ(f.ReadInt(), 2);
    // The flag is off while the request waits for its answer and on again once the reply is
    // handled, as checked below. The item push falls between the two, so the order of push and
    // reply matters here.
    EXPECT_FALSE(game::gameDef->IsPlayItemGetEffect);
    // The server takes the pieces (item push) and answers.
    ASSERT_TRUE(game::itemData->add(240, -2));
    // Four 64-bit numbers come first: the damage, the hit points left (500,000 - 6,000 = 494,000),
    // the ranking score and the exchange score. The award follows them. The result panel below
    // shows the last two in the opposite order.
    ASSERT_TRUE(net->answerLast(1800, 3, [](host::ByteBuffer& b) {
        b.WriteLong(6000);
        b.WriteLong(494'000);
        b.WriteLong(600);
        b.WriteLong(1200);
        itemSamples::AwardFields award;
        award.items = {5415, 1, 5252, 2};
        itemSamples::writeAward(b, award);
    }));
    EXPECT_TRUE(game::gameDef->IsPlayItemGetEffect);
    // The store takes the new hit points and the new rank as soon as the reply is handled, before
    // any time passes. The window's own texts are checked only after the animation.
    EXPECT_EQ(entry().curBlood, 494'000);
    const auto* info = game::activityStore->details.get<game::sc_Activity_GetPunishInfo>(
        game::DetailSlot::chengfaActivityData);
    EXPECT_EQ(info->rank, 2) << "600 passes the rows of 500 and 333";
    // The punish button stays hidden from the reply until the result panel is closed, so no second
    // punishment can be started from it while the first one plays.
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodeFight/btnPunish"));
    // The flight takes 0.3 s. At 0.2 s the item has not arrived and no damage shows; the next tick
    // brings the total to 0.55 s, past the arrival. The eight ticks after that add 1.6 s, enough
    // for the damage text to finish and the result to open.
    tick(0.2);
    EXPECT_FALSE(probeShown(*w, "nodeWindow/txtDamage")) << "the item is in flight";
    tick(0.35);
    EXPECT_TRUE(probeShown(*w, "nodeWindow/txtDamage"));
    EXPECT_EQ(probeText(*w, "nodeWindow/txtDamage"), "-6000");
    for (int i = 0; i < 8; ++i) tick(0.2);
    EXPECT_FALSE(probeShown(*w, "nodeWindow/txtDamage"));
    // 494,000 of 500,000 is 98.8%, shown with two decimals.
    EXPECT_EQ(probeText(*w, "nodeWindow/txtHp"), "98.80%");
    ASSERT_TRUE(probeShown(*w, "nodeWindow/nodeResult"));
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeResult/txtShopScore"), "获得兑换积分：1200");
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeResult/txtScore"), "获得排行积分：600");
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeRank/txtOwnRank"), "2.包大人");
    const auto rows = probeCells(*w, "nodeWindow/nodeRank/list");
    // The player was not in the list before, so a row is added to the three, and the former second
    // row moves down to third place.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(probeCellText(rows[1], "txtName"), "2.包大人");
    EXPECT_EQ(probeCellText(rows[2], "txtName"), "3.御史2");
    // The last pieces gone: the selection is cleared; closing the result takes the next held item.
    EXPECT_FALSE(w->curSelectItem);
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeResult/imgMask"));
    EXPECT_EQ(w->curSelectItem, std::optional<std::int32_t>(241));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodeFight/btnPunish"));
}

// The item flies 0.3 s from the fight controls to the prisoner, who then shakes in place (up to 20
// units) and in size (up to 0.3) and comes back to rest, while the damage text rises 50 units in
// a second at constant speed.
TEST_F(ChengFaWindowsTest, ThePunishedItemFliesThePrisonerShakesAndTheDamageRises) {
    hold(240, 5);
    game::activityStore->details.set(game::DetailSlot::chengfaActivityData, punishInfo(-1, 0));
    auto w = open<game::UIChengFaActivityFight>("UIChengFaActivityFight", game::makeArgs(std::int64_t{1}));
    ASSERT_TRUE(w);
    // The window's opening animation is run to its end first, so that the positions and scales
    // measured below change through the punishment alone.
    settle();
    engine::GameObject* fly = probeNode(*w, "nodeWindow/nodeFight/imgFly");
    engine::GameObject* monster = probeNode(*w, "nodeWindow/imgMonster");
    engine::GameObject* damage = probeNode(*w, "nodeWindow/txtDamage");
    ASSERT_TRUE(fly && monster && damage);
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeFight/btnPunish"));
    pick(1);
    ASSERT_TRUE(net->answerLast(1800, 3, [](host::ByteBuffer& b) {
        for (std::int64_t v : {3000, 497'000, 3, 6}) b.WriteLong(v);
        itemSamples::writeAward(b, {});
    }));
    EXPECT_EQ(fly->position(), (engine::Vec3{0, 0, 0})) << "it starts at the fight controls";
    // Five ticks of 0.03 s make 0.15 s, half of the 0.3 s flight, so the item should be about 270
    // of the 540 units up.
    for (int i = 0; i < 5; ++i) tick(0.03);
    // The prisoner stands 540 units above the fight controls: half the flight, half the way.
    EXPECT_NEAR(fly->position().y, 270.0f, 20.0f);
    EXPECT_EQ(monster->position(), (engine::Vec3{0, 160, 0})) << "still at rest while the item flies";
    float farthest = 0;
    float biggest = 0;
    // These 15 ticks add 0.3 s, for 0.45 s in total. The first half completes the flight and the
    // second half, 0.15 s, shows the shaking. The largest deviation is collected over all ticks
    // because a single sample could catch the prisoner near rest.
    for (int i = 0; i < 15; ++i) {
        tick(0.02);
        farthest = std::max(farthest, std::abs(monster->position().y - 160.0f));
        biggest = std::max(biggest, std::abs(monster->scale().x - 1.0f));
        EXPECT_EQ(monster->position().x, 0.0f) << "it shakes up and down only";
    }
    // The lower bounds prove that there is a shake at all, and the upper bounds hold it to 20
    // units and 0.3 in size. The exact course between them is left open.
    EXPECT_GT(farthest, 5.0f);
    EXPECT_LE(farthest, 20.0f);
    EXPECT_GT(biggest, 0.05f);
    EXPECT_LE(biggest, 0.3f);
    EXPECT_TRUE(probeShown(*w, "nodeWindow/txtDamage"));
    // 380 is the height at which the damage text starts. Arrival was at 0.3 s and the clock is at
    // 0.45 s, so 0.15 s at 50 units a second gives 7.5 units.
    const float risen = damage->position().y - 380.0f;
    EXPECT_NEAR(risen, 7.5f, 3.0f) << "0.15 s into a 50-unit rise over a second";
    // Another 0.2 s brings the total to 0.65 s. The shake must be over by then, with position and
    // size exactly restored, while the text is still rising.
    for (int i = 0; i < 10; ++i) tick(0.02);
    EXPECT_EQ(monster->position(), (engine::Vec3{0, 160, 0})) << "back at rest";
    EXPECT_EQ(monster->scale(), (engine::Vec3{1, 1, 1}));
    EXPECT_NEAR(damage->position().y - 380.0f, risen + 10.0f, 1.0f) << "0.2 s more: 10 units more";
}

TEST_F(ChengFaWindowsTest, ClosingDuringThePunishmentLeavesTheLaterStepsUndone) {
    hold(240, 5);
    game::activityStore->details.set(game::DetailSlot::chengfaActivityData, punishInfo(-1, 0));
    auto w = open<game::UIChengFaActivityFight>("UIChengFaActivityFight", game::makeArgs(std::int64_t{1}));
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeFight/btnPunish"));
    pick(1);
    ASSERT_TRUE(net->answerLast(1800, 3, [](host::ByteBuffer& b) {
        for (std::int64_t v : {3000, 497'000, 3, 6}) b.WriteLong(v);
        itemSamples::writeAward(b, {});
    }));
    // The window closes after the reply but before any time passes, so the flight, the shake and
    // the result are all still to come. The 2 s of ticks below then run past the moments when
    // those steps would have happened.
    closeAndSettle("UIChengFaActivityFight");
    for (int i = 0; i < 10; ++i) tick(0.2);
    // The test's own shared pointer keeps the closed window's object alive, so it can still be
    // asked here.
    EXPECT_FALSE(w->isOpen());
    EXPECT_EQ(entry().curBlood, 497'000) << "the store took the reply";
    // Without anything held, the buy button stands in for the punish button; a punish toasts.
    game::itemData->loadAll(std::span<const game::p_item>{}, std::span<const game::p_equipment>{});
    w = open<game::UIChengFaActivityFight>("UIChengFaActivityFight", game::makeArgs(std::int64_t{1}));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodeFight/btnPunish"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodeFight/btnBuy"));
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeFight/btnBuy/txt"), "购买");
}

TEST_F(ChengFaWindowsTest, TheItemShopChecksGoldAndSilverAndSelectsIntoTheFight) {
    game::sc_Activity_ActivityItemGet shop;
    // The pairs are an item and its purchases left, and the rows keep this order: row 0 is item
    // 240 and row 1 is item 241. Items 241 and 242 both have 0 left, yet they show different
    // buttons below, so the remaining count is not what decides between buying and another source.
    for (auto [item, left] : {std::pair{240, 50}, {241, 0}, {242, 0}, {243, 0}}) {
        game::p_activity_fightshop s;
        s.itemid = item;
        s.buycount = left;
        shop.shopitem.push_back(s);
    }
    game::activityStore->details.set(game::DetailSlot::chengfaItemShopData, shop);
    game::PlayerInfo& p = game::gameDataManager->playerInfo;
    // Row 1 is paid in gold and costs 1000: 999 is refused and exactly 1000 passes. Row 0 is paid
    // in silver, and 199,999 is not enough. The last case holds 5,000,000,000 silver, more than 32
    // bits can carry, so a narrowed comparison would show up here.
    struct Case {
        std::size_t row;
        std::int64_t gold, money;
        std::string toast;  // "" the picker opens
    } cases[] = {
        {1, 999, 0, "元宝不足"},
        {1, 1000, 0, ""},
        {0, 0, 199'999, "银两不足"},
        {0, 0, 5'000'000'000LL, ""},
    };
    for (const Case& c : cases) {
        p.gold = c.gold;
        p.money = c.money;
        // Toasts and opened windows pile up over the cases, so both records are emptied before
        // each one. Below, a case must give either its toast or one picker, and not both.
        toasts.clear();
        opened->clear();
        auto w =
            open<game::UIChengFaActivityShop>("UIChengFaActivityShop", game::makeArgs(std::int64_t{1}, 1));
        ASSERT_TRUE(w);
        const auto rows = probeCells(*w, "nodeWindow/list");
        ASSERT_EQ(rows.size(), 4u);
        ASSERT_TRUE(probeTap(*w, "btnBuy", rows[c.row]));
        EXPECT_EQ(toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
        EXPECT_EQ(openedOf("uiPopupMultipleUse").size(), c.toast.empty() ? 1u : 0u);
        closeAndSettle("UIChengFaActivityShop");
    }
    // No purchase left: the picker's lower bound still sends one, and the limit falls by it.
    auto w = open<game::UIChengFaActivityShop>("UIChengFaActivityShop", game::makeArgs(std::int64_t{1}, 1));
    auto rows = probeCells(*w, "nodeWindow/list");
    EXPECT_EQ(probeCellText(rows[1], "txtLimit"), "剩余可购买：0");
    EXPECT_EQ(probeCellText(rows[2], "txtGetWay"), "活动期间可通过其他途径获得");
    EXPECT_FALSE(rows[2]->find("btnBuy")->activeSelf());
    EXPECT_TRUE(rows[2]->find("btnEvent")->activeSelf());
    // 5000 gold would pay for five pieces at 1000 each, so the picker's maximum of 0 comes from
    // the purchase limit and not from the money.
    p.gold = 5000;
    ASSERT_TRUE(probeTap(*w, "btnBuy", rows[1]));
    EXPECT_EQ(pickerMax(), 0);
    pick(1);
    host::ByteBuffer f = net->fields(*net->findSent(1800, 7));
    EXPECT_EQ(f.ReadInt(), 1);
    EXPECT_EQ(f.ReadInt(), 241);
    EXPECT_EQ(f.ReadInt(), 1);
    ASSERT_TRUE(net->answerLast(1800, 7, [](host::ByteBuffer& b) {
        for (std::int32_t v : {1, 241, 1}) b.WriteInt(v);
    }));
    rows = probeCells(*w, "nodeWindow/list");
    EXPECT_EQ(probeCellText(rows[1], "txtLimit"), "剩余可购买：-1");
    closeAndSettle("UIChengFaActivityShop");
    // Selecting with the fight shut asks for the punishment information and opens the fight on it.
    hold(242, 3);
    // The second argument chooses the list: 1 shows the shop's goods and 2 the pieces held. Only
    // item 242 is held, which leaves one row, and its button selects the item instead of buying
    // it.
    w = open<game::UIChengFaActivityShop>("UIChengFaActivityShop", game::makeArgs(std::int64_t{1}, 2));
    rows = probeCells(*w, "nodeWindow/list");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(probeCellText(rows[0], "txtName"), "夹棍");
    ASSERT_TRUE(probeTap(*w, "btnBuy", rows[0]));
    // The answer for a player without a rank: rank -1, score 0 and two zero shorts. The fight
    // window opens on this reply, so the shop stays the starting point until it arrives.
    ASSERT_TRUE(net->answerLast(1800, 2, [](host::ByteBuffer& b) {
        b.WriteInt(-1);
        b.WriteLong(0);
        b.WriteShort(0);
        b.WriteShort(0);
    }));
    settle();
    auto fight = game::uiMgr->getUIAs<game::UIChengFaActivityFight>("UIChengFaActivityFight");
    ASSERT_TRUE(fight && fight->isOpen());
    EXPECT_EQ(fight->curSelectItem, std::optional<std::int32_t>(242));
    EXPECT_FALSE(w->isOpen());
}

// The countdown is in seconds, so 3600 shows as 01:00:00. The two bands cover both title forms: 1
// to 1 is written as a single rank and 4 to 10 as a range.
game::sc_Activity_RankAwardInfo personal(std::int32_t rank, std::int16_t state, double countdown) {
    game::sc_Activity_RankAwardInfo r;
    r.rank = rank;
    r.state = state;
    r.countdown = countdown;
    for (auto [s, e] : {std::pair{1, 1}, {4, 10}}) {
        game::p_activity_rankaward a;
        a.startrank = s;
        a.endrank = e;
        a.prizeid = 30401;
        r.awardlist.push_back(a);
    }
    return r;
}

// Writes the alliance reply field by field: the rank, the state, a countdown of 7200 s (02:00:00),
// the number of bands and one band starting with ranks 1 to 3. Order and widths must match what
// the reader expects; the values around 30,400 still fit a signed 16-bit number, which ends at
// 32,767.
void writeAllianceInfo(host::ByteBuffer& b, std::int32_t rank, std::int16_t state) {
    b.WriteInt(rank);
    b.WriteShort(state);
    b.WriteLong(7200);
    b.WriteShort(1);
    for (std::int16_t v : {1, 3, 30401, 30402}) b.WriteShort(v);
}

TEST_F(ChengFaWindowsTest, TheRankAwardsShowEveryStateRankAndBand) {
    // States 0 and 1 show a grey button, with the countdown in state 0 and the ended text in state
    // 1. State 2 lights the button, and state 3 replaces it with the claimed mark and an empty
    // time line.
    struct Case {
        std::int32_t rank;
        std::int16_t state;
        std::string rankLine, time;
        bool shown, lit, claimed;
    } cases[] = {
        {-1, 0, "我的排名：未上榜", "距离结算：01:00:00", true, false, false},
        {5, 1, "我的排名：5", "活动已结束", true, false, false},
        {1, 2, "我的排名：1", "活动已结束", true, true, false},
        {1, 3, "我的排名：1", "", false, false, true},
    };
    for (const Case& c : cases) {
        game::activityStore->details.setChengFaRankAwardData(personal(c.rank, c.state, 3600));
        auto w = open<game::UIChengFaRankAward>("UIChengFaRankAward", game::makeArgs(std::int64_t{1}));
        ASSERT_TRUE(w);
        EXPECT_EQ(probeText(*w, "nodeWindow/nodeBar/txtRank"), c.rankLine) << c.state;
        EXPECT_EQ(probeText(*w, "nodeWindow/nodeBar/txtTime"), c.time) << c.state;
        EXPECT_EQ(probeShown(*w, "nodeWindow/nodeBar/btnClaim"), c.shown) << c.state;
        EXPECT_EQ(probeShown(*w, "nodeWindow/nodeBar/imgClaimed"), c.claimed) << c.state;
        const auto bands = probeCells(*w, "nodeWindow/listPersonal");
        ASSERT_EQ(bands.size(), 2u);
        EXPECT_EQ(probeCellText(bands[0], "txtTitle"), "第1名奖励");
        EXPECT_EQ(probeCellText(bands[1], "txtTitle"), "第4-10名奖励");
        // Only a lit button claims.
        net->clearSent();
        // In state 3 the button is hidden, so there is nothing to tap. When it is shown, the tap's
        // own result tells whether the button responds: false for the grey one and true for the
        // lit one.
        if (c.shown) {
            EXPECT_EQ(probeTap(*w, "nodeWindow/nodeBar/btnClaim"), c.lit) << "a grey button does not respond";
        }
        EXPECT_EQ(net->sentCountOf(1800, 10), c.lit ? 1u : 0u) << c.state;
        closeAndSettle("UIChengFaRankAward");
    }
    // The alliance ranks: -2 no alliance, -1 not ranked.
    for (auto [rank, line] : {std::pair{-2, "未加入联盟"}, {-1, "联盟排名：未上榜"}, {3, "联盟排名：3"}}) {
        game::activityStore->details.setChengFaRankAwardData(personal(2, 0, 60));
        auto w = open<game::UIChengFaRankAward>("UIChengFaRankAward", game::makeArgs(std::int64_t{1}));
        // The window starts on the personal tab. Tapping the alliance tab sends request 1800/28,
        // and the rank line and bands are read only after the answer has been given.
        ASSERT_TRUE(probeTap(*w, "nodeWindow/btnTabUnion"));
        ASSERT_TRUE(
            net->answerLast(1800, 28, [rank = rank](host::ByteBuffer& b) { writeAllianceInfo(b, rank, 1); }));
        EXPECT_EQ(probeText(*w, "nodeWindow/nodeBar/txtRank"), line);
        EXPECT_EQ(probeCellText(probeCells(*w, "nodeWindow/listUnion").at(0), "txtTitle"), "第1-3名");
        closeAndSettle("UIChengFaRankAward");
    }
}

TEST_F(ChengFaWindowsTest, TheRankAwardTabsFollowTheRowsUnion) {
    // The row's value decides the tabs: 0 gives the personal one alone, 1 the alliance one alone,
    // and 2 as well as 5 give both. With 1 there is no personal tab to start on, so the alliance
    // request goes out on opening without a tap.
    struct Case {
        std::int64_t kind;
        bool personalTab, allianceTab, askedAtOnce;
    } cases[] = {
        {0, true, false, false}, {1, false, true, true}, {2, true, true, false}, {5, true, true, false}};
    for (const Case& c : cases) {
        // The table is reloaded from the shipped file with just this value changed, and before the
        // window opens, because the tabs are checked straight after the opening.
        ASSERT_TRUE(setUnion(1, c.kind));
        game::activityStore->details.setChengFaRankAwardData(personal(2, 0, 60));
        net->clearSent();
        auto w = open<game::UIChengFaRankAward>("UIChengFaRankAward", game::makeArgs(std::int64_t{1}));
        ASSERT_TRUE(w);
        EXPECT_EQ(probeShown(*w, "nodeWindow/btnTabPersonal"), c.personalTab) << c.kind;
        EXPECT_EQ(probeShown(*w, "nodeWindow/btnTabUnion"), c.allianceTab) << c.kind;
        EXPECT_EQ(net->sentCountOf(1800, 28), c.askedAtOnce ? 1u : 0u) << c.kind;
        closeAndSettle("UIChengFaRankAward");
    }
}

TEST_F(ChengFaWindowsTest, TheCountdownStopsAtZeroAndRestartsOnATabSwitch) {
    game::activityStore->details.setChengFaRankAwardData(personal(2, 0, 3));
    auto w = open<game::UIChengFaRankAward>("UIChengFaRankAward", game::makeArgs(std::int64_t{1}));
    tick(1);
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeBar/txtTime"), "距离结算：00:00:02");
    // Six seconds have now passed on a countdown of 3, so a missing stop would show a negative
    // time or other text here.
    for (int i = 0; i < 5; ++i) tick(1);
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeBar/txtTime"), "距离结算：00:00:00");
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnTabUnion"));
    ASSERT_TRUE(net->answerLast(1800, 28, [](host::ByteBuffer& b) { writeAllianceInfo(b, 3, 0); }));
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeBar/txtTime"), "距离结算：02:00:00");
    // The personal view starts again at 3 s although its countdown had already reached 0: the
    // running value is kept apart from the stored one, which stays as the reply gave it.
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnTabPersonal"));
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeBar/txtTime"), "距离结算：00:00:03")
        << "from the stored countdown";
}

TEST_F(ChengFaWindowsTest, AClaimClearsTheRedDotOfTheOpenMainWindow) {
    at(12, 0);
    listPunishment(1, 2, 0, true);
    // The main window is opened first and stays open beneath the awards, so its red dot can go out
    // only if the claim's reply redraws it.
    auto main = open<game::UIChengFaActivityMain>("UIChengFaActivityMain", game::makeArgs(std::int64_t{1}));
    game::activityStore->details.setChengFaRankAwardData(personal(1, 2, 0));
    auto w = open<game::UIChengFaRankAward>("UIChengFaRankAward", game::makeArgs(std::int64_t{1}));
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeBar/btnClaim"));
    ASSERT_TRUE(net->answerLast(1800, 10, [](host::ByteBuffer& b) { itemSamples::writeAward(b, {}); }));
    // The reply holds just the award. State 3 in the stored data and the cleared flag of the list
    // entry are set on this side when it is handled.
    EXPECT_EQ(game::activityStore->details.getChengFaRankAwardData()->state, 3);
    EXPECT_FALSE(entry().cangetrankaward);
    EXPECT_FALSE(probeShown(*main, "nodeWindow/btnRankAward/imgRed"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodeBar/imgClaimed"));
    // A refused alliance request leaves the personal view as it was.
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnTabUnion"));
    // The request is answered with error code 118 and no content. The tab type must stay at 1, the
    // personal one, so the switch waits for a successful reply.
    ASSERT_TRUE(net->answerLast(1800, 28, {}, 118));
    EXPECT_EQ(w->curTabType(), 1);
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeBar/txtRank"), "我的排名：1");
    forgetLog();
}

TEST_F(ChengFaWindowsTest, TheScoreExchangeSendsOnlyWhatTheScorePays) {
    game::sc_Activity_GetFightShop shop;
    shop.shopscore = 120;
    // Each triple is an item, its count left and its price, set around the score of 120: 50 is
    // affordable, 121 is one too many and 120 is exactly enough.
    for (auto [item, left, price] : {std::tuple{5252, 10, 50}, {5415, 5, 121}, {5541, 0, 120}}) {
        game::p_activity_fightshop g;
        g.itemid = item;
        g.buycount = left;
        g.price = price;
        shop.shopitem.push_back(g);
    }
    game::activityStore->details.set(game::DetailSlot::chengfaShopData, shop);
    auto w = open<game::UIChengFaScoreExChange>("UIChengFaScoreExChange", game::makeArgs(std::int64_t{1}));
    ASSERT_TRUE(w);
    auto rows = probeCells(*w, "nodeWindow/list");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(probeCellText(rows[1], "txtPrice"), "121积分");
    ASSERT_TRUE(probeTap(*w, "btnExchange", rows[1]));
    EXPECT_EQ(toasts, std::vector<std::string>{"积分不足"});
    EXPECT_EQ(net->sentCountOf(1800, 5), 0u);
    // Equal to the price: sent, even with no count left.
    ASSERT_TRUE(probeTap(*w, "btnExchange", rows[2]));
    EXPECT_EQ(net->sentCountOf(1800, 5), 1u);
    ASSERT_TRUE(probeTap(*w, "btnExchange", rows[0]));
    // Two requests are out by now, first for item 5541 and then for 5252. The fields read here are
    // those of the later one.
    host::ByteBuffer f = net->fields(*net->findSent(1800, 5));
    EXPECT_EQ(f.ReadInt(), 1);
    EXPECT_EQ(f.ReadInt(), 5252);
    EXPECT_EQ(f.ReadInt(), 1);
    // The answer names the activity, the item and the count. One piece at 50 takes the score from
    // 120 to 70 and the count left from 10 to 9. The earlier request stays unanswered and
    // therefore takes nothing off.
    ASSERT_TRUE(net->answerLast(1800, 5, [](host::ByteBuffer& b) {
        for (std::int32_t v : {1, 5252, 1}) b.WriteInt(v);
    }));
    EXPECT_EQ(probeText(*w, "nodeWindow/txtScore"), "当前积分：70");
    rows = probeCells(*w, "nodeWindow/list");
    EXPECT_EQ(probeCellText(rows[0], "txtCount"), "9");
}

TEST_F(ChengFaWindowsTest, TheListsScrollOnlyOnceTheWindowHasPoppedOpen) {
    // Empty data is enough, since only the list control is looked at. Both slots are filled up
    // front because the loop opens both windows through their common base type.
    game::activityStore->details.setChengFaRankListData(game::sc_Activity_GetRankList{});
    game::activityStore->details.set(game::DetailSlot::chengfaShopData, game::sc_Activity_GetFightShop{});
    for (const char* key : {"UIChengFaRankList", "UIChengFaScoreExChange"}) {
        auto w = open<game::UIBase>(key, game::makeArgs(std::int64_t{1}));
        ASSERT_TRUE(w) << key;
        host::UIList* list = listOf(*w, "nodeWindow/list");
        ASSERT_TRUE(list) << key;
        // Opening runs a single frame, so the window is still in its opening animation at this
        // point; settling then brings that to an end.
        EXPECT_FALSE(list->scrollable) << key << " while it pops open";
        settle();
        EXPECT_TRUE(list->scrollable) << key;
        closeAndSettle(key);
    }
}

TEST_F(ChengFaWindowsTest, TheRankListShowsMedalsAndShortensOnlyTheRows) {
    game::sc_Activity_GetRankList ranking;
    ranking.rank = -1;
    ranking.score = 300'000'000;
    for (std::int32_t i = 1; i <= 4; ++i) {
        game::p_activity_rank r;
        r.rank = i;
        r.name = "御史" + std::to_string(i);
        // The first row sits exactly at 100,000,000, where shortening begins and "1亿" is shown.
        // The others stay just below it, as the fourth does with 99,999,999 - 4 = 99,999,995, and
        // are written out in full.
        r.score = i == 1 ? 100'000'000 : 99'999'999 - i;
        ranking.plist.push_back(r);
    }
    game::activityStore->details.setChengFaRankListData(ranking);
    auto w = open<game::UIChengFaRankList>("UIChengFaRankList", game::makeArgs(std::int64_t{1}));
    ASSERT_TRUE(w);
    const auto rows = probeCells(*w, "nodeWindow/list");
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // The first three rows show a medal in place of the number, and their rank text is blank;
        // from the fourth row on the number appears.
        EXPECT_EQ(rows[i]->find("imgMedal")->activeSelf(), i < 3) << i;
        EXPECT_EQ(probeCellText(rows[i], "txtRank"), i < 3 ? "" : "4") << i;
    }
    EXPECT_EQ(rows[1]->find("imgMedal")->getComponent<engine::Image>()->sprite, "com_paihang002");
    EXPECT_EQ(probeCellText(rows[0], "txtScore"), "1亿");
    EXPECT_EQ(probeCellText(rows[3], "txtScore"), "99999995");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtScoreTitle"), "惩戒积分");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtNameTitle"), "玩家名称");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtOwnRank"), "我的排名：未上榜");
    // The player's own score is three times the shortening limit and still appears with all its
    // digits, unlike the first row.
    EXPECT_EQ(probeText(*w, "nodeWindow/txtOwnScore"), "我的积分：300000000");
}

TEST_F(ChengFaWindowsTest, AReListDroppingTheEntryOrTheSlotFailsNothing) {
    hold(240, 5);
    game::activityStore->details.set(game::DetailSlot::chengfaActivityData, punishInfo(-1, 0));
    auto w = open<game::UIChengFaActivityFight>("UIChengFaActivityFight", game::makeArgs(std::int64_t{1}));
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeFight/btnPunish"));
    pick(1);
    // A re-list without the activity, and a login reset of the slots, before the reply.
    game::activityStore->activityData.chengfalist.clear();
    game::activityStore->details.clear();
    ASSERT_TRUE(net->answerLast(1800, 3, [](host::ByteBuffer& b) {
        for (std::int64_t v : {3000, 497'000, 3, 6}) b.WriteLong(v);
        itemSamples::writeAward(b, {});
    }));
    // Two seconds cover the flight, the shake and the damage text. The result panel must still
    // open at the end, because it is fed by the reply and not by the stores that were emptied.
    for (int i = 0; i < 10; ++i) tick(0.2);
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodeResult"));
    EXPECT_EQ(probeText(*w, "nodeWindow/txtHp"), "0%") << "no entry: nothing left to show";
    EXPECT_TRUE(probeCells(*w, "nodeWindow/nodeRank/list").empty());
    forgetLog();
}

}  // namespace
}  // namespace chengfatest
