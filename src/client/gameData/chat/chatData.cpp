/*
 * Files chat messages into one list per channel and keeps, for the channels with history, a mark:
 * the send time from which older messages are asked. Pushes enter through toEnd, which trims the
 * list and may raise the mark; pages enter through toHead and can only lower it. Outside activity
 * chat, messages get a gid from one shared counter, which currentShowMsgData uses to compare two
 * channels. The hooks at the end connect the login reset and the state dump to the rest of the
 * client.
 */
#include "client/gameData/chat/chatData.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/shieldWord.h"
#include "client/gameData/StoreHooks.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/player/shieldPlayerData.h"
#include "client/message/records/RecordJson.h"
#include "platform/engine/Engine.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

namespace game {

namespace {

constexpr std::int64_t kSystemSenderText = 14578;

// The mark only moves down here: with 5000 held, a send time of 7000 changes nothing and 3000
// replaces it. An absent mark takes whatever time it is given.
void lower(std::optional<std::int64_t>& mark, std::int64_t sendTime) {
    if (!mark || sendTime < *mark) mark = sendTime;
}

// Goes in front of everything held, which is why the callers walk a page backwards: for a page [a,
// b], b is inserted first, then a, and the list begins a, b.
void toHead(ChatList& list, const p_chatMessage& message) {
    list.insert(list.begin(), message);
}

// Appends a pushed message; past the bound the oldest go, and the mark (when the list has one)
// rises to the oldest kept so that the next page asks for what was dropped. Returns how many went.
std::size_t toEnd(ChatList& list, p_chatMessage message, std::optional<std::int64_t>* mark = nullptr) {
    list.push_back(std::move(message));
    if (list.size() <= kMaxChatList) return 0;
    // A push onto 500 messages drops one. Messages merged from pages count towards the size as
    // well, though merging does not trim: 500 held plus a page of 20 loses 21 at the next push.
    const std::size_t dropped = list.size() - kMaxChatList;
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(dropped));
    // Assigned outright, because the mark has to rise here and lower() never raises one.
    if (mark) *mark = list.front().sendTime;
    return dropped;
}

bool blocked(const p_chatMessage& m) {
    return shieldPlayerData->checkShieldPlayerIsIn(std::to_string(m.sendPlayerId));
}

// The result points into the list, so use it before the list changes. Null means the list is empty
// or holds blocked senders only.
const p_chatMessage* newestUnblocked(const ChatList& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (!blocked(*it)) return &*it;
    return nullptr;
}

}  // namespace

namespace chatRules {

std::int64_t nowMs() {
    return static_cast<std::int64_t>(std::floor(gameDataManager->serverTime * 1000.0));
}

std::optional<std::int64_t> timeExchage(std::string_view text) {
    std::vector<int> runs;
    int value = 0;
    bool inRun = false;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // Stops taking digits once the value has six, so that a long run cannot overflow the
            // int: "1234567" is read as 123456.
            if (value < 100000) value = value * 10 + (c - '0');
            inRun = true;
        } else if (inRun) {
            runs.push_back(value);
            value = 0;
            inRun = false;
        }
    }
    // A run that reaches the end of the text has no separator after it to close it, so it is added
    // here.
    if (inRun) runs.push_back(value);
    if (runs.size() < 6) {
        gameTools::logError("timeString is a invalid time string: \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so a year run of 2000 becomes 100 and a
    // month run of 1 becomes 0.
    local.tm_year = runs[0] - 1900;
    local.tm_mon = runs[1] - 1;
    local.tm_mday = runs[2];
    local.tm_hour = runs[3];
    local.tm_min = runs[4];
    local.tm_sec = runs[5];
    // A negative value is the C convention for leaving it to the conversion whether daylight
    // saving applies.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(engine::frameClock->fromLocalTime(local));
}

}  // namespace chatRules

void ChatData::initChatMsgData() {
    // References and pointers into the old lists die here. The gid counter lives outside the table
    // and goes on, while clearing hongBaoRead_ makes the next save merge the device's red packets
    // before it writes.
    chatMsgData = ChatMsgData{};
    hongBaoRead_ = false;
    shieldPlayerData->list.clear();
}

