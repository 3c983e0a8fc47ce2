#include "client/message/profile/profileMsgs.h"

#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

namespace {

std::unique_ptr<MsgData> decodeLevelUp(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_governmentLV_UP>();
    r->result = b.ReadShort();
    if (r->result == 0)
        r->levelDirectWelfare = recordRead::list<p_levelDirectWelfare>(b, p_levelDirectWelfare_read);
    return r;
}

std::unique_ptr<MsgData> decodePlayerCard(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_Activity_ServerServerPlayerGet>();
    r->result = b.ReadShort();
    if (r->result != 0) return r;
    r->id = b.ReadLong();
    r->serverid = b.ReadInt();
    r->areaid = b.ReadInt();
    r->name = b.ReadUTF();
    r->head = b.ReadUTF();
    r->power = b.ReadLong();
    r->fight = b.ReadLong();
    r->intelligence = b.ReadLong();
    r->charm = b.ReadLong();
    r->politics = b.ReadLong();
    r->intimacy = b.ReadLong();
    r->exp = b.ReadLong();
    r->level = b.ReadInt();
    r->viplevel = b.ReadInt();
    r->alcname = b.ReadUTF();
    r->guanqia = b.ReadInt();
    r->newfashionsid = b.ReadInt();
    r->allpalacesid = b.ReadUTF();
    return r;
}

std::unique_ptr<MsgData> decodeReport(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_REPORT>();
    r->result = b.ReadShort();
    return r;
}

}  // namespace

BuiltRequest cs_governmentLV_UP(int commandType) {
    RequestModule& module = profileRequests->message_cs_governmentLV_UP;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_Activity_ServerServerPlayerGet(int commandType, std::int64_t playerId,
                                               std::int32_t serverId) {
    RequestModule& module = profileRequests->message_cs_Activity_ServerServerPlayerGet;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteLong(playerId);
    b.WriteInt(serverId);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_REPORT(int commandType, std::int64_t targetPid, std::string_view targetPname,
                       std::int32_t serverid, std::string_view desc) {
    RequestModule& module = profileRequests->message_cs_REPORT;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteLong(targetPid);
    b.WriteUTF(targetPname);
    b.WriteInt(serverid);
    b.WriteUTF(desc);
    return BuiltRequest{&module, uniqueId};
}

bool sc_governmentLV_UP::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("levelDirectWelfare", levelDirectWelfare);
    return true;
}

bool sc_Activity_ServerServerPlayerGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("id", id);
    v("serverid", serverid);
    v("areaid", areaid);
    v("name", name);
    v("head", head);
    v("power", power);
    v("fight", fight);
    v("intelligence", intelligence);
    v("charm", charm);
    v("politics", politics);
    v("intimacy", intimacy);
    v("exp", exp);
    v("level", level);
    v("viplevel", viplevel);
    v("alcname", alcname);
    v("guanqia", guanqia);
    v("newfashionsid", newfashionsid);
    v("allpalacesid", allpalacesid);
    return true;
}

GAME_REGISTER_MESSAGE(7001, "message_sc_governmentLV_UP", decodeLevelUp, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1847, "message_sc_Activity_ServerServerPlayerGet", decodePlayerCard,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7204, "message_sc_REPORT", decodeReport, ProtocolManager::broadcast)

}  // namespace game
