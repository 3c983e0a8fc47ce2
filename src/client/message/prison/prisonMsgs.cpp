#include "client/message/prison/prisonMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/message/records/RecordRead.h"

#include <memory>

namespace game {

p_prisoner p_prisoner_read(host::ByteBuffer& b) {
    p_prisoner r;
    r.sid = b.ReadShort();
    r.hp = b.ReadInt();
    return r;
}

void p_prisoner_write(host::ByteBuffer& b, const p_prisoner& r) {
    b.WriteShort(r.sid);
    b.WriteInt(r.hp);
}

bool p_prisoner::visitFields(FieldVisitor& v) const {
    v("sid", sid);
    v("hp", hp);
    return true;
}

bool sc_Prison_GetList::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("nowfame", nowfame);
    v("addfame", addfame);
    v("maxfame", maxfame);
    v("prisoners", prisoners);
    return true;
}

bool sc_Prison_Punish::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("nowfame", nowfame);
    v("nowhp", nowhp);
    v("award", award);
    return true;
}

bool sc_Prison_OneKeyPunish::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("nowfame", nowfame);
    v("award", award);
    return true;
}

bool sc_broadcast_sendNewPrisoner::visitFields(FieldVisitor& v) const {
    v("sid", prisoner.sid);
    v("hp", prisoner.hp);
    return true;
}

void message_sc_broadcast_sendNewPrisoner_callBack(const sc_broadcast_sendNewPrisoner& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30026), push);
}

namespace {

struct PunishParams : MsgRecord {
    int type = 0;
    std::int16_t isonekey = 0;
    std::int32_t sid = 0;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        v("isonekey", isonekey);
        v("sid", sid);
        return true;
    }
};

std::unique_ptr<MsgData> decodeList(host::ByteBuffer& b) {
    return recordRead::reply<sc_Prison_GetList>(b, [](sc_Prison_GetList& r, host::ByteBuffer& in) {
        r.nowfame = in.ReadInt();
        r.addfame = in.ReadInt();
        r.maxfame = in.ReadInt();
        r.prisoners = recordRead::list<p_prisoner>(in, p_prisoner_read);
    });
}

std::unique_ptr<MsgData> decodePunish(host::ByteBuffer& b) {
    return recordRead::reply<sc_Prison_Punish>(b, [](sc_Prison_Punish& r, host::ByteBuffer& in) {
        r.nowfame = in.ReadInt();
        r.nowhp = in.ReadInt();
        wire::readInto(in, r.award);
    });
}

std::unique_ptr<MsgData> decodeOneKey(host::ByteBuffer& b) {
    return recordRead::reply<sc_Prison_OneKeyPunish>(b, [](sc_Prison_OneKeyPunish& r, host::ByteBuffer& in) {
        r.nowfame = in.ReadInt();
        wire::readInto(in, r.award);
    });
}

std::unique_ptr<MsgData> decodeNewPrisoner(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_sendNewPrisoner>();
    r->prisoner = p_prisoner_read(b);
    return r;
}

}  // namespace

BuiltRequest cs_Prison_Punish(int commandType, std::int16_t isonekey, std::int32_t sid) {
    RequestModule& module = prisonRequests->message_cs_Prison_Punish;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteShort(isonekey);
    b.WriteInt(sid);
    if (gameDef->MsgLogEnable) {
        PunishParams params;
        params.type = commandType;
        params.isonekey = isonekey;
        params.sid = sid;
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_Prison_OneKeyPunish(int commandType) {
    return buildCommandRequest(prisonRequests->message_cs_Prison_OneKeyPunish, commandType);
}

GAME_REGISTER_MESSAGE(1301, "message_sc_Prison_GetList", decodeList, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1302, "message_sc_Prison_Punish", decodePunish, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(1303, "message_sc_Prison_OneKeyPunish", decodeOneKey, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30026, "message_sc_broadcast_sendNewPrisoner", decodeNewPrisoner,
                      [](int, const MsgData& d) {
                          if (const auto* push = msgAs<sc_broadcast_sendNewPrisoner>(d))
                              message_sc_broadcast_sendNewPrisoner_callBack(*push);
                      })

}  // namespace game
