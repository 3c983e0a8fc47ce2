#pragma once
// One city of the camp war: its name and holder, the personal rewards of holding it, and its
// garrison slots. From it the player stations a team in an empty slot, attacks a non-player or
// enemy team, adjusts or withdraws an own team, or withdraws every own team. Opened by the map
// with the city id (std::int64_t) and the city data the model has just loaded (BattleCityData).

#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace game {

class UIDWzhengduoCityInfo final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void onClear() override;
    void load();
    void reload();
    void onClickTeam(int pos);
    void refreshMembers();
    void onClickEnter();
    void onClickAttack();
    void onClickAdjust();
    void onClickLeave();
    void onClickLeaveAll();

    int selectedSlot() const { return selected_; }
    const BattleCityData& data() const { return data_; }

private:
    const BattleCity* city() const;
    const BattleSlot* selectedTeam() const;
    // The refusal text of a station (enter) or an attack, or 0 when it may go on.
    std::int64_t refusal(bool attack) const;
    void leaveWith(const std::vector<std::int32_t>& staying, std::int32_t teamID);

    std::int32_t cityID_ = 0;
    BattleCityData data_;
    int selected_ = 1;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
