#include "client/message/yamen/yamenMsgs.h"

#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

// ---- own-server records ----
p_yamen_simpleInfo p_yamen_simpleInfo_read(host::ByteBuffer& b) {
    p_yamen_simpleInfo r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.level = b.ReadInt();
    r.score = b.ReadInt();
    return r;
}
void p_yamen_simpleInfo_write(host::ByteBuffer& b, const p_yamen_simpleInfo& r) {
    b.WriteLong(r.id);
    b.WriteUTF(r.name);
    b.WriteInt(r.level);
    b.WriteInt(r.score);
}
bool p_yamen_simpleInfo::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("level", level);
    v("score", score);
    return true;
}

p_yamen_guest_simpleInfo p_yamen_guest_simpleInfo_read(host::ByteBuffer& b) {
    p_yamen_guest_simpleInfo r;
    r.sid = b.ReadInt();
    r.level = b.ReadInt();
    r.title = b.ReadInt();
    r.zizhi = b.ReadInt();
    return r;
}
void p_yamen_guest_simpleInfo_write(host::ByteBuffer& b, const p_yamen_guest_simpleInfo& r) {
    for (std::int32_t v : {r.sid, r.level, r.title, r.zizhi}) b.WriteInt(v);
}
bool p_yamen_guest_simpleInfo::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("level", level);
    v("title", title);
    v("zizhi", zizhi);
    return true;
}

p_yamen_fight_log p_yamen_fight_log_read(host::ByteBuffer& b) {
    p_yamen_fight_log r;
    r.attackPlayerId = b.ReadLong();
    r.attackPlayerName = b.ReadUTF();
    r.attackScore = b.ReadInt();
    r.jueweiSid = b.ReadInt();
    r.attackLv = b.ReadInt();
    r.attackPower = b.ReadLong();
    r.attackMenKeSid = b.ReadInt();
    r.killAll = b.ReadBoolean();
    r.killCount = b.ReadInt();
    r.time = b.ReadLong();
    r.changeScore = b.ReadInt();
    r.defPlayerId = b.ReadLong();
    r.defPlayerName = b.ReadUTF();
    r.missionType = b.ReadInt();
    return r;
}
void p_yamen_fight_log_write(host::ByteBuffer& b, const p_yamen_fight_log& r) {
    b.WriteLong(r.attackPlayerId);
    b.WriteUTF(r.attackPlayerName);
    b.WriteInt(r.attackScore);
    b.WriteInt(r.jueweiSid);
    b.WriteInt(r.attackLv);
    b.WriteLong(r.attackPower);
    b.WriteInt(r.attackMenKeSid);
    b.WriteBoolean(r.killAll);
    b.WriteInt(r.killCount);
    b.WriteLong(r.time);
    b.WriteInt(r.changeScore);
    b.WriteLong(r.defPlayerId);
    b.WriteUTF(r.defPlayerName);
    b.WriteInt(r.missionType);
}
bool p_yamen_fight_log::visitFields(FieldVisitor& v) const {
    v("attackPlayerId", attackPlayerId);
    v("attackPlayerName", attackPlayerName);
    v("attackScore", attackScore);
    v("jueweiSid", jueweiSid);
    v("attackLv", attackLv);
    v("attackPower", attackPower);
    v("attackMenKeSid", attackMenKeSid);
    v("killAll", killAll);
    v("killCount", killCount);
    v("time", time);
    v("changeScore", changeScore);
    v("defPlayerId", defPlayerId);
    v("defPlayerName", defPlayerName);
    v("missionType", missionType);
    return true;
}

