#pragma once
// The children block 5000: requests with command types 1 to 9 (command 0, the children list, is
// the preload's, message/preload), answered under 5000 + the command type, and push 30022, a
// child's four attributes as they are now. The records of the block's lists are here too, with
// the marriage state of one of the player's children that reply 5009 lists. The push's callback
// lives with the children model, which it writes.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A child's vitality now and the seconds to its next point.
struct p_children_energycd : MsgRecord {
    std::int64_t sid = 0;
    std::int32_t nowEnergy = 0;
    std::int32_t cd = 0;
    GAME_FIELDS(p_children_energycd, sid, nowEnergy, cd)
};

// What one cultivation of the one-key cultivation gave a child.
struct p_children_train : MsgRecord {
    std::int64_t sid = 0;
    std::int32_t addLevel = 0;
    std::int32_t addExp = 0;
    std::int32_t nowEnergy = 0;
    std::int32_t energycd = 0;
    GAME_FIELDS(p_children_train, sid, addLevel, addExp, nowEnergy, energycd)
};

// A child's vitality; no message of the client carries it.
struct p_children_energy : MsgRecord {
    std::int64_t sid = 0;
    std::int32_t nowEnergy = 0;
    GAME_FIELDS(p_children_energy, sid, nowEnergy)
};

// The marriage state of one of the player's children.
struct p_children_marriage : MsgRecord {
    std::int64_t id = 0;
    std::int16_t marriagestate = 0;
    std::int64_t requestid = 0;
    std::string requestname;
    std::int32_t requestcountdown = 0;
    std::string marriagename;
    std::string marriagebsx;
    std::string marriagefathername;
    std::int64_t marriageattr = 0;
    GAME_FIELDS(p_children_marriage, id, marriagestate, requestid, requestname, requestcountdown,
                marriagename, marriagebsx, marriagefathername, marriageattr)
};

struct sc_Children_SetName : MsgData {  // 5001
    std::int64_t sid = 0;
    std::string name;
    GAME_REPLY_FIELDS(sc_Children_SetName, sid, name)
};
struct sc_Children_Train : MsgData {  // 5002
    std::int64_t sid = 0;
    std::int32_t addLevel = 0;
    std::int32_t addExp = 0;
    GAME_REPLY_FIELDS(sc_Children_Train, sid, addLevel, addExp)
};
struct sc_Children_Recovery : MsgData {  // 5003: `sid` is not read (the request names the child)
    std::int64_t sid = 0;
    GAME_REPLY_FIELDS(sc_Children_Recovery, sid)
};
struct sc_Children_Keju : MsgData {  // 5004
    std::int64_t sid = 0;
    std::int16_t identity = 0;
    GAME_REPLY_FIELDS(sc_Children_Keju, sid, identity)
};
struct sc_Children_buypos : MsgData {  // 5005: the seats now
    std::int16_t count = 0;
    GAME_REPLY_FIELDS(sc_Children_buypos, count)
};
struct sc_Children_allRecovery : MsgData {  // 5006
    std::vector<p_children_energycd> list;
    GAME_REPLY_FIELDS(sc_Children_allRecovery, list)
};
struct sc_Children_allTrain : MsgData {  // 5007
    std::vector<p_children_train> children;
    GAME_REPLY_FIELDS(sc_Children_allTrain, children)
};
struct sc_Children_allEnergy : MsgData {  // 5008
    std::vector<p_children_energycd> energy;
    GAME_REPLY_FIELDS(sc_Children_allEnergy, energy)
};
struct sc_Children_all_Marriage : MsgData {  // 5009
    std::vector<p_children_marriage> mlist;
    GAME_REPLY_FIELDS(sc_Children_all_Marriage, mlist)
};

// Push 30022.
struct sc_broadcast_resetChildAttr : MsgData {
    std::int64_t id = 0;
    std::int64_t fight = 0;
    std::int64_t intelligence = 0;
    std::int64_t politics = 0;
    std::int64_t charm = 0;
    GAME_FIELDS(sc_broadcast_resetChildAttr, id, fight, intelligence, politics, charm)
};

struct ChildrenRequestModules {
    RequestModule message_cs_Children_SetName{5000, "Children_SetName", 0, {}};
    RequestModule message_cs_Children_Train{5000, "Children_Train", 0, {}};
    RequestModule message_cs_Children_Recovery{5000, "Children_Recovery", 0, {}};
    RequestModule message_cs_Children_Keju{5000, "Children_Keju", 0, {}};
    RequestModule message_cs_Children_buypos{5000, "Children_buypos", 0, {}};
    RequestModule message_cs_Children_allRecovery{5000, "Children_allRecovery", 0, {}};
    RequestModule message_cs_Children_allTrain{5000, "Children_allTrain", 0, {}};
    RequestModule message_cs_Children_allEnergy{5000, "Children_allEnergy", 0, {}};
    RequestModule message_cs_Children_all_Marriage{5000, "Children_all_Marriage", 0, {}};
};
inline constexpr engine::Singleton<ChildrenRequestModules> childrenRequests{};

// The fields after the command type: the child, and for a naming the name.
struct cs_Children_SetName_fields : MsgRecord {
    std::int64_t sid = 0;
    std::string name;
    GAME_FIELDS(cs_Children_SetName_fields, sid, name)
};
struct cs_Children_Train_fields : MsgRecord {
    std::int64_t sid = 0;
    GAME_FIELDS(cs_Children_Train_fields, sid)
};
using cs_Children_Recovery_fields = cs_Children_Train_fields;
using cs_Children_Keju_fields = cs_Children_Train_fields;

// `type` is the command type: 1 to 9 as named.
BuiltRequest cs_Children_SetName(int type, std::int64_t sid, const std::string& name);
BuiltRequest cs_Children_Train(int type, std::int64_t sid);
BuiltRequest cs_Children_Recovery(int type, std::int64_t sid);
BuiltRequest cs_Children_Keju(int type, std::int64_t sid);
BuiltRequest cs_Children_buypos(int type);
BuiltRequest cs_Children_allRecovery(int type);
BuiltRequest cs_Children_allTrain(int type);
BuiltRequest cs_Children_allEnergy(int type);
BuiltRequest cs_Children_all_Marriage(int type);

}  // namespace game
