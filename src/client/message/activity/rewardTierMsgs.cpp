#include "client/message/activity/rewardTierMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/activity/tierRequest.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

// ---- records

p_awardactivity_award p_awardactivity_award_read(host::ByteBuffer& b) {
    p_awardactivity_award r;
    r.awardid = b.ReadInt();
    r.needvalue = b.ReadLong();
    r.prizeid = b.ReadInt();
    r.iscollect = b.ReadShort();
    return r;
}
void p_awardactivity_award_write(host::ByteBuffer& b, const p_awardactivity_award& r) {
    b.WriteInt(r.awardid);
    b.WriteLong(r.needvalue);
    b.WriteInt(r.prizeid);
    b.WriteShort(r.iscollect);
}
bool p_awardactivity_award::visitFields(FieldVisitor& v) const {
    v("awardid", awardid);
    v("needvalue", needvalue);
    v("prizeid", prizeid);
    v("iscollect", iscollect);
    return true;
}

p_chargeactivity_award p_chargeactivity_award_read(host::ByteBuffer& b) {
    p_chargeactivity_award r;
    r.awardid = b.ReadInt();
    r.needvalue = b.ReadLong();
    r.prizeid = b.ReadInt();
    r.gold = b.ReadInt();
    r.value = b.ReadInt();
    r.iscollect = b.ReadShort();
    return r;
}
void p_chargeactivity_award_write(host::ByteBuffer& b, const p_chargeactivity_award& r) {
    b.WriteInt(r.awardid);
    b.WriteLong(r.needvalue);
    b.WriteInt(r.prizeid);
    b.WriteInt(r.gold);
    b.WriteInt(r.value);
    b.WriteShort(r.iscollect);
}
bool p_chargeactivity_award::visitFields(FieldVisitor& v) const {
    v("awardid", awardid);
    v("needvalue", needvalue);
    v("prizeid", prizeid);
    v("gold", gold);
    v("value", value);
    v("iscollect", iscollect);
    return true;
}

p_festivalcharge_award p_festivalcharge_award_read(host::ByteBuffer& b) {
    p_festivalcharge_award r;
    r.chargeid = b.ReadShort();
    r.maxcount = b.ReadShort();
    r.nowvalue = b.ReadShort();
    r.nowcount = b.ReadShort();
    r.prizeId = b.ReadInt();
    r.info = b.ReadUTF();
    return r;
}
void p_festivalcharge_award_write(host::ByteBuffer& b, const p_festivalcharge_award& r) {
    b.WriteShort(r.chargeid);
    b.WriteShort(r.maxcount);
    b.WriteShort(r.nowvalue);
    b.WriteShort(r.nowcount);
    b.WriteInt(r.prizeId);
    b.WriteUTF(r.info);
}
bool p_festivalcharge_award::visitFields(FieldVisitor& v) const {
    v("chargeid", chargeid);
    v("maxcount", maxcount);
    v("nowvalue", nowvalue);
    v("nowcount", nowcount);
    v("prizeId", prizeId);
    v("info", info);
    return true;
}

p_loginactivity_award p_loginactivity_award_read(host::ByteBuffer& b) {
    p_loginactivity_award r;
    r.awardid = b.ReadInt();
    r.needvalue = b.ReadLong();
    r.prizeid = b.ReadInt();
    r.iscollect = b.ReadShort();
    r.info = b.ReadUTF();
    return r;
}
void p_loginactivity_award_write(host::ByteBuffer& b, const p_loginactivity_award& r) {
    b.WriteInt(r.awardid);
    b.WriteLong(r.needvalue);
    b.WriteInt(r.prizeid);
    b.WriteShort(r.iscollect);
    b.WriteUTF(r.info);
}
bool p_loginactivity_award::visitFields(FieldVisitor& v) const {
    v("awardid", awardid);
    v("needvalue", needvalue);
    v("prizeid", prizeid);
    v("iscollect", iscollect);
    v("info", info);
    return true;
}

// ---- replies

bool sc_AwardTierInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("nowvalue", nowvalue);
    v("awardlist", awardlist);
    return true;
}
bool sc_Award_AwardGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("award", award);
    return true;
}
bool sc_Activity_FestivalGoldUseAwardGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("prizeid", prizeid);
    return true;
}
bool sc_Charge_ChargeInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("nowvalue", nowvalue);
    v("time", time);
    v("awardlist", awardlist);
    return true;
}
bool sc_Charge_ChargeGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("award", award);
    return true;
}
bool sc_Activity_FestivalChargeActivityInfoGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("award", award);
    return true;
}
bool FestivalChargeAwards::visitFields(FieldVisitor& v) const {
    v("award", award);
    return true;
}
bool sc_Activity_FestivalChargeActivityAwardGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("award", award);
    v("chargeid", chargeid);
    return true;
}
bool sc_Activity_LoginAwardInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("nowvalue", nowvalue);
    v("backpic", backpic);
    v("awardlist", awardlist);
    return true;
}
bool sc_Activity_LoginAwardGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("prizeid", prizeid);
    return true;
}

namespace {

template <class Reply>
std::unique_ptr<MsgData> decodeTierInfo(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) {
        r.nowvalue = in.ReadLong();
        r.awardlist = recordRead::list<p_awardactivity_award>(in, p_awardactivity_award_read);
    });
}

template <class Reply>
std::unique_ptr<MsgData> decodeAwardOnly(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) { r.award = wire::read<p_award>(in); });
}

template <class Reply>
std::unique_ptr<MsgData> decodePrizeOnly(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) { r.prizeid = in.ReadInt(); });
}

