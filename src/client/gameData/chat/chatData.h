#pragma once
// The chat store: one list per channel of what arrived since login, the marks from which older
// history is asked for, and the red-packet entries announced on chat. Lists stay oldest first:
// history pages go to the head, pushed messages to the end; nothing sorts or trims them. The
// table is replaced at every login; the sequence counter runs for the whole run. One object per
// context (chatData).

#include "client/message/chat/chatMsgs.h"
#include "platform/engine/Context.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One red packet announced on chat (the red-packet store's entry).
struct HongBaoEntry {
    std::int64_t id = 0;  // the packet's id (the notice's activityDbId)
    std::int64_t sendTime = 0;
    int state = 0;  // 1 once claimed
    std::int64_t getNum = 0;
    std::int32_t titleId = 0;
};

struct ShieldPlayer {
    std::string id;
    std::string name;
};

using ChatList = std::vector<p_chatMessage>;

struct ChatMsgData {
    ChatList benfuChatData;
    std::optional<ChatList> lianmengChatData;  // absent until first asked for
    ChatList kuafuChatData;
    std::optional<ChatList> zoumadengChatData;  // absent until first asked for
    ChatList systemMsgData;
    ChatList dwZhengDuoData;
    std::map<std::string, ChatList> activityChatData;  // by activity DB id in decimal
    // Send times in milliseconds of the oldest message seen; absent until set.
    std::optional<std::int64_t> benfuHistoryTime;
    std::optional<std::int64_t> lianmengHistoryTime;
    std::optional<std::int64_t> kuaFuHistoryTime;
    std::optional<std::int64_t> diwangzhengduoHistoryTime;
    std::map<std::string, std::int64_t> activityChatHistoryTime;
    std::vector<ShieldPlayer> shieldPlayerData;
    std::vector<std::string> rubbishChat;
    bool kufuisopen = false;
    std::vector<HongBaoEntry> hongbaoData;
};

class ChatData {
public:
    ChatMsgData chatMsgData;

    // A new table: empty own-server, cross-server, system and camp war lists; the alliance and
    // marquee lists and every mark absent.
    void initChatMsgData();
    // The next sequence number: 1, 2, ... for the whole run.
    std::int64_t getChatGID() { return ++chatGID_; }
    // Merges one history page: walked from its last message to its first, each takes the next
    // sequence number and goes to the head of its channel's list.
    void addChatMsgDataListToHead(const std::vector<p_chatMessage>& list);
    // Lower a mark to the given send time (or set it when absent).
    void refreshBenfuHistoryTime(std::int64_t sendTime);
    void refreshLianmengHistoryTime(std::int64_t sendTime);
    void refreshKuaFuHistoryTime(std::int64_t sendTime);
    void refreshDWzhengduoHistoryTime(std::int64_t sendTime);
    // Appends a red-packet entry for a notice of channel 105, unclaimed.
    void addHonBaoData(const p_chatMessage& notice);

    // {"chatMsgData": {...}} for the console's state.
    void toJson(nlohmann::json& out) const;

private:
    ChatList& zoumadeng();
    ChatList& lianmeng();
    std::int64_t chatGID_ = 0;
};

inline constexpr engine::Singleton<ChatData> chatData{};

}  // namespace game
