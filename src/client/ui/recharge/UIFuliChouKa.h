#pragma once
// The lucky wheel: one draw or ten draws for the draw item 7401. The server draws; the client
// shows eight prizes of t_global 327 in a fresh random order, turns the arrow to the slot of the
// first prize won (more than five turns in 3 s, its speed rising evenly), waits a second and then
// lists every prize won.

#include "client/message/recharge/welfareMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace game {

class UIFuliChouKa final : public UIBase {
public:
    static constexpr std::int32_t kDrawItem = 7401;
    static constexpr double kSpinSeconds = 3.0;

    void start(const OpenArgs& args) override;
    void onClear() override;
    void draw(int lotteryRow);

    // The turn from angle c (0 <= c < 360) to slot n (1..8): 2160 + tau - c, plus 360 when c < tau.
    static double turnTo(double c, int n);
    // The part of the turn done t seconds after the start: (6t + t^2) / 27, at most 1.
    static double turnDone(double t);
    // The first slot (1..8) whose prize has that sid and count; none when no slot has it.
    static std::optional<int> slotOf(const std::vector<std::pair<std::int64_t, std::int64_t>>& slots,
                                     std::int64_t sid, std::int64_t num);

    std::vector<std::pair<std::int64_t, std::int64_t>> canGetItemIds;
    std::vector<p_turntable_prize> getAwardList;
    bool playMoveEffect = false;

private:
    void spinTo(int slot);
    void tick();
    void showPrizeList();
    void hidePrizeList();
    void writeCount();
    engine::GameObject* arrow();
    double from_ = 0;
    double turn_ = 0;
    double t_ = 0;
    double pause_ = -1;  // seconds left of the pause after the spin; -1 none
};

}  // namespace game
