/*
 * Builds the hero hall and hero task requests and registers the decoder and handler for each reply
 * and push. A builder fills a small fields record, or none, and joins it with its module from the
 * shared singleton. Replies are decoded and handed to ProtocolManager::broadcast, so no state is
 * kept here. The two pushes go to their own callbacks instead: both are logged, and the settlement
 * also raises an event.
 */
#include "client/message/alliance/heroHallMsgs.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/message/Request.h"

namespace game {

// ---- pushes ----

namespace {
// Seven times four bytes. It must stay in step with the loop in readWire, which reads that many
// integers without checking again.
constexpr std::size_t kGroupPurchaseBytes = 28;  // seven 32-bit integers
}  // namespace

// Chooses the layout by the bytes left: 28 are read as seven integers into groupPurchase, 4 as one
// fetterId. The integers are appended, so the record passed in has to be fresh.
void sc_broadcast_NewFetterOpen::readWire(host::ByteBuffer& b, sc_broadcast_NewFetterOpen& r) {
    // The longer layout is tested first because a bond's 4 bytes can never reach 28, whereas a
    // test for at least 4 would accept both.
    if (b.remaining() >= kGroupPurchaseBytes) {
        for (int i = 0; i < 7; ++i) r.groupPurchase.push_back(b.ReadInt());
    } else {
        // groupPurchase stays empty on this path, and that emptiness is how visitFields later
        // recognises a bond's push.
        r.fetterId = b.ReadInt();
    }
}
// Shows only the fields of the layout that arrived, so the log does not print a fetterId of 0 for
// a group purchase. The test is on the vector and not on fetterId, so a bond with id 0 is still
// shown as a bond.
bool sc_broadcast_NewFetterOpen::visitFields(FieldVisitor& v) const {
    if (groupPurchase.empty())
        v("fetterId", fetterId);
    else
        v("groupPurchase", groupPurchase);
    return true;
}

void message_sc_broadcast_NewFetterOpen_callBack(const MsgData& push) {
    // The model learns of the bond from the next bonds reply; the group purchase's layout is
    // only logged too.
    gameTools::printMsg(gameTools::pushMsgLabel(30050), push);
}
// The push has no fields, so its arrival is the whole message. It is logged first, then
// CloseFetter tells the listeners.
void message_sc_broadcast_herohouse_settlement_callBack(const MsgData& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30051), push);
    eventMgr->broadcastEvent(EventType::CloseFetter, false);
}

// ---- requests ----

namespace {

// The one access point to the singleton for the builders below.
HeroHallRequestModules& modules() {
    return heroHallRequests.get();
}

}  // namespace

BuiltRequest cs_HeroHouse_GetInfo(int commandType) {
    return buildCommandRequest(modules().message_cs_HeroHouse_GetInfo, commandType);
}
// The reply 2802 carries the result alone, so the bond's new state has to come from another
// cs_HeroHouse_GetInfo.
BuiltRequest cs_HeroHouse_Study(int commandType, std::int32_t sid) {
    cs_HeroHouse_Study_fields fields;
    fields.sid = sid;
    return buildRequest(modules().message_cs_HeroHouse_Study, commandType, fields);
}
BuiltRequest cs_HeroHouse_Levelup(int commandType, std::int32_t sid) {
    // An alias of the study record: on the wire the two requests differ by module and command
    // type, not by their fields.
    cs_HeroHouse_Levelup_fields fields;
    fields.sid = sid;
    return buildRequest(modules().message_cs_HeroHouse_Levelup, commandType, fields);
}
BuiltRequest cs_HeroHouse_GetTurnInItemList(int commandType) {
    return buildCommandRequest(modules().message_cs_HeroHouse_GetTurnInItemList, commandType);
}
// Hands in count pieces of one item. Neither value is checked here; both are sent as given.
BuiltRequest cs_HeroHouse_TurnInItem(int commandType, std::int32_t sid, std::int32_t count) {
    cs_HeroHouse_TurnInItem_fields fields;
    fields.sid = sid;
    fields.count = count;
    return buildRequest(modules().message_cs_HeroHouse_TurnInItem, commandType, fields);
}
BuiltRequest cs_HeroHouse_TurnInItemAll(int commandType) {
    return buildCommandRequest(modules().message_cs_HeroHouse_TurnInItemAll, commandType);
}
BuiltRequest cs_AllianceHeroTask_GetInfo(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceHeroTask_GetInfo, commandType);
}
// Sends the retainers chosen for a task. The list is copied as it is, empty or not, and is not
// compared here with the task's condition list.
BuiltRequest cs_AllianceHeroTask_Start(int commandType, std::int32_t taskid,
                                       const std::vector<std::int32_t>& guestid) {
    cs_AllianceHeroTask_Start_fields fields;
    fields.taskid = taskid;
    fields.guestid = guestid;
    return buildRequest(modules().message_cs_AllianceHeroTask_Start, commandType, fields);
}
// The reply 8139 is a bare result without the new tasks, so a caller that wants them asks again
// with cs_AllianceHeroTask_GetInfo.
BuiltRequest cs_AllianceHeroTask_Refresh(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceHeroTask_Refresh, commandType);
}
BuiltRequest cs_AllianceHeroTask_Rank(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceHeroTask_Rank, commandType);
}

// ---- replies ----

GAME_REGISTER_MESSAGE(2801, "message_sc_HeroHouse_GetInfo", wire::decode<sc_HeroHouse_GetInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2802, "message_sc_HeroHouse_Study", wire::decode<sc_HeroHouse_Result>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2803, "message_sc_HeroHouse_Levelup", wire::decode<sc_HeroHouse_Result>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2804, "message_sc_HeroHouse_GetTurnInItemList",
                      wire::decode<sc_HeroHouse_GetTurnInItemList>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2805, "message_sc_HeroHouse_TurnInItem", wire::decode<sc_HeroHouse_Result>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2806, "message_sc_HeroHouse_TurnInItemAll", wire::decode<sc_HeroHouse_Result>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8137, "message_sc_AllianceHeroTask_GetInfo", wire::decode<sc_AllianceHeroTask_GetInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8138, "message_sc_AllianceHeroTask_Start", wire::decode<sc_AllianceHeroTask_Start>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8139, "message_sc_AllianceHeroTask_Refresh", wire::decode<sc_HeroHouse_Result>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8140, "message_sc_AllianceHeroTask_Rank", wire::decode<sc_AllianceHeroTask_Rank>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30050, "message_sc_broadcast_NewFetterOpen", wire::decode<sc_broadcast_NewFetterOpen>,
                      [](int, const MsgData& d) { message_sc_broadcast_NewFetterOpen_callBack(d); })
GAME_REGISTER_MESSAGE(30051, "message_sc_broadcast_herohouse_settlement",
                      wire::decode<sc_broadcast_herohouse_settlement>,
                      [](int, const MsgData& d) { message_sc_broadcast_herohouse_settlement_callBack(d); })

}  // namespace game
