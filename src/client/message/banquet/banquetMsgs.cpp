#include "client/message/banquet/banquetMsgs.h"

#include "client/message/records/RecordRead.h"

namespace game {

p_party p_party_read(host::ByteBuffer& b) {
    p_party r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.type = b.ReadShort();
    return r;
}

p_party_guest p_party_guest_read(host::ByteBuffer& b) {
    p_party_guest r;
    r.id = b.ReadLong();
    r.count = b.ReadShort();
    r.name = b.ReadUTF();
    r.head = b.ReadUTF();
    r.type = b.ReadShort();
    r.score = b.ReadInt();
    return r;
}

p_partyenemy p_partyenemy_read(host::ByteBuffer& b) {
    p_partyenemy r;
    r.time = b.ReadLong();
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.type = b.ReadShort();
    return r;
}

p_partyrecord p_partyrecord_read(host::ByteBuffer& b) {
    p_partyrecord r;
    r.time = b.ReadLong();
    r.type = b.ReadShort();
    r.guestcount = b.ReadInt();
    r.enemycount = b.ReadInt();
    r.score = b.ReadInt();
    r.shopscore = b.ReadInt();
    return r;
}

p_partyshopitem p_partyshopitem_read(host::ByteBuffer& b) {
    p_partyshopitem r;
    r.pos = b.ReadInt();
    r.sid = b.ReadInt();
    r.buycount = b.ReadInt();
    return r;
}

bool p_party::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("type", type);
    return true;
}

bool p_party_guest::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("count", count);
    v("name", name);
    v("head", head);
    v("type", type);
    v("score", score);
    return true;
}

bool p_partyenemy::visitFields(FieldVisitor& v) const {
    v("time", time);
    v("id", id);
    v("name", name);
    v("type", type);
    return true;
}

bool p_partyrecord::visitFields(FieldVisitor& v) const {
    v("time", time);
    v("type", type);
    v("guestcount", guestcount);
    v("enemycount", enemycount);
    v("score", score);
    v("shopscore", shopscore);
    return true;
}

bool p_partyshopitem::visitFields(FieldVisitor& v) const {
    v("pos", pos);
    v("sid", sid);
    v("buycount", buycount);
    return true;
}

bool sc_Party_FindParty::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("state", state);
    v("id", id);
    v("name", name);
    v("partytype", partytype);
    v("guestcount", guestcount);
    v("time", time);
    return true;
}

bool sc_Party_GetList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("joincount", joincount);
    v("createcount", createcount);
    v("plist", plist);
    v("state", state);
    v("type", type);
    v("score", score);
    v("glist", glist);
    return true;
}

bool sc_Party_EnterMain::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("state", state);
    v("type", type);
    v("score", score);
    v("glist", glist);
    v("newlist", newlist);
    v("countdown", countdown);
    return true;
}

bool sc_Party_EnterParty::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("id", id);
    v("name", name);
    v("type", type);
    v("score", score);
    v("glist", glist);
    v("countdown", countdown);
    return true;
}

bool sc_Party_JoinParty::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("score", score);
    v("award", award);
    v("hostid", hostid);
    v("hostname", hostname);
    v("hosthead", hosthead);
    v("hostlevel", hostlevel);
    v("clothe", clothe);
    return true;
}

bool sc_Party_GetRecord::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("record", record);
    v("enemies", enemies);
    return true;
}

bool sc_Party_GetShop::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("flashcount", flashcount);
    v("countdown", countdown);
    v("shopscore", shopscore);
    v("items", items);
    return true;
}

bool sc_Party_GetRack::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("myrank", myrank);
    v("myvalue", myvalue);
    v("ranklist", ranklist);
    return true;
}

bool sc_Party_ShopReflash::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("items", items);
    return true;
}

