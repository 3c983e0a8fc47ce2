/*
 * Fetches older chat of one activity instance a page at a time and merges it into the chat store.
 * The id returned by sendMsg is kept per instance, and an ask counts as pending only while
 * ProtocolManager still holds a listener under that id. showLastLine reads the store first and
 * turns to such a fetch when the list is empty.
 */
#include "client/gameData/chat/activityChatHistory.h"

#include "client/common/sendMsg.h"
#include "client/gameData/chat/chatData.h"
#include "client/message/chat/chatMsgs.h"
#include "platform/engine/Context.h"

#include <map>
#include <string>

namespace game::activityChat {

namespace {

constexpr int kHistoryCommand = 5;
constexpr int kHistoryReplyKey = 7205;

// The unique id of the last ask for each instance.
struct Asks {
    std::map<std::int64_t, int> uniqueIds;
};
constexpr engine::Singleton<Asks> asks{};

}  // namespace

bool historyInFlight(std::int64_t dbId) {
    const auto it = asks->uniqueIds.find(dbId);
    if (it == asks->uniqueIds.end()) return false;
    // Ids stay in `asks` after their answer, so finding one proves nothing by itself. The reply
    // key is compared too, so that a listener of another message under the same id does not count.
    const auto& pending = ProtocolManager::state().communiCallBack;
    const auto listener = pending.find(it->second);
    return listener != pending.end() && listener->second.replyKey == kHistoryReplyKey;
}

bool requestHistory(std::int64_t dbId, std::function<void()> onMerged) {
    if (historyInFlight(dbId)) return false;
    chatData->getActivityChatData(dbId);  // a new instance's list and time are made now
    const auto& times = chatData->chatMsgData.activityChatHistoryTime;
    const auto time = times.find(std::to_string(dbId));
    const std::int64_t oldest = time == times.end() ? chatRules::nowMs() : time->second;
    auto onPage = [dbId, onMerged = std::move(onMerged)](const MsgData& data) {
        const auto* page = msgAs<sc_GET_OFFLINE_MESSAGE>(data);
        if (!page) return;
        chatData->addActivityChatMsgDataListToHead(page->list, dbId);
        if (onMerged) onMerged();
    };
    asks->uniqueIds[dbId] =
        gameTools::sendMsg(cs_GET_INTERSERVICE_OFFLINE_MESSAGE(kHistoryCommand, dbId, oldest),
                           std::move(onPage), [](const MsgData&) {});
    return true;
}

void showLastLine(std::int64_t dbId, const std::function<void(const std::string&)>& show) {
    const ChatList& held = chatData->getActivityChatData(dbId);
    if (!held.empty()) {
        show(held.back().text);
        return;
    }
    requestHistory(dbId, [dbId, show] {
        // Looked up again instead of capturing `held`: a login between ask and answer replaces the
        // table and would leave that reference dangling.
        const ChatList& merged = chatData->getActivityChatData(dbId);
        if (!merged.empty()) show(merged.back().text);
    });
}

}  // namespace game::activityChat