ChatList& ChatData::getZouMaDengChatMsgData() {
    if (!chatMsgData.zoumadengChatData) chatMsgData.zoumadengChatData.emplace();
    return *chatMsgData.zoumadengChatData;
}

ChatList& ChatData::getLianMengCharMsgData() {
    // List and mark are made together, once. Later calls leave the mark alone, so paging progress
    // is not lost by reading the list.
    if (!chatMsgData.lianmengChatData) {
        chatMsgData.lianmengChatData.emplace();
        chatMsgData.lianmengHistoryTime = chatRules::nowMs();
    }
    return *chatMsgData.lianmengChatData;
}

ChatList& ChatData::getActivityChatData(std::int64_t activityDbId) {
    const std::string key = std::to_string(activityDbId);
    // std::map keeps its nodes in place, so the returned reference survives the adding of other
    // instances, but not a replacement of the table.
    auto it = chatMsgData.activityChatData.find(key);
    if (it == chatMsgData.activityChatData.end()) {
        it = chatMsgData.activityChatData.emplace(key, ChatList{}).first;
        chatMsgData.activityChatHistoryTime[key] = chatRules::nowMs();
    }
    return it->second;
}

void ChatData::refreshBenfuHistoryTime(std::int64_t sendTime) {
    lower(chatMsgData.benfuHistoryTime, sendTime);
}
void ChatData::refreshLianmengHistoryTime(std::int64_t sendTime) {
    lower(chatMsgData.lianmengHistoryTime, sendTime);
}
void ChatData::refreshKuaFuHistoryTime(std::int64_t sendTime) {
    lower(chatMsgData.kuaFuHistoryTime, sendTime);
}
void ChatData::refreshDWzhengduoHistoryTime(std::int64_t sendTime) {
    lower(chatMsgData.diwangzhengduoHistoryTime, sendTime);
}
void ChatData::refreshActivityChatHistoryTime(std::int64_t sendTime, std::int64_t activityDbId) {
    const std::string key = std::to_string(activityDbId);
    auto it = chatMsgData.activityChatHistoryTime.find(key);
    if (it == chatMsgData.activityChatHistoryTime.end())
        chatMsgData.activityChatHistoryTime.emplace(key, sendTime);
    else if (sendTime < it->second)
        it->second = sendTime;
}

void ChatData::addHonBaoData(const p_chatMessage& notice) {
    // One entry a packet: a repeated notice would add an entry that no claim could ever mark.
    std::vector<HongBaoEntry>& list = chatMsgData.hongbaoData;
    if (std::any_of(list.begin(), list.end(),
                    [&](const HongBaoEntry& e) { return e.id == notice.activityDbId; }))
        return;
    list.push_back(HongBaoEntry{notice.activityDbId, notice.sendTime, 0, 0, notice.titleId});
    // The first save of a login merges the device's list, which can replace the entry just added
    // with its stored claim and can sort or shorten the vector. Iterators into the list do not
    // outlive this call.
    saveHongBaoData();
}

