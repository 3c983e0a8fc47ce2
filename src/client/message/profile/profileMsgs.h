#pragma once
// The requests behind the player profile and another player's card: the office promotion
// (block 7000, command 1), another player's card (block 1800, command 47) and a report on a
// player (chat block 7200, command 4, whose command type is one byte). Each encoder writes the
// header and its fields and returns its module and unique id; each reply is read only when its
// result is 0.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/activityRecords.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Reply 7001: the gift packs offered for the new office.
struct sc_governmentLV_UP : MsgData {
    std::vector<p_levelDirectWelfare> levelDirectWelfare;
    GAME_REPLY_FIELDS(sc_governmentLV_UP, levelDirectWelfare)
};

// Reply 1847: another player's card.
struct sc_Activity_ServerServerPlayerGet : MsgData {
    std::int64_t id = 0;
    std::int32_t serverid = 0;
    std::int32_t areaid = 0;
    std::string name;
    std::string head;
    std::int64_t power = 0;
    std::int64_t fight = 0;
    std::int64_t intelligence = 0;
    std::int64_t charm = 0;
    std::int64_t politics = 0;
    std::int64_t intimacy = 0;
    std::int64_t exp = 0;
    std::int32_t level = 0;  // office grade
    std::int32_t viplevel = 0;
    std::string alcname;
    std::int32_t guanqia = 0;        // the stage wave reached
    std::int32_t newfashionsid = 0;  // costume item, 0 none
    std::string allpalacesid;        // palace title ids joined by ","
    GAME_REPLY_FIELDS(sc_Activity_ServerServerPlayerGet, id, serverid, areaid, name, head, power, fight,
                      intelligence, charm, politics, intimacy, exp, level, viplevel, alcname, guanqia,
                      newfashionsid, allpalacesid)
};

// Reply 7204: the result alone.
struct sc_REPORT : MsgData {
    GAME_REPLY_FIELDS(sc_REPORT)
};

struct ProfileRequestModules {
    RequestModule message_cs_governmentLV_UP{7000, "governmentLV_UP", 0, {}};
    RequestModule message_cs_Activity_ServerServerPlayerGet{1800, "Activity_ServerServerPlayerGet", 0, {}};
    RequestModule message_cs_REPORT{7200, "REPORT", 0, {}};
};
inline constexpr engine::Singleton<ProfileRequestModules> profileRequests{};

// Command 1: no further field.
BuiltRequest cs_governmentLV_UP(int commandType);
// Command 47: the player id and the player's server id.
struct cs_Activity_ServerServerPlayerGet_fields : MsgRecord {
    std::int64_t playerId = 0;
    std::int32_t serverId = 0;
    GAME_FIELDS(cs_Activity_ServerServerPlayerGet_fields, playerId, serverId)
};
BuiltRequest cs_Activity_ServerServerPlayerGet(int commandType, std::int64_t playerId, std::int32_t serverId);
// Command 4: the reported player's id and name, the reporter's server id and the description.
struct cs_REPORT_fields : MsgRecord {
    std::int64_t targetPid = 0;
    std::string targetPname;
    std::int32_t serverid = 0;
    std::string desc;
    GAME_FIELDS(cs_REPORT_fields, targetPid, targetPname, serverid, desc)
};
BuiltRequest cs_REPORT(int commandType, std::int64_t targetPid, std::string_view targetPname,
                       std::int32_t serverid, std::string_view desc);

}  // namespace game
