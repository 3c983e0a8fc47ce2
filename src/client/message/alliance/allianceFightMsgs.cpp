#include "client/message/alliance/allianceFightMsgs.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/message/recharge/requestFields.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

using rechargeWire::Kind;

// ---- records ----

p_alliancefight_award_item p_alliancefight_award_item_read(host::ByteBuffer& b) {
    p_alliancefight_award_item r;
    r.visible = b.ReadBoolean();
    r.got = b.ReadBoolean();
    r.name = b.ReadUTF();
    r.exp = b.ReadLong();
    r.prizeID = b.ReadInt();
    return r;
}
bool p_alliancefight_award_item::visitFields(FieldVisitor& v) const {
    v("visible", visible);
    v("got", got);
    v("name", name);
    v("exp", exp);
    v("prizeID", prizeID);
    return true;
}

p_alliancefight_award p_alliancefight_award_read(host::ByteBuffer& b) {
    p_alliancefight_award r;
    r.alliance = p_alliancefight_award_item_read(b);
    r.personal = p_alliancefight_award_item_read(b);
    return r;
}
bool p_alliancefight_award::visitFields(FieldVisitor& v) const {
    v("alliance", alliance);
    v("personal", personal);
    return true;
}

p_alliancefight_dispatch_member p_alliancefight_dispatch_member_read(host::ByteBuffer& b) {
    p_alliancefight_dispatch_member r;
    r.position = b.ReadInt();
    r.name = b.ReadUTF();
    r.menkeID = b.ReadInt();
    r.menkeID_extra = b.ReadInt();
    r.fightpower = b.ReadLong();
    r.fightpower_extra = b.ReadLong();
    r.usedItems = b.ReadInt();
    return r;
}
bool p_alliancefight_dispatch_member::visitFields(FieldVisitor& v) const {
    v("position", position);
    v("name", name);
    v("menkeID", menkeID);
    v("menkeID_extra", menkeID_extra);
    v("fightpower", fightpower);
    v("fightpower_extra", fightpower_extra);
    v("usedItems", usedItems);
    return true;
}

p_alliancefight_dispatch p_alliancefight_dispatch_read(host::ByteBuffer& b) {
    p_alliancefight_dispatch r;
    r.usedItems = b.ReadInt();
    r.members = recordRead::list<p_alliancefight_dispatch_member>(b, p_alliancefight_dispatch_member_read);
    return r;
}
bool p_alliancefight_dispatch::visitFields(FieldVisitor& v) const {
    v("usedItems", usedItems);
    v("members", members);
    return true;
}

p_alliancefight_waiting_member p_alliancefight_waiting_member_read(host::ByteBuffer& b) {
    p_alliancefight_waiting_member r;
    r.position = b.ReadInt();
    r.name = b.ReadUTF();
    return r;
}
bool p_alliancefight_waiting_member::visitFields(FieldVisitor& v) const {
    v("position", position);
    v("name", name);
    return true;
}

p_alliancefight_waiting_alliance p_alliancefight_waiting_alliance_read(host::ByteBuffer& b) {
    p_alliancefight_waiting_alliance r;
    r.id = b.ReadLong();
    r.head = b.ReadUTF();
    r.level = b.ReadInt();
    r.fashionSid = b.ReadInt();
    r.allPalaceSid = b.ReadUTF();
    r.area = b.ReadInt();
    r.allianceName = b.ReadUTF();
    r.members = recordRead::list<p_alliancefight_waiting_member>(b, p_alliancefight_waiting_member_read);
    return r;
}
bool p_alliancefight_waiting_alliance::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("head", head);
    v("level", level);
    v("fashionSid", fashionSid);
    v("allPalaceSid", allPalaceSid);
    v("area", area);
    v("allianceName", allianceName);
    v("members", members);
    return true;
}

p_alliancefight_waiting p_alliancefight_waiting_read(host::ByteBuffer& b) {
    p_alliancefight_waiting r;
    r.usedItems = b.ReadInt();
    r.left = p_alliancefight_waiting_alliance_read(b);
    r.right = p_alliancefight_waiting_alliance_read(b);
    return r;
}
bool p_alliancefight_waiting::visitFields(FieldVisitor& v) const {
    v("usedItems", usedItems);
    v("left", left);
    v("right", right);
    return true;
}

