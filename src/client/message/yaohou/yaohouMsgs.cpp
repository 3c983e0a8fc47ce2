#include "client/message/yaohou/yaohouMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace game {

p_activityExploerAllianceObject p_activityExploerAllianceObject_read(host::ByteBuffer& b) {
    p_activityExploerAllianceObject r;
    r.objectid = b.ReadInt();
    r.objectSid = b.ReadInt();
    r.finderName = b.ReadUTF();
    r.hp = b.ReadLong();
    return r;
}
void p_activityExploerAllianceObject_write(host::ByteBuffer& b, const p_activityExploerAllianceObject& r) {
    b.WriteInt(r.objectid);
    b.WriteInt(r.objectSid);
    b.WriteUTF(r.finderName);
    b.WriteLong(r.hp);
}
bool p_activityExploerAllianceObject::visitFields(FieldVisitor& v) const {
    v("objectid", objectid);
    v("objectSid", objectSid);
    v("finderName", finderName);
    v("hp", hp);
    return true;
}

p_activityExplorefightObject_record p_activityExplorefightObject_record_read(host::ByteBuffer& b) {
    p_activityExplorefightObject_record r;
    r.name = b.ReadUTF();
    r.viplevel = b.ReadShort();
    r.damage = b.ReadLong();
    return r;
}
void p_activityExplorefightObject_record_write(host::ByteBuffer& b,
                                               const p_activityExplorefightObject_record& r) {
    b.WriteUTF(r.name);
    b.WriteShort(r.viplevel);
    b.WriteLong(r.damage);
}
bool p_activityExplorefightObject_record::visitFields(FieldVisitor& v) const {
    v("name", name);
    v("viplevel", viplevel);
    v("damage", damage);
    return true;
}

p_activityExplorefight_record p_activityExplorefight_record_read(host::ByteBuffer& b) {
    p_activityExplorefight_record r;
    r.name = b.ReadUTF();
    r.guestid = b.ReadInt();
    r.killid = b.ReadInt();
    r.score = b.ReadInt();
    r.getid = b.ReadInt();
    r.getcount = b.ReadInt();
    r.time = b.ReadInt();
    return r;
}
void p_activityExplorefight_record_write(host::ByteBuffer& b, const p_activityExplorefight_record& r) {
    b.WriteUTF(r.name);
    for (const std::int32_t v : {r.guestid, r.killid, r.score, r.getid, r.getcount, r.time}) b.WriteInt(v);
}
bool p_activityExplorefight_record::visitFields(FieldVisitor& v) const {
    v("name", name);
    v("guestid", guestid);
    v("killid", killid);
    v("score", score);
    v("getid", getid);
    v("getcount", getcount);
    v("time", time);
    return true;
}

p_exploreactivity_fightshop p_exploreactivity_fightshop_read(host::ByteBuffer& b) {
    p_exploreactivity_fightshop r;
    r.itemid = b.ReadInt();
    r.buycount = b.ReadInt();
    r.price = b.ReadInt();
    r.itemcount = b.ReadInt();
    return r;
}
void p_exploreactivity_fightshop_write(host::ByteBuffer& b, const p_exploreactivity_fightshop& r) {
    for (const std::int32_t v : {r.itemid, r.buycount, r.price, r.itemcount}) b.WriteInt(v);
}
bool p_exploreactivity_fightshop::visitFields(FieldVisitor& v) const {
    v("itemid", itemid);
    v("buycount", buycount);
    v("price", price);
    v("itemcount", itemcount);
    return true;
}

