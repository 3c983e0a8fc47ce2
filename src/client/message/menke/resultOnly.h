#pragma once
// The decoder of a reply that carries its result alone.

#include "client/message/records/RecordRead.h"

#include <memory>

namespace game::menkeMsg {

template <class Reply>
std::unique_ptr<MsgData> decodeResultOnly(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply&, host::ByteBuffer&) {});
}

}  // namespace game::menkeMsg
