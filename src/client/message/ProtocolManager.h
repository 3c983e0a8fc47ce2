#pragma once
// The wire frame and the dispatcher: the decoder table keyed by reply key, the pending listeners
// keyed by unique id, delivery of replies to their callbacks and the common failure handler.
// `register` is a C++ keyword, so the registration function is `register_`.
//
// A message is decoded whole into a record before anything is delivered: a message that ends
// early is logged with its id and key and dropped, and no listener, mask or store sees it. Bytes
// left after the fields the decoder knows (a newer server's added fields) are ignored: the message
// is delivered and the extra logged once per key. docs/dispatch.md gives the reasons.

#include "client/message/MsgData.h"
#include "platform/host/ByteBuffer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game {

// A reply or push decoder. `decode` reads the message's fields (for a reply from the result on)
// into a new record and never delivers; the dispatcher checks the buffer afterwards and hands a
// message whose fields were all there to `deliver`. For a reply (id below 30000) a `deliver` left empty
// means ProtocolManager::broadcast; a push names its _callBack handler. A module without
// `decode` is logged and its messages dropped.
struct MessageModule {
    int MsgId = 0;
    const char* name = "";
    std::unique_ptr<MsgData> (*decode)(host::ByteBuffer& buffer) = nullptr;
    void (*deliver)(int uniqueId, const MsgData& data) = nullptr;
};

// Every decoder of the program, filled by static registrars (GAME_REGISTER_MESSAGE) before main;
// each context copies it into its own table when the framework loads (loadModules).
std::vector<MessageModule>& messageRegistry();

struct MessageRegistrar {
    explicit MessageRegistrar(const MessageModule& module) { messageRegistry().push_back(module); }
};

// A request module (`message_cs_x`): keeps the built buffer until send takes it. One per
// context: `engine::Context::current().get<message_cs_x>()`.
struct RequestModule {
    int MsgId = 0;
    const char* name = "";
    int commandType = 0;  // of the request being built, set by beginRequest
    std::shared_ptr<host::ByteBuffer> buffer;

    // Registers the listener under the unique id (answered under MsgId + commandType) and hands
    // the buffer to the network manager, then drops it. Without a built buffer it logs and sends
    // nothing.
    void send(int uniqueId, MsgCallback successCallBack = {}, MsgCallback failedCallBack = {});
};

// What an encoder returns: its module and the unique id it took.
struct BuiltRequest {
    RequestModule* module = nullptr;
    int uniqueId = 0;
    explicit operator bool() const { return module != nullptr; }
    void send(MsgCallback successCallBack = {}, MsgCallback failedCallBack = {}) const {
        if (module) module->send(uniqueId, std::move(successCallBack), std::move(failedCallBack));
    }
};

// Starts a request on its module: a new buffer with the header (block id twice, a new unique id,
// the command type as 16 bits, or 8 bits for the chat block 7200). Returns the buffer to write
// the fields into; `uniqueId` receives the id taken. A request built but not yet sent on the same
// module is replaced (logged).
host::ByteBuffer& beginRequest(RequestModule& module, int commandType, int& uniqueId);
// A request with no field beyond its command type, logged as {"type": commandType} when message
// logging is on.
BuiltRequest buildCommandRequest(RequestModule& module, int commandType);

struct PendingListener {
    int uniqueId = 0;
    MsgCallback successCallBack;
    MsgCallback failedCallBack;  // empty: the common failure handler
    int replyKey = 0;            // the key the request is answered under (block + command type)
};

struct p_player_bytesWriteFore;

// Reads the player record of a successful login, reconnect or role-creation reply. The program's
// reader is the store's (installed by client/gameData/playerRecord.cpp, which checks the record
// against the tables); each context starts with it and may replace its own (tests).
using PlayerRecordReader = std::shared_ptr<const p_player_bytesWriteFore> (*)(host::ByteBuffer& buffer);
PlayerRecordReader& defaultPlayerRecordReader();

// The dispatcher's state, one per client context.
struct ProtocolState {
    int uniqueId = 0;
    std::map<int, PendingListener> communiCallBack;
    // The node of the listener answered last, kept for the next request: a request and its reply
    // then allocate no listener node.
    std::map<int, PendingListener>::node_type spareListener;
    std::map<int, MessageModule> protocol;
    bool loaded = false;
    std::set<int> extraBytesLogged;  // keys whose extra bytes were logged once already
    PlayerRecordReader readPlayerRecord = defaultPlayerRecordReader();
};

// The login (1001) and reconnect (1005) replies, read by the dispatcher itself. `reason` and
// `time` (end of the ban, epoch seconds) come with result 118; `player_bytesWriteFore` (the
// player snapshot, client/message/records/playerRecord.h) with result 0. Read and logged by hand:
// which fields follow depends on the result.
struct LoginReply : MsgData {
    std::string reason;
    std::int32_t time = 0;
    std::shared_ptr<const p_player_bytesWriteFore> player_bytesWriteFore;
    bool visitFields(FieldVisitor& v) const override;
};

// The chat-send reply (7201): `reason` and `time` (end of the mute, epoch seconds) with result 34.
// Read and logged by hand: the fields follow only that result.
struct ChatSendReply : MsgData {
    std::string reason;
    std::int32_t time = 0;
    static void readWire(host::ByteBuffer& buffer, ChatSendReply& reply);
    bool visitFields(FieldVisitor& v) const override;
};

namespace ProtocolManager {
inline constexpr int kLoginKey = 1001;
inline constexpr int kReconnectKey = 1005;
inline constexpr int kChatSendKey = 7201;
inline constexpr int kFirstPushId = 30000;
// The result a pending request fails with when its connection is lost before the reply: outside
// the 16 bits a server's result has, so no reply can carry it.
inline constexpr int kResultConnectionLost = 0x10000;

// Dispatches one incoming message; the buffer is positioned at its first field. Never throws.
void recieve(host::ByteBuffer& buffer);
// A later registration of the same key replaces the earlier one.
void register_(int key, const MessageModule& module);
// The next unique id: the counter plus 1 (the first is 1).
int getUniqueId();
// Replaces a listener of the same id. replyKey 0 accepts a reply under any key.
void addListener(int uniqueId, MsgCallback successCallBack, MsgCallback failedCallBack, int replyKey = 0);
void broadcast(int uniqueId, const MsgData& data);
void failedFuncCommon(const MsgData& data);
// Drops every pending listener and sets the counter back to 0; the once-per-key logs of extra
// bytes start again.
void clearCommuniCallBack();
// The connection is gone, so no pending request will be answered: every listener is taken out,
// counted off the wait mask and its failure path runs with kResultConnectionLost (the common
// failure handler shows nothing for it: the connection's own popup tells the player).
void failPending();
// Copies the program's decoders into this context's table (once; the dispatcher and register_
// also do it on first use, so a fresh context always has every decoder).
void loadModules();
ProtocolState& state();
}  // namespace ProtocolManager

namespace protocolMgr = ProtocolManager;

}  // namespace game

#define GAME_MSG_CONCAT2(a, b) a##b
#define GAME_MSG_CONCAT(a, b) GAME_MSG_CONCAT2(a, b)
// Registers a decoder module from a static initialiser.
#define GAME_REGISTER_MESSAGE(...)                                            \
    static const ::game::MessageRegistrar GAME_MSG_CONCAT(kMessageRegistrar_, \
                                                          __LINE__){::game::MessageModule{__VA_ARGS__}};
