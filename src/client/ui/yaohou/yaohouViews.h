#pragma once
// What the demon-queen hunt's windows compute: the explore counts' regeneration, the explore and
// buff prices, the target's hit points as a percentage, the buffed fight power, the order of the
// alliance's targets and the kill lines.

#include "client/message/yaohou/yaohouMsgs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game::yaohou {

inline constexpr int kMaxFreeExplores = 3;  // explores regenerate only below this
inline constexpr std::int32_t kBuffItem = 300;
inline constexpr std::int32_t kBuffPurchases = 20;
inline constexpr int kBuffPercent = 5;
inline constexpr int kMinGrade = 5;

// Seconds one explore takes to regenerate at an official grade: 600 x (20 - grade).
double regenPeriod(int grade);

// The main information's explore count and countdown, moved by the window's frames and explores.
// `elapsed` is the time spent in the running period.
struct ExploreClock {
    sc_Explore_MainInfoGet* info = nullptr;
    double elapsed = 0;
    // One frame: true when a count was added (at most one a frame, never at 3 or more).
    bool tick(double dt, int grade);
    // An explore spent (a success, or a refusal other than 152 and 103): at 3 the period starts
    // anew; the count never falls below 0.
    void spend(int grade);
    double left() const;
};

// The next bought explore's price in gold.
std::int64_t explorePrice(std::int32_t bought);

// A main target's hit points in the fight view: floor(hp x 10000 / full) / 100, raised to 0.1
// between 0 and 0.1; "%.2f%" at opening, the shortest form ("0.1%", "50%") after a hit. A full
// of 0 or less is no percentage: logged, empty.
std::string targetPercent(std::int64_t hp, std::int64_t full, bool shortest);

// Fight power with the buffs in effect, floored: power x (1 + 5 x buffs / 100).
std::int64_t buffedPower(double power, std::int32_t buffs);

// The buff item's shop line: the boost bought so far ("25%", none at 20 left) and its price.
std::string buffBoost(std::int32_t buycount);
std::int64_t buffPrice(std::int32_t buycount, std::int64_t unitPrice);

// Sorts the alliance's targets by objectSid then objectid, ascending or descending.
void sortTargets(std::vector<p_activityExploerAllianceObject>& list, bool ascending);

// A kill line: lang(15235) or, with an item, lang(15236).
std::string killLine(const p_activityExplorefight_record& r);

// Stores the main information three times: the hunt's state, its ranking and its kills.
void storeHuntMainInfo(const sc_Explore_MainInfoGet& reply);
// The stored main information (the main window's working record), or null.
sc_Explore_MainInfoGet* huntMainInfo();
// The same record, shared: a window that keeps working on it holds it alive when a later reply
// (the entrance's, the fight's) replaces the slot.
std::shared_ptr<sc_Explore_MainInfoGet> shareHuntMainInfo();

// The name of a t_exploreActivity row; empty (logged) for a row the table lacks.
std::string targetName(std::int64_t id);

}  // namespace game::yaohou
