#include "client/message/alliance/allianceMsgs.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/recharge/requestFields.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

using rechargeWire::Kind;

// ---- records ----

p_alliance_member p_alliance_member_read(host::ByteBuffer& b) {
    p_alliance_member r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.head = b.ReadUTF();
    r.level = b.ReadInt();
    r.position = b.ReadInt();
    r.build = b.ReadInt();
    r.power = b.ReadLong();
    r.score = b.ReadInt();
    r.scoreMax = b.ReadInt();
    r.loginTime = b.ReadInt();
    r.herohouse_score = b.ReadInt();
    return r;
}
void p_alliance_member_write(host::ByteBuffer& b, const p_alliance_member& r) {
    b.WriteLong(r.id);
    b.WriteUTF(r.name);
    b.WriteUTF(r.head);
    b.WriteInt(r.level);
    b.WriteInt(r.position);
    b.WriteInt(r.build);
    b.WriteLong(r.power);
    for (std::int32_t v : {r.score, r.scoreMax, r.loginTime, r.herohouse_score}) b.WriteInt(v);
}
bool p_alliance_member::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("head", head);
    v("level", level);
    v("position", position);
    v("build", build);
    v("power", power);
    v("score", score);
    v("scoreMax", scoreMax);
    v("loginTime", loginTime);
    v("herohouse_score", herohouse_score);
    return true;
}

p_alliance p_alliance_read(host::ByteBuffer& b) {
    p_alliance r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.innotice = b.ReadUTF();
    r.outnotice = b.ReadUTF();
    r.weixin = b.ReadUTF();
    r.qq = b.ReadUTF();
    r.level = b.ReadInt();
    r.exp = b.ReadLong();
    r.money = b.ReadLong();
    r.power = b.ReadLong();
    r.members = recordRead::list<p_alliance_member>(b, p_alliance_member_read);
    return r;
}
void p_alliance_write(host::ByteBuffer& b, const p_alliance& r) {
    b.WriteLong(r.id);
    for (const std::string* t : {&r.name, &r.innotice, &r.outnotice, &r.weixin, &r.qq}) b.WriteUTF(*t);
    b.WriteInt(r.level);
    b.WriteLong(r.exp);
    b.WriteLong(r.money);
    b.WriteLong(r.power);
    b.WriteShort(static_cast<std::int16_t>(r.members.size()));
    for (const p_alliance_member& m : r.members) p_alliance_member_write(b, m);
}
bool p_alliance::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("innotice", innotice);
    v("outnotice", outnotice);
    v("weixin", weixin);
    v("qq", qq);
    v("level", level);
    v("exp", exp);
    v("money", money);
    v("power", power);
    v("members", members);
    return true;
}

p_alliance_apply p_alliance_apply_read(host::ByteBuffer& b) {
    p_alliance_apply r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.head = b.ReadUTF();
    r.power = b.ReadLong();
    r.level = b.ReadInt();
    r.time = b.ReadInt();
    return r;
}
void p_alliance_apply_write(host::ByteBuffer& b, const p_alliance_apply& r) {
    b.WriteLong(r.id);
    b.WriteUTF(r.name);
    b.WriteUTF(r.head);
    b.WriteLong(r.power);
    b.WriteInt(r.level);
    b.WriteInt(r.time);
}
bool p_alliance_apply::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("head", head);
    v("power", power);
    v("level", level);
    v("time", time);
    return true;
}

p_alliance_rank p_alliance_rank_read(host::ByteBuffer& b) {
    p_alliance_rank r;
    r.id = b.ReadLong();
    r.allianceName = b.ReadUTF();
    r.leaderName = b.ReadUTF();
    r.rank = b.ReadInt();
    r.memberCount = b.ReadInt();
    r.power = b.ReadLong();
    r.level = b.ReadInt();
    return r;
}
void p_alliance_rank_write(host::ByteBuffer& b, const p_alliance_rank& r) {
    b.WriteLong(r.id);
    b.WriteUTF(r.allianceName);
    b.WriteUTF(r.leaderName);
    b.WriteInt(r.rank);
    b.WriteInt(r.memberCount);
    b.WriteLong(r.power);
    b.WriteInt(r.level);
}
bool p_alliance_rank::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("allianceName", allianceName);
    v("leaderName", leaderName);
    v("rank", rank);
    v("memberCount", memberCount);
    v("power", power);
    v("level", level);
    return true;
}