void ChatData::addChatMsgData(p_chatMessage message) {
    ChatMsgData& d = chatMsgData;
    // Taken before the channel is known, so a dropped message uses up a number too: gids rise but
    // may have gaps.
    message.gid = getChatGID();
    switch (message.type) {
        case EChatMsgType::BenFu:
        case EChatMsgType::JiuLouSystemMsg:
        case EChatMsgType::HanlinSystemMsg:
            // The order matters: sendTime has to be read before the message is moved away, and
            // toEnd has to come last so that a mark raised by trimming is not set back.
            refreshBenfuHistoryTime(message.sendTime);
            toEnd(d.benfuChatData, std::move(message), &d.benfuHistoryTime);
            break;
        case EChatMsgType::KuaFu:
            refreshKuaFuHistoryTime(message.sendTime);
            toEnd(d.kuafuChatData, std::move(message), &d.kuaFuHistoryTime);
            break;
        case EChatMsgType::LianMeng:
            // Called for its side effect: it makes an absent list, without which the dereference
            // below would be undefined, and sets the mark to now before this message can lower it.
            getLianMengCharMsgData();
            refreshLianmengHistoryTime(message.sendTime);
            toEnd(*d.lianmengChatData, std::move(message), &d.lianmengHistoryTime);
            break;
        case EChatMsgType::ZouMaDeng:
            // Counting the dropped ones keeps zouMaDengMerged rising by one a push although the
            // size stands still: 3 dropped and 500 held make 503.
            d.zoumadengDropped += toEnd(getZouMaDengChatMsgData(), std::move(message));
            break;
        case EChatMsgType::BenFuAndZMD:
            // Copied, because the next line moves the message; the other order would file a
            // moved-from one here.
            toEnd(d.systemMsgData, message);
            d.zoumadengDropped += toEnd(getZouMaDengChatMsgData(), std::move(message));
            break;
        case EChatMsgType::SystemMsg:
            toEnd(d.systemMsgData, std::move(message));
            break;
        case EChatMsgType::DWzhengDuoMsg:
            refreshDWzhengduoHistoryTime(message.sendTime);
            toEnd(d.dwZhengDuoData, std::move(message), &d.diwangzhengduoHistoryTime);
            break;
        case EChatMsgType::HongBao:
            d.zoumadengDropped += toEnd(getZouMaDengChatMsgData(), message);
            toEnd(d.systemMsgData, message);
            addHonBaoData(message);
            break;
        default:
            gameTools::logWarning("chat push of unknown channel " + std::to_string(message.type) +
                                  " dropped");
            break;
    }
}

void ChatData::addChatMsgDataListToHead(const std::vector<p_chatMessage>& list) {
    ChatMsgData& d = chatMsgData;
    // Backwards, so that the page keeps its order at the head. Gids therefore run against the list
    // order: a page of three that takes the numbers 1 to 3 ends up as 3, 2, 1 from the head.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        p_chatMessage message = *it;
        message.gid = getChatGID();
        switch (message.type) {
            case EChatMsgType::BenFu:
            case EChatMsgType::JiuLouSystemMsg:
                toHead(d.benfuChatData, message);
                refreshBenfuHistoryTime(message.sendTime);
                break;
            case EChatMsgType::LianMeng:
                toHead(getLianMengCharMsgData(), message);
                refreshLianmengHistoryTime(message.sendTime);
                break;
            case EChatMsgType::ZouMaDeng:
                toHead(getZouMaDengChatMsgData(), message);
                break;
            case EChatMsgType::KuaFu:
                toHead(d.kuafuChatData, message);
                refreshKuaFuHistoryTime(message.sendTime);
                break;
            case EChatMsgType::BenFuAndZMD:
                toHead(d.systemMsgData, message);
                toHead(getZouMaDengChatMsgData(), message);
                break;
            case EChatMsgType::SystemMsg:
                toHead(d.systemMsgData, message);
                break;
            case EChatMsgType::DWzhengDuoMsg:
                toHead(d.dwZhengDuoData, message);
                refreshDWzhengduoHistoryTime(message.sendTime);
                break;
            case EChatMsgType::HongBao:
                toHead(getZouMaDengChatMsgData(), message);
                toHead(d.systemMsgData, message);
                addHonBaoData(message);
                break;
            default:  // activity chat, academy notices and unknown channels are not taken from pages
                break;
        }
    }
}

void ChatData::addActivityChatMsgData(const p_chatMessage& message) {
    // Stays empty unless toEnd drops something. The map holds plain numbers and not optionals, so
    // a raised mark is carried back by hand below.
    std::optional<std::int64_t> mark;
    ChatList& list = getActivityChatData(message.activityDbId);
    refreshActivityChatHistoryTime(message.sendTime, message.activityDbId);
    toEnd(list, message, &mark);
    if (mark) chatMsgData.activityChatHistoryTime[std::to_string(message.activityDbId)] = *mark;
}

void ChatData::addActivityChatMsgDataListToHead(const std::vector<p_chatMessage>& list,
                                                std::int64_t activityDbId) {
    // Done before the loop, so even an empty page leaves the instance with a list and a mark.
    // Messages merged here get no gid.
    ChatList& target = getActivityChatData(activityDbId);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        toHead(target, *it);
        refreshActivityChatHistoryTime(it->sendTime, activityDbId);
    }
}