namespace {

using M = BanquetRequestModules;

template <class Write>
BuiltRequest build(RequestModule M::*which, int type, Write&& write) {
    RequestModule& module = (*banquetRequests).*which;
    int uniqueId = 0;
    write(beginRequest(module, type, uniqueId));
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest bare(RequestModule M::*which, int type) {
    return buildCommandRequest((*banquetRequests).*which, type);
}

std::unique_ptr<MsgData> decodeFind(host::ByteBuffer& b) {
    return recordRead::reply<sc_Party_FindParty>(b, [](sc_Party_FindParty& r, host::ByteBuffer& in) {
        r.state = in.ReadByte();
        r.id = in.ReadLong();
        r.name = in.ReadUTF();
        r.partytype = in.ReadShort();
        r.guestcount = in.ReadShort();
        r.time = in.ReadLong();
    });
}

std::unique_ptr<MsgData> decodeList(host::ByteBuffer& b) {
    return recordRead::reply<sc_Party_GetList>(b, [](sc_Party_GetList& r, host::ByteBuffer& in) {
        r.joincount = in.ReadShort();
        r.createcount = in.ReadShort();
        r.plist = recordRead::list<p_party>(in, p_party_read);
        r.state = in.ReadShort();
        r.type = in.ReadShort();
        r.score = in.ReadInt();
        r.glist = recordRead::list<p_party_guest>(in, p_party_guest_read);
    });
}

std::unique_ptr<MsgData> decodeMain(host::ByteBuffer& b) {
    return recordRead::reply<sc_Party_EnterMain>(b, [](sc_Party_EnterMain& r, host::ByteBuffer& in) {
        r.state = in.ReadShort();
        r.type = in.ReadShort();
        r.score = in.ReadInt();
        r.glist = recordRead::list<p_party_guest>(in, p_party_guest_read);
        r.newlist = recordRead::list<p_party_guest>(in, p_party_guest_read);
        r.countdown = in.ReadLong();
    });
}

std::unique_ptr<MsgData> decodeEnter(host::ByteBuffer& b) {
    return recordRead::reply<sc_Party_EnterParty>(b, [](sc_Party_EnterParty& r, host::ByteBuffer& in) {
        r.id = in.ReadLong();
        r.name = in.ReadUTF();
        r.type = in.ReadShort();
        r.score = in.ReadInt();
        r.glist = recordRead::list<p_party_guest>(in, p_party_guest_read);
        r.countdown = in.ReadLong();
    });
}

std::unique_ptr<MsgData> decodeResultOnly(host::ByteBuffer& b) {
    return recordRead::reply<MsgData>(b, [](MsgData&, host::ByteBuffer&) {});
}

std::unique_ptr<MsgData> decodeJoin(host::ByteBuffer& b) {
    return recordRead::reply<sc_Party_JoinParty>(b, [](sc_Party_JoinParty& r, host::ByteBuffer& in) {
        r.score = in.ReadInt();
        wire::readInto(in, r.award);
        r.hostid = in.ReadLong();
        r.hostname = in.ReadUTF();
        r.hosthead = in.ReadUTF();
        r.hostlevel = in.ReadInt();
        r.clothe = in.ReadLong();
    });
}

std::unique_ptr<MsgData> decodeRecord(host::ByteBuffer& b) {
    return recordRead::reply<sc_Party_GetRecord>(b, [](sc_Party_GetRecord& r, host::ByteBuffer& in) {
        r.record = recordRead::list<p_partyrecord>(in, p_partyrecord_read);
        r.enemies = recordRead::list<p_partyenemy>(in, p_partyenemy_read);
    });
}

std::unique_ptr<MsgData> decodeShop(host::ByteBuffer& b) {
    return recordRead::reply<sc_Party_GetShop>(b, [](sc_Party_GetShop& r, host::ByteBuffer& in) {
        r.flashcount = in.ReadInt();
        r.countdown = in.ReadLong();
        r.shopscore = in.ReadInt();
        r.items = recordRead::list<p_partyshopitem>(in, p_partyshopitem_read);
    });
}

std::unique_ptr<MsgData> decodeRack(host::ByteBuffer& b) {
    return recordRead::reply<sc_Party_GetRack>(b, [](sc_Party_GetRack& r, host::ByteBuffer& in) {
        r.myrank = in.ReadInt();
        r.myvalue = in.ReadInt();
        r.ranklist = recordRead::list<p_rank>(in, p_rank_read);
    });
}

std::unique_ptr<MsgData> decodeReflash(host::ByteBuffer& b) {
    return recordRead::reply<sc_Party_ShopReflash>(b, [](sc_Party_ShopReflash& r, host::ByteBuffer& in) {
        r.items = recordRead::list<p_partyshopitem>(in, p_partyshopitem_read);
    });
}

}  // namespace

BuiltRequest cs_Party_FindParty(int type, std::int64_t id) {
    return build(&M::message_cs_Party_FindParty, type, [&](host::ByteBuffer& b) { b.WriteLong(id); });
}
BuiltRequest cs_Party_GetList(int type) {
    return bare(&M::message_cs_Party_GetList, type);
}
BuiltRequest cs_Party_EnterMain(int type) {
    return bare(&M::message_cs_Party_EnterMain, type);
}
BuiltRequest cs_Party_EnterParty(int type, std::int64_t id, bool force) {
    return build(&M::message_cs_Party_EnterParty, type, [&](host::ByteBuffer& b) {
        b.WriteLong(id);
        b.WriteBoolean(force);
    });
}
BuiltRequest cs_Party_CreateParty(int type, std::int16_t partytype, std::int16_t isopen) {
    return build(&M::message_cs_Party_CreateParty, type, [&](host::ByteBuffer& b) {
        b.WriteShort(partytype);
        b.WriteShort(isopen);
    });
}
BuiltRequest cs_Party_JoinParty(int type, std::int64_t hostid, std::int16_t itemtype, std::int16_t count) {
    return build(&M::message_cs_Party_JoinParty, type, [&](host::ByteBuffer& b) {
        b.WriteLong(hostid);
        b.WriteShort(itemtype);
        b.WriteShort(count);
    });
}
BuiltRequest cs_Party_GetRecord(int type) {
    return bare(&M::message_cs_Party_GetRecord, type);
}
BuiltRequest cs_Party_GetShop(int type) {
    return bare(&M::message_cs_Party_GetShop, type);
}
BuiltRequest cs_Party_BuyItem(int type, std::int16_t buypos) {
    return build(&M::message_cs_Party_BuyItem, type, [&](host::ByteBuffer& b) { b.WriteShort(buypos); });
}
BuiltRequest cs_Party_GetRack(int type) {
    return bare(&M::message_cs_Party_GetRack, type);
}
BuiltRequest cs_Party_ShopReflash(int type) {
    return bare(&M::message_cs_Party_ShopReflash, type);
}

GAME_REGISTER_MESSAGE(1601, "message_sc_Party_FindParty", decodeFind, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1602, "message_sc_Party_GetList", decodeList, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1603, "message_sc_Party_EnterMain", decodeMain, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1604, "message_sc_Party_EnterParty", decodeEnter, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1605, "message_sc_Party_CreateParty", decodeResultOnly, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1606, "message_sc_Party_JoinParty", decodeJoin, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1607, "message_sc_Party_GetRecord", decodeRecord, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1608, "message_sc_Party_GetShop", decodeShop, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1609, "message_sc_Party_BuyItem", decodeResultOnly, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1610, "message_sc_Party_GetRack", decodeRack, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1611, "message_sc_Party_ShopReflash", decodeReflash, ProtocolManager::broadcast)

}  // namespace game
