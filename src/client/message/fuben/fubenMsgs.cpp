#include "client/message/fuben/fubenMsgs.h"

#include "client/message/fuben/intRequestLog.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

p_warzone_record p_warzone_record_read(host::ByteBuffer& b) {
    p_warzone_record r;
    r.rank = b.ReadInt();
    r.name = b.ReadUTF();
    r.title = b.ReadInt();
    r.viplevel = b.ReadShort();
    r.warcount = b.ReadInt();
    r.value = b.ReadLong();
    return r;
}

void p_warzone_record_write(host::ByteBuffer& b, const p_warzone_record& r) {
    b.WriteInt(r.rank);
    b.WriteUTF(r.name);
    b.WriteInt(r.title);
    b.WriteShort(r.viplevel);
    b.WriteInt(r.warcount);
    b.WriteLong(r.value);
}

bool p_warzone_record::visitFields(FieldVisitor& v) const {
    v("rank", rank);
    v("name", name);
    v("title", title);
    v("viplevel", viplevel);
    v("warcount", warcount);
    v("value", value);
    return true;
}

p_warzone_shop p_warzone_shop_read(host::ByteBuffer& b) {
    p_warzone_shop r;
    r.itemid = b.ReadInt();
    r.price = b.ReadInt();
    r.buycount = b.ReadInt();
    r.maxbuycount = b.ReadInt();
    return r;
}

void p_warzone_shop_write(host::ByteBuffer& b, const p_warzone_shop& r) {
    b.WriteInt(r.itemid);
    b.WriteInt(r.price);
    b.WriteInt(r.buycount);
    b.WriteInt(r.maxbuycount);
}

bool p_warzone_shop::visitFields(FieldVisitor& v) const {
    v("itemid", itemid);
    v("price", price);
    v("buycount", buycount);
    v("maxbuycount", maxbuycount);
    return true;
}

bool sc_WarZone_GetNowWar::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("state", state);
    v("name", name);
    v("timediff", timediff);
    v("score", score);
    v("jifen", jifen);
    return true;
}

bool sc_WarZone_EnterWar::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("sid", sid);
    v("hp", hp);
    v("maxhp", maxhp);
    v("record", record);
    v("guests", guests);
    v("playerrank", playerrank);
    v("damage", damage);
    return true;
}

bool sc_WarZone_AttackMongolia::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("damage", damage);
    v("monsterid", monsterid);
    v("monsterhp", monsterhp);
    v("addscore", addscore);
    v("addshopscore", addshopscore);
    v("award", award);
    v("record", record);
    return true;
}

bool sc_WarZone_AttackVormek::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("damage", damage);
    v("monsterhp", monsterhp);
    v("monstermaxhp", monstermaxhp);
    v("addscore", addscore);
    v("addshopscore", addshopscore);
    return true;
}

bool sc_WarZone_GetWarRank::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("rankcount", rankcount);
    v("scoreranklist", scoreranklist);
    v("vormekkillername", vormekkillername);
    v("killranklist", killranklist);
    return true;
}

bool sc_WarZone_GetWarShop::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("items", items);
    return true;
}

bool sc_WarZone_GetWarBuy::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("jifen", jifen);
    v("itemId", itemId);
    return true;
}

bool sc_WarZone_UseToken::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("sid", sid);
    return true;
}