bool sc_Explore_MainInfoGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("hppercent", hppercent);
    v("enemycount", enemycount);
    v("itemcount", itemcount);
    v("explorecount", explorecount);
    v("exploreCDtime", exploreCDtime);
    v("rank", rank);
    v("score", score);
    v("explorebuycount", explorebuycount);
    v("plist", plist);
    v("flist", flist);
    return true;
}
bool sc_Explore_StartExploreGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("objectid", objectid);
    v("exploresid", exploresid);
    return true;
}
bool sc_Explore_FightInfoGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("objectid", objectid);
    v("exploresid", exploresid);
    v("hp", hp);
    v("buffcount", buffcount);
    v("rlist", rlist);
    v("guests", guests);
    return true;
}
bool sc_Explore_StartFight::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("hp", hp);
    v("damage", damage);
    v("iskill", iskill);
    v("score", score);
    v("award", award);
    v("rlist", rlist);
    return true;
}
bool sc_Explore_GetAllianceObjectInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("livelist", livelist);
    v("deadlist", deadlist);
    return true;
}
bool sc_Explore_SetGuestRecovery::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("guestid", guestid);
    return true;
}
bool sc_Activity_ExploreActivityItemGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("shopitem", shopitem);
    return true;
}
bool sc_Activity_ExploreActivityBuyCount::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("count", count);
    return true;
}

namespace {

struct HuntParams : MsgRecord {
    int type = 0;
    std::optional<std::int32_t> actid;
    std::optional<std::int32_t> objectid;
    std::optional<std::int32_t> guestid;
    const char* idName = "actid";
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        if (actid) v(idName, *actid);
        if (objectid) v("objectid", *objectid);
        if (guestid) v("guestid", *guestid);
        return true;
    }
};

BuiltRequest build(RequestModule& module, const HuntParams& p) {
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, p.type, uniqueId);
    if (p.actid) b.WriteInt(*p.actid);
    if (p.objectid) b.WriteInt(*p.objectid);
    if (p.guestid) b.WriteInt(*p.guestid);
    if (gameDef->MsgLogEnable) gameTools::printMsg(uniqueId, p);
    return BuiltRequest{&module, uniqueId};
}

HuntParams params(int type, std::int32_t actid) {
    HuntParams p;
    p.type = type;
    p.actid = actid;
    return p;
}

std::unique_ptr<MsgData> decodeMain(host::ByteBuffer& b) {
    return recordRead::reply<sc_Explore_MainInfoGet>(b, [](sc_Explore_MainInfoGet& r, host::ByteBuffer& in) {
        r.hppercent = in.ReadInt();
        r.enemycount = in.ReadInt();
        r.itemcount = in.ReadInt();
        r.explorecount = in.ReadInt();
        r.exploreCDtime = in.ReadInt();
        r.rank = in.ReadInt();
        r.score = in.ReadLong();
        r.explorebuycount = in.ReadShort();
        r.plist = recordRead::list<p_activity_rank>(in, p_activity_rank_read);
        r.flist = recordRead::list<p_activityExplorefight_record>(in, p_activityExplorefight_record_read);
    });
}
std::unique_ptr<MsgData> decodeExplore(host::ByteBuffer& b) {
    return recordRead::reply<sc_Explore_StartExploreGet>(
        b, [](sc_Explore_StartExploreGet& r, host::ByteBuffer& in) {
            r.objectid = in.ReadInt();
            r.exploresid = in.ReadInt();
        });
}
std::unique_ptr<MsgData> decodeFightInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_Explore_FightInfoGet>(
        b, [](sc_Explore_FightInfoGet& r, host::ByteBuffer& in) {
            r.objectid = in.ReadInt();
            r.exploresid = in.ReadInt();
            r.hp = in.ReadLong();
            r.buffcount = in.ReadShort();
            r.rlist = recordRead::list<p_activityExplorefightObject_record>(
                in, p_activityExplorefightObject_record_read);
            r.guests = recordRead::ints(in);
        });
}
std::unique_ptr<MsgData> decodeFight(host::ByteBuffer& b) {
    return recordRead::reply<sc_Explore_StartFight>(b, [](sc_Explore_StartFight& r, host::ByteBuffer& in) {
        r.hp = in.ReadLong();
        r.damage = in.ReadLong();
        r.iskill = in.ReadBoolean();
        r.score = in.ReadInt();
        r.award = wire::read<p_award>(in);
        r.rlist = recordRead::list<p_activityExplorefightObject_record>(
            in, p_activityExplorefightObject_record_read);
    });
}
std::unique_ptr<MsgData> decodeAllianceTargets(host::ByteBuffer& b) {
    return recordRead::reply<sc_Explore_GetAllianceObjectInfo>(
        b, [](sc_Explore_GetAllianceObjectInfo& r, host::ByteBuffer& in) {
            r.livelist =
                recordRead::list<p_activityExploerAllianceObject>(in, p_activityExploerAllianceObject_read);
            r.deadlist =
                recordRead::list<p_activityExploerAllianceObject>(in, p_activityExploerAllianceObject_read);
        });
}
std::unique_ptr<MsgData> decodeRecovery(host::ByteBuffer& b) {
    return recordRead::reply<sc_Explore_SetGuestRecovery>(
        b, [](sc_Explore_SetGuestRecovery& r, host::ByteBuffer& in) { r.guestid = in.ReadInt(); });
}
std::unique_ptr<MsgData> decodeShop(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_ExploreActivityItemGet>(
        b, [](sc_Activity_ExploreActivityItemGet& r, host::ByteBuffer& in) {
            r.shopitem = recordRead::list<p_exploreactivity_fightshop>(in, p_exploreactivity_fightshop_read);
        });
}
std::unique_ptr<MsgData> decodeBuyCount(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_ExploreActivityBuyCount>(
        b, [](sc_Activity_ExploreActivityBuyCount& r, host::ByteBuffer& in) { r.count = in.ReadShort(); });
}

}  // namespace

