#pragma once
// The laundry-house block 2400: the seat list, buying a seat, putting a confidante in and taking
// her out, each answered under 2400 + its command type. The confidante model keeps the seat list
// whole (client/gameData/confidante/confidanteData.h).

#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

// One laundry-house seat as the seat list gives it, with the window's bubble bookkeeping.
struct p_liufangwife_wife : MsgRecord {
    std::int32_t position = 0;  // not read: the seat's place in the list is its position
    std::int32_t wifeID = 0;    // 0: empty
    double time = 0;  // seconds of exile left, a 32-bit count (counted down while the window is open)
    // Not on the wire: real time since start after which the next bubble may start, and whether
    // the seat record has shown a bubble already.
    double timeDialogEnd = 0;
    bool hadBubble = false;
    GAME_FIELDS(p_liufangwife_wife, position, wifeID, (time, wire::i32))
};

// Reply 2401.
struct sc_LiufangWife_GetList : MsgData {
    std::int32_t size = 0;
    std::vector<p_liufangwife_wife> wifes;
    GAME_REPLY_FIELDS(sc_LiufangWife_GetList, size, wifes)
};
// Replies 2402 to 2404: the result alone.
struct sc_LiufangWife_AddSize : MsgData {
    GAME_REPLY_FIELDS(sc_LiufangWife_AddSize)
};
struct sc_LiufangWife_PutIn : MsgData {
    GAME_REPLY_FIELDS(sc_LiufangWife_PutIn)
};
struct sc_LiufangWife_PutOut : MsgData {
    GAME_REPLY_FIELDS(sc_LiufangWife_PutOut)
};

struct LiufangWifeRequestModules {
    RequestModule message_cs_LiufangWife_GetList{2400, "LiufangWife_GetList", 0, {}};
    RequestModule message_cs_LiufangWife_AddSize{2400, "LiufangWife_AddSize", 0, {}};
    RequestModule message_cs_LiufangWife_PutIn{2400, "LiufangWife_PutIn", 0, {}};
    RequestModule message_cs_LiufangWife_PutOut{2400, "LiufangWife_PutOut", 0, {}};
};
inline constexpr engine::Singleton<LiufangWifeRequestModules> liufangWifeRequests{};

// position counts from 1.
struct cs_LiufangWife_PutIn_fields : MsgRecord {
    std::int32_t position = 0;
    std::int32_t wifeID = 0;
    GAME_FIELDS(cs_LiufangWife_PutIn_fields, position, wifeID)
};
struct cs_LiufangWife_PutOut_fields : MsgRecord {
    std::int32_t wifeID = 0;
    GAME_FIELDS(cs_LiufangWife_PutOut_fields, wifeID)
};

BuiltRequest cs_LiufangWife_GetList(int type);
BuiltRequest cs_LiufangWife_AddSize(int type);
BuiltRequest cs_LiufangWife_PutIn(int type, std::int32_t position, std::int32_t wifeID);
BuiltRequest cs_LiufangWife_PutOut(int type, std::int32_t wifeID);

}  // namespace game
