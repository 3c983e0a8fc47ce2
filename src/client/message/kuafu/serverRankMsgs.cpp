#include "client/message/kuafu/serverRankMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/records/RecordRead.h"

#include <memory>
#include <optional>

namespace game {

p_serverrank_player p_serverrank_player_read(host::ByteBuffer& b) {
    p_serverrank_player r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.serverid = b.ReadInt();
    r.areaid = b.ReadInt();
    r.value = b.ReadLong();
    r.iseliminate = b.ReadBoolean();
    return r;
}
void p_serverrank_player_write(host::ByteBuffer& b, const p_serverrank_player& r) {
    b.WriteLong(r.id);
    b.WriteUTF(r.name);
    b.WriteInt(r.serverid);
    b.WriteInt(r.areaid);
    b.WriteLong(r.value);
    b.WriteBoolean(r.iseliminate);
}
bool p_serverrank_player::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("serverid", serverid);
    v("areaid", areaid);
    v("value", value);
    v("iseliminate", iseliminate);
    return true;
}

p_serverrank_server p_serverrank_server_read(host::ByteBuffer& b) {
    p_serverrank_server r;
    r.areaid = b.ReadInt();
    r.value = b.ReadLong();
    return r;
}
void p_serverrank_server_write(host::ByteBuffer& b, const p_serverrank_server& r) {
    b.WriteInt(r.areaid);
    b.WriteLong(r.value);
}
bool p_serverrank_server::visitFields(FieldVisitor& v) const {
    v("areaid", areaid);
    v("value", value);
    return true;
}

bool sc_Activity_ServerRankInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("id", id);
    v("rank", rank);
    v("value", value);
    v("serverid", serverid);
    v("areaid", areaid);
    v("winareaid", winareaid);
    v("state", state);
    v("countdown", countdown);
    v("qualified", qualified);
    v("playerList", playerList);
    v("serverList", serverList);
    return true;
}
bool sc_Activity_ServerWarInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("id", id);
    v("rank", rank);
    v("value", value);
    v("serverid", serverid);
    v("serverrank", serverrank);
    v("servervalue", servervalue);
    v("state", state);
    v("countdown", countdown);
    v("qualified", qualified);
    v("playerList", playerList);
    v("serverList", serverList);
    return true;
}
bool sc_ServerAwardList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("playerstate", playerstate);
    v("serverstate", serverstate);
    v("playerlist", playerlist);
    v("serverlist", serverlist);
    return true;
}
bool sc_Activity_ServerRankAwardGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("award", award);
    return true;
}
bool sc_Activity_ServerWarAwardGet::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("award", award);
    v("rank", rank);
    return true;
}
bool sc_Activity_ServerPlayerRankList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("rank", rank);
    v("value", value);
    v("areaid", areaid);
    v("playerList", playerList);
    return true;
}
bool sc_Activity_ServerServerRankList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("rank", rank);
    v("value", value);
    v("areaid", areaid);
    v("serverList", serverList);
    return true;
}

namespace {

std::vector<p_serverrank_player> players(host::ByteBuffer& b) {
    return recordRead::list<p_serverrank_player>(b, p_serverrank_player_read);
}
std::vector<p_serverrank_server> servers(host::ByteBuffer& b) {
    return recordRead::list<p_serverrank_server>(b, p_serverrank_server_read);
}

// 1839 and 1840 differ only in the three fields after the own score.
template <class Reply>
void readStandingTail(Reply& r, host::ByteBuffer& in) {
    r.state = in.ReadShort();
    r.countdown = in.ReadLong();
    r.qualified = in.ReadShort();
    r.playerList = players(in);
    r.serverList = servers(in);
}

std::unique_ptr<MsgData> decodeRankInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_ServerRankInfo>(
        b, [](sc_Activity_ServerRankInfo& r, host::ByteBuffer& in) {
            r.id = in.ReadLong();
            r.rank = in.ReadInt();
            r.value = in.ReadLong();
            r.serverid = in.ReadInt();
            r.areaid = in.ReadInt();
            r.winareaid = in.ReadInt();
            readStandingTail(r, in);
        });
}

std::unique_ptr<MsgData> decodeWarInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_ServerWarInfo>(
        b, [](sc_Activity_ServerWarInfo& r, host::ByteBuffer& in) {
            r.id = in.ReadLong();
            r.rank = in.ReadInt();
            r.value = in.ReadLong();
            r.serverid = in.ReadInt();
            r.serverrank = in.ReadInt();
            r.servervalue = in.ReadLong();
            readStandingTail(r, in);
        });
}

