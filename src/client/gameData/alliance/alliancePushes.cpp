/*
 * Receives the server's alliance pushes and passes each on as a client event. Each registration at
 * the end ties a push id to the decoder and to a small handler, which raises the event through
 * broadcast. Join, expulsion and dissolution also switch the membership flag in gameDataManager,
 * and the last two reset the chat data. The alliance model itself is not touched, so a listener
 * that needs new values has to reload it.
 */
#include "client/gameData/alliance/allianceData.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/common/gameTools.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/gameDataManager.h"

namespace game {

namespace {

// With withParams the listeners get a default-built sc_broadcast_Alliance, not the record that was
// received, so its fields say nothing about the push. The false argument keeps the listeners
// registered for later broadcasts.
void broadcast(int eventKey, bool withParams) {
    eventMgr->broadcastEvent(eventKey, false,
                             withParams ? EventParams(sc_broadcast_Alliance{}) : EventParams());
}

void logPush(int id, const MsgData& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(id), push);
}

// The shared end of expulsion and dissolution. AllianceData keeps its last reported status and
// members until its next reload.
void leaveAlliance() {
    gameDataManager->setIsAllianceMemberState(false);
    chatData->resetChatMsgData();
}

}  // namespace

// The event goes out before the membership flag is cleared, so a listener that runs during the
// broadcast still finds the flag as it was. Dissolution keeps the same order.
void message_sc_broadcast_AllianceExpel_callBack(const MsgData&) {
    broadcast(EventType::AllianceExpel, true);
    leaveAlliance();
}
void message_sc_broadcast_AllianceLeader_callBack(const MsgData&) {
    broadcast(EventType::AllianceLeader, true);
}
void message_sc_broadcast_AllianceDissolve_callBack(const MsgData&) {
    broadcast(EventType::AllianceDissolve, true);
    leaveAlliance();
}
// Here the flag is set before the event, the reverse of expulsion, so a listener already finds the
// player marked as a member.
void message_sc_broadcast_AllianceJoin_callBack(const MsgData& push) {
    logPush(30037, push);
    gameDataManager->setIsAllianceMemberState(true);
    broadcast(EventType::AllianceJoin, false);
}
void message_sc_broadcast_AllianceJob_callBack(const MsgData& push) {
    logPush(30038, push);
    broadcast(EventType::AllianceNewJob, false);
}
void message_sc_broadcast_AllianceLevel_callBack(const MsgData& push) {
    logPush(30039, push);
    broadcast(EventType::AllianceLevelUp, false);
}
void message_sc_broadcast_AllianceBuild_callBack(const MsgData& push) {
    logPush(30040, push);
    broadcast(EventType::AllianceBuild, false);
}
void message_sc_broadcast_AllianceApply_callBack(const MsgData& push) {
    logPush(30041, push);
    broadcast(EventType::AllianceApply, false);
}
// Broadcast without dropping the registrations: a main screen that stays open hears every later
// change of the activity too, so two pushes reload it twice.
void message_sc_broadcast_AllianceLimitRefresh_callBack(const MsgData& push) {
    logPush(30046, push);
    broadcast(EventType::AllianceLimitRefresh, false);
}

// All these pushes decode to the same record type, so the id alone selects the handler. Where a
// handler logs, the number it gives to logPush has to match the id registered here.
GAME_REGISTER_MESSAGE(30033, "message_sc_broadcast_AllianceExpel", wire::decode<sc_broadcast_Alliance>,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceExpel_callBack(d); })
GAME_REGISTER_MESSAGE(30034, "message_sc_broadcast_AllianceLeader", wire::decode<sc_broadcast_Alliance>,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceLeader_callBack(d); })
GAME_REGISTER_MESSAGE(30036, "message_sc_broadcast_AllianceDissolve", wire::decode<sc_broadcast_Alliance>,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceDissolve_callBack(d); })
GAME_REGISTER_MESSAGE(30037, "message_sc_broadcast_AllianceJoin", wire::decode<sc_broadcast_Alliance>,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceJoin_callBack(d); })
GAME_REGISTER_MESSAGE(30038, "message_sc_broadcast_AllianceJob", wire::decode<sc_broadcast_Alliance>,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceJob_callBack(d); })
GAME_REGISTER_MESSAGE(30039, "message_sc_broadcast_AllianceLevel", wire::decode<sc_broadcast_Alliance>,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceLevel_callBack(d); })
GAME_REGISTER_MESSAGE(30040, "message_sc_broadcast_AllianceBuild", wire::decode<sc_broadcast_Alliance>,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceBuild_callBack(d); })
GAME_REGISTER_MESSAGE(30041, "message_sc_broadcast_AllianceApply", wire::decode<sc_broadcast_Alliance>,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceApply_callBack(d); })
GAME_REGISTER_MESSAGE(30046, "message_sc_broadcast_AllianceLimitRefresh", wire::decode<sc_broadcast_Alliance>,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceLimitRefresh_callBack(d); })

}  // namespace game
