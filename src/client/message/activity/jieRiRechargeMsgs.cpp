#include "client/message/activity/jieRiRechargeMsgs.h"

#include "client/message/activity/tierRequest.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

p_multipleawardchargeactivity_award p_multipleawardchargeactivity_award_read(host::ByteBuffer& b) {
    p_multipleawardchargeactivity_award r;
    r.awardid = b.ReadInt();
    r.needvalue = b.ReadLong();
    r.prizeid = b.ReadInt();
    r.addprizeid = b.ReadInt();
    r.value = b.ReadInt();
    r.iscollect = b.ReadShort();
    r.addPrizeTitle = b.ReadInt();
    return r;
}
void p_multipleawardchargeactivity_award_write(host::ByteBuffer& b,
                                               const p_multipleawardchargeactivity_award& r) {
    b.WriteInt(r.awardid);
    b.WriteLong(r.needvalue);
    b.WriteInt(r.prizeid);
    b.WriteInt(r.addprizeid);
    b.WriteInt(r.value);
    b.WriteShort(r.iscollect);
    b.WriteInt(r.addPrizeTitle);
}
bool p_multipleawardchargeactivity_award::visitFields(FieldVisitor& v) const {
    v("awardid", awardid);
    v("needvalue", needvalue);
    v("prizeid", prizeid);
    v("addprizeid", addprizeid);
    v("value", value);
    v("iscollect", iscollect);
    v("addPrizeTitle", addPrizeTitle);
    return true;
}

bool sc_Charge_MultipleAwardChargeInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("nowvalue", nowvalue);
    v("time", time);
    v("awardlist", awardlist);
    return true;
}
bool sc_Charge_MultipleAwardChargeGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("award", award);
    return true;
}

namespace {

std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_Charge_MultipleAwardChargeInfo>(
        b, [](sc_Charge_MultipleAwardChargeInfo& r, host::ByteBuffer& in) {
            r.nowvalue = in.ReadLong();
            r.time = in.ReadLong();
            r.awardlist = recordRead::list<p_multipleawardchargeactivity_award>(
                in, p_multipleawardchargeactivity_award_read);
        });
}

std::unique_ptr<MsgData> decodeGet(host::ByteBuffer& b) {
    return recordRead::reply<sc_Charge_MultipleAwardChargeGet>(
        b, [](sc_Charge_MultipleAwardChargeGet& r, host::ByteBuffer& in) { r.award = wire::read<p_award>(in); });
}

}  // namespace

BuiltRequest cs_Charge_MultipleAwardChargeInfo(int type, std::int32_t sid) {
    return buildTierRequest(jieRiRechargeRequests->message_cs_Charge_MultipleAwardChargeInfo, type, sid);
}
BuiltRequest cs_Charge_MultipleAwardChargeGet(int type, std::int32_t sid, std::int32_t awardid) {
    return buildTierRequest(jieRiRechargeRequests->message_cs_Charge_MultipleAwardChargeGet, type, sid,
                            awardid);
}

GAME_REGISTER_MESSAGE(1854, "message_sc_Charge_MultipleAwardChargeInfo", decodeInfo,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1855, "message_sc_Charge_MultipleAwardChargeGet", decodeGet, ProtocolManager::broadcast)

}  // namespace game
