// The practice board and its lamp: the twelve combinations once each, the server's grade order
// turned round, the shown values and continue costs, and a lamp that always stops on the drawn
// box after 80 to 91 moves, whatever box it starts on.

#include "menke/MenkeTestSupport.h"

#include "client/gameData/menke/practiceBoard.h"

#include <set>

namespace test {
namespace {

using game::practice::LampRun;

// Runs the lamp frame by frame (0.02 s) until it stops; returns the moves it made and where stage
// 4 ended (the box the finishing move was made from).
struct LampResult {
    int moves = 0;
    int stopped = 0;
    int stage4From = 0;
    int stage4Moves = 0;
};
LampResult runLamp(int lamp, int target) {
    LampRun run(lamp, target);
    LampResult out;
    double t = 0;
    int before = lamp;
    for (int frame = 0; frame < 100000 && run.running(); ++frame, t += 0.02) {
        const int stage = run.stage();
        const int from = run.lamp();
        const LampRun::Step step = run.update(t);
        if (step == LampRun::Step::Moved && stage == 4) {
            ++out.stage4Moves;
            if (run.stage() == 5) out.stage4From = from;
        }
        before = from;
    }
    (void)before;
    out.moves = run.moves();
    out.stopped = run.lamp();
    return out;
}

TEST(PracticeBoardTest, TheLampStopsOnTheTargetFromEveryStartingBox) {
    for (int lamp = 1; lamp <= 12; ++lamp) {
        for (int target = 1; target <= 12; ++target) {
            const LampResult r = runLamp(lamp, target);
            EXPECT_EQ(r.stopped, target) << "from " << lamp << " to " << target;
            EXPECT_GE(r.moves, 80) << "from " << lamp << " to " << target;
            EXPECT_LE(r.moves, 91) << "from " << lamp << " to " << target;
            EXPECT_GE(r.stage4Moves, 60) << "from " << lamp << " to " << target;
            EXPECT_EQ(r.stage4From, target % 12 + 1)
                << "stage 4 ends on a move from the box after the target";
        }
    }
}

TEST(PracticeBoardTest, StageFourEdgeCases) {
    // Lamp on box 3, target 12: stage 4 starts on box 1, its 60th move is made from box 12, so it
    // ends on the 61st, made from box 1, the box after the target; ten more reach box 12.
    const LampResult far = runLamp(3, 12);
    EXPECT_EQ(far.stage4From, 1);
    EXPECT_EQ(far.stage4Moves, 61);
    EXPECT_EQ(far.moves, 81);
    EXPECT_EQ(far.stopped, 12);
    // A target right after the lamp still runs at least 60 moves at full speed.
    const LampResult near = runLamp(5, 6);
    EXPECT_GE(near.stage4Moves, 60);
    EXPECT_EQ(near.stopped, 6);
}

TEST(PracticeBoardTest, MovesFollowTheStageIntervals) {
    LampRun run(1, 1);
    EXPECT_EQ(run.update(10.0), LampRun::Step::None) << "the first call only sets the first move due";
    EXPECT_EQ(run.update(10.49), LampRun::Step::None);
    EXPECT_EQ(run.update(10.5), LampRun::Step::Moved) << "the first move comes 0.5 s after the reply";
    EXPECT_EQ(run.lamp(), 2);
    EXPECT_EQ(run.update(10.99), LampRun::Step::None);
    EXPECT_EQ(run.update(11.0), LampRun::Step::Moved);
    EXPECT_EQ(run.stage(), 2) << "two moves end stage 1";
    EXPECT_EQ(run.update(11.2), LampRun::Step::None) << "stage 2 moves every 0.25 s";
    EXPECT_EQ(run.update(11.25), LampRun::Step::Moved);
}

TEST(PracticeBoardTest, TheBoardHoldsEveryCombinationOnce) {
    int calls = 0;
    const auto board = game::practice::makeBoard([&](int n) {
        ++calls;
        return n - 1;  // always the last one left
    });
    EXPECT_EQ(calls, 12);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(board[i].place, i + 1);
        EXPECT_FALSE(board[i].drawn);
        seen.insert({board[i].kind, board[i].grade});
    }
    EXPECT_EQ(seen.size(), 12u);
    // The list runs kind by kind, low to high; taking the last each time reverses it.
    EXPECT_EQ(board[0].kind, 4);
    EXPECT_EQ(board[0].grade, 2);
    EXPECT_EQ(board[11].kind, 1);
    EXPECT_EQ(board[11].grade, 0);
    const auto first = game::practice::makeBoard([](int) { return 0; });
    EXPECT_EQ(first[0].kind, 1);
    EXPECT_EQ(first[0].grade, 0);
    EXPECT_EQ(first[5].kind, 2);
    EXPECT_EQ(first[5].grade, 2);
}

TEST(PracticeBoardTest, GradesKindsAndCosts) {
    using namespace game::practice;
    EXPECT_EQ(gradeFromServer(0), 2);
    EXPECT_EQ(gradeFromServer(1), 1);
    EXPECT_EQ(gradeFromServer(2), 0);
    EXPECT_EQ(bookTypeOf(1), 1);
    EXPECT_EQ(bookTypeOf(2), 2);
    EXPECT_EQ(bookTypeOf(3), 4);
    EXPECT_EQ(bookTypeOf(4), 3);
    const std::vector<std::int64_t> three{10, 20, 50};
    EXPECT_EQ(continueCost(three, 1), 10);
    EXPECT_EQ(continueCost(three, 3), 50);
    EXPECT_EQ(continueCost(three, 5), 50) << "past the list: its last entry";
    EXPECT_EQ(continueCost({}, 1), 0);
    EXPECT_EQ(summaryLine("武力", 340), "<color=#FFDD56>武力 +340</color>");
    EXPECT_EQ(summaryLine("智力", 0), "<color=#FFDD56>智力</color> <color=#c3c3c3>+0</color>");
}

class PracticeValueTest : public MenkeFixture {};

TEST_F(PracticeValueTest, ABoxShowsTheAptitudeTimesItsGradeRate) {
    // Books 3106 (force) at level 120 and 3406 (politics, type 4) at 55 of the shipped rows.
    ASSERT_TRUE(model().addMenke(guest(1101, 151, 2202, {{3106, 120}, {3406, 55}})));
    const game::Menke& m = *model().get(1101);
    const std::vector<double> rates{1.5, 1.2, 1};  // high, middle, low
    const double force = m.getZZ(1);
    const double politics = m.getZZ(4);
    ASSERT_GT(force, 0);
    ASSERT_GT(politics, 0);
    EXPECT_EQ(game::practice::shownValue(m, 1, 2, rates), static_cast<std::int64_t>(force * 1.5));
    EXPECT_EQ(game::practice::shownValue(m, 1, 0, rates), static_cast<std::int64_t>(force));
    EXPECT_EQ(game::practice::shownValue(m, 3, 1, rates), static_cast<std::int64_t>(politics * 1.2))
        << "kind 3 (politics) reads book type 4";
    EXPECT_EQ(game::practice::shownValue(m, 2, 2, {1.5}), 0) << "a missing rate shows 0";
}

}  // namespace
}  // namespace test
