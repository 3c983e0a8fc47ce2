#pragma once
// The camp war's three rankings (camp, personal, kills) as the model last loaded them, each with
// the player's own line. It sends nothing; during sign-up it empties the personal and kill lists
// and zeroes the own lines in the model.

#include "client/ui/UIBase.h"

#include <cstdint>

namespace game {

class UIDWzhengduoPaihang final : public UIBase {
public:
    // Open argument: the tab (std::int64_t 0 camp, 1 personal, 2 kill); none: the camp tab.
    void start(const OpenArgs& args) override;
    void selectTab(int tab);
    int selected() const { return tab_; }

private:
    std::int32_t warStatus_ = 0;
    int tab_ = 0;
};

}  // namespace game
