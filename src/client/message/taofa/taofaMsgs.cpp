#include "client/message/taofa/taofaMsgs.h"

#include "client/message/fuben/intRequestLog.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

p_taofa_enemy p_taofa_enemy_read(host::ByteBuffer& b) {
    p_taofa_enemy r;
    r.index = b.ReadByte();
    r.wuli = b.ReadLong();
    r.soldier = b.ReadLong();
    r.maxSoldier = b.ReadLong();
    r.sid = b.ReadInt();
    wire::readInto(b, r.extraAward);
    return r;
}

bool p_taofa_enemy::visitFields(FieldVisitor& v) const {
    v("index", index);
    v("wuli", wuli);
    v("soldier", soldier);
    v("maxSoldier", maxSoldier);
    v("sid", sid);
    v("extraAward", extraAward);
    return true;
}

p_taofa_info p_taofa_info_read(host::ByteBuffer& b) {
    p_taofa_info r;
    r.sid = b.ReadInt();
    r.targetList = recordRead::list<p_taofa_enemy>(b, p_taofa_enemy_read);
    return r;
}

bool p_taofa_info::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("targetList", targetList);
    return true;
}

p_taofa_extraAward p_taofa_extraAward_read(host::ByteBuffer& b) {
    p_taofa_extraAward r;
    r.wifeId = b.ReadInt();
    r.addCharm = b.ReadInt();
    r.guestId = b.ReadInt();
    r.skillExp = b.ReadInt();
    r.items = recordRead::list<p_simple_item>(b, p_simple_item_read);
    return r;
}

bool p_taofa_extraAward::visitFields(FieldVisitor& v) const {
    v("wifeId", wifeId);
    v("addCharm", addCharm);
    v("guestId", guestId);
    v("skillExp", skillExp);
    v("items", items);
    return true;
}

bool sc_taofa_get_info::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("taoFaInfo", taoFaInfo);
    return true;
}

bool sc_taofa_fight::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("zhengji", zhengji);
    v("score", score);
    v("iswin", iswin);
    v("beforeSoldier", beforeSoldier);
    v("lossSoilder", lossSoilder);
    v("award", award);
    v("newTaoFaInfo", newTaoFaInfo);
    return true;
}

bool sc_taofa_onekey_fight::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("totalWave", totalWave);
    v("zhengji", zhengji);
    v("score", score);
    v("award", award);
    v("newTaoFaInfo", newTaoFaInfo);
    return true;
}

bool sc_taofa_get_rank::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("selfRank", selfRank);
    v("selfScore", selfScore);
    v("rankList", rankList);
    return true;
}

bool sc_taofa_get_onekey_fight::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("costSoldierList", costSoldierList);
    return true;
}

namespace {

std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_taofa_get_info>(
        b, [](sc_taofa_get_info& r, host::ByteBuffer& in) { r.taoFaInfo = p_taofa_info_read(in); });
}

std::unique_ptr<MsgData> decodeFight(host::ByteBuffer& b) {
    return recordRead::reply<sc_taofa_fight>(b, [](sc_taofa_fight& r, host::ByteBuffer& in) {
        r.zhengji = in.ReadInt();
        r.score = in.ReadInt();
        r.iswin = in.ReadBoolean();
        r.beforeSoldier = in.ReadLong();
        r.lossSoilder = in.ReadLong();
        wire::readInto(in, r.award);
        r.newTaoFaInfo = p_taofa_info_read(in);
    });
}

std::unique_ptr<MsgData> decodeOneKey(host::ByteBuffer& b) {
    return recordRead::reply<sc_taofa_onekey_fight>(b, [](sc_taofa_onekey_fight& r, host::ByteBuffer& in) {
        r.totalWave = in.ReadInt();
        r.zhengji = in.ReadInt();
        r.score = in.ReadInt();
        wire::readInto(in, r.award);
        r.newTaoFaInfo = p_taofa_info_read(in);
    });
}

std::unique_ptr<MsgData> decodeRank(host::ByteBuffer& b) {
    return recordRead::reply<sc_taofa_get_rank>(b, [](sc_taofa_get_rank& r, host::ByteBuffer& in) {
        r.selfRank = in.ReadInt();
        r.selfScore = in.ReadInt();
        r.rankList = recordRead::list<p_rank>(in, p_rank_read);
    });
}

std::unique_ptr<MsgData> decodeCosts(host::ByteBuffer& b) {
    return recordRead::reply<sc_taofa_get_onekey_fight>(
        b, [](sc_taofa_get_onekey_fight& r, host::ByteBuffer& in) {
            r.costSoldierList = recordRead::longs(in);
        });
}

}  // namespace

BuiltRequest cs_taofa_get_info(int commandType) {
    return buildCommandRequest(taofaRequests->message_cs_taofa_get_info, commandType);
}

BuiltRequest cs_taofa_fight(int commandType, std::int32_t sid, std::int8_t index) {
    RequestModule& module = taofaRequests->message_cs_taofa_fight;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteInt(sid);
    b.WriteByte(index);
    logIntRequest(uniqueId, commandType, {{"sid", sid}, {"index", index}});
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_taofa_onekey_fight(int commandType, std::int32_t sid) {
    RequestModule& module = taofaRequests->message_cs_taofa_onekey_fight;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId).WriteInt(sid);
    logIntRequest(uniqueId, commandType, {{"sid", sid}});
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_taofa_get_rank(int commandType) {
    return buildCommandRequest(taofaRequests->message_cs_taofa_get_rank, commandType);
}

BuiltRequest cs_taofa_get_onekey_fight(int commandType) {
    return buildCommandRequest(taofaRequests->message_cs_taofa_get_onekey_fight, commandType);
}

GAME_REGISTER_MESSAGE(6101, "message_sc_taofa_get_info", decodeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6102, "message_sc_taofa_fight", decodeFight, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6103, "message_sc_taofa_onekey_fight", decodeOneKey, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6104, "message_sc_taofa_get_rank", decodeRank, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(6105, "message_sc_taofa_get_onekey_fight", decodeCosts, ProtocolManager::broadcast)

}  // namespace game