p_alliancefight_finish p_alliancefight_finish_read(host::ByteBuffer& b) {
    p_alliancefight_finish r;
    r.isWin = b.ReadInt();
    r.score = b.ReadInt();
    return r;
}
bool p_alliancefight_finish::visitFields(FieldVisitor& v) const {
    v("isWin", isWin);
    v("score", score);
    return true;
}

p_alliancefight_log p_alliancefight_log_read(host::ByteBuffer& b) {
    p_alliancefight_log r;
    r.winid = b.ReadLong();
    r.winareaid = b.ReadInt();
    r.winname = b.ReadUTF();
    r.winfight = b.ReadLong();
    r.loseareaid = b.ReadInt();
    r.losename = b.ReadUTF();
    r.addtiem = b.ReadLong();
    r.score = b.ReadInt();
    return r;
}
bool p_alliancefight_log::visitFields(FieldVisitor& v) const {
    v("winid", winid);
    v("winareaid", winareaid);
    v("winname", winname);
    v("winfight", winfight);
    v("loseareaid", loseareaid);
    v("losename", losename);
    v("addtiem", addtiem);
    v("score", score);
    return true;
}

p_alliancefight_rank_item p_alliancefight_rank_item_read(host::ByteBuffer& b) {
    p_alliancefight_rank_item r;
    r.name = b.ReadUTF();
    r.wins = b.ReadInt();
    r.damage = b.ReadLong();
    return r;
}
bool p_alliancefight_rank_item::visitFields(FieldVisitor& v) const {
    v("name", name);
    v("wins", wins);
    v("damage", damage);
    return true;
}

p_alliancefight_rank_info p_alliancefight_rank_info_read(host::ByteBuffer& b) {
    p_alliancefight_rank_info r;
    r.area = b.ReadInt();
    r.name = b.ReadUTF();
    r.items = recordRead::list<p_alliancefight_rank_item>(b, p_alliancefight_rank_item_read);
    return r;
}
bool p_alliancefight_rank_info::visitFields(FieldVisitor& v) const {
    v("area", area);
    v("name", name);
    v("items", items);
    return true;
}

// ---- replies ----

bool sc_AllianceFightEntry::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("state", state);
    v("countdown", countdown);
    v("countdown_award", countdown_award);
    v("award", award);
    v("fightpower", fightpower);
    v("menkeID", menkeID);
    v("menkeID_extra", menkeID_extra);
    v("menkeFightpower", menkeFightpower);
    v("dispatch", dispatch);
    v("waiting", waiting);
    v("finish", finish);
    v("isFirst", isFirst);
    v("enemyareaid", enemyareaid);
    v("enemyname", enemyname);
    v("enemylevel", enemylevel);
    return true;
}
bool sc_AllianceFightRank::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("rank_win", rank_win);
    v("rank_fail", rank_fail);
    return true;
}
bool sc_AllianceFightLog::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("logs", logs);
    return true;
}
bool sc_AllianceFightReview::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("left", left);
    v("right", right);
    v("logs", logs);
    return true;
}
bool sc_broadcast_AllianceBattleStep::visitFields(FieldVisitor& v) const {
    v("isDisplayBattle", isDisplayBattle);
    return true;
}

// ---- push ----

// Broadcast without dropping the registrations: the main screen hears every later step too.
void message_sc_broadcast_AllianceBattleStep_callBack(const MsgData& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30047), push);
    const auto* step = dynamic_cast<const sc_broadcast_AllianceBattleStep*>(&push);
    eventMgr->broadcastEvent(EventType::AllianceCrossFightTipsRefresh, false,
                             EventParams(step ? *step : sc_broadcast_AllianceBattleStep{}));
}

// ---- requests ----

namespace {

AllianceFightRequestModules& modules() {
    return allianceFightRequests.get();
}

BuiltRequest withOne(RequestModule& module, int commandType, std::string_view name, Kind kind,
                     std::int64_t value) {
    return rechargeWire::build(module, commandType, {{name, kind, value}});
}

}  // namespace

