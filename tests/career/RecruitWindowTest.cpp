// The four recruitment windows on their shipped prefab: the rows as a player reads them (order,
// owned tag, token counts, books and aptitude total by window), the timer texts by state and
// frame, a recruit sent or refused, and what the reply, a late new-retainer push and a re-list
// leave on screen.
#include "career/CareerWindowTestSupport.h"

#include "client/gameData/activity/activityStore.h"
#include "client/message/recruit/recruitMsgs.h"
#include "client/ui/recruit/UIZhaoMu.h"
#include "menke/WornSkinGuest.h"

#include <map>

namespace careertest {
namespace {

using test::probeCells;
using test::probeCellText;
using test::probeShown;
using test::probeTap;
using test::probeText;

constexpr const char* kList = "nodeWindow/list";
// The one item the offers here are paid with: offer() names it as the price and hold(kToken, n)
// sets how many he has, so the two together decide whether a row can be paid.
constexpr std::int32_t kToken = 5960;

game::p_recruitactivity_award offer(std::int32_t guestid, std::int32_t need) {
    game::p_recruitactivity_award a;
    a.guestid = guestid;
    a.itemid = kToken;
    a.itemneedcount = need;
    return a;
}

class RecruitWindowTest : public CareerWindowTest {
protected:
    // 1101 is owned and 20 tokens are held before a test body runs, so an offer that needs 20 is
    // exactly affordable, one that needs 21 is one short, and 1101 is drawn as an owned row.
    RecruitWindowTest() {
        own({1101});
        hold(kToken, 20);
    }
    // The entry and the offers go into the store before the window is opened, so its first rows
    // can be built from them. The recruit list is replaced, not added to, which keeps entry() on
    // the entry of the latest open. 345'600'000 ms are four days, the span from 15 to 19 November
    // in the period text.
    std::shared_ptr<game::UIZhaoMu> open(const std::string& key, std::int32_t activity, std::int16_t state,
                                         double countdown,
                                         std::vector<game::p_recruitactivity_award> offers) {
        auto entry = activitytest::rankEntry(activity, state, countdown, false);
        entry.startTime = kNowMs;
        entry.accountTime = kNowMs + 345'600'000LL;
        lists().recruitlist = {entry};
        game::sc_Recruit_RecruitInfo info;
        info.awardlist = std::move(offers);
        game::activityStore->details.set(game::DetailSlot::zhaomuAwardData, info);
        auto w = std::dynamic_pointer_cast<game::UIZhaoMu>(
            game::uiMgr->openUIWith(key, true, std::int64_t{activity}));
        // No time passes in this frame, so a test first reads the rows at the countdown it passed
        // in.
        frame(0);
        return w;
    }
    game::ActivityLists& lists() { return game::activityStore->activityData; }
    // at() throws once the recruit list is empty, so code that may run after a re-list has to
    // check first, as tickEntry does.
    game::p_rank_activity& entry() { return lists().recruitlist.at(0); }
    // A frame of dt with the entry's countdown lowered as the store's tick does.
    void tickEntry(double dt) {
        // The entry's own countdown is moved here and the window has to pick it up: 61 s less 0.5
        // s leaves 60.5, which the rows show as 00:01:00.
        tick(dt, [this](double t) {
            if (!lists().recruitlist.empty()) entry().countdown -= t;
        });
    }
    std::vector<std::string> names(game::UIBase& w) {
        std::vector<std::string> out;
        for (engine::GameObject* c : probeCells(w, kList)) out.push_back(probeCellText(c, "txtName"));
        return out;
    }
    std::string timer(game::UIBase& w, std::size_t row) {
        return probeCellText(probeCells(w, kList).at(row), "txtTimer");
    }
};

TEST_F(RecruitWindowTest, RowsShowOrderOwnershipCostsAndTheActivityPeriod) {
    // The offers go in as 1112, 1101, 1111 and must come out as 1111, 1112, 1101: the two unowned
    // ones by id, then the owned one.
    auto w = open("UIZhaoMuJinGuo", 300, 1, 90'061, {offer(1112, 60), offer(1101, 10), offer(1111, 20)});
    ASSERT_TRUE(w);
    EXPECT_EQ(names(*w), (std::vector<std::string>{"沈砚秋", "苏明哲", "李文渊"}))
        << "unowned first, by guestid";
    const auto cells = probeCells(*w, kList);
    struct Case {
        bool owned;
        std::string count;
        std::string line1;
    };
    // The cost text is held/needed, with the held part coloured by whether it suffices: 20 of 20
    // is green, 20 of 60 red. The owned row hides its cost node, so its two empty strings are
    // never compared.
    const Case cases[] = {{false, "<color=#3CB371>20</color>/20", "砚田无恶岁，愿为大人笔下一隅。"},
                          {false, "<color=#FF4B4B>20</color>/60", "读书万卷，只待明主一顾。"},
                          {true, "", ""}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shownIn(cells[i], "imgOwned"), cases[i].owned);
        EXPECT_EQ(shownIn(cells[i], "nodeCost"), !cases[i].owned);
        if (!cases[i].owned) {
            EXPECT_EQ(probeCellText(cells[i], "nodeCost/txtCount"), cases[i].count);
            EXPECT_EQ(probeCellText(cells[i], "txtDialog1"), cases[i].line1);
        }
        // 90'061 s are 25 × 3600 + 60 + 1; hours taken modulo 24 would read 01:01:01.
        EXPECT_EQ(probeCellText(cells[i], "txtTimer"), "距离结算：25:01:01") << "hours do not wrap";
        EXPECT_EQ(probeCellText(cells[i], "txtPeriod"),
                  "活动时间：2023-11-15 06:13至2023-11-19 06:13");
    }
    EXPECT_EQ(probeText(*w, "nodeWindow/txtTitle"), "名士招募") << "window 300 keeps the laid-out title";
}

// An offer of a retainer he holds shows him in the skin he wears; one he lacks, the default look.
TEST_F(RecruitWindowTest, AnOwnedOffersPortraitIsTheWornSkin) {
    // 1102 is held with skin 10201 on, 1101 without one, and 1103 is not held, so the three offers
    // cover a worn skin, an owned default look and an unowned one.
    game::menkeData->setMenkeList({test::wornSkinGuest(1102, 1, 2200, 10201), test::guest(1101, 1, 2200)});
    auto w = open("UIZhaoMuJinGuo", 300, 1, 600, {offer(1102, 10), offer(1101, 10), offer(1103, 10)});
    ASSERT_TRUE(w);
    std::map<std::string, std::string> portraits;
    for (engine::GameObject* c : probeCells(*w, kList))
        portraits[probeCellText(c, "txtName")] =
            c->find("imgPortrait")->getComponent<engine::Image>()->sprite;
    EXPECT_EQ(portraits, (std::map<std::string, std::string>{{"李文渊", "lag_bsx_mk_001"},
                                                             {"赵子谦", "menkeSkin_01_002"},
                                                             {"孙伯远", "lag_bsx_mk_003"}}));
}

TEST_F(RecruitWindowTest, TokensEqualToTheNeedRecruitOneFewerToastsAndTheReplyReordersAndClearsTheRedDot) {
    auto w = open("UIZhaoMuJinGuo", 300, 1, 3'600, {offer(1112, 21), offer(1101, 10), offer(1111, 20)});
    ASSERT_TRUE(w);
    entry().cangetrankaward = true;
    // Whatever was sent up to here is dropped, so the zero below speaks for the refused tap alone.
    net->clearSent();
    ASSERT_TRUE(probeTap(*w, "nodeCost/btnToken", probeCells(*w, kList).at(1)));  // 1112: 20 of 21
    EXPECT_EQ(net->sentCount(), 0u);
    EXPECT_EQ(warnings(), (std::vector<std::string>{"合成材料不足"}));

    ASSERT_TRUE(probeTap(*w, "nodeCost/btnToken", probeCells(*w, kList).at(0)));  // 1111: 20 of 20
    ASSERT_EQ(net->sentCountOf(1800, 25), 1u);
    // Both ids go out as four bytes, high byte first: 1 × 256 + 44 = 300 for the activity and 4 ×
    // 256 + 87 = 1111 for the retainer.
    EXPECT_EQ(sentFields(*net), (activitytest::Bytes{0, 0, 1, 44, 0, 0, 4, 87})) << "{25, 300, 1111}";
    // The new-retainer push came first, the tokens are not spent yet: 1112 still cannot be paid.
    game::menkeData->addMenke(test::guest(1111, 1, 2200));
    ASSERT_TRUE(net->answerLast(1800, 25, [](host::ByteBuffer& b) { b.WriteInt(1111); }));
    EXPECT_EQ(names(*w), (std::vector<std::string>{"苏明哲", "李文渊", "沈砚秋"}));
    EXPECT_FALSE(shownIn(probeCells(*w, kList).at(2), "nodeCost"));
    EXPECT_FALSE(entry().cangetrankaward) << "the one offer left needs 21";

    // With 21 tokens the same reply leaves the dot on: 1112 is unowned and affordable.
    hold(kToken, 21);
    ASSERT_TRUE(probeTap(*w, "nodeCost/btnToken", probeCells(*w, kList).at(0)));
    ASSERT_TRUE(net->answerLast(1800, 25, [](host::ByteBuffer& b) { b.WriteInt(1112); }));
    // The flag was false after the first reply, so true here means it was worked out afresh: 1112
    // costs 21 and 21 are held.
    EXPECT_TRUE(entry().cangetrankaward) << "1112's push has not come: it still counts as unowned";
}

TEST_F(RecruitWindowTest, ANewRetainerPushAfterTheReplyStillReordersTheRows) {
    auto w = open("UIZhaoMuJinGuo", 300, 1, 3'600, {offer(1111, 20), offer(1112, 60)});
    ASSERT_TRUE(w);
    entry().cangetrankaward = true;
    ASSERT_TRUE(probeTap(*w, "nodeCost/btnToken", probeCells(*w, kList).at(0)));
    // The reply alone changes no ownership: 1111 stays first, unowned and affordable at 20 of 20,
    // so the dot stays on.
    ASSERT_TRUE(net->answerLast(1800, 25, [](host::ByteBuffer& b) { b.WriteInt(1111); }));
    EXPECT_EQ(names(*w), (std::vector<std::string>{"沈砚秋", "苏明哲"})) << "not owned yet";
    EXPECT_TRUE(entry().cangetrankaward);
    // The push is the head for 30024 followed by the guest's fields, and the buffer has to be
    // complete before deliverNow. It makes 1111 owned, which moves him to the end and leaves only
    // 1112, at 60 against 20 tokens, so the dot goes out.
    host::ByteBuffer push = test::FakeNetwork::pushHead(30024);
    test::writeGuest(push, test::guest(1111, 1, 2200));
    net->deliverNow(push);
    EXPECT_EQ(names(*w), (std::vector<std::string>{"苏明哲", "沈砚秋"}));
    EXPECT_FALSE(entry().cangetrankaward);
}

TEST_F(RecruitWindowTest, TheTimerTextFollowsTheStateFromTheNextFrame) {
    struct Case {
        const char* key;
        std::int32_t activity;
        std::int16_t state;
        double countdown;
        std::string shown;       // as the row is shown
        std::string nextFrame;   // after one frame of 0.5 s
        std::string nextSecond;  // after another 0.6 s
    };
    // State 1 counts down to the settlement, state 2 to the end of the claim time. In state 2 the
    // row is first drawn with the ended text and turns to the countdown with the next frame, but
    // only while time is left: at 0 and -3 the ended text stays. Seconds are cut, not rounded:
    // 1.2, 0.7 and 0.1 show as 1, 0 and 0.
    const Case cases[] = {
        {"UIZhaoMuJinGuo", 300, 1, 90'061, "距离结算：25:01:01", "距离结算：25:01:00", "距离结算：25:00:59"},
        {"UIZhaoMuJinGuo", 300, 2, 61, "该活动已结束", "领奖剩余：00:01:00", "领奖剩余：00:00:59"},
        {"UIZhaoMuJianChen", 301, 2, 61, "活动已结束", "领奖剩余：00:01:00", "领奖剩余：00:00:59"},
        {"UIZhaoMuJianChen", 301, 2, 0, "活动已结束", "活动已结束", "活动已结束"},
        {"UIZhaoMuJinGuo", 300, 2, -3, "该活动已结束", "该活动已结束", "该活动已结束"},
        // Runs out in view: the last text given stays.
        {"UIZhaoMuWuHu", 302, 1, 1.2, "距离结算：00:00:01", "距离结算：00:00:00", "距离结算：00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " state " + std::to_string(c.state) + " " +
                     std::to_string(c.countdown));
        auto w = open(c.key, c.activity, c.state, c.countdown, {offer(1111, 20), offer(1101, 10)});
        ASSERT_TRUE(w);
        EXPECT_EQ(timer(*w, 0), c.shown);
        tickEntry(0.5);
        EXPECT_EQ(timer(*w, 0), c.nextFrame);
        // Row 1 is the owned 1101: the timer runs on an owned row as well.
        EXPECT_EQ(timer(*w, 1), c.nextFrame);
        tickEntry(0.6);
        EXPECT_EQ(timer(*w, 0), c.nextSecond);
        // Several cases open the same key, so the window of one case has to be gone before open()
        // asks for the next.
        closeAndSettle(c.key);
    }
}

TEST_F(RecruitWindowTest, BooksAndTheAptitudeTotalByWindow) {
    struct Case {
        const char* key;
        std::int32_t activity;
        std::int32_t retainer;
        std::vector<std::string> stars;  // the book nodes shown, in order
        std::string total;
    };
    // The total goes with the books shown, not with those the retainer has: window 300 shows
    // eight, 1+2+3+4+5+1+1+1 = 18, while 301 stops at six and gives 16. In 303 the fourth node
    // reads 0 and adds nothing to 5+6+2 = 13.
    const Case cases[] = {
        // 1112 has eight books with the stars 1, 2, 3, 4, 5, 1, 1, 1.
        {"UIZhaoMuJinGuo", 300, 1112, {"1", "2", "3", "4", "5", "1", "1", "1"}, "总资质：18"},
        {"UIZhaoMuJianChen", 301, 1112, {"1", "2", "3", "4", "5", "1"}, "总资质：16"},
        // 1113: three books, of the types 1, 2 and 3 with 5, 6 and 2 stars; the fourth type node stays.
        {"UIZhaoMuMeiNan", 303, 1113, {"5", "6", "2", "0"}, "总资质：13"},
        {"UIZhaoMuWuHu", 302, 1113, {"5", "6", "2"}, "总资质：13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto w = open(c.key, c.activity, 1, 600, {offer(c.retainer, 20)});
        ASSERT_TRUE(w);
        engine::GameObject* cell = probeCells(*w, kList).at(0);
        std::vector<std::string> stars;
        // The loop probes well past the eight nodes of the longest case, so a surplus book node
        // left visible would break the comparison.
        for (int n = 1; n <= 20; ++n)
            if (shownIn(cell, "nodeBooks/book" + std::to_string(n)))
                stars.push_back(probeCellText(cell, "nodeBooks/book" + std::to_string(n) + "/txtStar"));
        EXPECT_EQ(stars, c.stars);
        EXPECT_EQ(probeCellText(cell, "txtTotal"), c.total);
        closeAndSettle(c.key);
    }
    auto w = open("UIZhaoMuMeiNan", 303, 1, 600, {offer(1113, 20)});
    EXPECT_EQ(probeCellText(probeCells(*w, kList).at(0), "nodeBooks/book2/txtName"), "政治")
        << "303's type titles are laid out";
    closeAndSettle("UIZhaoMuMeiNan");
    w = open("UIZhaoMuWuHu", 302, 1, 600, {offer(1113, 20)});
    EXPECT_EQ(probeText(*w, "nodeWindow/txtTitle"), "五虎名将");
    EXPECT_EQ(probeCellText(probeCells(*w, kList).at(0), "nodeBooks/book2/txtName"), "资治通鉴");
}

TEST_F(RecruitWindowTest, AReListThatDropsTheOffersOrTheEntryFailsNothing) {
    auto w = open("UIZhaoMuJinGuo", 300, 1, 600, {offer(1111, 20), offer(1112, 60)});
    ASSERT_TRUE(w);
    // The recruit is sent while the offers still stand, so its reply arrives after the entry and
    // the stored details are gone.
    ASSERT_TRUE(probeTap(*w, "nodeCost/btnToken", probeCells(*w, kList).at(0)));
    const std::string before = timer(*w, 0);
    lists().recruitlist.clear();
    game::activityStore->details = game::ActivityDetails{};
    tickEntry(2);
    EXPECT_EQ(timer(*w, 0), before) << "no entry: the rows keep their text";
    ASSERT_TRUE(net->answerLast(1800, 25, [](host::ByteBuffer& b) { b.WriteInt(1111); }));
    EXPECT_TRUE(probeCells(*w, kList).empty()) << "no stored offers: an empty list";
    // One more frame with neither an entry nor a row left, which the timer update has to get
    // through.
    tickEntry(1);
}

}  // namespace
}  // namespace careertest
