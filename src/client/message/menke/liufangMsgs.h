#pragma once
// The exile cages, block 2300: buying a cage, exiling a retainer into a cage and recalling one.
// Each is answered under 2300 + its command type with the result alone; the window then asks for
// the list again (cs_LiufangMenke_GetList, with the retainer model in menkeMsgs.h).

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>

namespace game {

struct sc_LiufangMenke_AddSize : MsgData {  // 2302
    GAME_REPLY_FIELDS(sc_LiufangMenke_AddSize)
};
struct sc_LiufangMenke_PutIn : MsgData {  // 2303
    GAME_REPLY_FIELDS(sc_LiufangMenke_PutIn)
};
struct sc_LiufangMenke_PutOut : MsgData {  // 2304
    GAME_REPLY_FIELDS(sc_LiufangMenke_PutOut)
};

struct LiufangRequestModules {
    RequestModule message_cs_LiufangMenke_AddSize{2300, "LiufangMenke_AddSize", 0, {}};
    RequestModule message_cs_LiufangMenke_PutIn{2300, "LiufangMenke_PutIn", 0, {}};
    RequestModule message_cs_LiufangMenke_PutOut{2300, "LiufangMenke_PutOut", 0, {}};
};
inline constexpr engine::Singleton<LiufangRequestModules> liufangRequests{};

// Command 2: no field.
BuiltRequest cs_LiufangMenke_AddSize(int type);
// Command 3: the cage (from 1) and the retainer's sid.
struct cs_LiufangMenke_PutIn_fields : MsgRecord {
    std::int32_t position = 0;
    std::int32_t menkeID = 0;
    GAME_FIELDS(cs_LiufangMenke_PutIn_fields, position, menkeID)
};
BuiltRequest cs_LiufangMenke_PutIn(int type, std::int32_t position, std::int32_t menkeID);
// Command 4: the retainer's sid.
struct cs_LiufangMenke_PutOut_fields : MsgRecord {
    std::int32_t menkeID = 0;
    GAME_FIELDS(cs_LiufangMenke_PutOut_fields, menkeID)
};
BuiltRequest cs_LiufangMenke_PutOut(int type, std::int32_t menkeID);

}  // namespace game
