#pragma once
// The award bands of the camp war's three rankings, the player's rank in the selected one, the
// countdown of the war's period, and the claim of a ranking's award during the award period.

#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class UIDWzhengduoAward final : public UIBase {
public:
    static constexpr std::size_t kSlotsALine = 4;

    void start(const OpenArgs& args) override;
    void onClear() override;
    void selectTab(int tab);
    void claim();
    int selected() const { return tab_; }
    bool canGetAward() const { return canGetAward_; }

private:
    void buildBands();
    void drawCountdown();
    void onUpdate();

    int tab_ = 0;
    bool canGetAward_ = false;
    std::int32_t warStatus_ = 0;
    std::vector<UIBoxPtr> boxes_;
    double nextCountdown_ = 0;
};

}  // namespace game
