#pragma once
// The shared activity rank list: the ranking stored last (reply 1808), medals for the first three
// places, the own place and score under the activity's score titles and, in alliance mode, the
// player's alliance. It sends nothing.

#include "client/ui/UIBase.h"

#include <cstdint>

namespace game {

class UIChengFaRankList final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;

private:
    std::int64_t activityId_ = 0;
    bool alliance_ = false;
};

}  // namespace game
