#include "client/message/activity/activityMsgs.h"

#include "client/message/ProtocolManager.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

void readHead(host::ByteBuffer& b, ActivityEntryHead& r) {
    r.sid = b.ReadInt();
    r.describe = b.ReadUTF();
    r.startTime = b.ReadLong();
    r.accountTime = b.ReadLong();
    r.endTime = b.ReadLong();
}

}  // namespace

bool ActivityEntryHead::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("describe", describe);
    v("startTime", startTime);
    v("accountTime", accountTime);
    v("endTime", endTime);
    return true;
}

p_rank_activity p_rank_activity_read(host::ByteBuffer& b) {
    p_rank_activity r;
    readHead(b, r);
    r.countdown = static_cast<double>(b.ReadLong());
    r.curState = b.ReadShort();
    r.cangetrankaward = b.ReadBoolean();
    return r;
}
bool p_rank_activity::visitFields(FieldVisitor& v) const {
    ActivityEntryHead::visitFields(v);
    v("countdown", countdown);
    v("curState", curState);
    v("cangetrankaward", cangetrankaward);
    return true;
}

p_chengfa_activity p_chengfa_activity_read(host::ByteBuffer& b) {
    p_chengfa_activity r;
    readHead(b, r);
    r.curState = b.ReadShort();
    r.isfight = b.ReadShort();
    r.curBlood = b.ReadLong();
    r.cangetrankaward = b.ReadBoolean();
    return r;
}
bool p_chengfa_activity::visitFields(FieldVisitor& v) const {
    ActivityEntryHead::visitFields(v);
    v("curState", curState);
    v("isfight", isfight);
    v("curBlood", curBlood);
    v("cangetrankaward", cangetrankaward);
    return true;
}

p_jijin_activity p_jijin_activity_read(host::ByteBuffer& b) {
    p_jijin_activity r;
    readHead(b, r);
    r.countdown = static_cast<double>(b.ReadLong());
    r.curState = b.ReadShort();
    r.parameter = b.ReadUTF();
    r.cangetrankaward = b.ReadBoolean();
    return r;
}
bool p_jijin_activity::visitFields(FieldVisitor& v) const {
    ActivityEntryHead::visitFields(v);
    v("countdown", countdown);
    v("curState", curState);
    v("parameter", parameter);
    v("cangetrankaward", cangetrankaward);
    return true;
}

p_multiple_award_charge_activity p_multiple_award_charge_activity_read(host::ByteBuffer& b) {
    p_multiple_award_charge_activity r;
    readHead(b, r);
    r.countdown = static_cast<double>(b.ReadLong());
    r.curState = b.ReadShort();
    r.cangetrankaward = b.ReadBoolean();
    r.namestr = b.ReadUTF();
    return r;
}
bool p_multiple_award_charge_activity::visitFields(FieldVisitor& v) const {
    ActivityEntryHead::visitFields(v);
    v("countdown", countdown);
    v("curState", curState);
    v("cangetrankaward", cangetrankaward);
    v("namestr", namestr);
    return true;
}

p_grouppurchase_activity p_grouppurchase_activity_read(host::ByteBuffer& b) {
    p_grouppurchase_activity r;
    readHead(b, r);
    r.countdown = static_cast<double>(b.ReadLong());
    r.curState = b.ReadShort();
    r.name = b.ReadUTF();
    r.pic = b.ReadUTF();
    return r;
}
bool p_grouppurchase_activity::visitFields(FieldVisitor& v) const {
    ActivityEntryHead::visitFields(v);
    v("countdown", countdown);
    v("curState", curState);
    v("name", name);
    v("pic", pic);
    return true;
}

p_battlecity_activity p_battlecity_activity_read(host::ByteBuffer& b) {
    p_battlecity_activity r;
    readHead(b, r);
    r.countdown = static_cast<double>(b.ReadLong());
    r.curState = b.ReadShort();
    return r;
}
bool p_battlecity_activity::visitFields(FieldVisitor& v) const {
    ActivityEntryHead::visitFields(v);
    v("countdown", countdown);
    v("curState", curState);
    v("curEndTime", curEndTime);
    v("cangetrankaward", cangetrankaward);
    return true;
}

bool ActivityLists::visitFields(FieldVisitor& v) const {
    v("chengfalist", chengfalist);
    v("ranklist", ranklist);
    v("awardlist", awardlist);
    v("recruitlist", recruitlist);
    v("chargelist", chargelist);
    v("allianceranklist", allianceranklist);
    v("explorefightlist", explorefightlist);
    v("jijinList", jijinList);
    v("serverActivityList", serverActivityList);
    v("festivalchargelist", festivalchargelist);
    v("loginlist", loginlist);
    v("festivalgolduselist", festivalgolduselist);
    v("multipleawardchargelist", multipleawardchargelist);
    v("grouppurchaselist", grouppurchaselist);
    v("battlecitylist", battlecitylist);
    return true;
}

void ActivityLists::toJson(nlohmann::json& out) const {
    // Not a record itself (the reply and the store both hold one): lend it a record's writer.
    struct View final : MsgRecord {
        explicit View(const ActivityLists& l) : lists(l) {}
        bool visitFields(FieldVisitor& v) const override { return lists.visitFields(v); }
        const ActivityLists& lists;
    };
    View(*this).toJson(out);
}
bool sc_Activity_GetInfoList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) ActivityLists::visitFields(v);
    return true;
}

namespace {
std::unique_ptr<MsgData> decodeInfoList(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_GetInfoList>(
        b, [](sc_Activity_GetInfoList& r, host::ByteBuffer& in) {
            using recordRead::list;
            // A failed buffer makes every later list empty at once; the dispatcher then drops it.
            r.chengfalist = list<p_chengfa_activity>(in, p_chengfa_activity_read);
            r.ranklist = list<p_rank_activity>(in, p_rank_activity_read);
            r.awardlist = list<p_rank_activity>(in, p_rank_activity_read);
            r.recruitlist = list<p_rank_activity>(in, p_rank_activity_read);
            r.chargelist = list<p_rank_activity>(in, p_rank_activity_read);
            r.allianceranklist = list<p_rank_activity>(in, p_rank_activity_read);
            r.explorefightlist = list<p_chengfa_activity>(in, p_chengfa_activity_read);
            r.jijinList = list<p_jijin_activity>(in, p_jijin_activity_read);
            r.serverActivityList = list<p_rank_activity>(in, p_rank_activity_read);
            r.festivalchargelist = list<p_rank_activity>(in, p_rank_activity_read);
            r.loginlist = list<p_rank_activity>(in, p_rank_activity_read);
            r.festivalgolduselist = list<p_rank_activity>(in, p_rank_activity_read);
            r.multipleawardchargelist =
                list<p_multiple_award_charge_activity>(in, p_multiple_award_charge_activity_read);
            r.grouppurchaselist = list<p_grouppurchase_activity>(in, p_grouppurchase_activity_read);
            r.battlecitylist = list<p_battlecity_activity>(in, p_battlecity_activity_read);
        });
}
}  // namespace

GAME_REGISTER_MESSAGE(1801, "message_sc_Activity_GetInfoList", decodeInfoList, ProtocolManager::broadcast)

}  // namespace game
