/*
 * Builds the banquet requests and registers the decoders of their replies. Each public function
 * goes through one of two local helpers: build for commands with fields, bare for those without.
 * Both pick the module out of the shared singleton by a pointer to member. Replies are decoded and
 * broadcast, and nothing is stored here between a request and its answer.
 */
#include "client/message/banquet/banquetMsgs.h"

#include "client/message/Request.h"

namespace game {

namespace {

using M = BanquetRequestModules;

// Taking a pointer to member instead of a module leaves the singleton lookup in one place and lets
// the compiler reject a name that is not in BanquetRequestModules. Fields is deduced from the
// record passed in.
template <class Fields>
BuiltRequest build(RequestModule M::*which, int type, const Fields& fields) {
    return buildRequest((*banquetRequests).*which, type, fields);
}

// The counterpart for commands that send no fields of their own.
BuiltRequest bare(RequestModule M::*which, int type) {
    return buildCommandRequest((*banquetRequests).*which, type);
}

}  // namespace

BuiltRequest cs_Party_FindParty(int type, std::int64_t id) {
    cs_Party_FindParty_fields fields;
    fields.id = id;
    return build(&M::message_cs_Party_FindParty, type, fields);
}
BuiltRequest cs_Party_GetList(int type) {
    return bare(&M::message_cs_Party_GetList, type);
}
BuiltRequest cs_Party_EnterMain(int type) {
    return bare(&M::message_cs_Party_EnterMain, type);
}
// Besides the host's id this sends the force flag, which is passed on untouched; its meaning is
// settled by the caller and the server.
BuiltRequest cs_Party_EnterParty(int type, std::int64_t id, bool force) {
    cs_Party_EnterParty_fields fields;
    fields.id = id;
    fields.force = force;
    return build(&M::message_cs_Party_EnterParty, type, fields);
}
// The reply 1605 is a bare result, so the new banquet itself has to be fetched, for example with
// cs_Party_EnterMain.
BuiltRequest cs_Party_CreateParty(int type, std::int16_t partytype, std::int16_t isopen) {
    cs_Party_CreateParty_fields fields;
    fields.partytype = partytype;
    fields.isopen = isopen;
    return build(&M::message_cs_Party_CreateParty, type, fields);
}
// itemtype and count are both 16-bit, so swapping them compiles; the order is host, kind, count.
BuiltRequest cs_Party_JoinParty(int type, std::int64_t hostid, std::int16_t itemtype, std::int16_t count) {
    cs_Party_JoinParty_fields fields;
    fields.hostid = hostid;
    fields.itemtype = itemtype;
    fields.count = count;
    return build(&M::message_cs_Party_JoinParty, type, fields);
}
BuiltRequest cs_Party_GetRecord(int type) {
    return bare(&M::message_cs_Party_GetRecord, type);
}
BuiltRequest cs_Party_GetShop(int type) {
    return bare(&M::message_cs_Party_GetShop, type);
}
// Buys by shelf position, not by item id. Positions arrive as 32-bit in p_partyshopitem but leave
// as 16-bit, so they must fit that range. The reply has no fields, and the score left comes with
// cs_Party_GetShop.
BuiltRequest cs_Party_BuyItem(int type, std::int16_t buypos) {
    cs_Party_BuyItem_fields fields;
    fields.buypos = buypos;
    return build(&M::message_cs_Party_BuyItem, type, fields);
}
BuiltRequest cs_Party_GetRack(int type) {
    return bare(&M::message_cs_Party_GetRack, type);
}
// The reply 1611 brings the new items only; the refresh count, the countdown and the shop score
// come with 1608.
BuiltRequest cs_Party_ShopReflash(int type) {
    return bare(&M::message_cs_Party_ShopReflash, type);
}

// Each registration ties a message id to the type that decodes it. The pairing is made by hand, so
// an id set against the wrong type would still compile and misread the bytes.
GAME_REGISTER_MESSAGE(1601, "message_sc_Party_FindParty", wire::decode<sc_Party_FindParty>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1602, "message_sc_Party_GetList", wire::decode<sc_Party_GetList>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1603, "message_sc_Party_EnterMain", wire::decode<sc_Party_EnterMain>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1604, "message_sc_Party_EnterParty", wire::decode<sc_Party_EnterParty>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1605, "message_sc_Party_CreateParty", wire::decode<sc_Party_CreateParty>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1606, "message_sc_Party_JoinParty", wire::decode<sc_Party_JoinParty>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1607, "message_sc_Party_GetRecord", wire::decode<sc_Party_GetRecord>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1608, "message_sc_Party_GetShop", wire::decode<sc_Party_GetShop>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1609, "message_sc_Party_BuyItem", wire::decode<sc_Party_BuyItem>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1610, "message_sc_Party_GetRack", wire::decode<sc_Party_GetRack>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1611, "message_sc_Party_ShopReflash", wire::decode<sc_Party_ShopReflash>,
                      ProtocolManager::broadcast)

}  // namespace game
