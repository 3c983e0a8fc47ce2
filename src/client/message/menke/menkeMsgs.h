#pragma once
// The retainer block 3000 (twelve requests, each answered under 3000 + its command type) and the
// exile list of block 2300 that the retainer model asks for. No reply carries a retainer record:
// the window that sent a request writes the accepted change into the model itself. The pushes
// 30007, 30021 and 30024 are in menkePushes.h.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game {

// Replies 3001 and 3007.
struct sc_GuestLevelUp : MsgData {
    std::int8_t code = 0;    // 1: at least one level gained; else the silver ran out first
    std::int16_t level = 0;  // the level afterwards
    std::int64_t exp = 0;    // silver paid towards the next level
    GAME_REPLY_FIELDS(sc_GuestLevelUp, code, level, exp)
};
struct sc_GuestLevelUpBatch : sc_GuestLevelUp {};

// Replies 3002, 3004, 3006 and 3014: the result alone.
struct sc_GuestPromote : MsgData {
    GAME_REPLY_FIELDS(sc_GuestPromote)
};
struct sc_GuestSkillLevelUp : MsgData {
    GAME_REPLY_FIELDS(sc_GuestSkillLevelUp)
};
struct sc_GuestHaloLevelUp : MsgData {
    GAME_REPLY_FIELDS(sc_GuestHaloLevelUp)
};
struct sc_GuestDressUp : MsgData {
    GAME_REPLY_FIELDS(sc_GuestDressUp)
};

// Reply 3003.
struct sc_GuestBookLevelUp : MsgData {
    std::int32_t succCount = 0;  // levels the book gained
    GAME_REPLY_FIELDS(sc_GuestBookLevelUp, succCount)
};

// Reply 3005: the four attributes (fight, intelligence, politics, charm), each split over nine
// sources, attribute-major as on the wire.
struct sc_GetDetail : MsgData {
    static constexpr std::array<const char*, 4> kAttributes{"fight", "intelligence", "politics", "charm"};
    static constexpr std::array<const char*, 9> kSources{"aptitude", "wife", "drug", "halo", "practice",
                                                         "fetter",   "holy", "star", "stunt"};
    std::array<std::int64_t, 36> values{};  // [attribute * 9 + source]
    std::int64_t get(int attribute, int source) const { return values[attribute * 9 + source]; }
    // Thirty-six values held as one table and logged under names made from the table's two axes
    // ("aptitude_fight", ...): read and logged by hand.
    static void readWire(host::ByteBuffer& buffer, sc_GetDetail& r);
    bool visitFields(FieldVisitor& v) const override;
};

// Replies 3008 and 3009: one practice draw.
struct sc_GuestPracticeh : MsgData {
    std::int32_t type = 0;   // award kind: 25 force, 26 intelligence, 27 politics, 28 charm
    std::int32_t value = 0;  // amount gained
    std::int32_t grade = 0;  // tier: 0 high, 1 middle, 2 low
    bool over = false;       // the run has ended
    GAME_REPLY_FIELDS(sc_GuestPracticeh, type, value, grade, over)
};
struct sc_GuestPracticehContinue : sc_GuestPracticeh {};

// Reply 3010.
struct sc_Guest_UP_STAR : MsgData {
    std::int32_t star = 0;  // awakening level afterwards
    GAME_REPLY_FIELDS(sc_Guest_UP_STAR, star)
};

// Reply 3013.
struct sc_GuestBookLevel_batchUp : MsgData {
    std::int32_t useCount = 0;
    std::int32_t succCount = 0;
    std::int32_t newLevel = 0;
    GAME_REPLY_FIELDS(sc_GuestBookLevel_batchUp, useCount, succCount, newLevel)
};

// One exiled retainer of the exile list. `endTime` is stamped by the retainer model on arrival.
struct p_liufangmenke_menke : MsgRecord {
    std::int32_t position = 0;  // cage, from 1
    std::int32_t menkeID = 0;   // the retainer's sid
    std::int32_t time = 0;      // seconds of exile left when the reply was made
    double endTime = 0;         // not on the wire: real time since start (seconds) at which the exile ends
    GAME_FIELDS(p_liufangmenke_menke, position, menkeID, time)
};

// Reply 2301.
struct sc_LiufangMenke_GetList : MsgData {
    std::int32_t size = 0;  // cages the player owns
    std::vector<p_liufangmenke_menke> menkes;
    GAME_REPLY_FIELDS(sc_LiufangMenke_GetList, size, menkes)
};

