#pragma once
// The horse race's replies of block 6400. No screen sends a request of the block; the decoders
// are registered so that a reply the server sends anyway is read and handed on like any other.
// The item (6402) and shop (6403) records have no known layout: a reply listing any is dropped
// whole (logged) rather than read wrongly, so the next message still decodes.

#include "client/message/MsgData.h"

#include <cstdint>
#include <vector>

namespace game {

struct sc_Saima_get_info : MsgData {  // 6401
    std::int16_t state = 0;
    std::int64_t timediff = 0;
    std::int16_t horseid = 0;
    std::int16_t winhorseid = 0;
    std::vector<std::int16_t> pos;
    bool visitFields(FieldVisitor& v) const override;
};

// 6402 and 6403: read only when their list is empty.
struct sc_Saima_get_itemsInfo : MsgData {  // 6402
    bool visitFields(FieldVisitor& v) const override;
};
struct sc_Saima_get_shopInfo_ : MsgData {  // 6403
    bool visitFields(FieldVisitor& v) const override;
};

struct sc_Saima_useItem_ : MsgData {};  // 6404
struct sc_Saima_bet_ : MsgData {};      // 6405

struct sc_Saima_buyItem : MsgData {  // 6406
    std::int16_t amount = 0;
    bool visitFields(FieldVisitor& v) const override;
};

}  // namespace game
