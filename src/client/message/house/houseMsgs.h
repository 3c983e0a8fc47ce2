#pragma once
// The residence's own requests: the estate state the steward asks before the estate window opens
// (block 6000, command 6; reply 6006) and the reward multiples of the running activities that an
// activity icon asks before its window opens (block 1800, command 59; reply 1859). Neither
// carries a field beyond the command type; the replies are read only when their result is 0.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

struct sc_operate_getstate : MsgData {  // 6006
    std::int32_t business = 0;
    std::int32_t businesscd = 0;
    std::int32_t agriculture = 0;
    std::int32_t agriculturecd = 0;
    std::int32_t recruit = 0;
    std::int32_t recruitcd = 0;
    GAME_REPLY_FIELDS(sc_operate_getstate, business, businesscd, agriculture, agriculturecd, recruit,
                      recruitcd)
};

struct p_multiple : MsgRecord {
    std::int32_t sid = 0;
    std::int16_t multiple = 0;
    GAME_FIELDS(p_multiple, sid, multiple)
};

struct sc_Multiple_Parameter_Info : MsgData {  // 1859
    std::vector<p_multiple> info;
    GAME_REPLY_FIELDS(sc_Multiple_Parameter_Info, info)
};

struct HouseRequestModules {
    RequestModule message_cs_operate_getstate{6000, "message_cs_operate_getstate", 0, {}};
    RequestModule message_cs_Multiple_Parameter_Info{1800, "message_cs_Multiple_Parameter_Info", 0, {}};
};
inline constexpr engine::Singleton<HouseRequestModules> houseRequests{};

BuiltRequest cs_operate_getstate(int commandType);
BuiltRequest cs_Multiple_Parameter_Info(int commandType);

}  // namespace game
