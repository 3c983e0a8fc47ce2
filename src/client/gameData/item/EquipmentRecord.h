#pragma once
// One item of the player's equipment (a divine weapon, gear or a mount): the wire
// record's values and its t_equipment row's columns, copied when it is built so a later table
// reload does not change a record the windows hold.

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Equipment kinds (t_equipment `type`).
namespace EEquipType {
inline constexpr int Fight = 0;  // gear 0 to 3, each tied to one attribute
inline constexpr int Intelligence = 1;
inline constexpr int Politics = 2;
inline constexpr int Charm = 3;
inline constexpr int ShenBing = 4;  // divine weapon
inline constexpr int Mount = 5;
}  // namespace EEquipType

// Owned records have ids above this; the divine-weapon windows take an id up to it for a row.
inline constexpr std::int64_t kEquipRowIdLimit = 10000;

struct EquipmentRecord {
    // From the wire record.
    std::int64_t id = 0;
    std::int32_t sid = 0;  // the t_equipment row
    std::int32_t count = 0;
    std::int64_t userId = 0;  // assigned retainer, 0 none
    std::int32_t level = 0;
    std::int32_t grade = 0;    // from 1
    std::int64_t endtime = 0;  // ms
    std::int32_t currentgrowUpFight = 0;
    std::int32_t currentgrowUpIntelligence = 0;
    std::int32_t currentgrowUpPolitics = 0;
    std::int32_t currentgrowUpCharm = 0;

    // From the row.
    std::int64_t quality = 0;
    double qualityvalue = 0;  // quality factor of the formulas
    std::int64_t type = 0;
    std::int64_t name = 0;  // text ids
    std::int64_t desc = 0;
    std::string icon_atlas;
    std::string icon;
    std::string equipmentBsx;
    std::int64_t guestid = 0;  // the exclusive retainer
    std::int64_t initLevel = 0;
    std::int64_t maxlevel = 0;
    std::int64_t maxgrade = 0;
    std::vector<std::int64_t> levelupitem;               // item sids
    std::vector<std::vector<std::int64_t>> gradeupitem;  // entry g (from 1): sid, count, sid, count ...
    std::int64_t fight = 0;                              // the four aptitudes
    std::int64_t intelligence = 0;
    std::int64_t politics = 0;
    std::int64_t charm = 0;
    std::vector<std::int64_t> fightPercentage;  // by grade from 1
    std::vector<std::int64_t> intelligencePercentage;
    std::vector<std::int64_t> politicsPercentage;
    std::vector<std::int64_t> charmPercentage;
    std::vector<std::int64_t> growUpFight;  // growth ranges
    std::vector<std::int64_t> growUpIntelligence;
    std::vector<std::int64_t> growUpPolitics;
    std::vector<std::int64_t> growUpCharm;
    std::int64_t releasePrizeId = 0;
    std::vector<std::int64_t> source;
    std::vector<std::int64_t> syntheticMaterial;  // fragment sid, needed count
    std::vector<std::int64_t> syntheticTarget;
    std::int64_t sortid = 0;

    // Frame sprite from the item border list.
    std::string border_atlas;
    std::string border;
};

// The values a divine weapon shows: the four attributes (force, intelligence, politics, charm)
// as whole numbers and in their display form, then the four grade percentages.
struct ShenbingValues {
    std::int64_t attr[4] = {0, 0, 0, 0};
    std::string display[4];
    std::int64_t percentage[4] = {0, 0, 0, 0};
};

}  // namespace game
