/*
 * Builds the punishment activity's requests and registers its reply decoders. The public encoders
 * differ only in module and payload: bySid sends the activity id alone, withItem adds an item and
 * a count. One reply has a hand-written reader because its rows carry fewer fields than the record
 * they fill.
 */
#include "client/message/chengfa/chengFaMsgs.h"

#include "client/message/Request.h"
#include "client/message/records/RecordRead.h"

namespace game {

void sc_Activity_ActivityItemGet::readWire(host::ByteBuffer& b, sc_Activity_ActivityItemGet& r) {
    r.result = b.ReadShort();
    // A non-zero result ends the read here, so shopitem stays as it was, empty in a fresh reply.
    if (r.result != 0) return;
    // Reads exactly two ints per row, itemid first. Taking more would eat into the next row and
    // shift all that follow. The row's other fields keep their defaults and say nothing about the
    // item.
    r.shopitem = recordRead::list<p_activity_fightshop>(b, [](host::ByteBuffer& in) {
        p_activity_fightshop row;
        row.itemid = in.ReadInt();
        row.buycount = in.ReadInt();
        return row;
    });
}

namespace {

BuiltRequest bySid(RequestModule& module, int type, std::int32_t sid) {
    cs_Activity_GetPunishInfo_fields fields;
    fields.sid = sid;
    return buildRequest(module, type, fields);
}

// The activity id, item and count share one type, so swapped arguments still compile; keep the
// order sid, itemid, count.
BuiltRequest withItem(RequestModule& module, int type, std::int32_t sid, std::int32_t itemid,
                      std::int32_t count) {
    cs_Activity_Punish_fields fields;
    fields.sid = sid;
    fields.itemid = itemid;
    fields.itemCount = count;
    return buildRequest(module, type, fields);
}

}  // namespace

BuiltRequest cs_Activity_GetPunishInfo(int type, std::int32_t sid) {
    return bySid(chengFaRequests->message_cs_Activity_GetPunishInfo, type, sid);
}
BuiltRequest cs_Activity_Punish(int type, std::int32_t sid, std::int32_t itemid, std::int32_t count) {
    return withItem(chengFaRequests->message_cs_Activity_Punish, type, sid, itemid, count);
}
BuiltRequest cs_Activity_GetFightShop(int type, std::int32_t sid) {
    return bySid(chengFaRequests->message_cs_Activity_GetFightShop, type, sid);
}
BuiltRequest cs_Activity_FightShopBuy(int type, std::int32_t sid, std::int32_t itemid, std::int32_t count) {
    return withItem(chengFaRequests->message_cs_Activity_FightShopBuy, type, sid, itemid, count);
}
// Command 7, answered by 1807, whose reply type is named FightItemBuy rather than FightItemGet.
BuiltRequest cs_Activity_FightItemGet(int type, std::int32_t sid, std::int32_t itemid, std::int32_t count) {
    return withItem(chengFaRequests->message_cs_Activity_FightItemGet, type, sid, itemid, count);
}
BuiltRequest cs_Activity_ActivityItemGet(int type, std::int32_t sid) {
    return bySid(chengFaRequests->message_cs_Activity_ActivityItemGet, type, sid);
}

// A key is 1800 plus the command type, so the exchange sent as 5 is answered by 1805.
GAME_REGISTER_MESSAGE(1802, "message_sc_Activity_GetPunishInfo", wire::decode<sc_Activity_GetPunishInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1803, "message_sc_Activity_Punish", wire::decode<sc_Activity_Punish>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1804, "message_sc_Activity_GetFightShop", wire::decode<sc_Activity_GetFightShop>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1805, "message_sc_Activity_FightShopBuy", wire::decode<sc_Activity_FightShopBuy>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1807, "message_sc_Activity_FightItemBuy", wire::decode<sc_Activity_FightItemBuy>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1809, "message_sc_Activity_ActivityItemGet", wire::decode<sc_Activity_ActivityItemGet>,
                      ProtocolManager::broadcast)

}  // namespace game
