#include "client/message/activity/activityRankMsgs.h"

#include "client/common/gameTools.h"
#include "client/common/gameDef.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace game {

p_activity_alliancemember p_activity_alliancemember_read(host::ByteBuffer& b) {
    p_activity_alliancemember r;
    r.rank = b.ReadShort();
    r.name = b.ReadUTF();
    r.value = b.ReadLong();
    return r;
}
void p_activity_alliancemember_write(host::ByteBuffer& b, const p_activity_alliancemember& r) {
    b.WriteShort(r.rank);
    b.WriteUTF(r.name);
    b.WriteLong(r.value);
}
bool p_activity_alliancemember::visitFields(FieldVisitor& v) const {
    v("rank", rank);
    v("name", name);
    v("value", value);
    return true;
}

p_activity_alliancerankaward p_activity_alliancerankaward_read(host::ByteBuffer& b) {
    p_activity_alliancerankaward r;
    r.startrank = b.ReadShort();
    r.endrank = b.ReadShort();
    r.leaderprizeid = b.ReadShort();
    r.memberprizeid = b.ReadShort();
    return r;
}
void p_activity_alliancerankaward_write(host::ByteBuffer& b, const p_activity_alliancerankaward& r) {
    b.WriteShort(r.startrank);
    b.WriteShort(r.endrank);
    b.WriteShort(r.leaderprizeid);
    b.WriteShort(r.memberprizeid);
}
bool p_activity_alliancerankaward::visitFields(FieldVisitor& v) const {
    v("startrank", startrank);
    v("endrank", endrank);
    v("leaderprizeid", leaderprizeid);
    v("memberprizeid", memberprizeid);
    return true;
}

bool RankAwardHead::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("rank", rank);
    v("state", state);
    v("countdown", countdown);
    return true;
}
bool sc_RankAwardInfo::visitFields(FieldVisitor& v) const {
    RankAwardHead::visitFields(v);
    if (result == 0) v("awardlist", awardlist);
    return true;
}
bool sc_Alliance_RankAwardInfo::visitFields(FieldVisitor& v) const {
    RankAwardHead::visitFields(v);
    if (result == 0) v("awardlist", awardlist);
    return true;
}
bool ActivityRanking::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("rank", rank);
    v("score", score);
    v("plist", plist);
    return true;
}
bool sc_Activity_GetRankList::visitFields(FieldVisitor& v) const {
    ActivityRanking::visitFields(v);
    if (result != 0) return true;
    v("alliancename", alliancename);
    v("amlist", amlist);
    return true;
}
bool sc_RankAwardGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("award", award);
    return true;
}
bool sc_Alliance_ActivityRankMemberGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("amlist", amlist);
    return true;
}

namespace {

struct RankParams : MsgRecord {
    int type = 0;
    std::int32_t sid = 0;
    std::optional<std::int8_t> isalliance;
    std::optional<std::int64_t> id;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        if (id) v("id", *id);
        v(id ? "actid" : "sid", sid);
        if (isalliance) v("isalliance", *isalliance);
        return true;
    }
};

BuiltRequest build(RequestModule& module, RankParams params) {
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, params.type, uniqueId);
    if (params.id) b.WriteLong(*params.id);
    b.WriteInt(params.sid);
    if (params.isalliance) b.WriteByte(*params.isalliance);
    if (gameDef->MsgLogEnable) gameTools::printMsg(uniqueId, params);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest bySid(RequestModule& module, int type, std::int32_t sid) {
    RankParams p;
    p.type = type;
    p.sid = sid;
    return build(module, p);
}

// 1806, 1820 and 1828: one layout, the band records differ.
template <class Reply, auto readBand>
std::unique_ptr<MsgData> decodeAwardInfo(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) {
        r.rank = in.ReadInt();
        r.state = in.ReadShort();
        r.countdown = static_cast<double>(in.ReadLong());
        r.awardlist = recordRead::list<typename decltype(r.awardlist)::value_type>(in, readBand);
    });
}

