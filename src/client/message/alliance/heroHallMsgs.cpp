#include "client/message/alliance/heroHallMsgs.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/message/recharge/requestFields.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

using rechargeWire::Kind;

// ---- records ----

p_fetter p_fetter_read(host::ByteBuffer& b) {
    p_fetter r;
    r.sid = b.ReadInt();
    r.isactive = b.ReadBoolean();
    r.level = b.ReadInt();
    return r;
}
void p_fetter_write(host::ByteBuffer& b, const p_fetter& r) {
    b.WriteInt(r.sid);
    b.WriteBoolean(r.isactive);
    b.WriteInt(r.level);
}
bool p_fetter::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("isactive", isactive);
    v("level", level);
    return true;
}

namespace {
void writeInts(host::ByteBuffer& b, const std::vector<std::int32_t>& values) {
    b.WriteShort(static_cast<std::int16_t>(values.size()));
    for (std::int32_t x : values) b.WriteInt(x);
}
}  // namespace

p_herotask p_herotask_read(host::ByteBuffer& b) {
    p_herotask r;
    r.taskID = b.ReadInt();
    r.isStart = b.ReadShort();
    r.countdown = b.ReadInt();
    r.condition = recordRead::ints(b);
    r.guests = recordRead::ints(b);
    return r;
}
void p_herotask_write(host::ByteBuffer& b, const p_herotask& r) {
    b.WriteInt(r.taskID);
    b.WriteShort(r.isStart);
    b.WriteInt(r.countdown);
    writeInts(b, r.condition);
    writeInts(b, r.guests);
}
bool p_herotask::visitFields(FieldVisitor& v) const {
    v("taskID", taskID);
    v("isStart", isStart);
    v("countdown", countdown);
    v("condition", condition);
    v("guests", guests);
    return true;
}

p_herorank p_herorank_read(host::ByteBuffer& b) {
    p_herorank r;
    r.rank = b.ReadInt();
    r.allianceName = b.ReadUTF();
    r.allianceLeaderName = b.ReadUTF();
    r.allianceLevel = b.ReadInt();
    r.allianceMemberCount = b.ReadInt();
    r.serverName = b.ReadUTF();
    r.serverID = b.ReadInt();
    r.point_all = b.ReadInt();
    r.point_rank = b.ReadInt();
    return r;
}
void p_herorank_write(host::ByteBuffer& b, const p_herorank& r) {
    b.WriteInt(r.rank);
    b.WriteUTF(r.allianceName);
    b.WriteUTF(r.allianceLeaderName);
    b.WriteInt(r.allianceLevel);
    b.WriteInt(r.allianceMemberCount);
    b.WriteUTF(r.serverName);
    b.WriteInt(r.serverID);
    b.WriteInt(r.point_all);
    b.WriteInt(r.point_rank);
}
bool p_herorank::visitFields(FieldVisitor& v) const {
    v("rank", rank);
    v("allianceName", allianceName);
    v("allianceLeaderName", allianceLeaderName);
    v("allianceLevel", allianceLevel);
    v("allianceMemberCount", allianceMemberCount);
    v("serverName", serverName);
    v("serverID", serverID);
    v("point_all", point_all);
    v("point_rank", point_rank);
    return true;
}

p_turninitem p_turninitem_read(host::ByteBuffer& b) {
    p_turninitem r;
    r.sid = b.ReadInt();
    r.count = b.ReadInt();
    return r;
}
void p_turninitem_write(host::ByteBuffer& b, const p_turninitem& r) {
    b.WriteInt(r.sid);
    b.WriteInt(r.count);
}
bool p_turninitem::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("count", count);
    return true;
}

// ---- replies ----

