/*
 * Builds and sends requests, decodes incoming messages and hands each reply to the callbacks
 * waiting under its unique id. beginRequest writes the header into the module's buffer, the caller
 * adds its fields, and send registers the listener before the bytes go out. On the way back
 * recieve reads the header, finds the decoder by id plus command type, and passes the decoded
 * message to the module's own handler or to broadcast. The decoder table, the pending listeners
 * and the id counter live in the ProtocolState of the current engine context.
 */
#include "client/message/ProtocolManager.h"
#include "client/message/Request.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/common/eventManager.h"
#include "client/common/hooks.h"
#include "client/message/records/playerRecord.h"
#include "platform/engine/Context.h"
#include "platform/host/CNetworkManager.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace game {

// A local static is built on first use, so modules may register during static initialization in
// whatever order their files come. loadModules copies the list once; a module added to it later is
// not picked up and has to go through register_.
std::vector<MessageModule>& messageRegistry() {
    static std::vector<MessageModule> registry;
    return registry;
}

namespace {

constexpr int kChatBlock = 7200;
constexpr int kResultBanned = 118;
constexpr int kResultMuted = 34;
constexpr int kResultNoRole = 11;
constexpr int kResultLoginRefused = 7;
constexpr int kResultBookLevelUpFail = 110;

// The player record of a successful login or reconnect. Without a reader the message cannot be
// read to its end, so it is dropped like any message that does not parse.
bool readPlayer(host::ByteBuffer& buffer, LoginReply& reply) {
    const PlayerRecordReader reader = ProtocolManager::state().readPlayerRecord;
    if (!reader) {
        gameTools::logError("no reader for the player record of a login or reconnect reply");
        // The failure mark is what makes recieve drop the message, so readLoginReply and
        // readReconnectReply can ignore the return value.
        buffer.markFailed();
        return false;
    }
    reply.player_bytesWriteFore = reader(buffer);
    return true;
}

// The reason comes before the time on the wire, so the two reads cannot be swapped. The banned
// login and the muted chat reply share this layout.
void readBan(host::ByteBuffer& buffer, std::string& reason, std::int32_t& time) {
    reason = buffer.ReadUTF();
    time = buffer.ReadInt();
}

std::unique_ptr<MsgData> readLoginReply(host::ByteBuffer& buffer) {
    auto reply = std::make_unique<LoginReply>();
    reply->result = buffer.ReadShort();
    // The result decides which fields follow: a ban has its reason and time, success has the
    // player record, and for the others nothing more is read.
    switch (reply->result) {
        case kResultBanned:
            readBan(buffer, reply->reason, reply->time);
            break;
        case kResultNoRole:
        case kResultLoginRefused:
            break;
        case 0:
            readPlayer(buffer, *reply);
            break;
        default:
            // Delivered with the result alone, like 7: the request is answered and the wait ends.
            gameTools::logError("未处理的错误码: " + std::to_string(reply->result));
            break;
    }
    return reply;
}

// Reads like the login reply, except that an unknown result is passed on without a log line.
std::unique_ptr<MsgData> readReconnectReply(host::ByteBuffer& buffer) {
    auto reply = std::make_unique<LoginReply>();
    reply->result = buffer.ReadShort();
    if (reply->result == kResultBanned) {
        readBan(buffer, reply->reason, reply->time);
    } else if (reply->result == 0) {
        readPlayer(buffer, *reply);
    }
    return reply;
}

// The three replies the dispatcher reads itself; bound after the registry so they always win.
constexpr MessageModule kOwnReaders[] = {
    {ProtocolManager::kLoginKey, "message_sc_login", readLoginReply, nullptr},
    {ProtocolManager::kReconnectKey, "message_sc_reconnect", readReconnectReply, nullptr},
    {ProtocolManager::kChatSendKey, "message_sc_chat_send", wire::decode<ChatSendReply>, nullptr},
};

std::string describe(int id, int commandType, int key) {
    return "id " + std::to_string(id) + " itype " + std::to_string(commandType) + " key " +
           std::to_string(key);
}

// Lets register_ and recieve work before loadModules has been called explicitly.
void ensureLoaded(ProtocolState& st) {
    if (!st.loaded) ProtocolManager::loadModules();
}

}  // namespace

// Null until a reader is assigned through the returned reference.
PlayerRecordReader& defaultPlayerRecordReader() {
    static PlayerRecordReader reader = nullptr;
    return reader;
}

// Reason and time are read only for the muted result; a reply with another result ends after the
// result as far as this reader is concerned.
void ChatSendReply::readWire(host::ByteBuffer& buffer, ChatSendReply& reply) {
    reply.result = buffer.ReadShort();
    if (reply.result == kResultMuted) readBan(buffer, reply.reason, reply.time);
}

