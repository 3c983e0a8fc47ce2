#pragma once
// The confidante model: the player's confidantes (playerInfo.wifeList, the store's own records),
// the unmet confidantes with their feeling, confidante energy with its regeneration countdown,
// and the laundry-house seats. One object per context beside the store (as the retainer model
// is); it keeps no list of its own: every operation works on the store's records, so what a
// caller changes in a returned record is changed in the store.
//
// The children that summons and favors bring, and the new-child notice, belong to the children
// feature: they are slots of ConfidanteHooks, empty until that feature fills them.

#include "client/message/confidante/liufangWifeMsgs.h"
#include "client/message/records/childrenRecords.h"
#include "client/message/records/playerStateRecords.h"
#include "client/message/records/wifeRecords.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace game {

namespace config {
class Row;
}

// The laundry-house holder: the decoded seat list, kept whole.
struct LiuFangWifeData {
    bool loaded = false;  // the residence has opened the laundry house in this login
    std::int32_t size = 0;
    std::vector<p_liufangwife_wife> wifes;
};

struct ConfidanteHooks {
    // addNewChildrenToChildrenListData of the children model: the newborn of a summon or favor.
    std::function<void(const std::vector<p_children>& children)> addNewChildren;
    // getChildNum of the children model: the player's grown children (the detail window's line).
    std::function<int()> getChildNum;
    // Opens the new-child notice (UIGetNewChild) with the child, when the favor scene closes.
    std::function<void(const p_children& child)> showNewChild;
};
inline constexpr engine::Singleton<ConfidanteHooks> confidanteHooks{};

class ConfidanteData {
public:
    // ---- owned and unmet confidantes
    std::vector<p_wife>& getWifeInfo();
    // The first owned record of that sid, or nullptr.
    p_wife* getWifeDataById(std::int32_t sid);
    // Appends her, then broadcasts RefreshOpenFunction.
    void addNewWifeData(const p_wife& wife);
    // Replaces the owned record of her sid; a sid not owned changes nothing (logged). Broadcasts
    // RefreshOpenFunction either way. True when replaced.
    bool setWifeData(const p_wife& wife);
    // The skill level-up reply: her experience and every skill entry of that id. A sid not owned
    // is logged and changes nothing.
    void setWifeSkillData(std::int32_t sid, std::int32_t skillsid, std::int32_t skilllevel, std::int64_t exp);
    // Rows of the confidantes not owned, in key order.
    std::vector<const config::Row*> getDontUnlockWifeData();
    std::vector<p_wife_nocollect>& getUnlockWifeFeelingList();
    void addUnlockWifeFeeling(std::int32_t sid);
    const p_wife_nocollect* getUnlockWifeFeeling(std::int32_t sid);

    // ---- energy
    std::int32_t getEnergyNum();
    double getEnergyCD();
    // playerEnergy of the VIP level's t_vip row; 0 (logged once a level) when the row is missing.
    std::int32_t getMaxEnergyNum();
    std::int32_t getMaxEnergyNumAt(std::int32_t vipLv);
    void subEnergyNum(std::int32_t n);
    void resetEnergyState(std::int32_t pillCount);
    void setEnergyNumByVipChanged(std::int32_t newVipLv);
    void setWifeEnergyAndCd(std::int32_t energy, double cd);
    // The energy tick, given the real time of the last frame.
    void onConfidanteUpdate(double realDelta);
    void addEneryNum();
    void resetEnergyCD();
    // t_global row 38.
    double energyPeriod();

    // ---- laundry house
    std::vector<p_wife*> getDontLiuFangWifeList();
    void setLiuFangWifeData(std::int32_t size, std::vector<p_liufangwife_wife> wifes);
    LiuFangWifeData& getLiuFangWifeData();
    void addLieFangWifeSeat();
    int getLiuFangWifeNum();
    // position counts from 1; a position outside the seats is logged and changes nothing.
    bool setLiuFangWifeDataByPostion(std::size_t position, std::int32_t sid, double seconds);

private:
    std::int32_t missingVipRow_ = -1;
    // The energy tick's cap and the VIP level it was read at.
    std::int32_t energyCapVip_ = -1;
    std::optional<std::int64_t> energyCap_;
};
inline constexpr engine::Singleton<ConfidanteData> confidanteData{};

// The numbers of a t_global row's comma-separated value, the pieces that are no number left out;
// and its first number (0 when none).
std::vector<std::int64_t> globalInts(std::int64_t row);
double globalNumber(std::int64_t row);

namespace confidanteSkill {
// The experience that raises a skill from `level` to level + 1 (entry `level` of its t_confidanteSkill
// `exp`, counted from 1); none at or past the top level (the number of entries) or without a row.
std::optional<std::int64_t> costAt(std::int32_t skillId, std::int32_t level);
// One rule for the skill window and the detail window's dot: unlocked by her intimacy, below the
// top level, and her experience covers the next level.
bool canRaise(const p_wife& wife, const p_wifeskill& skill);
bool isUnlocked(const p_wife& wife, std::int32_t skillId);
}  // namespace confidanteSkill

struct sc_broadcast_sendNewWife;
struct sc_broadcast_sendNewNewWife;
// The push handlers: 30025 replaces the owned record of her sid (none owned: nothing changes) and
// broadcasts RefreshOpenFunction; 30028 adds her, queues her reveal when her row's isShow is 1,
// has the residence redraw its people and broadcasts Shop_GetNewWife with her sid.
void message_sc_broadcast_sendNewWife_callBack(const sc_broadcast_sendNewWife& push);
void message_sc_broadcast_sendNewNewWife_callBack(const sc_broadcast_sendNewNewWife& push);

}  // namespace game
