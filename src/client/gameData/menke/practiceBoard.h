#pragma once
// The practice board of one retainer: twelve boxes, one for each attribute kind (1 force, 2
// intelligence, 3 politics, 4 charm) at each grade (0 low, 1 middle, 2 high), in an order drawn
// when the window opens, and the lamp that runs along them after a draw until it stops on the
// server's box. The lamp's run depends only on the count of its moves, never on frame times, so
// where it stops is fixed by its starting place and the target.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Menke;

namespace practice {

inline constexpr int kBoxes = 12;
// The attribute award kinds of the reply: 25 force .. 28 charm.
inline constexpr int kAwardKindBase = 24;

struct Box {
    int place = 0;  // 1 to 12, the order the lamp visits the boxes
    int kind = 0;   // 1 to 4
    int grade = 0;  // 0 low, 1 middle, 2 high
    bool drawn = false;
};

// The twelve combinations listed kind by kind (low, middle, high); each place from 1 on takes
// one of those not yet placed, `pick(n)` choosing its index in 0..n-1.
std::array<Box, kBoxes> makeBoard(const std::function<int(int n)>& pick);

// The server numbers grades 0 high .. 2 low; the board 0 low .. 2 high.
int gradeFromServer(int serverGrade);
// The book type whose aptitude a box kind shows: 1 -> 1, 2 -> 2, 3 -> 4, 4 -> 3.
int bookTypeOf(int kind);
// The text id of a kind's name (10013 .. 10016); 0 outside 1..4.
int kindNameId(int kind);
// The value a box shows: the retainer's aptitude of the kind's book type times the grade's rate,
// rounded down. `rates` is t_global row 95 in its order high, middle, low; a missing rate gives 0.
std::int64_t shownValue(const Menke& menke, int kind, int grade, const std::vector<double>& rates);
// The gold that continuing after the n-th draw costs: entry n of `costs` (t_global row 99), its
// last entry when it is shorter; 0 for an empty list.
std::int64_t continueCost(const std::vector<std::int64_t>& costs, int draws);
// The summary line of one kind: "<color=#FFDD56>name +gain</color>" with a gain, the name and a
// grey "+0" without.
std::string summaryLine(const std::string& name, std::int64_t gain);

// The lamp's run of one draw. Stages 1 to 7 move the lamp one box a tick; stage 4 runs at least
// 60 moves and ends on a move made from the box after the target, which leaves ten moves (stages
// 5 to 7) to reach it; the tick of stage 8 stops the lamp.
class LampRun {
public:
    enum class Step { None, Moved, Stopped };

    // The stage intervals in seconds (stages 1 to 8).
    static constexpr std::array<double, 8> kIntervals{0.5, 0.25, 0.1, 0.05, 0.1, 0.25, 0.5, 0.5};
    static constexpr std::array<int, 8> kMoves{2, 3, 5, 60, 5, 3, 2, 0};

    LampRun() = default;
    LampRun(int lamp, int target) : lamp_(lamp), target_(target), running_(true) {}

    // One frame at real time `now`: the first call only sets the first move due one interval on.
    Step update(double now);
    int lamp() const { return lamp_; }
    int target() const { return target_; }
    int stage() const { return stage_ + 1; }
    bool running() const { return running_; }
    int moves() const { return totalMoves_; }

private:
    static int next(int place) { return place % kBoxes + 1; }
    int lamp_ = 1;
    int target_ = 1;
    bool running_ = false;
    int stage_ = 0;       // from 0
    int stageMoves_ = 0;  // moves made in the current stage
    int totalMoves_ = 0;
    std::optional<double> due_;
};

}  // namespace practice
}  // namespace game
