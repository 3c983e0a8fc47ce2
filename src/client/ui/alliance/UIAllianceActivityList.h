#pragma once
// The boss list: every boss the alliance's level unlocks with its state, hit points and
// countdown; it opens the opening window for a boss not yet opened and the fight window for a
// running, killed or expired one. It asks the server again on the main screen's boss and level
// events, when a window it opened finishes, and at the first pass after a countdown runs out
// (never while a status request is pending; while the answers leave it run out, after a wait of
// 1 s doubling up to 60 s). The countdowns and bars are redrawn once a second.

#include "client/gameData/alliance/allianceBossRules.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <vector>

namespace game {

class UIAllianceActivityList final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    // The list scrolls once the window has popped open.
    void onAfterStart() override;
    void onClear() override;
    // Asks for the statuses again and rebuilds the list from the reply.
    void reload();
    // The per-frame hook: at most once a second, a reload when a countdown ran out, else the lines.
    void onUpdate();
    void refreshList();
    const std::vector<allianceBoss::BossRow>& bosses() const { return rows_; }

private:
    void fill(const sc_AllianceActivityStatus& reply);
    void showLine(std::size_t index);
    void refreshLine(std::size_t index);
    void onClickOpen(std::size_t index);
    void onClickEnter(std::size_t index);
    // Whether a running or killed boss's countdown has run out by now.
    bool countdownPassed() const;
    // After an answer: a countdown still run out (or a refusal) doubles the wait before the
    // pass may ask again, 1 s up to 60 s; anything else ends the wait.
    void afterAnswer(bool stillPassed);

    std::vector<std::int32_t> menkes_;
    std::vector<allianceBoss::BossRow> rows_;
    bool loaded_ = false;
    bool needReload_ = false;
    bool pending_ = false;
    double lastPass_ = 0;
    bool passed_ = false;
    double retryDelay_ = 0;
    double retryAt_ = 0;
};

}  // namespace game
