#pragma once
// Retainer recruitment from the residence and the recruitment windows: the strip's click on a
// recruitment activity (300 to 303) and the recruit of one offer.

#include "client/message/recruit/recruitMsgs.h"

#include <cstdint>
#include <functional>

namespace game::recruitFlows {

// The window of a recruitment activity, or null for another id.
const char* windowOf(std::int64_t activityId);
// Sends the recruit when the tokens held reach the offer's need (true); otherwise toasts
// lang(10037) and sends nothing. An owned retainer is never sent. On the reply the sound plays,
// the activity's red dot follows the offers still affordable, the open residence redraws its
// strip and rebuilt is called.
bool recruit(std::int32_t activityId, const p_recruitactivity_award& award, std::function<void()> rebuilt);

}  // namespace game::recruitFlows
