// The state maps, the record accessors that compute something, and the record setters.
#include "client/gameData/gameDataManager.h"

#include "client/common/gameTools.h"

namespace game {

namespace {

constexpr int kSigninKey = 14;            // daily: sign-ins done today
constexpr int kRechargeCountKey = 10004;  // lasting: recharges made
constexpr int kFirstRechargeKey = 10025;  // lasting: first-recharge award state
constexpr int kVipChestKeyBase = 19000;   // lasting: 19000 + welfare sid, the VIP chest taken

// Every whole-list setter below goes through here, so a new list replaces its map outright and a
// key missing from that list is gone afterwards.
std::map<int, std::int32_t> toMap(const std::vector<p_player_states>& list) {
    std::map<int, std::int32_t> out;
    for (const p_player_states& s : list) out[s.key] = s.value;  // a later duplicate wins
    return out;
}

// Keeps an absent key apart from a stored 0, which canGetFirstRecharge relies on; find also reads
// without inserting, as operator[] would.
std::optional<std::int32_t> lookup(const std::map<int, std::int32_t>& map, int key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

}  // namespace

// Only the presence of key 14 counts: an entry with value 0 still sets the flag. Both setters of
// dailyStates here call this after writing, and any new writer must do the same or signinToday
// goes stale.
void GameDataManager::recomputeSigninToday() {
    playerInfo.signinToday = playerInfo.dailyStates.count(kSigninKey) > 0;
}

void GameDataManager::setPlayerStates(const std::vector<p_player_states>& list) {
    playerInfo.states = toMap(list);
}

std::optional<std::int32_t> GameDataManager::getPlayerStatesByKey(int key) const {
    return lookup(playerInfo.states, key);
}

void GameDataManager::setPlayerStatesByKey(int key, std::int32_t value) {
    playerInfo.states[key] = value;
}

void GameDataManager::setPlayerDailyStates(const std::vector<p_player_states>& list) {
    playerInfo.dailyStates = toMap(list);
    recomputeSigninToday();
}

std::optional<std::int32_t> GameDataManager::getPlayerDailyStatesByKey(int key) const {
    return lookup(playerInfo.dailyStates, key);
}

std::int32_t GameDataManager::getPlayerDailyStatesByKey(int key, std::int32_t defaultValue) const {
    return lookup(playerInfo.dailyStates, key).value_or(defaultValue);
}

// Adds the key or overwrites it. The flag is recomputed whatever the key, since the key may be 14.
void GameDataManager::setPlayerDailyStatesByKey(int key, std::int32_t value) {
    playerInfo.dailyStates[key] = value;
    recomputeSigninToday();
}

void GameDataManager::setPlayerClientStates(const std::vector<p_player_states>& list) {
    playerInfo.clientStates = toMap(list);
}

std::optional<std::int32_t> GameDataManager::getPlayerClientStateByKey(int key) const {
    return lookup(playerInfo.clientStates, key);
}

// The last sid the hook returns is the title; -1 stands for no title, both when no hook is
// installed and when the list is empty.
int GameDataManager::getPlayerTitle() const {
    if (!hooks.fashionTitleSids) return -1;
    const std::vector<int> titles = hooks.fashionTitleSids();
    return titles.empty() ? -1 : titles.back();
}

// The pointer leads into jiJinDataList itself, so it must not be kept across a change of that
// list.
const p_fund* GameDataManager::getJiJinDataById(int sid) const {
    for (const p_fund& fund : playerInfo.jiJinDataList)
        if (fund.sid == sid) return &fund;
    return nullptr;
}

void GameDataManager::setPlayerLvAndExp(std::int32_t level, std::int32_t grade, std::int32_t exp) {
    playerInfo.level = level;
    playerInfo.grade = grade;
    playerInfo.exp = exp;
    // Runs last so that it finds the new level, grade and exp together, not a mix of old and new.
    initLevelUpData();
}

// For sid 3 the state key is 19003. A missing entry and a stored 0 both mean the chest is not
// taken yet, and then vipLv has to reach vipLevel.
bool GameDataManager::canGetVipChest(int sid, int vipLevel) const {
    const auto taken = getPlayerStatesByKey(kVipChestKeyBase + sid);
    if (taken && *taken != 0) return false;
    return playerInfo.vipLv >= vipLevel;
}

bool GameDataManager::canGetFirstRecharge() const {
    if (!getPlayerStatesByKey(kRechargeCountKey)) return false;
    // A missing claim state, or one of 0 or less, leaves the award open; 1 or more closes it.
    const auto claimed = getPlayerStatesByKey(kFirstRechargeKey);
    return !(claimed && *claimed > 0);
}

// The hook runs after the move, so it works on the new list. It is optional and skipped when not
// installed.
void GameDataManager::setChidrenlist(std::vector<p_children> list) {
    playerInfo.chlidrenlist = std::move(list);
    if (hooks.initChilrenListData) hooks.initChilrenListData();
}

// Merges by child id into the list already stored, so setChidrenlist has to come first. An entry
// for an unknown id is ignored, and of two entries for one child the later wins because the inner
// loop does not stop at a match.
void GameDataManager::setChidren_Marrialist(std::span<const ChildMarriageEntry> mlist) {
    for (p_children& child : playerInfo.chlidrenlist) {
        for (const ChildMarriageEntry& entry : mlist)
            if (entry.id == child.id) child.marriage = entry.state;
        // A child with no entry now keeps what an earlier merge gave it; one that never had any
        // gets the empty values.
        if (!child.marriage) child.marriage = ChildMarriageState{};
    }
    if (hooks.initChilrenListData) hooks.initChilrenListData();
}

}  // namespace game
