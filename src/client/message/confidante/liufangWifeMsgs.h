#pragma once
// The laundry-house block 2400: the seat list, buying a seat, putting a confidante in and taking
// her out, each answered under 2400 + its command type. The seat record p_liufangwife_wife is the
// model's (gameData/confidante).

#include "client/gameData/confidante/confidanteData.h"
#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

// Reply 2401.
struct sc_LiufangWife_GetList : MsgData {
    std::int32_t size = 0;
    std::vector<p_liufangwife_wife> wifes;
    bool visitFields(FieldVisitor& v) const override;
};
// Replies 2402 to 2404: the result alone.
struct sc_LiufangWife_AddSize : MsgData {};
struct sc_LiufangWife_PutIn : MsgData {};
struct sc_LiufangWife_PutOut : MsgData {};

struct LiufangWifeRequestModules {
    RequestModule message_cs_LiufangWife_GetList{2400, "LiufangWife_GetList", 0, {}};
    RequestModule message_cs_LiufangWife_AddSize{2400, "LiufangWife_AddSize", 0, {}};
    RequestModule message_cs_LiufangWife_PutIn{2400, "LiufangWife_PutIn", 0, {}};
    RequestModule message_cs_LiufangWife_PutOut{2400, "LiufangWife_PutOut", 0, {}};
};
inline constexpr engine::Singleton<LiufangWifeRequestModules> liufangWifeRequests{};

BuiltRequest cs_LiufangWife_GetList(int type);
BuiltRequest cs_LiufangWife_AddSize(int type);
// position counts from 1.
BuiltRequest cs_LiufangWife_PutIn(int type, std::int32_t position, std::int32_t wifeID);
BuiltRequest cs_LiufangWife_PutOut(int type, std::int32_t wifeID);

}  // namespace game
