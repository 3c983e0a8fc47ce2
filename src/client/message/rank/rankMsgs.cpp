#include "client/message/rank/rankMsgs.h"

#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

namespace game {

p_rank_crossplayer p_rank_crossplayer_read(host::ByteBuffer& b) {
    p_rank_crossplayer r;
    r.id = b.ReadLong();
    r.name = b.ReadUTF();
    r.level = b.ReadInt();
    r.serverid = b.ReadInt();
    r.areaid = b.ReadInt();
    r.value = b.ReadLong();
    return r;
}

p_rank_crossalliance p_rank_crossalliance_read(host::ByteBuffer& b) {
    p_rank_crossalliance r;
    r.alcname = b.ReadUTF();
    r.alclevel = b.ReadInt();
    r.leadername = b.ReadUTF();
    r.areaid = b.ReadInt();
    r.membercount = b.ReadInt();
    r.maxcount = b.ReadInt();
    r.value = b.ReadLong();
    return r;
}

bool p_rank_crossplayer::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("name", name);
    v("level", level);
    v("serverid", serverid);
    v("areaid", areaid);
    v("value", value);
    return true;
}

bool p_rank_crossalliance::visitFields(FieldVisitor& v) const {
    v("alcname", alcname);
    v("alclevel", alclevel);
    v("leadername", leadername);
    v("areaid", areaid);
    v("membercount", membercount);
    v("maxcount", maxcount);
    v("value", value);
    return true;
}

bool sc_Rank_GetRank::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("rankcount", rankcount);
    v("ranklist", ranklist);
    v("worship", worship);
    return true;
}

bool sc_Rank_Worship::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("name", name);
    v("head", head);
    v("level", level);
    v("clothe", clothe);
    v("gold", gold);
    v("miracleGold", miracleGold);
    return true;
}

bool sc_Rank_GetCrossRankPlayer::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("rankcount", rankcount);
    v("areadid", areadid);
    v("ranklist", ranklist);
    v("worship", worship);
    return true;
}

bool sc_Rank_GetCrossRankAlliance::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("rankcount", rankcount);
    v("areadid", areadid);
    v("alliancename", alliancename);
    v("ranklist", ranklist);
    v("worship", worship);
    return true;
}

namespace {

BuiltRequest withRankType(RequestModule& module, int commandType, int ranktype) {
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId).WriteShort(static_cast<std::int16_t>(ranktype));
    return BuiltRequest{&module, uniqueId};
}

std::unique_ptr<MsgData> decodeRank(host::ByteBuffer& b) {
    return recordRead::reply<sc_Rank_GetRank>(b, [](sc_Rank_GetRank& r, host::ByteBuffer& in) {
        r.rankcount = in.ReadInt();
        r.ranklist = recordRead::list<p_rank>(in, p_rank_read);
        r.worship = in.ReadShort();
    });
}

std::unique_ptr<MsgData> decodeWorship(host::ByteBuffer& b) {
    return recordRead::reply<sc_Rank_Worship>(b, [](sc_Rank_Worship& r, host::ByteBuffer& in) {
        r.name = in.ReadUTF();
        r.head = in.ReadUTF();
        r.level = in.ReadInt();
        r.clothe = in.ReadLong();
        r.gold = in.ReadInt();
        r.miracleGold = in.ReadInt();
    });
}

std::unique_ptr<MsgData> decodeCrossPlayers(host::ByteBuffer& b) {
    return recordRead::reply<sc_Rank_GetCrossRankPlayer>(
        b, [](sc_Rank_GetCrossRankPlayer& r, host::ByteBuffer& in) {
            r.rankcount = in.ReadInt();
            r.areadid = in.ReadInt();
            r.ranklist = recordRead::list<p_rank_crossplayer>(in, p_rank_crossplayer_read);
            r.worship = in.ReadShort();
        });
}

std::unique_ptr<MsgData> decodeCrossAlliances(host::ByteBuffer& b) {
    return recordRead::reply<sc_Rank_GetCrossRankAlliance>(
        b, [](sc_Rank_GetCrossRankAlliance& r, host::ByteBuffer& in) {
            r.rankcount = in.ReadInt();
            r.areadid = in.ReadInt();
            r.alliancename = in.ReadUTF();
            r.ranklist = recordRead::list<p_rank_crossalliance>(in, p_rank_crossalliance_read);
            r.worship = in.ReadShort();
        });
}

}  // namespace

BuiltRequest cs_Rank_GetRank(int commandType, int ranktype) {
    return withRankType(rankRequests->message_cs_Rank_GetRank, commandType, ranktype);
}
BuiltRequest cs_Rank_Worship(int commandType, int ranktype) {
    return withRankType(rankRequests->message_cs_Rank_Worship, commandType, ranktype);
}
BuiltRequest cs_Rank_GetCrossRankPlayer(int commandType) {
    return buildCommandRequest(rankRequests->message_cs_Rank_GetCrossRankPlayer, commandType);
}
BuiltRequest cs_Rank_GetCrossRankAlliance(int commandType) {
    return buildCommandRequest(rankRequests->message_cs_Rank_GetCrossRankAlliance, commandType);
}

GAME_REGISTER_MESSAGE(1401, "message_sc_Rank_GetRank", decodeRank, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1402, "message_sc_Rank_Worship", decodeWorship, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1403, "message_sc_Rank_GetCrossRankPlayer", decodeCrossPlayers,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1404, "message_sc_Rank_GetCrossRankAlliance", decodeCrossAlliances,
                      ProtocolManager::broadcast)

}  // namespace game
