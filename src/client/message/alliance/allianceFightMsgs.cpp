/*
 * Builds the requests of the alliance war and routes the replies and the step push. Builders take
 * the shared module for their command, fill a field record where one is needed and return the
 * built request. Replies are decoded by id and handed to ProtocolManager::broadcast; three of
 * them, 8133, 8135 and 8136, share one result type, so only the id tells them apart. The step push
 * takes another path: its callback prints it and then raises an event carrying the flag.
 */
#include "client/message/alliance/allianceFightMsgs.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/message/Request.h"

namespace game {

// ---- push ----

// Broadcast without dropping the registrations: the main screen hears every later step too.
void message_sc_broadcast_AllianceBattleStep_callBack(const MsgData& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30047), push);
    // The pointer form of the cast gives null for a push of another type, where the reference form
    // would throw.
    const auto* step = dynamic_cast<const sc_broadcast_AllianceBattleStep*>(&push);
    // With a null step the event still goes out, holding a default record whose isDisplayBattle is
    // false. Either branch yields a new record, not a reference to the push.
    eventMgr->broadcastEvent(EventType::AllianceCrossFightTipsRefresh, false,
                             EventParams(step ? *step : sc_broadcast_AllianceBattleStep{}));
}

// ---- requests ----

namespace {

AllianceFightRequestModules& modules() {
    return allianceFightRequests.get();
}

}  // namespace

BuiltRequest cs_AllianceFightEntry(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceFightEntry, commandType);
}
// The reply identifies its two alliances by area and name, not by allianceID, so the id sent
// cannot be matched against it directly.
BuiltRequest cs_AllianceFightRank(int commandType, std::int64_t allianceID) {
    cs_AllianceFightRank_fields fields;
    fields.allianceID = allianceID;
    return buildRequest(modules().message_cs_AllianceFightRank, commandType, fields);
}
BuiltRequest cs_AllianceFightLog(int commandType, std::int32_t count) {
    cs_AllianceFightLog_fields fields;
    fields.count = count;
    return buildRequest(modules().message_cs_AllianceFightLog, commandType, fields);
}
// One command serves both values of isSend, and menkeID is sent in either case. The reply is a
// bare result, so the caller must remember which way it asked.
BuiltRequest cs_AllianceFightMenke(int commandType, bool isSend, std::int32_t menkeID) {
    cs_AllianceFightMenke_fields fields;
    fields.isSend = isSend;
    fields.menkeID = menkeID;
    return buildRequest(modules().message_cs_AllianceFightMenke, commandType, fields);
}
// The field record is an alias of the rank request's, so a field added for one of them changes
// both.
BuiltRequest cs_AllianceFightReview(int commandType, std::int64_t allianceID) {
    cs_AllianceFightReview_fields fields;
    fields.allianceID = allianceID;
    return buildRequest(modules().message_cs_AllianceFightReview, commandType, fields);
}
BuiltRequest cs_AllianceFightUseItem(int commandType, std::int32_t itemID) {
    cs_AllianceFightUseItem_fields fields;
    fields.itemID = itemID;
    return buildRequest(modules().message_cs_AllianceFightUseItem, commandType, fields);
}
// The reply does not repeat way. A caller that needs to know which award was claimed keeps the
// value, or reads the got flags of the next entry reply.
BuiltRequest cs_AllianceFightGetAward(int commandType, std::int32_t way) {
    cs_AllianceFightGetAward_fields fields;
    fields.way = way;
    return buildRequest(modules().message_cs_AllianceFightGetAward, commandType, fields);
}

// ---- replies ----

GAME_REGISTER_MESSAGE(8130, "message_sc_AllianceFightEntry", wire::decode<sc_AllianceFightEntry>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8131, "message_sc_AllianceFightRank", wire::decode<sc_AllianceFightRank>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8132, "message_sc_AllianceFightLog", wire::decode<sc_AllianceFightLog>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8133, "message_sc_AllianceFightMenke", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8134, "message_sc_AllianceFightReview", wire::decode<sc_AllianceFightReview>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8135, "message_sc_AllianceFightUseItem", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8136, "message_sc_AllianceFightGetAward", wire::decode<sc_AllianceResult>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30047, "message_sc_broadcast_AllianceBattleStep",
                      wire::decode<sc_broadcast_AllianceBattleStep>,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceBattleStep_callBack(d); })

}  // namespace game