namespace {

std::vector<p_warzone_record> readRecords(host::ByteBuffer& in) {
    return recordRead::list<p_warzone_record>(in, p_warzone_record_read);
}

std::unique_ptr<MsgData> decodeNowWar(host::ByteBuffer& b) {
    return recordRead::reply<sc_WarZone_GetNowWar>(b, [](sc_WarZone_GetNowWar& r, host::ByteBuffer& in) {
        r.state = in.ReadShort();
        r.name = in.ReadUTF();
        r.timediff = in.ReadLong();
        r.score = in.ReadLong();
        r.jifen = in.ReadLong();
    });
}

std::unique_ptr<MsgData> decodeEnter(host::ByteBuffer& b) {
    return recordRead::reply<sc_WarZone_EnterWar>(b, [](sc_WarZone_EnterWar& r, host::ByteBuffer& in) {
        r.sid = in.ReadInt();
        r.hp = in.ReadLong();
        r.maxhp = in.ReadLong();
        r.record = readRecords(in);
        r.guests = recordRead::ints(in);
        r.playerrank = in.ReadInt();
        r.damage = in.ReadLong();
    });
}

std::unique_ptr<MsgData> decodeArmy(host::ByteBuffer& b) {
    return recordRead::reply<sc_WarZone_AttackMongolia>(
        b, [](sc_WarZone_AttackMongolia& r, host::ByteBuffer& in) {
            r.damage = in.ReadLong();
            r.monsterid = in.ReadInt();
            r.monsterhp = in.ReadLong();
            r.addscore = in.ReadInt();
            r.addshopscore = in.ReadInt();
            wire::readInto(in, r.award);
            r.record = readRecords(in);
        });
}

std::unique_ptr<MsgData> decodeBoss(host::ByteBuffer& b) {
    return recordRead::reply<sc_WarZone_AttackVormek>(b,
                                                      [](sc_WarZone_AttackVormek& r, host::ByteBuffer& in) {
                                                          r.damage = in.ReadLong();
                                                          r.monsterhp = in.ReadLong();
                                                          r.monstermaxhp = in.ReadLong();
                                                          r.addscore = in.ReadInt();
                                                          r.addshopscore = in.ReadInt();
                                                      });
}

std::unique_ptr<MsgData> decodeRank(host::ByteBuffer& b) {
    return recordRead::reply<sc_WarZone_GetWarRank>(b, [](sc_WarZone_GetWarRank& r, host::ByteBuffer& in) {
        r.rankcount = in.ReadInt();
        r.scoreranklist = recordRead::list<p_rank>(in, p_rank_read);
        r.vormekkillername = in.ReadUTF();
        r.killranklist = recordRead::list<p_rank>(in, p_rank_read);
    });
}

std::unique_ptr<MsgData> decodeShop(host::ByteBuffer& b) {
    return recordRead::reply<sc_WarZone_GetWarShop>(b, [](sc_WarZone_GetWarShop& r, host::ByteBuffer& in) {
        r.items = recordRead::list<p_warzone_shop>(in, p_warzone_shop_read);
    });
}

std::unique_ptr<MsgData> decodeBuy(host::ByteBuffer& b) {
    return recordRead::reply<sc_WarZone_GetWarBuy>(b, [](sc_WarZone_GetWarBuy& r, host::ByteBuffer& in) {
        r.jifen = in.ReadLong();
        r.itemId = in.ReadInt();
    });
}

std::unique_ptr<MsgData> decodeToken(host::ByteBuffer& b) {
    return recordRead::reply<sc_WarZone_UseToken>(
        b, [](sc_WarZone_UseToken& r, host::ByteBuffer& in) { r.sid = in.ReadInt(); });
}

}  // namespace

BuiltRequest cs_WarZone_GetNowWar(int commandType) {
    return buildCommandRequest(fubenRequests->message_cs_WarZone_GetNowWar, commandType);
}

BuiltRequest cs_WarZone_EnterWar(int commandType, std::int16_t wartype) {
    RequestModule& module = fubenRequests->message_cs_WarZone_EnterWar;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId).WriteShort(wartype);
    logIntRequest(uniqueId, commandType, {{"wartype", wartype}});
    return BuiltRequest{&module, uniqueId};
}

namespace {
// A request whose one field is a 32-bit number.
BuiltRequest oneInt(RequestModule& module, int commandType, std::string_view name, std::int32_t value) {
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId).WriteInt(value);
    logIntRequest(uniqueId, commandType, {{name, value}});
    return BuiltRequest{&module, uniqueId};
}
}  // namespace

BuiltRequest cs_WarZone_AttackMongolia(int commandType, std::int32_t sid) {
    return oneInt(fubenRequests->message_cs_WarZone_AttackMongolia, commandType, "sid", sid);
}

BuiltRequest cs_WarZone_AttackVormek(int commandType, std::int32_t sid) {
    return oneInt(fubenRequests->message_cs_WarZone_AttackVormek, commandType, "sid", sid);
}

BuiltRequest cs_WarZone_GetWarRank(int commandType) {
    return buildCommandRequest(fubenRequests->message_cs_WarZone_GetWarRank, commandType);
}

BuiltRequest cs_WarZone_GetWarShop(int commandType) {
    return buildCommandRequest(fubenRequests->message_cs_WarZone_GetWarShop, commandType);
}

BuiltRequest cs_WarZone_GetWarBuy(int commandType, std::int32_t itemid) {
    return oneInt(fubenRequests->message_cs_WarZone_GetWarBuy, commandType, "itemid", itemid);
}

BuiltRequest cs_WarZone_UseToken(int commandType, std::int16_t wartype, std::int32_t sid) {
    RequestModule& module = fubenRequests->message_cs_WarZone_UseToken;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteShort(wartype);
    b.WriteInt(sid);
    logIntRequest(uniqueId, commandType, {{"wartype", wartype}, {"sid", sid}});
    return BuiltRequest{&module, uniqueId};
}

GAME_REGISTER_MESSAGE(1501, "message_sc_WarZone_GetNowWar", decodeNowWar, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1502, "message_sc_WarZone_EnterWar", decodeEnter, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1503, "message_sc_WarZone_AttackMongolia", decodeArmy, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1504, "message_sc_WarZone_AttackVormek", decodeBoss, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1505, "message_sc_WarZone_GetWarRank", decodeRank, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1506, "message_sc_WarZone_GetWarShop", decodeShop, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1507, "message_sc_WarZone_GetWarBuy", decodeBuy, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1508, "message_sc_WarZone_UseToken", decodeToken, ProtocolManager::broadcast)

}  // namespace game
