#include "client/message/children/childrenMsgs.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/gameData/children/childrenData.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

p_children_energycd p_children_energycd_read(host::ByteBuffer& b) {
    p_children_energycd r;
    r.sid = b.ReadLong();
    r.nowEnergy = b.ReadInt();
    r.cd = b.ReadInt();
    return r;
}

p_children_train p_children_train_read(host::ByteBuffer& b) {
    p_children_train r;
    r.sid = b.ReadLong();
    r.addLevel = b.ReadInt();
    r.addExp = b.ReadInt();
    r.nowEnergy = b.ReadInt();
    r.energycd = b.ReadInt();
    return r;
}

p_children_energy p_children_energy_read(host::ByteBuffer& b) {
    p_children_energy r;
    r.sid = b.ReadLong();
    r.nowEnergy = b.ReadInt();
    return r;
}

p_children_marriage p_children_marriage_read(host::ByteBuffer& b) {
    p_children_marriage r;
    r.id = b.ReadLong();
    r.marriagestate = b.ReadShort();
    r.requestid = b.ReadLong();
    r.requestname = b.ReadUTF();
    r.requestcountdown = b.ReadInt();
    r.marriagename = b.ReadUTF();
    r.marriagebsx = b.ReadUTF();
    r.marriagefathername = b.ReadUTF();
    r.marriageattr = b.ReadLong();
    return r;
}

bool p_children_energycd::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("nowEnergy", nowEnergy);
    v("cd", cd);
    return true;
}

bool p_children_train::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("addLevel", addLevel);
    v("addExp", addExp);
    v("nowEnergy", nowEnergy);
    v("energycd", energycd);
    return true;
}

bool p_children_energy::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("nowEnergy", nowEnergy);
    return true;
}

bool p_children_marriage::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("marriagestate", marriagestate);
    v("requestid", requestid);
    v("requestname", requestname);
    v("requestcountdown", requestcountdown);
    v("marriagename", marriagename);
    v("marriagebsx", marriagebsx);
    v("marriagefathername", marriagefathername);
    v("marriageattr", marriageattr);
    return true;
}

// A reply's fields follow its result only when the result is 0.
#define GAME_CHILDREN_REPLY_FIELDS(Type, ...)       \
    bool Type::visitFields(FieldVisitor& v) const { \
        v("result", result);                        \
        if (result != 0) return true;               \
        __VA_ARGS__;                                \
        return true;                                \
    }

GAME_CHILDREN_REPLY_FIELDS(sc_Children_SetName, v("sid", sid); v("name", name))
GAME_CHILDREN_REPLY_FIELDS(sc_Children_Train, v("sid", sid); v("addLevel", addLevel); v("addExp", addExp))
GAME_CHILDREN_REPLY_FIELDS(sc_Children_Recovery, v("sid", sid))
GAME_CHILDREN_REPLY_FIELDS(sc_Children_Keju, v("sid", sid); v("identity", identity))
GAME_CHILDREN_REPLY_FIELDS(sc_Children_buypos, v("count", count))
GAME_CHILDREN_REPLY_FIELDS(sc_Children_allRecovery, v("list", list))
GAME_CHILDREN_REPLY_FIELDS(sc_Children_allTrain, v("children", children))
GAME_CHILDREN_REPLY_FIELDS(sc_Children_allEnergy, v("energy", energy))
GAME_CHILDREN_REPLY_FIELDS(sc_Children_all_Marriage, v("mlist", mlist))
#undef GAME_CHILDREN_REPLY_FIELDS

bool sc_broadcast_resetChildAttr::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("fight", fight);
    v("intelligence", intelligence);
    v("politics", politics);
    v("charm", charm);
    return true;
}

