/*
 * Asks whether a price-multiplying event runs and applies its factor to a given price. withPrice
 * sends the query and keeps the price in the reply callback, where applyMultiplier works out the
 * amount handed to the caller.
 */
#include "client/message/activity/activityParameterMsgs.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/message/Request.h"

#include <cmath>
#include <utility>

namespace game {

BuiltRequest cs_Activity_GetParameterInfo(int type, std::int32_t sid) {
    cs_Activity_GetParameterInfo_fields fields;
    fields.sid = sid;
    return buildRequest(activityParameterRequests->message_cs_Activity_GetParameterInfo, type, fields);
}

// With price 100, a running event with "1.5" gives 150, while "2,3" splits into two numbers and
// leaves 100.
std::int64_t activityParameter::applyMultiplier(std::int64_t price,
                                                const sc_Activity_GetParameterInfo& reply) {
    if (!reply.isstarting) return price;
    const auto numbers = splitToNumber(reply.parameter, ",");
    const std::optional<double> factor = numbers.size() == 1 ? numbers[0] : std::nullopt;
    // Finiteness is tested separately because NaN would pass both comparisons. A factor of exactly
    // 1000 is still accepted; anything above it is logged and ignored.
    if (!factor || !std::isfinite(*factor) || *factor <= 0 || *factor > 1000) {
        gameTools::logError("doubling event parameter \"" + reply.parameter +
                            "\" is not a multiplier; counted as 1");
        return price;
    }
    // The small addend offsets binary rounding before the floor: 100 times 0.29 comes out just
    // under 29 and would otherwise become 28.
    return static_cast<std::int64_t>(std::floor(static_cast<double>(price) * *factor + 1e-9));
}

void activityParameter::withPrice(std::int32_t sid, std::int64_t price,
                                  std::function<void(std::int64_t)> then) {
    // The price is captured by value, so the result uses the amount at the time of asking, even if
    // the caller's own has changed since.
    gameTools::sendMsg(cs_Activity_GetParameterInfo, std::tuple{56, sid},
                       [price, then = std::move(then)](const MsgData& data) {
                           const auto* reply = msgAs<sc_Activity_GetParameterInfo>(data);
                           if (!reply || !then) return;
                           then(applyMultiplier(price, *reply));
                       });
}

GAME_REGISTER_MESSAGE(1856, "message_sc_Activity_GetParameterInfo",
                      wire::decode<sc_Activity_GetParameterInfo>, ProtocolManager::broadcast)

}  // namespace game
