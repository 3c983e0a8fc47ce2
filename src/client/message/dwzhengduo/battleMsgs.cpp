/*
 * Builds the battle requests, writes team formations by hand and registers the decoders of the
 * replies. Most builders go through one of two local helpers: bare for a command without fields,
 * build for one with a fields struct. Saving a formation is the exception, because writing a team
 * can fail: the failure is marked on the module's buffer and read back after the build. Replies
 * that carry nothing but a result share one local type.
 */
#include "client/message/dwzhengduo/battleMsgs.h"

#include "client/message/Request.h"
#include "platform/engine/Log.h"

#include <limits>
#include <string>

namespace game {

// Writes one team as its fixed fields, then a one-byte count, then that many retainer records. The
// order of the calls is the wire format, so a field added or moved here must change on the
// receiving side too.
void p_battle_formation::writeWire(host::ByteBuffer& b) const {
    // The size is tested before the first write, so a refused team leaves no half-written record.
    // The limit is 127: a team of 127 is written, while 128 cast to a signed byte would become
    // -128.
    if (menke.size() > static_cast<std::size_t>(std::numeric_limits<std::int8_t>::max())) {
        engine::logError("p_battle_formation: team " + std::to_string(teamid) + " holds " +
                         std::to_string(menke.size()) + " retainers, more than a byte counts; not written");
        // This function returns nothing, so the mark on the buffer is how the failure reaches
        // cs_BattleSaveFormation. Without it the request would go out lacking this team.
        b.markFailed();
        return;
    }
    b.WriteInt(campID);
    b.WriteLong(playerID);
    b.WriteUTF(playerName);
    b.WriteInt(teamid);
    b.WriteInt(cityid);
    b.WriteInt(time);
    b.WriteInt(killcount);
    // An empty team is valid: it writes a count of 0 and the loop adds nothing.
    b.WriteByte(static_cast<std::int8_t>(menke.size()));
    for (const p_battle_formation_menke& m : menke) wire::write(b, m);
}

// A decoder with a name of its own, declared outside the unnamed namespace so that other code can
// refer to it. The registrations below end at 9120 and do not include it. The caller owns the
// returned message.
std::unique_ptr<MsgData> message_sc_BattlePlayer(host::ByteBuffer& b) {
    return wire::decode<sc_BattlePlayer>(b);
}

namespace {

using M = BattleRequestModules;

// For requests with fields: the struct type is deduced, and the member pointer picks the module
// from the shared battleRequests set.
template <class Fields>
BuiltRequest build(RequestModule M::*which, int type, const Fields& fields) {
    return buildRequest((*battleRequests).*which, type, fields);
}

// Counterpart of build for commands that have no fields after the command type.
BuiltRequest bare(RequestModule M::*which, int type) {
    return buildCommandRequest((*battleRequests).*which, type);
}

// The replies that carry their result alone.
struct sc_BattleResultOnly : MsgData {
    // The empty field list leaves only the result to read. Seven replies decode to this type, so
    // the type alone does not tell them apart; the registered id does. Being local to this file,
    // it can be handled elsewhere only as a MsgData.
    GAME_REPLY_FIELDS(sc_BattleResultOnly)
};

}  // namespace

BuiltRequest cs_BattleGetInfo(int type) {
    return bare(&M::message_cs_BattleGetInfo, type);
}
BuiltRequest cs_BattleGetFormation(int type) {
    return bare(&M::message_cs_BattleGetFormation, type);
}
// Returns an empty BuiltRequest when a team holds too many retainers, so the caller must be ready
// for one. A single oversized team drops the whole request, including the teams that would have
// fitted.
BuiltRequest cs_BattleSaveFormation(int type, const std::vector<p_battle_formation>& menke) {
    cs_BattleSaveFormation_fields fields;
    fields.menke = menke;
    // Kept as a reference, and not passed through build, because the buffer of this very module is
    // examined after the build. A copy could miss the failure mark.
    RequestModule& module = battleRequests->message_cs_BattleSaveFormation;
    // The build has to come before the test: writeWire marks the buffer only while the teams are
    // being written.
    const BuiltRequest built = buildRequest(module, type, fields);
    // A team the 8-bit count cannot carry failed the buffer: nothing to send.
    if (module.buffer && module.buffer->failed()) return {};
    return built;
}
// Two teams are named differently: the player's own by its id alone, the enemy's by the 64-bit
// player id together with a team id.
BuiltRequest cs_BattleFight(int type, std::int32_t myTeamId, std::int64_t enemyPlayerId,
                            std::int32_t enemyTeamId, std::int32_t cityID) {
    cs_BattleFight_fields fields;
    fields.myTeamId = myTeamId;
    fields.enemyPlayerId = enemyPlayerId;
    fields.enemyTeamId = enemyTeamId;
    fields.cityID = cityID;
    return build(&M::message_cs_BattleFight, type, fields);
}
BuiltRequest cs_BattleGetCityInfo(int type, std::int32_t cityID) {
    cs_BattleGetCityInfo_fields fields;
    fields.cityID = cityID;
    return build(&M::message_cs_BattleGetCityInfo, type, fields);
}
BuiltRequest cs_BattleFightApply(int type) {
    return bare(&M::message_cs_BattleFightApply, type);
}
// The item id is 16 bits here but 32 bits in cs_BattleExchange and cs_BattleUseItem, so an id
// above 32767 cannot pass through this request.
BuiltRequest cs_BattleBuy(int type, std::int16_t itemid) {
    cs_BattleBuy_fields fields;
    fields.itemid = itemid;
    return build(&M::message_cs_BattleBuy, type, fields);
}
BuiltRequest cs_BattlePaihangbang(int type) {
    return bare(&M::message_cs_BattlePaihangbang, type);
}
BuiltRequest cs_BattleKuoJianDuiWu(int type) {
    return bare(&M::message_cs_BattleKuoJianDuiWu, type);
}
BuiltRequest cs_BattleGetShopInfo(int type) {
    return bare(&M::message_cs_BattleGetShopInfo, type);
}
BuiltRequest cs_BattleExchange(int type, std::int32_t itemID) {
    cs_BattleExchange_fields fields;
    fields.itemID = itemID;
    return build(&M::message_cs_BattleExchange, type, fields);
}
BuiltRequest cs_BattleMenkeResurgence(int type, std::int32_t menkeId) {
    cs_BattleMenkeResurgence_fields fields;
    fields.menkeId = menkeId;
    return build(&M::message_cs_BattleMenkeResurgence, type, fields);
}
// One command covers both directions, told apart by inorout. Its reply is registered as
// message_sc_BattleTeamInCity, so a search for the request's name does not find it.
BuiltRequest cs_BattleTeamInOrOutCity(int type, std::int16_t inorout, std::int32_t cityid,
                                      std::int32_t teamid) {
    cs_BattleTeamInOrOutCity_fields fields;
    fields.inorout = inorout;
    fields.cityid = cityid;
    fields.teamid = teamid;
    return build(&M::message_cs_BattleTeamInOrOutCity, type, fields);
}
BuiltRequest cs_BattleUseItem(int type, std::int32_t itemSid) {
    cs_BattleUseItem_fields fields;
    fields.itemSid = itemSid;
    return build(&M::message_cs_BattleUseItem, type, fields);
}
BuiltRequest cs_BattleAchievement_GET_INFO(int type) {
    return bare(&M::message_cs_BattleAchievement_GET_INFO, type);
}
// The kind is 16 bits wide, whereas cs_BattleGetAward takes a 32-bit awardType; the two are
// separate commands with separate replies, 9116 and 9118.
BuiltRequest cs_BattleAchievement_GET_AWARD(int type, std::int16_t kind) {
    cs_BattleAchievement_GET_AWARD_fields fields;
    fields.kind = kind;
    return build(&M::message_cs_BattleAchievement_GET_AWARD, type, fields);
}
BuiltRequest cs_BattleGetAwardList(int type) {
    return bare(&M::message_cs_BattleGetAwardList, type);
}
BuiltRequest cs_BattleGetAward(int type, std::int32_t awardType) {
    cs_BattleGetAward_fields fields;
    fields.awardType = awardType;
    return build(&M::message_cs_BattleGetAward, type, fields);
}
BuiltRequest cs_BattleGetRecord(int type) {
    return bare(&M::message_cs_BattleGetRecord, type);
}
BuiltRequest cs_BattleBuyActionPoint(int type) {
    return bare(&M::message_cs_BattleBuyActionPoint, type);
}
BuiltRequest cs_BattlePlayer(int type) {
    return bare(&M::message_cs_BattlePlayer, type);
}

// The ids run in the order of the builders above, 9101 for the first up to 9120 for
// cs_BattleBuyActionPoint. When a reply registered with sc_BattleResultOnly gains fields, give it
// its own struct; extending the shared one would change how the other six are read.
GAME_REGISTER_MESSAGE(9101, "message_sc_BattleGetInfo", wire::decode<sc_BattleGetInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9102, "message_sc_BattleGetFormation", wire::decode<sc_BattleGetFormation>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9103, "message_sc_BattleSaveFormation", wire::decode<sc_BattleResultOnly>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9104, "message_sc_BattleFight", wire::decode<sc_BattleFight>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9105, "message_sc_BattleGetCityInfo", wire::decode<sc_BattleGetCityInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9106, "message_sc_BattleFightApply", wire::decode<sc_BattleResultOnly>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9107, "message_sc_BattleBuy", wire::decode<sc_BattleBuy>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9108, "message_sc_BattlePaihangbang", wire::decode<sc_BattlePaihangbang>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9109, "message_sc_BattleKuoJianDuiWu", wire::decode<sc_BattleKuoJianDuiWu>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9110, "message_sc_BattleGetShopInfo", wire::decode<sc_BattleGetShopInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9111, "message_sc_BattleExchange", wire::decode<sc_BattleResultOnly>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9112, "message_sc_BattleMenkeResurgence", wire::decode<sc_BattleResultOnly>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9113, "message_sc_BattleTeamInCity", wire::decode<sc_BattleResultOnly>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9114, "message_sc_BattleUseItem", wire::decode<sc_BattleResultOnly>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9115, "message_sc_BattleAchievement_GET_INFO",
                      wire::decode<sc_BattleAchievement_GET_INFO>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9116, "message_sc_BattleAchievement_GET_AWARD",
                      wire::decode<sc_BattleAchievement_GET_AWARD>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9117, "message_sc_BattleGetAwardList", wire::decode<sc_BattleGetAwardList>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9118, "message_sc_BattleGetAward", wire::decode<sc_BattleResultOnly>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9119, "message_sc_BattleGetRecord", wire::decode<sc_BattleGetRecord>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9120, "message_sc_BattleBuyActionPoint", wire::decode<sc_BattleBuyActionPoint>,
                      ProtocolManager::broadcast)

}  // namespace game
