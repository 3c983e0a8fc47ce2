#pragma once
// The office arena's share of the store: what the server last said about the player's arena
// (mission state, cooldown, opponent, offers, the parsed last fight, rank list, logs, pursuit
// target, one-key result). The decoders store nothing; the callers keep each reply through the
// setters below in their success callbacks. Nothing is saved; the login empties it.
//
// The own server's arena (`yamenData`) and the cross-server arena (`kuaFuYamenData`) keep two
// separate states of this one store type: the cross-server window calls the same operations on
// the second instance.

#include "client/message/yamen/yamenMsgs.h"
#include "platform/engine/Context.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace game {

struct YamenRound {
    bool isSelf = false;  // the player's retainer strikes
    bool isCrit = false;
    std::int64_t hurt = 0;
};

// A parsed fight script. The replay lowers the two lives in place.
struct YamenFightProcess {
    std::int64_t atkLife = 0;
    std::int64_t defLife = 0;
    std::vector<YamenRound> rounds;
    std::int64_t isWin = 0;  // 1 won; anything else lost
    std::int64_t defMenkeCount = 0;
};

// Reads a fight script: items separated by ";", each "key=value", read by position (1 atkLife,
// 2 defLife, then three items a round, then isWin and defMenkeCount as the last two). A flag is
// true only for the text "true". A script of fewer than four items cannot hold the outcome: it
// is logged and read as no rounds and a lost fight. An item without "=" or a value that is not a
// whole decimal number reads as 0 (flags false), logged.
YamenFightProcess parseYamenFightProcess(std::string_view script);

class YamenStore {
public:
    // The arena state: the info reply as stored, patched field by field.
    sc_YaMenGET_INFO yamenInfo;
    // The retainers already sent on missions (otherMissionMenkeSid of myFightInfo as a set).
    std::set<std::int32_t> fightMenkeSet;
    YamenFightProcess fightProcess;
    std::optional<sc_YaMenGET_TOP_RANK> rankData;
    std::optional<sc_YaMenGET_SERVER_LOG> yamenLogData;
    std::optional<sc_YaMenGET_MY_Player_LOG> yamenMyLogData;
    std::optional<sc_YaMenGET_TARGET_YAMEN> zhuiShaTarget;
    std::optional<sc_YaMenONE_KEY_FIGHT> oneKeyResult;

    void initYamenData();
    void setYamenData(const sc_YaMenGET_INFO& reply);
    sc_YaMenGET_INFO& getYamenData() { return yamenInfo; }
    void setYamenSelfFightInfo(const p_yamen_fightInfo& info);
    p_yamen_fightInfo& getYamenSelfFightInfo() { return yamenInfo.myFightInfo; }
    void setYamenFightAdditionList(const std::vector<std::int32_t>& list) {
        yamenInfo.allFightAddList = list;
    }
    const std::vector<std::int32_t>& getYamenFightAdditionList() const { return yamenInfo.allFightAddList; }
    void setYamenEnemyPlayerInfo(const std::vector<YamenPlayer>& list) { yamenInfo.enemyInfo = list; }
    // The current opponent, or null when there is none.
    const YamenPlayer* getYamenEnemyPlayerInfo() const;
    void setYamenEnemyMenkeList(const std::vector<YamenGuest>& list) { yamenInfo.enemyMenkeList = list; }
    const std::vector<YamenGuest>& getYamenEnemyMenkeList() const { return yamenInfo.enemyMenkeList; }
    const std::set<std::int32_t>& getYamenFightMenkeList() const { return fightMenkeSet; }
    void setYamenFightProcess(std::string_view fightStr) { fightProcess = parseYamenFightProcess(fightStr); }
    YamenFightProcess& getYamenFightProcess() { return fightProcess; }
    void setYamenRankData(const sc_YaMenGET_TOP_RANK& reply) { rankData = reply; }
    // Sorts serverLog newest first, then keeps the reply.
    void setYamenLogData(const sc_YaMenGET_SERVER_LOG& reply);
    // Sorts jingdiLog newest first (fangshouLog keeps the order received), then keeps the reply.
    void setYamenMyLogData(const sc_YaMenGET_MY_Player_LOG& reply);
    // Nothing forgets the target.
    void setYamenZhuishaTargetData(const std::optional<sc_YaMenGET_TARGET_YAMEN>& reply) {
        zhuiShaTarget = reply;
    }
    const sc_YaMenGET_TARGET_YAMEN* getYamenZhuishaTargetData() const {
        return zhuiShaTarget ? &*zhuiShaTarget : nullptr;
    }
    void setYamenOneKeyResultData(const sc_YaMenONE_KEY_FIGHT& reply) { oneKeyResult = reply; }
    const sc_YaMenONE_KEY_FIGHT* getYamenOneKeyResultData() const {
        return oneKeyResult ? &*oneKeyResult : nullptr;
    }

    // The mission reply: the new mission state; a revenge, pursuit or challenge also brings its
    // offers, opponent and defenders (a normal mission keeps those the info reply gave).
    void takeMissionReply(const sc_YaMenmission& reply);
    // The fight reply: the script, the mission state, the next offers and the defenders left.
    void takeFightReply(const sc_YaMenFIGHT& reply);

    void toJson(nlohmann::json& out) const;
};

// The two arenas' instances (distinct types only so that the context keeps one of each).
struct YamenDataStore : YamenStore {};
struct KuaFuYamenDataStore : YamenStore {};
inline constexpr engine::Singleton<YamenDataStore> yamenData{};
inline constexpr engine::Singleton<KuaFuYamenDataStore> kuaFuYamenData{};

}  // namespace game
