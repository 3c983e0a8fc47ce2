#pragma once
// The hero hall: its level and experience, the player's merit points, every bond of t_Fetter with
// its state, and the week's hero tasks. The model holds no authority: every number comes from a
// reply, and the caller of a change (activation, level-up, task start, hand-in) reloads it.
// A bonds reply broadcasts RefreshFetter after the caller's callback.

#include "client/message/alliance/heroHallMsgs.h"
#include "platform/engine/Context.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Menke;

// A bond's additions to its retainers' base attributes, in ten-thousandths.
struct FetterAddition {
    std::int64_t WL = 0, ZL = 0, ML = 0, ZZ = 0;
};

struct Fetter {
    std::int32_t id = 0;
    std::string name;
    std::vector<std::int32_t> guests;
    std::int64_t unlockLevel = 0;
    std::array<std::int64_t, 5> costs{};        // costs[n]: from level n to n + 1
    std::array<FetterAddition, 5> additions{};  // additions[n - 1]: at level n
    bool unlocked = false;
    bool active = false;
    std::int32_t level = 1;
    std::optional<std::int64_t> cost;        // none at the top
    std::optional<FetterAddition> addition;  // none at level 0
    bool isMax = false;
    bool canActive = false;
    bool canLevelUp = false;
    bool redPoint = false;
    bool isRed = false;
    bool redGuest = false;  // active and every retainer owned: in force
};

// The condition of a task: a specialty and a count (type 1) or named retainers (type 2).
struct HeroTaskCondition {
    std::int64_t type = 0;
    std::int64_t count = 0;
    std::vector<std::int32_t> guests;
};

struct HeroTask {
    std::int32_t id = 0;
    std::string name, desc;
    std::int64_t type = 0;
    std::int64_t star = 0;
    bool isStart = false;
    double endTime = 0;  // time since start at which it finishes
    std::vector<std::int32_t> guests;
    HeroTaskCondition condition;
    std::int64_t preview_baseScore = 0;
    std::vector<double> preview_titileAdditions;
};

// The ranking window's data: the rank reply with the hand-in pool (item sid -> count).
struct HeroRankData {
    sc_AllianceHeroTask_Rank rank;
    std::map<std::int32_t, std::int32_t> items;
};

class FetterData {
public:
    bool isfree = false;
    std::vector<std::int32_t> turnInItems;
    std::int64_t point = 0;
    std::int64_t level = 0;
    std::int64_t exp = 0;
    std::optional<std::int64_t> maxExp;
    std::vector<std::int64_t> expConfigs;
    bool isMaxLevel = false;
    std::shared_ptr<Fetter> curFetter;
    std::vector<std::shared_ptr<Fetter>> fetters;
    std::map<std::int32_t, std::shared_ptr<Fetter>> fettersMap;
    std::vector<HeroTask> tasks;

    void init();
    void initFetters();
    void loadFetters(std::function<void()> callback = {});
    void loadTasks(std::function<void()> callback = {});
    // The reply handlers of the two loads (public for the windows' tests).
    void applyFetters(const sc_HeroHouse_GetInfo& reply);
    void applyTasks(const sc_AllianceHeroTask_GetInfo& reply, double now);

    bool isRed(std::optional<std::size_t> guestSize = std::nullopt) const;
    std::vector<std::shared_ptr<Fetter>> getFetters(
        std::optional<std::size_t> guestSize = std::nullopt) const;
    std::vector<std::shared_ptr<Fetter>> getFettersByGuestID(std::int32_t guestID) const;
    std::int64_t getAllAddition(const Menke& guest) const;
    std::string getGuestNames(const Fetter& fetter, bool withColor) const;
    // The names of the bond's retainers the player lacks (none when all are owned).
    std::optional<std::string> getInexistentGuestNames(const Fetter& fetter) const;
    bool isGuestsExists(const std::vector<std::int32_t>& guests) const;

    static std::int64_t getTaskGuestCount(const HeroTask& task);
    static std::string getTaskDesc(const HeroTask& task);
    static std::string getTaskDesc2(const HeroTask& task);
    std::int64_t getPreviewPoint(const HeroTask& task, const std::vector<const Menke*>& guests,
                                 std::int64_t needCount) const;
    std::vector<Menke*> getMenkeList(const HeroTask& task) const;

    void startTask(std::int32_t taskID, const std::vector<std::int32_t>& guestIDList,
                   std::function<void(std::int32_t extscore)> callback);
    void refreshTask(std::function<void()> callback);
    void activate(std::int32_t fetterID, std::function<void()> callback);
    void levelup(std::int32_t fetterID, std::function<void()> callback);
    void turnIn(std::int32_t itemID, std::int32_t count, std::function<void()> callback);
    void turnInAll(std::function<void()> callback);
    void getRankData(std::function<void(const HeroRankData&)> callback);
};
inline constexpr engine::Singleton<FetterData> fetterData{};

namespace fetterRules {
// One retainer's preview points for a task: base × title coefficient × (log10 ALL)² to two
// decimals × the specialty's 2 × the preview factor, rounded down. ALL of 0 or less gives 0.
std::int64_t guestPreviewPoint(const HeroTask& task, const Menke& guest);
// The name of specialty 1 to 6.
std::string specialtyName(std::int64_t specialty);
}  // namespace fetterRules

}  // namespace game
