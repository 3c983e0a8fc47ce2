#pragma once
// The stunt block 3200: five requests, each answered under 3200 + its command type. Only the
// list reply carries state; the others answer with the result (and the learn with its outcome),
// and the stunt window applies an accepted change to its own copy of the list.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <vector>

namespace game {

// One open stunt slot.
struct p_stunt : MsgRecord {
    std::int32_t seat = 0;      // 1 to 10
    std::int32_t stuntsid = 0;  // t_stunt key; 0: the slot is empty
    std::int32_t level = 0;     // 1 to 30; 0 when empty
    std::int32_t star = 0;      // 0 to 5
    GAME_FIELDS(p_stunt, seat, stuntsid, level, star)
};

struct sc_Stunt_GET_INFO : MsgData {  // 3201
    std::vector<p_stunt> stuntList;   // one per open slot, in no set order
    GAME_REPLY_FIELDS(sc_Stunt_GET_INFO, stuntList)
};
struct sc_Stunt_OPEN_SEAT : MsgData {  // 3202
    GAME_REPLY_FIELDS(sc_Stunt_OPEN_SEAT)
};
struct sc_Stunt_LEARN : MsgData {  // 3203
    bool ratioSucc = false;        // the stunt was learnt
    GAME_REPLY_FIELDS(sc_Stunt_LEARN, ratioSucc)
};
struct sc_Stunt_UP_LEVEL : MsgData {  // 3204
    GAME_REPLY_FIELDS(sc_Stunt_UP_LEVEL)
};
struct sc_Stunt_UP_STAR : MsgData {  // 3205
    GAME_REPLY_FIELDS(sc_Stunt_UP_STAR)
};

struct StuntRequestModules {
    RequestModule message_cs_Stunt_GET_INFO{3200, "Stunt_GET_INFO", 0, {}};
    RequestModule message_cs_Stunt_OPEN_SEAT{3200, "Stunt_OPEN_SEAT", 0, {}};
    RequestModule message_cs_Stunt_LEARN{3200, "Stunt_LEARN", 0, {}};
    RequestModule message_cs_Stunt_UP_LEVEL{3200, "Stunt_UP_LEVEL", 0, {}};
    RequestModule message_cs_Stunt_UP_STAR{3200, "Stunt_UP_STAR", 0, {}};
};
inline constexpr engine::Singleton<StuntRequestModules> stuntRequests{};

// Every request names the retainer first.
struct cs_Stunt_GET_INFO_fields : MsgRecord {
    std::int32_t guestSid = 0;
    GAME_FIELDS(cs_Stunt_GET_INFO_fields, guestSid)
};
struct cs_Stunt_OPEN_SEAT_fields : MsgRecord {
    std::int32_t guestSid = 0;
    std::int32_t seat = 0;
    GAME_FIELDS(cs_Stunt_OPEN_SEAT_fields, guestSid, seat)
};
struct cs_Stunt_LEARN_fields : MsgRecord {
    std::int32_t guestSid = 0;
    std::int32_t seat = 0;
    std::int32_t itemBookSid = 0;
    bool useItem = false;
    GAME_FIELDS(cs_Stunt_LEARN_fields, guestSid, seat, itemBookSid, useItem)
};
// The level and the star requests.
struct cs_Stunt_UP_LEVEL_fields : MsgRecord {
    std::int32_t guestSid = 0;
    std::int32_t stuntSid = 0;
    GAME_FIELDS(cs_Stunt_UP_LEVEL_fields, guestSid, stuntSid)
};
using cs_Stunt_UP_STAR_fields = cs_Stunt_UP_LEVEL_fields;

BuiltRequest cs_Stunt_GET_INFO(int type, std::int32_t guestSid);
BuiltRequest cs_Stunt_OPEN_SEAT(int type, std::int32_t guestSid, std::int32_t seat);
// itemBookSid is the book's item sid; useItem spends a blessing token so a failed learn keeps it.
BuiltRequest cs_Stunt_LEARN(int type, std::int32_t guestSid, std::int32_t seat, std::int32_t itemBookSid,
                            bool useItem);
BuiltRequest cs_Stunt_UP_LEVEL(int type, std::int32_t guestSid, std::int32_t stuntSid);
BuiltRequest cs_Stunt_UP_STAR(int type, std::int32_t guestSid, std::int32_t stuntSid);

}  // namespace game