p_yamen_simpleFightInfo p_yamen_simpleFightInfo_read(host::ByteBuffer& b) {
    p_yamen_simpleFightInfo r;
    for (std::int32_t* f : {&r.score, &r.menKeSid, &r.totalBookValue, &r.winCount, &r.maxLife, &r.life,
                            &r.fightAdd, &r.skillAdd})
        *f = b.ReadInt();
    return r;
}
void p_yamen_simpleFightInfo_write(host::ByteBuffer& b, const p_yamen_simpleFightInfo& r) {
    for (std::int32_t f :
         {r.score, r.menKeSid, r.totalBookValue, r.winCount, r.maxLife, r.life, r.fightAdd, r.skillAdd})
        b.WriteInt(f);
}
bool p_yamen_simpleFightInfo::visitFields(FieldVisitor& v) const {
    v("score", score);
    v("menKeSid", menKeSid);
    v("totalBookValue", totalBookValue);
    v("winCount", winCount);
    v("maxLife", maxLife);
    v("life", life);
    v("fightAdd", fightAdd);
    v("skillAdd", skillAdd);
    return true;
}

// ---- reply field lists ----
bool sc_YaMenGET_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("cd", cd);
    v("surplusArrestMissionCount", surplusArrestMissionCount);
    v("arrestMissionItemCount", arrestMissionItemCount);
    v("myFightInfo", myFightInfo);
    v("allFightAddList", allFightAddList);
    v("enemyInfo", enemyInfo);
    v("enemyMenkeList", enemyMenkeList);
    return true;
}
bool sc_YaMenmission::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("myFightInfo", myFightInfo);
    v("allFightAddList", allFightAddList);
    v("enemyInfo", enemyInfo);
    v("enemyMenkeList", enemyMenkeList);
    return true;
}
bool sc_YaMenFIGHT::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("isFightEnd", isFightEnd);
    v("fightStr", fightStr);
    v("cd", cd);
    v("yamenFightInfo", yamenFightInfo);
    v("allFightAddList", allFightAddList);
    v("awardType", awardType);
    v("awardSid", awardSid);
    v("awardValue", awardValue);
    v("defMenKeSimpleInfo", defMenKeSimpleInfo);
    return true;
}
bool sc_YaMenBUY_FIGHT_ADD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("yamenFightInfo", yamenFightInfo);
    return true;
}
bool sc_YaMenGET_TOP_RANK::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("list", list);
    v("mySort", mySort);
    v("myInfo", myInfo);
    return true;
}
bool sc_YaMenGET_SERVER_LOG::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("lastTargetId", lastTargetId);
    v("lastTargetServerId", lastTargetServerId);
    v("lastTargetName", lastTargetName);
    v("serverLog", serverLog);
    return true;
}
bool sc_YaMenGET_MY_Player_LOG::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("fangshouLog", fangshouLog);
    v("jingdiLog", jingdiLog);
    return true;
}
bool sc_YaMenGET_TARGET_YAMEN::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("serverId", serverId);
    v("id", id);
    v("name", name);
    v("head", head);
    v("level", level);
    v("vipLv", vipLv);
    v("power", power);
    v("newFashionSid", newFashionSid);
    v("allPalaceSid", allPalaceSid);
    v("yamenRank", yamenRank);
    v("yamenScore", yamenScore);
    v("menkeCount", menkeCount);
    return true;
}
bool sc_YaMenONE_KEY_FIGHT::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("win", win);
    v("winCount", winCount);
    v("totalAddScore", totalAddScore);
    v("totalAddYamenCurrency", totalAddYamenCurrency);
    v("totalAddBookExp", totalAddBookExp);
    v("winCountAward", winCountAward);
    return true;
}
bool sc_YaMenAddArrestMissionCount::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("surplusArrestMissionCount", surplusArrestMissionCount);
    v("arrestMissionItemCount", arrestMissionItemCount);
    return true;
}

