#pragma once
// Retainer recruitment as the four recruitment windows show it: the offers of the stored info
// reply against the player's retainers and tokens. Owned is not on the wire; it is the retainer
// list's answer.

#include "client/message/recruit/recruitMsgs.h"

#include <cstdint>
#include <vector>

namespace game::zhaoMu {

struct Line {
    p_recruitactivity_award award;
    bool owned = false;
};

// Offers not yet owned first, each group by ascending guestid.
std::vector<Line> lines(const std::vector<p_recruitactivity_award>& awardlist);
// The tokens held reach the offer's need.
bool affordable(const p_recruitactivity_award& award);
// Some offer not owned is affordable.
bool redDot(const std::vector<p_recruitactivity_award>& awardlist);
// Sets the running recruitment entry's red-dot flag from the offers; false when the activity is
// not listed.
bool refreshRedDot(std::int32_t activityId, const std::vector<p_recruitactivity_award>& awardlist);

}  // namespace game::zhaoMu
