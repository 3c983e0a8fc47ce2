#include "client/message/dwzhengduo/battleMsgs.h"

#include "client/message/records/RecordRead.h"
#include "platform/engine/Log.h"

#include <limits>

namespace game {

p_battle_camp p_battle_camp_read(host::ByteBuffer& b) {
    p_battle_camp r;
    r.campID = b.ReadInt();
    r.score = b.ReadInt();
    r.citiesID = recordRead::ints(b);
    return r;
}

p_battle_city p_battle_city_read(host::ByteBuffer& b) {
    p_battle_city r;
    r.cityID = b.ReadInt();
    r.status = b.ReadInt();
    r.countdown = b.ReadInt();
    return r;
}

p_battle_died p_battle_died_read(host::ByteBuffer& b) {
    p_battle_died r;
    r.menkeID = b.ReadInt();
    r.reviveCount = b.ReadInt();
    return r;
}

p_battle_formation_menke p_battle_formation_menke_read(host::ByteBuffer& b) {
    p_battle_formation_menke r;
    r.title = b.ReadInt();
    r.menkeID = b.ReadInt();
    r.memkepos = b.ReadShort();
    return r;
}

void p_battle_formation_menke_write(host::ByteBuffer& b, const p_battle_formation_menke& r) {
    b.WriteInt(r.title);
    b.WriteInt(r.menkeID);
    b.WriteShort(r.memkepos);
}

p_battle_formation p_battle_formation_read(host::ByteBuffer& b) {
    p_battle_formation r;
    r.campID = b.ReadInt();
    r.playerID = b.ReadLong();
    r.playerName = b.ReadUTF();
    r.teamid = b.ReadInt();
    r.cityid = b.ReadInt();
    r.time = b.ReadInt();
    r.killcount = b.ReadInt();
    r.menke = recordRead::list<p_battle_formation_menke>(b, p_battle_formation_menke_read);
    return r;
}

void p_battle_formation_write(host::ByteBuffer& b, const p_battle_formation& r) {
    if (r.menke.size() > static_cast<std::size_t>(std::numeric_limits<std::int8_t>::max())) {
        engine::logError("p_battle_formation: team " + std::to_string(r.teamid) + " holds " +
                         std::to_string(r.menke.size()) + " retainers, more than a byte counts; not written");
        b.markFailed();
        return;
    }
    b.WriteInt(r.campID);
    b.WriteLong(r.playerID);
    b.WriteUTF(r.playerName);
    b.WriteInt(r.teamid);
    b.WriteInt(r.cityid);
    b.WriteInt(r.time);
    b.WriteInt(r.killcount);
    b.WriteByte(static_cast<std::int8_t>(r.menke.size()));
    for (const p_battle_formation_menke& m : r.menke) p_battle_formation_menke_write(b, m);
}

p_battle_formation_rank p_battle_formation_rank_read(host::ByteBuffer& b) {
    p_battle_formation_rank r;
    r.rank = b.ReadInt();
    r.name = b.ReadUTF();
    r.campID = b.ReadInt();
    r.score = b.ReadInt();
    return r;
}

p_battle_guest_hp p_battle_guest_hp_read(host::ByteBuffer& b) {
    p_battle_guest_hp r;
    r.playerID = b.ReadLong();
    r.teamID = b.ReadInt();
    r.menkeID = b.ReadInt();
    r.curHP = b.ReadInt();
    r.maxHP = b.ReadInt();
    return r;
}

bool p_battle_camp::visitFields(FieldVisitor& v) const {
    v("campID", campID);
    v("score", score);
    v("citiesID", citiesID);
    return true;
}

bool p_battle_city::visitFields(FieldVisitor& v) const {
    v("cityID", cityID);
    v("status", status);
    v("countdown", countdown);
    return true;
}

bool p_battle_died::visitFields(FieldVisitor& v) const {
    v("menkeID", menkeID);
    v("reviveCount", reviveCount);
    return true;
}

bool p_battle_formation_menke::visitFields(FieldVisitor& v) const {
    v("title", title);
    v("menkeID", menkeID);
    v("memkepos", memkepos);
    return true;
}

bool p_battle_formation::visitFields(FieldVisitor& v) const {
    v("campID", campID);
    v("playerID", playerID);
    v("playerName", playerName);
    v("teamid", teamid);
    v("cityid", cityid);
    v("time", time);
    v("killcount", killcount);
    v("menke", menke);
    return true;
}

bool p_battle_formation_rank::visitFields(FieldVisitor& v) const {
    v("rank", rank);
    v("name", name);
    v("campID", campID);
    v("score", score);
    return true;
}

bool p_battle_guest_hp::visitFields(FieldVisitor& v) const {
    v("playerID", playerID);
    v("teamID", teamID);
    v("menkeID", menkeID);
    v("curHP", curHP);
    v("maxHP", maxHP);
    return true;
}

bool sc_BattleGetInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("status", status);
    v("isResting", isResting);
    v("isApplied", isApplied);
    v("power", power);
    v("camps", camps);
    v("cities", cities);
    v("buffs", buffs);
    v("countdown", countdown);
    v("campID", campID);
    v("score_history", score_history);
    v("score_current", score_current);
    v("score_today", score_today);
    v("powerbuycount", powerbuycount);
    v("actionCDcount", actionCDcount);
    v("red_award", red_award);
    v("red_achivement", red_achivement);
    return true;
}

