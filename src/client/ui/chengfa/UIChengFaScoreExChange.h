#pragma once
// The punishment score exchange: the score shop's goods, one piece a click, paid with the score
// the punishments earned. The window keeps the stored shop current itself after each exchange.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace game {

class UIChengFaScoreExChange final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void onClear() override;
    void draw();

private:
    void exchange(std::size_t index);

    std::int64_t activityId_ = 0;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
