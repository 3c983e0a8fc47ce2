#include "client/message/chat/chatMsgs.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/ProtocolManager.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <algorithm>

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

bool sc_broadcast_chat::visitFields(FieldVisitor& v) const {
    v("chatList", chatList);
    return true;
}

BuiltRequest cs_chatSend(int commandType, int chatType, std::string_view text, std::int64_t playerId,
                         std::int64_t activityDbId) {
    RequestModule& module = chatRequests->message_cs_chatSend;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteShort(static_cast<std::int16_t>(chatType));
    b.WriteUTF(text);
    b.WriteLong(playerId);
    b.WriteLong(activityDbId);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_GET_QXZL_OFFLINE_MESSAGE(int commandType, std::int64_t oldMsgTime) {
    RequestModule& module = chatRequests->message_cs_GET_QXZL_OFFLINE_MESSAGE;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId).WriteLong(oldMsgTime);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_GET_INTERSERVICE_OFFLINE_MESSAGE(int commandType, std::int64_t activityDbId,
                                                 std::int64_t oldMsgTime) {
    RequestModule& module = chatRequests->message_cs_GET_INTERSERVICE_OFFLINE_MESSAGE;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteLong(activityDbId);
    b.WriteLong(oldMsgTime);
    return BuiltRequest{&module, uniqueId};
}

p_redEnvelope_record p_redEnvelope_record_read(host::ByteBuffer& b) {
    p_redEnvelope_record r;
    r.id = b.ReadLong();
    r.time = b.ReadLong();
    r.value = b.ReadInt();
    r.playerId = b.ReadLong();
    r.playerName = b.ReadUTF();
    r.vip = b.ReadInt();
    r.newFashionSid = b.ReadInt();
    return r;
}

p_redEnvelope p_redEnvelope_read(host::ByteBuffer& b) {
    p_redEnvelope r;
    r.id = b.ReadLong();
    r.title = b.ReadInt();
    r.time = b.ReadLong();
    r.totalCount = b.ReadInt();
    r.totalValue = b.ReadInt();
    r.recordList = recordRead::list<p_redEnvelope_record>(b, p_redEnvelope_record_read);
    return r;
}

bool p_redEnvelope_record::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("time", time);
    v("value", value);
    v("playerId", playerId);
    v("playerName", playerName);
    v("vip", vip);
    v("newFashionSid", newFashionSid);
    return true;
}

bool p_redEnvelope::visitFields(FieldVisitor& v) const {
    v("id", id);
    v("title", title);
    v("time", time);
    v("totalCount", totalCount);
    v("totalValue", totalValue);
    v("recordList", recordList);
    return true;
}

bool sc_GET_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == 0) v("redEnvelope", redEnvelope);
    return true;
}

BuiltRequest cs_GET_AWARD(int commandType, std::int64_t id) {
    RequestModule& module = chatRequests->message_cs_GET_AWARD;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId).WriteLong(id);
    return BuiltRequest{&module, uniqueId};
}

namespace redEnvelopeRules {

std::int32_t myShare(const p_redEnvelope& packet, std::int64_t playerId) {
    for (const p_redEnvelope_record& r : packet.recordList)
        if (r.playerId == playerId) return r.value;
    return 0;
}

std::int32_t sharesLeft(const p_redEnvelope& packet) {
    const auto claimed = static_cast<std::int64_t>(packet.recordList.size());
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, packet.totalCount - claimed));
}

std::int64_t amountLeft(const p_redEnvelope& packet) {
    std::int64_t claimed = 0;
    for (const p_redEnvelope_record& r : packet.recordList) claimed += r.value;
    return std::max<std::int64_t>(0, std::int64_t{packet.totalValue} - claimed);
}

bool isBest(const p_redEnvelope& packet, std::size_t claim) {
    if (claim >= packet.recordList.size()) return false;
    std::int32_t best = packet.recordList.front().value;
    for (const p_redEnvelope_record& r : packet.recordList) best = std::max(best, r.value);
    return packet.recordList[claim].value == best;
}

}  // namespace redEnvelopeRules

void message_sc_broadcast_chat_callBack(const sc_broadcast_chat& push) {
    gameTools::printMsg(gameTools::pushMsgLabel(30001), push);
    if (!gameDataManager->isLoggedIn) return;
    const p_chatMessage& message = push.chatList;
    if (message.type == EChatMsgType::ActivityChat) {
        chatData->addActivityChatMsgData(message);
        eventMgr->broadcastEvent(EventType::Broad_ActivityChat, false, message);
        return;
    }
    chatData->addChatMsgData(message);
    eventMgr->broadcastEvent(EventType::Broad_Chat, false, message);
}

namespace {
std::unique_ptr<MsgData> decodeGetAward(host::ByteBuffer& b) {
    return recordRead::reply<sc_GET_AWARD>(
        b, [](sc_GET_AWARD& r, host::ByteBuffer& in) { r.redEnvelope = p_redEnvelope_read(in); });
}

std::unique_ptr<MsgData> decodeBroadcastChat(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_broadcast_chat>();
    r->chatList = p_chatMessage_read(b);
    return r;
}

std::unique_ptr<MsgData> decodeOfflineMessage(host::ByteBuffer& b) {
    return recordRead::reply<sc_GET_OFFLINE_MESSAGE>(b, [](sc_GET_OFFLINE_MESSAGE& r, host::ByteBuffer& in) {
        r.list = recordRead::list<p_chatMessage>(in, p_chatMessage_read);
    });
}
}  // namespace

GAME_REGISTER_MESSAGE(7202, "message_sc_GET_OFFLINE_MESSAGE", decodeOfflineMessage,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7203, "message_sc_GET_ALLIANCE_OFFLINE_MESSAGE", decodeOfflineMessage,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7205, "message_sc_GET_INTERSERVICE_OFFLINE_MESSAGE", decodeOfflineMessage,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7206, "message_sc_GET_SEND_INTERSERVICE_SERVER_OFFLINE_MESSAGE", decodeOfflineMessage,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7207, "message_sc_GET_QXZL_OFFLINE_MESSAGE", decodeOfflineMessage,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(2901, "message_sc_GET_AWARD", decodeGetAward, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(30001, "message_sc_broadcast_chat", decodeBroadcastChat, [](int, const MsgData& d) {
    if (const auto* push = msgAs<sc_broadcast_chat>(d)) message_sc_broadcast_chat_callBack(*push);
})

}  // namespace game
