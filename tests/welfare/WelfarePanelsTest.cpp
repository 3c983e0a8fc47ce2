// The hub's own panels: the monthly sign-in (marks, clicks, make-up price, replies), the next-day
// reward on the virtual clock and its residence icon, the unlock list and the miracle counts.

#include "welfare/WelfareTestSupport.h"

#include "client/common/EAwardType.h"
#include "client/common/gameDef.h"
#include "client/gameData/welfare/welfareIcons.h"
#include "client/gameData/welfare/welfareRules.h"
#include "client/ui/popup/popupArgs.h"

namespace welfaretest {
namespace {

namespace R = game::welfareRules;

constexpr double kNinth = kDay + 6 * 86400.0 + 10 * 3600.0;  // 2026-01-09 10:00 UTC
// Ends with a slash so that node names can be appended directly.
const std::string kSign = "nodeWindow/nodeCenter/nodeQianDao/";

TEST(WelfareRulesTest, DayMarksAndClicksOfTheSignInGrid) {
    struct Case {
        const char* what;
        int day, signs;
        bool signedToday;
        int today;
        R::DayMark mark;
        R::DayClick click;
    };
    // Signs fill the grid from day 1 whatever the date, so the tile that matters is the one after
    // the number of signs. It glows while today is unsigned; once today is signed it offers a
    // make-up, as long as the signs are fewer than the days passed. With 9 signs on the 9th, day
    // 10 offers nothing.
    const Case cases[] = {
        {"no sign yet: the first day glows", 1, 0, false, 9, R::DayMark::Glow, R::DayClick::SignToday},
        {"no sign yet: any day signs today", 20, 0, false, 9, R::DayMark::None, R::DayClick::SignToday},
        {"5 signs on the 9th: day 6 makes up", 6, 5, true, 9, R::DayMark::MakeUp, R::DayClick::MakeUp},
        {"5 signs on the 9th: day 7 is inert", 7, 5, true, 9, R::DayMark::None, R::DayClick::Nothing},
        {"5 signs on the 9th: day 5 is signed", 5, 5, true, 9, R::DayMark::Signed, R::DayClick::Nothing},
        {"9 signs on the 9th: nothing to make up", 10, 9, true, 9, R::DayMark::None, R::DayClick::Nothing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(R::dayMark(c.day, c.signs, c.signedToday, c.today), c.mark) << c.what;
        EXPECT_EQ(R::dayClick(c.day, c.signs, c.signedToday, c.today), c.click) << c.what;
    }
}

TEST(WelfareRulesTest, MakeUpPricesMonthLengthsAndCumulativeRewards) {
    const std::vector<std::int64_t> prices{50, 100, 200};
    // The second argument is the number of make-ups already done this month, used as an index:
    // none done costs the first price, two done the third.
    EXPECT_EQ(R::makeUpPrice(prices, 0), 50);
    EXPECT_EQ(R::makeUpPrice(prices, 2), 200);
    EXPECT_EQ(R::makeUpPrice(prices, 4), 200) << "beyond the list: its last price";
    engine::Context ctx;
    engine::ContextScope scope(ctx);
    // The clock is made with 0, and January 1970 has 31 days. None of the expected lengths is 31,
    // so they must come from the time passed in.
    ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual(0)));
    EXPECT_EQ(R::monthLength(1'835'395'200.0), 29) << "2028-02-29: a leap February";
    EXPECT_EQ(R::monthLength(1'775'001'600.0), 30) << "2026-04-01";
    EXPECT_EQ(R::monthLength(1'771'286'400.0), 28) << "2026-02-17";
    // The row is read in pairs of award and VIP level, and a pair's position is its day. The
    // fourth pair, 700 and 0, is day 4; the sixth, 701 and 2, is day 6 with VIP level 2. Pairs
    // with award 0 are left out but still count as positions.
    const std::vector<std::int64_t> row97{0, 0, 0, 0, 0, 0, 700, 0, 0, 0, 701, 2};
    const auto rewards = R::extraRewards(row97);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].dayNum, 4);
    EXPECT_EQ(rewards[1].dayNum, 6);
    EXPECT_EQ(rewards[1].vipLv, 2);
    // With 6 signs and the reward of day 4 taken, day 6 can be claimed. Once day 6 is taken the
    // answer is 0, which means nothing to claim.
    EXPECT_EQ(R::extraGetDayNum(rewards, 6, 4), 6);
    EXPECT_EQ(R::extraGetDayNum(rewards, 6, 6), 0);
    EXPECT_EQ(R::extraRightSection(rewards, 4), 6);
}

TEST_F(WelfareTest, SignedTodayWithFiveSignsOnTheNinthOffersDaySixAtTheThirdPrice) {
    // The states are set before the hub opens, because the panel draws from them when its tab is
    // selected. Daily state 14 says today is signed, 10005 counts the month's signs and 12002 the
    // month's make-ups.
    game::gameDataManager->serverTime = kNinth;
    game::gameDataManager->setPlayerDailyStatesByKey(14, 1);
    setState(10005, 5);
    setState(12002, 4);
    auto hub = openHub(101);
    host::UIList* days = list(*hub, kSign + "listDay");
    ASSERT_EQ(days->getItemCount(), 31u);
    // Tiles are indexed from 0, so item 5 is day 6, the one after the five signed days.
    EXPECT_TRUE(days->getItem(5)->go->find("imgMakeUp")->activeSelf());
    EXPECT_TRUE(days->getItem(4)->go->find("imgSigned")->activeSelf());
    EXPECT_FALSE(days->getItem(6)->go->find("imgMakeUp")->activeSelf());
    EXPECT_EQ(text(*hub, "txtDay", days->getItem(5)->go.get()), "第6天");
    EXPECT_EQ(text(*hub, "imgDouble/txt", days->getItem(5)->go.get()), "VIP1双倍");
    // The next cumulative reward is at 7 signs, so 5 signs leave 2 to go.
    EXPECT_EQ(text(*hub, kSign + "txtHint"), "本月已补签4次，再签到2天可领取累计奖励");

    ASSERT_TRUE(tapIn(days->getItem(6)->go.get(), "btnClick"));
    EXPECT_TRUE(openedOf("uiPopupTwoButtons").empty()) << "day 7 does nothing";
    ASSERT_TRUE(tapIn(days->getItem(5)->go.get(), "btnClick"));
    const auto popups = openedOf("uiPopupTwoButtons");
    ASSERT_EQ(popups.size(), 1u);
    // Four make-ups are already done, which is past the end of the price list, so the last price
    // of 200 applies.
    EXPECT_EQ(std::any_cast<std::string>(popups[0].args.at(0)), "是否花费200元宝补签一天？");
    EXPECT_EQ(sentOf(7600, 3), 0u) << "nothing before the confirmation";
    // Calling the stored callback stands for the player confirming.
    std::any_cast<game::PopupConfirmCallback>(popups[0].args.at(1))({}, {});
    ASSERT_EQ(sentOf(7600, 3), 1u);
    host::ByteBuffer fields = net->fields(*net->findSent(7600, 3));
    // The request is a single boolean, true for a make-up and false for today's sign; the check on
    // the remaining bytes makes sure nothing follows it.
    EXPECT_EQ(fields.ReadBoolean(), true);
    EXPECT_EQ(fields.remaining(), 0u);
}

TEST_F(WelfareTest, TheFirstSignOfTheDayPresentsAllButItemsAndTurnsTheDotsOff) {
    game::gameDataManager->serverTime = kNinth;
    auto hub = openHub(101);
    host::UIList* days = list(*hub, kSign + "listDay");
    EXPECT_TRUE(days->getItem(0)->go->find("imgGlow")->activeSelf());
    // Item 19 is day 20. While today is unsigned even a tile far ahead sends the ordinary sign,
    // with no popup and no price.
    ASSERT_TRUE(tapIn(days->getItem(19)->go.get(), "btnClick"));
    ASSERT_EQ(sentOf(7600, 3), 1u);
    host::ByteBuffer fields = net->fields(*net->findSent(7600, 3));
    EXPECT_EQ(fields.ReadBoolean(), false);
    // The reply holds the main award, then a count of further awards, then those awards; here
    // there is one more.
    reply(7600, 3, [](host::ByteBuffer& b) {
        writeAward(b, AwardFields{.gold = 30, .items = {1001, 2}});
        b.WriteShort(1);
        writeAward(b, AwardFields{.gold = 30});
    });
    // Both gold awards get a toast, but the two of item 1001 do not, unlike the cumulative
    // reward's reply, where the item is shown.
    EXPECT_EQ(iconToasts(), (std::vector<std::pair<int, std::int64_t>>{{game::EAwardType::Gold, 30},
                                                                       {game::EAwardType::Gold, 30}}));
    // Despite its name, isSignin is true while today's sign is still to be made, so it turns false
    // here.
    EXPECT_FALSE(game::gameDataManager->isSignin());
    EXPECT_FALSE(list(*hub, "nodeWindow/listTab")->getItem(0)->go->find("imgRed")->activeSelf());
}

// The new-day push empties the daily states and the open sign-in panel redraws at once.
TEST_F(WelfareTest, TheNewDayPushMakesTodaysSignPossibleAgainInTheOpenPanel) {
    game::gameDataManager->serverTime = kNinth;
    game::gameDataManager->setPlayerDailyStatesByKey(14, 1);
    setState(10005, 5);
    auto hub = openHub(101);
    // With today signed, day 6 is a make-up tile and must not glow.
    EXPECT_FALSE(list(*hub, kSign + "listDay")->getItem(5)->go->find("imgGlow")->activeSelf());
    // The push has a head and no fields. It clears the daily state but not the month's count of 5,
    // so the glow lands on day 6 and not on day 1.
    net->deliverNow(test::FakeNetwork::pushHead(30032));
    EXPECT_TRUE(game::gameDataManager->isSignin());
    EXPECT_TRUE(list(*hub, kSign + "listDay")->getItem(5)->go->find("imgGlow")->activeSelf());
}

TEST_F(WelfareTest, ACumulativeRewardReachedGlowsAndClaimsOnceClaimedItShowsItsMark) {
    game::gameDataManager->serverTime = kNinth;
    game::gameDataManager->setPlayerDailyStatesByKey(14, 1);
    // Seven signs reach the first cumulative reward but not the second, so only the first may glow
    // and send a request.
    setState(10005, 7);
    auto hub = openHub(101);
    host::UIList* extra = list(*hub, kSign + "listExtra");
    ASSERT_EQ(extra->getItemCount(), 2u);
    EXPECT_EQ(text(*hub, "txtDay", extra->getItem(0)->go.get()), "累计7天");
    EXPECT_TRUE(extra->getItem(0)->go->find("imgGlow")->activeSelf());
    EXPECT_FALSE(extra->getItem(1)->go->find("imgGlow")->activeSelf());
    ASSERT_TRUE(tapIn(extra->getItem(1)->go.get(), "btnClick"));
    EXPECT_EQ(sentOf(7600, 10), 0u);
    ASSERT_TRUE(tapIn(extra->getItem(0)->go.get(), "btnClick"));
    ASSERT_EQ(sentOf(7600, 10), 1u);
    EXPECT_FALSE(game::gameDef->IsPlayItemGetEffect);
    // The claimed day is set before the reply is delivered, so that the redraw after the reply
    // already finds the reward taken.
    setState(10006, 7);
    reply(7600, 10, [](host::ByteBuffer& b) {
        writeAward(b, AwardFields{.items = {1001, 2}});
        b.WriteShort(0);
    });
    EXPECT_TRUE(game::gameDef->IsPlayItemGetEffect);
    EXPECT_EQ(iconToasts(), (std::vector<std::pair<int, std::int64_t>>{{game::EAwardType::Item, 2}}));
    // The list is looked up again so that the checks read its rows as they stand after the reply.
    extra = list(*hub, kSign + "listExtra");
    EXPECT_TRUE(extra->getItem(0)->go->find("imgClaimed")->activeSelf());
    EXPECT_EQ(text(*hub, "imgClaimed/txt", extra->getItem(0)->go.get()), "已领取");
    ASSERT_TRUE(tapIn(extra->getItem(0)->go.get(), "btnClick"));
    EXPECT_EQ(sentOf(7600, 10), 1u) << "claimed: a click does nothing";
}

// On the virtual clock: created today, an hour before midnight; created days ago.
TEST_F(WelfareTest, TheNextDayRewardCountsDownToMidnightThenClaimsOnce) {
    game::gameDataManager->serverTime = at(23, 0);
    // The create time is in milliseconds while the server time is in seconds, hence the factor of
    // 1000.
    game::gameDataManager->playerInfo.createTime = static_cast<std::int64_t>(at(0, 30) * 1000);
    auto hub = openHub(118);
    const std::string panel = "nodeWindow/nodeCenter/nodeGuanWei/";
    frame();
    // What counts is the change of day, not 24 hours since creation: at 23:00 a role created at
    // 00:30 waits 1 hour.
    EXPECT_EQ(text(*hub, panel + "txtCountdown"), "距离领取还有：01:00:00");
    EXPECT_FALSE(shown(*hub, panel + "btnFuZhi"));
    // Entry 701 is the next-day reward's icon. It is there during the wait, but its red tip comes
    // on only when the reward can be claimed.
    auto icons = game::welfareIcons::entries();
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(icons[0].activityId, 701);
    EXPECT_FALSE(icons[0].isRedTip);
    ASSERT_TRUE(tap(*hub, "nodeWindow/btnClose"));
    frames(20);

    game::gameDataManager->playerInfo.createTime =
        static_cast<std::int64_t>((at(0, 30) - 3 * 86400.0) * 1000);
    // The hub is closed here, so the icon's state comes from the player's data and not from the
    // panel.
    EXPECT_TRUE(game::welfareIcons::entries().at(0).isRedTip);
    hub = openHub(118);
    frame();
    EXPECT_TRUE(shown(*hub, panel + "btnFuZhi"));
    EXPECT_EQ(text(*hub, panel + "txtCountdown"), "可以领取次日登录奖励了");
    ASSERT_TRUE(tap(*hub, panel + "btnFuZhi"));
    reply(7600, 9, [](host::ByteBuffer& b) { writeAward(b, AwardFields{.gold = 200}); });
    // The test never sets state 10033; the client marks the claim itself when the reply arrives,
    // and the panel and the icon follow it.
    EXPECT_EQ(game::gameDataManager->getPlayerStatesByKey(10033), std::optional<std::int32_t>(1));
    EXPECT_FALSE(shown(*hub, panel + "btnFuZhi"));
    EXPECT_TRUE(shown(*hub, panel + "imgClaimed"));
    for (const auto& e : game::welfareIcons::entries())
        EXPECT_NE(e.activityId, 701) << "gone after the claim";
}

TEST_F(WelfareTest, ANewCharactersUnlockListShowsEighteenLockedFeaturesInOrderAndOneUnlocked) {
    auto hub = openHub(102);
    const std::string panel = "nodeWindow/nodeCenter/nodeGongNengJieSuo/scroll/";
    host::UIList* locked = list(*hub, panel + "listWeiJieSuo");
    host::UIList* unlocked = list(*hub, panel + "listJieSuo");
    std::vector<std::int64_t> order;
    // Each row keeps a pointer to its table row. The cast must name exactly that type, const
    // included, or it throws.
    for (std::size_t i = 0; i < locked->getItemCount(); ++i)
        order.push_back(std::any_cast<const game::config::Row*>(locked->getItem(i)->data)->key());
    // The order is not that of the keys, so sorting by key would fail here.
    EXPECT_EQ(order, (std::vector<std::int64_t>{116, 117, 127, 120, 103, 122, 131, 121, 119, 123, 124, 130,
                                                126, 118, 135, 136, 129, 125}));
    ASSERT_EQ(unlocked->getItemCount(), 1u);
    EXPECT_EQ(std::any_cast<const game::config::Row*>(unlocked->getItem(0)->data)->key(), 134);
    // A list's height follows its rows: 147 for each of the 18 locked ones plus a fixed 65, or
    // 2,711. An unlocked row takes 104. These are whole numbers, so comparing floats for equality
    // is exact.
    EXPECT_EQ(locked->gameObject().size().y, 147.0f * 18 + 65);
    EXPECT_EQ(unlocked->gameObject().size().y, 104.0f + 65);
    // The school, as the shipped texts name it.
    EXPECT_EQ(text(*hub, "txtName", locked->getItem(4)->go.get()), "书院");
    EXPECT_EQ(text(*hub, "txtCondition", locked->getItem(4)->go.get()),
              "<color=#FF4B4B>达到8级后开启</color>");
    EXPECT_EQ(text(*hub, "txtInfo", locked->getItem(4)->go.get()), "开启后：门客入书院学习，提升书籍经验");
}

TEST_F(WelfareTest, MiracleCountsFollowTheVipLevelAtTheNextSelection) {
    auto hub = openHub(106);
    const std::string panel = "nodeWindow/nodeCenter/nodeShenJi/list";
    EXPECT_EQ(text(*hub, "txtCount", list(*hub, panel)->getItem(0)->go.get()), "每日次数：1次");
    EXPECT_EQ(text(*hub, "txtDesc", list(*hub, panel)->getItem(1)->go.get()), "神迹效果：三倍经验</color>");
    game::gameDataManager->playerInfo.vipLv = 2;
    // Changing the VIP level alone does not redraw the open panel, so the old count stays.
    EXPECT_EQ(text(*hub, "txtCount", list(*hub, panel)->getItem(0)->go.get()), "每日次数：1次");
    // The tab has to be left first, because selecting the tab that is already selected changes
    // nothing. Index 9 is the miracle tab's place in the strip.
    tabTap(*hub, 0);
    tabTap(*hub, 9);
    EXPECT_EQ(text(*hub, "txtCount", list(*hub, panel)->getItem(0)->go.get()), "每日次数：2次");
}

}  // namespace
}  // namespace welfaretest
