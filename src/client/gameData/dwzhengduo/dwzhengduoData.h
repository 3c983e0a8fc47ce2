#pragma once
// The camp city war model (dwzhengduoData): the one store of the war for the whole run. Its
// request operations send block 9100 and keep what the replies carry; its rules (which cities the
// player may act on, which camp leads, what a revive costs, whether leaving hands a city over, how
// a garrison member is looked up) read only the kept state and the tables t_battleCity,
// t_battleMonster, t_bcAchievement and t_global rows 122, 123 and 126.
//
// Times: `endTime` of the war and of a city is real time since start (the engine clock);
// `actionCDcount` is a device-clock second since the epoch. The model runs no timer: the map
// window counts them down. A refused request changes nothing and calls no callback.
//
// Windows of the war reach the model through dwzhengduoData; the battle replay is opened through
// the `openFight` slot, which the war's window code fills (the model never includes a window).

#include "client/common/award/award.h"
#include "client/common/sharedQuery.h"
#include "client/message/dwzhengduo/battleMsgs.h"
#include "platform/engine/Context.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game {

namespace dwzhengduo {
// City states of the info reply; 0: the last reply did not list the city.
inline constexpr int kCityNotReported = 0;
inline constexpr int kCityNpc = 1;
inline constexpr int kCityContested = 2;
inline constexpr int kCityGarrisoned = 3;
inline constexpr int kCityEmpty = 4;
inline constexpr int kCityProtected = 5;
inline constexpr int kCapitalType = 2;
// Garrison slot kinds.
inline constexpr int kSlotEmpty = 0;
inline constexpr int kSlotNpc = 1;
inline constexpr int kSlotOwn = 2;
inline constexpr int kSlotAlly = 3;
inline constexpr int kSlotEnemy = 4;
inline constexpr int kTeamSize = 5;
inline constexpr const char* kNpcAtlas = "atlas_npchead";
}  // namespace dwzhengduo

struct BattleCamp {
    std::int32_t id = 0;
    std::string name;
    std::int32_t score = 0;
    std::vector<std::int32_t> cities;  // held, in the last reply's order
};

struct BattleCity {
    // From t_battleCity.
    std::int32_t id = 0;
    std::string name;
    std::int32_t type = 0;  // 2: a camp's capital
    std::int32_t capacity = 0;
    std::int32_t x = 0, y = 0;
    std::vector<std::int32_t> nearbysID;
    AwardList personalAwards;
    // Set by every info reply.
    std::int32_t campID = 0;
    std::int32_t status = 0;
    double endTime = 0;  // real time at which the state's countdown ends
};

struct BattleHP {
    std::int32_t curHP = 0;
    std::int32_t maxHP = 0;
};

// One member of a garrison slot: a retainer of a player, or a garrison's non-player fighter.
struct BattleMember {
    std::int32_t id = 0;  // retainer sid or monster code
    std::int32_t teamID = 0;
    std::string name;
    std::string imgBg, imgHead, imgBorder;
    bool isGuest = false;
    std::string atlasHead;  // kNpcAtlas for a non-player fighter
};

struct BattleSlot {
    std::int32_t pos = 0;  // 1 to capacity
    std::int32_t id = 0;   // team id; 0 an empty slot
    std::string name;      // the owner, or for a garrison its team's name
    std::int32_t campID = 0;
    std::int64_t playerID = 0;
    std::int32_t type = dwzhengduo::kSlotEmpty;
    std::map<int, BattleMember> members;  // place 1 to 5
    // The member at the lowest place; null for an empty slot.
    const BattleMember* firstMember() const { return members.empty() ? nullptr : &members.begin()->second; }
};

// player id -> team id -> member id -> hit points; 64-bit player ids are kept exactly.
using BattleHpMap = std::map<std::int64_t, std::map<std::int32_t, std::map<std::int32_t, BattleHP>>>;

struct BattleCityData {
    std::vector<BattleSlot> teams;  // one a slot, slot n at position n - 1
    BattleHpMap hpMap;
    // The hit points of a slot's member, or none.
    std::optional<BattleHP> hpOf(const BattleSlot& slot, std::int32_t memberID) const;
};

struct BattleTeam {
    std::int32_t id = 0;
    std::int32_t cityID = 0;               // 0: not stationed
    std::map<int, std::int32_t> guestsID;  // place 1 to 5 -> sid; 0 or absent: empty
    int memberCount() const;
};

struct BattleDied {
    std::int32_t menkeID = 0;
    std::int32_t reviveCount = 0;
};

struct BattleShopItem {
    std::int32_t item = 0;  // item sid
    std::int32_t count = 0;
    std::int32_t cost = 0;
};

struct BattleAchievement {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int64_t max = 0;
    std::int64_t val = 0;
    std::string name, desc;
    int status = 2;  // 0 complete, 1 in progress, 2 not started, 3 claimed
};

struct BattleRecordLine {
    std::int32_t time = 0;
    std::int32_t type = 0;
    std::vector<std::string> fields;  // args split at "&&"
    std::string str;                  // the rendered text
};

struct BattleRecords {
    std::vector<BattleRecordLine> camplog, personlog, awardlog;
};

class DwzhengduoData {
public:
    using Done = std::function<void()>;