void ChatData::resetChatMsgData() {
    // Leaves the alliance list present but empty, where the login reset leaves it absent. The mark
    // therefore has to be set here, as the getter sets it only when it makes the list.
    chatMsgData.lianmengChatData.emplace();
    chatMsgData.kuafuChatData.clear();
    chatMsgData.lianmengHistoryTime = chatRules::nowMs();
    chatMsgData.kuaFuHistoryTime = chatRules::nowMs();
}

void ChatData::addRubbishMessage(const std::string& text) {
    if (gameTools::getStringWordNum(text) < kRubbishMinChars) return;
    std::vector<std::string>& list = chatMsgData.rubbishChat;
    // The oldest goes before the new one enters, so the list stays within 30. Equal texts are not
    // folded: the same text added twice takes two places.
    if (list.size() >= kRubbishListSize) list.erase(list.begin());
    list.push_back(text);
}

bool ChatData::checkisRubblishMessage(std::string_view text) const {
    const std::vector<std::string>& list = chatMsgData.rubbishChat;
    return std::find(list.begin(), list.end(), text) != list.end();
}

std::string ChatData::currentShowMsgData() const {
    const p_chatMessage* own = newestUnblocked(chatMsgData.benfuChatData);
    const ChatList& kuafu = chatMsgData.kuafuChatData;
    // The age test uses the last cross-server message even if its sender is blocked, with a
    // missing gid counting as 0. With own at 7 and cross-server at 9 the cross-server line is
    // shown; if all its senders are blocked, control falls through to the own-server line.
    if (chatMsgData.kufuisopen && !kuafu.empty() &&
        (!own || kuafu.back().gid.value_or(0) > own->gid.value_or(0))) {
        if (const p_chatMessage* cross = newestUnblocked(kuafu))
            return stringFormat("<color=#F9D568>%s：%s</color>", cross->sendName, cross->text);
    }
    if (!own) return "";
    const std::string name = own->sendName.empty() ? lang(kSystemSenderText) : own->sendName;
    return stringFormat("<color=#FFDD56>%s：</color>%s", name, own->text);
}

void ChatData::toJson(nlohmann::json& out) const {
    const ChatMsgData& d = chatMsgData;
    nlohmann::json c = nlohmann::json::object();
    c["benfuChatData"] = recordJson::list(d.benfuChatData);
    // Absent lists and marks are left out instead of written as empty, so a reader can tell "never
    // made" from "no messages".
    if (d.lianmengChatData) c["lianmengChatData"] = recordJson::list(*d.lianmengChatData);
    c["kuafuChatData"] = recordJson::list(d.kuafuChatData);
    if (d.zoumadengChatData) c["zoumadengChatData"] = recordJson::list(*d.zoumadengChatData);
    c["systemMsgData"] = recordJson::list(d.systemMsgData);
    c["dwZhengDuoData"] = recordJson::list(d.dwZhengDuoData);
    const std::pair<const char*, const std::optional<std::int64_t>*> marks[] = {
        {"benfuHistoryTime", &d.benfuHistoryTime},
        {"lianmengHistoryTime", &d.lianmengHistoryTime},
        {"kuaFuHistoryTime", &d.kuaFuHistoryTime},
        {"diwangzhengduoHistoryTime", &d.diwangzhengduoHistoryTime}};
    for (const auto& [name, mark] : marks)
        if (*mark) c[name] = **mark;
    nlohmann::json packets = nlohmann::json::array();
    for (const HongBaoEntry& e : d.hongbaoData)
        packets.push_back({{"id", e.id},
                           {"sendTime", e.sendTime},
                           {"state", e.state},
                           {"getNum", e.getNum},
                           {"titleId", e.titleId}});
    c["hongbaoData"] = std::move(packets);
    c["kufuisopen"] = d.kufuisopen;
    out["chatMsgData"] = std::move(c);
}

namespace {
void installChatStoreHooks(StoreHooks& h) {
    // Both hooks go through chatData when they run, not when they are installed, so they act on
    // the object of the context current at that time.
    h.initChatMsgData = [] { chatData->initChatMsgData(); };
    h.stateJson.push_back([](nlohmann::json& out) { chatData->toJson(out); });
}
}  // namespace
GAME_STORE_HOOKS(installChatStoreHooks);

}  // namespace game
