#pragma once
// The wire frame and the dispatcher: the decoder table keyed by reply key, the pending listeners
// keyed by unique id, delivery of replies to their callbacks and the common failure handler.
// `register` is a C++ keyword, so the registration function is `register_`.

#include "client/message/MsgData.h"
#include "platform/host/ByteBuffer.h"

#include <map>
#include <memory>
#include <vector>

namespace game {

// A reply or push decoder. `decode` reads the message's fields (for a reply from the result on)
// into a new record and never delivers; the dispatcher checks the buffer afterwards and hands a
// whole, well-formed message to `deliver` (replies: ProtocolManager::broadcast; pushes: their
// _callBack handler). A module without `decode` is logged and its messages dropped.
struct MessageModule {
    int MsgId = 0;
    const char* name = "";
    std::unique_ptr<MsgData> (*decode)(host::ByteBuffer& buffer) = nullptr;
    void (*deliver)(int uniqueId, const MsgData& data) = nullptr;
};

// Every decoder of the program, filled by static registrars (GAME_REGISTER_MESSAGE) before main;
// each context copies it into its own table when the framework loads.
std::vector<MessageModule>& messageRegistry();

struct MessageRegistrar {
    explicit MessageRegistrar(const MessageModule& module) { messageRegistry().push_back(module); }
};

// A request module (`message_cs_x`): keeps the built buffer until send takes it.
struct RequestModule {
    int MsgId = 0;
    const char* name = "";
    int commandType = 0;  // of the request being built, set by beginRequest
    std::shared_ptr<host::ByteBuffer> buffer;

    // Registers the listener under the unique id and hands the buffer to the network manager.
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
// the fields into; `uniqueId` receives the id taken.
host::ByteBuffer& beginRequest(RequestModule& module, int commandType, int& uniqueId);

struct PendingListener {
    int uniqueId = 0;
    MsgCallback successCallBack;
    MsgCallback failedCallBack;
    int replyKey = 0;  // the key the request is answered under (block + command type)
};

// The dispatcher's state, one per client context.
struct ProtocolState {
    int uniqueId = 0;
    std::map<int, PendingListener> communiCallBack;
    std::map<int, MessageModule> protocol;
    bool loaded = false;
};

namespace ProtocolManager {
// Dispatches one incoming message; the buffer is positioned at its first field.
void recieve(host::ByteBuffer& buffer);
void register_(int key, const MessageModule& module);
int getUniqueId();
void addListener(int uniqueId, MsgCallback successCallBack, MsgCallback failedCallBack, int replyKey = 0);
void broadcast(int uniqueId, const MsgData& data);
void failedFuncCommon(const MsgData& data);
void clearCommuniCallBack();
// Copies the program's decoders into this context's table (once).
void loadModules();
ProtocolState& state();
}  // namespace ProtocolManager

namespace protocolMgr = ProtocolManager;

}  // namespace game

#define GAME_MSG_CONCAT2(a, b) a##b
#define GAME_MSG_CONCAT(a, b) GAME_MSG_CONCAT2(a, b)
// Registers a decoder module from a static initialiser.
#define GAME_REGISTER_MESSAGE(...) \
    static const ::game::MessageRegistrar GAME_MSG_CONCAT(kMessageRegistrar_, __LINE__){::game::MessageModule{__VA_ARGS__}};
