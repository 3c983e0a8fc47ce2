#include "client/message/login/loginMsgs.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/playerRecord.h"
#include "platform/host/CGameUtil.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace game {

namespace {

// The request's fields as the message log writes them. The token fields keep their names, which
// the log recognises as secret and writes without their value.
struct CerifyParams : MsgRecord {
    int type = 0;
    CerifyFields fields;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        v("serverId", fields.serverId);
        v("sdkId", fields.sdkId);
        v("sdkToken", fields.sdkToken);
        v("channelCode", fields.channelCode);
        v("sub_channel_code", fields.sub_channel_code);
        v("device_type_id", fields.device_type_id);
        v("device_guid", fields.device_guid);
        v("bundleId", fields.bundleId);
        v("version", fields.version);
        v("gameid", fields.gameid);
        v("chargePlatform", fields.chargePlatform);
        v("serverSortId", fields.serverSortId);
        return true;
    }
};

struct LoginParams : MsgRecord {
    int type = 0;
    std::string gameToken;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        v("gameToken", gameToken);
        return true;
    }
};

// userName carries the game token under a name the log does not know as secret, so it is left
// out of the log record entirely.
struct CreatPortParams : MsgRecord {
    int type = 0;
    std::string playerName;
    int sex = 0;
    std::string head;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        v("playerName", playerName);
        v("sex", sex);
        v("head", head);
        return true;
    }
};

struct TypeParams : MsgRecord {
    int type = 0;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        return true;
    }
};

void writeCerifyFields(host::ByteBuffer& buffer, const CerifyFields& f) {
    buffer.WriteInt(f.serverId);
    buffer.WriteUTF(f.sdkId);
    buffer.WriteUTF(f.sdkToken);
    buffer.WriteUTF(f.channelCode);
    buffer.WriteUTF(f.sub_channel_code);
    buffer.WriteUTF(f.device_type_id);
    buffer.WriteUTF(f.device_guid);
    buffer.WriteUTF(f.bundleId);
    buffer.WriteUTF(f.version);
    buffer.WriteInt(f.gameid);
    buffer.WriteUTF(f.chargePlatform);
    buffer.WriteInt(f.serverSortId);
}

void logRequest(int uniqueId, const MsgRecord& params) {
    if (gameDef->MsgLogEnable) gameTools::printMsg(uniqueId, params);
}

BuiltRequest buildCerifyLike(RequestModule& module, int type, const CerifyFields& fields) {
    int uniqueId = 0;
    host::ByteBuffer& buffer = beginRequest(module, type, uniqueId);
    writeCerifyFields(buffer, fields);
    CerifyParams params;
    params.type = type;
    params.fields = fields;
    logRequest(uniqueId, params);
    return BuiltRequest{&module, uniqueId};
}

std::shared_ptr<const p_player_bytesWriteFore> readPlayer(host::ByteBuffer& buffer) {
    const PlayerRecordReader reader = ProtocolManager::state().readPlayerRecord;
    if (!reader) {
        gameTools::logError("no reader for the player record of a role-creation reply");
        buffer.markFailed();
        return nullptr;
    }
    return reader(buffer);
}

}  // namespace

std::string versionFirstThree(std::string_view version) {
    std::size_t pos = 0;
    for (int dots = 0; dots < 3; ++dots) {
        pos = version.find('.', pos);
        if (pos == std::string_view::npos) return std::string(version);
        if (dots == 2) return std::string(version.substr(0, pos));
        ++pos;
    }
    return std::string(version);
}

std::int32_t serverNumber(std::string_view text, std::string_view what) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        gameTools::logError(std::string(what) + " \"" + std::string(text) + "\" is not a number; 0 is sent");
        return 0;
    }
    return value;
}

CerifyFields makeCerifyFields(const ChannelLoginInfo& login, const ServerRecord& server) {
    host::CGameUtil& util = host::gameUtil.get();
    CerifyFields f;
    f.serverId = serverNumber(server.id, "server id");
    f.sdkId = login.channel_user_id;
    f.sdkToken = login.channel_user_token.value_or(std::string());
    f.channelCode = login.channel_code;
    f.sub_channel_code = login.sub_channel_code;
    f.device_type_id = util.GetDeviceType();
    f.device_guid = util.DeviceID();
    f.bundleId = util.getStringFromMetaData("bundleid");
    f.version = versionFirstThree(util.getStringFromMetaData("version"));
    f.gameid = serverNumber(util.getStringFromMetaData("gameid"), "gameid");
    f.chargePlatform = util.getStringFromMetaData("rechargeChannelID");
    f.serverSortId = serverNumber(server.sort, "server sort");
    return f;
}

BuiltRequest cs_cerify(int type, const CerifyFields& fields) {
    return buildCerifyLike(loginRequests->message_cs_cerify, type, fields);
}

BuiltRequest cs_reconnect(int type, const CerifyFields& fields) {
    return buildCerifyLike(loginRequests->message_cs_reconnect, type, fields);
}