p_alliance_rank_fight p_alliance_rank_fight_read(host::ByteBuffer& b) {
    p_alliance_rank_fight r;
    r.id = b.ReadLong();
    r.allianceName = b.ReadUTF();
    r.area = b.ReadInt();
    r.score = b.ReadInt();
    return r;
}
void p_alliance_rank_fight_write(host::ByteBuffer& b, const p_alliance_rank_fight& r) {
    b.WriteLong(r.id);
    b.WriteUTF(r.allianceName);
    b.WriteInt(r.area);
    b.WriteInt(r.score);
}
bool p_alliance_rank_fight::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("allianceName", allianceName);
    v("area", area);
    v("score", score);
    return true;
}

p_alliance_shop p_alliance_shop_read(host::ByteBuffer& b) {
    p_alliance_shop r;
    r.id = b.ReadInt();
    r.count = b.ReadInt();
    return r;
}
bool p_alliance_shop::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("count", count);
    return true;
}

void p_alliance_log_write(host::ByteBuffer& b, const p_alliance_log& r) {
    b.WriteInt(r.type);
    b.WriteInt(r.time);
    b.WriteUTF(r.args);
}
p_alliance_limit_log_recieve p_alliance_limit_log_recieve_read(host::ByteBuffer& b) {
    p_alliance_limit_log_recieve r;
    r.name = b.ReadUTF();
    r.time = b.ReadInt();
    return r;
}
bool p_alliance_limit_log_recieve::visitFields(FieldVisitor& v) const {
    v("name", name);
    v("time", time);
    return true;
}

p_alliance_limit_level p_alliance_limit_level_read(host::ByteBuffer& b) {
    p_alliance_limit_level r;
    r.levelID = b.ReadInt();
    r.currentValue = b.ReadInt();
    r.needValue = b.ReadInt();
    r.prizeID = b.ReadInt();
    r.status = b.ReadInt();
    r.logs_recieve = recordRead::list<p_alliance_limit_log_recieve>(b, p_alliance_limit_log_recieve_read);
    return r;
}
bool p_alliance_limit_level::visitFields(FieldVisitor& v) const {
    v("levelID", levelID);
    v("currentValue", currentValue);
    v("needValue", needValue);
    v("prizeID", prizeID);
    v("status", status);
    v("logs_recieve", logs_recieve);
    return true;
}

p_alliance_limit_log_pay p_alliance_limit_log_pay_read(host::ByteBuffer& b) {
    p_alliance_limit_log_pay r;
    r.name = b.ReadUTF();
    r.position = b.ReadInt();
    r.money = b.ReadInt();
    return r;
}
bool p_alliance_limit_log_pay::visitFields(FieldVisitor& v) const {
    v("name", name);
    v("position", position);
    v("money", money);
    return true;
}

// ---- replies ----

bool sc_AllianceInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("status", status);
    v("build", build);
    v("auto", autoJoin);
    v("cd", cd);
    v("allianceInfo", allianceInfo);
    v("isDisplayBattle", isDisplayBattle);
    v("isCrossFightOpen", isCrossFightOpen);
    return true;
}
bool sc_AllianceQuery::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("allianceInfo", allianceInfo);
    return true;
}
bool sc_AlliancePowerRank::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("ranks", ranks);
    v("ranks_fight", ranks_fight);
    v("ranks_fight_my", ranks_fight_my);
    return true;
}
bool sc_AllianceLog::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("logs", logs);
    return true;
}
bool sc_AllianceCreate::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("allianceid", allianceid);
    return true;
}
bool sc_AllianceJoinAgree::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("success", success);
    return true;
}
bool sc_AllianceApplyList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("applies", applies);
    return true;
}
bool sc_AllianceShopList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("items", items);
    return true;
}
bool sc_AllianceLimitList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("actid", actid);
    v("timeStart", timeStart);
    v("timeEnd", timeEnd);
    v("countdown", countdown);
    v("levels", levels);
    v("logs_pay", logs_pay);
    return true;
}
bool sc_AllianceLimitRecieve::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("levelID", levelID);
    return true;
}
bool sc_AllianceResult::visitFields(FieldVisitor& v) const {
    v("result", result);
    return true;
}

// ---- pushes ----

namespace {

void broadcast(int eventKey, const MsgData& push, bool withParams) {
    // The data table the decoder made; it holds no field.
    (void)push;
    eventMgr->broadcastEvent(eventKey, false,
                             withParams ? EventParams(sc_broadcast_Alliance{}) : EventParams());
}

void logPush(int id, const MsgData& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(id), push);
}

