#pragma once
// The retainer pushes: new attributes of one retainer (30007), new book and skill experience
// (30021) and a newly gained retainer (30024). The retainer model applies them
// (client/gameData/menke/menkePushes.cpp).

#include "client/message/MsgData.h"
#include "client/message/Wire.h"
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
    GAME_FIELDS(sc_broadcast_guestattr, sid, fight, intelligence, politics, charm, bookExp, skillExp,
                haloLevels, fight_base, intelligence_base, politics_base, charm_base)
};

struct sc_broadcast_resetGuestBookSkill : MsgData {  // 30021
    std::int32_t sid = 0;
    std::int64_t bookExp = 0, skillExp = 0;
    GAME_FIELDS(sc_broadcast_resetGuestBookSkill, sid, bookExp, skillExp)
};

struct sc_broadcast_sendNewGuest : MsgData {  // 30024
    p_guest guest;
    GAME_FIELDS(sc_broadcast_sendNewGuest, guest)
    // The retainer record is read by its own reader (client/message/records/guestRecords.h).
    static void readWire(host::ByteBuffer& buffer, sc_broadcast_sendNewGuest& r) {
        r.guest = wire::read<p_guest>(buffer);
    }
};

}  // namespace game
