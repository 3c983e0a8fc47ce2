#include "client/common/sharedQuery.h"

#include "client/common/sendMsg.h"

#include <utility>

namespace game {

bool SharedQuery::pending() const {
    if (uniqueId_ == 0 || !waiting_) return false;
    // The reply takes the listener out before its callbacks run; a clearing takes it out too.
    // An id handed out again after a clearing answers under another key.
    const auto& listeners = ProtocolManager::state().communiCallBack;
    const auto it = listeners.find(uniqueId_);
    return it != listeners.end() && it->second.replyKey == replyKey_;
}

bool SharedQuery::ask(const std::function<BuiltRequest()>& build, MsgCallback onReply) {
    if (pending()) {
        if (onReply) waiting_->push_back(std::move(onReply));
        return false;
    }
    auto waiting = std::make_shared<std::vector<MsgCallback>>();
    if (onReply) waiting->push_back(std::move(onReply));
    const int id = gameTools::sendMsg(
        build(),
        [waiting](const MsgData& data) {
            const std::vector<MsgCallback> calls = std::move(*waiting);
            waiting->clear();
            for (const MsgCallback& call : calls) call(data);
        },
        [waiting](const MsgData& data) {
            waiting->clear();
            ProtocolManager::failedFuncCommon(data);
        });
    if (id == 0) return false;
    const auto& listeners = ProtocolManager::state().communiCallBack;
    const auto it = listeners.find(id);
    if (it == listeners.end()) return true;  // answered at once: nothing is pending
    uniqueId_ = id;
    replyKey_ = it->second.replyKey;
    waiting_ = std::move(waiting);
    return true;
}

}  // namespace game
