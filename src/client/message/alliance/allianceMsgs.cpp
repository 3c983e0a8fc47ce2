/*
 * Builds the general alliance requests and registers the decoders of their replies. There are
 * three ways to build: a bare command for requests without fields, a typed field record for plain
 * values, and an explicit list of name, kind and value for the requests that contain a password.
 * Every builder takes its module from one shared set and leaves the command type to the caller.
 * Replies are decoded by id and passed to ProtocolManager::broadcast, many of them as the same
 * sc_AllianceResult, so the id is what says which request was answered. Ids 8113 to 8117 and 8126
 * belong to the alliance bosses and are registered with them.
 */
#include "client/message/alliance/allianceMsgs.h"

#include "client/message/Request.h"
#include "client/message/recharge/requestFields.h"

namespace game {

using rechargeWire::Kind;

// ---- requests ----

namespace {

// Returns a reference, so the builders below pass on the shared module itself and not a copy.
AllianceRequestModules& modules() {
    return allianceRequests.get();
}

// Shared by the query, join, agree and disagree requests, which differ only in module and command
// type. A field added to cs_AllianceQuery_fields would therefore appear in all four. The id stays
// 64-bit throughout.
BuiltRequest withId(RequestModule& module, int commandType, std::int64_t id) {
    cs_AllianceQuery_fields fields;
    fields.id = id;
    return buildRequest(module, commandType, fields);
}

}  // namespace

BuiltRequest cs_AllianceInfo(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceInfo, commandType);
}
BuiltRequest cs_AllianceQuery(int commandType, std::int64_t id) {
    return withId(modules().message_cs_AllianceQuery, commandType, id);
}
BuiltRequest cs_AlliancePowerRank(int commandType) {
    return buildCommandRequest(modules().message_cs_AlliancePowerRank, commandType);
}
// The count is passed on unchecked; any limit on it has to come from the caller or the server.
BuiltRequest cs_AllianceLog(int commandType, std::int32_t count) {
    cs_AllianceLog_fields fields;
    fields.count = count;
    return buildRequest(modules().message_cs_AllianceLog, commandType, fields);
}
BuiltRequest cs_AllianceJoin(int commandType, std::int64_t id) {
    return withId(modules().message_cs_AllianceJoin, commandType, id);
}
BuiltRequest cs_AllianceCreate(int commandType, const std::string& name, const std::string& weixin,
                               const std::string& qqqun, const std::string& password,
                               const std::string& outsidenote, std::int8_t randomjoin) {
    // The list spells out name and kind for each field, so the compiler does not catch a misspelt
    // name as it would with a record member. The password alone is marked SecretUtf, the other
    // texts Utf; keep that when fields are added. The number is widened to 64 bits and its kind
    // given separately: a randomjoin of 1 becomes the 64-bit value 1 with Kind::Byte.
    return rechargeWire::build(modules().message_cs_AllianceCreate, commandType,
                               {{"name", Kind::Utf, name},
                                {"weixin", Kind::Utf, weixin},
                                {"qqqun", Kind::Utf, qqqun},
                                {"password", Kind::SecretUtf, password},
                                {"outsidenote", Kind::Utf, outsidenote},
                                {"randomjoin", Kind::Byte, std::int64_t{randomjoin}}});
}
BuiltRequest cs_AllianceExit(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceExit, commandType);
}
BuiltRequest cs_AllianceReposition(int commandType, std::int64_t memberID, std::int32_t position,
                                   const std::string& password) {
    // Here memberID already is 64-bit and goes in as it is, while position has to be widened
    // explicitly and is marked Int. The password goes along with each change of position, and an
    // empty one is not stopped here.
    return rechargeWire::build(modules().message_cs_AllianceReposition, commandType,
                               {{"memberID", Kind::Long, memberID},
                                {"position", Kind::Int, std::int64_t{position}},
                                {"password", Kind::SecretUtf, password}});
}
// Accepting has a reply type of its own, sc_AllianceJoinAgree, whereas refusing is answered by the
// plain result.
BuiltRequest cs_AllianceJoinAgree(int commandType, std::int64_t id) {
    return withId(modules().message_cs_AllianceJoinAgree, commandType, id);
}
// The parameter buildId fills the record's field named build; the value is not checked against a
// list of known builds here.
BuiltRequest cs_AllianceBuild(int commandType, std::int8_t buildId) {
    cs_AllianceBuild_fields fields;
    fields.build = buildId;
    return buildRequest(modules().message_cs_AllianceBuild, commandType, fields);
}
// Has the same single password field as cs_AlliancePassword below. Only the module and the command
// type separate the two requests, so a mix-up between them would still compile.
BuiltRequest cs_AllianceDissolve(int commandType, const std::string& password) {
    return rechargeWire::build(modules().message_cs_AllianceDissolve, commandType,
                               {{"password", Kind::SecretUtf, password}});
}
// Carries one password only: there is no second field for an old or a repeated one, so any such
// comparison must be done before the call.
BuiltRequest cs_AlliancePassword(int commandType, const std::string& password) {
    return rechargeWire::build(modules().message_cs_AlliancePassword, commandType,
                               {{"password", Kind::SecretUtf, password}});
}
// The name is sent as given; trimming, length and empty input are left to the caller or the
// server.
BuiltRequest cs_AllianceRename(int commandType, const std::string& name) {
    cs_AllianceRename_fields fields;
    fields.name = name;
    return buildRequest(modules().message_cs_AllianceRename, commandType, fields);
}
// All four texts are set on every call, with no way to mark one as unchanged. A caller that edits
// a single text must supply the present values of the other three. They all are strings, so the
// compiler does not notice two arguments in the wrong order.
BuiltRequest cs_AllianceChangeInfo(int commandType, const std::string& weixin, const std::string& qq,
                                   const std::string& innotice, const std::string& outnotice) {
    cs_AllianceChangeInfo_fields fields;
    fields.weixin = weixin;
    fields.qq = qq;
    fields.innotice = innotice;
    fields.outnotice = outnotice;
    return buildRequest(modules().message_cs_AllianceChangeInfo, commandType, fields);
}
// Sends the wanted setting itself, not a toggle, since no present setting is kept here to flip.
BuiltRequest cs_AllianceAutoJoin(int commandType, bool autoJoin) {
    cs_AllianceAutoJoin_fields fields;
    fields.autoJoin = autoJoin;
    return buildRequest(modules().message_cs_AllianceAutoJoin, commandType, fields);
}
// Carries no id, so it cannot single out one application; the agree and disagree requests do that.
BuiltRequest cs_AllianceApplyClear(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceApplyClear, commandType);
}
BuiltRequest cs_AllianceApplyList(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceApplyList, commandType);
}
BuiltRequest cs_AllianceJoinDisagree(int commandType, std::int64_t id) {
    return withId(modules().message_cs_AllianceJoinDisagree, commandType, id);
}
BuiltRequest cs_AllianceShopList(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceShopList, commandType);
}
// The request names the entry only and has no quantity, so buying three takes three requests. The
// reply is the plain result, not a new shop list.
BuiltRequest cs_AllianceShopBuy(int commandType, std::int32_t id) {
    cs_AllianceShopBuy_fields fields;
    fields.id = id;
    return buildRequest(modules().message_cs_AllianceShopBuy, commandType, fields);
}
BuiltRequest cs_AllianceLimitList(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceLimitList, commandType);
}
// Both numbers are 32-bit and adjacent, so swapped arguments compile without a warning: the
// activity comes first, then the level within the request. Unlike a shop purchase, this one is
// answered by a reply type of its own.
BuiltRequest cs_AllianceLimitRecieve(int commandType, std::int32_t activityID, std::int32_t levelID) {
    cs_AllianceLimitRecieve_fields fields;
    fields.activityID = activityID;
    fields.levelID = levelID;
    return buildRequest(modules().message_cs_AllianceLimitRecieve, commandType, fields);
}

