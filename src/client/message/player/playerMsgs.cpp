#include "client/message/player/playerMsgs.h"

#include "client/common/gameTools.h"
#include "client/gameData/storeRequests.h"
#include "client/message/records/RecordJson.h"
#include "client/message/records/RecordRead.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

namespace {

std::unique_ptr<MsgData> decodePlayerInfo(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_playerGET_PLAYER_INFO>();
    r->result = b.ReadShort();
    if (r->result == 0) r->player = p_playerSimpleInfo_read(b);
    return r;
}

std::unique_ptr<MsgData> decodeRewardCode(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_playerGET_REWARDCODE_AWARD>();
    r->result = b.ReadShort();
    if (r->result == 0) r->award = wire::read<p_award>(b);
    return r;
}

std::unique_ptr<MsgData> decodeNotices(host::ByteBuffer& b) {
    auto r = std::make_unique<sc_playerGET_ALL_NOTICE>();
    r->result = b.ReadShort();
    if (r->result == 0) r->notices = recordRead::list<p_notice>(b, p_notice_read);
    return r;
}

template <class T>
std::unique_ptr<MsgData> decodeResultOnly(host::ByteBuffer& b) {
    auto r = std::make_unique<T>();
    r->result = b.ReadShort();
    return r;
}

}  // namespace

BuiltRequest cs_playerGET_PLAYER_INFO(int commandType, std::int64_t playerId) {
    RequestModule& module = playerRequests->message_cs_playerGET_PLAYER_INFO;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId).WriteLong(playerId);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_playerGET_REWARDCODE_AWARD(int commandType, std::string_view code) {
    RequestModule& module = playerRequests->message_cs_playerGET_REWARDCODE_AWARD;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId).WriteUTF(code);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_playerGET_ALL_NOTICE(int commandType) {
    RequestModule& module = playerRequests->message_cs_playerGET_ALL_NOTICE;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_playerSET_CLIENT_STATES(int commandType, std::span<const std::int32_t> keyValues) {
    if (keyValues.size() % 2 != 0 || keyValues.size() > 0x7FFF) {
        gameTools::logError("client states: a key and value list of " + std::to_string(keyValues.size()) +
                            " numbers cannot be saved (it must hold pairs and fit its count); not sent");
        return {};
    }
    RequestModule& module = playerRequests->message_cs_playerSET_CLIENT_STATES;
    int uniqueId = 0;
    host::ByteBuffer& b = beginRequest(module, commandType, uniqueId);
    b.WriteShort(static_cast<std::int16_t>(keyValues.size()));
    for (std::int32_t v : keyValues) b.WriteInt(v);
    return BuiltRequest{&module, uniqueId};
}

BuiltRequest cs_playerGET_POWER_AWARD_MENKE_WIFE(int commandType) {
    RequestModule& module = playerRequests->message_cs_playerGET_POWER_AWARD_MENKE_WIFE;
    int uniqueId = 0;
    beginRequest(module, commandType, uniqueId);
    return BuiltRequest{&module, uniqueId};
}

void gameTools::checkShiLiValue(MsgCallback callBack) {
    storeSendMsg(cs_playerGET_POWER_AWARD_MENKE_WIFE(7), std::move(callBack));
}

bool sc_playerGET_PLAYER_INFO::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("player", player);
    return true;
}

bool sc_playerGET_REWARDCODE_AWARD::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("award", award);
    return true;
}

bool sc_playerGET_ALL_NOTICE::visitFields(FieldVisitor& v) const {
    v("result", result);
    v("notices", notices);
    return true;
}

GAME_REGISTER_MESSAGE(7601, "message_sc_playerGET_PLAYER_INFO", decodePlayerInfo, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7602, "message_sc_playerGET_REWARDCODE_AWARD", decodeRewardCode,
                      ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7605, "message_sc_playerGET_ALL_NOTICE", decodeNotices, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7606, "message_sc_playerSET_CLIENT_STATES",
                      decodeResultOnly<sc_playerSET_CLIENT_STATES>, ProtocolManager::broadcast)
GAME_REGISTER_MESSAGE(7607, "message_sc_playerGET_POWER_AWARD_MENKE_WIFE",
                      decodeResultOnly<sc_playerGET_POWER_AWARD_MENKE_WIFE>, ProtocolManager::broadcast)

}  // namespace game
