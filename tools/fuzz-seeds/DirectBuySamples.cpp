/*
 * Writes the sample bodies of two direct-purchase replies to the caller's buffer: one filled with
 * a given award, the other a default message.
 */
#include "DirectBuySamples.h"

#include "client/message/Wire.h"
#include "client/message/directBuy/directBuyMsgs.h"
#include "platform/host/ByteBuffer.h"

namespace fuzzseeds {

void writeDirectBuyReply(host::ByteBuffer& out, const game::p_award& award) {
    game::sc_DIRECT_BUY_ITEM r;
    r.award = award;
    game::wire::write(out, r);
}

void writeDirectBuyJoinPartyReply(host::ByteBuffer& out) {
    game::wire::write(out, game::sc_DIRECT_BUY_ITEM_JOIN_PARTY{});
}

}  // namespace fuzzseeds
