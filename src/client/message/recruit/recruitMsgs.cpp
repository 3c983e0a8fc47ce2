#include "client/message/recruit/recruitMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace game {

p_recruitactivity_award p_recruitactivity_award_read(host::ByteBuffer& b) {
    p_recruitactivity_award r;
    r.guestid = b.ReadInt();
    r.itemid = b.ReadInt();
    r.itemneedcount = b.ReadInt();
    r.iscollect = b.ReadShort();
    return r;
}

void p_recruitactivity_award_write(host::ByteBuffer& b, const p_recruitactivity_award& r) {
    b.WriteInt(r.guestid);
    b.WriteInt(r.itemid);
    b.WriteInt(r.itemneedcount);
    b.WriteShort(r.iscollect);
}

bool p_recruitactivity_award::visitFields(FieldVisitor& v) const {
    v("guestid", guestid);
    v("itemid", itemid);
    v("itemneedcount", itemneedcount);
    v("iscollect", iscollect);
    return true;
}

bool sc_Recruit_RecruitInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("awardlist", awardlist);
    return true;
}

bool sc_Recruit_RecruitGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("guestid", guestid);
    return true;
}

namespace {

struct RecruitParams : MsgRecord {
    int type = 0;
    std::int32_t sid = 0;
    std::optional<std::int32_t> guestid;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        v("sid", sid);
        if (guestid) v("guestid", *guestid);
        return true;
    }
};

BuiltRequest build(RequestModule& module, const RecruitParams& p) {
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, p.type, uniqueId);
    b.WriteInt(p.sid);
    if (p.guestid) b.WriteInt(*p.guestid);
    if (gameDef->MsgLogEnable) gameTools::printMsg(uniqueId, p);
    return BuiltRequest{&module, uniqueId};
}

std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_Recruit_RecruitInfo>(b, [](sc_Recruit_RecruitInfo& r, host::ByteBuffer& in) {
        r.awardlist = recordRead::list<p_recruitactivity_award>(in, p_recruitactivity_award_read);
    });
}

std::unique_ptr<MsgData> decodeGet(host::ByteBuffer& b) {
    return recordRead::reply<sc_Recruit_RecruitGet>(
        b, [](sc_Recruit_RecruitGet& r, host::ByteBuffer& in) { r.guestid = in.ReadInt(); });
}

}  // namespace

BuiltRequest cs_Recruit_RecruitInfo(int type, std::int32_t sid) {
    RecruitParams p;
    p.type = type;
    p.sid = sid;
    return build(recruitRequests->message_cs_Recruit_RecruitInfo, p);
}

BuiltRequest cs_Recruit_RecruitGet(int type, std::int32_t sid, std::int32_t guestid) {
    RecruitParams p;
    p.type = type;
    p.sid = sid;
    p.guestid = guestid;
    return build(recruitRequests->message_cs_Recruit_RecruitGet, p);
}

GAME_REGISTER_MESSAGE(1824, "message_sc_Recruit_RecruitInfo", decodeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1825, "message_sc_Recruit_RecruitGet", decodeGet, ProtocolManager::broadcast)

}  // namespace game