namespace {

// The own server's rows in the shape both arenas share (server 0).
YamenPlayer readPlayer(host::ByteBuffer& b, bool crossServer) {
    if (crossServer) return p_server_yamen_simpleInfo_read(b);
    const p_yamen_simpleInfo own = p_yamen_simpleInfo_read(b);
    YamenPlayer r;
    r.playerId = own.id;
    r.name = own.name;
    r.level = own.level;
    r.score = own.score;
    return r;
}

YamenGuest readGuest(host::ByteBuffer& b, bool crossServer) {
    if (crossServer) return p_server_yamen_guest_simpleInfo_read(b);
    const p_yamen_guest_simpleInfo own = p_yamen_guest_simpleInfo_read(b);
    YamenGuest r;
    r.sid = own.sid;
    r.level = own.level;
    r.title = own.title;
    r.zizhi = own.zizhi;
    return r;
}

YamenLog readLog(host::ByteBuffer& b, bool crossServer) {
    if (crossServer) return p_server_yamen_fight_log_read(b);
    const p_yamen_fight_log own = p_yamen_fight_log_read(b);
    YamenLog r;
    r.attackPlayerId = own.attackPlayerId;
    r.attackPlayerName = own.attackPlayerName;
    r.attackScore = own.attackScore;
    r.jueweiSid = own.jueweiSid;
    r.attackLv = own.attackLv;
    r.attackPower = own.attackPower;
    r.attackMenKeSid = own.attackMenKeSid;
    r.killAll = own.killAll;
    r.killCount = own.killCount;
    r.time = own.time;
    r.changeScore = own.changeScore;
    r.defPlayerId = own.defPlayerId;
    r.defPlayerName = own.defPlayerName;
    r.missionType = own.missionType;
    return r;
}

template <bool X>
std::vector<YamenPlayer> players(host::ByteBuffer& b) {
    return recordRead::list<YamenPlayer>(b, [](host::ByteBuffer& in) { return readPlayer(in, X); });
}
template <bool X>
std::vector<YamenGuest> guests(host::ByteBuffer& b) {
    return recordRead::list<YamenGuest>(b, [](host::ByteBuffer& in) { return readGuest(in, X); });
}
template <bool X>
std::vector<YamenLog> logs(host::ByteBuffer& b) {
    return recordRead::list<YamenLog>(b, [](host::ByteBuffer& in) { return readLog(in, X); });
}

template <bool X>
std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenGET_INFO>(b, [](sc_YaMenGET_INFO& r, host::ByteBuffer& in) {
        r.cd = in.ReadInt();
        r.surplusArrestMissionCount = in.ReadInt();
        r.arrestMissionItemCount = in.ReadInt();
        r.myFightInfo = p_yamen_fightInfo_read(in);
        r.allFightAddList = recordRead::ints(in);
        r.enemyInfo = players<X>(in);
        r.enemyMenkeList = guests<X>(in);
    });
}

template <bool X>
std::unique_ptr<MsgData> decodeMission(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenmission>(b, [](sc_YaMenmission& r, host::ByteBuffer& in) {
        r.myFightInfo = p_yamen_fightInfo_read(in);
        r.allFightAddList = recordRead::ints(in);
        r.enemyInfo = players<X>(in);
        r.enemyMenkeList = guests<X>(in);
    });
}

template <bool X>
std::unique_ptr<MsgData> decodeFight(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenFIGHT>(b, [](sc_YaMenFIGHT& r, host::ByteBuffer& in) {
        r.isFightEnd = in.ReadBoolean();
        r.fightStr = in.ReadUTF();
        r.cd = in.ReadInt();
        r.yamenFightInfo = p_yamen_fightInfo_read(in);
        r.allFightAddList = recordRead::ints(in);
        r.awardType = in.ReadInt();
        r.awardSid = in.ReadInt();
        r.awardValue = in.ReadInt();
        r.defMenKeSimpleInfo = guests<X>(in);
    });
}

std::unique_ptr<MsgData> decodeBuy(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenBUY_FIGHT_ADD>(b, [](sc_YaMenBUY_FIGHT_ADD& r, host::ByteBuffer& in) {
        r.yamenFightInfo = p_yamen_fightInfo_read(in);
    });
}

template <bool X>
std::unique_ptr<MsgData> decodeRank(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenGET_TOP_RANK>(b, [](sc_YaMenGET_TOP_RANK& r, host::ByteBuffer& in) {
        r.list = players<X>(in);
        r.mySort = in.ReadInt();
        r.myInfo = readPlayer(in, X);
    });
}

