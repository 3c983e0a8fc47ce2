#include "client/message/academy/academyMsgs.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/message/records/RecordRead.h"

namespace game {

p_hanlin_team p_hanlin_team_read(host::ByteBuffer& b) {
    p_hanlin_team r;
    r.teamID = b.ReadLong();
    r.name = b.ReadUTF();
    r.level = b.ReadInt();
    r.seconds = b.ReadLong();
    r.haveMember = recordRead::list<bool>(b, [](host::ByteBuffer& in) { return in.ReadBoolean(); });
    return r;
}

p_hanlin_member p_hanlin_member_read(host::ByteBuffer& b) {
    p_hanlin_member r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.head = b.ReadUTF();
    r.level = b.ReadInt();
    r.newFashionSid = b.ReadInt();
    r.exp = b.ReadInt();
    r.huangMaGuaTime = b.ReadLong();
    return r;
}

p_hanlin_log p_hanlin_log_read(host::ByteBuffer& b) {
    p_hanlin_log r;
    r.type = b.ReadByte();
    r.time = b.ReadLong();
    r.name = b.ReadUTF();
    r.name2 = b.ReadUTF();
    return r;
}

bool p_hanlin_team::visitFields(FieldVisitor& v) const {
    v("teamID", teamID);
    v("name", name);
    v("level", level);
    v("seconds", seconds);
    v.beginList("haveMember");
    for (const bool taken : haveMember) v.boolean("", taken);
    v.endList();
    return true;
}

bool p_hanlin_member::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("head", head);
    v("level", level);
    v("newFashionSid", newFashionSid);
    v("exp", exp);
    v("huangMaGuaTime", huangMaGuaTime);
    return true;
}

bool p_hanlin_log::visitFields(FieldVisitor& v) const {
    v("type", type);
    v("time", time);
    v("name", name);
    v("name2", name2);
    return true;
}

bool sc_hanlinGetList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("exp", exp);
    v("level", level);
    v("seconds", seconds);
    v("teamID", teamID);
    v("lost", lost);
    v("lostByPName", lostByPName);
    v("finish", finish);
    v("learnTime", learnTime);
    v("learnExp", learnExp);
    v("teams", teams);
    return true;
}

bool sc_hanlinGetTeam::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("seconds", seconds);
    v("menbers", menbers);
    v("logs", logs);
    return true;
}

bool sc_hanlinQuery::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("name", name);
    v("level", level);
    v("teamID", teamID);
    v("seconds", seconds);
    v("memberSize", memberSize);
    return true;
}

bool sc_hanlinSeize::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("type", type);
    return true;
}

bool sc_hanlinLevelUp::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("lv", lv);
    v("exp", exp);
    return true;
}

bool sc_broadcast_sendHanlinSeize::visitFields(FieldVisitor& v) const {
    v("status", status);
    v("name", name);
    return true;
}

void message_sc_broadcast_sendHanlinSeize_callBack(const sc_broadcast_sendHanlinSeize& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30030), push);
    if (push.status == 0)
        eventMgr->broadcastEvent(EventType::Broad_HanlinSeize, false,
                                 EventParams(std::vector<std::string>{push.name}));
    else
        eventMgr->broadcastEvent(EventType::Broad_HanlinReload, false);
}

