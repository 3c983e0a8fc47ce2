#pragma once
// The goods record and the goods-list reply of block 7800. The client only reads them; the
// server owns every entry, so the client keeps no shop table of its own.

#include "client/message/MsgData.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One goods entry.
struct p_shopItem : MsgRecord {
    std::int32_t sid = 0;
    std::vector<std::int32_t> items;  // item sid, count, item sid, count, ...
    std::int32_t countRemain = 0;     // purchases still allowed
    std::int32_t startTime = 0;       // server seconds; -1 none
    std::int32_t endTime = 0;         // server seconds; -1 none
    std::string name;                 // title of a special-offer card
    std::int16_t currencyType = 0;    // unused: prices are in gold
    float price = 0;
    float originalPrice = 0;
    std::int8_t type = 0;  // 1 single goods, 2 gift pack, other: special offer
    std::int16_t minVipLevel = 0;
    std::string bigType;  // category name
    std::int32_t gmLevel = 0;
    bool visitFields(FieldVisitor& v) const override;
};
p_shopItem p_shopItem_read(host::ByteBuffer& buffer);

struct sc_GET_INFO : MsgData {  // 7801
    std::vector<p_shopItem> shops;
    bool visitFields(FieldVisitor& v) const override;
};

}  // namespace game
