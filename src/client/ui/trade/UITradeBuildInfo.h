#pragma once
// The city detail popup of the trade map, opened with the current city's t_trade id: the city's
// name, its full silver and intelligence, the awards its prize bundles show, and the single trade
// with it, whose outcome the result window shows.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace game {

class UITradeBuildInfo final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    void onClickTrade();
    std::int64_t tradeSid = 0;

private:
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