struct MenkeRequestModules {
    RequestModule message_cs_GuestLevelUp{3000, "GuestLevelUp", 0, {}};
    RequestModule message_cs_GuestPromote{3000, "GuestPromote", 0, {}};
    RequestModule message_cs_GuestBookLevelUp{3000, "GuestBookLevelUp", 0, {}};
    RequestModule message_cs_GuestSkillLevelUp{3000, "GuestSkillLevelUp", 0, {}};
    RequestModule message_cs_GetDetail{3000, "GetDetail", 0, {}};
    RequestModule message_cs_GuestHaloLevelUp{3000, "GuestHaloLevelUp", 0, {}};
    RequestModule message_cs_GuestLevelUpBatch{3000, "GuestLevelUpBatch", 0, {}};
    RequestModule message_cs_GuestPracticeh{3000, "GuestPracticeh", 0, {}};
    RequestModule message_cs_GuestPracticehContinue{3000, "GuestPracticehContinue", 0, {}};
    RequestModule message_cs_Guest_UP_STAR{3000, "Guest_UP_STAR", 0, {}};
    RequestModule message_cs_GuestBookLevel_batchUp{3000, "GuestBookLevel_batchUp", 0, {}};
    RequestModule message_cs_GuestDressUp{3000, "GuestDressUp", 0, {}};
    RequestModule message_cs_LiufangMenke_GetList{2300, "LiufangMenke_GetList", 0, {}};
};
inline constexpr engine::Singleton<MenkeRequestModules> menkeRequests{};

// The fields of the requests; gid is the retainer's sid.
struct cs_GuestLevelUp_fields : MsgRecord {
    std::int32_t gid = 0;
    GAME_FIELDS(cs_GuestLevelUp_fields, gid)
};
// The requests whose only field is the retainer's sid.
using cs_GuestPromote_fields = cs_GuestLevelUp_fields;
using cs_GetDetail_fields = cs_GuestLevelUp_fields;
using cs_GuestLevelUpBatch_fields = cs_GuestLevelUp_fields;
using cs_GuestPracticeh_fields = cs_GuestLevelUp_fields;
using cs_Guest_UP_STAR_fields = cs_GuestLevelUp_fields;
struct cs_GuestBookLevelUp_fields : MsgRecord {
    std::int32_t gid = 0;
    std::int32_t bid = 0;
    std::int8_t usetype = 0;
    std::int32_t count = 0;
    GAME_FIELDS(cs_GuestBookLevelUp_fields, gid, bid, usetype, count)
};
struct cs_GuestSkillLevelUp_fields : MsgRecord {
    std::int32_t gid = 0;
    std::int32_t sid = 0;
    std::int32_t count = 0;
    GAME_FIELDS(cs_GuestSkillLevelUp_fields, gid, sid, count)
};
struct cs_GuestHaloLevelUp_fields : MsgRecord {
    std::int32_t gid = 0;
    std::int32_t sid = 0;
    GAME_FIELDS(cs_GuestHaloLevelUp_fields, gid, sid)
};
struct cs_GuestBookLevel_batchUp_fields : MsgRecord {
    std::int32_t gid = 0;
    std::int32_t bid = 0;
    std::int32_t count = 0;
    GAME_FIELDS(cs_GuestBookLevel_batchUp_fields, gid, bid, count)
};
struct cs_GuestDressUp_fields : MsgRecord {
    std::int32_t gid = 0;
    std::int32_t skinId = 0;
    GAME_FIELDS(cs_GuestDressUp_fields, gid, skinId)
};

// `type` is the command type (1 .. 14 as listed; 11 and 12 are unused).
BuiltRequest cs_GuestLevelUp(int type, std::int32_t gid);
BuiltRequest cs_GuestPromote(int type, std::int32_t gid);
// usetype 1 a book scroll, 2 book experience, 3 book treasures (count 1 or 100).
BuiltRequest cs_GuestBookLevelUp(int type, std::int32_t gid, std::int32_t bid, std::int8_t usetype,
                                 std::int32_t count);
BuiltRequest cs_GuestSkillLevelUp(int type, std::int32_t gid, std::int32_t sid, std::int32_t count);
BuiltRequest cs_GetDetail(int type, std::int32_t gid);
BuiltRequest cs_GuestHaloLevelUp(int type, std::int32_t gid, std::int32_t sid);
BuiltRequest cs_GuestLevelUpBatch(int type, std::int32_t gid);
BuiltRequest cs_GuestPracticeh(int type, std::int32_t gid);
BuiltRequest cs_GuestPracticehContinue(int type);
BuiltRequest cs_Guest_UP_STAR(int type, std::int32_t gid);
BuiltRequest cs_GuestBookLevel_batchUp(int type, std::int32_t gid, std::int32_t bid, std::int32_t count);
// skinId 0: the default look.
BuiltRequest cs_GuestDressUp(int type, std::int32_t gid, std::int32_t skinId);
// Block 2300, command 1: no field.
BuiltRequest cs_LiufangMenke_GetList(int type);

}  // namespace game