bool sc_BattleGetFormation::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("formations", formations);
    v("diedMenkes", diedMenkes);
    v("menkesHP", menkesHP);
    return true;
}

bool sc_BattleFight::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("left", left);
    v("right", right);
    v("logs", logs);
    v("iswin", iswin);
    v("score", score);
    return true;
}

bool sc_BattleGetCityInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("formations", formations);
    v("menkesHP", menkesHP);
    return true;
}

bool sc_BattlePaihangbang::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("myrank_camp", myrank_camp);
    v("myrank_personal", myrank_personal);
    v("myrank_kill", myrank_kill);
    v("ranks_camp", ranks_camp);
    v("ranks_personal", ranks_personal);
    v("ranks_kill", ranks_kill);
    return true;
}

bool sc_BattleKuoJianDuiWu::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("teamID", teamID);
    return true;
}

bool sc_BattleGetShopInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("shopscore", shopscore);
    v("teams", teams);
    return true;
}

bool sc_BattleAchievement_GET_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("list", list);
    return true;
}

bool sc_BattleAchievement_GET_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("achievement", achievement);
    v("award", award);
    return true;
}

bool sc_BattleGetAwardList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("myrank_camp", myrank_camp);
    v("myrank_personal", myrank_personal);
    v("myrank_kill", myrank_kill);
    v("got_camp", got_camp);
    v("got_personal", got_personal);
    v("got_kill", got_kill);
    v("awards_camp", awards_camp);
    v("awards_personal", awards_personal);
    v("awards_kill", awards_kill);
    return true;
}

bool sc_BattleGetRecord::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("record", record);
    return true;
}

bool sc_BattleBuyActionPoint::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("point", point);
    v("buycount", buycount);
    return true;
}

bool sc_BattleBuy::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("itemid", itemid);
    return true;
}

bool sc_BattlePlayer::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("resultIsApply", resultIsApply);
    return true;
}

std::unique_ptr<MsgData> message_sc_BattlePlayer(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattlePlayer>(
        b, [](sc_BattlePlayer& r, host::ByteBuffer& in) { r.resultIsApply = in.ReadBoolean(); });
}

