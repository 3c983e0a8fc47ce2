#pragma once
// The school, block 1200: the seat list, buying a seat, seating a retainer, collecting one study
// and collecting every finished study. Each is answered under 1200 + its command type. The
// school window works on its own copy of the list reply and edits it after each success.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

// A retainer in a seat.
struct p_student : MsgRecord {
    std::int16_t sid = 0;        // the retainer
    std::int16_t pos = 0;        // its seat, from 0
    std::int32_t countdown = 0;  // seconds of study left when the reply was made
    GAME_FIELDS(p_student, sid, pos, countdown)
};

// What one collected study granted.
struct p_student_exp : MsgRecord {
    std::int16_t sid = 0;
    std::int64_t bookexp = 0;
    std::int64_t skillexp = 0;
    GAME_FIELDS(p_student_exp, sid, bookexp, skillexp)
};

struct sc_School_GetList : MsgData {  // 1201
    std::int16_t seatcount = 0;       // seats owned
    std::vector<p_student> students;
    GAME_REPLY_FIELDS(sc_School_GetList, seatcount, students)
};
struct sc_School_BuySeat : MsgData {  // 1202
    std::int16_t seatcount = 0;
    GAME_REPLY_FIELDS(sc_School_BuySeat, seatcount)
};
struct sc_School_AddStudent : MsgData {  // 1203
    GAME_REPLY_FIELDS(sc_School_AddStudent)
};
struct sc_School_StudyFinish : MsgData {   // 1204
    std::int64_t bookexp = 0;
    std::int64_t skillexp = 0;
    GAME_REPLY_FIELDS(sc_School_StudyFinish, bookexp, skillexp)
};
struct sc_School_OneKeyFinish : MsgData {  // 1205
    std::vector<p_student_exp> studentids;
    GAME_REPLY_FIELDS(sc_School_OneKeyFinish, studentids)
};

struct SchoolRequestModules {
    RequestModule message_cs_School_GetList{1200, "School_GetList", 0, {}};
    RequestModule message_cs_School_BuySeat{1200, "School_BuySeat", 0, {}};
    RequestModule message_cs_School_AddStudent{1200, "School_AddStudent", 0, {}};
    RequestModule message_cs_School_StudyFinish{1200, "School_StudyFinish", 0, {}};
    RequestModule message_cs_School_OneKeyFinish{1200, "School_OneKeyFinish", 0, {}};
};
inline constexpr engine::Singleton<SchoolRequestModules> schoolRequests{};

BuiltRequest cs_School_GetList(int type);
BuiltRequest cs_School_BuySeat(int type);
// Seats the retainer sid in the seat pos (from 0).
struct cs_School_AddStudent_fields : MsgRecord {
    std::int32_t sid = 0;
    std::int16_t pos = 0;
    GAME_FIELDS(cs_School_AddStudent_fields, sid, pos)
};
BuiltRequest cs_School_AddStudent(int type, std::int32_t sid, std::int16_t pos);
struct cs_School_StudyFinish_fields : MsgRecord {
    std::int32_t sid = 0;
    GAME_FIELDS(cs_School_StudyFinish_fields, sid)
};
BuiltRequest cs_School_StudyFinish(int type, std::int32_t sid);
BuiltRequest cs_School_OneKeyFinish(int type);

}  // namespace game
