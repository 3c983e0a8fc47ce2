#pragma once
// The player snapshot p_player_bytesWriteFore: the whole state of the player, sent after the
// result 0 of the login (1001), role-creation (1002) and reconnect (1005) replies. Only read; the
// store reads it through client/gameData/playerRecord.h, which checks it against the tables.
//
// The fields the snapshot shares with the store's player record live in PlayerRecordFields; the
// snapshot adds the three state lists in their wire form, the store's record (PlayerInfo,
// gameDataManager.h) holds them as maps instead.

#include "client/message/Wire.h"
#include "client/message/records/activityRecords.h"
#include "client/message/records/guestRecords.h"
#include "client/message/records/playerStateRecords.h"
#include "client/message/records/wifeRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct PlayerRecordFields : MsgRecord {
    std::int32_t serverId = 0;
    std::int64_t id = 0;
    std::string name;
    std::string userId;
    // The game token, as role creation sent it: a secret, masked by toJson.
    std::string userName;
    std::string head;  // portrait sprite in the player portrait atlas
    std::int64_t money = 0;
    std::int64_t gold = 0;
    std::int32_t vipLv = 0;
    std::int32_t vipExp = 0;
    std::int32_t governmentLevel = 0;  // office grade; the store keeps it as `grade`
    std::int32_t newLevel = 0;         // player level; the store keeps it as `level`
    std::int32_t exp = 0;
    std::int8_t sex = 0;          // 1 male, 2 female
    std::int64_t createTime = 0;  // milliseconds
    std::int64_t food = 0;
    std::int64_t soldier = 0;
    std::int64_t power = 0;
    std::int64_t fight = 0;
    std::int64_t intelligence = 0;
    std::int64_t politics = 0;
    std::int64_t charm = 0;
    std::int32_t energy = 0;
    double energycd = 0;  // seconds to the next energy point; fractional once the countdown runs
    std::int32_t business = 0;
    std::int32_t businesscd = 0;
    std::int32_t agriculture = 0;
    std::int32_t agriculturecd = 0;
    std::int32_t recruit = 0;
    std::int32_t recruitcd = 0;
    std::int64_t serverTime = 0;  // taken as seconds by the login fill
    std::vector<p_player_states> cdStates;
    std::vector<p_player_attributes> attributes;
    std::vector<std::int64_t> clothesList;  // (item sid, end in ms) pairs
    std::vector<std::int64_t> palaceList;   // the same pairs
    std::vector<std::int64_t> npcList;      // the same pairs
    std::vector<p_wife> wifeList;
    std::vector<p_wife_nocollect> nocollectwifeList;
    std::vector<p_guest> guestList;
    std::int32_t hanlinlevel = 0;
    bool isAllianceMember = false;
    std::vector<p_levelDirectWelfare> levelDirectWelfare;

    void toJson(nlohmann::json& out) const override;
};

// The snapshot's 45 fields in wire order.
struct p_player_bytesWriteFore_fields : PlayerRecordFields {
    std::vector<p_player_states> dailyStates;
    std::vector<p_player_states> states;
    std::vector<p_player_states> clientStates;
    GAME_FIELDS(p_player_bytesWriteFore_fields, serverId, id, name, userId, userName, head, money, gold,
                vipLv, vipExp, governmentLevel, newLevel, exp, sex, createTime, food, soldier, power, fight,
                intelligence, politics, charm, energy, (energycd, wire::i32), business, businesscd,
                agriculture, agriculturecd, recruit, recruitcd, serverTime, dailyStates, states, clientStates,
                cdStates, attributes, clothesList, palaceList, npcList, wifeList, nocollectwifeList,
                guestList, hanlinlevel, isAllianceMember, levelDirectWelfare)
};

struct p_player_bytesWriteFore : p_player_bytesWriteFore_fields {
    // Logged from toJson rather than from the fields: userName (the game token) is masked there.
    bool visitFields(FieldVisitor& /*v*/) const override { return false; }
    void toJson(nlohmann::json& out) const override;
};

}  // namespace game
