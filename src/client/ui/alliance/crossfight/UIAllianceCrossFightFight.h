#pragma once
// The war's matchup: the two alliances that will meet, face to face (left from the match's left,
// right from its right, whichever is the player's), each with its portrait and figure, server,
// name, player count and players by position, and the countdown to the meeting between them. It
// sends nothing and does not follow the war: a countdown run out shows 00:00:00.

#include "client/ui/UIBase.h"
#include "client/ui/alliance/crossfight/allianceFightArgs.h"
#include "platform/engine/Engine.h"

namespace game {

class UIAllianceCrossFightFight final : public UIBase {
public:
    // Opened with the hub's data (AllianceFightHubData).
    void start(const OpenArgs& args) override;
    void load();
    // The countdown, at most once a second.
    void update();

private:
    void drawSide(const char* node, const p_alliancefight_waiting_alliance& side);

    p_alliancefight_waiting data_;
    double endTime_ = 0;
    bool ticked_ = false;
    double updateTime_ = 0;
};

}  // namespace game
