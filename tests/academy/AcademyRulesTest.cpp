// What the academy's panels reckon: the hall's order, the four desks of any room reply, the
// desk buttons over desk, occupant, membership, precedence and protection, the exp at whole
// minutes, the seat duel's four line cases, the books rows at level 0, 5 and the top, the search
// field, and the one reload of an ended protection.

#include "menke/MenkeTestSupport.h"

#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/academy/academyRules.h"

#include <fstream>
#include <sstream>

namespace test {
namespace {

using namespace game::academyRules;

constexpr std::int64_t kMe = 1'000'000'000'007LL;
// The search test types this id as text, so its digits there must stay the same.
constexpr std::int64_t kLeader = 1'000'000'000'401LL;

// Builds a room entry. Id 0 stands for a free desk, and an outfit of 0 brings no title, so the
// precedence is then the grade alone.
game::p_hanlin_member member(std::int64_t id, std::int32_t grade, std::int32_t outfit = 0) {
    game::p_hanlin_member m;
    m.id = id;
    m.name = "书生" + std::to_string(id % 1000);
    m.level = grade;
    m.newFashionSid = outfit;
    return m;
}

// Most of these tests call the rules as plain functions; the fixture is needed for the item table,
// through which an outfit leads to its title's priority.
class AcademyRulesTest : public MenkeFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, and the item table is loaded on top of it.
        MenkeFixture::SetUp();
        // The outfits' titles are read from the shipped item table.
        std::ifstream in(GAME_SOURCE_DIR "/data/config/t_item.json");
        std::stringstream text;
        text << in.rdbuf();
        // A fatal failure in SetUp keeps the test body from running, so no test reckons without
        // the titles.
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_item", text.str()));
    }
};

TEST_F(AcademyRulesTest, TheHallListsRoomsEndingSoonestFirst) {
    std::vector<game::p_hanlin_team> teams(3);
    // Rooms 1 and 3 end at the same time and must keep the order they came in, which gives 2, 1,
    // 3.
    teams[0].teamID = 1, teams[0].seconds = 90'000;
    teams[1].teamID = 2, teams[1].seconds = 5'000;
    teams[2].teamID = 3, teams[2].seconds = 90'000;
    std::vector<std::int64_t> ids;
    for (const auto& t : hallOrder(teams)) ids.push_back(t.teamID);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 1, 3}));
}

TEST_F(AcademyRulesTest, ARoomOfUnderFourEntriesOrWithDeskOneFreeDrawsFreeDesks) {
    struct Case {
        std::vector<game::p_hanlin_member> members;
        std::array<bool, 4> occupied;
        std::int64_t rate;
    };
    // An entry with id 0 keeps its place: in the first case desk 3 is free and the fourth entry
    // still sits at desk 4. Missing entries give free desks, and a fifth entry is ignored.
    const std::vector<Case> cases = {
        {{member(kLeader, 12), member(kMe, 3), member(0, 0), member(5, 1)}, {true, true, false, true}, 32},
        {{member(kLeader, 18)}, {true, false, false, false}, 2048},
        {{}, {false, false, false, false}, 0},
        {{member(0, 0), member(kMe, 3)}, {false, true, false, false}, 0},
        {{member(kLeader, 1), member(2, 1), member(3, 1), member(4, 1), member(5, 1)},
         {true, true, true, true},
         1},
    };
    for (const Case& c : cases) {
        const auto d = desks(c.members);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(d[i].index, i + 1);
            EXPECT_EQ(d[i].occupant.has_value(), c.occupied[i]) << "desk " << i + 1;
        }
        // The rate depends on desk 1 alone: grade 12 gives 32, grade 18 gives 2048, grade 1 gives
        // 1, and a free desk 1 gives 0 even with a guest at desk 2.
        EXPECT_EQ(expRate(d[0]), c.rate);
    }
}

