#include "client/message/school/schoolMsgs.h"

#include "client/message/menke/resultOnly.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

p_student p_student_read(host::ByteBuffer& b) {
    p_student r;
    r.sid = b.ReadShort();
    r.pos = b.ReadShort();
    r.countdown = b.ReadInt();
    return r;
}

bool p_student::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("pos", pos);
    v("countdown", countdown);
    return true;
}

p_student_exp p_student_exp_read(host::ByteBuffer& b) {
    p_student_exp r;
    r.sid = b.ReadShort();
    r.bookexp = b.ReadLong();
    r.skillexp = b.ReadLong();
    return r;
}

bool p_student_exp::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("bookexp", bookexp);
    v("skillexp", skillexp);
    return true;
}

bool sc_School_GetList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("seatcount", seatcount);
    v("students", students);
    return true;
}

bool sc_School_BuySeat::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("seatcount", seatcount);
    return true;
}

bool sc_School_StudyFinish::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("bookexp", bookexp);
    v("skillexp", skillexp);
    return true;
}

bool sc_School_OneKeyFinish::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("studentids", studentids);
    return true;
}

namespace {

using menkeMsg::decodeResultOnly;

std::unique_ptr<MsgData> decodeList(host::ByteBuffer& b) {
    return recordRead::reply<sc_School_GetList>(b, [](sc_School_GetList& r, host::ByteBuffer& in) {
        r.seatcount = in.ReadShort();
        r.students = recordRead::list<p_student>(in, p_student_read);
    });
}

std::unique_ptr<MsgData> decodeBuySeat(host::ByteBuffer& b) {
    return recordRead::reply<sc_School_BuySeat>(
        b, [](sc_School_BuySeat& r, host::ByteBuffer& in) { r.seatcount = in.ReadShort(); });
}

std::unique_ptr<MsgData> decodeStudyFinish(host::ByteBuffer& b) {
    return recordRead::reply<sc_School_StudyFinish>(b, [](sc_School_StudyFinish& r, host::ByteBuffer& in) {
        r.bookexp = in.ReadLong();
        r.skillexp = in.ReadLong();
    });
}

std::unique_ptr<MsgData> decodeOneKey(host::ByteBuffer& b) {
    return recordRead::reply<sc_School_OneKeyFinish>(b, [](sc_School_OneKeyFinish& r, host::ByteBuffer& in) {
        r.studentids = recordRead::list<p_student_exp>(in, p_student_exp_read);
    });
}

template <class Write>
BuiltRequest build(RequestModule SchoolRequestModules::*which, int type, Write&& write) {
    RequestModule& module = (*schoolRequests).*which;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    write(b);
    return BuiltRequest{&module, uniqueId};
}

void nothing(host::ByteBuffer&) {}

}  // namespace

using S = SchoolRequestModules;

BuiltRequest cs_School_GetList(int type) {
    return build(&S::message_cs_School_GetList, type, nothing);
}
BuiltRequest cs_School_BuySeat(int type) {
    return build(&S::message_cs_School_BuySeat, type, nothing);
}
BuiltRequest cs_School_AddStudent(int type, std::int32_t sid, std::int16_t pos) {
    return build(&S::message_cs_School_AddStudent, type, [&](host::ByteBuffer& b) {
        b.WriteInt(sid);
        b.WriteShort(pos);
    });
}
BuiltRequest cs_School_StudyFinish(int type, std::int32_t sid) {
    return build(&S::message_cs_School_StudyFinish, type, [&](host::ByteBuffer& b) { b.WriteInt(sid); });
}
BuiltRequest cs_School_OneKeyFinish(int type) {
    return build(&S::message_cs_School_OneKeyFinish, type, nothing);
}

GAME_REGISTER_MESSAGE(1201, "message_sc_School_GetList", decodeList, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1202, "message_sc_School_BuySeat", decodeBuySeat, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1203, "message_sc_School_AddStudent", decodeResultOnly<sc_School_AddStudent>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1204, "message_sc_School_StudyFinish", decodeStudyFinish, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1205, "message_sc_School_OneKeyFinish", decodeOneKey, ProtocolManager::broadcast)

}  // namespace game
