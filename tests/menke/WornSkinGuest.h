#pragma once
// A retainer record of the player's that wears one of his skins, for the windows that must draw
// the worn skin from the retainer object while his t_menke row keeps the default look.

#include "client/message/records/guestRecords.h"

#include <cstdint>

namespace test {

inline game::p_guest wornSkinGuest(std::int32_t sid, std::int32_t level, std::int32_t title,
                                   std::int16_t skin) {
    game::p_guest g;
    g.sid = sid;
    g.level = level;
    g.title = title;
    g.curskin = skin;
    game::p_guestskin owned;
    owned.skinid = skin;
    g.skinlist = {owned};
    return g;
}

}  // namespace test
