#pragma once
// The horse race's replies of block 6400. No screen sends a request of the block; the decoders
// are registered so that a reply the server sends anyway is read and handed on like any other.
// The item (6402) and shop (6403) records have no known layout: a reply listing any is dropped
// whole (logged) rather than read wrongly, so the next message still decodes.

#include "client/message/MsgData.h"
#include "client/message/Wire.h"

#include <cstdint>
#include <vector>

namespace game {

struct sc_Saima_get_info : MsgData {  // 6401
    std::int16_t state = 0;
    std::int64_t timediff = 0;
    std::int16_t horseid = 0;
    std::int16_t winhorseid = 0;
    std::vector<std::int16_t> pos;
    GAME_REPLY_FIELDS(sc_Saima_get_info, state, timediff, horseid, winhorseid, pos)
};

// 6402 and 6403: read only when their list is empty, so the reader and the log (an empty
// "items") are written by hand.
struct SaimaUnreadableList : MsgData {
    static void readWire(host::ByteBuffer& buffer, SaimaUnreadableList& r);
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_Saima_get_itemsInfo : SaimaUnreadableList {};  // 6402
struct sc_Saima_get_shopInfo_ : SaimaUnreadableList {};  // 6403

struct sc_Saima_useItem_ : MsgData {  // 6404
    GAME_REPLY_FIELDS(sc_Saima_useItem_)
};
struct sc_Saima_bet_ : MsgData {  // 6405
    GAME_REPLY_FIELDS(sc_Saima_bet_)
};

struct sc_Saima_buyItem : MsgData {  // 6406
    std::int16_t amount = 0;
    GAME_REPLY_FIELDS(sc_Saima_buyItem, amount)
};

}  // namespace game