// Shows the fields under the same condition as they were read, so a ban time that never arrived
// does not appear as 0. The player record is shown only when a reader delivered one.
bool LoginReply::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == kResultBanned) {
        v("reason", reason);
        v("time", time);
    }
    if (player_bytesWriteFore) v("player_bytesWriteFore", *player_bytesWriteFore);
    return true;
}

bool ChatSendReply::visitFields(FieldVisitor& v) const {
    v("result", result);
    if (result == kResultMuted) {
        v("reason", reason);
        v("time", time);
    }
    return true;
}

// ---- requests -------------------------------------------------------------------------------

host::ByteBuffer& beginRequest(RequestModule& module, int commandType, int& uniqueId) {
    // A module holds one unsent request at a time. A buffer still here means that send was not
    // called for the last one, whose bytes are replaced below.
    if (module.buffer) {
        gameTools::logWarning(std::string("request ") + module.name +
                              " built again before it was sent; the earlier one is dropped");
    }
    module.buffer = host::ByteBuffer::New();
    module.commandType = commandType;
    uniqueId = ProtocolManager::getUniqueId();
    host::ByteBuffer& buffer = *module.buffer;
    // The header is the id twice, the unique id and the command type, and the caller's fields
    // follow it. The order is the wire format. The id has to fit 16 bits, as the cast would cut
    // off the rest.
    buffer.WriteShort(static_cast<std::int16_t>(module.MsgId));
    buffer.WriteShort(static_cast<std::int16_t>(module.MsgId));
    buffer.WriteInt(uniqueId);
    // This block carries its command type in one byte instead of two, so its command types have to
    // stay within 127.
    if (module.MsgId == kChatBlock) {
        buffer.WriteByte(static_cast<std::int8_t>(commandType));
    } else {
        buffer.WriteShort(static_cast<std::int16_t>(commandType));
    }
    return buffer;
}

namespace {
// A request's command type, then its fields at the same level.
struct RequestParams : MsgRecord {
    int type = 0;
    // Borrowed, not owned: it has to outlive only the log call. Null for a request without fields.
    const MsgRecord* fields = nullptr;
    bool visitFields(FieldVisitor& v) const override {
        v("type", type);
        // Visiting with the same visitor puts the fields beside "type" instead of in a nested
        // record. The return value is ignored, so a record that only has toJson adds nothing here.
        if (fields) fields->visitFields(v);
        return true;
    }
};
}  // namespace

void logRequest(int uniqueId, int commandType, const MsgRecord& fields) {
    if (!gameDef->MsgLogEnable) return;
    RequestParams params;
    params.type = commandType;
    params.fields = &fields;
    gameTools::printMsg(uniqueId, params);
}

// For requests that consist of the header alone. The bytes stay in the module's buffer until send
// is called with the unique id returned here.
BuiltRequest buildCommandRequest(RequestModule& module, int commandType) {
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId);
    if (gameDef->MsgLogEnable) {
        RequestParams params;
        params.type = commandType;
        gameTools::printMsg(uniqueId, params);
    }
    return BuiltRequest{&module, uniqueId};
}

void RequestModule::send(int uniqueId, MsgCallback successCallBack, MsgCallback failedCallBack) {
    if (!buffer) {
        gameTools::logError(std::string("request ") + name + " sent without being built; nothing sent");
        return;
    }
    // Registered before sending, so that the reply finds its listener however soon it comes. The
    // last argument is the key the reply must arrive under, the same sum recieve forms: command
    // type 1 of block 7200 gives 7201.
    ProtocolManager::addListener(uniqueId, std::move(successCallBack), std::move(failedCallBack),
                                 MsgId + commandType);
    // The module is emptied before the network call, so it can build its next request at once,
    // while taken keeps these bytes alive until the call returns.
    const std::shared_ptr<host::ByteBuffer> taken = std::move(buffer);
    buffer.reset();
    host::NetworkMgr->SendMessage(*taken);
}

// ---- dispatcher -----------------------------------------------------------------------------

