/*
 * Builds the visit block's four requests and decodes its replies. Replies that carry the visit
 * state are read and visited by hand, with each visitFields following the order and the result
 * check of its readWire, so that a change to one must be made in the other. The settings reply
 * uses the generated field code instead.
 */
#include "client/message/xunfang/xunfangMsgs.h"

#include "client/message/Request.h"

namespace game {

void XunfangStateReply::readWire(host::ByteBuffer& b, XunfangStateReply& r) {
    r.result = b.ReadShort();
    // The state is read only after a result of 0; otherwise r.state keeps the values it had, which
    // are zeros in a new reply.
    if (r.result == 0) wire::readInto(b, r.state);
}

bool XunfangStateReply::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) state.visitFields(v);
    return true;
}

// Hides the base readWire rather than calling it, because the visit list lies between the result
// and the state on the wire.
void sc_xunfangXUNFANG::readWire(host::ByteBuffer& b, sc_xunfangXUNFANG& r) {
    r.result = b.ReadShort();
    if (r.result != 0) return;
    // The list must be taken before the state: both come from the same buffer, and reading
    // advances it.
    r.list = wire::readList<p_xunfangmodel>(b);
    wire::readInto(b, r.state);
}

bool sc_xunfangXUNFANG::visitFields(FieldVisitor& v) const {
    v("result", result);
    // A failed visit shows its result alone, not an empty list and a zeroed state that were never
    // received.
    if (result != 0) return true;
    v("list", list);
    state.visitFields(v);
    return true;
}

namespace {

// Serves commands 2 and 3, whose field records are one type under two names. The subType ranges
// differ by command: 0 and 1 for a visit, 2 to 4 for a relief.
BuiltRequest subTypeRequest(RequestModule& module, int type, std::int8_t subType) {
    cs_xunfangXUNFANG_fields fields;
    fields.subType = subType;
    return buildRequest(module, type, fields);
}

}  // namespace

BuiltRequest cs_xunfangGET_INFO(int type) {
    return buildCommandRequest(xunfangRequests->message_cs_xunfangGET_INFO, type);
}

BuiltRequest cs_xunfangXUNFANG(int type, std::int8_t subType) {
    return subTypeRequest(xunfangRequests->message_cs_xunfangXUNFANG, type, subType);
}

BuiltRequest cs_xunfangZHEN_ZAI(int type, std::int8_t subType) {
    return subTypeRequest(xunfangRequests->message_cs_xunfangZHEN_ZAI, type, subType);
}

// food and money are adjacent switches of the same type, so the compiler won't notice if a caller
// swaps them.
BuiltRequest cs_xunfangSET_AUTO_ZHENZAI(int type, std::int8_t food, std::int8_t money,
                                        std::int16_t maxValue) {
    cs_xunfangSET_AUTO_ZHENZAI_fields fields;
    fields.food = food;
    fields.money = money;
    fields.maxValue = maxValue;
    return buildRequest(xunfangRequests->message_cs_xunfangSET_AUTO_ZHENZAI, type, fields);
}

GAME_REGISTER_MESSAGE(kXunfangBlock + 1, "message_sc_xunfangGET_INFO", wire::decode<sc_xunfangGET_INFO>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(kXunfangBlock + 2, "message_sc_xunfangXUNFANG", wire::decode<sc_xunfangXUNFANG>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(kXunfangBlock + 3, "message_sc_xunfangZHEN_ZAI", wire::decode<sc_xunfangZHEN_ZAI>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(kXunfangBlock + 4, "message_sc_xunfangSET_AUTO_ZHENZAI",
                      wire::decode<sc_xunfangSET_AUTO_ZHENZAI>, ProtocolManager::broadcast)

}  // namespace game