namespace {

using M = AcademyRequestModules;

template <class Write>
BuiltRequest build(RequestModule M::*which, int type, Write&& write) {
    RequestModule& module = (*academyRequests).*which;
    int uniqueId = 0;
    write(beginRequest(module, type, uniqueId));
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest bare(RequestModule M::*which, int type) {
    return buildCommandRequest((*academyRequests).*which, type);
}

std::unique_ptr<MsgData> decodeList(host::ByteBuffer& b) {
    return recordRead::reply<sc_hanlinGetList>(b, [](sc_hanlinGetList& r, host::ByteBuffer& in) {
        r.exp = in.ReadInt();
        r.level = in.ReadInt();
        r.seconds = in.ReadLong();
        r.teamID = in.ReadLong();
        r.lost = in.ReadBoolean();
        r.lostByPName = in.ReadUTF();
        r.finish = in.ReadBoolean();
        r.learnTime = in.ReadInt();
        r.learnExp = in.ReadInt();
        r.teams = recordRead::list<p_hanlin_team>(in, p_hanlin_team_read);
    });
}

std::unique_ptr<MsgData> decodeTeam(host::ByteBuffer& b) {
    return recordRead::reply<sc_hanlinGetTeam>(b, [](sc_hanlinGetTeam& r, host::ByteBuffer& in) {
        r.seconds = in.ReadLong();
        r.menbers = recordRead::list<p_hanlin_member>(in, p_hanlin_member_read);
        r.logs = recordRead::list<p_hanlin_log>(in, p_hanlin_log_read);
    });
}

std::unique_ptr<MsgData> decodeQuery(host::ByteBuffer& b) {
    return recordRead::reply<sc_hanlinQuery>(b, [](sc_hanlinQuery& r, host::ByteBuffer& in) {
        r.name = in.ReadUTF();
        r.level = in.ReadInt();
        r.teamID = in.ReadLong();
        r.seconds = in.ReadLong();
        r.memberSize = in.ReadByte();
    });
}

std::unique_ptr<MsgData> decodeSeize(host::ByteBuffer& b) {
    return recordRead::reply<sc_hanlinSeize>(
        b, [](sc_hanlinSeize& r, host::ByteBuffer& in) { r.type = in.ReadByte(); });
}

std::unique_ptr<MsgData> decodeLevelUp(host::ByteBuffer& b) {
    return recordRead::reply<sc_hanlinLevelUp>(b, [](sc_hanlinLevelUp& r, host::ByteBuffer& in) {
        r.lv = in.ReadInt();
        r.exp = in.ReadInt();
    });
}

std::unique_ptr<MsgData> decodeProtect(host::ByteBuffer& b) {
    return recordRead::reply<MsgData>(b, [](MsgData&, host::ByteBuffer&) {});
}

std::unique_ptr<MsgData> decodeSeizePush(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_sendHanlinSeize>();
    r->status = b.ReadByte();
    r->name = b.ReadUTF();
    return r;
}

}  // namespace

BuiltRequest cs_hanlinGetList(int type) {
    return bare(&M::message_cs_hanlinGetList, type);
}
BuiltRequest cs_hanlinGetTeam(int type, std::int64_t teamID) {
    return build(&M::message_cs_hanlinGetTeam, type, [&](host::ByteBuffer& b) { b.WriteLong(teamID); });
}
BuiltRequest cs_hanlinCreate(int type) {
    return bare(&M::message_cs_hanlinCreate, type);
}
BuiltRequest cs_hanlinQuery(int type, std::int64_t teamID) {
    return build(&M::message_cs_hanlinQuery, type, [&](host::ByteBuffer& b) { b.WriteLong(teamID); });
}
BuiltRequest cs_hanlinSeize(int type, std::int64_t teamID, std::int8_t position) {
    return build(&M::message_cs_hanlinSeize, type, [&](host::ByteBuffer& b) {
        b.WriteLong(teamID);
        b.WriteByte(position);
    });
}
BuiltRequest cs_hanlinLevelUp(int type) {
    return bare(&M::message_cs_hanlinLevelUp, type);
}
BuiltRequest cs_hanlinHMG(int type) {
    return bare(&M::message_cs_hanlinHMG, type);
}

GAME_REGISTER_MESSAGE(2201, "message_sc_hanlinGetList", decodeList, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2202, "message_sc_hanlinGetTeam", decodeTeam, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2203, "message_sc_hanlinCreate", decodeTeam, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2204, "message_sc_hanlinQuery", decodeQuery, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2205, "message_sc_hanlinSeize", decodeSeize, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2206, "message_sc_hanlinLevelUp", decodeLevelUp, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2207, "message_sc_hanlinHMG", decodeProtect, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30030, "message_sc_broadcast_sendHanlinSeize", decodeSeizePush,
                      [](int, const MsgData& d) {
                          if (const auto* push = msgAs<sc_broadcast_sendHanlinSeize>(d))
                              message_sc_broadcast_sendHanlinSeize_callBack(*push);
                      })

}  // namespace game