BuiltRequest cs_Explore_MainInfoGet(int type, std::int32_t actid) {
    return build(yaohouRequests->message_cs_Explore_MainInfoGet, params(type, actid));
}
BuiltRequest cs_Explore_StartExploreGet(int type, std::int32_t actid) {
    return build(yaohouRequests->message_cs_Explore_StartExploreGet, params(type, actid));
}
BuiltRequest cs_Explore_FightInfoGet(int type, std::int32_t actid, std::int32_t objectid) {
    HuntParams p = params(type, actid);
    p.objectid = objectid;
    return build(yaohouRequests->message_cs_Explore_FightInfoGet, p);
}
BuiltRequest cs_Explore_StartFight(int type, std::int32_t actid, std::int32_t objectid,
                                   std::int32_t guestid) {
    HuntParams p = params(type, actid);
    p.objectid = objectid;
    p.guestid = guestid;
    return build(yaohouRequests->message_cs_Explore_StartFight, p);
}
BuiltRequest cs_Explore_GetAllianceObjectInfo(int type, std::int32_t actid) {
    return build(yaohouRequests->message_cs_Explore_GetAllianceObjectInfo, params(type, actid));
}
BuiltRequest cs_Explore_SetGuestRecovery(int type, std::int32_t actid, std::int32_t guestid) {
    HuntParams p = params(type, actid);
    p.guestid = guestid;
    return build(yaohouRequests->message_cs_Explore_SetGuestRecovery, p);
}
BuiltRequest cs_Activity_ExploreActivityItemGet(int type, std::int32_t sid) {
    HuntParams p = params(type, sid);
    p.idName = "sid";
    return build(yaohouRequests->message_cs_Activity_ExploreActivityItemGet, p);
}
BuiltRequest cs_Activity_ExploreActivityBuyCount(int type) {
    return buildCommandRequest(yaohouRequests->message_cs_Activity_ExploreActivityBuyCount, type);
}

GAME_REGISTER_MESSAGE(1831, "message_sc_Explore_MainInfoGet", decodeMain, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1832, "message_sc_Explore_StartExploreGet", decodeExplore, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1833, "message_sc_Explore_FightInfoGet", decodeFightInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1834, "message_sc_Explore_StartFight", decodeFight, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1835, "message_sc_Explore_GetAllianceObjectInfo", decodeAllianceTargets,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1836, "message_sc_Explore_SetGuestRecovery", decodeRecovery, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1837, "message_sc_Activity_ExploreActivityItemGet", decodeShop,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1838, "message_sc_Activity_ExploreActivityBuyCount", decodeBuyCount,
                      ProtocolManager::broadcast)

}  // namespace game
