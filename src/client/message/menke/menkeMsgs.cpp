/*
 * Encodes the retainer commands, registers the decoders of their replies, and reads and logs the
 * attribute table of sc_GetDetail by hand. Builders with fields go through build, which picks a
 * module out of menkeRequests by member pointer; those that send only a retainer id share gidOnly,
 * and those without fields call buildCommandRequest. The caller supplies the command type, which
 * is not checked against the chosen module.
 */
#include "client/message/menke/menkeMsgs.h"

#include "client/message/Request.h"

#include <string>

namespace game {

// Fills the flat table in the order the values arrive, which must stay attribute by attribute for
// get to find them: the tenth value read lands in values[9], which is get(1, 0), intelligence from
// aptitude.
void sc_GetDetail::readWire(host::ByteBuffer& b, sc_GetDetail& r) {
    r.result = b.ReadShort();
    // On a failed request nothing is read after the result, so a fresh reply keeps its table of
    // zeros.
    if (r.result != 0) return;
    for (std::int64_t& v : r.values) v = b.ReadLong();
}

// Mirrors readWire: after a failure only the result is logged, since the table was not read.
bool sc_GetDetail::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    std::string name;
    // Walks the table in wire order but puts the source first in the name: a = 2, s = 1 gives
    // "wife_politics" with values[2 * 9 + 1], that is values[19]. The bounds 4 and 9 must match
    // the sizes of kAttributes and kSources.
    for (int a = 0; a < 4; ++a)
        for (int s = 0; s < 9; ++s) {
            name.assign(kSources[s]).append("_").append(kAttributes[a]);
            v(name, get(a, s));
        }
    return true;
}

namespace {

using M = MenkeRequestModules;

// Takes a pointer to member so that callers name a module without touching the singleton; it is
// dereferenced only here.
template <class Fields>
BuiltRequest build(RequestModule M::*which, int type, const Fields& fields) {
    return buildRequest((*menkeRequests).*which, type, fields);
}

// Requests whose only field is the retainer's sid.
BuiltRequest gidOnly(RequestModule M::*which, int type, std::int32_t gid) {
    // The other requests that come through here have field records that are aliases of this one,
    // so filling cs_GuestLevelUp_fields fits them all.
    cs_GuestLevelUp_fields fields;
    fields.gid = gid;
    return build(which, type, fields);
}

}  // namespace

BuiltRequest cs_GuestLevelUp(int type, std::int32_t gid) {
    return gidOnly(&M::message_cs_GuestLevelUp, type, gid);
}
BuiltRequest cs_GuestPromote(int type, std::int32_t gid) {
    return gidOnly(&M::message_cs_GuestPromote, type, gid);
}
// usetype decides what is spent on the book, and its 8-bit type sits between 32-bit arguments, so
// a count passed in its place may be narrowed without an error.
BuiltRequest cs_GuestBookLevelUp(int type, std::int32_t gid, std::int32_t bid, std::int8_t usetype,
                                 std::int32_t count) {
    cs_GuestBookLevelUp_fields fields;
    fields.gid = gid;
    fields.bid = bid;
    fields.usetype = usetype;
    fields.count = count;
    return build(&M::message_cs_GuestBookLevelUp, type, fields);
}
// gid is the retainer; sid is a second id within this request, not the retainer's sid that gid
// stands for.
BuiltRequest cs_GuestSkillLevelUp(int type, std::int32_t gid, std::int32_t sid, std::int32_t count) {
    cs_GuestSkillLevelUp_fields fields;
    fields.gid = gid;
    fields.sid = sid;
    fields.count = count;
    return build(&M::message_cs_GuestSkillLevelUp, type, fields);
}
BuiltRequest cs_GetDetail(int type, std::int32_t gid) {
    return gidOnly(&M::message_cs_GetDetail, type, gid);
}
BuiltRequest cs_GuestHaloLevelUp(int type, std::int32_t gid, std::int32_t sid) {
    cs_GuestHaloLevelUp_fields fields;
    fields.gid = gid;
    fields.sid = sid;
    return build(&M::message_cs_GuestHaloLevelUp, type, fields);
}
BuiltRequest cs_GuestLevelUpBatch(int type, std::int32_t gid) {
    return gidOnly(&M::message_cs_GuestLevelUpBatch, type, gid);
}
BuiltRequest cs_GuestPracticeh(int type, std::int32_t gid) {
    return gidOnly(&M::message_cs_GuestPracticeh, type, gid);
}
// Carries no retainer id, unlike cs_GuestPracticeh.
BuiltRequest cs_GuestPracticehContinue(int type) {
    return buildCommandRequest(menkeRequests->message_cs_GuestPracticehContinue, type);
}
BuiltRequest cs_Guest_UP_STAR(int type, std::int32_t gid) {
    return gidOnly(&M::message_cs_Guest_UP_STAR, type, gid);
}
// Has no usetype, unlike cs_GuestBookLevelUp, and its reply also reports the amount used and the
// new level.
BuiltRequest cs_GuestBookLevel_batchUp(int type, std::int32_t gid, std::int32_t bid, std::int32_t count) {
    cs_GuestBookLevel_batchUp_fields fields;
    fields.gid = gid;
    fields.bid = bid;
    fields.count = count;
    return build(&M::message_cs_GuestBookLevel_batchUp, type, fields);
}
BuiltRequest cs_GuestDressUp(int type, std::int32_t gid, std::int32_t skinId) {
    cs_GuestDressUp_fields fields;
    fields.gid = gid;
    fields.skinId = skinId;
    return build(&M::message_cs_GuestDressUp, type, fields);
}
// Belongs to block 2300 rather than 3000, so its reply is 2301.
BuiltRequest cs_LiufangMenke_GetList(int type) {
    return buildCommandRequest(menkeRequests->message_cs_LiufangMenke_GetList, type);
}

// Replies with equal layouts, such as 3001 and 3007, still decode into types of their own, so
// receivers can tell a single level-up from a batch by type.
GAME_REGISTER_MESSAGE(3001, "message_sc_GuestLevelUp", wire::decode<sc_GuestLevelUp>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3002, "message_sc_GuestPromote", wire::decode<sc_GuestPromote>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3003, "message_sc_GuestBookLevelUp", wire::decode<sc_GuestBookLevelUp>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3004, "message_sc_GuestSkillLevelUp", wire::decode<sc_GuestSkillLevelUp>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3005, "message_sc_GetDetail", wire::decode<sc_GetDetail>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3006, "message_sc_GuestHaloLevelUp", wire::decode<sc_GuestHaloLevelUp>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3007, "message_sc_GuestLevelUpBatch", wire::decode<sc_GuestLevelUpBatch>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3008, "message_sc_GuestPracticeh", wire::decode<sc_GuestPracticeh>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3009, "message_sc_GuestPracticehContinue", wire::decode<sc_GuestPracticehContinue>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3010, "message_sc_Guest_UP_STAR", wire::decode<sc_Guest_UP_STAR>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3013, "message_sc_GuestBookLevel_batchUp", wire::decode<sc_GuestBookLevel_batchUp>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3014, "message_sc_GuestDressUp", wire::decode<sc_GuestDressUp>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2301, "message_sc_LiufangMenke_GetList", wire::decode<sc_LiufangMenke_GetList>,
                      ProtocolManager::broadcast)

}  // namespace game
