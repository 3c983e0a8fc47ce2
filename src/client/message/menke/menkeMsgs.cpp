#include "client/message/menke/menkeMsgs.h"

#include "client/message/records/RecordJson.h"
#include "client/message/menke/resultOnly.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace game {

bool sc_GuestLevelUp::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("code", code);
    v("level", level);
    v("exp", exp);
    return true;
}

bool sc_GuestBookLevelUp::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("succCount", succCount);
    return true;
}

bool sc_GetDetail::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    std::string name;
    for (int a = 0; a < 4; ++a)
        for (int s = 0; s < 9; ++s) {
            name.assign(kSources[s]).append("_").append(kAttributes[a]);
            v(name, get(a, s));
        }
    return true;
}

bool sc_GuestPracticeh::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("type", type);
    v("value", value);
    v("grade", grade);
    v("over", over);
    return true;
}

bool sc_Guest_UP_STAR::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("star", star);
    return true;
}

bool sc_GuestBookLevel_batchUp::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("useCount", useCount);
    v("succCount", succCount);
    v("newLevel", newLevel);
    return true;
}

p_liufangmenke_menke p_liufangmenke_menke_read(host::ByteBuffer& b) {
    p_liufangmenke_menke r;
    r.position = b.ReadInt();
    r.menkeID = b.ReadInt();
    r.time = b.ReadInt();
    return r;
}

bool p_liufangmenke_menke::visitFields(FieldVisitor& v) const {
    v("position", position);
    v("menkeID", menkeID);
    v("time", time);
    return true;
}

bool sc_LiufangMenke_GetList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("size", size);
    v("menkes", menkes);
    return true;
}

namespace {

using menkeMsg::decodeResultOnly;

template <class Reply>
std::unique_ptr<MsgData> decodeLevelUp(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) {
        r.code = in.ReadByte();
        r.level = in.ReadShort();
        r.exp = in.ReadLong();
    });
}

template <class Reply>
std::unique_ptr<MsgData> decodePractice(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) {
        r.type = in.ReadInt();
        r.value = in.ReadInt();
        r.grade = in.ReadInt();
        r.over = in.ReadBoolean();
    });
}

std::unique_ptr<MsgData> decodeBookLevelUp(host::ByteBuffer& b) {
    return recordRead::reply<sc_GuestBookLevelUp>(
        b, [](sc_GuestBookLevelUp& r, host::ByteBuffer& in) { r.succCount = in.ReadInt(); });
}

std::unique_ptr<MsgData> decodeDetail(host::ByteBuffer& b) {
    return recordRead::reply<sc_GetDetail>(b, [](sc_GetDetail& r, host::ByteBuffer& in) {
        for (std::int64_t& v : r.values) v = in.ReadLong();
    });
}

std::unique_ptr<MsgData> decodeUpStar(host::ByteBuffer& b) {
    return recordRead::reply<sc_Guest_UP_STAR>(
        b, [](sc_Guest_UP_STAR& r, host::ByteBuffer& in) { r.star = in.ReadInt(); });
}

std::unique_ptr<MsgData> decodeBookBatch(host::ByteBuffer& b) {
    return recordRead::reply<sc_GuestBookLevel_batchUp>(
        b, [](sc_GuestBookLevel_batchUp& r, host::ByteBuffer& in) {
            r.useCount = in.ReadInt();
            r.succCount = in.ReadInt();
            r.newLevel = in.ReadInt();
        });
}

std::unique_ptr<MsgData> decodeLiufangList(host::ByteBuffer& b) {
    return recordRead::reply<sc_LiufangMenke_GetList>(
        b, [](sc_LiufangMenke_GetList& r, host::ByteBuffer& in) {
            r.size = in.ReadInt();
            r.menkes = recordRead::list<p_liufangmenke_menke>(in, p_liufangmenke_menke_read);
        });
}

// The header, then each field as the writer gives it.
template <class Write>
BuiltRequest build(RequestModule MenkeRequestModules::*which, int type, Write&& write) {
    RequestModule& module = (*menkeRequests).*which;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    write(b);
    return BuiltRequest{&module, uniqueId};
}

// Requests whose only field is the retainer's sid.
BuiltRequest gidOnly(RequestModule MenkeRequestModules::*which, int type, std::int32_t gid) {
    return build(which, type, [&](host::ByteBuffer& b) { b.WriteInt(gid); });
}

}  // namespace