namespace ProtocolManager {

// One state for each engine context, so the functions here work on whichever context is current.
ProtocolState& state() {
    return engine::Context::current().get<ProtocolState>();
}

void loadModules() {
    ProtocolState& st = state();
    if (st.loaded) return;
    st.loaded = true;
    for (const MessageModule& module : messageRegistry()) {
        // MsgId of a MessageModule is the full key, id plus command type, while that of a
        // RequestModule is the id alone. For a duplicate key the later module replaces the earlier
        // one.
        auto [it, inserted] = st.protocol.insert_or_assign(module.MsgId, module);
        (void)it;
        if (!inserted) {
            gameTools::logWarning("two message modules register key " + std::to_string(module.MsgId) +
                                  "; the one loaded last, " + module.name + ", is used");
        }
    }
    for (const MessageModule& own : kOwnReaders) st.protocol.insert_or_assign(own.MsgId, own);
}

void register_(int key, const MessageModule& module) {
    ProtocolState& st = state();
    // The registry is loaded first; loaded afterwards, it could overwrite the module registered
    // here.
    ensureLoaded(st);
    st.protocol.insert_or_assign(key, module);
}

int getUniqueId() {
    ProtocolState& st = state();
    // Runs from 1 to INT_MAX and then starts again at 1, which avoids signed overflow. 0 is never
    // handed out; it is the id pushes are delivered with.
    st.uniqueId = st.uniqueId == INT_MAX ? 1 : st.uniqueId + 1;
    return st.uniqueId;
}

void addListener(int uniqueId, MsgCallback successCallBack, MsgCallback failedCallBack, int replyKey) {
    ProtocolState& st = state();
    auto it = st.communiCallBack.find(uniqueId);
    // An id that is already pending keeps its entry, and the new callbacks replace the old ones
    // without calling them.
    if (it == st.communiCallBack.end()) {
        if (st.spareListener) {
            // Reuses the map node broadcast set aside, which saves an allocation for each request.
            // The key can be changed only while the node is outside the map, and the insertion
            // leaves the spare empty.
            st.spareListener.key() = uniqueId;
            it = st.communiCallBack.insert(std::move(st.spareListener)).position;
        } else {
            it = st.communiCallBack.try_emplace(uniqueId).first;
        }
    }
    PendingListener& listener = it->second;
    listener.uniqueId = uniqueId;
    listener.successCallBack = std::move(successCallBack);
    listener.failedCallBack = std::move(failedCallBack);
    listener.replyKey = replyKey;
}

// The state of one session with a server: the pending listeners and their spare node, the
// counter, and which keys' extra bytes were logged.
void clearCommuniCallBack() {
    ProtocolState& st = state();
    // The callbacks are dropped without being called; failPending is the way to end waiting
    // requests with an answer.
    st.communiCallBack.clear();
    st.spareListener = {};
    st.uniqueId = 0;
    // The next connection may be to another server, whose added fields deserve their own line.
    st.extraBytesLogged.clear();
}

void failPending() {
    ProtocolState& st = state();
    // Taken out first: a failure callback may send again, and its listener belongs to the table.
    std::map<int, PendingListener> pending;
    // The table is empty from here on, so requests sent by the callbacks below are not failed in
    // this round.
    pending.swap(st.communiCallBack);
    for (auto& [uniqueId, listener] : pending) {
        MsgData lost;
        lost.result = kResultConnectionLost;
        lost.replyKey = listener.replyKey;
        gameTools::closeConnnecting(uniqueId);
        // Each request has its own guard, so that one throwing callback does not keep the
        // remaining ones from being told.
        try {
            if (listener.failedCallBack)
                listener.failedCallBack(lost);
            else
                failedFuncCommon(lost);
        } catch (const std::exception& e) {
            gameTools::logError("the failure path of request " + std::to_string(uniqueId) +
                                " failed: " + e.what());
        } catch (...) {
            gameTools::logError("the failure path of request " + std::to_string(uniqueId) + " failed");
        }
    }
    if (!pending.empty())
        gameTools::logWarning(std::to_string(pending.size()) + " pending request(s) failed: connection lost");
}

void recieve(host::ByteBuffer& buffer) {
    ProtocolState& st = state();
    ensureLoaded(st);

    const int id = buffer.ReadShort();
    int uniqueId = 0;
    // Ids below kFirstPushId are replies and carry a unique id and a reserved field. A push goes
    // straight from id to command type, and uniqueId stays 0.
    if (id < kFirstPushId) {
        uniqueId = buffer.ReadInt();
        buffer.ReadShort();  // reserved
    }
    const int commandType = buffer.ReadShort();
    // One check covers all the header reads above; the values are not used before it.
    if (buffer.failed()) {
        gameTools::logError("message of " + std::to_string(buffer.size()) +
                            " bytes is shorter than its header; dropped");
        return;
    }
    // The key is a plain sum, so two pairs with the same sum share one entry: 7200 with 1 and 7201
    // with 0 both give 7201.
    const int key = id + commandType;

    const auto found = st.protocol.find(key);
    if (found == st.protocol.end()) {
        gameTools::logError("未定义协议：  " + std::to_string(id) +
                            " itype = " + std::to_string(commandType) + " " + std::to_string(key));
        return;
    }
    // A copy: a callback may register another module under this key while we still use it.
    const MessageModule module = found->second;
    if (!module.decode) {
        gameTools::logError("协议 " + std::to_string(id) + " 没有decode函数");
        return;
    }

    // Covers the decoder and also the callbacks, which run inside deliver or broadcast, so an
    // exception from either ends this message only.
    try {
        std::unique_ptr<MsgData> data = module.decode(buffer);
        if (!data || buffer.failed()) {
            gameTools::logError("message " + describe(id, commandType, key) + " (" + module.name +
                                ") ends before its fields do; dropped");
            return;
        }
        // insert is reached only when bytes are left over and succeeds once for each key, which
        // limits the warning to one until clearCommuniCallBack.
        if (buffer.remaining() != 0 && st.extraBytesLogged.insert(key).second) {
            // A newer server may append fields: what this client knows is read and delivered.
            gameTools::logWarning("message " + describe(id, commandType, key) + " (" + module.name +
                                  ") carries " + std::to_string(buffer.remaining()) +
                                  " bytes after its fields; delivered, the extra ignored (logged once)");
        }
        // Set before delivery, because broadcast compares it with the key the pending request
        // expects.
        data->replyKey = key;
        // A module's own handler takes precedence for replies too; broadcast then runs only if
        // that handler calls it.
        if (module.deliver) {
            module.deliver(uniqueId, *data);
        } else if (id < kFirstPushId) {
            broadcast(uniqueId, *data);
        } else {
            gameTools::logError("push " + describe(id, commandType, key) + " (" + module.name +
                                ") has no handler; dropped");
        }
    } catch (const std::exception& e) {
        gameTools::logError("message " + describe(id, commandType, key) + " (" + module.name +
                            ") failed: " + e.what());
    } catch (...) {
        gameTools::logError("message " + describe(id, commandType, key) + " (" + module.name + ") failed");
    }
}

void broadcast(int uniqueId, const MsgData& data) {
    ProtocolState& st = state();
    {
        // A reply under another key than the pending request's is not its answer: a reply to a
        // request from before the last clearing whose id was handed out again. It must neither
        // end the new request nor count it off the wait mask.
        const auto it = st.communiCallBack.find(uniqueId);
        // A key of 0 on either side, as in a record built locally, skips the comparison.
        if (it != st.communiCallBack.end() && data.replyKey != 0 && it->second.replyKey != 0 &&
            it->second.replyKey != data.replyKey) {
            gameTools::logError("reply under key " + std::to_string(data.replyKey) + " for unique id " +
                                std::to_string(uniqueId) + " does not answer the pending request (key " +
                                std::to_string(it->second.replyKey) + "); dropped");
            return;
        }
    }

    if (gameDef->MsgLogEnable) gameTools::printMsg(uniqueId, data);
    // Done before the lookup, so it also happens for a reply that has no listener.
    gameTools::closeConnnecting(uniqueId);

    // Taken out before the callbacks run: a callback that clears the table and sends again may
    // reuse this id, and removing "ours" afterwards would remove the new request's listener.
    const auto it = st.communiCallBack.find(uniqueId);
    if (it == st.communiCallBack.end()) return;
    auto node = st.communiCallBack.extract(it);
    // The callbacks are moved into a local, so they stay alive while they run even if one of them
    // clears the table.
    const PendingListener listener = std::move(node.mapped());
    node.mapped() = PendingListener{};  // nothing the callbacks captured stays alive in the spare
    st.spareListener = std::move(node);

    if (data.result == 0) {
        if (listener.successCallBack) listener.successCallBack(data);
    } else if (listener.failedCallBack) {
        listener.failedCallBack(data);
    } else {
        failedFuncCommon(data);
    }

    // Runs after the callbacks, when they have already applied the reply. It is not reached for a
    // reply without a listener or when a callback throws.
    callHook(frameworkHooks->checkActivable);
}

void failedFuncCommon(const MsgData& data) {
    // This result is announced as an event only: no popup, and the two effect switches below stay
    // as they are.
    if (data.result == kResultBookLevelUpFail) {
        eventMgr->broadcastEvent(EventType::Menke_LevelUpBookFail);
        return;
    }
    // Both switches are turned on before the connection check, so a lost connection sets them as
    // well.
    gameDef->IsPlayItemGetEffect = true;
    gameDef->IsPlayPowerEffect = true;
    if (data.result == kResultConnectionLost) return;  // the connection's popup says it already

    if (const std::optional<std::string_view> desc = dataConfigMgr::getErrorCodeDesc(data.result)) {
        alert(std::string(*desc));
    } else {
        // Without a configured description the popup shows a general text followed by the number
        // of the result.
        alert(lang(30019) + std::to_string(data.result));
    }
}

}  // namespace ProtocolManager

}  // namespace game
