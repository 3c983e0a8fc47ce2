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

void p_chatMessage::toJson(nlohmann::json& out) const {
    MsgRecord::toJson(out);
    out["type"] = type;
    out["sendName"] = sendName;
    out["sendPlayerId"] = sendPlayerId;
    out["sendHead"] = sendHead;
    out["sendTime"] = sendTime;
    out["text"] = text;
    out["destPlayerId"] = destPlayerId;
    out["vip"] = vip;
    out["activityDbId"] = activityDbId;
    out["sendServerId"] = sendServerId;
    out["sendServerSortId"] = sendServerSortId;
    out["titleId"] = titleId;
    if (gid) out["gid"] = *gid;
}

void sc_GET_OFFLINE_MESSAGE::toJson(nlohmann::json& out) const {
    MsgData::toJson(out);
    if (result == 0) out["list"] = recordJson::list(list);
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