using M = MenkeRequestModules;

BuiltRequest cs_GuestLevelUp(int type, std::int32_t gid) {
    return gidOnly(&M::message_cs_GuestLevelUp, type, gid);
}
BuiltRequest cs_GuestPromote(int type, std::int32_t gid) {
    return gidOnly(&M::message_cs_GuestPromote, type, gid);
}
BuiltRequest cs_GuestBookLevelUp(int type, std::int32_t gid, std::int32_t bid, std::int8_t usetype,
                                 std::int32_t count) {
    return build(&M::message_cs_GuestBookLevelUp, type, [&](host::ByteBuffer& b) {
        b.WriteInt(gid);
        b.WriteInt(bid);
        b.WriteByte(usetype);
        b.WriteInt(count);
    });
}
BuiltRequest cs_GuestSkillLevelUp(int type, std::int32_t gid, std::int32_t sid, std::int32_t count) {
    return build(&M::message_cs_GuestSkillLevelUp, type, [&](host::ByteBuffer& b) {
        b.WriteInt(gid);
        b.WriteInt(sid);
        b.WriteInt(count);
    });
}
BuiltRequest cs_GetDetail(int type, std::int32_t gid) {
    return gidOnly(&M::message_cs_GetDetail, type, gid);
}
BuiltRequest cs_GuestHaloLevelUp(int type, std::int32_t gid, std::int32_t sid) {
    return build(&M::message_cs_GuestHaloLevelUp, type, [&](host::ByteBuffer& b) {
        b.WriteInt(gid);
        b.WriteInt(sid);
    });
}
BuiltRequest cs_GuestLevelUpBatch(int type, std::int32_t gid) {
    return gidOnly(&M::message_cs_GuestLevelUpBatch, type, gid);
}
BuiltRequest cs_GuestPracticeh(int type, std::int32_t gid) {
    return gidOnly(&M::message_cs_GuestPracticeh, type, gid);
}
BuiltRequest cs_GuestPracticehContinue(int type) {
    return build(&M::message_cs_GuestPracticehContinue, type, [](host::ByteBuffer&) {});
}
BuiltRequest cs_Guest_UP_STAR(int type, std::int32_t gid) {
    return gidOnly(&M::message_cs_Guest_UP_STAR, type, gid);
}
BuiltRequest cs_GuestBookLevel_batchUp(int type, std::int32_t gid, std::int32_t bid, std::int32_t count) {
    return build(&M::message_cs_GuestBookLevel_batchUp, type, [&](host::ByteBuffer& b) {
        b.WriteInt(gid);
        b.WriteInt(bid);
        b.WriteInt(count);
    });
}
BuiltRequest cs_GuestDressUp(int type, std::int32_t gid, std::int32_t skinId) {
    return build(&M::message_cs_GuestDressUp, type, [&](host::ByteBuffer& b) {
        b.WriteInt(gid);
        b.WriteInt(skinId);
    });
}
BuiltRequest cs_LiufangMenke_GetList(int type) {
    return build(&M::message_cs_LiufangMenke_GetList, type, [](host::ByteBuffer&) {});
}

GAME_REGISTER_MESSAGE(3001, "message_sc_GuestLevelUp", decodeLevelUp<sc_GuestLevelUp>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3002, "message_sc_GuestPromote", decodeResultOnly<sc_GuestPromote>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3003, "message_sc_GuestBookLevelUp", decodeBookLevelUp, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3004, "message_sc_GuestSkillLevelUp", decodeResultOnly<sc_GuestSkillLevelUp>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3005, "message_sc_GetDetail", decodeDetail, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3006, "message_sc_GuestHaloLevelUp", decodeResultOnly<sc_GuestHaloLevelUp>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3007, "message_sc_GuestLevelUpBatch", decodeLevelUp<sc_GuestLevelUpBatch>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3008, "message_sc_GuestPracticeh", decodePractice<sc_GuestPracticeh>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3009, "message_sc_GuestPracticehContinue", decodePractice<sc_GuestPracticehContinue>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3010, "message_sc_Guest_UP_STAR", decodeUpStar, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3013, "message_sc_GuestBookLevel_batchUp", decodeBookBatch, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3014, "message_sc_GuestDressUp", decodeResultOnly<sc_GuestDressUp>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2301, "message_sc_LiufangMenke_GetList", decodeLiufangList, ProtocolManager::broadcast)

}  // namespace game