template <class Reply>
std::unique_ptr<MsgData> decodeAwardList(host::ByteBuffer& b) {
    return recordRead::reply<Reply>(b, [](Reply& r, host::ByteBuffer& in) {
        r.playerstate = in.ReadShort();
        r.serverstate = in.ReadShort();
        r.playerlist = recordRead::list<p_activity_rankaward>(in, p_activity_rankaward_read);
        r.serverlist = recordRead::list<p_activity_rankaward>(in, p_activity_rankaward_read);
    });
}

std::unique_ptr<MsgData> decodeRankClaim(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_ServerRankAwardGet>(
        b, [](sc_Activity_ServerRankAwardGet& r, host::ByteBuffer& in) { wire::readInto(in, r.award); });
}

std::unique_ptr<MsgData> decodeWarClaim(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_ServerWarAwardGet>(
        b, [](sc_Activity_ServerWarAwardGet& r, host::ByteBuffer& in) {
            wire::readInto(in, r.award);
            r.rank = in.ReadInt();
        });
}

std::unique_ptr<MsgData> decodePlayerRanking(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_ServerPlayerRankList>(
        b, [](sc_Activity_ServerPlayerRankList& r, host::ByteBuffer& in) {
            r.rank = in.ReadInt();
            r.value = in.ReadLong();
            r.areaid = in.ReadInt();
            r.playerList = players(in);
        });
}

std::unique_ptr<MsgData> decodeServerRanking(host::ByteBuffer& b) {
    return recordRead::reply<sc_Activity_ServerServerRankList>(
        b, [](sc_Activity_ServerServerRankList& r, host::ByteBuffer& in) {
            r.rank = in.ReadInt();
            r.value = in.ReadLong();
            r.areaid = in.ReadInt();
            r.serverList = servers(in);
        });
}

struct ServerRankParams : MsgRecord {
    int type = 0;
    std::int32_t sid = 0;
    std::optional<std::int16_t> awardtype;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        v("sid", sid);
        if (awardtype) v("awardtype", *awardtype);
        return true;
    }
};

using M = ServerRankRequestModules;

BuiltRequest build(RequestModule M::*which, int type, std::int32_t sid,
                   std::optional<std::int16_t> awardtype = std::nullopt) {
    RequestModule& module = (*serverRankRequests).*which;
    ServerRankParams p;
    p.type = type;
    p.sid = sid;
    p.awardtype = awardtype;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, type, uniqueId);
    b.WriteInt(sid);
    if (awardtype) b.WriteShort(*awardtype);
    if (gameDef->MsgLogEnable) gameTools::printMsg(uniqueId, p);
    return BuiltRequest{&module, uniqueId};
}

}  // namespace

BuiltRequest cs_Activity_ServerRankInfo(int type, std::int32_t sid) {
    return build(&M::message_cs_Activity_ServerRankInfo, type, sid);
}
BuiltRequest cs_Activity_ServerWarInfo(int type, std::int32_t sid) {
    return build(&M::message_cs_Activity_ServerWarInfo, type, sid);
}
BuiltRequest cs_Activity_ServerRankAwardList(int type, std::int32_t sid) {
    return build(&M::message_cs_Activity_ServerRankAwardList, type, sid);
}
BuiltRequest cs_Activity_ServerWarAwardList(int type, std::int32_t sid) {
    return build(&M::message_cs_Activity_ServerWarAwardList, type, sid);
}
BuiltRequest cs_Activity_ServerRankAwardGet(int type, std::int32_t sid, std::int16_t awardtype) {
    return build(&M::message_cs_Activity_ServerRankAwardGet, type, sid, awardtype);
}
BuiltRequest cs_Activity_ServerWarAwardGet(int type, std::int32_t sid, std::int16_t awardtype) {
    return build(&M::message_cs_Activity_ServerWarAwardGet, type, sid, awardtype);
}
BuiltRequest cs_Activity_ServerPlayerRankList(int type, std::int32_t sid) {
    return build(&M::message_cs_Activity_ServerPlayerRankList, type, sid);
}
BuiltRequest cs_Activity_ServerServerRankList(int type, std::int32_t sid) {
    return build(&M::message_cs_Activity_ServerServerRankList, type, sid);
}

GAME_REGISTER_MESSAGE(1839, "message_sc_Activity_ServerRankInfo", decodeRankInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1840, "message_sc_Activity_ServerWarInfo", decodeWarInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1841, "message_sc_Activity_ServerRankAwardList",
                      decodeAwardList<sc_Activity_ServerRankAwardList>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1842, "message_sc_Activity_ServerWarAwardList",
                      decodeAwardList<sc_Activity_ServerWarAwardList>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1843, "message_sc_Activity_ServerRankAwardGet", decodeRankClaim,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1844, "message_sc_Activity_ServerWarAwardGet", decodeWarClaim,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1845, "message_sc_Activity_ServerPlayerRankList", decodePlayerRanking,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1846, "message_sc_Activity_ServerServerRankList", decodeServerRanking,
                      ProtocolManager::broadcast)

}  // namespace game
