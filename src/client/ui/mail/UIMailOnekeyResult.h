#pragma once
// What one claim of all brought: one award row a item, in the order given.

#include "client/ui/UIBase.h"

namespace game {

class UIMailOnekeyResult final : public UIBase {
public:
    void start(const OpenArgs& args) override;
};

}  // namespace game
