#pragma once
// One found target of the demon-queen hunt, struck by one retainer a blow: the target with its
// hit points, the retainer chosen for the next blow with the buffed fight power, the target's
// damage list, the retainer choice (with the recovery of one that fought) and the hunt shop.
// Leaving asks for the main information again and restarts the open main window.

#include "client/message/yaohou/yaohouMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class UIYaohouFight final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    void bindPanel();
    void refreshMenKeFightNum();
    // The fight information the window opened with; the hunt shop raises its buffcount.
    sc_Explore_FightInfoGet pannelData;
    bool holdsPannelData = false;
    std::int32_t curSelectGuestId = 0;
    int curSortType = 2;  // 2 weakest first, 1 strongest first
    const std::vector<std::int32_t>& menkeSortList() const { return order_; }

private:
    void sortRetainers();
    void pickNext();
    void drawChosen();
    void openChoice();
    void bindChoice();
    void restore(std::int32_t sid);
    void attack();
    void playStrike(const sc_Explore_StartFight& reply);
    void showResult(const sc_Explore_StartFight& reply);
    void afterHit();
    void bindDamage();
    void leave();

    std::int64_t activityId_ = 0;
    std::int64_t currentHp_ = 0;
    engine::Vec3 portraitHome_{};
    std::vector<std::int32_t> order_;
    UIBoxPtr killBox_;
};

}  // namespace game
