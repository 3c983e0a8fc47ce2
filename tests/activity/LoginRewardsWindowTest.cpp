// The login rewards window on its shipped prefab: the tier states, the titles from their text
// ids, the period of the first listed entry, a claim that toasts only what is not an item and
// changes no red dot.
#include "activity/ActivityWindowTestSupport.h"

#include "client/common/EAwardType.h"
#include "client/message/activity/rewardTierMsgs.h"
#include "client/ui/activity/UIHuodongXianshiDenglu.h"
#include "client/ui/popup/uiPopupIconAward.h"

namespace activitytest {
namespace {

using test::probeNode;
using test::probeShown;
using test::probeTap;
using test::probeText;

// Builds a tier whose needed days equal its id. info holds a text id written as a string, not the
// title itself: 91305 reads 登录1天.
game::p_loginactivity_award tier(std::int32_t id, std::int16_t state, std::string info = "91305",
                                 std::int32_t prize = 30404) {
    game::p_loginactivity_award t;
    t.awardid = id;
    t.needvalue = id;
    t.prizeid = prize;
    t.iscollect = state;
    t.info = std::move(info);
    return t;
}

// A running login activity whose counting ends seven days after its start; only the start and the
// claimable flag differ between the two in the fixture.
game::p_rank_activity login(std::int32_t sid, std::int64_t startMs, bool flag) {
    game::p_rank_activity e;
    e.sid = sid;
    e.curState = 1;
    e.startTime = startMs;
    e.accountTime = startMs + 7 * 86'400'000LL;
    e.cangetrankaward = flag;
    return e;
}

// Holds two listed activities and opens the window with a ready-made reply.
class LoginRewardsWindowTest : public ActivityWindowTest {
protected:
    LoginRewardsWindowTest() {
        // Two login-reward activities: the period is the first one's, whichever is opened.
        game::activityStore->activityData.loginlist = {login(1601, kNowMs, true),
                                                       login(1602, kNowMs + 30 * 86'400'000LL, false)};
        // The claim test expects exactly one queued award, so leftovers must go.
        game::iconAwardQueue->cache.clear();
    }
    // The tiers travel as an argument of the opening and not through a detail slot. An empty
    // banner name is the default and keeps the banner hidden.
    std::shared_ptr<game::UIHuodongXianshiDenglu> open(std::int32_t sid,
                                                       std::vector<game::p_loginactivity_award> tiers,
                                                       std::string banner = "") {
        game::sc_Activity_LoginAwardInfo r;
        r.nowvalue = 3;
        r.backpic = std::move(banner);
        r.awardlist = std::move(tiers);
        auto w = std::dynamic_pointer_cast<game::UIHuodongXianshiDenglu>(
            game::uiMgr->openUIWith("UIHuodongXianshiDenglu", true, sid, r));
        frame();
        return w;
    }
    static engine::GameObject* row(game::UIBase& w, std::size_t i) {
        return ActivityWindowTest::row(w, "nodeWindow/list", i);
    }
};

TEST_F(LoginRewardsWindowTest, EachTierStateShowsItsButtonOrTag) {
    // State 5 is outside the known 0, 1 and 2: its row must show neither button nor tag. Its title
    // also proves that the text follows info and not the needed days, which are 4 here.
    auto w = open(1602, {tier(1, 0), tier(2, 1, "91306"), tier(3, 2, "91307"), tier(4, 5)});
    ASSERT_TRUE(w);
    // 1602 is the opened one and starts 30 days later, on 15 December, so these November dates can
    // only be those of 1601.
    EXPECT_EQ(probeText(*w, "nodeWindow/txtPeriod"), "活动时间：2023年11月15日至2023年11月22日");
    EXPECT_FALSE(probeShown(*w, "nodeWindow/imgBanner")) << "no banner name: the banner stays hidden";
    struct Case {
        std::size_t row;
        std::string title;
        bool get, gray, got;
    } cases[] = {{0, "登录1天", false, true, false},
                 {1, "累计登录3天", true, false, false},
                 {2, "累计登录7天", false, false, true},
                 {3, "登录1天", false, false, false}};
    for (const Case& c : cases) {
        engine::GameObject* cell = row(*w, c.row);
        ASSERT_TRUE(cell) << c.row;
        EXPECT_EQ(probeText(*w, "txtTitle", cell), c.title) << c.row;
        EXPECT_EQ(probeNode(*w, "btnGet", cell)->activeSelf(), c.get) << c.row;
        EXPECT_EQ(probeNode(*w, "btnGray", cell)->activeSelf(), c.gray) << c.row;
        EXPECT_EQ(probeNode(*w, "imgGot", cell)->activeSelf(), c.got) << c.row;
        // The first line takes five of the seven awards, which leaves two here.
        EXPECT_EQ(probeNode(*w, "nodeAwards/line2", cell)->childCount(), 2u) << "all seven awards";
    }
    EXPECT_EQ(probeText(*w, "btnGet/txt", row(*w, 1)), "领取");
    // The grey button sends nothing.
    probeTap(*w, "btnGray", row(*w, 0));
    EXPECT_EQ(net->sentCountOf(1800, 51), 0u);
}

TEST_F(LoginRewardsWindowTest, ATitleThatIsNoTextIdIsEmptyAndLogged) {
    // Letters, an empty string, digits with a letter behind them and a number without a text. 12x
    // shows that a number read from only part of the string is not accepted.
    for (const char* info : {"abc", "", "12x", "99999999"}) {
        // Cleared for each input, so that the message found belongs to this one and not to the one
        // before.
        forgetLog();
        EXPECT_EQ(game::UIHuodongXianshiDenglu::tierTitle(info), "") << info;
        EXPECT_TRUE(logged("names no text")) << info;
    }
    forgetLog();
    // A valid id after the failures shows that the empty titles were not caused by missing texts.
    EXPECT_EQ(game::UIHuodongXianshiDenglu::tierTitle("91306"), "累计登录3天");
}

TEST_F(LoginRewardsWindowTest, AClaimMarksTheRowAndToastsAllButItems) {
    auto w = open(1601, {tier(2, 1, "91306")}, "lag_fuli_vipbg001_bdh");
    ASSERT_TRUE(w);
    EXPECT_TRUE(probeShown(*w, "nodeWindow/imgBanner"));
    ASSERT_TRUE(probeTap(*w, "btnGet", row(*w, 0)));
    host::ByteBuffer sent = net->fields(*net->findSent(1800, 51));
    EXPECT_EQ(sent.ReadInt(), 1601);
    EXPECT_EQ(sent.ReadInt(), 2);
    // Prize 30404: 1,000 gold and six items; only the gold is toasted.
    ASSERT_TRUE(net->answerLast(1800, 51, [](host::ByteBuffer& b) { b.WriteInt(30404); }));
    EXPECT_FALSE(probeNode(*w, "btnGet", row(*w, 0))->activeSelf());
    EXPECT_TRUE(probeNode(*w, "imgGot", row(*w, 0))->activeSelf());
    const auto& queue = game::iconAwardQueue->cache;
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_NE(queue.front().type, game::EAwardType::Item);
    // The only tier is claimed now, yet the flag stays up; the cumulative window, in contrast,
    // lowers its own once no tier is claimable.
    EXPECT_TRUE(game::activityStore->activityData.loginlist[0].cangetrankaward) << "no red-dot change";
}

}  // namespace
}  // namespace activitytest