TEST_F(AcademyRulesTest, DeskButtonsFollowDeskOccupantMembershipPrecedenceAndProtection) {
    // Outfit 5601 carries title 5601 of priority 3.
    const Desk leader{1, member(kLeader, 10)};
    struct Case {
        const char* what;
        Desk desk;
        std::int64_t teamID;
        std::int64_t myPrecedence;
        double protection;
        DeskButtons want;
    };
    // The wanted buttons stand in the order seize, join, protect. Precedence 999 at desk 1 shows
    // that no rank opens it. The outfit 5601 gives an occupant of grade 2 the precedence 302, so
    // 18 is too low and 302 is just enough.
    const std::vector<Case> cases = {
        {"desk 1 occupied, never", leader, 0, 999, 0, {}},
        {"desk 1 free, never", Desk{1, std::nullopt}, 0, 999, 0, {}},
        {"free desk, no room", Desk{2, std::nullopt}, 0, 1, 0, {false, true, false}},
        {"free desk, a member", Desk{2, std::nullopt}, kLeader, 1, 0, {}},
        {"equal precedence may", Desk{3, member(9, 8)}, 0, 8, 0, {true, false, false}},
        {"lower precedence may not", Desk{3, member(9, 8)}, 0, 7, 0, {}},
        {"a member may not seize", Desk{3, member(9, 8)}, kLeader, 18, 0, {}},
        {"protected desk", Desk{3, member(9, 8)}, 0, 18, 12.5, {}},
        {"a title outweighs grade", Desk{4, member(9, 18)}, 0, 101, 0, {true, false, false}},
        {"an outfit's title outweighs grade", Desk{4, member(9, 2, 5601)}, 0, 18, 0, {}},
        {"title against title", Desk{4, member(9, 2, 5601)}, 0, 302, 0, {true, false, false}},
        {"own desk", Desk{2, member(kMe, 3)}, kLeader, 3, 0, {false, false, true}},
        {"own desk protected", Desk{2, member(kMe, 3)}, kLeader, 3, 30, {}},
    };
    for (const Case& c : cases) {
        // The viewer's own id decides which desk is his, his room id whether he may still take
        // one, and his precedence whether he may challenge.
        const Viewer v{kMe, c.teamID, c.myPrecedence};
        EXPECT_EQ(deskButtons(c.desk, leader, v, c.protection), c.want) << c.what;
    }
    // The leader protects nothing, not even at desk 1.
    const Desk mine{1, member(kMe, 10)};
    // The viewer is both the occupant and the leader, and the desk is unprotected, so only the
    // rule for desk 1 can hide the protect button.
    EXPECT_EQ(deskButtons(mine, mine, Viewer{kMe, kMe, 10}, 0), DeskButtons{});
}

TEST_F(AcademyRulesTest, PrecedenceIsGradePlusAHundredTimesTheTitlePriority) {
    EXPECT_EQ(precedence(12, 0), 12);
    // 1 + 4 * 100 = 401, so the lowest grade with a title passes every plain grade used here.
    EXPECT_EQ(precedence(1, 4), 401);
    EXPECT_EQ(titlePriority(5635), 4);
    EXPECT_EQ(titlePriority(0), 0);
    EXPECT_EQ(occupantPrecedence(member(9, 7)), 7);
    // The same occupant rises from 7 to 307 through the outfit's title of priority 3.
    EXPECT_EQ(occupantPrecedence(member(9, 7, 5601)), 307);
}

TEST_F(AcademyRulesTest, ExpRisesByTheRateAtEachWholeMinuteOnly) {
    // Only whole minutes count: 119 seconds are one minute, so 500 + 32 = 532, and 600 seconds are
    // ten, so 500 + 320 = 820. A negative time adds nothing and takes nothing away.
    const std::vector<std::pair<double, std::int64_t>> cases = {{0, 500},   {59.9, 500}, {60, 532},
                                                                {119, 532}, {600, 820},  {-5, 500}};
    for (auto [seconds, want] : cases) EXPECT_EQ(shownExp(500, 32, seconds), want) << seconds;
}

TEST_F(AcademyRulesTest, TheDuelChoosesItsLinesByTheFirstCaseThatHolds) {
    // The last two numbers are grade and precedence. They differ only for the titled duelist,
    // whose 303 is grade 3 plus 300.
    const Duelist low{"李白", "知县", 3, 3};
    const Duelist high{"杜甫", "尚书", 15, 15};
    const Duelist titled{"王维", "知县", 3, 303};
    using Lines = std::array<Line, 5>;
    const Lines titleLines{Line{5112, {"王维", "王爷", "王爷"}}, Line{5113, {"杜甫", "王爷"}},
                           Line{5114, {"王维"}}, Line{5115, {"杜甫"}}, Line{5124, {"王维"}}};
    // The duel is passed as lost, yet the last line names the player: with a higher precedence the
    // outcome does not change the lines. The grade case below holds to the same rule.
    EXPECT_EQ(duelLines(titled, high, "王爷", false), titleLines);
    const Lines gradeLines{Line{5108, {"杜甫", "尚书"}}, Line{5109, {"李白"}}, Line{5110, {"杜甫"}},
                           Line{5111, {"李白"}}, Line{5124, {"杜甫"}}};
    EXPECT_EQ(duelLines(high, low, "", false), gradeLines);
    const Lines wonLines{Line{5120, {"李白", "知县"}}, Line{5121, {"李白", "知县"}}, Line{5122, {"李白"}},
                         Line{5123, {"李白"}}, Line{5124, {"李白"}}};
    // With equal precedence, neither the title case nor the grade case holds, and the outcome
    // chooses between the won and the lost lines.
    EXPECT_EQ(duelLines(low, low, "", true), wonLines);
    // Equal precedence lost: the last line names the occupant.
    const Duelist other{"孟浩然", "知县", 3, 3};
    const Lines lostLines{Line{5116, {"李白"}}, Line{5117, {"孟浩然"}}, Line{5118, {"李白"}},
                          Line{5119, {"孟浩然"}}, Line{5124, {"孟浩然"}}};
    EXPECT_EQ(duelLines(low, other, "", false), lostLines);
    // A title of equal precedence is no title case.
    EXPECT_EQ(duelLines(titled, titled, "王爷", true)[0].textId, 5120);
}