void leaveAlliance() {
    gameDataManager->setIsAllianceMemberState(false);
    chatData->resetChatMsgData();
}

}  // namespace

void message_sc_broadcast_AllianceExpel_callBack(const MsgData& push) {
    broadcast(EventType::AllianceExpel, push, true);
    leaveAlliance();
}
void message_sc_broadcast_AllianceLeader_callBack(const MsgData& push) {
    broadcast(EventType::AllianceLeader, push, true);
}
void message_sc_broadcast_AllianceDissolve_callBack(const MsgData& push) {
    broadcast(EventType::AllianceDissolve, push, true);
    leaveAlliance();
}
void message_sc_broadcast_AllianceJoin_callBack(const MsgData& push) {
    logPush(30037, push);
    gameDataManager->setIsAllianceMemberState(true);
    broadcast(EventType::AllianceJoin, push, false);
}
void message_sc_broadcast_AllianceJob_callBack(const MsgData& push) {
    logPush(30038, push);
    broadcast(EventType::AllianceNewJob, push, false);
}
void message_sc_broadcast_AllianceLevel_callBack(const MsgData& push) {
    logPush(30039, push);
    broadcast(EventType::AllianceLevelUp, push, false);
}
void message_sc_broadcast_AllianceBuild_callBack(const MsgData& push) {
    logPush(30040, push);
    broadcast(EventType::AllianceBuild, push, false);
}
void message_sc_broadcast_AllianceApply_callBack(const MsgData& push) {
    logPush(30041, push);
    broadcast(EventType::AllianceApply, push, false);
}
// Broadcast without dropping the registrations: a main screen that stays open hears every later
// change of the activity too, so two pushes reload it twice.
void message_sc_broadcast_AllianceLimitRefresh_callBack(const MsgData& push) {
    logPush(30046, push);
    broadcast(EventType::AllianceLimitRefresh, push, false);
}

// ---- requests ----

namespace {

BuiltRequest build(RequestModule& module, int commandType, std::vector<rechargeWire::Field> fields) {
    return rechargeWire::build(module, commandType, std::move(fields));
}

AllianceRequestModules& modules() {
    return allianceRequests.get();
}

}  // namespace

