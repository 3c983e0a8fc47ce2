#include "client/message/alliance/allianceBossMsgs.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/message/alliance/allianceMsgs.h"
#include "client/message/recharge/requestFields.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

using rechargeWire::Kind;

// ---- records ----

p_alliance_activity_status p_alliance_activity_status_read(host::ByteBuffer& b) {
    p_alliance_activity_status r;
    r.id = b.ReadInt();
    r.status = b.ReadInt();
    r.cd = b.ReadInt();
    r.hp = b.ReadLong();
    return r;
}
void p_alliance_activity_status_write(host::ByteBuffer& b, const p_alliance_activity_status& r) {
    b.WriteInt(r.id);
    b.WriteInt(r.status);
    b.WriteInt(r.cd);
    b.WriteLong(r.hp);
}
bool p_alliance_activity_status::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("status", status);
    v("cd", cd);
    v("hp", hp);
    return true;
}

p_alliance_activity_log p_alliance_activity_log_read(host::ByteBuffer& b) {
    p_alliance_activity_log r;
    r.type = b.ReadInt();
    r.time = b.ReadInt();
    r.name = b.ReadUTF();
    r.menkeID = b.ReadInt();
    r.hp = b.ReadLong();
    return r;
}
void p_alliance_activity_log_write(host::ByteBuffer& b, const p_alliance_activity_log& r) {
    b.WriteInt(r.type);
    b.WriteInt(r.time);
    b.WriteUTF(r.name);
    b.WriteInt(r.menkeID);
    b.WriteLong(r.hp);
}
bool p_alliance_activity_log::visitFields(FieldVisitor& v) const {
    v("type", type);
    v("time", time);
    v("name", name);
    v("menkeID", menkeID);
    v("hp", hp);
    return true;
}

p_alliance_activity_rank p_alliance_activity_rank_read(host::ByteBuffer& b) {
    p_alliance_activity_rank r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.rank = b.ReadInt();
    r.damage = b.ReadLong();
    r.score = b.ReadInt();
    r.finished = b.ReadBoolean();
    return r;
}
void p_alliance_activity_rank_write(host::ByteBuffer& b, const p_alliance_activity_rank& r) {
    b.WriteLong(r.id);
    b.WriteUTF(r.name);
    b.WriteInt(r.rank);
    b.WriteLong(r.damage);
    b.WriteInt(r.score);
    b.WriteBoolean(r.finished);
}
bool p_alliance_activity_rank::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("rank", rank);
    v("damage", damage);
    v("score", score);
    v("finished", finished);
    return true;
}

// ---- replies ----

bool sc_AllianceActivityStatus::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("activities", activities);
    v("menkeID", menkeID);
    return true;
}
bool sc_AllianceActivityFight::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("finished", finished);
    v("hp", hp);
    v("currentHP", currentHP);
    v("exp", exp);
    v("score", score);
    v("itemid", itemid);
    v("itemcount", itemcount);
    v("closed", closed);
    return true;
}
bool sc_AllianceActivityLog::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("logs", logs);
    return true;
}
bool sc_AllianceActivityRank::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("ranks", ranks);
    return true;
}

// ---- pushes ----

void message_sc_broadcast_AllianceActivityOpen_callBack(const MsgData&) {
    eventMgr->broadcastEvent(EventType::AllianceActivityOpen, false, EventParams(sc_broadcast_Alliance{}));
}
void message_sc_broadcast_AllianceActivityClose_callBack(const MsgData& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30042), push);
    eventMgr->broadcastEvent(EventType::AllianceActivityClose, false);
}

// ---- requests ----

namespace {

AllianceBossRequestModules& modules() {
    return allianceBossRequests.get();
}

rechargeWire::Field intField(std::string_view name, std::int32_t value) {
    return {name, Kind::Int, std::int64_t{value}};
}

}  // namespace

