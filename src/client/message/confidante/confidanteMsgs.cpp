/*
 * Turns calls about confidantes into requests of block 2000 and registers how their replies are
 * decoded. Builders with arguments copy them into a cs_ fields struct and go through the build
 * helper; those without use buildCommandRequest directly. Both routes take their module from the
 * shared confidanteRequests set and return the BuiltRequest to the caller. Arguments and command
 * type are not range-checked on the way, so callers must pass valid ones.
 */
#include "client/message/confidante/confidanteMsgs.h"

#include "client/message/Request.h"

namespace game {

namespace {

using M = ConfidanteRequestModules;

// Fields is deduced from the argument, so each request keeps its own struct while the module
// lookup is written once. The member pointer names the module without touching the set; the set is
// reached only when the call is made.
template <class Fields>
BuiltRequest build(RequestModule M::*which, int type, const Fields& fields) {
    return buildRequest((*confidanteRequests).*which, type, fields);
}

}  // namespace

BuiltRequest cs_RandomWifePort(int type) {
    return buildCommandRequest(confidanteRequests->message_cs_RandomWifePort, type);
}
BuiltRequest cs_ChooseWifePort(int type, std::int32_t sid) {
    cs_ChooseWifePort_fields fields;
    fields.sid = sid;
    return build(&M::message_cs_ChooseWifePort, type, fields);
}
// All three values are 32-bit integers, so swapped arguments compile without complaint. The order
// on the wire comes from GAME_FIELDS in the struct, not from the order of these assignments.
BuiltRequest cs_SkillLevelUpWifePort(int type, std::int32_t sid, std::int32_t skillsid, std::int32_t count) {
    cs_SkillLevelUpWifePort_fields fields;
    fields.sid = sid;
    fields.skillsid = skillsid;
    fields.count = count;
    return build(&M::message_cs_SkillLevelUpWifePort, type, fields);
}
BuiltRequest cs_GiftWifePort(int type, std::int32_t sid, std::int32_t itemsid, std::int32_t count) {
    cs_GiftWifePort_fields fields;
    fields.sid = sid;
    fields.itemsid = itemsid;
    fields.count = count;
    return build(&M::message_cs_GiftWifePort, type, fields);
}
BuiltRequest cs_OnekeyWifePort(int type) {
    return buildCommandRequest(confidanteRequests->message_cs_OnekeyWifePort, type);
}
BuiltRequest cs_WifeUsePill(int type, std::int32_t count) {
    cs_WifeUsePill_fields fields;
    fields.count = count;
    return build(&M::message_cs_WifeUsePill, type, fields);
}
// The standing is 16 bits wide, unlike the 32-bit wifesid; a wider value is narrowed at the call,
// before it reaches the struct.
BuiltRequest cs_SetWifeStanding(int type, std::int32_t wifesid, std::int16_t standing) {
    cs_SetWifeStanding_fields fields;
    fields.wifesid = wifesid;
    fields.standing = standing;
    return build(&M::message_cs_SetWifeStanding, type, fields);
}
BuiltRequest cs_getWifeStandingList(int type) {
    return buildCommandRequest(confidanteRequests->message_cs_getWifeStandingList, type);
}
BuiltRequest cs_WifeDressUp(int type, std::int32_t wifeId, std::int32_t skinId) {
    cs_WifeDressUp_fields fields;
    fields.wifeId = wifeId;
    fields.skinId = skinId;
    return build(&M::message_cs_WifeDressUp, type, fields);
}

// Ids are 2000 plus the command type, so type 8 is answered under 2008. The step from 2006 to 2008
// is deliberate: command 7 belongs to the guide, and closing the gap would decode replies as the
// wrong type.
GAME_REGISTER_MESSAGE(2001, "message_sc_RandomWifePort", wire::decode<sc_RandomWifePort>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2002, "message_sc_ChooseWifePort", wire::decode<sc_ChooseWifePort>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2003, "message_sc_SkillLevelUpWifePort", wire::decode<sc_SkillLevelUpWifePort>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2004, "message_sc_GiftWifePort", wire::decode<sc_GiftWifePort>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2005, "message_sc_OnekeyWifePort", wire::decode<sc_OnekeyWifePort>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2006, "message_sc_WifeUsePill", wire::decode<sc_WifeUsePill>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2008, "message_sc_SetWifeStanding", wire::decode<sc_SetWifeStanding>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2009, "message_sc_getWifeStandingList", wire::decode<sc_getWifeStandingList>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2010, "message_sc_WifeDressUp", wire::decode<sc_WifeDressUp>,
                      ProtocolManager::broadcast)

}  // namespace game