namespace {

using M = BattleRequestModules;

template <class Write>
BuiltRequest build(RequestModule M::*which, int type, Write&& write) {
    RequestModule& module = (*battleRequests).*which;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    write(b);
    if (b.failed()) return {};
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest bare(RequestModule M::*which, int type) {
    return buildCommandRequest((*battleRequests).*which, type);
}

std::unique_ptr<MsgData> decodeEmpty(host::ByteBuffer& b) {
    return recordRead::reply<MsgData>(b, [](MsgData&, host::ByteBuffer&) {});
}

std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattleGetInfo>(b, [](sc_BattleGetInfo& r, host::ByteBuffer& in) {
        r.status = in.ReadInt();
        r.isResting = in.ReadBoolean();
        r.isApplied = in.ReadBoolean();
        r.power = in.ReadInt();
        r.camps = recordRead::list<p_battle_camp>(in, p_battle_camp_read);
        r.cities = recordRead::list<p_battle_city>(in, p_battle_city_read);
        r.buffs = recordRead::ints(in);
        r.countdown = in.ReadInt();
        r.campID = in.ReadInt();
        r.score_history = in.ReadInt();
        r.score_current = in.ReadInt();
        r.score_today = in.ReadInt();
        r.powerbuycount = in.ReadInt();
        r.actionCDcount = in.ReadInt();
        r.red_award = in.ReadBoolean();
        r.red_achivement = in.ReadBoolean();
    });
}

std::unique_ptr<MsgData> decodeFormation(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattleGetFormation>(b, [](sc_BattleGetFormation& r, host::ByteBuffer& in) {
        r.formations = recordRead::list<p_battle_formation>(in, p_battle_formation_read);
        r.diedMenkes = recordRead::list<p_battle_died>(in, p_battle_died_read);
        r.menkesHP = recordRead::list<p_battle_guest_hp>(in, p_battle_guest_hp_read);
    });
}

std::unique_ptr<MsgData> decodeFight(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattleFight>(b, [](sc_BattleFight& r, host::ByteBuffer& in) {
        r.left = p_alliancefight_review_alliance_read(in);
        r.right = p_alliancefight_review_alliance_read(in);
        r.logs = recordRead::list<p_alliancefight_review_log>(in, p_alliancefight_review_log_read);
        r.iswin = in.ReadBoolean();
        r.score = in.ReadInt();
    });
}

std::unique_ptr<MsgData> decodeCity(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattleGetCityInfo>(b, [](sc_BattleGetCityInfo& r, host::ByteBuffer& in) {
        r.formations = recordRead::list<p_battle_formation>(in, p_battle_formation_read);
        r.menkesHP = recordRead::list<p_battle_guest_hp>(in, p_battle_guest_hp_read);
    });
}

std::unique_ptr<MsgData> decodeRank(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattlePaihangbang>(b, [](sc_BattlePaihangbang& r, host::ByteBuffer& in) {
        r.myrank_camp = p_battle_formation_rank_read(in);
        r.myrank_personal = p_battle_formation_rank_read(in);
        r.myrank_kill = p_battle_formation_rank_read(in);
        r.ranks_camp = recordRead::list<p_battle_formation_rank>(in, p_battle_formation_rank_read);
        r.ranks_personal = recordRead::list<p_battle_formation_rank>(in, p_battle_formation_rank_read);
        r.ranks_kill = recordRead::list<p_battle_formation_rank>(in, p_battle_formation_rank_read);
    });
}

std::unique_ptr<MsgData> decodeExpand(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattleKuoJianDuiWu>(
        b, [](sc_BattleKuoJianDuiWu& r, host::ByteBuffer& in) { r.teamID = in.ReadInt(); });
}

std::unique_ptr<MsgData> decodeShop(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattleGetShopInfo>(b, [](sc_BattleGetShopInfo& r, host::ByteBuffer& in) {
        r.shopscore = in.ReadInt();
        r.teams = recordRead::list<p_activity_fightshop>(in, p_activity_fightshop_read);
    });
}

std::unique_ptr<MsgData> decodeAchievements(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattleAchievement_GET_INFO>(
        b, [](sc_BattleAchievement_GET_INFO& r, host::ByteBuffer& in) {
            r.list = recordRead::list<p_achievement>(in, p_achievement_read);
        });
}

std::unique_ptr<MsgData> decodeAchievementAward(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattleAchievement_GET_AWARD>(
        b, [](sc_BattleAchievement_GET_AWARD& r, host::ByteBuffer& in) {
            r.achievement = p_achievement_read(in);
            wire::readInto(in, r.award);
        });
}

std::unique_ptr<MsgData> decodeAwardList(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattleGetAwardList>(b, [](sc_BattleGetAwardList& r, host::ByteBuffer& in) {
        r.myrank_camp = in.ReadInt();
        r.myrank_personal = in.ReadInt();
        r.myrank_kill = in.ReadInt();
        r.got_camp = in.ReadBoolean();
        r.got_personal = in.ReadBoolean();
        r.got_kill = in.ReadBoolean();
        r.awards_camp = recordRead::list<p_activity_rankaward>(in, p_activity_rankaward_read);
        r.awards_personal = recordRead::list<p_activity_rankaward>(in, p_activity_rankaward_read);
        r.awards_kill = recordRead::list<p_activity_rankaward>(in, p_activity_rankaward_read);
    });
}

std::unique_ptr<MsgData> decodeRecord(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattleGetRecord>(b, [](sc_BattleGetRecord& r, host::ByteBuffer& in) {
        r.record = recordRead::list<p_alliance_log>(in, p_alliance_log_read);
    });
}

std::unique_ptr<MsgData> decodeBuyPoint(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattleBuyActionPoint>(b,
                                                      [](sc_BattleBuyActionPoint& r, host::ByteBuffer& in) {
                                                          r.point = in.ReadInt();
                                                          r.buycount = in.ReadInt();
                                                      });
}

std::unique_ptr<MsgData> decodeBuy(host::ByteBuffer& b) {
    return recordRead::reply<sc_BattleBuy>(
        b, [](sc_BattleBuy& r, host::ByteBuffer& in) { r.itemid = in.ReadShort(); });
}

std::unique_ptr<MsgData> decodeSignal(host::ByteBuffer&) {
    return std::make_unique<MsgData>();
}

}  // namespace