BuiltRequest cs_login(int type, std::string_view gameToken) {
    RequestModule& module = loginRequests->message_cs_login;
    int uniqueId = 0;
    beginRequest(module, type, uniqueId).WriteUTF(gameToken);
    LoginParams params;
    params.type = type;
    params.gameToken = std::string(gameToken);
    logRequest(uniqueId, params);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_CreatPort(int type, std::string_view userName, std::string_view playerName, std::int8_t sex,
                          std::string_view head) {
    RequestModule& module = loginRequests->message_cs_CreatPort;
    int uniqueId = 0;
    host::ByteBuffer& buffer = beginRequest(module, type, uniqueId);
    buffer.WriteUTF(userName);
    buffer.WriteUTF(playerName);
    buffer.WriteByte(sex);
    buffer.WriteUTF(head);
    CreatPortParams params;
    params.type = type;
    params.playerName = std::string(playerName);
    params.sex = sex;
    params.head = std::string(head);
    logRequest(uniqueId, params);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_exit(int type) {
    RequestModule& module = loginRequests->message_cs_exit;
    int uniqueId = 0;
    beginRequest(module, type, uniqueId);
    TypeParams params;
    params.type = type;
    logRequest(uniqueId, params);
    return BuiltRequest{&module, uniqueId};
}

// ---- replies ----------------------------------------------------------------------------------

bool sc_cerify::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result != 0) return true;
    v("gameToken", gameToken);
    v("extraParameter", extraParameter);
    return true;
}

bool sc_CreatPort::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (player_bytesWriteFore) v("player_bytesWriteFore", *player_bytesWriteFore);
    return true;
}

bool sc_broadcast_kickPlayer::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("closeType", closeType);
    v("reasonText", reasonText);
    return true;
}

std::unique_ptr<MsgData> message_sc_cerify_decode(host::ByteBuffer& buffer) {
    auto reply = std::make_unique<sc_cerify>();
    reply->result = buffer.ReadShort();
    if (reply->result != 0) return reply;
    reply->gameToken = buffer.ReadUTF();
    reply->extraParameter = buffer.ReadUTF();
    return reply;
}

std::unique_ptr<MsgData> message_sc_CreatPort_decode(host::ByteBuffer& buffer) {
    auto reply = std::make_unique<sc_CreatPort>();
    reply->result = buffer.ReadShort();
    if (reply->result != 0) return reply;
    reply->player_bytesWriteFore = readPlayer(buffer);
    return reply;
}

std::unique_ptr<MsgData> message_sc_exit_decode(host::ByteBuffer& buffer) {
    auto reply = std::make_unique<sc_exit>();
    reply->result = buffer.ReadShort();
    return reply;
}

// ---- pushes -----------------------------------------------------------------------------------

namespace {

std::unique_ptr<MsgData> decodeLoginCollision(host::ByteBuffer&) {
    return std::make_unique<sc_broadcast_LOGIN_COLLISION>();
}

std::unique_ptr<MsgData> decodeKickPlayer(host::ByteBuffer& buffer) {
    auto push = std::make_unique<sc_broadcast_kickPlayer>();
    push->closeType = buffer.ReadByte();
    push->reasonText = buffer.ReadUTF();
    return push;
}

void deliverLoginCollision(int, const MsgData& data) {
    if (const auto* push = msgAs<sc_broadcast_LOGIN_COLLISION>(data))
        message_sc_broadcast_LOGIN_COLLISION_callBack(*push);
}

void deliverKickPlayer(int, const MsgData& data) {
    if (const auto* push = msgAs<sc_broadcast_kickPlayer>(data))
        message_sc_broadcast_kickPlayer_callBack(*push);
}

}  // namespace

void message_sc_broadcast_LOGIN_COLLISION_callBack(const sc_broadcast_LOGIN_COLLISION& data) {
    gameTools::logInfo(gameTools::pushMsgLabel(kLoginCollisionPushId));
    if (gameDef->MsgLogEnable) gameTools::printMsg(gameTools::pushMsgLabel(kLoginCollisionPushId), data);
    gameDataManager->isLoginOtherPlace = true;
}

void message_sc_broadcast_kickPlayer_callBack(const sc_broadcast_kickPlayer& data) {
    gameTools::logInfo(gameTools::pushMsgLabel(kKickPlayerPushId) + " closeType " +
                       std::to_string(data.closeType) + " reasonText " + data.reasonText);
}

GAME_REGISTER_MESSAGE(1000, "message_sc_cerify", message_sc_cerify_decode, nullptr)
GAME_REGISTER_MESSAGE(1002, "message_sc_CreatPort", message_sc_CreatPort_decode, nullptr)
GAME_REGISTER_MESSAGE(1004, "message_sc_exit", message_sc_exit_decode, nullptr)
GAME_REGISTER_MESSAGE(kLoginCollisionPushId, "message_sc_broadcast_LOGIN_COLLISION", decodeLoginCollision,
                      deliverLoginCollision)
GAME_REGISTER_MESSAGE(kKickPlayerPushId, "message_sc_broadcast_kickPlayer", decodeKickPlayer,
                      deliverKickPlayer)

}  // namespace game
