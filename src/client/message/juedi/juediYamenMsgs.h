#pragma once
// The elimination contest's arena, block 3100 commands 1 to 4 and 6 to 9 (replies 3101 to 3104
// and 3106 to 3109). The replies have the cross-server arena's layouts and are read into its reply
// types (client/message/yamen/yamenMsgs.h); unlike block 2600 no request names the activity's
// database id.

#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>

namespace game {

struct JuediYamenRequestModules {
    RequestModule message_cs_Juedi_YaMenGET_INFO{3100, "message_cs_Juedi_YaMenGET_INFO", 0, {}};
    RequestModule message_cs_Juedi_YaMenmission{3100, "message_cs_Juedi_YaMenmission", 0, {}};
    RequestModule message_cs_Juedi_YaMenFIGHT{3100, "message_cs_Juedi_YaMenFIGHT", 0, {}};
    RequestModule message_cs_Juedi_YaMenBUY_FIGHT_ADD{3100, "message_cs_Juedi_YaMenBUY_FIGHT_ADD", 0, {}};
    RequestModule message_cs_Juedi_YaMenGET_SERVER_LOG{3100, "message_cs_Juedi_YaMenGET_SERVER_LOG", 0, {}};
    RequestModule message_cs_Juedi_YaMenGET_MY_Player_LOG{
        3100, "message_cs_Juedi_YaMenGET_MY_Player_LOG", 0, {}};
    RequestModule message_cs_Juedi_YaMenGET_TARGET_YAMEN{
        3100, "message_cs_Juedi_YaMenGET_TARGET_YAMEN", 0, {}};
    RequestModule message_cs_Juedi_YaMenONE_KEY_FIGHT{3100, "message_cs_Juedi_YaMenONE_KEY_FIGHT", 0, {}};
};
inline constexpr engine::Singleton<JuediYamenRequestModules> juediYamenRequests{};

// The fields after the command type, as each command carries them.
struct cs_Juedi_YaMenmission_fields : MsgRecord {
    std::int8_t missionType = 0;
    std::int32_t targetServerId = 0;
    std::int64_t targetPid = 0;
    std::int32_t menkeSid = 0;
    GAME_FIELDS(cs_Juedi_YaMenmission_fields, missionType, targetServerId, targetPid, menkeSid)
};
struct cs_Juedi_YaMenFIGHT_fields : MsgRecord {
    std::int32_t menkeSid = 0;
    GAME_FIELDS(cs_Juedi_YaMenFIGHT_fields, menkeSid)
};
struct cs_Juedi_YaMenBUY_FIGHT_ADD_fields : MsgRecord {
    std::int8_t index = 0;
    GAME_FIELDS(cs_Juedi_YaMenBUY_FIGHT_ADD_fields, index)
};
struct cs_Juedi_YaMenGET_TARGET_YAMEN_fields : MsgRecord {
    std::int32_t targetServerId = 0;
    std::int64_t targetPid = 0;
    GAME_FIELDS(cs_Juedi_YaMenGET_TARGET_YAMEN_fields, targetServerId, targetPid)
};

BuiltRequest cs_Juedi_YaMenGET_INFO(int type);  // 1
// 2: the mission kind (1 normal, 2 revenge, 3 pursuit, 4 challenge), the target and the own
// retainer sent; a normal mission sends target player 0 and retainer 0.
BuiltRequest cs_Juedi_YaMenmission(int type, std::int8_t missionType, std::int32_t targetServerId,
                                   std::int64_t targetPid, std::int32_t menkeSid);
BuiltRequest cs_Juedi_YaMenFIGHT(int type, std::int32_t menkeSid);                  // 3: the defender chosen
BuiltRequest cs_Juedi_YaMenBUY_FIGHT_ADD(int type, std::int8_t index);              // 4: offer 0 to 2
BuiltRequest cs_Juedi_YaMenGET_SERVER_LOG(int type);                                // 6
BuiltRequest cs_Juedi_YaMenGET_MY_Player_LOG(int type);                             // 7
BuiltRequest cs_Juedi_YaMenGET_TARGET_YAMEN(int type, std::int32_t targetServerId,  // 8
                                            std::int64_t targetPid);
BuiltRequest cs_Juedi_YaMenONE_KEY_FIGHT(int type);  // 9

}  // namespace game
