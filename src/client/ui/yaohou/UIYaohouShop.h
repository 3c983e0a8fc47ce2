#pragma once
// The demon-queen hunt's shop: the shop tab sells the hunt's items (among them the fight buff,
// item 300) at the activity row's prices; the exchange tab trades hunt score for items. A buff
// bought raises the open fight window's buff count; closing over the fight window redraws it.

#include "client/message/chengfa/chengFaMsgs.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace game {

class UIYaohouShop final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    const std::vector<p_activity_fightshop>& exchangeList() const { return exchange_; }

private:
    void bindShop();
    void drawGold();
    void buy(std::size_t index);
    void askExchange();
    void bindExchange();
    void exchange(std::size_t index);

    std::int64_t activityId_ = 0;
    std::vector<p_activity_fightshop> exchange_;
    std::vector<UIBoxPtr> boxes_;
    std::vector<UIBoxPtr> exchangeBoxes_;
};

}  // namespace game
