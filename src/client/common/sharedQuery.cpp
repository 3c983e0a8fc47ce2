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

bool SharedQuery::ask(const std::function<BuiltRequest()>& build, MsgCallback onReply,
                      MsgCallback onRefusal) {
    if (pending()) {
        if (onReply || onRefusal) waiting_->push_back({std::move(onReply), std::move(onRefusal)});
        return false;
    }
    auto waiting = std::make_shared<std::vector<Waiter>>();
    if (onReply || onRefusal) waiting->push_back({std::move(onReply), std::move(onRefusal)});
    const int id = gameTools::sendMsg(
        build(),
        [waiting](const MsgData& data) {
            const std::vector<Waiter> calls = std::move(*waiting);
            waiting->clear();
            for (const Waiter& call : calls)
                if (call.onReply) call.onReply(data);
        },
        [waiting](const MsgData& data) {
            const std::vector<Waiter> calls = std::move(*waiting);
            waiting->clear();
            for (const Waiter& call : calls)
                if (call.onRefusal) call.onRefusal(data);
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
