#include "client/message/juedi/juediYamenMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/MsgData.h"
#include "client/message/yamen/yamenMsgs.h"

#include <optional>

namespace game {

namespace {

// The arguments as the message log shows them; absent ones are not written.
struct ArenaParams : MsgRecord {
    int type = 0;
    std::optional<std::int8_t> missionType;
    std::optional<std::int32_t> targetServerId;
    std::optional<std::int64_t> targetPid;
    std::optional<std::int32_t> menkeSid;
    std::optional<std::int8_t> index;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        if (missionType) v("missionType", *missionType);
        if (targetServerId) v("targetServerId", *targetServerId);
        if (targetPid) v("targetPid", *targetPid);
        if (menkeSid) v("menkeSid", *menkeSid);
        if (index) v("index", *index);
        return true;
    }
};

using M = JuediYamenRequestModules;

// Writes the fields in the order the builders set them: mission kind, target server, target
// player, retainer, offer.
BuiltRequest build(RequestModule M::*which, const ArenaParams& p) {
    RequestModule& module = (*juediYamenRequests).*which;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, p.type, uniqueId);
    if (p.missionType) b.WriteByte(*p.missionType);
    if (p.targetServerId) b.WriteInt(*p.targetServerId);
    if (p.targetPid) b.WriteLong(*p.targetPid);
    if (p.menkeSid) b.WriteInt(*p.menkeSid);
    if (p.index) b.WriteByte(*p.index);
    if (gameDef->MsgLogEnable) gameTools::printMsg(uniqueId, p);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest bare(RequestModule M::*which, int type) {
    return buildCommandRequest((*juediYamenRequests).*which, type);
}

}  // namespace

BuiltRequest cs_Juedi_YaMenGET_INFO(int type) {
    return bare(&M::message_cs_Juedi_YaMenGET_INFO, type);
}
BuiltRequest cs_Juedi_YaMenmission(int type, std::int8_t missionType, std::int32_t targetServerId,
                                   std::int64_t targetPid, std::int32_t menkeSid) {
    ArenaParams p;
    p.type = type;
    p.missionType = missionType;
    p.targetServerId = targetServerId;
    p.targetPid = targetPid;
    p.menkeSid = menkeSid;
    return build(&M::message_cs_Juedi_YaMenmission, p);
}
BuiltRequest cs_Juedi_YaMenFIGHT(int type, std::int32_t menkeSid) {
    ArenaParams p;
    p.type = type;
    p.menkeSid = menkeSid;
    return build(&M::message_cs_Juedi_YaMenFIGHT, p);
}
BuiltRequest cs_Juedi_YaMenBUY_FIGHT_ADD(int type, std::int8_t index) {
    ArenaParams p;
    p.type = type;
    p.index = index;
    return build(&M::message_cs_Juedi_YaMenBUY_FIGHT_ADD, p);
}
BuiltRequest cs_Juedi_YaMenGET_SERVER_LOG(int type) {
    return bare(&M::message_cs_Juedi_YaMenGET_SERVER_LOG, type);
}
BuiltRequest cs_Juedi_YaMenGET_MY_Player_LOG(int type) {
    return bare(&M::message_cs_Juedi_YaMenGET_MY_Player_LOG, type);
}
BuiltRequest cs_Juedi_YaMenGET_TARGET_YAMEN(int type, std::int32_t targetServerId, std::int64_t targetPid) {
    ArenaParams p;
    p.type = type;
    p.targetServerId = targetServerId;
    p.targetPid = targetPid;
    return build(&M::message_cs_Juedi_YaMenGET_TARGET_YAMEN, p);
}
BuiltRequest cs_Juedi_YaMenONE_KEY_FIGHT(int type) {
    return bare(&M::message_cs_Juedi_YaMenONE_KEY_FIGHT, type);
}

GAME_REGISTER_MESSAGE(3101, "message_sc_Juedi_YaMenGET_INFO", serverYamenDecode::info,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3102, "message_sc_Juedi_YaMenmission", serverYamenDecode::mission,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3103, "message_sc_Juedi_YaMenFIGHT", serverYamenDecode::fight,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3104, "message_sc_Juedi_YaMenBUY_FIGHT_ADD", serverYamenDecode::buyFightAdd,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3106, "message_sc_Juedi_YaMenGET_SERVER_LOG", serverYamenDecode::serverLog,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3107, "message_sc_Juedi_YaMenGET_MY_Player_LOG", serverYamenDecode::myLog,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3108, "message_sc_Juedi_YaMenGET_TARGET_YAMEN", serverYamenDecode::target,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3109, "message_sc_Juedi_YaMenONE_KEY_FIGHT", serverYamenDecode::oneKey,
                      ProtocolManager::broadcast)

}  // namespace game
