#pragma once
// The limited-time packs: the server's offers not bought and within the player's grade as tabs
// (by product sid), the selected offer's poster with a countdown to its expiry, and a purchase
// with tokens (when the balance covers the price) or money. The purchase push 30012 changes the
// offer it names, whichever tab is selected.

#include "client/message/records/activityRecords.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Context.h"

#include <vector>

namespace game {

class UIXianShiLiBao final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    void select(std::size_t position);
    void onBuy();
    // Push 30012 for the offer of that sid: bought, or the purchases left.
    void setYiGouMaiState(std::int32_t sid, bool isBought, std::int32_t buyCount);
    void tick();

    std::vector<p_levelDirectWelfare> offers;  // the listed offers, in tab order
    std::size_t selected = 0;

private:
    void bind();
    void showState(const p_levelDirectWelfare& offer);
    void payMoney(const p_levelDirectWelfare& offer);
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
