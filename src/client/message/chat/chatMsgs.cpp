#include "client/message/chat/chatMsgs.h"

#include "client/message/ProtocolManager.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

namespace game {

p_chatMessage p_chatMessage_read(host::ByteBuffer& b) {
    p_chatMessage r;
    r.type = b.ReadShort();
    r.sendName = b.ReadUTF();
    r.sendPlayerId = b.ReadLong();
    r.sendHead = b.ReadUTF();
    r.sendTime = b.ReadLong();
    r.text = b.ReadUTF();
    r.destPlayerId = b.ReadLong();
    r.vip = b.ReadShort();
    r.activityDbId = b.ReadLong();
    r.sendServerId = b.ReadInt();
    r.sendServerSortId = b.ReadInt();
    r.titleId = b.ReadInt();
    return r;
}

bool p_chatMessage::visitFields(FieldVisitor& v) const {
    v("type", type);
    v("sendName", sendName);
    v("sendPlayerId", sendPlayerId);
    v("sendHead", sendHead);
    v("sendTime", sendTime);
    v("text", text);
    v("destPlayerId", destPlayerId);
    v("vip", vip);
    v("activityDbId", activityDbId);
    v("sendServerId", sendServerId);
    v("sendServerSortId", sendServerSortId);
    v("titleId", titleId);
    if (gid) v("gid", *gid);
    return true;
}

bool sc_GET_OFFLINE_MESSAGE::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("list", list);
    return true;
}

namespace {
std::unique_ptr<MsgData> decodeOfflineMessage(host::ByteBuffer& b) {
    return recordRead::reply<sc_GET_OFFLINE_MESSAGE>(b, [](sc_GET_OFFLINE_MESSAGE& r, host::ByteBuffer& in) {
        r.list = recordRead::list<p_chatMessage>(in, p_chatMessage_read);
    });
}
}  // namespace

GAME_REGISTER_MESSAGE(7202, "message_sc_GET_OFFLINE_MESSAGE", decodeOfflineMessage,
                      ProtocolManager::broadcast)

}  // namespace game
