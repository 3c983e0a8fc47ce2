#pragma once
// The doubling-event query of block 1800 (command 56): whether a timed event that multiplies a
// price runs now, and by how much. Windows ask it just before the prompt that shows such a
// price (the school seat, event 1900; the exile recall, event 1917; the laundry house's seats and
// early recall, 1910; the favor, 1911).

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

struct sc_Activity_GetParameterInfo : MsgData {  // 1856
    bool isstarting = false;                     // the event runs now
    std::string parameter;                       // the multiplier as text
    GAME_REPLY_FIELDS(sc_Activity_GetParameterInfo, isstarting, parameter)
};

struct ActivityParameterRequestModules {
    RequestModule message_cs_Activity_GetParameterInfo{1800, "Activity_GetParameterInfo", 0, {}};
};
inline constexpr engine::Singleton<ActivityParameterRequestModules> activityParameterRequests{};

struct cs_Activity_GetParameterInfo_fields : MsgRecord {
    std::int32_t sid = 0;  // the event
    GAME_FIELDS(cs_Activity_GetParameterInfo_fields, sid)
};
BuiltRequest cs_Activity_GetParameterInfo(int type, std::int32_t sid);

namespace activityParameter {

inline constexpr std::int32_t kSchoolSeat = 1900;
inline constexpr std::int32_t kExileRecall = 1917;
inline constexpr std::int32_t kLaundryHouse = 1910;
inline constexpr std::int32_t kFavor = 1911;

// The price as the reply makes it: `price` while the event is off, `price` times the number in
// `parameter` while it runs (rounded down). A running event whose `parameter` is not a positive
// number counts as 1 (logged), so the window still shows the plain price.
std::int64_t applyMultiplier(std::int64_t price, const sc_Activity_GetParameterInfo& reply);

// Asks for the event's parameter (with the wait mask, no failure callback: a refusal shows the
// common error popup) and calls `then` with `price` as applyMultiplier makes it.
void withPrice(std::int32_t sid, std::int64_t price, std::function<void(std::int64_t price)> then);

}  // namespace activityParameter

}  // namespace game
