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

void ActivityEntryHead::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["sid"] = sid;
    out["describe"] = describe;
    out["startTime"] = startTime;
    out["accountTime"] = accountTime;
    out["endTime"] = endTime;
}

p_rank_activity p_rank_activity_read(host::ByteBuffer& b) {
    p_rank_activity r;
    readHead(b, r);
    r.countdown = b.ReadLong();
    r.curState = b.ReadShort();
    r.cangetrankaward = b.ReadBoolean();
    return r;
}
void p_rank_activity::toJson(nlohmann::json& out) const {
    ActivityEntryHead::toJson(out);
    out["countdown"] = countdown;
    out["curState"] = curState;
    out["cangetrankaward"] = cangetrankaward;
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
void p_chengfa_activity::toJson(nlohmann::json& out) const {
    ActivityEntryHead::toJson(out);
    out["curState"] = curState;
    out["isfight"] = isfight;
    out["curBlood"] = curBlood;
    out["cangetrankaward"] = cangetrankaward;
}

p_jijin_activity p_jijin_activity_read(host::ByteBuffer& b) {
    p_jijin_activity r;
    readHead(b, r);
    r.countdown = b.ReadLong();
    r.curState = b.ReadShort();
    r.parameter = b.ReadUTF();
    r.cangetrankaward = b.ReadBoolean();
    return r;
}
void p_jijin_activity::toJson(nlohmann::json& out) const {
    ActivityEntryHead::toJson(out);
    out["countdown"] = countdown;
    out["curState"] = curState;
    out["parameter"] = parameter;
    out["cangetrankaward"] = cangetrankaward;
}

p_multiple_award_charge_activity p_multiple_award_charge_activity_read(host::ByteBuffer& b) {
    p_multiple_award_charge_activity r;
    readHead(b, r);
    r.countdown = b.ReadLong();
    r.curState = b.ReadShort();
    r.cangetrankaward = b.ReadBoolean();
    r.namestr = b.ReadUTF();
    return r;
}
void p_multiple_award_charge_activity::toJson(nlohmann::json& out) const {
    ActivityEntryHead::toJson(out);
    out["countdown"] = countdown;
    out["curState"] = curState;
    out["cangetrankaward"] = cangetrankaward;
    out["namestr"] = namestr;
}

p_grouppurchase_activity p_grouppurchase_activity_read(host::ByteBuffer& b) {
    p_grouppurchase_activity r;
    readHead(b, r);
    r.countdown = b.ReadLong();
    r.curState = b.ReadShort();
    r.name = b.ReadUTF();
    r.pic = b.ReadUTF();
    return r;
}
void p_grouppurchase_activity::toJson(nlohmann::json& out) const {
    ActivityEntryHead::toJson(out);
    out["countdown"] = countdown;
    out["curState"] = curState;
    out["name"] = name;
    out["pic"] = pic;
}

p_battlecity_activity p_battlecity_activity_read(host::ByteBuffer& b) {
    p_battlecity_activity r;
    readHead(b, r);
    r.countdown = b.ReadLong();
    r.curState = b.ReadShort();
    return r;
}
void p_battlecity_activity::toJson(nlohmann::json& out) const {
    ActivityEntryHead::toJson(out);
    out["countdown"] = countdown;
    out["curState"] = curState;
    out["curEndTime"] = curEndTime;
    out["cangetrankaward"] = cangetrankaward;
}

void ActivityLists::toJson(nlohmann::json& out) const {
    using recordJson::list;
    out["chengfalist"] = list(chengfalist);
    out["ranklist"] = list(ranklist);
    out["awardlist"] = list(awardlist);
    out["recruitlist"] = list(recruitlist);
    out["chargelist"] = list(chargelist);
    out["allianceranklist"] = list(allianceranklist);
    out["explorefightlist"] = list(explorefightlist);
    out["jijinList"] = list(jijinList);
    out["serverActivityList"] = list(serverActivityList);
    out["festivalchargelist"] = list(festivalchargelist);
    out["loginlist"] = list(loginlist);
    out["festivalgolduselist"] = list(festivalgolduselist);
    out["multipleawardchargelist"] = list(multipleawardchargelist);
    out["grouppurchaselist"] = list(grouppurchaselist);
    out["battlecitylist"] = list(battlecitylist);
}

void sc_Activity_GetInfoList::toJson(nlohmann::json& out) const {
    MsgData::toJson(out);
    if (result == 0) ActivityLists::toJson(out);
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
