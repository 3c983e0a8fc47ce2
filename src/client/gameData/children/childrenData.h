#pragma once
// The children model: the player's children (playerInfo.chlidrenlist, the store's own records),
// the young (growth stage 1) and grown (stage 2) lists derived from it, vitality with one
// countdown a young child, the seats, and the questions the windows, the residence's red dot and
// the feature checks ask. One object per context beside the store; the derived lists are kept on
// the player record as places in chlidrenlist, so a list handed out is always of live records and
// a new login drops them with the record.
//
// An operation given the id of a child the store does not hold logs it and changes nothing.

#include "client/message/records/childrenRecords.h"
#include "platform/engine/Context.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

struct p_children_energycd;
struct p_children_marriage;
struct sc_broadcast_resetChildAttr;

// Push 30022: logs it, broadcasts Child_Attr_Change with it while the store still holds the old
// attributes, then stores the new ones.
void message_sc_broadcast_resetChildAttr_callBack(const sc_broadcast_resetChildAttr& push);

// The places in chlidrenlist of the young and the grown children, in list order.
struct ChildrenLists {
    std::vector<std::size_t> young;
    std::vector<std::size_t> grown;
};

class ChildrenData {
public:
    // ---- lists
    std::vector<p_children>& getAllChildrenListData();
    std::vector<p_children*> getChildrenListData();
    std::vector<p_children*> getKejuChildrenListData();
    // Rebuilds both derived lists, then broadcasts RefreshOpenFunction, Qingjia_Refresh and
    // Qingjia_Red.
    void initChilrenListData();
    // Appends the newborn (an empty list too), rebuilds, has the residence redraw its people,
    // broadcasts RefreshOpenFunction and asks for the promotion requirements again.
    void addNewChildrenToChildrenListData(const std::vector<p_children>& children);
    p_children* getChildDataFromAllChildren(std::int64_t id);
    p_children* getChildDataById(std::int64_t id);  // young children only
    // Place from 1 in the young list of the child with that id; 1 when it is not there.
    int getIndexInChildListData(const p_children& child);

    // ---- replies and pushes
    bool changeChildNameData(std::int64_t id, const std::string& name);
    bool setChildLevelExpData(std::int64_t id, std::int32_t addLevel, std::int64_t exp);
    void setChildData(const sc_broadcast_resetChildAttr& record);
    // Takes the record's marriagetime; the record carries none of the other marriage fields, so
    // the child keeps what the last marriage list gave it.
    void refreshMarriageState(const p_children& record);
    void setChildKejuData(std::int64_t sid, std::int32_t identity);
    // The marriage list: merged by id into the children, then the lists are rebuilt.
    void setChidren_Marrialist(const std::vector<p_children_marriage>& mlist);

    // ---- vitality
    std::int32_t getMaxChildEnergyNum();
    std::int32_t getMaxChildEnergyNumAt(std::int32_t vipLv);
    // The regeneration period in seconds (t_global 37).
    std::int64_t vitalityPeriod();
    void setChildEnergyNumByVipChanged(std::int32_t newVipLv);
    bool subChildEnergyNum(std::int64_t id, std::int32_t n);  // n -1: all
    void resetChildEnergyCD(p_children& child);
    bool recoverChildEnergy(std::int64_t id, std::int32_t count);
    bool setChildEnergy(std::int64_t id, std::int32_t energy, std::int32_t cd);
    // The vitality list before the children window opens. A young child the list leaves out
    // stays young with its values (logged): taking it for grown would give it no exam identity.
    void setAllChildrenEnergyAndCd(std::span<const p_children_energycd> list);
    // The per-frame countdown, by the store's whole-second realDeltaTime.
    void onChildrenDataUpdate();

    // ---- seats and questions
    std::int32_t getChildrenSeatCount();
    // The gold of the next seat with `seats` seats; none below 2 and at the most seats.
    static std::optional<std::int64_t> seatPrice(std::int64_t seats);
    bool isOnlyHaveKejuAndNonameChild();
    bool isHaveChildrenEnergyMoreThanZero();
    bool isHaveChildrenCanOperate();
    int getChildNum();
    int getMarriageChildNum();

    // ---- table rules
    // maxLevel of the young identity; 0 without a row.
    static std::int32_t maxLevelOf(const p_children& child);
    // Experience left after `exp` fills levels from `level` on, each level by its own cap, and
    // the levels it fills.
    struct Growth {
        std::int32_t levels = 0;
        std::int64_t exp = 0;
    };
    static Growth carryExperience(std::int32_t aptitude, std::int32_t level, std::int64_t exp);

private:
    ChildrenLists& lists();
    p_children* youngOrLog(std::int64_t id, const char* what);
    std::int32_t missingVipRow_ = -1;
    // The cap the countdown last counted towards; until then every due child is looked at.
    std::int32_t lastEnergyCap_ = std::numeric_limits<std::int32_t>::max();
};
inline constexpr engine::Singleton<ChildrenData> childrenData{};

}  // namespace game
