// The cross-server war's replay window on its shipped prefab: the result panel of each kind of
// meeting, the ranking button, and the playback on the virtual clock (the opening lines, the
// narrated log of a whole meeting, arrows, taunt floor, the member list under an ambush, the end
// lines, a second playback, a close in the middle).

#include "alliance/AllianceTestSupport.h"
#include "menke/WornSkinGuest.h"
#include "support/DuelTestSupport.h"
#include "support/WindowProbe.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/ui/alliance/crossfight/UIAllianceCrossFightReview.h"
#include "platform/engine/TreeDump.h"
#include "platform/host/UIList.h"

#include <string>
#include <vector>

namespace {

using test::DuelMember;

constexpr const char* kReviewKey = "UIAllianceCrossFightReview";
// The log keeps its colour tags in the text, so the expected lines need them as well: one colour
// for the left side and another for the right.
std::string leftLine(const std::string& s) {
    return "<color=#71C0D0>" + s + "</color>";
}
std::string rightLine(const std::string& s) {
    return "<color=#FF4B4B>" + s + "</color>";
}

// Builds a meeting between two fixed alliances, whose names and total powers reappear in the
// opening lines. Each pair in logs is one duel, giving the hp the left and the right fighter have
// left; 0 means knocked out. With no pairs, the playback has only its opening lines.
game::sc_AllianceFightReview reviewMeeting(const std::vector<DuelMember>& l, const std::vector<DuelMember>& r,
                                           const std::vector<std::pair<std::int64_t, std::int64_t>>& logs) {
    game::sc_AllianceFightReview m;
    m.left = test::duelSide(l, "凌云阁", 12, 12'345'678'901LL);
    m.right = test::duelSide(r, "天下会", 305, 9'876'543'210LL);
    m.logs = test::duelLogs(logs);
    return m;
}

// 甲 (leader, office 15 %, a box of 4 %) meets 乙, a taunter of 2.5 % with an ambush retainer,
// then 丙: both win the last duel.
game::sc_AllianceFightReview threeDuelMeeting() {
    // Rates are in hundredths of a percent: 1500 is the office's 15 %, 400 the box's 4 % and 250
    // the taunt's 2.5 %. Two members on the right fill three duels because 乙's ambush retainer
    // 1103, with 80 hp, fights the second one.
    return reviewMeeting(
        {{1101, 1000, 5, 0, 0, 5801, 1500, 400, 0, 3, "甲"}},
        {{1102, 100, 1, 1103, 80, 0, 0, 0, 250, 0, "乙"}, {1104, 50, 2, 0, 0, 0, 0, 0, 0, 0, "丙"}},
        {{900, 0}, {800, 0}, {700, 20}});
}

// The player's own alliance has won. Tests copy this and change the fields they are about.
game::AllianceFightReviewResult ownWinResult() {
    game::AllianceFightReviewResult r;
    r.iswin = 1;
    r.score = 30;
    r.enemyName = "天下会";
    // Too large for 32 bits, so a shortened id would show in the ranking request.
    r.allianceID = 8'800'000'000'000'123LL;
    return r;
}

// Opens the replay from a built meeting and result, and plays it by running frames until the
// result panel is back. The ranking window is only recorded, as the tests look at what it was
// opened with.
class AllianceReviewWindowTest : public alliancetest::AllianceTest {
protected:
    AllianceReviewWindowTest() { record("UIAllianceCrossFightRank"); }

    std::shared_ptr<game::UIAllianceCrossFightReview> openReview(const game::sc_AllianceFightReview& m,
                                                                 const game::AllianceFightReviewResult& r) {
        return open<game::UIAllianceCrossFightReview>(kReviewKey,
                                                      game::makeArgs(m, r));
    }
    // Presses review and plays to the result panel; the virtual time it took.
    double watch(game::UIAllianceCrossFightReview& w, test::StageWatch& stage) {
        // The tap hides the result panel at once, so the wait below cannot end on the panel that
        // was up before. An ASSERT is not possible here, because it returns without a value and
        // this method has to return the time.
        EXPECT_TRUE(test::probeTap(w, "nodeResult/btnReview"));
        return stage.runUntil([this] { frame(); }, [&w] { return test::probeShown(w, "nodeResult"); });
    }
};

// The wording depends on whose meeting it was. An own meeting speaks of the player's alliance and
// picks its text by iswin, while another alliance's names the winner in both lines.
TEST_F(AllianceReviewWindowTest, ResultPanelOfEachKindOfMeeting) {
    struct Case {
        const char* name;
        game::AllianceFightReviewResult result;
        bool twoArguments;
        bool win;
        std::string text, score;
    };
    game::AllianceFightReviewResult other = ownWinResult();
    other.isOther = true;
    other.winnerName = "凌云阁";
    // Only iswin changes. The score line stays as in the own win, so a lost meeting still shows
    // its 30 points.
    game::AllianceFightReviewResult lost = ownWinResult();
    lost.iswin = 0;
    const std::vector<Case> cases = {
        {"own meeting won", ownWinResult(), false, true, "恭喜本盟战胜了【天下会】", "获得联盟积分：30"},
        {"another alliance's meeting, two arguments", other, true, true, "【凌云阁】战胜了【天下会】",
         "【凌云阁】获得联盟积分：30"},
        {"lost", lost, false, false, "很遗憾，本盟未能取胜", "获得联盟积分：30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::sc_AllianceFightReview m = threeDuelMeeting();
        auto w = c.twoArguments
                     ? open<game::UIAllianceCrossFightReview>(kReviewKey, game::makeArgs(m, c.result))
                     : openReview(m, c.result);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(test::probeShown(*w, "nodeResult"));
        // Exactly one of the two pictures may be up, so both are checked against the same flag.
        EXPECT_EQ(test::probeShown(*w, "nodeResult/imgWin"), c.win);
        EXPECT_EQ(test::probeShown(*w, "nodeResult/imgLose"), !c.win);
        EXPECT_EQ(test::probeText(*w, "nodeResult/txtResult"), c.text);
        EXPECT_EQ(test::probeText(*w, "nodeResult/txtScore"), c.score);
        EXPECT_FALSE(test::probeShown(*w, "nodeFight/nodeBg/imgBg1")) << "hidden until the first playback";
        EXPECT_FALSE(test::probeShown(*w, "nodeFight/nodeLeft/imgFigure"));
        close(kReviewKey);
    }
}

TEST_F(AllianceReviewWindowTest, TheRankingButtonAsksForTheMeetingByItsAllianceAndOpensTheRanking) {
    auto w = openReview(threeDuelMeeting(), ownWinResult());
    ASSERT_TRUE(test::probeTap(*w, "nodeResult/btnRank"));
    const auto at = net->findSent(8100, 31);
    ASSERT_TRUE(at);
    // The id comes from the result the window was opened with, not from the model's alliance.
    EXPECT_EQ(net->fields(*at).ReadLong(), 8'800'000'000'000'123LL);
    // The request alone opens nothing; the window waits for the reply.
    EXPECT_EQ(lastOpened("UIAllianceCrossFightRank"), nullptr);
    // Two sides in turn, each a number, a name and a list count of 0. The second one read becomes
    // rank_fail, which the last check looks at.
    reply(8100, 31, [](host::ByteBuffer& b) {
        for (const char* name : {"凌云阁", "天下会"}) {
            b.WriteInt(12);
            b.WriteUTF(name);
            b.WriteShort(0);
        }
    });
    frame();
    const game::OpenArgs* args = lastOpened("UIAllianceCrossFightRank");
    ASSERT_NE(args, nullptr);
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // argument fails on the assertion below.
    const auto* rank = std::any_cast<game::sc_AllianceFightRank>(&args->at(0));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->rank_fail.name, "天下会");
}

TEST_F(AllianceReviewWindowTest, AMeetingWithoutDuelsShowsTheResultPanelATenthOfASecondAfterTheOpeningLines) {
    auto w = openReview(reviewMeeting({{1101, 100}}, {{1102, 100}}, {}), ownWinResult());
    ASSERT_TRUE(test::probeTap(*w, "nodeResult/btnReview"));
    EXPECT_FALSE(test::probeShown(*w, "nodeResult"));
    frame();
    EXPECT_EQ(test::duelLogLines(*w),
              (std::vector<std::string>{leftLine("【凌云阁】全员出战，总战力：12345678901"),
                                        rightLine("【天下会】全员出战，总战力：9876543210")}))
        << "the right line takes the left one's text";
    // No texts to follow: the watch is here for its time alone. It starts after the first frame,
    // which has already written the opening lines.
    test::StageWatch stage(*w, {});
    const double t = stage.runUntil([this] { frame(); }, [&w] { return test::probeShown(*w, "nodeResult"); });
    // The panel is noticed only between frames, hence the tolerance around the tenth of a second.
    EXPECT_NEAR(t, 0.1, 0.021);
    EXPECT_TRUE(test::probeShown(*w, "nodeFight/nodeBg/imgBg5")) << "shown from the first playback on";
    EXPECT_EQ(test::duelLogLines(*w).size(), 2u) << "the log keeps its lines behind the result panel";
}

// His own fighter wears his skin; the other alliance's retainer of the same sid, the default look.
TEST_F(AllianceReviewWindowTest, HisOwnFighterWearsHisSkinAndTheOtherSidesTheDefaultLook) {
    // The player is recognised by name: the left member is called 甲 as well, the right one is not.
    game::gameDataManager->playerInfo.name = "甲";
    // Both sides field retainer 1102, and the player owns that one with a skin on. A lookup by
    // retainer id alone would dress the right fighter in the skin too.
    ASSERT_TRUE(game::menkeData->addMenke(test::wornSkinGuest(1102, 70, 2200, 10201)));
    auto w = openReview(reviewMeeting({{1102, 1000, 1, 0, 0, 0, 0, 0, 0, 0, "甲"}},
                                      {{1102, 100, 1, 0, 0, 0, 0, 0, 0, 0, "乙"}}, {{900, 0}}),
                        ownWinResult());
    ASSERT_TRUE(test::probeTap(*w, "nodeResult/btnReview"));
    auto figure = [&w](const std::string& side) {
        return w->getCom<engine::Image>("nodeFight/" + side + "/imgFigure")->sprite;
    };
    // Waits for the right figure, the last one needed. The limit of 300 frames turns a figure that
    // never comes into a failed check instead of an endless loop.
    for (int i = 0; i < 300 && figure("nodeRight").empty(); ++i) frame();
    EXPECT_EQ(figure("nodeLeft"), "menkeSkin_01_002");
    EXPECT_EQ(figure("nodeRight"), "lag_bsx_mk_002");
}

TEST_F(AllianceReviewWindowTest, AWholeMeetingNarratedWithArrowsHpAndTheMemberList) {
    auto w = openReview(threeDuelMeeting(), ownWinResult());
    const std::string l = "nodeFight/nodeLeft/", r = "nodeFight/nodeRight/";
    // The watch notes the successive texts of these nodes while the playback runs, as most of them
    // are blank again by the time the panel returns.
    test::StageWatch stage(*w, {l + "nodeHp/imgUp/txtUp", l + "nodeHp/imgDown/txtDown", l + "nodeHp/txtHp",
                                r + "nodeInfo/txtCount", l + "imgStreak/txtStreak"});
    const double t = watch(*w, stage);
    // Opening 0.1; duel 1: 0.5 + 1 + 2 + 2.1 + 3.15 + 0.5; duel 2: 0.5 + 1 + 2.1 + 3.15 + 0.5 (the
    // entering ambush taunts; 甲's office still counts for the pair); duel 3: 0.5 + 1 + 3.25.
    EXPECT_NEAR(t, 21.35, 0.05);
    // Both bonuses are taken from the base of 1000: 150 for the office and 40 for the box give
    // 1190, where adding the 4 % to 1150 would give 1196. The ambush retainer is announced like
    // any other fighter, with its own 80 hp. After the last duel both sides get their lines,
    // because both fighters lost and both won there.
    EXPECT_EQ(test::duelLogLines(*w), (std::vector<std::string>{
                                          leftLine("【凌云阁】全员出战，总战力：12345678901"),
                                          rightLine("【天下会】全员出战，总战力：9876543210"),
                                          leftLine("【凌云阁】盟主甲派出门客李文渊出战，盟主职位加成血量15%"
                                                   "。使用死士锦囊，血量提升4%。出战血量：1190"),
                                          rightLine("【天下会】乙派出门客赵子谦出战。出战血量：100"),
                                          leftLine("李文渊击败了赵子谦，赵子谦退场"),
                                          leftLine("李文渊已连胜1场，剩余血量：900"),
                                          rightLine("【天下会】乙派出门客孙伯远出战。出战血量：80"),
                                          leftLine("李文渊击败了孙伯远，孙伯远退场"),
                                          leftLine("李文渊已连胜2场，剩余血量：800"),
                                          rightLine("【天下会】丙派出门客周明远出战。出战血量：50"),
                                          leftLine("李文渊击败了周明远，周明远退场"),
                                          rightLine("周明远击败了李文渊，李文渊退场"),
                                          leftLine("李文渊已连胜3场，剩余血量：700"),
                                          rightLine("周明远已连胜1场，剩余血量：20"),
                                          leftLine("【凌云阁】获得了本场盟战的胜利！"),
                                      }))
        << "one end line, the winner's: 周明远 also won the last duel";
    // The box's 4 %, then 4 % less the taunt's 2.5; staying on, the box is gone: -2.5 % down.
    EXPECT_EQ(stage.seen(l + "nodeHp/imgUp/txtUp"), (std::vector<std::string>{"", "4%", "1.5%", ""}));
    EXPECT_EQ(stage.seen(l + "nodeHp/imgDown/txtDown"), (std::vector<std::string>{"", "-2.5%", ""}));
    const auto& hp = stage.seen(l + "nodeHp/txtHp");
    // 1000 is the base, 1150 has the office and 1190 the box. The taunt takes 2.5 % of the base,
    // 25, giving 1165; the first duel leaves 900, and the ambush's taunt makes that 875. 800 and
    // 700 are what the other two duels leave. Only their presence is checked, so further values in
    // between do no harm.
    for (const char* v : {"1000", "1150", "1190", "1165", "900", "875", "800", "700"})
        EXPECT_NE(std::find(hp.begin(), hp.end(), v), hp.end()) << v;
    // The ambush keeps the list and the count still; its knock-out moves both on.
    EXPECT_EQ(stage.seen(r + "nodeInfo/txtCount"),
              (std::vector<std::string>{"", "参战人数：2/2", "参战人数：1/2", ""}));
    // The banner goes blank between duels and comes back with the next count; the left fighter
    // stays in and wins all three.
    EXPECT_EQ(stage.seen(l + "imgStreak/txtStreak"),
              (std::vector<std::string>{"", "1连胜", "", "2连胜", "", "3连胜", ""}));
    const auto rows = test::probeCells(*w, r + "listMember");
    ASSERT_EQ(rows.size(), 5u) << "two members and three empty rows";
    EXPECT_EQ(test::probeCellText(rows[0], "txtName"), "【成员】乙");
    // The highlight marks the member whose fighter was in last, 丙. 乙 keeps his row in the list
    // although both his retainers are out.
    EXPECT_EQ(test::probeCellText(rows[1], "txtName"), "<color=#FF4B4BFF>【成员】丙</color>");
    EXPECT_EQ(test::probeCellText(rows[2], "txtName"), "");
}

// The end line names the winner the result gives, whichever fighters stand at the end, unless
// that winner's fighter fell in the last pair.
TEST_F(AllianceReviewWindowTest, TheEndLineNamesTheResultsWinnerOnly) {
    struct Case {
        const char* name;
        // One pair per case, so a single duel decides who is standing: 0 on a side means its
        // fighter fell.
        std::vector<std::pair<std::int64_t, std::int64_t>> logs;
        std::int32_t iswin;
        bool isOther;
        const char* enemy;
        // The end lines expected in the whole log, none or one.
        std::vector<std::string> lines;
    };
    const std::string left = leftLine("【凌云阁】获得了本场盟战的胜利！");
    const std::string right = rightLine("【天下会】获得了本场盟战的胜利！");
    // With 50 and 30 left both sides stand, and the result decides: iswin 1 gives the left line,
    // iswin 0 the right. With 0 and 30 only the right side can claim the win, even if the result
    // says the left won. With 0 and 0 there is no end line. In another alliance's meeting the
    // winner's name is matched to a side, so iswin 1 can still give the right one.
    const std::vector<Case> cases = {
        {"the enemy's last fighter leaves after its one win while ours stands",
         {{50, 30}},
         1,
         false,
         "天下会",
         {left}},
        {"our last fighter knocked out, the meeting lost", {{0, 30}}, 0, false, "天下会", {right}},
        {"a result that calls us the winner though our last fighter fell: the side standing claims it",
         {{0, 30}},
         1,
         false,
         "天下会",
         {right}},
        {"both stand, the meeting lost", {{50, 30}}, 0, false, "天下会", {right}},
        {"another alliance's meeting won by the right side", {{50, 30}}, 1, true, "凌云阁", {right}},
        {"both knocked out at the end: nobody stands to claim it", {{0, 0}}, 1, false, "天下会", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::AllianceFightReviewResult result = ownWinResult();
        result.iswin = c.iswin;
        result.isOther = c.isOther;
        result.enemyName = c.enemy;
        // Needed only for another alliance's meeting; in an own meeting the winner follows from
        // iswin.
        if (c.isOther) result.winnerName = "天下会";
        auto w = openReview(reviewMeeting({{1101, 100, 3}}, {{1102, 100, 1}}, c.logs), result);
        ASSERT_NE(w, nullptr);
        test::StageWatch stage(*w, {});
        watch(*w, stage);
        const std::vector<std::string> lines = test::duelLogLines(*w);
        std::vector<std::string> ends;
        // All the end lines are collected, not just the last, so that one for each side would fail
        // the comparison.
        for (const std::string& line : lines)
            if (line.find("获得了本场盟战的胜利") != std::string::npos) ends.push_back(line);
        EXPECT_EQ(ends, c.lines);
        ASSERT_FALSE(lines.empty());
        if (!c.lines.empty()) {
            // The end line also closes the log: nothing may be written after it.
            EXPECT_EQ(lines.back(), c.lines.back());
        }
        close(kReviewKey);
    }
}

TEST_F(AllianceReviewWindowTest, TheMemberListsFollowTheKnockOutsAndGoBackToTheTopAtTheEnd) {
    auto w = openReview(threeDuelMeeting(), ownWinResult());
    auto* left = w->getCom<host::UIList>("nodeFight/nodeLeft/listMember");
    auto* right = w->getCom<host::UIList>("nodeFight/nodeRight/listMember");
    ASSERT_TRUE(left && right);
    std::vector<int> seenLeft, seenRight;
    // Notes an index only when it changes, so a list that stands still for hundreds of frames
    // leaves one entry.
    auto note = [](std::vector<int>& seen, const host::UIList& list) {
        if (seen.empty() || seen.back() != list.viewIndex()) seen.push_back(list.viewIndex());
    };
    ASSERT_TRUE(test::probeTap(*w, "nodeResult/btnReview"));
    // Runs at least one frame, as seenRight is empty at first, then goes on until the panel is
    // back. The assertion after the loop tells a finished playback from one that ran into the
    // limit.
    for (int i = 0; i < 2000 && (seenRight.empty() || !test::probeShown(*w, "nodeResult")); ++i) {
        frame();
        note(seenLeft, *left);
        note(seenRight, *right);
    }
    ASSERT_TRUE(test::probeShown(*w, "nodeResult"));
    // 乙 falls in the first duel: the right list's top row follows to 丙; the meeting ends on
    // the last duel, and the result panel takes both lists back to the top.
    EXPECT_EQ(seenRight, (std::vector<int>{0, 1, 0}));
    // The left side has one member, who is never knocked out, so its list has no reason to move.
    EXPECT_EQ(seenLeft, (std::vector<int>{0}));
    const std::string line = engine::describeNode(*w->getObj("nodeFight/nodeRight/listMember"));
    // The tree dump prints the list's top row too. Everything from the first closing bracket on is
    // compared, so it must end with row 0.
    EXPECT_EQ(line.substr(line.find(']')), "] row=0") << line;
}

// The taunt's 20000 is 200 %, which would take a fighter of 100 hp to -100; the hp shown stops at
// 1. The arrow still gives the full -200 %, so the floor applies to the hp and not to the rate.
TEST_F(AllianceReviewWindowTest, ATauntNeverBringsHpBelowOne) {
    auto w = openReview(reviewMeeting({{1101, 100}}, {{1102, 100, 2, 0, 0, 0, 0, 0, 20000}}, {{0, 100}}),
                        ownWinResult());
    test::StageWatch stage(*w,
                           {"nodeFight/nodeLeft/nodeHp/txtHp", "nodeFight/nodeLeft/nodeHp/imgDown/txtDown"});
    watch(*w, stage);
    const auto& hp = stage.seen("nodeFight/nodeLeft/nodeHp/txtHp");
    // Guards the index below. The first entry is the blank text from before the playback, so the
    // starting hp is the second.
    ASSERT_GE(hp.size(), 3u);
    EXPECT_EQ(hp[1], "100");
    EXPECT_NE(std::find(hp.begin(), hp.end(), "1"), hp.end());
    EXPECT_EQ(std::find(hp.begin(), hp.end(), "-100"), hp.end());
    EXPECT_EQ(stage.seen("nodeFight/nodeLeft/nodeHp/imgDown/txtDown"),
              (std::vector<std::string>{"", "-200%", ""}));
}

TEST_F(AllianceReviewWindowTest, ASecondPlaybackStartsAgainFromAnEmptyLog) {
    auto w = openReview(threeDuelMeeting(), ownWinResult());
    test::StageWatch stage(*w, {});
    watch(*w, stage);
    // Copied before the second tap, which empties the log.
    const std::vector<std::string> first = test::duelLogLines(*w);
    ASSERT_TRUE(test::probeTap(*w, "nodeResult/btnReview"));
    // One frame is enough for the two opening lines. Lines kept from the first playback would make
    // the count larger.
    frame();
    EXPECT_EQ(test::duelLogLines(*w).size(), 2u) << "only the opening lines";
    stage.runUntil([this] { frame(); }, [&w] { return test::probeShown(*w, "nodeResult"); });
    // The same meeting must be told in the same words again: streaks, hp and the members' turns
    // start over as well.
    EXPECT_EQ(test::duelLogLines(*w), first);
}

TEST_F(AllianceReviewWindowTest, LeavingTheAllianceClosesTheReplayInTheMiddleOfAPlayback) {
    auto w = openReview(threeDuelMeeting(), ownWinResult());
    ASSERT_TRUE(test::probeTap(*w, "nodeResult/btnReview"));
    // Two seconds in, the first duel is still running, as it alone takes more than nine.
    run(2);
    game::eventMgr->broadcastEvent(game::EventType::ClearAlliance);
    run(0.5);
    EXPECT_FALSE(isOpen(kReviewKey));
}

// A playback runs over many frames, so closing the window has to stop it; otherwise its later
// steps would write into the next window opened under the same key.
TEST_F(AllianceReviewWindowTest, ClosingInTheMiddleLeavesNothingRunningForTheNextOpening) {
    auto w = openReview(threeDuelMeeting(), ownWinResult());
    ASSERT_TRUE(test::probeTap(*w, "nodeResult/btnReview"));
    run(0.3);  // the dispatch lines are scrolling in
    game::uiMgr->closeUIConfig(kReviewKey);
    // The second window gets another meeting, one without duels, and review is not pressed, so any
    // log line or figure in it must come from the closed playback.
    auto again = openReview(reviewMeeting({{1101, 100}}, {{1102, 100}}, {}), ownWinResult());
    ASSERT_NE(again, nullptr);
    // Longer than the 21.35 seconds of the whole playback, so whatever was still running would
    // have come to its end by now.
    run(25);
    EXPECT_TRUE(test::probeShown(*again, "nodeResult"));
    EXPECT_TRUE(test::duelLogLines(*again).empty()) << "no line of the closed playback";
    EXPECT_FALSE(test::probeShown(*again, "nodeFight/nodeLeft/imgFigure"));
    // The scrolling was cut short by the close. If the log has its content node, it must stand at
    // the top, not where a leftover movement took it.
    if (engine::GameObject* c = again->getObj("nodeFight/nodeLog/View/Content")) {
        EXPECT_EQ(c->position().y, 0.0f);
    }
}

}  // namespace
