/*
 * Deals the twelve boxes into an order, translates between the server's, the board's and the
 * books' numbering, works out the values, costs and texts to show, and steps the lamp. The free
 * functions keep no state; shownValue expects a board grade, so a server grade goes through
 * gradeFromServer first. LampRun holds the stage, the move counts and the next due time, and one
 * update moves the lamp at most one box.
 */
#include "client/gameData/menke/practiceBoard.h"

#include "client/gameData/menke/menkeData.h"

#include <cmath>

namespace game::practice {

std::array<Box, kBoxes> makeBoard(const std::function<int(int n)>& pick) {
    std::vector<Box> left;
    for (int kind = 1; kind <= 4; ++kind)
        for (int grade = 0; grade <= 2; ++grade) left.push_back(Box{0, kind, grade, false});
    std::array<Box, kBoxes> board{};
    for (int place = 1; place <= kBoxes; ++place) {
        // Without a pick, or with an index out of range, the first box left is taken. Erasing it
        // below keeps a combination from being placed twice.
        int i = pick ? pick(static_cast<int>(left.size())) : 0;
        if (i < 0 || i >= static_cast<int>(left.size())) i = 0;
        board[place - 1] = left[i];
        board[place - 1].place = place;
        left.erase(left.begin() + i);
    }
    return board;
}

int gradeFromServer(int serverGrade) {
    if (serverGrade == 0) return 2;
    if (serverGrade == 2) return 0;
    return serverGrade;
}

int bookTypeOf(int kind) {
    static constexpr int kTypes[] = {0, 1, 2, 4, 3};
    return kind >= 1 && kind <= 4 ? kTypes[kind] : 0;
}

int kindNameId(int kind) {
    return kind >= 1 && kind <= 4 ? 10012 + kind : 0;
}

std::int64_t shownValue(const Menke& menke, int kind, int grade, const std::vector<double>& rates) {
    // The rates run high to low, so grade 2 reads entry 0 and grade 0 entry 2.
    const std::size_t at = static_cast<std::size_t>(2 - grade);
    if (grade < 0 || grade > 2 || at >= rates.size()) return 0;
    // The small addend keeps a product just under a whole number from losing one: 100 * 0.29 is
    // 28.999999999999996 in doubles and must show 29.
    return static_cast<std::int64_t>(std::floor(menke.getZZ(bookTypeOf(kind)) * rates[at] + 1e-9));
}

std::int64_t continueCost(const std::vector<std::int64_t>& costs, int draws) {
    if (costs.empty()) return 0;
    const std::size_t at = draws < 1 ? 0 : static_cast<std::size_t>(draws - 1);
    return at < costs.size() ? costs[at] : costs.back();
}

std::string summaryLine(const std::string& name, std::int64_t gain) {
    if (gain > 0) return "<color=#FFDD56>" + name + " +" + std::to_string(gain) + "</color>";
    return "<color=#FFDD56>" + name + "</color> <color=#c3c3c3>+0</color>";
}

LampRun::Step LampRun::update(double now) {
    if (!running_) return Step::None;
    if (!due_) {
        due_ = now + kIntervals[stage_];
        return Step::None;
    }
    if (now < *due_) return Step::None;
    // Tested before moving, so the last stage only waits out its interval and the lamp stays on
    // the target.
    if (stage_ == 7) {
        running_ = false;
        return Step::Stopped;
    }
    const int from = lamp_;
    lamp_ = next(lamp_);
    ++stageMoves_;
    ++totalMoves_;
    // With target 5, stage index 3 ends on the move from 6 to 7, and the ten moves left run from 7
    // past 12 to 5. Changing the later move counts breaks this.
    const bool finished =
        stage_ == 3 ? stageMoves_ >= kMoves[3] && from == next(target_) : stageMoves_ >= kMoves[stage_];
    if (finished) {
        ++stage_;
        stageMoves_ = 0;
    }
    // Counted from now with the stage just entered, so a long frame delays the run but skips no
    // box.
    due_ = now + kIntervals[stage_];
    return Step::Moved;
}

}  // namespace game::practice