std::unique_ptr<MsgData> decodeRankList(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_GetRankList>(
        b, [](sc_Activity_GetRankList& r, host::ByteBuffer& in) {
            r.rank = in.ReadInt();
            r.score = in.ReadLong();
            r.plist = recordRead::list<p_activity_rank>(in, p_activity_rank_read);
            r.alliancename = in.ReadUTF();
            r.amlist = recordRead::list<p_activity_alliancemember>(in, p_activity_alliancemember_read);
        });
}

template <class Reply>
std::unique_ptr<MsgData> decodeClaim(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) { r.award = wire::read<p_award>(in); });
}

std::unique_ptr<MsgData> decodeMembers(host::ByteBuffer& b) {
    return recordRead::reply<sc_Alliance_ActivityRankMemberGet>(
        b, [](sc_Alliance_ActivityRankMemberGet& r, host::ByteBuffer& in) {
            r.amlist = recordRead::list<p_activity_alliancemember>(in, p_activity_alliancemember_read);
        });
}

}  // namespace

BuiltRequest cs_Activity_RankAwardInfo(int type, std::int32_t sid) {
    return bySid(activityRankRequests->message_cs_Activity_RankAwardInfo, type, sid);
}
BuiltRequest cs_Activity_GetRankList(int type, std::int32_t sid, std::int8_t isalliance) {
    RankParams p;
    p.type = type;
    p.sid = sid;
    p.isalliance = isalliance;
    return build(activityRankRequests->message_cs_Activity_GetRankList, p);
}
BuiltRequest cs_Activity_ActivityRankAwardGet(int type, std::int32_t sid) {
    return bySid(activityRankRequests->message_cs_Activity_ActivityRankAwardGet, type, sid);
}
BuiltRequest cs_Rank_RankAwardInfo(int type, std::int32_t sid) {
    return bySid(activityRankRequests->message_cs_Rank_RankAwardInfo, type, sid);
}
BuiltRequest cs_Rank_ActivityRankAwardGet(int type, std::int32_t sid) {
    return bySid(activityRankRequests->message_cs_Rank_ActivityRankAwardGet, type, sid);
}
BuiltRequest cs_Alliance_RankAwardInfo(int type, std::int32_t sid) {
    return bySid(activityRankRequests->message_cs_Alliance_RankAwardInfo, type, sid);
}
BuiltRequest cs_Alliance_ActivityRankAwardGet(int type, std::int32_t sid) {
    return bySid(activityRankRequests->message_cs_Alliance_ActivityRankAwardGet, type, sid);
}
BuiltRequest cs_Alliance_ActivityRankMemberGet(int type, std::int64_t id, std::int32_t actid) {
    RankParams p;
    p.type = type;
    p.sid = actid;
    p.id = id;
    return build(activityRankRequests->message_cs_Alliance_ActivityRankMemberGet, p);
}

GAME_REGISTER_MESSAGE(1806, "message_sc_Activity_RankAwardInfo",
                      decodeAwardInfo<sc_Activity_RankAwardInfo, p_activity_rankaward_read>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1808, "message_sc_Activity_GetRankList", decodeRankList, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1810, "message_sc_Activity_ActivityRankAwardGet",
                      decodeClaim<sc_Activity_ActivityRankAwardGet>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1820, "message_sc_Rank_RankAwardInfo",
                      decodeAwardInfo<sc_Rank_RankAwardInfo, p_activity_rankaward_read>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1821, "message_sc_Rank_ActivityRankAwardGet", decodeClaim<sc_Rank_ActivityRankAwardGet>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1828, "message_sc_Alliance_RankAwardInfo",
                      (decodeAwardInfo<sc_Alliance_RankAwardInfo, p_activity_alliancerankaward_read>),
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1829, "message_sc_Alliance_ActivityRankAwardGet",
                      decodeClaim<sc_Alliance_ActivityRankAwardGet>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1830, "message_sc_Alliance_ActivityRankMemberGet", decodeMembers,
                      ProtocolManager::broadcast)

}  // namespace game
