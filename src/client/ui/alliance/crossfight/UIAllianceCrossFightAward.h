#pragma once
// The awards of the alliance's last war: the alliance award and the player's personal award, with
// the last opponent, who has claimed each and a claim button for each. Opened with the hub
// (AllianceFightHubLink); it draws from the hub's entry reply, and after a claim has the hub
// reload and redraws from the new reply. Who may claim is the server's decision.

#include "client/ui/UIBase.h"
#include "client/ui/alliance/crossfight/crossFightAwardSlots.h"
#include "client/ui/alliance/crossfight/crossFightLinks.h"

#include <array>
#include <cstdint>

namespace game {

class UIAllianceCrossFightAward final : public UIBase {
public:
    // Claim kinds, the request's `way`.
    static constexpr std::int32_t kAllianceWay = 1;
    static constexpr std::int32_t kPersonalWay = 0;

    void start(const OpenArgs& args) override;
    // Both awards and the opponent line from the hub's current reply and the kept awards.
    void reload();
    // Claims one award (kAllianceWay or kPersonalWay). A second press of the same award while its
    // claim is on its way, or before the hub's new reply has redrawn it, sends nothing.
    void onClickGet(std::int32_t way);

private:
    AllianceFightHubLink parent_;
    p_alliancefight_award award_;  // the hub's awards as at the last drawing
    crossFightAwardSlots::PrizeBoxes allianceBoxes_, personalBoxes_;
    std::array<bool, 2> claiming_{};  // by way
};

}  // namespace game
