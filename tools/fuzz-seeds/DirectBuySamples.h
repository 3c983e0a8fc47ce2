#pragma once
// The direct purchases' replies, written in a source of their own: their header and the shop's
// (which the preload's replies bring in) both name the shop block.

#include "client/message/records/p_award.h"

namespace host {
class ByteBuffer;
}

namespace fuzzseeds {

// 7803: the result and `award`.
void writeDirectBuyReply(host::ByteBuffer& out, const game::p_award& award);
// 7804: the result alone.
void writeDirectBuyJoinPartyReply(host::ByteBuffer& out);

}  // namespace fuzzseeds
