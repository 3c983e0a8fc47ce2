#pragma once
// The game state store: the logged-in player's record and the store's own fields, the login fill
// and the reconnect refresh, the per-frame tick, level-up readiness, the state maps and record
// accessors, and the small shared models. One object per context (gameDataManager); it lives for
// the whole run. Feature models hang their data on it through StoreHooks and PlayerInfo::feature.

#include "client/gameData/StoreHooks.h"
#include "client/gameData/playerRecord.h"
#include "client/message/guanqia/guanqiaInfo.h"
#include "client/message/marriage/marriageMsgs.h"
#include "client/message/player/governmentMsgs.h"
#include "client/message/prison/prisonMsgs.h"
#include "client/message/records/activityRecords.h"
#include "client/message/records/childrenRecords.h"
#include "client/message/records/playerStateRecords.h"
#include "platform/engine/Context.h"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace game {

struct BuildRedDot {
    bool shuyuan = false;
    bool xuanfang = false;
    bool yamen = false;
    bool huanggong = false;
    bool paihangbang = false;
    bool jiulou = false;
    bool laofang = false;
};

// The player record: the snapshot's fields with the three state lists turned into maps, the
// fields the store derives (level, grade, signinToday) and those the features add. A login fill
// replaces it whole, dropping everything the features had added.
struct PlayerInfo : PlayerRecordFields {
    std::int32_t level = 0;                    // player level (snapshot newLevel; level push)
    std::int32_t grade = 0;                    // office grade (snapshot governmentLevel; level push)
    std::map<int, std::int32_t> states;        // lasting states
    std::map<int, std::int32_t> dailyStates;   // daily states, emptied by the new-day push
    std::map<int, std::int32_t> clientStates;  // the client's own flags, saved through 7600/6
    bool signinToday = false;                  // daily key 14 present

    std::vector<p_children> chlidrenlist;
    std::vector<p_fund> jiJinDataList;
    std::optional<sc_governmentGET_GOVERNMENT_INFO> zhengwuData;  // affairs state, from the preload on
    std::vector<p_achievement> achievementData;                   // the player's achievement progress
    std::optional<std::vector<p_notice>> gonggao;                 // server notices
    std::vector<p_marriageinfo> marriageRequest;                  // proposals addressed to the player
    std::optional<sc_Prison_GetList> laofangData;                 // the last prison list

    // Data a feature keeps on the record (created empty on first use); dropped with the record.
    template <class T>
    T& feature() {
        auto& slot = features_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }
    template <class T>
    T* findFeature() const {
        auto it = features_.find(std::type_index(typeid(T)));
        return it == features_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    void toJson(nlohmann::json& out) const override;

private:
    std::map<std::type_index, std::shared_ptr<void>> features_;
};

// The merged marriage fields of one child (the marriage-state reply's `mlist`).
struct ChildMarriageEntry {
    std::int64_t id = 0;
    ChildMarriageState state;
};

// A window to open in the first-login popup chain.
struct FirstLoginPopup {
    std::string uiName;  // registry key
    std::any argument;
};

class GameDataManager {
public:
    GameDataManager();

    // ---- own fields ----
    PlayerInfo playerInfo;
    double serverTime = 0.0;  // seconds, fractional; the device clock when the store is made
    bool isLoggedIn = false;
    double timeSinceLogin = 0.0;
    std::int64_t realDeltaTime = 0;   // whole device-clock seconds between the last two ticks
    std::int64_t lastUpdateTime = 0;  // device clock (whole seconds) at the previous tick
    BuildRedDot buildRedDot;
    int reconectCount = 0;
    std::optional<std::string> gameToken;
    bool hideYaMenTempAttr = false;
    bool isShieldWifeStrip = false;
    bool isShielRecharge = false;
    bool isShopDanPinRedDotTips = false;
    bool isShopLiBaoRedDotTips = false;
    bool isLoginOtherPlace = false;
    std::vector<FirstLoginPopup> firstLoginOpenUI;
    std::optional<sc_GET_GOVERNMENT_LV_INFO> levelUpData;
    std::optional<bool> levelUpValid;  // unset until the first readiness reply

    StoreHooks hooks;
    // The client's random generator, seeded by init() from the device clock.
    std::mt19937 random;

    // ---- start-up, login, reconnect, tick ----
    // Seeds the random generator from the device clock and hooks onUpdate into the frame.
    void init();
    // Fills the store from a login or role-creation snapshot (taken over).
    void setPlayerInfo(p_player_bytesWriteFore snapshot);
    // Refreshes the record from a reconnect snapshot.
    void reconectInit(const p_player_bytesWriteFore& snapshot);
    void onUpdate();
    // Asks for the office-requirement progress (7000/4); on the reply sets levelUpData and
    // levelUpValid, calls callback, and broadcasts RefreshPlayerUpgrade when the verdict changed.
    void initLevelUpData(std::function<void()> callback = {});
    void checkLevelUpData(std::int64_t current, std::int64_t required);

    // ---- state maps ----
    void setPlayerStates(const std::vector<p_player_states>& list);
    std::optional<std::int32_t> getPlayerStatesByKey(int key) const;
    void setPlayerStatesByKey(int key, std::int32_t value);
    void setPlayerDailyStates(const std::vector<p_player_states>& list);
    std::optional<std::int32_t> getPlayerDailyStatesByKey(int key) const;
    std::int32_t getPlayerDailyStatesByKey(int key, std::int32_t defaultValue) const;
    void setPlayerDailyStatesByKey(int key, std::int32_t value);
    void setPlayerClientStates(const std::vector<p_player_states>& list);
    std::optional<std::int32_t> getPlayerClientStateByKey(int key) const;

