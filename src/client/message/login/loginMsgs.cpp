/*
 * Builds the requests of the login cycle and decodes its replies. makeCerifyFields gathers the
 * account-check fields from the channel login, the chosen server and the device, and the same
 * record serves both the check and the reconnect. The game token returned by the check then goes
 * into cs_login, or into cs_CreatPort as userName. Most replies decode by their field lists, while
 * role creation is read by hand because its record needs a reader held by the protocol manager.
 */
#include "client/message/login/loginMsgs.h"

#include "client/common/gameTools.h"
#include "client/message/Request.h"
#include "client/message/records/playerRecord.h"
#include "platform/host/CGameUtil.h"

#include <charconv>

namespace game {

namespace {

// The reader is looked up in the protocol manager's state on each call, so it must be installed
// before a successful role-creation reply arrives. Without one the record cannot be read: the
// buffer is marked failed and null comes back.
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
        // Steps past the dot just found, or the next search would find the same one again.
        ++pos;
    }
    return std::string(version);
}

std::int32_t serverNumber(std::string_view text, std::string_view what) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "7a" stops at the "a" and is refused, as are "", " 7",
    // "+7" and values beyond 32 bits. "-7" passes, since a sign range is not checked.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        gameTools::logError(std::string(what) + " \"" + std::string(text) + "\" is not a number; 0 is sent");
        return 0;
    }
    return value;
}

CerifyFields makeCerifyFields(const ChannelLoginInfo& login, const ServerRecord& server) {
    host::CGameUtil& util = host::gameUtil.get();
    CerifyFields f;
    // Server id, game id and sort arrive as texts but travel as numbers. A bad one becomes 0 and
    // the request is still built, so the log is the only local sign of it.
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
    return buildRequest(loginRequests->message_cs_cerify, type, fields);
}

BuiltRequest cs_reconnect(int type, const CerifyFields& fields) {
    return buildRequest(loginRequests->message_cs_reconnect, type, fields);
}

BuiltRequest cs_login(int type, std::string_view gameToken) {
    cs_login_fields fields;
    fields.gameToken = std::string(gameToken);
    return buildRequest(loginRequests->message_cs_login, type, fields);
}

BuiltRequest cs_CreatPort(int type, std::string_view userName, std::string_view playerName, std::int8_t sex,
                          std::string_view head) {
    cs_CreatPort_fields fields;
    fields.userName = std::string(userName);
    fields.playerName = std::string(playerName);
    fields.sex = sex;
    fields.head = std::string(head);
    return buildRequest(loginRequests->message_cs_CreatPort, type, fields);
}

BuiltRequest cs_exit(int type) {
    return buildCommandRequest(loginRequests->message_cs_exit, type);
}

// ---- replies ----------------------------------------------------------------------------------

bool sc_CreatPort::visitFields(FieldVisitor& v) const {
    // The result comes first, as on the wire. The record is shown only when present, so a refused
    // creation lists its result alone.
    v("result", result);
    if (player_bytesWriteFore) v("player_bytesWriteFore", *player_bytesWriteFore);
    return true;
}

std::unique_ptr<MsgData> message_sc_CreatPort_decode(host::ByteBuffer& buffer) {
    auto reply = std::make_unique<sc_CreatPort>();
    reply->result = buffer.ReadShort();
    // A refusal carries no record, so reading stops here and the pointer stays null. Users of the
    // reply must test the result or the pointer first.
    if (reply->result != 0) return reply;
    reply->player_bytesWriteFore = readPlayer(buffer);
    return reply;
}

// ---- pushes -----------------------------------------------------------------------------------

namespace {

// Adapts the general handler signature to the typed callback; data of another type is ignored.
void deliverKickPlayer(int, const MsgData& data) {
    if (const auto* push = msgAs<sc_broadcast_kickPlayer>(data))
        message_sc_broadcast_kickPlayer_callBack(*push);
}

}  // namespace

void message_sc_broadcast_kickPlayer_callBack(const sc_broadcast_kickPlayer& data) {
    gameTools::logInfo(gameTools::pushMsgLabel(kKickPlayerPushId) + " closeType " +
                       std::to_string(data.closeType) + " reasonText " + data.reasonText);
}

// The three replies are registered with a decoder and no handler, while the kick push has one that
// passes it on.
GAME_REGISTER_MESSAGE(1000, "message_sc_cerify", wire::decode<sc_cerify>, nullptr)
GAME_REGISTER_MESSAGE(1002, "message_sc_CreatPort", message_sc_CreatPort_decode, nullptr)
GAME_REGISTER_MESSAGE(1004, "message_sc_exit", wire::decode<sc_exit>, nullptr)
GAME_REGISTER_MESSAGE(kKickPlayerPushId, "message_sc_broadcast_kickPlayer",
                      wire::decode<sc_broadcast_kickPlayer>, deliverKickPlayer)

}  // namespace game
