#include "client/message/marriage/marriageMsgs.h"

#include "client/common/gameTools.h"
#include "client/gameData/children/childrenData.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

namespace game {

p_marriageinfo p_marriageinfo_read(host::ByteBuffer& b) {
    p_marriageinfo r;
    r.requestchildrenId = b.ReadLong();
    r.requestchildrenName = b.ReadUTF();
    r.requestchildrenIdentity = b.ReadShort();
    r.requestchildrenSex = b.ReadShort();
    r.requestchildrenBsx = b.ReadUTF();
    r.requestchildrenAttr = b.ReadLong();
    r.requestplayerName = b.ReadUTF();
    return r;
}

bool p_marriageinfo::visitFields(FieldVisitor& v) const {
    v("requestchildrenId", requestchildrenId);
    v("requestchildrenName", requestchildrenName);
    v("requestchildrenIdentity", requestchildrenIdentity);
    v("requestchildrenSex", requestchildrenSex);
    v("requestchildrenBsx", requestchildrenBsx);
    v("requestchildrenAttr", requestchildrenAttr);
    v("requestplayerName", requestplayerName);
    return true;
}

// A reply's fields follow its result only when the result is 0.
#define GAME_MARRIAGE_REPLY_FIELDS(Type, ...)       \
    bool Type::visitFields(FieldVisitor& v) const { \
        v("result", result);                        \
        if (result != 0) return true;               \
        __VA_ARGS__;                                \
        return true;                                \
    }

GAME_MARRIAGE_REPLY_FIELDS(sc_marriage_requestMyList, v("infolist", infolist))
GAME_MARRIAGE_REPLY_FIELDS(sc_marriage_requestAllList, v("infolist", infolist))
GAME_MARRIAGE_REPLY_FIELDS(sc_marriage_requestRefuse, )
GAME_MARRIAGE_REPLY_FIELDS(sc_marriage_requestAgree, v("award", award))
GAME_MARRIAGE_REPLY_FIELDS(sc_marriage_requestRefuseAll, )
GAME_MARRIAGE_REPLY_FIELDS(sc_marriage_setrequest, v("mychild", mychild))
GAME_MARRIAGE_REPLY_FIELDS(sc_marriage_getgifeback, )
GAME_MARRIAGE_REPLY_FIELDS(sc_marriage_requestcancel, v("award", award))
#undef GAME_MARRIAGE_REPLY_FIELDS

bool sc_broadcast_resetMarriagestate::visitFields(FieldVisitor& v) const {
    v("child", child);
    return true;
}

namespace {

std::vector<p_marriageinfo> readInfoList(host::ByteBuffer& in) {
    return recordRead::list<p_marriageinfo>(in, p_marriageinfo_read);
}

std::unique_ptr<MsgData> decodeRequestMyList(host::ByteBuffer& b) {
    return recordRead::reply<sc_marriage_requestMyList>(
        b, [](sc_marriage_requestMyList& r, host::ByteBuffer& in) { r.infolist = readInfoList(in); });
}
std::unique_ptr<MsgData> decodeRequestAllList(host::ByteBuffer& b) {
    return recordRead::reply<sc_marriage_requestAllList>(
        b, [](sc_marriage_requestAllList& r, host::ByteBuffer& in) { r.infolist = readInfoList(in); });
}
template <class Reply>
std::unique_ptr<MsgData> decodeBare(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply&, host::ByteBuffer&) {});
}
template <class Reply>
std::unique_ptr<MsgData> decodeAward(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) { wire::readInto(in, r.award); });
}
std::unique_ptr<MsgData> decodeSetrequest(host::ByteBuffer& b) {
    return recordRead::reply<sc_marriage_setrequest>(b, [](sc_marriage_setrequest& r, host::ByteBuffer& in) {
        r.mychild = recordRead::list<p_children>(in, p_children_read);
    });
}
std::unique_ptr<MsgData> decodeMarriagePush(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_resetMarriagestate>();
    r->child = p_children_read(b);
    return r;
}

BuiltRequest withChild(RequestModule MarriageRequestModules::*which, int type, std::int64_t id) {
    RequestModule& module = (*marriageRequests).*which;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteLong(id);
    return BuiltRequest{&module, uniqueId};
}

}  // namespace

using M = MarriageRequestModules;

BuiltRequest cs_marriage_requestAllList(int type, std::int64_t childid) {
    return withChild(&M::message_cs_marriage_requestAllList, type, childid);
}
BuiltRequest cs_marriage_requestRefuse(int type, std::int64_t childid) {
    return withChild(&M::message_cs_marriage_requestRefuse, type, childid);
}
BuiltRequest cs_marriage_requestAgree(int type, std::int16_t mtype, std::int64_t mychildid,
                                      std::int64_t otherchildid) {
    RequestModule& module = marriageRequests->message_cs_marriage_requestAgree;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteShort(mtype);
    b.WriteLong(mychildid);
    b.WriteLong(otherchildid);
    return BuiltRequest{&module, uniqueId};
}
BuiltRequest cs_marriage_requestRefuseAll(int type) {
    return buildCommandRequest(marriageRequests->message_cs_marriage_requestRefuseAll, type);
}
BuiltRequest cs_marriage_setrequest(int type, std::int64_t mychildid, std::int64_t otherid,
                                    std::int16_t itemorgold) {
    RequestModule& module = marriageRequests->message_cs_marriage_setrequest;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteLong(mychildid);
    b.WriteLong(otherid);
    b.WriteShort(itemorgold);
    return BuiltRequest{&module, uniqueId};
}
BuiltRequest cs_marriage_getgifeback(int type, std::int64_t mychildid) {
    return withChild(&M::message_cs_marriage_getgifeback, type, mychildid);
}
BuiltRequest cs_marriage_requestcancel(int type, std::int64_t mychildid) {
    return withChild(&M::message_cs_marriage_requestcancel, type, mychildid);
}

void message_sc_broadcast_resetMarriagestate_callBack(const sc_broadcast_resetMarriagestate& push) {
    gameTools::printMsg("广播消息 : 30027", push);
    childrenData->refreshMarriageState(push.child);
}

GAME_REGISTER_MESSAGE(1101, "message_sc_marriage_requestMyList", decodeRequestMyList,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1102, "message_sc_marriage_requestAllList", decodeRequestAllList,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1103, "message_sc_marriage_requestRefuse", decodeBare<sc_marriage_requestRefuse>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1104, "message_sc_marriage_requestAgree", decodeAward<sc_marriage_requestAgree>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1105, "message_sc_marriage_requestRefuseAll", decodeBare<sc_marriage_requestRefuseAll>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1106, "message_sc_marriage_setrequest", decodeSetrequest, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1108, "message_sc_marriage_getgifeback", decodeBare<sc_marriage_getgifeback>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1109, "message_sc_marriage_requestcancel", decodeAward<sc_marriage_requestcancel>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30027, "message_sc_broadcast_resetMarriagestate", decodeMarriagePush,
                      [](int, const MsgData& d) {
                          if (const auto* push = msgAs<sc_broadcast_resetMarriagestate>(d))
                              message_sc_broadcast_resetMarriagestate_callBack(*push);
                      })

}  // namespace game
