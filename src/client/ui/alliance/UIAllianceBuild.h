#pragma once
// The daily build: the five build options with their gains under the three doubling events
// (asked one after the other when the window opens; the list fills after the third reply), the
// player's gold, and one build a day: once the model's build is set the buttons go and the built
// option shows its mark. A gold option goes out at once; an item option asks first.

#include "client/gameData/alliance/allianceBuildRules.h"
#include "client/ui/UIBase.h"

#include <cstdint>

namespace game {

class UIAllianceBuild final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    // Fills the list; runs once the rates are known.
    void load();
    void refresh();
    void onClickBuild(std::int64_t id, engine::GameObject& button);
    void onBuild(std::int64_t id, engine::GameObject& button);
    const allianceBuild::Rates& rates() const { return rates_; }

private:
    void askRate(int step);
    void showGold();
    allianceBuild::Rates rates_;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