TEST_F(AcademyRulesTest, BookRowsAtLevelZeroFiveAndTheTop) {
    struct Case {
        std::int64_t level;
        std::int64_t nextLevel;  // 0: none
    };
    // At level 5 the rows 1 to 6 show their cost, row 6 has the button and rows 7 to 23 are
    // masked. At the top level, 23, nothing is masked and no row has the button.
    for (const Case& c : std::vector<Case>{{0, 1}, {5, 6}, {23, 0}}) {
        const std::vector<BookRow> rows = bookRows(c.level);
        ASSERT_EQ(rows.size(), 23u);
        int buttons = 0;
        for (const BookRow& r : rows) {
            // Adds 1 for the row marked as next, so the sum shows that there is never more than
            // one button.
            buttons += r.next;
            EXPECT_EQ(r.next, r.level == c.nextLevel) << c.level << "/" << r.level;
            EXPECT_EQ(r.showCost(), r.level <= c.level + 1) << c.level << "/" << r.level;
            EXPECT_EQ(r.masked(), r.level > c.level + 1) << c.level << "/" << r.level;
        }
        EXPECT_EQ(buttons, c.nextLevel ? 1 : 0);
    }
    // Rows are indexed from zero and levels from one, so rows[5] is level 6, where the book
    // differs from that of level 1.
    const std::vector<BookRow> rows = bookRows(0);
    EXPECT_EQ(rows[0].level, 1);
    EXPECT_EQ(rows[0].cost, 3683);
    EXPECT_EQ(rows[0].bookSid, 3101);
    EXPECT_EQ(rows[5].cost, 58925);
    EXPECT_EQ(rows[5].bookSid, 3201);
}

TEST_F(AcademyRulesTest, TheSearchTakesWholeIdsAboveZeroAndComparesTheLeaderAsANumber) {
    // Thirteen digits are accepted and fourteen refused. Leading zeros are allowed, but a sign, a
    // point or a leading space makes the whole entry unreadable.
    const std::vector<std::pair<const char*, std::optional<std::int64_t>>> fields = {
        {"", std::nullopt},   {"abc", std::nullopt},      {"0", std::nullopt},
        {"-5", std::nullopt}, {"1.5", std::nullopt},      {"12345678901234", std::nullopt},
        {"007", 7},           {"1000000000401", kLeader}, {" 7", std::nullopt},
    };
    for (auto [text, want] : fields) EXPECT_EQ(readSearchId(text), want) << text;
    EXPECT_TRUE(searchedLeader("007", 7));
    EXPECT_TRUE(searchedLeader("1000000000401", kLeader));
    EXPECT_FALSE(searchedLeader("1000000000402", kLeader));
    // An unreadable entry matches no leader, not even id 0, so it is not treated as zero.
    EXPECT_FALSE(searchedLeader("x", 0));
}

TEST_F(AcademyRulesTest, AnEndedProtectionReloadsOnceWithOneRequestInFlight) {
    // Showing a room arms the reload, and the first due(true) uses it up. due(false) leaves it
    // armed, so asking each second while a protection still runs costs nothing.
    ProtectionReload reload;
    reload.shown();
    EXPECT_FALSE(reload.due(false));
    EXPECT_TRUE(reload.due(true));
    // Every later second of the same room: nothing more, answered or not.
    for (int second = 0; second < 5; ++second) EXPECT_FALSE(reload.due(true));
    // The answer alone does not arm it again. Otherwise the old room, still holding its ended
    // protection, would ask once more before the new one is shown.
    reload.answered();
    EXPECT_FALSE(reload.due(true));
    // The reloaded room shown: a later ending protection reloads again, once.
    reload.shown();
    EXPECT_TRUE(reload.due(true));
    EXPECT_FALSE(reload.due(true));
}

}  // namespace
}  // namespace test
