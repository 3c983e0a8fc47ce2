#pragma once
// The practice of one retainer: twelve boxes, one for each attribute at each grade, and a lamp
// that runs along them after every draw until it stops on the box the server drew. After each
// draw the player stops (the run's summary) or continues for gold, until the server ends the
// run. While a draw is under way the power push is held and the bag's refresh deferred, so that
// nothing on screen gives the result away before the lamp stops; both are released whenever the
// draw ends: collected, refused, or the window closed.
//
// Open argument: the retainer's sid (std::int32_t) or the retainer itself (Menke*).

#include "client/gameData/menke/practiceBoard.h"
#include "client/message/menke/menkeMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class Menke;

class UIMenkeXiulian final : public UIBase {
public:
    static constexpr std::int32_t kCoupon = 5723;

    void start(const OpenArgs& args) override;
    void onClear() override;

    std::int32_t sid = 0;
    std::array<practice::Box, practice::kBoxes> board{};
    int draws = 0;  // draws made in the run
    int lamp = 1;   // the lamp's box, 1 to 12
    bool running = false;
    bool over = false;
    std::array<std::int64_t, 4> gains{};  // the run's gains per kind
    std::optional<sc_GuestPracticeh> lastReply;
    practice::LampRun run;
    std::vector<std::int64_t> costs;  // t_global row 99
    std::vector<double> rates;        // t_global row 95: high, middle, low

private:
    Menke* menke() const;
    void refreshNumbers();
    void refreshFrames(bool lampShown, bool redShown = false);
    void refreshBoxes();
    void setPracticeButton(bool enabled, std::int64_t label);
    void onClose(engine::GameObject&);
    void onPractice(engine::GameObject&);
    void startDraw();
    void onDrawReply(const sc_GuestPracticeh& reply);
    void onDrawRefused();
    void update();
    void stopSequence();
    void afterStop();
    void collect();
    void resetRun();
    void onStop(engine::GameObject&);
    void onContinue(engine::GameObject&);
    int targetPlace() const;

    int target_ = 0;  // the place of the drawn box
};

}  // namespace game
