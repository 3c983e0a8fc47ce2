#pragma once
// The result of a promotion: the new title's plaque, the retainer's head in the new frame, the
// title change, the new level and book level caps and the title's book-experience award. Opening it
// asks again for the office-promotion totals, which count retainers by title.

#include "client/ui/UIBase.h"

namespace game {

class UIMenkePromoteSuccess final : public UIBase {
public:
    void start(const OpenArgs& args) override;
};

}  // namespace game