    // ---- record accessors ----
    PlayerInfo& getPlayerInfo() { return playerInfo; }
    std::int64_t getId() const { return playerInfo.id; }
    std::int64_t getGold() const { return playerInfo.gold; }
    std::int64_t getMoney() const { return playerInfo.money; }
    std::int64_t getPlayerSoilder() const { return playerInfo.soldier; }
    std::int32_t getLevel() const { return playerInfo.level; }
    std::int32_t getGrade() const { return playerInfo.grade; }
    const std::string& getPlayerNickName() const { return playerInfo.name; }
    const std::string& getPlayerHead() const { return playerInfo.head; }
    std::int64_t getPlayerWuli() const { return playerInfo.fight; }
    std::int64_t getPlayerZhili() const { return playerInfo.intelligence; }
    std::int64_t getPlayerZhengzhi() const { return playerInfo.politics; }
    std::int64_t getPlayerMeili() const { return playerInfo.charm; }
    std::int32_t getPlayerVipLv() const { return playerInfo.vipLv; }
    // The last title item sid of the fashion data for the player's grade, or -1 when none.
    int getPlayerTitle() const;
    double getTimePassedSinceLogin() const { return timeSinceLogin; }
    bool getIsAllianceMemberState() const { return playerInfo.isAllianceMember; }
    const std::vector<p_levelDirectWelfare>& getXianShiLiBaoData() const {
        return playerInfo.levelDirectWelfare;
    }
    const p_fund* getJiJinDataById(int sid) const;
    const std::vector<p_wife>& getWifeInfo() const { return playerInfo.wifeList; }
    const std::vector<p_children>& getAllChildrenListData() const { return playerInfo.chlidrenlist; }

    // ---- record setters and checks ----
    void setPlayerLvAndExp(std::int32_t level, std::int32_t grade, std::int32_t exp);
    void setIsAllianceMemberState(bool flag) { playerInfo.isAllianceMember = flag; }
    void setXianShiLiBaoData(std::vector<p_levelDirectWelfare> list) {
        playerInfo.levelDirectWelfare = std::move(list);
    }
    // True while today's sign-in is NOT done.
    bool isSignin() const { return !playerInfo.signinToday; }
    bool canGetVipChest(int sid, int vipLevel) const;
    bool canGetFirstRecharge() const;
    void setChidrenlist(std::vector<p_children> list);
    void setChidren_Marrialist(std::span<const ChildMarriageEntry> mlist);

    // ---- small shared models ----
    std::map<int, std::vector<AchievementRowInfo>> achievementData;  // rows by kind, ascending sid
    std::optional<GuanqiaInfo> guanqiaData;
    struct TaoFaHolder {
        std::shared_ptr<MsgRecord> taoFaInfo;
    } taoFaData;
    struct TradeHolder {
        std::shared_ptr<MsgRecord> tradeInfo;
    } tradeData;

    void initAchievementData();
    // The rows of one kind in ascending sid (empty for a kind without rows).
    const std::vector<AchievementRowInfo>& getAchievementKind(int kind) const;
    bool hasFinishAndNotCollected(int kind, const p_achievement& record) const;
    bool hasFinishAndNotCollectedForAll() const;
    void setGuanqiaData(GuanqiaInfo record);
    // The kept stage progress, or an empty record while none has been kept.
    const GuanqiaInfo& getGuanqiaData() const;
    void setGuanqiaJuqingState(std::int8_t state);
    const std::set<int>& getMenkeFightList() const;
    void initTaoFaData() { taoFaData = {}; }
    void setTaoFaData(std::shared_ptr<MsgRecord> info) { taoFaData.taoFaInfo = std::move(info); }
    const std::shared_ptr<MsgRecord>& getTaoFaData() const { return taoFaData.taoFaInfo; }
    void initTradeData() { tradeData = {}; }
    void setTradeData(std::shared_ptr<MsgRecord> info) { tradeData.tradeInfo = std::move(info); }
    const std::shared_ptr<MsgRecord>& getTradeData() const { return tradeData.tradeInfo; }

    // The console's `state`: playerInfo, states, dailyStates, clientStates, serverTime, isLoggedIn,
    // the shop red dots and what each feature model adds (StoreHooks::stateJson).
    nlohmann::json toJson() const;

private:
    void recomputeSigninToday();
    void onGovernmentInfo(const MsgData& data, std::uint64_t request);
    void tickAffairs(double realFrameTime);
    void resetAffairsRefresh();
    void tickLimitedPacks();

    bool hooked_ = false;       // onUpdate is registered as a per-frame hook
    int missingCapLevel_ = -1;  // the level whose missing t_newLevel row was last logged
    int affairsCapLevel_ = -1;  // the level affairsCap_ was looked up for
    std::optional<std::int64_t> affairsCap_;
    // The affairs refresh: one request at a time. A reply that leaves the count below the cap
    // with no countdown would be asked again at once, every frame; instead the next request
    // waits affairsRetryDelay_ seconds (1, doubling up to 60) while such replies keep coming.
    std::uint64_t affairsRequest_ = 0;  // numbers the refreshes; a reply to an older one is stale
    bool affairsInFlight_ = false;
    double affairsRetryDelay_ = 0.0;
    double affairsRetryWait_ = 0.0;
    std::optional<bool> rememberedLevelUpValid_;
};

inline constexpr engine::Singleton<GameDataManager> gameDataManager{};

// The residence hint rows: the first row whose condition holds, and its position 1 to 4.
struct OpenFunctionRow {
    const char* pic_small;
    const char* pic_big;
};
struct OpenFunctionData {
    struct Result {
        const OpenFunctionRow* row = nullptr;
        int position = 0;
    };
    Result refresh() const;
};
inline constexpr OpenFunctionData openFunctionData{};

}  // namespace game
