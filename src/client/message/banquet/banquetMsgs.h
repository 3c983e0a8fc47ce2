#pragma once
// The banquet messages of block 1600: the hall's list, the own banquet and another's, hosting,
// joining, the records, the points shop and the ranking. The decoders keep nothing: the panel
// that asked shows the reply. Key 30012 stays with the welfare push (a banquet result sent
// under it reads as a malformed welfare push and is dropped), so no banquet-result decoder here.

#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "client/message/records/p_award.h"
#include "client/message/records/playerRecords.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct p_party : MsgRecord {
    std::int64_t id = 0;  // the host's player id, the banquet's number
    std::string name;
    std::int16_t type = 0;  // 1 family, any other an official banquet
    GAME_FIELDS(p_party, id, name, type)
};

struct p_party_guest : MsgRecord {
    std::int64_t id = 0;     // only ids above 0 count as guests
    std::int16_t count = 0;  // the seat, from 0
    std::string name;
    std::string head;
    std::int16_t type = 0;  // the join kind (t_partyjoin id); 4 disrupts
    std::int32_t score = 0;
    GAME_FIELDS(p_party_guest, id, count, name, head, type, score)
};

struct p_partyenemy : MsgRecord {
    std::int64_t time = 0;  // milliseconds since the epoch
    std::int64_t id = 0;
    std::string name;
    std::int16_t type = 0;
    GAME_FIELDS(p_partyenemy, time, id, name, type)
};

struct p_partyrecord : MsgRecord {
    std::int64_t time = 0;
    std::int16_t type = 0;
    std::int32_t guestcount = 0;
    std::int32_t enemycount = 0;
    std::int32_t score = 0;
    std::int32_t shopscore = 0;
    GAME_FIELDS(p_partyrecord, time, type, guestcount, enemycount, score, shopscore)
};

struct p_partyshopitem : MsgRecord {
    std::int32_t pos = 0;
    std::int32_t sid = 0;
    std::int32_t buycount = 0;
    GAME_FIELDS(p_partyshopitem, pos, sid, buycount)
};

struct sc_Party_FindParty : MsgData {  // 1601
    std::int8_t state = 0;             // 0 none open, 1 open, 2 ended (a byte, unlike 1602/1603)
    std::int64_t id = 0;
    std::string name;
    std::int16_t partytype = 0;
    std::int16_t guestcount = 0;
    std::int64_t time = 0;  // SECONDS left (the entry replies count milliseconds)
    GAME_REPLY_FIELDS(sc_Party_FindParty, state, id, name, partytype, guestcount, time)
};

struct sc_Party_GetList : MsgData {  // 1602
    std::int16_t joincount = 0;      // joins left today
    std::int16_t createcount = 0;
    std::vector<p_party> plist;
    std::int16_t state = 0;  // own banquet: 0 none, 1 running, 2 ended with results
    std::int16_t type = 0;
    std::int32_t score = 0;
    std::vector<p_party_guest> glist;
    GAME_REPLY_FIELDS(sc_Party_GetList, joincount, createcount, plist, state, type, score, glist)
};

struct sc_Party_EnterMain : MsgData {  // 1603
    std::int16_t state = 0;
    std::int16_t type = 0;
    std::int32_t score = 0;
    std::vector<p_party_guest> glist;
    std::vector<p_party_guest> newlist;  // arrived since the host last looked
    std::int64_t countdown = 0;          // milliseconds left
    GAME_REPLY_FIELDS(sc_Party_EnterMain, state, type, score, glist, newlist, countdown)
};

struct sc_Party_EnterParty : MsgData {  // 1604
    std::int64_t id = 0;
    std::string name;
    std::int16_t type = 0;
    std::int32_t score = 0;
    std::vector<p_party_guest> glist;
    std::int64_t countdown = 0;  // milliseconds left
    GAME_REPLY_FIELDS(sc_Party_EnterParty, id, name, type, score, glist, countdown)
};

struct sc_Party_JoinParty : MsgData {  // 1606
    std::int32_t score = 0;
    p_award award;
    std::int64_t hostid = 0;
    std::string hostname;
    std::string hosthead;
    std::int32_t hostlevel = 0;
    std::int64_t clothe = 0;  // the host's outfit item, 0 for none
    GAME_REPLY_FIELDS(sc_Party_JoinParty, score, award, hostid, hostname, hosthead, hostlevel, clothe)
};

struct sc_Party_GetRecord : MsgData {  // 1607
    std::vector<p_partyrecord> record;
    std::vector<p_partyenemy> enemies;
    GAME_REPLY_FIELDS(sc_Party_GetRecord, record, enemies)
};