bool sc_HeroHouse_GetInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("level", level);
    v("exp", exp);
    v("point", point);
    v("fetterlist", fetterlist);
    return true;
}
bool sc_HeroHouse_GetTurnInItemList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("list", list);
    return true;
}
bool sc_HeroHouse_Result::visitFields(FieldVisitor& v) const {
    v("result", result);
    return true;
}
bool sc_AllianceHeroTask_GetInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("tasklist", tasklist);
    v("isfree", isfree);
    return true;
}
bool sc_AllianceHeroTask_Start::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("extscore", extscore);
    return true;
}
bool sc_AllianceHeroTask_Rank::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("point_all", point_all);
    v("point_build", point_build);
    v("point_week", point_week);
    v("countdown", countdown);
    v("awards", awards);
    v("ranks", ranks);
    v("myrank", myrank);
    v("addition_award", addition_award);
    v("addition_build", addition_build);
    return true;
}
bool sc_broadcast_NewFetterOpen::visitFields(FieldVisitor& v) const {
    if (groupPurchase.empty())
        v("fetterId", fetterId);
    else
        v("groupPurchase", groupPurchase);
    return true;
}
bool sc_broadcast_herohouse_settlement::visitFields(FieldVisitor&) const {
    return true;
}

// ---- pushes ----

void message_sc_broadcast_NewFetterOpen_callBack(const MsgData& push) {
    // The model learns of the bond from the next bonds reply; the group purchase's layout is
    // only logged too.
    gameTools::printMsg(gameTools::pushMsgLabel(30050), push);
}
void message_sc_broadcast_herohouse_settlement_callBack(const MsgData& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30051), push);
    eventMgr->broadcastEvent(EventType::CloseFetter, false);
}

// ---- requests ----

namespace {

HeroHallRequestModules& modules() {
    return heroHallRequests.get();
}
rechargeWire::Field intField(std::string_view name, std::int32_t value) {
    return {name, Kind::Int, std::int64_t{value}};
}

struct StartLogged : MsgRecord {
    int type = 0;
    std::int32_t taskid = 0;
    std::vector<std::int32_t> guestid;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        v("taskid", taskid);
        v("guestid", guestid);
        return true;
    }
};

}  // namespace

BuiltRequest cs_HeroHouse_GetInfo(int commandType) {
    return buildCommandRequest(modules().message_cs_HeroHouse_GetInfo, commandType);
}
BuiltRequest cs_HeroHouse_Study(int commandType, std::int32_t sid) {
    return rechargeWire::build(modules().message_cs_HeroHouse_Study, commandType, {intField("sid", sid)});
}
BuiltRequest cs_HeroHouse_Levelup(int commandType, std::int32_t sid) {
    return rechargeWire::build(modules().message_cs_HeroHouse_Levelup, commandType, {intField("sid", sid)});
}
BuiltRequest cs_HeroHouse_GetTurnInItemList(int commandType) {
    return buildCommandRequest(modules().message_cs_HeroHouse_GetTurnInItemList, commandType);
}
BuiltRequest cs_HeroHouse_TurnInItem(int commandType, std::int32_t sid, std::int32_t count) {
    return rechargeWire::build(modules().message_cs_HeroHouse_TurnInItem, commandType,
                               {intField("sid", sid), intField("count", count)});
}
BuiltRequest cs_HeroHouse_TurnInItemAll(int commandType) {
    return buildCommandRequest(modules().message_cs_HeroHouse_TurnInItemAll, commandType);
}
BuiltRequest cs_AllianceHeroTask_GetInfo(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceHeroTask_GetInfo, commandType);
}
BuiltRequest cs_AllianceHeroTask_Start(int commandType, std::int32_t taskid,
                                       const std::vector<std::int32_t>& guestid) {
    RequestModule& module = modules().message_cs_AllianceHeroTask_Start;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteInt(taskid);
    writeInts(b, guestid);
    if (gameDef->MsgLogEnable) {
        StartLogged logged;
        logged.type = commandType;
        logged.taskid = taskid;
        logged.guestid = guestid;
        gameTools::printMsg(uniqueId, logged);
    }
    return BuiltRequest{&module, uniqueId};
}
BuiltRequest cs_AllianceHeroTask_Refresh(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceHeroTask_Refresh, commandType);
}
BuiltRequest cs_AllianceHeroTask_Rank(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceHeroTask_Rank, commandType);
}

