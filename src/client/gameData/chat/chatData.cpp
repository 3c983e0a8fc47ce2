#include "client/gameData/chat/chatData.h"

#include "client/common/gameDef.h"
#include "client/gameData/StoreHooks.h"
#include "client/message/records/RecordJson.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

void lower(std::optional<std::int64_t>& mark, std::int64_t sendTime) {
    if (!mark || sendTime < *mark) mark = sendTime;
}

void toHead(ChatList& list, const p_chatMessage& message) {
    list.insert(list.begin(), message);
}

}  // namespace

void ChatData::initChatMsgData() {
    chatMsgData = ChatMsgData{};
}

ChatList& ChatData::zoumadeng() {
    if (!chatMsgData.zoumadengChatData) chatMsgData.zoumadengChatData.emplace();
    return *chatMsgData.zoumadengChatData;
}

ChatList& ChatData::lianmeng() {
    if (!chatMsgData.lianmengChatData) chatMsgData.lianmengChatData.emplace();
    return *chatMsgData.lianmengChatData;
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

void ChatData::addHonBaoData(const p_chatMessage& notice) {
    // The device copy of the list belongs to the red-packet window's feature; in memory the entry
    // is kept from the moment it is announced.
    chatMsgData.hongbaoData.push_back(
        HongBaoEntry{notice.activityDbId, notice.sendTime, 0, 0, notice.titleId});
}

void ChatData::addChatMsgDataListToHead(const std::vector<p_chatMessage>& list) {
    ChatMsgData& d = chatMsgData;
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
                toHead(lianmeng(), message);
                refreshLianmengHistoryTime(message.sendTime);
                break;
            case EChatMsgType::ZouMaDeng:
                toHead(zoumadeng(), message);
                break;
            case EChatMsgType::KuaFu:
                toHead(d.kuafuChatData, message);
                refreshKuaFuHistoryTime(message.sendTime);
                break;
            case EChatMsgType::BenFuAndZMD:
                toHead(d.systemMsgData, message);
                toHead(zoumadeng(), message);
                break;
            case EChatMsgType::SystemMsg:
                toHead(d.systemMsgData, message);
                break;
            case EChatMsgType::DWzhengDuoMsg:
                toHead(d.dwZhengDuoData, message);
                refreshDWzhengduoHistoryTime(message.sendTime);
                break;
            case EChatMsgType::HongBao:
                toHead(zoumadeng(), message);
                toHead(d.systemMsgData, message);
                addHonBaoData(message);
                break;
            default:  // activity chat, academy notices and unknown channels are not taken from pages
                break;
        }
    }
}

void ChatData::toJson(nlohmann::json& out) const {
    const ChatMsgData& d = chatMsgData;
    nlohmann::json c = nlohmann::json::object();
    c["benfuChatData"] = recordJson::list(d.benfuChatData);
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
    h.initChatMsgData = [] { chatData->initChatMsgData(); };
    h.stateJson.push_back([](nlohmann::json& out) { chatData->toJson(out); });
}
}  // namespace
GAME_STORE_HOOKS(installChatStoreHooks);

}  // namespace game
