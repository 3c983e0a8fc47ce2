#pragma once
// The retainer pushes: new attributes of one retainer (30007), new book and skill experience
// (30021) and a newly gained retainer (30024). A push naming a retainer the model does not hold
// is logged and changes nothing.

#include "client/message/MsgData.h"
#include "client/message/records/guestRecords.h"

#include <cstdint>
#include <vector>

namespace game {

struct sc_broadcast_guestattr : MsgData {  // 30007
    std::int32_t sid = 0;
    std::int64_t fight = 0, intelligence = 0, politics = 0, charm = 0;
    std::int64_t bookExp = 0, skillExp = 0;
    std::vector<std::int32_t> haloLevels;  // halo sid, level, ...
    std::int64_t fight_base = 0, intelligence_base = 0, politics_base = 0, charm_base = 0;
    bool visitFields(FieldVisitor& v) const override;
};

struct sc_broadcast_resetGuestBookSkill : MsgData {  // 30021
    std::int32_t sid = 0;
    std::int64_t bookExp = 0, skillExp = 0;
    bool visitFields(FieldVisitor& v) const override;
};

struct sc_broadcast_sendNewGuest : MsgData {  // 30024
    p_guest guest;
    bool visitFields(FieldVisitor& v) const override;
};

// Dropped while the player is not logged in.
void message_sc_broadcast_guestattr_callBack(const sc_broadcast_guestattr& push);
// Applied whether or not the player is logged in.
void message_sc_broadcast_resetGuestBookSkill_callBack(const sc_broadcast_resetGuestBookSkill& push);
void message_sc_broadcast_sendNewGuest_callBack(const sc_broadcast_sendNewGuest& push);

}  // namespace game
