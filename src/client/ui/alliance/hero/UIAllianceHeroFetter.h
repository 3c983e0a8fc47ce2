#pragma once
// The hero hall's bonds: four tabs by the number of a bond's retainers, the tab's bonds and the
// selected bond's retainers, opening level, additions, cost and one action (activate or raise).
// It reads and drives fetterData and sends nothing itself; the reload after an action redraws it
// through RefreshFetter. The bond records are the model's own, so the selection survives reloads.

#include "client/gameData/alliance/fetterData.h"
#include "client/ui/UIBase.h"

#include <array>
#include <memory>

namespace game {

class UIAllianceHeroFetter final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onSelect(int index);
    void refreshInfo();
    void refreshRed();
    void onClickFetter(const std::shared_ptr<Fetter>& fetter);
    void onClickUse();
    const std::shared_ptr<Fetter>& selected() const { return curFetter_; }

private:
    void showAttributes(const FetterAddition& addition, bool actived);
    void refreshCell(engine::GameObject& cell, const Fetter& fetter);
    void doActivate();
    void doLevelup();
    bool enoughPoints();

    std::shared_ptr<Fetter> curFetter_;
    int selectedIndex_ = 0;
};

}  // namespace game
