#include "client/message/qingjia/qingjiaMsgs.h"

#include "client/common/gameTools.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

namespace game {

p_qingjia_mail p_qingjia_mail_read(host::ByteBuffer& b) {
    p_qingjia_mail r;
    r.senderID = b.ReadLong();
    r.recieverID = b.ReadLong();
    r.mailID = b.ReadLong();
    r.content = b.ReadUTF();
    r.time = b.ReadInt();
    r.read = b.ReadBoolean();
    r.reply = b.ReadBoolean();
    return r;
}

p_qingjia_studyhistory p_qingjia_studyhistory_read(host::ByteBuffer& b) {
    p_qingjia_studyhistory r;
    r.fathername = b.ReadUTF();
    r.childname = b.ReadUTF();
    r.wifename = b.ReadUTF();
    r.isagree = b.ReadShort();
    r.addpower = b.ReadLong();
    r.afterpower = b.ReadLong();
    return r;
}

p_qingjia p_qingjia_read(host::ByteBuffer& b) {
    p_qingjia r;
    r.playerID = b.ReadLong();
    r.playerName = b.ReadUTF();
    r.allianceName = b.ReadUTF();
    r.power = b.ReadLong();
    r.friendships = b.ReadInt();
    r.ignore = b.ReadBoolean();
    r.childID = b.ReadLong();
    r.time = b.ReadInt();
    r.relativetime = b.ReadInt();
    r.head = b.ReadUTF();
    r.level = b.ReadInt();
    r.newFashionSid = b.ReadInt();
    r.mails = recordRead::list<p_qingjia_mail>(b, p_qingjia_mail_read);
    r.histores = recordRead::list<p_qingjia_studyhistory>(b, p_qingjia_studyhistory_read);
    return r;
}

p_qingjia_access p_qingjia_access_read(host::ByteBuffer& b) {
    p_qingjia_access r;
    r.fatherID = b.ReadLong();
    r.fatherName = b.ReadUTF();
    r.childID = b.ReadLong();
    r.childLevel = b.ReadInt();
    r.aptitude = b.ReadInt();
    r.childName = b.ReadUTF();
    r.childHead = b.ReadUTF();
    r.childAttribute = b.ReadLong();
    return r;
}

p_children_study_count p_children_study_count_read(host::ByteBuffer& b) {
    p_children_study_count r;
    r.childid = b.ReadLong();
    r.count = b.ReadShort();
    return r;
}

bool p_qingjia_mail::visitFields(FieldVisitor& v) const {
    v("senderID", senderID);
    v("recieverID", recieverID);
    v("mailID", mailID);
    v("content", content);
    v("time", time);
    v("read", read);
    v("reply", reply);
    return true;
}
bool p_qingjia_studyhistory::visitFields(FieldVisitor& v) const {
    v("fathername", fathername);
    v("childname", childname);
    v("wifename", wifename);
    v("isagree", isagree);
    v("addpower", addpower);
    v("afterpower", afterpower);
    return true;
}
bool p_qingjia::visitFields(FieldVisitor& v) const {
    v("playerID", playerID);
    v("playerName", playerName);
    v("allianceName", allianceName);
    v("power", power);
    v("friendships", friendships);
    v("ignore", ignore);
    v("childID", childID);
    v("time", time);
    v("relativetime", relativetime);
    v("head", head);
    v("level", level);
    v("newFashionSid", newFashionSid);
    v("mails", mails);
    v("histores", histores);
    return true;
}
bool p_qingjia_access::visitFields(FieldVisitor& v) const {
    v("fatherID", fatherID);
    v("fatherName", fatherName);
    v("childID", childID);
    v("childLevel", childLevel);
    v("aptitude", aptitude);
    v("childName", childName);
    v("childHead", childHead);
    v("childAttribute", childAttribute);
    return true;
}
bool p_children_study_count::visitFields(FieldVisitor& v) const {
    v("childid", childid);
    v("count", count);
    return true;
}

// A reply's fields follow its result only when the result is 0.
#define GAME_QINGJIA_REPLY_FIELDS(Type, ...)        \
    bool Type::visitFields(FieldVisitor& v) const { \
        v("result", result);                        \
        if (result != 0) return true;               \
        __VA_ARGS__;                                \
        return true;                                \
    }
GAME_QINGJIA_REPLY_FIELDS(sc_QingjiaList, v("qingjias", qingjias))
GAME_QINGJIA_REPLY_FIELDS(sc_QingjiaBare, )
GAME_QINGJIA_REPLY_FIELDS(sc_QingjiaCarefor, v("attribute_addition", attribute_addition);
                          v("attribute_current", attribute_current))
GAME_QINGJIA_REPLY_FIELDS(sc_QingjiaChildrenStatus, v("childrenID_studying", childrenID_studying);
                          v("childrenID_studied", childrenID_studied);
                          v("childrenID_studycount", childrenID_studycount))
GAME_QINGJIA_REPLY_FIELDS(sc_QingjiaCareforStatus, v("wifesID", wifesID))
GAME_QINGJIA_REPLY_FIELDS(sc_QingjiaAccess, v("applies", applies))
#undef GAME_QINGJIA_REPLY_FIELDS

bool sc_broadcast_Qingjia::visitFields(FieldVisitor&) const {
    return true;
}
bool sc_broadcast_QingjiaAgreeStudyOrNot::visitFields(FieldVisitor& v) const {
    v("isagree", isagree);
    v("childname", childname);
    v("wifename", wifename);
    v("addpower", addpower);
    return true;
}

namespace {

std::unique_ptr<MsgData> decodeList(host::ByteBuffer& b) {
    return recordRead::reply<sc_QingjiaList>(b, [](sc_QingjiaList& r, host::ByteBuffer& in) {
        r.qingjias = recordRead::list<p_qingjia>(in, p_qingjia_read);
    });
}
std::unique_ptr<MsgData> decodeBare(host::ByteBuffer& b) {
    return recordRead::reply<sc_QingjiaBare>(b, [](sc_QingjiaBare&, host::ByteBuffer&) {});
}
std::unique_ptr<MsgData> decodeCarefor(host::ByteBuffer& b) {
    return recordRead::reply<sc_QingjiaCarefor>(b, [](sc_QingjiaCarefor& r, host::ByteBuffer& in) {
        r.attribute_addition = in.ReadLong();
        r.attribute_current = in.ReadLong();
    });
}
std::unique_ptr<MsgData> decodeChildrenStatus(host::ByteBuffer& b) {
    return recordRead::reply<sc_QingjiaChildrenStatus>(b, [](sc_QingjiaChildrenStatus& r,
                                                             host::ByteBuffer& in) {
        r.childrenID_studying = recordRead::longs(in);
        r.childrenID_studied = recordRead::longs(in);
        r.childrenID_studycount = recordRead::list<p_children_study_count>(in, p_children_study_count_read);
    });
}
std::unique_ptr<MsgData> decodeCareforStatus(host::ByteBuffer& b) {
    return recordRead::reply<sc_QingjiaCareforStatus>(
        b, [](sc_QingjiaCareforStatus& r, host::ByteBuffer& in) { r.wifesID = recordRead::ints(in); });
}
std::unique_ptr<MsgData> decodeAccess(host::ByteBuffer& b) {
    return recordRead::reply<sc_QingjiaAccess>(b, [](sc_QingjiaAccess& r, host::ByteBuffer& in) {
        r.applies = recordRead::list<p_qingjia_access>(in, p_qingjia_access_read);
    });
}
std::unique_ptr<MsgData> decodeEmptyPush(host::ByteBuffer&) {
    return std::make_unique<sc_broadcast_Qingjia>();
}
std::unique_ptr<MsgData> decodeAgreePush(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_QingjiaAgreeStudyOrNot>();
    r->isagree = b.ReadBoolean();
    r->childname = b.ReadUTF();
    r->wifename = b.ReadUTF();
    r->addpower = b.ReadLong();
    return r;
}

using M = QingjiaRequestModules;

// The request with the given 64-bit fields after its command type.
BuiltRequest withLongs(RequestModule M::*which, int type, std::initializer_list<std::int64_t> fields) {
    RequestModule& module = (*qingjiaRequests).*which;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    for (std::int64_t f : fields) b.WriteLong(f);
    return BuiltRequest{&module, uniqueId};
}

void reloadList() {
    if (qingjiaPushHooks->reloadQingjias) qingjiaPushHooks->reloadQingjias();
}
void reloadListAndApplies() {
    reloadList();
    if (qingjiaPushHooks->reloadApplies) qingjiaPushHooks->reloadApplies();
}

template <class Push, void (*Handler)(const Push&)>
void deliver(int, const MsgData& d) {
    if (const auto* push = msgAs<Push>(d)) Handler(*push);
}

}  // namespace

void message_sc_broadcast_QingjiaCreate_callBack(const sc_broadcast_Qingjia& push) {
    gameTools::printMsg("广播消息 : 30043", push);
    reloadList();
}
void message_sc_broadcast_QingjiaMail_callBack(const sc_broadcast_Qingjia& push) {
    gameTools::printMsg("广播消息 : 30044", push);
    reloadList();
}
// The answer itself is replayed later from the in-law's history.
void message_sc_broadcast_QingjiaAgreeStudyOrNot_callBack(const sc_broadcast_QingjiaAgreeStudyOrNot& push) {
    gameTools::printMsg("广播消息 : 30045", push);
    reloadListAndApplies();
}
void message_sc_broadcast_QingjiaStudy_callBack(const sc_broadcast_Qingjia& push) {
    gameTools::printMsg("广播消息 : 30048", push);
    reloadListAndApplies();
}

BuiltRequest cs_QingjiaList(int type) {
    return buildCommandRequest(qingjiaRequests->message_cs_QingjiaList, type);
}
BuiltRequest cs_QingjiaMail(int type, std::int64_t playerID, const std::string& content,
                            std::int64_t replyID) {
    RequestModule& module = qingjiaRequests->message_cs_QingjiaMail;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteLong(playerID);
    b.WriteUTF(content);
    // A text the wire cannot carry would go out as an empty letter: nothing is sent instead.
    if (b.failed()) return {};
    b.WriteLong(replyID);
    return BuiltRequest{&module, uniqueId};
}
BuiltRequest cs_QingjiaIgnore(int type, std::int64_t playerID, bool ignore) {
    RequestModule& module = qingjiaRequests->message_cs_QingjiaIgnore;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteLong(playerID);
    b.WriteBoolean(ignore);
    return BuiltRequest{&module, uniqueId};
}
BuiltRequest cs_QingjiaStudy(int type, std::int64_t playerID, std::int64_t childID) {
    return withLongs(&M::message_cs_QingjiaStudy, type, {playerID, childID});
}
BuiltRequest cs_QingjiaBack(int type, std::int64_t playerID, std::int64_t childID) {
    return withLongs(&M::message_cs_QingjiaBack, type, {playerID, childID});
}
BuiltRequest cs_QingjiaCarefor(int type, std::int64_t playerID, std::int64_t childID, std::int32_t wifeID) {
    RequestModule& module = qingjiaRequests->message_cs_QingjiaCarefor;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteLong(playerID);
    b.WriteLong(childID);
    b.WriteInt(wifeID);
    return BuiltRequest{&module, uniqueId};
}
BuiltRequest cs_QingjiaCareforReject(int type, std::int64_t playerID, std::int64_t childID) {
    return withLongs(&M::message_cs_QingjiaCareforReject, type, {playerID, childID});
}
BuiltRequest cs_QingjiaCareforRejectAll(int type) {
    return buildCommandRequest(qingjiaRequests->message_cs_QingjiaCareforRejectAll, type);
}
BuiltRequest cs_QingjiaChildrenStatus(int type) {
    return buildCommandRequest(qingjiaRequests->message_cs_QingjiaChildrenStatus, type);
}
BuiltRequest cs_QingjiaCareforStatus(int type) {
    return buildCommandRequest(qingjiaRequests->message_cs_QingjiaCareforStatus, type);
}
BuiltRequest cs_QingjiaAccess(int type) {
    return buildCommandRequest(qingjiaRequests->message_cs_QingjiaAccess, type);
}
BuiltRequest cs_QingjiaMailRead(int type, std::int64_t mailid) {
    return withLongs(&M::message_cs_QingjiaMailRead, type, {mailid});
}
BuiltRequest cs_QingjiaStudyHistoryRead(int type, std::int64_t playerid) {
    return withLongs(&M::message_cs_QingjiaStudyHistoryRead, type, {playerid});
}

GAME_REGISTER_MESSAGE(2501, "message_sc_QingjiaList", decodeList, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2502, "message_sc_QingjiaMail", decodeBare, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2503, "message_sc_QingjiaIgnore", decodeBare, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2504, "message_sc_QingjiaStudy", decodeBare, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2505, "message_sc_QingjiaBack", decodeBare, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2506, "message_sc_QingjiaCarefor", decodeCarefor, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2507, "message_sc_QingjiaCareforReject", decodeBare, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2508, "message_sc_QingjiaCareforRejectAll", decodeBare, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2509, "message_sc_QingjiaChildrenStatus", decodeChildrenStatus,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2511, "message_sc_QingjiaCareforStatus", decodeCareforStatus,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2512, "message_sc_QingjiaAccess", decodeAccess, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2513, "message_sc_QingjiaMailRead", decodeBare, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2514, "message_sc_QingjiaStudyHistoryRead", decodeBare, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30043, "message_sc_broadcast_QingjiaCreate", decodeEmptyPush,
                      (deliver<sc_broadcast_Qingjia, message_sc_broadcast_QingjiaCreate_callBack>))
GAME_REGISTER_MESSAGE(30044, "message_sc_broadcast_QingjiaMail", decodeEmptyPush,
                      (deliver<sc_broadcast_Qingjia, message_sc_broadcast_QingjiaMail_callBack>))
GAME_REGISTER_MESSAGE(
    30045, "message_sc_broadcast_QingjiaAgreeStudyOrNot", decodeAgreePush,
    (deliver<sc_broadcast_QingjiaAgreeStudyOrNot, message_sc_broadcast_QingjiaAgreeStudyOrNot_callBack>))
GAME_REGISTER_MESSAGE(30048, "message_sc_broadcast_QingjiaStudy", decodeEmptyPush,
                      (deliver<sc_broadcast_Qingjia, message_sc_broadcast_QingjiaStudy_callBack>))

}  // namespace game
