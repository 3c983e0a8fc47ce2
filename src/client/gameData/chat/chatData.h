#pragma once
// The chat store: one list per channel of what arrived since login, the marks from which older
// history is asked for, the repeat list behind the fake mute and the red-packet entries announced
// on chat. Lists stay oldest first: history pages go to the head, pushed messages to the end.
// Nothing sorts them; a list that pushes fill past kMaxChatList drops its oldest messages and
// raises its mark to the oldest one kept, so paging fetches the dropped ones again. The table is
// replaced at every login; the sequence counter runs for the whole run. One object per context.

#include "client/message/chat/chatMsgs.h"
#include "platform/engine/Context.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

using ChatList = std::vector<p_chatMessage>;

// A chat list holds at most this many pushed messages.
inline constexpr std::size_t kMaxChatList = 500;
// Texts of this many characters or more enter the repeat list, which keeps the newest 30.
inline constexpr std::size_t kRubbishMinChars = 20;
inline constexpr std::size_t kRubbishListSize = 30;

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
    std::vector<std::string> rubbishChat;
    bool kufuisopen = false;
    std::vector<HongBaoEntry> hongbaoData;
    // Pushed marquee notices dropped from the front past the bound: the strip counts them as
    // passed and goes on with the oldest kept.
    std::size_t zoumadengDropped = 0;
};

class ChatData {
public:
    ChatMsgData chatMsgData;

    // A new table: empty own-server, cross-server, system and camp war lists; the alliance and
    // marquee lists and every mark absent. The block list in memory is emptied too (the bar
    // reads it back from the device).
    void initChatMsgData();
    // The next sequence number: 1, 2, ... for the whole run.
    std::int64_t getChatGID() { return ++chatGID_; }

    // The lists; an absent one is made empty with its mark set to now.
    ChatList& getBenfuChatMsgData() { return chatMsgData.benfuChatData; }
    ChatList& getLianMengCharMsgData();
    ChatList& getKuaFuChatMsgData() { return chatMsgData.kuafuChatData; }
    ChatList& getSystemMsgData() { return chatMsgData.systemMsgData; }
    ChatList& getDWzhengduoChatMsgData() { return chatMsgData.dwZhengDuoData; }
    ChatList& getZouMaDengChatMsgData();
    // Marquee notices merged into this table, the ones dropped past the bound included.
    std::size_t zouMaDengMerged() { return chatMsgData.zoumadengDropped + getZouMaDengChatMsgData().size(); }
    ChatList& getActivityChatData(std::int64_t activityDbId);

    // Routes one pushed message to the end of its channel's lists (4 and 105 to the system and
    // marquee lists, 105 also to the red packets); an unknown channel is dropped. Channel 101
    // belongs to addActivityChatMsgData.
    void addChatMsgData(p_chatMessage message);
    // Merges one history page: walked from its last message to its first, each takes the next
    // sequence number and goes to the head of its channel's list; 101, 103 and unknown channels
    // are dropped.
    void addChatMsgDataListToHead(const std::vector<p_chatMessage>& list);
    // Appends a channel-101 message to its activity's list (no sequence number).
    void addActivityChatMsgData(const p_chatMessage& message);
    void addActivityChatMsgDataListToHead(const std::vector<p_chatMessage>& list, std::int64_t activityDbId);
    // Empties the alliance and cross-server lists and sets both marks to now.
    void resetChatMsgData();

    // Lower a mark to the given send time (or set it when absent).
    void refreshBenfuHistoryTime(std::int64_t sendTime);
    void refreshLianmengHistoryTime(std::int64_t sendTime);
    void refreshKuaFuHistoryTime(std::int64_t sendTime);
    void refreshDWzhengduoHistoryTime(std::int64_t sendTime);
    void refreshActivityChatHistoryTime(std::int64_t sendTime, std::int64_t activityDbId);

    // Appends a red-packet entry for a notice of channel 105, unclaimed; a packet already listed
    // keeps its one entry (and its state).
    void addHonBaoData(const p_chatMessage& notice);
    // The red-packet list itself, newest last.
    std::vector<HongBaoEntry>& getAllHongBaoData() { return chatMsgData.hongbaoData; }
    // Sets state and amount of the packet with that id, then saves the list.
    void updateHongBaoState(std::int64_t id, int state, std::int64_t getNum);
    // Merges the device's list into memory: a stored claim wins over an unclaimed entry, stored
    // packets not in memory are added; entries sent outside the red-packet period (t_global 133)
    // go. Bad stored JSON is logged and read as empty.
    void getHongBaoData();
    // Writes the list (entries inside the period) to the device, first merging what is stored
    // there when this login has not read it yet, so early notices never overwrite saved claims.
    void saveHongBaoData();
    // Whether a packet of the list is not yet grabbed.
    bool getCanGetHongBao() const;

    // The repeat check: texts of 20 characters or more are remembered (the newest 30); a text
    // equal byte for byte to a remembered one is a repeat.
    void addRubbishMessage(const std::string& text);
    bool checkisRubblishMessage(std::string_view text) const;

    // The main-city bar's one chat line: the newest own-server message of a sender not blocked,
    // or, with the cross-server channel open, the newest unblocked cross-server one when that
    // list's newest message is younger (by sequence number); "" when there is none.
    std::string currentShowMsgData() const;

    // {"chatMsgData": {...}} for the console's state.
    void toJson(nlohmann::json& out) const;

private:
    std::int64_t chatGID_ = 0;
    bool hongBaoRead_ = false;  // the device's red-packet list was merged since login
};

inline constexpr engine::Singleton<ChatData> chatData{};

// Push 30001: files the message in the chat store and raises Broad_Chat (Broad_ActivityChat for
// channel 101) with it; dropped while the player is not logged in.
void message_sc_broadcast_chat_callBack(const sc_broadcast_chat& push);

namespace chatRules {
// Now in milliseconds of the server clock, the fraction dropped.
std::int64_t nowMs();
// A date-time text read as its first six runs of digits (year, month, day, hour, minute,
// second) in the device's local time zone; seconds since the epoch. None (logged) with fewer
// than six runs.
std::optional<std::int64_t> timeExchage(std::string_view text);
}  // namespace chatRules

}  // namespace game
