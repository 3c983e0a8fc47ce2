#pragma once
// The camp war's achievements on two tabs (one a kind), each with its progress and state; a
// completed one is claimed by its kind. During sign-up every row looks locked.

#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace game {

class UIDWzhengduoAchi final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void onSelect(int index);
    void onClickGetAward(std::int32_t kind);
    int selected() const { return tab_; }

private:
    void drawRow(engine::GameObject* cell, const BattleAchievement& a);

    std::int32_t warStatus_ = 0;
    int tab_ = 0;
};

}  // namespace game
