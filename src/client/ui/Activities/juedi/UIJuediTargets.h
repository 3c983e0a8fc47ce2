#pragma once
// The targets of an enemy server: one row a member (eliminated ones included) with its rank and
// score, a fight button that opens the contest arena on a challenge of that member and a trace
// button that looks the member up as the pursuit target and then opens the arena on a pursuit.
// Both refuse once the round is over or while a mission is still under way.
//
// Open arguments: the server id (std::int32_t) and its members (std::vector<p_juedi_player>).

#include "client/message/juedi/juediMsgs.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class UIJuediTargets final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;

    std::int32_t serverID() const { return serverID_; }

private:
    // Whether a fight or trace may go on; refusals toast.
    static bool mayAct();
    void onClickFight(const std::string& playerName, std::int64_t playerID);
    void onClickTrace(const std::string& playerName, std::int64_t playerID);

    std::int32_t serverID_ = 0;
    std::vector<p_juedi_player> enemies_;
};

}  // namespace game