BuiltRequest cs_AllianceFightEntry(int commandType) {
    return buildCommandRequest(modules().message_cs_AllianceFightEntry, commandType);
}
BuiltRequest cs_AllianceFightRank(int commandType, std::int64_t allianceID) {
    return withOne(modules().message_cs_AllianceFightRank, commandType, "allianceID", Kind::Long, allianceID);
}
BuiltRequest cs_AllianceFightLog(int commandType, std::int32_t count) {
    return withOne(modules().message_cs_AllianceFightLog, commandType, "count", Kind::Int, count);
}
BuiltRequest cs_AllianceFightMenke(int commandType, bool isSend, std::int32_t menkeID) {
    return rechargeWire::build(modules().message_cs_AllianceFightMenke, commandType,
                               {{"isSend", Kind::Boolean, std::int64_t{isSend ? 1 : 0}},
                                {"menkeID", Kind::Int, std::int64_t{menkeID}}});
}
BuiltRequest cs_AllianceFightReview(int commandType, std::int64_t allianceID) {
    return withOne(modules().message_cs_AllianceFightReview, commandType, "allianceID", Kind::Long,
                   allianceID);
}
BuiltRequest cs_AllianceFightUseItem(int commandType, std::int32_t itemID) {
    return withOne(modules().message_cs_AllianceFightUseItem, commandType, "itemID", Kind::Int, itemID);
}
BuiltRequest cs_AllianceFightGetAward(int commandType, std::int32_t way) {
    return withOne(modules().message_cs_AllianceFightGetAward, commandType, "way", Kind::Int, way);
}

// ---- decoders ----

namespace {

std::unique_ptr<MsgData> decodeEntry(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceFightEntry>(b, [](sc_AllianceFightEntry& r, host::ByteBuffer& in) {
        r.state = in.ReadInt();
        r.countdown = in.ReadInt();
        r.countdown_award = in.ReadInt();
        r.award = p_alliancefight_award_read(in);
        r.fightpower = in.ReadLong();
        r.menkeID = in.ReadInt();
        r.menkeID_extra = in.ReadInt();
        r.menkeFightpower = in.ReadLong();
        r.dispatch = p_alliancefight_dispatch_read(in);
        r.waiting = p_alliancefight_waiting_read(in);
        r.finish = p_alliancefight_finish_read(in);
        r.isFirst = in.ReadBoolean();
        r.enemyareaid = in.ReadInt();
        r.enemyname = in.ReadUTF();
        r.enemylevel = in.ReadInt();
    });
}
std::unique_ptr<MsgData> decodeRank(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceFightRank>(b, [](sc_AllianceFightRank& r, host::ByteBuffer& in) {
        r.rank_win = p_alliancefight_rank_info_read(in);
        r.rank_fail = p_alliancefight_rank_info_read(in);
    });
}
std::unique_ptr<MsgData> decodeLog(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceFightLog>(b, [](sc_AllianceFightLog& r, host::ByteBuffer& in) {
        r.logs = recordRead::list<p_alliancefight_log>(in, p_alliancefight_log_read);
    });
}
std::unique_ptr<MsgData> decodeReview(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceFightReview>(b, [](sc_AllianceFightReview& r, host::ByteBuffer& in) {
        r.left = p_alliancefight_review_alliance_read(in);
        r.right = p_alliancefight_review_alliance_read(in);
        r.logs = recordRead::list<p_alliancefight_review_log>(in, p_alliancefight_review_log_read);
    });
}
std::unique_ptr<MsgData> decodeResult(host::ByteBuffer& b) {
    return recordRead::reply<sc_AllianceResult>(b, [](sc_AllianceResult&, host::ByteBuffer&) {});
}
std::unique_ptr<MsgData> decodeStep(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_AllianceBattleStep>();
    r->isDisplayBattle = b.ReadBoolean();
    return r;
}

}  // namespace

GAME_REGISTER_MESSAGE(8130, "message_sc_AllianceFightEntry", decodeEntry, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8131, "message_sc_AllianceFightRank", decodeRank, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8132, "message_sc_AllianceFightLog", decodeLog, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8133, "message_sc_AllianceFightMenke", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8134, "message_sc_AllianceFightReview", decodeReview, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8135, "message_sc_AllianceFightUseItem", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(8136, "message_sc_AllianceFightGetAward", decodeResult, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30047, "message_sc_broadcast_AllianceBattleStep", decodeStep,
                      [](int, const MsgData& d) { message_sc_broadcast_AllianceBattleStep_callBack(d); })

}  // namespace game
