// The alliance rank rush window on its shipped prefab: claim states and places (-1 and -2), the
// bands with their leader and member awards and heights, a claim clearing the open list's dot,
// the alliance ranking panel and a ranked alliance's members.
#include "activity/ActivityWindowTestSupport.h"

#include "client/message/activity/activityRankMsgs.h"
#include "client/ui/activity/UIChongBangMain.h"
#include "client/ui/activity/UIChongBangUnion.h"
#include "items/ItemRecordSamples.h"

namespace activitytest {
namespace {

using test::probeNode;
using test::probeShown;
using test::probeTap;
using test::probeText;

// Opens UIChongBangUnion against a recorded network: tests tap nodes by path, answer the last
// request of a kind, then read the nodes or activityStore. The fixture puts race 110 into the
// store first, and its open() stores the award info before opening the window, so the window has
// its data at the first frame. The claim test takes the longer road instead: the list's button
// sends 1800/28 and the window comes up on that reply. After that, claims go out as 1800/29, the
// ranking as 1800/8 and a ranked alliance's members as 1800/30.
game::p_rank_activity unionRace(std::int32_t sid, std::int16_t phase, bool flag = false) {
    return raceEntry(sid, phase, flag, "联盟冲榜说明");
}

// Each band is {first place, last place, leader prize, member prize}, so {4, 10, 30401, 30502}
// covers places 4 to 10. An empty list gives a window without bands.
game::sc_Alliance_RankAwardInfo unionInfo(std::int32_t rank, std::int16_t state, double countdown,
                                          std::vector<std::array<std::int16_t, 4>> bands) {
    game::sc_Alliance_RankAwardInfo r;
    r.rank = rank;
    r.state = state;
    r.countdown = countdown;
    for (const auto& b : bands) {
        game::p_activity_alliancerankaward a;
        a.startrank = b[0];
        a.endrank = b[1];
        a.leaderprizeid = b[2];
        a.memberprizeid = b[3];
        r.awardlist.push_back(a);
    }
    return r;
}

// Writes the 1800/8 reply in the order the client reads it, so a field moved here shifts all that
// follow. The names array holds four, hence rows must not pass 4. The alliance string must not be
// null, since its first character decides the leading int: 2 with a name, -1 with an empty one.
void writeRanking(host::ByteBuffer& b, const char* alliance, int rows, int members) {
    b.WriteInt(alliance[0] ? 2 : -1);
    b.WriteLong(9'000'000'000LL);
    b.WriteShort(static_cast<std::int16_t>(rows));
    const char* names[] = {"清风阁", "翰墨盟", "听雨楼", "望月台"};
    for (int i = 0; i < rows; ++i) {
        b.WriteLong(70'001 + i);
        b.WriteUTF(names[i]);
        b.WriteInt(i + 1);
        b.WriteShort(-1);
        // Scores fall by one per row, so row 0 has 12000000000 and row 1 has 11999999999; the
        // member panel's text then proves which row was tapped.
        b.WriteLong(12'000'000'000LL - i);
    }
    b.WriteUTF(alliance);
    b.WriteShort(static_cast<std::int16_t>(members));
    for (int i = 0; i < members; ++i) {
        b.WriteShort(static_cast<std::int16_t>(i + 1));
        b.WriteUTF("王侍郎");
        b.WriteLong(6'000'000'000LL);
    }
}

class UnionRankRushWindowTest : public ActivityWindowTest {
protected:
    // The entry starts with its flag set because the claim test watches cangetrankaward stay true
    // after a refusal and turn false after a paid claim.
    UnionRankRushWindowTest() {
        game::activityStore->activityData.allianceranklist = {unionRace(110, 2, true)};
    }
    // The info is stored before openUIWith, and one frame runs before any node is read. The result
    // is null if the window is not of the expected type, so callers assert on it first.
    std::shared_ptr<game::UIChongBangUnion> open(const game::sc_Alliance_RankAwardInfo& info) {
        game::activityStore->details.setLianMengChongBangActivityRankAwardData(info);
        auto w = std::dynamic_pointer_cast<game::UIChongBangUnion>(
            game::uiMgr->openUIWith("UIChongBangUnion", true, std::int64_t{110}));
        frame();
        return w;
    }
    // Clicks the button on the row itself, not one on a child node. A missing row or a row without
    // a button gives false, so one ASSERT_TRUE covers those as well.
    static bool tapCell(engine::GameObject* cell) {
        auto* b = cell ? cell->getComponent<engine::Button>() : nullptr;
        return b && b->click();
    }
    static engine::GameObject* band(game::UIBase& w, std::size_t i) {
        return row(w, "nodeWindow/listBand", i);
    }
};

TEST_F(UnionRankRushWindowTest, TheClaimStatesPlacesAndBands) {
    // Place -2 means no alliance and -1 an alliance without a place. State 0 waits for the
    // settlement, 1 has no award, 2 can be claimed and 3 is claimed: only 2 lights the button, and
    // only 3 swaps the button for the tag.
    struct Case {
        std::int32_t rank;
        std::int16_t state;
        std::string tip, place;
        bool button, lit, tag;
    } cases[] = {
        {-2, 1, "未进入奖励名次，本次无奖励", "您尚未加入联盟", true, false, false},
        {-1, 0, "冲榜结算后方可领取奖励", "我的联盟：未上榜", true, false, false},
        {3, 2, "", "我的联盟排名：3", true, true, false},
        {3, 3, "", "我的联盟排名：3", false, false, true},
    };
    for (const Case& c : cases) {
        auto w = open(unionInfo(c.rank, c.state, 0, {{1, 1, 30404, 30501}, {4, 10, 30401, 30502}}));
        ASSERT_TRUE(w);
        EXPECT_EQ(probeText(*w, "nodeWindow/txtTip"), c.tip) << c.state;
        EXPECT_EQ(probeText(*w, "nodeWindow/txtRank"), c.place) << c.state;
        EXPECT_EQ(probeShown(*w, "nodeWindow/btnAward"), c.button) << c.state;
        EXPECT_EQ(probeNode(*w, "nodeWindow/btnAward")->getComponent<engine::Button>()->interactable, c.lit)
            << c.state;
        EXPECT_EQ(probeShown(*w, "nodeWindow/imgClaimed"), c.tag) << c.state;
        EXPECT_EQ(probeText(*w, "nodeWindow/txtTitle"), "联盟冲榜");
        EXPECT_EQ(probeText(*w, "nodeWindow/btnAward/txt"), "领取奖励");
        // A band whose first and last place are equal reads as one place; {4, 10} reads as a
        // range.
        EXPECT_EQ(probeText(*w, "txtTitle", band(*w, 0)), "第1名");
        EXPECT_EQ(probeText(*w, "txtTitle", band(*w, 1)), "第4-10名");
        EXPECT_EQ(probeText(*w, "nodeLeader/txtLabel", band(*w, 0)), "盟主奖励");
        EXPECT_EQ(probeText(*w, "nodeMember/txtLabel", band(*w, 0)), "成员奖励");
        // Seven leader awards on lines of four and three; two member awards on one line.
        EXPECT_EQ(probeNode(*w, "nodeLeader/nodeAwards/line1", band(*w, 0))->childCount(), 4u);
        EXPECT_EQ(probeNode(*w, "nodeLeader/nodeAwards/line2", band(*w, 0))->childCount(), 3u);
        // The children counted here are lines, not boxes: two boxes fit on a single line of four.
        EXPECT_EQ(probeNode(*w, "nodeMember/nodeAwards", band(*w, 0))->childCount(), 1u);
        // A bar opens each line and each F is one box, so seven awards read as four and then
        // three.
        EXPECT_EQ(frames(probeNode(*w, "nodeLeader/nodeAwards", band(*w, 0))), "|FFFF|FFF")
            << "each box with its glow";
        EXPECT_EQ(frames(probeNode(*w, "nodeMember/nodeAwards", band(*w, 0))), "|FF");
        // Band 0 has two leader lines and one member line, band 1 one of each, so their heights
        // differ by exactly one line.
        EXPECT_FLOAT_EQ(band(*w, 0)->size().y - band(*w, 1)->size().y, game::UIChongBangUnion::kLineHeight)
            << "three award lines against two";
        // The next case opens the same window name, so this one must be gone for the texts to come
        // from the new info.
        closeAndSettle("UIChongBangUnion");
    }
}

TEST_F(UnionRankRushWindowTest, AClaimClearsTheDotOfTheOpenListARefusalNothing) {
    auto list = std::dynamic_pointer_cast<game::UIChongBangMain>(
        game::uiMgr->openUIWith("UIChongBangMain", true, true));
    frame();
    ASSERT_TRUE(list);
    ASSERT_TRUE(probeTap(*list, "btnEnter", row(*list, "nodeWindow/list", 0)));
    EXPECT_EQ(net->fields(*net->findSent(1800, 28)).ReadInt(), 110);
    // Place 1, state 2, no countdown, then one band: places 1 to 1 with prizes 30501 and 30502.
    ASSERT_TRUE(net->answerLast(1800, 28, [](host::ByteBuffer& b) {
        b.WriteInt(1);
        b.WriteShort(2);
        b.WriteLong(0);
        b.WriteShort(1);
        for (std::int16_t v : {1, 1, 30501, 30502}) b.WriteShort(v);
    }));
    frame();
    auto w = game::uiMgr->getUIAs<game::UIChongBangUnion>("UIChongBangUnion");
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(probeText(*w, "nodeWindow/txtRank"), "我的联盟排名：1");

    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnAward"));
    // A reply with code 7 is a refusal. The state stays 2 and the button stays usable, which lets
    // the same tap be repeated below.
    ASSERT_TRUE(net->answerLast(1800, 29, {}, 7));
    forgetLog();
    EXPECT_EQ(game::activityStore->details.getLianMengChongBangActivityRankAwardData()->state, 2);
    EXPECT_TRUE(game::activityStore->getLianMengChongBangActivityById(110)->cangetrankaward);

    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnAward"));
    EXPECT_EQ(net->fields(*net->findSent(1800, 29)).ReadInt(), 110);
    // The reply holds nothing but the award, so the client itself moves the state to 3 and clears
    // the entry's flag.
    ASSERT_TRUE(
        net->answerLast(1800, 29, [](host::ByteBuffer& b) { itemSamples::writeAward(b, {.gold = 500}); }));
    EXPECT_EQ(game::activityStore->details.getLianMengChongBangActivityRankAwardData()->state, 3);
    EXPECT_FALSE(game::activityStore->getLianMengChongBangActivityById(110)->cangetrankaward);
    EXPECT_TRUE(probeShown(*w, "nodeWindow/imgClaimed"));
    // The list was neither reopened nor sent new data since the claim, so its dot can go out only
    // through the claim.
    EXPECT_FALSE(probeNode(*list, "btnEnter/imgRed", row(*list, "nodeWindow/list", 0))->activeSelf());
}

TEST_F(UnionRankRushWindowTest, TheRankingPanelAndAnAlliancesMembers) {
    auto w = open(unionInfo(-2, 1, 0, {}));
    ASSERT_TRUE(w);
    EXPECT_FALSE(probeShown(*w, "nodeWindow/panelRank"));
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnRank"));
    host::ByteBuffer sent = net->fields(*net->findSent(1800, 8));
    EXPECT_EQ(sent.ReadInt(), 110);
    EXPECT_EQ(sent.ReadByte(), 1);
    ASSERT_TRUE(net->answerLast(1800, 8, [](host::ByteBuffer& b) { writeRanking(b, "", 3, 0); }));
    ASSERT_TRUE(probeShown(*w, "nodeWindow/panelRank"));
    EXPECT_EQ(probeText(*w, "nodeWindow/panelRank/txtTitle"), "联盟排行");
    EXPECT_EQ(probeText(*w, "nodeWindow/panelRank/txtHeadScore"), "联盟势力涨幅");
    // Places 1 to 3 show a medal in place of the number, hence the empty rank text.
    for (std::size_t i = 0; i < 3; ++i) {
        engine::GameObject* cell = row(*w, "nodeWindow/panelRank/listRank", i);
        ASSERT_TRUE(cell);
        EXPECT_TRUE(probeNode(*w, "imgMedal", cell)->activeSelf()) << i;
        EXPECT_EQ(probeText(*w, "txtRank", cell), "") << i;
    }
    // 12000000000 divided by 100000000 is 120, so the list shortens it to 120亿; the member panel
    // further down writes its score in full.
    EXPECT_EQ(probeText(*w, "txtScore", row(*w, "nodeWindow/panelRank/listRank", 0)), "120亿");
    EXPECT_EQ(probeText(*w, "nodeWindow/panelRank/txtSelf"), "我的联盟：（未加入）");
    // The reply's second field is 9000000000, yet without an alliance the panel shows 0.
    EXPECT_EQ(probeText(*w, "nodeWindow/panelRank/txtSelfScore"), "联盟势力涨幅: 0");
    EXPECT_TRUE(probeShown(*w, "nodeWindow/panelRank/txtNoMembers"));

    // A row whose members fail to load leaves the ranking open and no member panel.
    ASSERT_TRUE(tapCell(row(*w, "nodeWindow/panelRank/listRank", 1)));
    host::ByteBuffer asked = net->fields(*net->findSent(1800, 30));
    // Row 1 carries id 70001 + 1.
    EXPECT_EQ(asked.ReadLong(), 70'002);
    EXPECT_EQ(asked.ReadInt(), 110);
    ASSERT_TRUE(net->answerLast(1800, 30, {}, 7));
    forgetLog();
    EXPECT_FALSE(probeShown(*w, "nodeWindow/panelMember"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/panelRank"));
    // The same row is tapped again: a failed load must not block a second request.
    ASSERT_TRUE(tapCell(row(*w, "nodeWindow/panelRank/listRank", 1)));
    ASSERT_TRUE(net->answerLast(1800, 30, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        b.WriteShort(1);
        b.WriteUTF("孙主簿");
        b.WriteLong(30'000);
    }));
    ASSERT_TRUE(probeShown(*w, "nodeWindow/panelMember"));
    const std::string content = "nodeWindow/panelMember/nodeContent/";
    // The member panel grows from nothing to full size over a quarter of a second, no overshoot.
    engine::GameObject* pop = probeNode(*w, "nodeWindow/panelMember/nodeContent");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->scale().x, 0.0f);
    // Four steps of 0.05 s make 0.2 s of the 0.25 s, and 0.2 / 0.25 is 0.8 at an even pace. The
    // fifth step ends the growth, where the scale must be exactly 1.
    for (int i = 0; i < 4; ++i) frame(0.05);
    EXPECT_NEAR(pop->scale().x, 0.8f, 1e-3) << "a fifth of the way still to go after 0.2 s";
    frame(0.05);
    EXPECT_EQ(pop->scale().x, 1.0f);
    EXPECT_EQ(probeText(*w, content + "txtAlliance"), "联盟：翰墨盟");
    EXPECT_EQ(probeText(*w, content + "txtScore"), "联盟势力涨幅: 11999999999");
    EXPECT_EQ(probeText(*w, "txtName", row(*w, content + "listMembers", 0)), "孙主簿");
    ASSERT_TRUE(probeTap(*w, content + "btnClose"));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/panelMember"));
}

}  // namespace
}  // namespace activitytest