// ---- replies ----

GAME_REGISTER_MESSAGE(8101, "message_sc_AllianceInfo", wire::decode<sc_AllianceInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8102, "message_sc_AllianceQuery", wire::decode<sc_AllianceQuery>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8103, "message_sc_AlliancePowerRank", wire::decode<sc_AlliancePowerRank>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8104, "message_sc_AllianceLog", wire::decode<sc_AllianceLog>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8105, "message_sc_AllianceJoin", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8106, "message_sc_AllianceCreate", wire::decode<sc_AllianceCreate>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8107, "message_sc_AllianceExit", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8108, "message_sc_AllianceReposition", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8109, "message_sc_AllianceJoinAgree", wire::decode<sc_AllianceJoinAgree>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8110, "message_sc_AllianceBuild", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8111, "message_sc_AllianceDissolve", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8112, "message_sc_AlliancePassword", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8118, "message_sc_AllianceRename", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8119, "message_sc_AllianceChangeInfo", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8120, "message_sc_AllianceAutoJoin", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8121, "message_sc_AllianceApplyClear", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8122, "message_sc_AllianceApplyList", wire::decode<sc_AllianceApplyList>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8123, "message_sc_AllianceJoinDisagree", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8124, "message_sc_AllianceShopList", wire::decode<sc_AllianceShopList>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8125, "message_sc_AllianceShopBuy", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8127, "message_sc_AllianceLimitList", wire::decode<sc_AllianceLimitList>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8128, "message_sc_AllianceLimitRecieve", wire::decode<sc_AllianceLimitRecieve>,
                      ProtocolManager::broadcast)

}  // namespace game
