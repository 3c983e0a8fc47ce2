#pragma once
// The prisoner record and the prison list reply of block 1300. The client only reads them; the
// list reply is kept on the player record as laofangData.

#include "client/message/MsgData.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <vector>

namespace game {

// One corrupt official held.
struct p_prisoner : MsgRecord {
    std::int16_t sid = 0;  // t_prisoner id
    std::int32_t hp = 0;   // health left; 0 or less: finished
    bool visitFields(FieldVisitor& v) const override;
};
p_prisoner p_prisoner_read(host::ByteBuffer& buffer);

struct sc_Prison_GetList : MsgData {    // 1301
    std::int32_t nowfame = 0;           // current prestige
    std::int32_t addfame = 0;           // prestige gained per day
    std::int32_t maxfame = 0;           // prestige cap
    std::vector<p_prisoner> prisoners;  // in the server's order; finished ones stay
    bool visitFields(FieldVisitor& v) const override;
};

}  // namespace game
