#include "client/message/palace/palaceMsgs.h"

#include "client/common/gameTools.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

p_palaceInfo p_palaceInfo_read(host::ByteBuffer& b) {
    p_palaceInfo r;
    r.sid = b.ReadInt();
    r.qianming = b.ReadUTF();
    r.popularity = b.ReadInt();
    r.serverId = b.ReadInt();
    r.player = p_playerSimpleInfo_read(b);
    return r;
}

bool p_palaceInfo::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("qianming", qianming);
    v("popularity", popularity);
    v("serverId", serverId);
    v("player", player);
    return true;
}

p_palace_rank p_palace_rank_read(host::ByteBuffer& b) {
    p_palace_rank r;
    r.pid = b.ReadLong();
    r.pname = b.ReadUTF();
    r.serverid = b.ReadInt();
    r.areaid = b.ReadInt();
    r.popularity = b.ReadInt();
    return r;
}

bool p_palace_rank::visitFields(FieldVisitor& v) const {
    v("pid", pid);
    v("pname", pname);
    v("serverid", serverid);
    v("areaid", areaid);
    v("popularity", popularity);
    return true;
}

bool sc_palaceGET_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("salary", salary);
    v("palace", palace);
    v("jwzzPalace", jwzzPalace);
    return true;
}

bool sc_palaceGET_SALARY::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("addSalary", addSalary);
    return true;
}

bool sc_GET_POPULARITY_RANK::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("palace_rank", palace_rank);
    v("mysort", mysort);
    v("mypname", mypname);
    v("mypopularity", mypopularity);
    return true;
}

namespace {

std::unique_ptr<MsgData> decodeInfo(host::ByteBuffer& b) {
    return recordRead::reply<sc_palaceGET_INFO>(b, [](sc_palaceGET_INFO& r, host::ByteBuffer& in) {
        r.salary = in.ReadByte();
        r.palace = recordRead::list<p_palaceInfo>(in, p_palaceInfo_read);
        r.jwzzPalace = recordRead::list<p_palaceInfo>(in, p_palaceInfo_read);
    });
}

std::unique_ptr<MsgData> decodeGreetings(host::ByteBuffer& b) {
    return recordRead::reply<sc_palaceSET_GREETINGS>(b, [](sc_palaceSET_GREETINGS&, host::ByteBuffer&) {});
}

std::unique_ptr<MsgData> decodeSalary(host::ByteBuffer& b) {
    return recordRead::reply<sc_palaceGET_SALARY>(
        b, [](sc_palaceGET_SALARY& r, host::ByteBuffer& in) { r.addSalary = in.ReadInt(); });
}

std::unique_ptr<MsgData> decodeRank(host::ByteBuffer& b) {
    return recordRead::reply<sc_GET_POPULARITY_RANK>(b, [](sc_GET_POPULARITY_RANK& r, host::ByteBuffer& in) {
        r.palace_rank = recordRead::list<p_palace_rank>(in, p_palace_rank_read);
        r.mysort = in.ReadInt();
        r.mypname = in.ReadUTF();
        r.mypopularity = in.ReadInt();
    });
}

}  // namespace

BuiltRequest cs_palaceGET_INFO(int commandType, std::int16_t palaceSid) {
    RequestModule& module = palaceRequests->message_cs_palaceGET_INFO;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId).WriteShort(palaceSid);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_palaceSET_GREETINGS(int commandType, std::int16_t palaceTitleSid, std::string_view text) {
    if (!declarationFits(text)) {
        gameTools::logError("declaration of " + std::to_string(text.size()) +
                            " bytes is longer than a message text can be; not sent");
        return {};
    }
    RequestModule& module = palaceRequests->message_cs_palaceSET_GREETINGS;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteShort(palaceTitleSid);
    b.WriteUTF(text);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_palaceGET_SALARY(int commandType, std::int64_t playerID) {
    RequestModule& module = palaceRequests->message_cs_palaceGET_SALARY;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId).WriteLong(playerID);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_GET_POPULARITY_RANK(int commandType) {
    return buildCommandRequest(palaceRequests->message_cs_GET_POPULARITY_RANK, commandType);
}

GAME_REGISTER_MESSAGE(7401, "message_sc_palaceGET_INFO", decodeInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7402, "message_sc_palaceSET_GREETINGS", decodeGreetings, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7403, "message_sc_palaceGET_SALARY", decodeSalary, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7404, "message_sc_GET_POPULARITY_RANK", decodeRank, ProtocolManager::broadcast)

}  // namespace game