struct sc_Party_CreateParty : MsgData {  // 1605: the result alone
    GAME_REPLY_FIELDS(sc_Party_CreateParty)
};

struct sc_Party_GetShop : MsgData {  // 1608
    std::int32_t flashcount = 0;     // paid refreshes used today
    std::int64_t countdown = 0;      // milliseconds to the automatic refresh
    std::int32_t shopscore = 0;
    std::vector<p_partyshopitem> items;
    GAME_REPLY_FIELDS(sc_Party_GetShop, flashcount, countdown, shopscore, items)
};

struct sc_Party_BuyItem : MsgData {  // 1609: the result alone
    GAME_REPLY_FIELDS(sc_Party_BuyItem)
};

struct sc_Party_GetRack : MsgData {  // 1610
    std::int32_t myrank = 0;
    std::int32_t myvalue = 0;
    std::vector<p_rank> ranklist;
    GAME_REPLY_FIELDS(sc_Party_GetRack, myrank, myvalue, ranklist)
};

struct sc_Party_ShopReflash : MsgData {  // 1611
    std::vector<p_partyshopitem> items;
    GAME_REPLY_FIELDS(sc_Party_ShopReflash, items)
};

struct BanquetRequestModules {
    RequestModule message_cs_Party_FindParty{1600, "message_cs_Party_FindParty", 0, {}};
    RequestModule message_cs_Party_GetList{1600, "message_cs_Party_GetList", 0, {}};
    RequestModule message_cs_Party_EnterMain{1600, "message_cs_Party_EnterMain", 0, {}};
    RequestModule message_cs_Party_EnterParty{1600, "message_cs_Party_EnterParty", 0, {}};
    RequestModule message_cs_Party_CreateParty{1600, "message_cs_Party_CreateParty", 0, {}};
    RequestModule message_cs_Party_JoinParty{1600, "message_cs_Party_JoinParty", 0, {}};
    RequestModule message_cs_Party_GetRecord{1600, "message_cs_Party_GetRecord", 0, {}};
    RequestModule message_cs_Party_GetShop{1600, "message_cs_Party_GetShop", 0, {}};
    RequestModule message_cs_Party_BuyItem{1600, "message_cs_Party_BuyItem", 0, {}};
    RequestModule message_cs_Party_GetRack{1600, "message_cs_Party_GetRack", 0, {}};
    RequestModule message_cs_Party_ShopReflash{1600, "message_cs_Party_ShopReflash", 0, {}};
};
inline constexpr engine::Singleton<BanquetRequestModules> banquetRequests{};

// The fields of the requests that carry some, in wire order.
struct cs_Party_FindParty_fields : MsgRecord {
    std::int64_t id = 0;
    GAME_FIELDS(cs_Party_FindParty_fields, id)
};
struct cs_Party_EnterParty_fields : MsgRecord {
    std::int64_t id = 0;
    bool force = false;
    GAME_FIELDS(cs_Party_EnterParty_fields, id, force)
};
struct cs_Party_CreateParty_fields : MsgRecord {
    std::int16_t partytype = 0;
    std::int16_t isopen = 0;
    GAME_FIELDS(cs_Party_CreateParty_fields, partytype, isopen)
};
struct cs_Party_JoinParty_fields : MsgRecord {
    std::int64_t hostid = 0;
    std::int16_t itemtype = 0;
    std::int16_t count = 0;
    GAME_FIELDS(cs_Party_JoinParty_fields, hostid, itemtype, count)
};
struct cs_Party_BuyItem_fields : MsgRecord {
    std::int16_t buypos = 0;
    GAME_FIELDS(cs_Party_BuyItem_fields, buypos)
};

BuiltRequest cs_Party_FindParty(int type, std::int64_t id);
BuiltRequest cs_Party_GetList(int type);
BuiltRequest cs_Party_EnterMain(int type);
BuiltRequest cs_Party_EnterParty(int type, std::int64_t id, bool force);
BuiltRequest cs_Party_CreateParty(int type, std::int16_t partytype, std::int16_t isopen);
BuiltRequest cs_Party_JoinParty(int type, std::int64_t hostid, std::int16_t itemtype, std::int16_t count);
BuiltRequest cs_Party_GetRecord(int type);
BuiltRequest cs_Party_GetShop(int type);
BuiltRequest cs_Party_BuyItem(int type, std::int16_t buypos);
BuiltRequest cs_Party_GetRack(int type);
BuiltRequest cs_Party_ShopReflash(int type);

}  // namespace game