BuiltRequest cs_AllianceInfo(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceInfo, commandType);
}
BuiltRequest cs_AllianceQuery(int commandType, std::int64_t id) {
    return build(modules().message_cs_AllianceQuery, commandType, {{"id", Kind::Long, id}});
}
BuiltRequest cs_AlliancePowerRank(int commandType) {
    return buildCommandRequest(modules().message_cs_AlliancePowerRank, commandType);
}
BuiltRequest cs_AllianceLog(int commandType, std::int32_t count) {
    return build(modules().message_cs_AllianceLog, commandType, {{"count", Kind::Int, std::int64_t{count}}});
}
BuiltRequest cs_AllianceJoin(int commandType, std::int64_t id) {
    return build(modules().message_cs_AllianceJoin, commandType, {{"id", Kind::Long, id}});
}
BuiltRequest cs_AllianceCreate(int commandType, const std::string& name, const std::string& weixin,
                               const std::string& qqqun, const std::string& password,
                               const std::string& outsidenote, std::int8_t randomjoin) {
    return build(modules().message_cs_AllianceCreate, commandType,
                 {{"name", Kind::Utf, name},
                  {"weixin", Kind::Utf, weixin},
                  {"qqqun", Kind::Utf, qqqun},
                  {"password", Kind::SecretUtf, password},
                  {"outsidenote", Kind::Utf, outsidenote},
                  {"randomjoin", Kind::Byte, std::int64_t{randomjoin}}});
}
BuiltRequest cs_AllianceExit(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceExit, commandType);
}
BuiltRequest cs_AllianceReposition(int commandType, std::int64_t memberID, std::int32_t position,
                                   const std::string& password) {
    return build(modules().message_cs_AllianceReposition, commandType,
                 {{"memberID", Kind::Long, memberID},
                  {"position", Kind::Int, std::int64_t{position}},
                  {"password", Kind::SecretUtf, password}});
}
BuiltRequest cs_AllianceJoinAgree(int commandType, std::int64_t id) {
    return build(modules().message_cs_AllianceJoinAgree, commandType, {{"id", Kind::Long, id}});
}
BuiltRequest cs_AllianceBuild(int commandType, std::int8_t buildId) {
    return build(modules().message_cs_AllianceBuild, commandType,
                 {{"build", Kind::Byte, std::int64_t{buildId}}});
}
BuiltRequest cs_AllianceDissolve(int commandType, const std::string& password) {
    return build(modules().message_cs_AllianceDissolve, commandType,
                 {{"password", Kind::SecretUtf, password}});
}
BuiltRequest cs_AlliancePassword(int commandType, const std::string& password) {
    return build(modules().message_cs_AlliancePassword, commandType,
                 {{"password", Kind::SecretUtf, password}});
}
BuiltRequest cs_AllianceRename(int commandType, const std::string& name) {
    return build(modules().message_cs_AllianceRename, commandType, {{"name", Kind::Utf, name}});
}
BuiltRequest cs_AllianceChangeInfo(int commandType, const std::string& weixin, const std::string& qq,
                                   const std::string& innotice, const std::string& outnotice) {
    return build(modules().message_cs_AllianceChangeInfo, commandType,
                 {{"weixin", Kind::Utf, weixin},
                  {"qq", Kind::Utf, qq},
                  {"innotice", Kind::Utf, innotice},
                  {"outnotice", Kind::Utf, outnotice}});
}
BuiltRequest cs_AllianceAutoJoin(int commandType, bool autoJoin) {
    return build(modules().message_cs_AllianceAutoJoin, commandType,
                 {{"auto", Kind::Boolean, std::int64_t{autoJoin ? 1 : 0}}});
}
BuiltRequest cs_AllianceApplyClear(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceApplyClear, commandType);
}
BuiltRequest cs_AllianceApplyList(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceApplyList, commandType);
}
BuiltRequest cs_AllianceJoinDisagree(int commandType, std::int64_t id) {
    return build(modules().message_cs_AllianceJoinDisagree, commandType, {{"id", Kind::Long, id}});
}
BuiltRequest cs_AllianceShopList(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceShopList, commandType);
}
BuiltRequest cs_AllianceShopBuy(int commandType, std::int32_t id) {
    return build(modules().message_cs_AllianceShopBuy, commandType, {{"id", Kind::Int, std::int64_t{id}}});
}
BuiltRequest cs_AllianceLimitList(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceLimitList, commandType);
}
BuiltRequest cs_AllianceLimitRecieve(int commandType, std::int32_t activityID, std::int32_t levelID) {
    return build(
        modules().message_cs_AllianceLimitRecieve, commandType,
        {{"activityID", Kind::Int, std::int64_t{activityID}}, {"levelID", Kind::Int, std::int64_t{levelID}}});
}

// ---- decoders ----

