#include "client/message/juedi/juediMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

p_juedi_city p_juedi_city_read(host::ByteBuffer& b) {
    p_juedi_city r;
    r.serverID = b.ReadInt();
    r.areaId = b.ReadInt();
    r.livingMember = b.ReadInt();
    r.eliminateMember = b.ReadInt();
    r.maxRank = b.ReadInt();
    return r;
}
void p_juedi_city_write(host::ByteBuffer& b, const p_juedi_city& r) {
    for (std::int32_t v : {r.serverID, r.areaId, r.livingMember, r.eliminateMember, r.maxRank}) b.WriteInt(v);
}
bool p_juedi_city::visitFields(FieldVisitor& v) const {
    v("serverID", serverID);
    v("areaId", areaId);
    v("livingMember", livingMember);
    v("eliminateMember", eliminateMember);
    v("maxRank", maxRank);
    return true;
}

p_juedi_player p_juedi_player_read(host::ByteBuffer& b) {
    p_juedi_player r;
    r.playerID = b.ReadLong();
    r.name = b.ReadUTF();
    r.rank = b.ReadInt();
    r.score = b.ReadLong();
    r.head = b.ReadUTF();
    r.eliminate = b.ReadBoolean();
    return r;
}
void p_juedi_player_write(host::ByteBuffer& b, const p_juedi_player& r) {
    b.WriteLong(r.playerID);
    b.WriteUTF(r.name);
    b.WriteInt(r.rank);
    b.WriteLong(r.score);
    b.WriteUTF(r.head);
    b.WriteBoolean(r.eliminate);
}
bool p_juedi_player::visitFields(FieldVisitor& v) const {
    v("playerID", playerID);
    v("name", name);
    v("rank", rank);
    v("score", score);
    v("head", head);
    v("eliminate", eliminate);
    return true;
}

bool sc_JuediGetCities::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("actDbId", actDbId);
    v("eliminateSort", eliminateSort);
    v("turnCountdown", turnCountdown);
    v("fightCD", fightCD);
    v("fightCount", fightCount);
    v("arrestCount", arrestCount);
    v("qualified", qualified);
    v("state", state);
    v("cities", cities);
    v("myRank", myRank);
    v("myScore", myScore);
    v("isFightOver", isFightOver);
    return true;
}

bool sc_JuediGetCityInfo::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("myNewValue", myNewValue);
    v("mySort", mySort);
    v("serverSort", serverSort);
    v("players", players);
    return true;
}

namespace {

std::unique_ptr<MsgData> decodeCities(host::ByteBuffer& b) {
    return recordRead::reply<sc_JuediGetCities>(b, [](sc_JuediGetCities& r, host::ByteBuffer& in) {
        r.actDbId = in.ReadLong();
        r.eliminateSort = in.ReadInt();
        r.turnCountdown = in.ReadInt();
        r.fightCD = in.ReadInt();
        r.fightCount = in.ReadInt();
        r.arrestCount = in.ReadInt();
        r.qualified = in.ReadShort();
        r.state = in.ReadShort();
        r.cities = recordRead::list<p_juedi_city>(in, p_juedi_city_read);
        r.myRank = in.ReadInt();
        r.myScore = in.ReadLong();
        r.isFightOver = in.ReadBoolean();
    });
}

std::unique_ptr<MsgData> decodeCityInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_JuediGetCityInfo>(b, [](sc_JuediGetCityInfo& r, host::ByteBuffer& in) {
        r.myNewValue = in.ReadLong();
        r.mySort = in.ReadInt();
        r.serverSort = in.ReadInt();
        r.players = recordRead::list<p_juedi_player>(in, p_juedi_player_read);
    });
}

struct CityInfoParams : MsgRecord {
    int type = 0;
    std::int32_t serverID = 0;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        v("serverID", serverID);
        return true;
    }
};

}  // namespace

BuiltRequest cs_JuediGetCities(int commandType) {
    return buildCommandRequest(juediRequests->message_cs_JuediGetCities, commandType);
}

BuiltRequest cs_JuediGetCityInfo(int commandType, std::int32_t serverID) {
    RequestModule& module = juediRequests->message_cs_JuediGetCityInfo;
    CityInfoParams p;
    p.type = commandType;
    p.serverID = serverID;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteInt(serverID);
    if (gameDef->MsgLogEnable) gameTools::printMsg(uniqueId, p);
    return BuiltRequest{&module, uniqueId};
}

GAME_REGISTER_MESSAGE(3121, "message_sc_JuediGetCities", decodeCities, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(3122, "message_sc_JuediGetCityInfo", decodeCityInfo, ProtocolManager::broadcast)

}  // namespace game
