#include "client/message/chengfa/chengFaMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace game {

p_activityfight_record p_activityfight_record_read(host::ByteBuffer& b) {
    p_activityfight_record r;
    r.name = b.ReadUTF();
    r.useid = b.ReadInt();
    r.getid = b.ReadInt();
    r.getcount = b.ReadInt();
    return r;
}
void p_activityfight_record_write(host::ByteBuffer& b, const p_activityfight_record& r) {
    b.WriteUTF(r.name);
    b.WriteInt(r.useid);
    b.WriteInt(r.getid);
    b.WriteInt(r.getcount);
}
bool p_activityfight_record::visitFields(FieldVisitor& v) const {
    v("name", name);
    v("useid", useid);
    v("getid", getid);
    v("getcount", getcount);
    return true;
}

bool sc_Activity_GetPunishInfo::visitFields(FieldVisitor& v) const {
    ActivityRanking::visitFields(v);
    if (result == 0) v("flist", flist);
    return true;
}
bool sc_Activity_Punish::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("damage", damage);
    v("hp", hp);
    v("score", score);
    v("shopscore", shopscore);
    v("award", award);
    return true;
}
bool sc_Activity_GetFightShop::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("shopscore", shopscore);
    v("shopitem", shopitem);
    return true;
}
bool ShopPurchase::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("sid", sid);
    v("itemid", itemid);
    v("itemCount", itemCount);
    return true;
}
bool sc_Activity_ActivityItemGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("shopitem", shopitem);
    return true;
}

namespace {

struct ChengFaParams : MsgRecord {
    int type = 0;
    std::int32_t sid = 0;
    std::optional<std::int32_t> itemid;
    std::optional<std::int32_t> itemCount;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        v("sid", sid);
        if (itemid) v("itemid", *itemid);
        if (itemCount) v("itemCount", *itemCount);
        return true;
    }
};

BuiltRequest build(RequestModule& module, const ChengFaParams& p) {
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, p.type, uniqueId);
    b.WriteInt(p.sid);
    if (p.itemid) b.WriteInt(*p.itemid);
    if (p.itemCount) b.WriteInt(*p.itemCount);
    if (gameDef->MsgLogEnable) gameTools::printMsg(uniqueId, p);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest withItem(RequestModule& module, int type, std::int32_t sid, std::int32_t itemid,
                      std::int32_t count) {
    ChengFaParams p;
    p.type = type;
    p.sid = sid;
    p.itemid = itemid;
    p.itemCount = count;
    return build(module, p);
}

BuiltRequest bySid(RequestModule& module, int type, std::int32_t sid) {
    ChengFaParams p;
    p.type = type;
    p.sid = sid;
    return build(module, p);
}

std::unique_ptr<MsgData> decodePunishInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_GetPunishInfo>(
        b, [](sc_Activity_GetPunishInfo& r, host::ByteBuffer& in) {
            r.rank = in.ReadInt();
            r.score = in.ReadLong();
            r.plist = recordRead::list<p_activity_rank>(in, p_activity_rank_read);
            r.flist = recordRead::list<p_activityfight_record>(in, p_activityfight_record_read);
        });
}

std::unique_ptr<MsgData> decodePunish(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_Punish>(b, [](sc_Activity_Punish& r, host::ByteBuffer& in) {
        r.damage = in.ReadLong();
        r.hp = in.ReadLong();
        r.score = in.ReadLong();
        r.shopscore = in.ReadLong();
        r.award = wire::read<p_award>(in);
    });
}

std::unique_ptr<MsgData> decodeFightShop(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_GetFightShop>(
        b, [](sc_Activity_GetFightShop& r, host::ByteBuffer& in) {
            r.shopscore = in.ReadInt();
            r.shopitem = recordRead::list<p_activity_fightshop>(in, p_activity_fightshop_read);
        });
}

template <class Reply>
std::unique_ptr<MsgData> decodePurchase(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) {
        r.sid = in.ReadInt();
        r.itemid = in.ReadInt();
        r.itemCount = in.ReadInt();
    });
}

p_activity_fightshop itemCountRead(host::ByteBuffer& in) {
    p_activity_fightshop r;
    r.itemid = in.ReadInt();
    r.buycount = in.ReadInt();
    return r;
}

std::unique_ptr<MsgData> decodeItemShop(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_ActivityItemGet>(
        b, [](sc_Activity_ActivityItemGet& r, host::ByteBuffer& in) {
            r.shopitem = recordRead::list<p_activity_fightshop>(in, itemCountRead);
        });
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
BuiltRequest cs_Activity_FightItemGet(int type, std::int32_t sid, std::int32_t itemid, std::int32_t count) {
    return withItem(chengFaRequests->message_cs_Activity_FightItemGet, type, sid, itemid, count);
}
BuiltRequest cs_Activity_ActivityItemGet(int type, std::int32_t sid) {
    return bySid(chengFaRequests->message_cs_Activity_ActivityItemGet, type, sid);
}

GAME_REGISTER_MESSAGE(1802, "message_sc_Activity_GetPunishInfo", decodePunishInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1803, "message_sc_Activity_Punish", decodePunish, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1804, "message_sc_Activity_GetFightShop", decodeFightShop, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1805, "message_sc_Activity_FightShopBuy", decodePurchase<sc_Activity_FightShopBuy>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1807, "message_sc_Activity_FightItemBuy", decodePurchase<sc_Activity_FightItemBuy>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1809, "message_sc_Activity_ActivityItemGet", decodeItemShop, ProtocolManager::broadcast)

}  // namespace game