namespace {

std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceInfo>(b, [](sc_AllianceInfo& r, host::ByteBuffer& in) {
        r.status = in.ReadInt();
        r.build = in.ReadByte();
        r.autoJoin = in.ReadBoolean();
        r.cd = in.ReadInt();
        r.allianceInfo = p_alliance_read(in);
        r.isDisplayBattle = in.ReadBoolean();
        r.isCrossFightOpen = in.ReadBoolean();
    });
}
std::unique_ptr<MsgData> decodeQuery(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceQuery>(
        b, [](sc_AllianceQuery& r, host::ByteBuffer& in) { r.allianceInfo = p_alliance_read(in); });
}
std::unique_ptr<MsgData> decodeRank(host::ByteBuffer& b) {
    return recordRead::reply<sc_AlliancePowerRank>(b, [](sc_AlliancePowerRank& r, host::ByteBuffer& in) {
        r.ranks = recordRead::list<p_alliance_rank>(in, p_alliance_rank_read);
        r.ranks_fight = recordRead::list<p_alliance_rank_fight>(in, p_alliance_rank_fight_read);
        r.ranks_fight_my = p_alliance_rank_fight_read(in);
    });
}
std::unique_ptr<MsgData> decodeLog(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceLog>(b, [](sc_AllianceLog& r, host::ByteBuffer& in) {
        r.logs = recordRead::list<p_alliance_log>(in, p_alliance_log_read);
    });
}
std::unique_ptr<MsgData> decodeCreate(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceCreate>(
        b, [](sc_AllianceCreate& r, host::ByteBuffer& in) { r.allianceid = in.ReadLong(); });
}
std::unique_ptr<MsgData> decodeAgree(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceJoinAgree>(
        b, [](sc_AllianceJoinAgree& r, host::ByteBuffer& in) { r.success = in.ReadBoolean(); });
}
std::unique_ptr<MsgData> decodeApplyList(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceApplyList>(b, [](sc_AllianceApplyList& r, host::ByteBuffer& in) {
        r.applies = recordRead::list<p_alliance_apply>(in, p_alliance_apply_read);
    });
}
std::unique_ptr<MsgData> decodeShopList(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceShopList>(b, [](sc_AllianceShopList& r, host::ByteBuffer& in) {
        r.items = recordRead::list<p_alliance_shop>(in, p_alliance_shop_read);
    });
}
std::unique_ptr<MsgData> decodeLimitList(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceLimitList>(b, [](sc_AllianceLimitList& r, host::ByteBuffer& in) {
        r.actid = in.ReadInt();
        r.timeStart = in.ReadInt();
        r.timeEnd = in.ReadInt();
        r.countdown = in.ReadInt();
        r.levels = recordRead::list<p_alliance_limit_level>(in, p_alliance_limit_level_read);
        r.logs_pay = recordRead::list<p_alliance_limit_log_pay>(in, p_alliance_limit_log_pay_read);
    });
}
std::unique_ptr<MsgData> decodeLimitRecieve(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceLimitRecieve>(
        b, [](sc_AllianceLimitRecieve& r, host::ByteBuffer& in) { r.levelID = in.ReadInt(); });
}
std::unique_ptr<MsgData> decodeResult(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceResult>(b, [](sc_AllianceResult&, host::ByteBuffer&) {});
}
std::unique_ptr<MsgData> decodePush(host::ByteBuffer&) {
    return std::make_unique<sc_broadcast_Alliance>();
}

}  // namespace

GAME_REGISTER_MESSAGE(8101, "message_sc_AllianceInfo", decodeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8102, "message_sc_AllianceQuery", decodeQuery, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8103, "message_sc_AlliancePowerRank", decodeRank, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8104, "message_sc_AllianceLog", decodeLog, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8105, "message_sc_AllianceJoin", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8106, "message_sc_AllianceCreate", decodeCreate, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8107, "message_sc_AllianceExit", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8108, "message_sc_AllianceReposition", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8109, "message_sc_AllianceJoinAgree", decodeAgree, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8110, "message_sc_AllianceBuild", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8111, "message_sc_AllianceDissolve", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8112, "message_sc_AlliancePassword", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8118, "message_sc_AllianceRename", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8119, "message_sc_AllianceChangeInfo", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8120, "message_sc_AllianceAutoJoin", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8121, "message_sc_AllianceApplyClear", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8122, "message_sc_AllianceApplyList", decodeApplyList, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8123, "message_sc_AllianceJoinDisagree", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8124, "message_sc_AllianceShopList", decodeShopList, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8125, "message_sc_AllianceShopBuy", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8127, "message_sc_AllianceLimitList", decodeLimitList, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8128, "message_sc_AllianceLimitRecieve", decodeLimitRecieve, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30033, "message_sc_broadcast_AllianceExpel", decodePush,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceExpel_callBack(d); })
GAME_REGISTER_MESSAGE(30034, "message_sc_broadcast_AllianceLeader", decodePush,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceLeader_callBack(d); })
GAME_REGISTER_MESSAGE(30036, "message_sc_broadcast_AllianceDissolve", decodePush,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceDissolve_callBack(d); })
GAME_REGISTER_MESSAGE(30037, "message_sc_broadcast_AllianceJoin", decodePush,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceJoin_callBack(d); })
GAME_REGISTER_MESSAGE(30038, "message_sc_broadcast_AllianceJob", decodePush,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceJob_callBack(d); })
GAME_REGISTER_MESSAGE(30039, "message_sc_broadcast_AllianceLevel", decodePush,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceLevel_callBack(d); })
GAME_REGISTER_MESSAGE(30040, "message_sc_broadcast_AllianceBuild", decodePush,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceBuild_callBack(d); })
GAME_REGISTER_MESSAGE(30041, "message_sc_broadcast_AllianceApply", decodePush,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceApply_callBack(d); })
GAME_REGISTER_MESSAGE(30046, "message_sc_broadcast_AllianceLimitRefresh", decodePush,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceLimitRefresh_callBack(d); })

}  // namespace game
