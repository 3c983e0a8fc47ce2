#pragma once
// The parameter of a running activity (block 1800, command 56; reply 1856), which multiplies a
// gold price while the activity runs: 1909 the children's seats, 1910 the laundry-house seats and
// early recall, 1911 the favor.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

struct sc_Activity_GetParameterInfo : MsgData {
    bool isstarting = false;  // the activity is running
    std::string parameter;    // its parameter as text
    void toJson(nlohmann::json& out) const override;
    // The factor a price takes: the parameter while the activity runs, else 1. A parameter that is
    // not a number above 0 is logged and counts as 1, so a bad server text never zeroes a price.
    double multiplier() const;
};

struct ActivityParameterModules {
    RequestModule message_cs_Activity_GetParameterInfo{1800, "Activity_GetParameterInfo", 0, {}};
};
inline constexpr engine::Singleton<ActivityParameterModules> activityParameterRequests{};

BuiltRequest cs_Activity_GetParameterInfo(int type, std::int32_t activityId);

namespace gameTools {
// Asks for the activity's parameter (with the wait mask, no failure callback: a refusal shows the
// common error popup and `then` never runs) and calls `then` with the factor of the reply.
void withActivityMultiplier(std::int32_t activityId, std::function<void(double multiplier)> then);
}  // namespace gameTools

}  // namespace game
