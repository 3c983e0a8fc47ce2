#pragma once
// The login cycle on the game server: the account check (1000), the login (1001), role creation
// (1002), the exit (1004) and the reconnect (1005), with their reply records, and the two pushes
// of the cycle, the login collision (30002) and the kick notice (30049). The heartbeat (1003) is
// message_heart.h. Every request here has command type 0, so each reply's key is its block id.
//
// The login and reconnect replies are read by the dispatcher itself (LoginReply in
// ProtocolManager.h); the other replies are registered here. Tokens are written to the message
// log by name only: the log records name them sdkToken and gameToken, and role creation logs its
// userName (the game token) under the name gameToken.

#include "client/message/MsgData.h"
#include "client/message/ProtocolManager.h"
#include "client/message/Wire.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct p_player_bytesWriteFore;

// ---- shared login state -----------------------------------------------------------------------

// The current channel login. The token is absent after a publisher logout clears it, and the
// empty text on the own channel (which counts as present).
struct ChannelLoginInfo {
    std::string channel_user_id;
    std::optional<std::string> channel_user_token;
    std::string channel_code;
    std::string sub_channel_code;
};

// One server of the server-list reply; every field is a text as the service sends it.
struct ServerRecord {
    std::string id;
    std::string sort;
    std::string name;
    std::string address;
    std::string online;
    std::string recommend;
    std::string showState;
};

// The account a publisher SDK handed over last (uid and token).
struct SdkUserInfo {
    std::string uid;
    std::string token;
};

// What the login road keeps for the whole run: the channel login, the offered servers, the
// server logged in to and what the account check returned besides the game token (which lives on
// the store as gameDataManager.gameToken).
struct LoginGlobals {
    std::optional<ChannelLoginInfo> channelLoginInfo;
    std::map<std::string, ServerRecord> t_serverList;
    std::optional<ServerRecord> selectedServer;
    std::string loggedInServerDisplayName;
    std::optional<std::string> extraParameter;
    std::optional<SdkUserInfo> sdkUserInfo;
};
inline constexpr engine::Singleton<LoginGlobals> loginGlobals{};

// ---- requests ---------------------------------------------------------------------------------

struct LoginRequestModules {
    RequestModule message_cs_cerify{1000, "message_cs_cerify", 0, {}};
    RequestModule message_cs_login{1001, "message_cs_login", 0, {}};
    RequestModule message_cs_CreatPort{1002, "message_cs_CreatPort", 0, {}};
    RequestModule message_cs_exit{1004, "message_cs_exit", 0, {}};
    RequestModule message_cs_reconnect{1005, "message_cs_reconnect", 0, {}};
};
inline constexpr engine::Singleton<LoginRequestModules> loginRequests{};

// The twelve fields of the account check and of the reconnect, in wire order.
struct CerifyFields : MsgRecord {
    std::int32_t serverId = 0;
    std::string sdkId;
    std::string sdkToken;
    std::string channelCode;
    std::string sub_channel_code;
    std::string device_type_id;
    std::string device_guid;
    std::string bundleId;
    std::string version;
    std::int32_t gameid = 0;
    std::string chargePlatform;
    std::int32_t serverSortId = 0;
    GAME_FIELDS(CerifyFields, serverId, sdkId, sdkToken, channelCode, sub_channel_code, device_type_id,
                device_guid, bundleId, version, gameid, chargePlatform, serverSortId)
};

// The field of the login.
struct cs_login_fields : MsgRecord {
    std::string gameToken;
    GAME_FIELDS(cs_login_fields, gameToken)
};

// The fields of role creation. userName carries the game token under a name the log does not
// know as secret, so it is logged as gameToken (by name only).
struct cs_CreatPort_fields : MsgRecord {
    std::string userName;
    std::string playerName;
    std::int8_t sex = 0;
    std::string head;
    GAME_FIELDS(cs_CreatPort_fields, (userName, wire::Auto, "gameToken"), playerName, sex, head)
};

// The first three dot-separated parts of a version, joined by "." ("2.5.13.907" gives "2.5.13");
// a version of fewer parts is kept whole.
std::string versionFirstThree(std::string_view version);
// A server-list number text ("7") as a 32-bit number; a text that is not one gives 0, logged
// with `what`.
std::int32_t serverNumber(std::string_view text, std::string_view what);
// The account-check fields for a channel login on a server: the server's id and sort, the
// channel's four texts (an absent token is sent as the empty text), the device from CGameUtil and
// the bundle, version, game id and recharge channel from the app metadata.
CerifyFields makeCerifyFields(const ChannelLoginInfo& login, const ServerRecord& server);

// Block 1000, the account check.
BuiltRequest cs_cerify(int type, const CerifyFields& fields);
// Block 1001, the login with the game token of the account check.
BuiltRequest cs_login(int type, std::string_view gameToken);
// Block 1002, role creation: the game token as userName, the name, sex (1 male, 2 female) and
// the portrait's icon name.
BuiltRequest cs_CreatPort(int type, std::string_view userName, std::string_view playerName, std::int8_t sex,
                          std::string_view head);
// Block 1004, the exit; no fields.
BuiltRequest cs_exit(int type);
// Block 1005, the reconnect: the same fields as the account check.
BuiltRequest cs_reconnect(int type, const CerifyFields& fields);

// ---- replies ----------------------------------------------------------------------------------

// Reply 1000: the game token and the extra parameter, when the result is 0.
struct sc_cerify : MsgData {
    std::string gameToken;
    std::string extraParameter;
    GAME_REPLY_FIELDS(sc_cerify, gameToken, extraParameter)
};

// Reply 1002: the new role's record, when the result is 0. Read by hand: the record comes through
// the dispatcher's player-record reader.
struct sc_CreatPort : MsgData {
    std::shared_ptr<const p_player_bytesWriteFore> player_bytesWriteFore;
    bool visitFields(FieldVisitor& v) const override;
};

// Reply 1004: the result only.
struct sc_exit : MsgData {
    GAME_REPLY_FIELDS(sc_exit)
};

std::unique_ptr<MsgData> message_sc_CreatPort_decode(host::ByteBuffer& buffer);

// ---- pushes -----------------------------------------------------------------------------------

struct sc_broadcast_LOGIN_COLLISION : MsgData {
    GAME_FIELDS(sc_broadcast_LOGIN_COLLISION)
};
struct sc_broadcast_kickPlayer : MsgData {
    std::int8_t closeType = 0;
    std::string reasonText;
    GAME_FIELDS(sc_broadcast_kickPlayer, closeType, reasonText)
};

inline constexpr int kLoginCollisionPushId = 30002;
inline constexpr int kKickPlayerPushId = 30049;

// 30002 is handled by the store (client/gameData/login/loginPushes.h).
// 30049: only logged.
void message_sc_broadcast_kickPlayer_callBack(const sc_broadcast_kickPlayer& data);

}  // namespace game