namespace {

std::unique_ptr<MsgData> decodeSetName(host::ByteBuffer& b) {
    return recordRead::reply<sc_Children_SetName>(b, [](sc_Children_SetName& r, host::ByteBuffer& in) {
        r.sid = in.ReadLong();
        r.name = in.ReadUTF();
    });
}

std::unique_ptr<MsgData> decodeTrain(host::ByteBuffer& b) {
    return recordRead::reply<sc_Children_Train>(b, [](sc_Children_Train& r, host::ByteBuffer& in) {
        r.sid = in.ReadLong();
        r.addLevel = in.ReadInt();
        r.addExp = in.ReadInt();
    });
}

std::unique_ptr<MsgData> decodeRecovery(host::ByteBuffer& b) {
    return recordRead::reply<sc_Children_Recovery>(
        b, [](sc_Children_Recovery& r, host::ByteBuffer& in) { r.sid = in.ReadLong(); });
}

std::unique_ptr<MsgData> decodeKeju(host::ByteBuffer& b) {
    return recordRead::reply<sc_Children_Keju>(b, [](sc_Children_Keju& r, host::ByteBuffer& in) {
        r.sid = in.ReadLong();
        r.identity = in.ReadShort();
    });
}

std::unique_ptr<MsgData> decodeBuypos(host::ByteBuffer& b) {
    return recordRead::reply<sc_Children_buypos>(
        b, [](sc_Children_buypos& r, host::ByteBuffer& in) { r.count = in.ReadShort(); });
}

std::vector<p_children_energycd> readEnergyList(host::ByteBuffer& in) {
    return recordRead::list<p_children_energycd>(in, p_children_energycd_read);
}

std::unique_ptr<MsgData> decodeAllRecovery(host::ByteBuffer& b) {
    return recordRead::reply<sc_Children_allRecovery>(
        b, [](sc_Children_allRecovery& r, host::ByteBuffer& in) { r.list = readEnergyList(in); });
}

std::unique_ptr<MsgData> decodeAllTrain(host::ByteBuffer& b) {
    return recordRead::reply<sc_Children_allTrain>(b, [](sc_Children_allTrain& r, host::ByteBuffer& in) {
        r.children = recordRead::list<p_children_train>(in, p_children_train_read);
    });
}

std::unique_ptr<MsgData> decodeAllEnergy(host::ByteBuffer& b) {
    return recordRead::reply<sc_Children_allEnergy>(
        b, [](sc_Children_allEnergy& r, host::ByteBuffer& in) { r.energy = readEnergyList(in); });
}

std::unique_ptr<MsgData> decodeAllMarriage(host::ByteBuffer& b) {
    return recordRead::reply<sc_Children_all_Marriage>(
        b, [](sc_Children_all_Marriage& r, host::ByteBuffer& in) {
            r.mlist = recordRead::list<p_children_marriage>(in, p_children_marriage_read);
        });
}

std::unique_ptr<MsgData> decodeAttrPush(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_resetChildAttr>();
    r->id = b.ReadLong();
    r->fight = b.ReadLong();
    r->intelligence = b.ReadLong();
    r->politics = b.ReadLong();
    r->charm = b.ReadLong();
    return r;
}

BuiltRequest withChild(RequestModule ChildrenRequestModules::*which, int type, std::int64_t sid) {
    RequestModule& module = (*childrenRequests).*which;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteLong(sid);
    return BuiltRequest{&module, uniqueId};
}

}  // namespace

using M = ChildrenRequestModules;

BuiltRequest cs_Children_SetName(int type, std::int64_t sid, const std::string& name) {
    RequestModule& module = childrenRequests->message_cs_Children_SetName;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteLong(sid);
    b.WriteUTF(name);
    return BuiltRequest{&module, uniqueId};
}
BuiltRequest cs_Children_Train(int type, std::int64_t sid) {
    return withChild(&M::message_cs_Children_Train, type, sid);
}
BuiltRequest cs_Children_Recovery(int type, std::int64_t sid) {
    return withChild(&M::message_cs_Children_Recovery, type, sid);
}
BuiltRequest cs_Children_Keju(int type, std::int64_t sid) {
    return withChild(&M::message_cs_Children_Keju, type, sid);
}
BuiltRequest cs_Children_buypos(int type) {
    return buildCommandRequest(childrenRequests->message_cs_Children_buypos, type);
}
BuiltRequest cs_Children_allRecovery(int type) {
    return buildCommandRequest(childrenRequests->message_cs_Children_allRecovery, type);
}
BuiltRequest cs_Children_allTrain(int type) {
    return buildCommandRequest(childrenRequests->message_cs_Children_allTrain, type);
}
BuiltRequest cs_Children_allEnergy(int type) {
    return buildCommandRequest(childrenRequests->message_cs_Children_allEnergy, type);
}
BuiltRequest cs_Children_all_Marriage(int type) {
    return buildCommandRequest(childrenRequests->message_cs_Children_all_Marriage, type);
}

void message_sc_broadcast_resetChildAttr_callBack(const sc_broadcast_resetChildAttr& push) {
    gameTools::printMsg("子嗣属性改变消息 : 30022", push);
    eventMgr->broadcastEvent(EventType::Child_Attr_Change, false, EventParams{push});
    childrenData->setChildData(push);
}

GAME_REGISTER_MESSAGE(5001, "message_sc_Children_SetName", decodeSetName, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5002, "message_sc_Children_Train", decodeTrain, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5003, "message_sc_Children_Recovery", decodeRecovery, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5004, "message_sc_Children_Keju", decodeKeju, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5005, "message_sc_Children_buypos", decodeBuypos, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5006, "message_sc_Children_allRecovery", decodeAllRecovery, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5007, "message_sc_Children_allTrain", decodeAllTrain, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5008, "message_sc_Children_allEnergy", decodeAllEnergy, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(5009, "message_sc_Children_all_Marriage", decodeAllMarriage, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30022, "message_sc_broadcast_resetChildAttr", decodeAttrPush,
                      [](int, const MsgData& d) {
                          if (const auto* push = msgAs<sc_broadcast_resetChildAttr>(d))
                              message_sc_broadcast_resetChildAttr_callBack(*push);
                      })

}  // namespace game