BuiltRequest cs_BattleGetInfo(int type) {
    return bare(&M::message_cs_BattleGetInfo, type);
}
BuiltRequest cs_BattleGetFormation(int type) {
    return bare(&M::message_cs_BattleGetFormation, type);
}
BuiltRequest cs_BattleSaveFormation(int type, const std::vector<p_battle_formation>& menke) {
    return build(&M::message_cs_BattleSaveFormation, type, [&](host::ByteBuffer& b) {
        b.WriteShort(static_cast<std::int16_t>(menke.size()));
        for (const p_battle_formation& f : menke) p_battle_formation_write(b, f);
    });
}
BuiltRequest cs_BattleFight(int type, std::int32_t myTeamId, std::int64_t enemyPlayerId,
                            std::int32_t enemyTeamId, std::int32_t cityID) {
    return build(&M::message_cs_BattleFight, type, [&](host::ByteBuffer& b) {
        b.WriteInt(myTeamId);
        b.WriteLong(enemyPlayerId);
        b.WriteInt(enemyTeamId);
        b.WriteInt(cityID);
    });
}
BuiltRequest cs_BattleGetCityInfo(int type, std::int32_t cityID) {
    return build(&M::message_cs_BattleGetCityInfo, type, [&](host::ByteBuffer& b) { b.WriteInt(cityID); });
}
BuiltRequest cs_BattleFightApply(int type) {
    return bare(&M::message_cs_BattleFightApply, type);
}
BuiltRequest cs_BattleBuy(int type, std::int16_t itemid) {
    return build(&M::message_cs_BattleBuy, type, [&](host::ByteBuffer& b) { b.WriteShort(itemid); });
}
BuiltRequest cs_BattlePaihangbang(int type) {
    return bare(&M::message_cs_BattlePaihangbang, type);
}
BuiltRequest cs_BattleKuoJianDuiWu(int type) {
    return bare(&M::message_cs_BattleKuoJianDuiWu, type);
}
BuiltRequest cs_BattleGetShopInfo(int type) {
    return bare(&M::message_cs_BattleGetShopInfo, type);
}
BuiltRequest cs_BattleExchange(int type, std::int32_t itemID) {
    return build(&M::message_cs_BattleExchange, type, [&](host::ByteBuffer& b) { b.WriteInt(itemID); });
}
BuiltRequest cs_BattleMenkeResurgence(int type, std::int32_t menkeId) {
    return build(&M::message_cs_BattleMenkeResurgence, type,
                 [&](host::ByteBuffer& b) { b.WriteInt(menkeId); });
}
BuiltRequest cs_BattleTeamInOrOutCity(int type, std::int16_t inorout, std::int32_t cityid,
                                      std::int32_t teamid) {
    return build(&M::message_cs_BattleTeamInOrOutCity, type, [&](host::ByteBuffer& b) {
        b.WriteShort(inorout);
        b.WriteInt(cityid);
        b.WriteInt(teamid);
    });
}
BuiltRequest cs_BattleUseItem(int type, std::int32_t itemSid) {
    return build(&M::message_cs_BattleUseItem, type, [&](host::ByteBuffer& b) { b.WriteInt(itemSid); });
}
BuiltRequest cs_BattleAchievement_GET_INFO(int type) {
    return bare(&M::message_cs_BattleAchievement_GET_INFO, type);
}
BuiltRequest cs_BattleAchievement_GET_AWARD(int type, std::int16_t kind) {
    return build(&M::message_cs_BattleAchievement_GET_AWARD, type,
                 [&](host::ByteBuffer& b) { b.WriteShort(kind); });
}
BuiltRequest cs_BattleGetAwardList(int type) {
    return bare(&M::message_cs_BattleGetAwardList, type);
}
BuiltRequest cs_BattleGetAward(int type, std::int32_t awardType) {
    return build(&M::message_cs_BattleGetAward, type, [&](host::ByteBuffer& b) { b.WriteInt(awardType); });
}
BuiltRequest cs_BattleGetRecord(int type) {
    return bare(&M::message_cs_BattleGetRecord, type);
}
BuiltRequest cs_BattleBuyActionPoint(int type) {
    return bare(&M::message_cs_BattleBuyActionPoint, type);
}
BuiltRequest cs_BattlePlayer(int type) {
    return bare(&M::message_cs_BattlePlayer, type);
}