// ---- decoders ----

namespace {

constexpr std::size_t kGroupPurchaseBytes = 28;  // seven 32-bit integers

std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_HeroHouse_GetInfo>(b, [](sc_HeroHouse_GetInfo& r, host::ByteBuffer& in) {
        r.level = in.ReadInt();
        r.exp = in.ReadLong();
        r.point = in.ReadInt();
        r.fetterlist = recordRead::list<p_fetter>(in, p_fetter_read);
    });
}
std::unique_ptr<MsgData> decodeItemList(host::ByteBuffer& b) {
    return recordRead::reply<sc_HeroHouse_GetTurnInItemList>(
        b, [](sc_HeroHouse_GetTurnInItemList& r, host::ByteBuffer& in) {
            r.list = recordRead::list<p_turninitem>(in, p_turninitem_read);
        });
}
std::unique_ptr<MsgData> decodeResult(host::ByteBuffer& b) {
    return recordRead::reply<sc_HeroHouse_Result>(b, [](sc_HeroHouse_Result&, host::ByteBuffer&) {});
}
std::unique_ptr<MsgData> decodeTasks(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceHeroTask_GetInfo>(
        b, [](sc_AllianceHeroTask_GetInfo& r, host::ByteBuffer& in) {
            r.tasklist = recordRead::list<p_herotask>(in, p_herotask_read);
            r.isfree = in.ReadBoolean();
        });
}
std::unique_ptr<MsgData> decodeStart(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceHeroTask_Start>(
        b, [](sc_AllianceHeroTask_Start& r, host::ByteBuffer& in) { r.extscore = in.ReadInt(); });
}
std::unique_ptr<MsgData> decodeRank(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceHeroTask_Rank>(
        b, [](sc_AllianceHeroTask_Rank& r, host::ByteBuffer& in) {
            r.point_all = in.ReadInt();
            r.point_build = in.ReadInt();
            r.point_week = in.ReadInt();
            r.countdown = in.ReadInt();
            r.awards = wire::readList<p_award>(in);
            r.ranks = recordRead::list<p_herorank>(in, p_herorank_read);
            r.myrank = p_herorank_read(in);
            r.addition_award = in.ReadUTF();
            r.addition_build = in.ReadUTF();
        });
}
std::unique_ptr<MsgData> decodeNewFetterOpen(host::ByteBuffer& b) {
    auto push = std::make_unique<sc_broadcast_NewFetterOpen>();
    if (b.remaining() >= kGroupPurchaseBytes) {
        for (int i = 0; i < 7; ++i) push->groupPurchase.push_back(b.ReadInt());
    } else {
        push->fetterId = b.ReadInt();
    }
    return push;
}
std::unique_ptr<MsgData> decodeSettlement(host::ByteBuffer&) {
    return std::make_unique<sc_broadcast_herohouse_settlement>();
}

}  // namespace

GAME_REGISTER_MESSAGE(2801, "message_sc_HeroHouse_GetInfo", decodeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2802, "message_sc_HeroHouse_Study", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2803, "message_sc_HeroHouse_Levelup", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2804, "message_sc_HeroHouse_GetTurnInItemList", decodeItemList,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2805, "message_sc_HeroHouse_TurnInItem", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2806, "message_sc_HeroHouse_TurnInItemAll", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8137, "message_sc_AllianceHeroTask_GetInfo", decodeTasks, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8138, "message_sc_AllianceHeroTask_Start", decodeStart, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8139, "message_sc_AllianceHeroTask_Refresh", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8140, "message_sc_AllianceHeroTask_Rank", decodeRank, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30050, "message_sc_broadcast_NewFetterOpen", decodeNewFetterOpen,
                      [](int, const MsgData& d) { message_sc_broadcast_NewFetterOpen_callBack(d); })
GAME_REGISTER_MESSAGE(30051, "message_sc_broadcast_herohouse_settlement", decodeSettlement,
                      [](int, const MsgData& d) { message_sc_broadcast_herohouse_settlement_callBack(d); })

}  // namespace game
