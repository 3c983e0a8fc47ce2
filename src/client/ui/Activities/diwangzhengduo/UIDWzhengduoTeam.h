#pragma once
// The camp war's team formation: the player's teams of five places and the free retainers. Every
// placement changes the model's teams at once; the server learns of them when the formation is
// saved (OK, and before every revive). Three modes: adjust (0), garrison (1) and attack (2); in
// attack mode a team stationed in a city can't be changed and the leave buttons are hidden. OK
// saves and then hands the selected team to the opener's callback; closing without OK asks
// first in UIDWzhengduoTeamExit unless the player switched that prompt off for the run.

#include "client/ui/UIBase.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace game {

// The window's open argument (one std::any of this type).
struct DWzhengduoTeamArgs {
    int type = 0;  // 0 adjust, 1 garrison, 2 attack
    std::optional<std::int32_t> defaultTeamID;
    // Called with the selected team (none when there is no team) after a save and the close.
    std::function<void(std::optional<std::int32_t>)> callback;
    // Called with the selected team after a close without saving.
    std::function<void(std::optional<std::int32_t>)> callback_cancel;
};

// Run-long flags of the war's windows (not stored).
struct DWzhengduoRunFlags {
    bool battlecity_teamclose_notip = false;
};
inline constexpr engine::Singleton<DWzhengduoRunFlags> dwzhengduoRunFlags{};

class UIDWzhengduoTeam final : public UIBase {
public:
    static constexpr int kAdjust = 0, kGarrison = 1, kAttack = 2;

    void start(const OpenArgs& args) override;
    void onAfterStart() override;

    void reload();
    void refreshTeams();
    std::optional<std::int32_t> selectedTeamID() const { return selectedTeamID_; }
    std::optional<int> selectedPosition() const { return selectedPosition_; }
    // The gold price of the next team with `teams` teams (t_global 128).
    static std::int64_t teamPrice(std::size_t teams);

private:
    void onClickTeam(std::size_t index);
    void onClickSlot(std::size_t index, int pos);
    void onClickGuest(std::int32_t sid);
    void onClickRevive(std::int32_t sid);
    void onClickReviveAll();
    void onClickLeave(std::size_t index);
    void onClickLeaveAll();
    void onClickBuy();
    void onClickOK();
    void onClickClose();
    void closeWithoutSaving();
    void removeFromSlot(std::int32_t teamID, int pos);
    void emptyTeam(std::int32_t teamID);
    // Saves every team, revives `sid` (0 all), reloads the formation and the window.
    void saveReviveReload(std::int32_t sid);
    void drawTeamRow(engine::GameObject& cell, std::size_t index);
    void drawGuestRow(engine::GameObject& cell, std::int32_t sid);
    void onUpdate();

    int type_ = kAdjust;
    std::function<void(std::optional<std::int32_t>)> callback_, cancel_;
    std::optional<std::int32_t> selectedTeamID_;
    std::optional<int> selectedPosition_;
    double refreshTime_ = 0;
};

}  // namespace game