GAME_REGISTER_MESSAGE(9101, "message_sc_BattleGetInfo", decodeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9102, "message_sc_BattleGetFormation", decodeFormation, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9103, "message_sc_BattleSaveFormation", decodeEmpty, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9104, "message_sc_BattleFight", decodeFight, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9105, "message_sc_BattleGetCityInfo", decodeCity, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9106, "message_sc_BattleFightApply", decodeEmpty, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9107, "message_sc_BattleBuy", decodeBuy, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9108, "message_sc_BattlePaihangbang", decodeRank, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9109, "message_sc_BattleKuoJianDuiWu", decodeExpand, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9110, "message_sc_BattleGetShopInfo", decodeShop, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9111, "message_sc_BattleExchange", decodeEmpty, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9112, "message_sc_BattleMenkeResurgence", decodeEmpty, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9113, "message_sc_BattleTeamInCity", decodeEmpty, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9114, "message_sc_BattleUseItem", decodeEmpty, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9115, "message_sc_BattleAchievement_GET_INFO", decodeAchievements,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9116, "message_sc_BattleAchievement_GET_AWARD", decodeAchievementAward,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9117, "message_sc_BattleGetAwardList", decodeAwardList, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9118, "message_sc_BattleGetAward", decodeEmpty, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9119, "message_sc_BattleGetRecord", decodeRecord, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(9120, "message_sc_BattleBuyActionPoint", decodeBuyPoint, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30052, "message_sc_broadcast_battlecity_achievement", decodeSignal,
                      [](int, const MsgData& d) { message_sc_broadcast_battlecity_achievement_callBack(d); })
GAME_REGISTER_MESSAGE(30053, "message_sc_broadcast_battlecity_citystatechange", decodeSignal,
                      [](int, const MsgData& d) {
                          message_sc_broadcast_battlecity_citystatechange_callBack(d);
                      })

}  // namespace game