template <bool X>
std::unique_ptr<MsgData> decodeServerLog(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenGET_SERVER_LOG>(b, [](sc_YaMenGET_SERVER_LOG& r, host::ByteBuffer& in) {
        r.lastTargetId = in.ReadLong();
        if (X) r.lastTargetServerId = in.ReadInt();
        r.lastTargetName = in.ReadUTF();
        r.serverLog = logs<X>(in);
    });
}

template <bool X>
std::unique_ptr<MsgData> decodeMyLog(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenGET_MY_Player_LOG>(
        b, [](sc_YaMenGET_MY_Player_LOG& r, host::ByteBuffer& in) {
            r.fangshouLog = logs<X>(in);
            r.jingdiLog = logs<X>(in);
        });
}

template <bool X>
std::unique_ptr<MsgData> decodeTarget(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenGET_TARGET_YAMEN>(b,
                                                       [](sc_YaMenGET_TARGET_YAMEN& r, host::ByteBuffer& in) {
                                                           if (X) r.serverId = in.ReadInt();
                                                           r.id = in.ReadLong();
                                                           r.name = in.ReadUTF();
                                                           r.head = in.ReadUTF();
                                                           r.level = in.ReadInt();
                                                           r.vipLv = in.ReadInt();
                                                           r.power = in.ReadLong();
                                                           r.newFashionSid = in.ReadInt();
                                                           r.allPalaceSid = in.ReadUTF();
                                                           r.yamenRank = in.ReadInt();
                                                           r.yamenScore = in.ReadInt();
                                                           r.menkeCount = in.ReadInt();
                                                       });
}

std::unique_ptr<MsgData> decodeOneKey(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenONE_KEY_FIGHT>(b, [](sc_YaMenONE_KEY_FIGHT& r, host::ByteBuffer& in) {
        r.win = in.ReadBoolean();
        r.winCount = in.ReadInt();
        r.totalAddScore = in.ReadInt();
        r.totalAddYamenCurrency = in.ReadInt();
        r.totalAddBookExp = in.ReadInt();
        r.winCountAward = recordRead::ints(in);
    });
}

std::unique_ptr<MsgData> decodeAddCount(host::ByteBuffer& b) {
    return recordRead::reply<sc_YaMenAddArrestMissionCount>(
        b, [](sc_YaMenAddArrestMissionCount& r, host::ByteBuffer& in) {
            r.surplusArrestMissionCount = in.ReadInt();
            r.arrestMissionItemCount = in.ReadInt();
        });
}

std::unique_ptr<MsgData> decodeClearCd(host::ByteBuffer& b) {
    return recordRead::reply<sc_CLEAR_CD>(b, [](sc_CLEAR_CD&, host::ByteBuffer&) {});
}

using M = YamenRequestModules;

template <class Write>
BuiltRequest build(RequestModule M::*which, int type, Write&& write) {
    RequestModule& module = (*yamenRequests).*which;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    write(b);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest bare(RequestModule M::*which, int type) {
    return buildCommandRequest((*yamenRequests).*which, type);
}

BuiltRequest dbIdOnly(RequestModule M::*which, int type, std::int64_t activityDbId) {
    return build(which, type, [&](host::ByteBuffer& b) { b.WriteLong(activityDbId); });
}

}  // namespace

namespace serverYamenDecode {
std::unique_ptr<MsgData> info(host::ByteBuffer& b) {
    return decodeInfo<true>(b);
}
std::unique_ptr<MsgData> mission(host::ByteBuffer& b) {
    return decodeMission<true>(b);
}
std::unique_ptr<MsgData> fight(host::ByteBuffer& b) {
    return decodeFight<true>(b);
}
std::unique_ptr<MsgData> buyFightAdd(host::ByteBuffer& b) {
    return decodeBuy(b);
}
std::unique_ptr<MsgData> serverLog(host::ByteBuffer& b) {
    return decodeServerLog<true>(b);
}
std::unique_ptr<MsgData> myLog(host::ByteBuffer& b) {
    return decodeMyLog<true>(b);
}
std::unique_ptr<MsgData> target(host::ByteBuffer& b) {
    return decodeTarget<true>(b);
}
std::unique_ptr<MsgData> oneKey(host::ByteBuffer& b) {
    return decodeOneKey(b);
}
}  // namespace serverYamenDecode