std::unique_ptr<MsgData> decodeChargeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_Charge_ChargeInfo>(b, [](sc_Charge_ChargeInfo& r, host::ByteBuffer& in) {
        r.nowvalue = in.ReadLong();
        r.time = in.ReadLong();
        r.awardlist = recordRead::list<p_chargeactivity_award>(in, p_chargeactivity_award_read);
    });
}

std::unique_ptr<MsgData> decodeFestivalChargeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_FestivalChargeActivityInfoGet>(
        b, [](sc_Activity_FestivalChargeActivityInfoGet& r, host::ByteBuffer& in) {
            r.award = recordRead::list<p_festivalcharge_award>(in, p_festivalcharge_award_read);
        });
}

std::unique_ptr<MsgData> decodeFestivalChargeGet(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_FestivalChargeActivityAwardGet>(
        b, [](sc_Activity_FestivalChargeActivityAwardGet& r, host::ByteBuffer& in) {
            r.award = wire::read<p_award>(in);
            r.chargeid = in.ReadShort();
        });
}

std::unique_ptr<MsgData> decodeLoginInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_LoginAwardInfo>(
        b, [](sc_Activity_LoginAwardInfo& r, host::ByteBuffer& in) {
            r.nowvalue = in.ReadLong();
            r.backpic = in.ReadUTF();
            r.awardlist = recordRead::list<p_loginactivity_award>(in, p_loginactivity_award_read);
        });
}

struct FestivalChargeClaimParams : MsgRecord {
    int type = 0;
    std::int32_t aid = 0;
    std::int16_t chargeid = 0;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        v("aid", aid);
        v("chargeid", chargeid);
        return true;
    }
};

RewardTierRequestModules& modules() {
    return rewardTierRequests.get();
}

}  // namespace

BuiltRequest cs_Award_AwardInfo(int type, std::int32_t sid) {
    return buildTierRequest(modules().message_cs_Award_AwardInfo, type, sid);
}
BuiltRequest cs_Award_AwardGet(int type, std::int32_t sid, std::int32_t awardid) {
    return buildTierRequest(modules().message_cs_Award_AwardGet, type, sid, awardid);
}
BuiltRequest cs_Charge_ChargeInfo(int type, std::int32_t sid) {
    return buildTierRequest(modules().message_cs_Charge_ChargeInfo, type, sid);
}
BuiltRequest cs_Charge_ChargeGet(int type, std::int32_t sid, std::int32_t awardid) {
    return buildTierRequest(modules().message_cs_Charge_ChargeGet, type, sid, awardid);
}
BuiltRequest cs_Activity_FestivalChargeActivityInfoGet(int type, std::int32_t aid) {
    return buildTierRequest(modules().message_cs_Activity_FestivalChargeActivityInfoGet, type, aid);
}
BuiltRequest cs_Activity_FestivalChargeActivityAwardGet(int type, std::int32_t aid, std::int16_t chargeid) {
    FestivalChargeClaimParams p;
    p.type = type;
    p.aid = aid;
    p.chargeid = chargeid;
    RequestModule& module = modules().message_cs_Activity_FestivalChargeActivityAwardGet;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, p.type, uniqueId);
    b.WriteInt(p.aid);
    b.WriteShort(p.chargeid);
    if (gameDef->MsgLogEnable) gameTools::printMsg(uniqueId, p);
    return BuiltRequest{&module, uniqueId};
}
BuiltRequest cs_Activity_LoginAwardInfo(int type, std::int32_t sid) {
    return buildTierRequest(modules().message_cs_Activity_LoginAwardInfo, type, sid);
}
BuiltRequest cs_Activity_LoginAwardGet(int type, std::int32_t sid, std::int32_t awardid) {
    return buildTierRequest(modules().message_cs_Activity_LoginAwardGet, type, sid, awardid);
}
BuiltRequest cs_Activity_FestivalGoldUseAwardInfo(int type, std::int32_t sid) {
    return buildTierRequest(modules().message_cs_Activity_FestivalGoldUseAwardInfo, type, sid);
}
BuiltRequest cs_Activity_FestivalGoldUseAwardGet(int type, std::int32_t sid, std::int32_t awardid) {
    return buildTierRequest(modules().message_cs_Activity_FestivalGoldUseAwardGet, type, sid, awardid);
}

GAME_REGISTER_MESSAGE(1822, "message_sc_Award_AwardInfo", decodeTierInfo<sc_Award_AwardInfo>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1823, "message_sc_Award_AwardGet", decodeAwardOnly<sc_Award_AwardGet>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1826, "message_sc_Charge_ChargeInfo", decodeChargeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1827, "message_sc_Charge_ChargeGet", decodeAwardOnly<sc_Charge_ChargeGet>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1848, "message_sc_Activity_FestivalChargeActivityInfoGet", decodeFestivalChargeInfo,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1849, "message_sc_Activity_FestivalChargeActivityAwardGet", decodeFestivalChargeGet,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1850, "message_sc_Activity_LoginAwardInfo", decodeLoginInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1851, "message_sc_Activity_LoginAwardGet", decodePrizeOnly<sc_Activity_LoginAwardGet>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1852, "message_sc_Activity_FestivalGoldUseAwardInfo",
                      decodeTierInfo<sc_Activity_FestivalGoldUseAwardInfo>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1853, "message_sc_Activity_FestivalGoldUseAwardGet",
                      decodePrizeOnly<sc_Activity_FestivalGoldUseAwardGet>, ProtocolManager::broadcast)

}  // namespace game