BuiltRequest cs_AllianceActivityOpen(int commandType, std::int32_t id, std::int16_t openType) {
    return rechargeWire::build(modules().message_cs_AllianceActivityOpen, commandType,
                               {intField("id", id), {"openType", Kind::Short, std::int64_t{openType}}});
}
BuiltRequest cs_AllianceActivityStatus(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceActivityStatus, commandType);
}
BuiltRequest cs_AllianceActivityFight(int commandType, std::int32_t activityID, std::int32_t menkeID) {
    return rechargeWire::build(modules().message_cs_AllianceActivityFight, commandType,
                               {intField("activityID", activityID), intField("menkeID", menkeID)});
}
BuiltRequest cs_AllianceActivityResetMenke(int commandType, std::int32_t menkeID) {
    return rechargeWire::build(modules().message_cs_AllianceActivityResetMenke, commandType,
                               {intField("menkeID", menkeID)});
}
BuiltRequest cs_AllianceActivityLog(int commandType, std::int32_t activityID, std::int32_t count) {
    return rechargeWire::build(modules().message_cs_AllianceActivityLog, commandType,
                               {intField("activityID", activityID), intField("count", count)});
}
BuiltRequest cs_AllianceActivityRank(int commandType, std::int32_t activityID) {
    return rechargeWire::build(modules().message_cs_AllianceActivityRank, commandType,
                               {intField("activityID", activityID)});
}

// ---- decoders ----

namespace {

std::unique_ptr<MsgData> decodeStatus(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceActivityStatus>(
        b, [](sc_AllianceActivityStatus& r, host::ByteBuffer& in) {
            r.activities = recordRead::list<p_alliance_activity_status>(in, p_alliance_activity_status_read);
            r.menkeID = recordRead::ints(in);
        });
}
std::unique_ptr<MsgData> decodeFight(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceActivityFight>(b,
                                                       [](sc_AllianceActivityFight& r, host::ByteBuffer& in) {
                                                           r.finished = in.ReadBoolean();
                                                           r.hp = in.ReadLong();
                                                           r.currentHP = in.ReadLong();
                                                           r.exp = in.ReadLong();
                                                           r.score = in.ReadInt();
                                                           r.itemid = in.ReadInt();
                                                           r.itemcount = in.ReadInt();
                                                           r.closed = in.ReadBoolean();
                                                       });
}
std::unique_ptr<MsgData> decodeLog(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceActivityLog>(b, [](sc_AllianceActivityLog& r, host::ByteBuffer& in) {
        r.logs = recordRead::list<p_alliance_activity_log>(in, p_alliance_activity_log_read);
    });
}
std::unique_ptr<MsgData> decodeRank(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceActivityRank>(
        b, [](sc_AllianceActivityRank& r, host::ByteBuffer& in) {
            r.ranks = recordRead::list<p_alliance_activity_rank>(in, p_alliance_activity_rank_read);
        });
}
std::unique_ptr<MsgData> decodeResult(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceResult>(b, [](sc_AllianceResult&, host::ByteBuffer&) {});
}
std::unique_ptr<MsgData> decodePush(host::ByteBuffer&) {
    return std::make_unique<sc_broadcast_Alliance>();
}

}  // namespace

GAME_REGISTER_MESSAGE(8113, "message_sc_AllianceActivityOpen", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8114, "message_sc_AllianceActivityStatus", decodeStatus, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8115, "message_sc_AllianceActivityFight", decodeFight, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8116, "message_sc_AllianceActivityResetMenke", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8117, "message_sc_AllianceActivityLog", decodeLog, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8126, "message_sc_AllianceActivityRank", decodeRank, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30035, "message_sc_broadcast_AllianceActivityOpen", decodePush,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceActivityOpen_callBack(d); })
GAME_REGISTER_MESSAGE(30042, "message_sc_broadcast_AllianceActivityClose", decodePush,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceActivityClose_callBack(d); })

}  // namespace game