    // War state, replaced by every info reply.
    bool hasInfo = false;  // an info reply arrived since the login
    std::int32_t status = 0;
    bool isResting = false;
    bool isApplied = false;
    std::int32_t campID = 0;
    std::int32_t power = 0;
    std::int32_t powerbuycount = 0;
    std::int64_t actionCDcount = 0;  // device-clock second of the next action point
    double endTime = 0;              // real time at which the phase ends
    std::vector<std::int32_t> buffs;
    std::int32_t score_history = 0, score_current = 0, score_today = 0;
    bool red_award = false, red_achivement = false;

    std::map<std::int32_t, BattleCamp> camps;   // by camp id
    std::map<std::int32_t, BattleCity> cities;  // by city id

    std::vector<BattleTeam> teams;
    std::vector<std::int32_t> guestsID;  // free retainers, in sortGuest order
    std::map<std::int32_t, BattleHP> guestsHP;
    std::vector<BattleDied> diedGuests;

    std::int32_t shopScore = 0;
    std::vector<BattleShopItem> shopItems;
    sc_BattlePaihangbang ranks;
    sc_BattleGetAwardList rankAwards;
    std::vector<BattleAchievement> achievements;
    BattleRecords HuodongJilu;

    // Opens the battle replay with the city and the whole fight reply; filled by the war's window
    // code. Empty: the fight is logged and nothing opens.
    std::function<void(std::int32_t cityID, const sc_BattleFight& fight)> openFight;
    // Renders one war record into its text (the records window's rules); none: the record is left
    // out (the renderer logged why). An empty slot joins the fields by blanks.
    std::function<std::optional<std::string>(const BattleRecordLine& line)> renderRecord;

    // At every login: camps and cities from the tables, and everything the previous login
    // kept (war state, teams, shop, ranks, awards, achievements, records) emptied, so that no
    // retainer of another account stays in the team lists.
    void init();

    // ---- requests (block 9100) ----
    // A load asked while one is unanswered joins it (a save's reply and the city push it raises).
    void loadBattleInfo(Done callback = {});
    SharedQuery battleInfoQuery;
    void applyBattleInfo(const sc_BattleGetInfo& reply);
    void loadTeam(std::function<void(const sc_BattleGetFormation&)> callback = {});
    void applyFormation(const sc_BattleGetFormation& reply);
    void saveTeam(const std::vector<BattleTeam>& list, Done callback = {});
    void attack(std::int32_t cityID, std::int32_t myteamID, std::int32_t enemyTeamID,
                std::int64_t enemyPlayerID, Done callback = {});
    void loadCityInfo(std::int32_t cityID, std::function<void(const BattleCityData&)> callback = {});
    // The slots and hit points of a city reply. Formations past the city's capacity, members at a
    // place outside 0 to 4 and members without their table row are logged and left out.
    BattleCityData buildCityData(std::int32_t cityID, const sc_BattleGetCityInfo& reply) const;
    void apply(Done callback = {});
    void loadRank(Done callback = {});
    void expand(Done callback = {});
    void loadShopInfo(Done callback = {});
    void revive(std::int32_t guestID, Done callback = {});
    void enter(std::int32_t cityID, std::int32_t teamID, Done callback = {});
    void leave(std::int32_t cityID, std::int32_t teamID, Done callback = {});
    void useItem(std::int32_t itemID, Done callback = {});
    void loadAchievement(Done callback = {});
    void applyAchievements(const std::vector<p_achievement>& list);
    void getAchievementAward(std::int32_t kind, Done callback = {});
    void loadRankAward(Done callback = {});
    void getRankAward(std::int32_t kind, Done callback = {});
    void getHuodongJilu(Done Callback = {});
    void applyRecords(const std::vector<p_alliance_log>& list);

    // ---- rules ----
    // The cities the player may garrison or attack: those of the player's camp and their
    // neighbours of another holder. Without a camp the unheld cities count as the player's.
    std::set<std::int32_t> attackableCities() const;
    // The same cities in ascending id order, for a caller that walks every city at once.
    std::vector<std::int32_t> attackableCityIds() const;
    bool isAttackable(std::int32_t cityID) const;
    // The player's camp has strictly more points than the other; equal scores win for neither.
    bool isWin() const;
    static std::int64_t getReviveCost(const std::vector<std::int32_t>& reviveCountList);
    static bool isCampWillChanged(std::int32_t myCampID, const std::vector<std::int32_t>& campsID);
    BattleTeam* getTeam(std::int32_t teamID);
    void removeGuest(std::int32_t guestID);
    std::pair<bool, std::int32_t> isDied(std::int32_t guest) const;
    void sortGuest();
    static std::pair<std::int32_t, std::int32_t> parseMonsterIDFromServer(std::int32_t value);
    // The 8 fields of the fighter's monster data; empty (logged) without the team's row.
    static std::vector<std::string> getMosterData(std::int32_t value);
    static std::int32_t getMosterId(std::int32_t value) { return parseMonsterIDFromServer(value).first; }
    static std::string getMosterName(std::int32_t value);
    static std::string getTeamName(std::int32_t id);
    // The action power cap of a VIP level: entry level + 1 of t_global 109, the last entry past
    // its end (logged).
    static std::int32_t powerCap(std::int32_t vipLevel);

    // {"dwzhengduoData": {...}} for the console's state.
    void toJson(nlohmann::json& out) const;
};

inline constexpr engine::Singleton<DwzhengduoData> dwzhengduoData{};

// The pushes 30052 (the war achievements changed: reloads them) and 30053 (a city changed state:
// asks the open map to reload).
void message_sc_broadcast_battlecity_achievement_callBack(const MsgData& push);
void message_sc_broadcast_battlecity_citystatechange_callBack(const MsgData& push);

}  // namespace game
