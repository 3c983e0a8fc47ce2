#pragma once
// The expedition ranking: the player's own line (the unranked text at a place of 0 or less) and
// the rows with medals and colour formats on the first three places. Opened with the rank reply;
// the list scrolls once the opening animation has ended.

#include "client/ui/UIBase.h"

namespace game {

class UITaoFaRankPanel final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;
};

}  // namespace game
