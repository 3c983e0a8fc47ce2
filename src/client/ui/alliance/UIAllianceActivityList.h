#pragma once
// The boss list: every boss the alliance's level unlocks with its state, hit points and
// countdown; it opens the opening window for a boss not yet opened and the fight window for a
// running, killed or expired one. It asks the server again on the main screen's boss and level
// events, when a window it opened finishes, and at the first pass after a countdown runs out
// (never while a status request is pending). The countdowns and bars are redrawn once a second.

#include "client/gameData/alliance/allianceBossRules.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <vector>

namespace game {

class UIAllianceActivityList final : public UIBase {
public:
    void start(const OpenArgs& args) override;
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

    std::vector<std::int32_t> menkes_;
    std::vector<allianceBoss::BossRow> rows_;
    bool loaded_ = false;
    bool needReload_ = false;
    bool pending_ = false;
    double lastPass_ = 0;
    bool passed_ = false;
};

}  // namespace game