BuiltRequest cs_YaMenGET_INFO(int type) {
    return bare(&M::message_cs_YaMenGET_INFO, type);
}
BuiltRequest cs_YaMenmission(int type, std::int8_t missionType, std::int64_t targetPid,
                             std::int32_t menkeSid) {
    return build(&M::message_cs_YaMenmission, type, [&](host::ByteBuffer& b) {
        b.WriteByte(missionType);
        b.WriteLong(targetPid);
        b.WriteInt(menkeSid);
    });
}
BuiltRequest cs_YaMenFIGHT(int type, std::int32_t menkeSid) {
    return build(&M::message_cs_YaMenFIGHT, type, [&](host::ByteBuffer& b) { b.WriteInt(menkeSid); });
}
BuiltRequest cs_YaMenBUY_FIGHT_ADD(int type, std::int8_t index) {
    return build(&M::message_cs_YaMenBUY_FIGHT_ADD, type, [&](host::ByteBuffer& b) { b.WriteByte(index); });
}
BuiltRequest cs_YaMenGET_TOP_RANK(int type) {
    return bare(&M::message_cs_YaMenGET_TOP_RANK, type);
}
BuiltRequest cs_YaMenGET_SERVER_LOG(int type) {
    return bare(&M::message_cs_YaMenGET_SERVER_LOG, type);
}
BuiltRequest cs_YaMenGET_MY_Player_LOG(int type) {
    return bare(&M::message_cs_YaMenGET_MY_Player_LOG, type);
}
BuiltRequest cs_YaMenGET_TARGET_YAMEN(int type, std::int64_t targetPid) {
    return build(&M::message_cs_YaMenGET_TARGET_YAMEN, type,
                 [&](host::ByteBuffer& b) { b.WriteLong(targetPid); });
}
BuiltRequest cs_YaMenONE_KEY_FIGHT(int type) {
    return bare(&M::message_cs_YaMenONE_KEY_FIGHT, type);
}
BuiltRequest cs_YaMenAddArrestMissionCount(int type) {
    return bare(&M::message_cs_YaMenAddArrestMissionCount, type);
}
BuiltRequest cs_CLEAR_CD(int type) {
    return bare(&M::message_cs_CLEAR_CD, type);
}
BuiltRequest cs_YaMenGET_MY_YAMEN_LOG(int type) {
    return bare(&M::message_cs_YaMenGET_MY_YAMEN_LOG, type);
}
BuiltRequest cs_YaMenGET_WIN_AWARD(int type) {
    return bare(&M::message_cs_YaMenGET_WIN_AWARD, type);
}

