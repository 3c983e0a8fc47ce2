#pragma once
// What a dispatch earned: the merit points (with the bonus beside them when there is one), the
// hall's build progress and the contribution; a bonus also shows its own award toast. It stays
// open through the hall's settlement until its OK.

#include "client/ui/UIBase.h"

namespace game {

class UIAllianceHeroTaskResult final : public UIBase {
public:
    void start(const OpenArgs& args) override;
};

}  // namespace game