BuiltRequest cs_kuafu_YaMenGET_INFO(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_kuafu_YaMenGET_INFO, type, id);
}
BuiltRequest cs_kuafu_YaMenmission(int type, std::int64_t id, std::int8_t missionType,
                                   std::int32_t targetServerId, std::int64_t targetPid,
                                   std::int32_t menkeSid) {
    return build(&M::message_cs_kuafu_YaMenmission, type, [&](host::ByteBuffer& b) {
        b.WriteLong(id);
        b.WriteByte(missionType);
        b.WriteInt(targetServerId);
        b.WriteLong(targetPid);
        b.WriteInt(menkeSid);
    });
}
BuiltRequest cs_kuafu_YaMenFIGHT(int type, std::int64_t id, std::int32_t menkeSid) {
    return build(&M::message_cs_kuafu_YaMenFIGHT, type, [&](host::ByteBuffer& b) {
        b.WriteLong(id);
        b.WriteInt(menkeSid);
    });
}
BuiltRequest cs_kuafu_YaMenBUY_FIGHT_ADD(int type, std::int64_t id, std::int8_t index) {
    return build(&M::message_cs_kuafu_YaMenBUY_FIGHT_ADD, type, [&](host::ByteBuffer& b) {
        b.WriteLong(id);
        b.WriteByte(index);
    });
}
BuiltRequest cs_kuafu_YaMenGET_TOP_RANK(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_kuafu_YaMenGET_TOP_RANK, type, id);
}
BuiltRequest cs_kuafu_YaMenGET_SERVER_LOG(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_kuafu_YaMenGET_SERVER_LOG, type, id);
}
BuiltRequest cs_kuafu_YaMenGET_MY_Player_LOG(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_kuafu_YaMenGET_MY_Player_LOG, type, id);
}
BuiltRequest cs_kuafu_YaMenGET_TARGET_YAMEN(int type, std::int64_t id, std::int32_t targetServerId,
                                            std::int64_t targetPid) {
    return build(&M::message_cs_kuafu_YaMenGET_TARGET_YAMEN, type, [&](host::ByteBuffer& b) {
        b.WriteLong(id);
        b.WriteInt(targetServerId);
        b.WriteLong(targetPid);
    });
}
BuiltRequest cs_kuafu_YaMenONE_KEY_FIGHT(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_kuafu_YaMenONE_KEY_FIGHT, type, id);
}
BuiltRequest cs_kuafu_YaMenAddArrestMissionCount(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_kuafu_YaMenAddArrestMissionCount, type, id);
}
BuiltRequest cs_Server_CLEAR_CD(int type, std::int64_t id) {
    return dbIdOnly(&M::message_cs_Server_CLEAR_CD, type, id);
}

// The two unused decoders of the block (result only, meant for cs_YaMenGET_MY_YAMEN_LOG and
// cs_YaMenGET_WIN_AWARD) are deliberately not registered: they would take keys 7707 and 7708 from
// the own-log and target-card decoders, and every later log or lookup would arrive empty.
GAME_REGISTER_MESSAGE(7701, "message_sc_YaMenGET_INFO", decodeInfo<false>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7702, "message_sc_YaMenmission", decodeMission<false>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7703, "message_sc_YaMenFIGHT", decodeFight<false>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7704, "message_sc_YaMenBUY_FIGHT_ADD", decodeBuy, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7705, "message_sc_YaMenGET_TOP_RANK", decodeRank<false>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7706, "message_sc_YaMenGET_SERVER_LOG", decodeServerLog<false>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7707, "message_sc_YaMenGET_MY_Player_LOG", decodeMyLog<false>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7708, "message_sc_YaMenGET_TARGET_YAMEN", decodeTarget<false>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7709, "message_sc_YaMenONE_KEY_FIGHT", decodeOneKey, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7710, "message_sc_YaMenAddArrestMissionCount", decodeAddCount,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7711, "message_sc_CLEAR_CD", decodeClearCd, ProtocolManager::broadcast)

GAME_REGISTER_MESSAGE(2601, "message_sc_kuafu_YaMenGET_INFO", decodeInfo<true>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2602, "message_sc_kuafu_YaMenmission", decodeMission<true>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2603, "message_sc_kuafu_YaMenFIGHT", decodeFight<true>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2604, "message_sc_kuafu_YaMenBUY_FIGHT_ADD", decodeBuy, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2605, "message_sc_kuafu_YaMenGET_TOP_RANK", decodeRank<true>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2606, "message_sc_kuafu_YaMenGET_SERVER_LOG", decodeServerLog<true>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2607, "message_sc_kuafu_YaMenGET_MY_Player_LOG", decodeMyLog<true>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2608, "message_sc_kuafu_YaMenGET_TARGET_YAMEN", decodeTarget<true>,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2609, "message_sc_kuafu_YaMenONE_KEY_FIGHT", decodeOneKey, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2610, "message_sc_kuafu_YaMenAddArrestMissionCount", decodeAddCount,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2611, "message_sc_Server_CLEAR_CD", decodeClearCd, ProtocolManager::broadcast)

}  // namespace game
