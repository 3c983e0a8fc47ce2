#pragma once
// The punishment item shop: the shop tab sells the activity's punishment items for money or gold
// within the purchase counts the server allows; the owned tab lists the punishment items held
// and selects the one the fight window punishes with. Closing it has an open fight window
// re-select its item.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace game {

class UIChengFaActivityShop final : public UIBase {
public:
    // One ware of the shop tab: the row's item list joined with the reply's purchase count.
    struct ShopRow {
        std::int32_t id = 0;
        std::int64_t getWay = 0;  // 2 money, 3 gold, -1 not sold here
        std::int64_t price = 0;
        std::int64_t score = 0;
        std::int32_t maxBuyCount = 0;
    };

    void start(const OpenArgs& args) override;
    void onClear() override;
    bool showingShop() const { return shopTab_; }

private:
    std::vector<ShopRow> shopRows() const;
    void showShop();
    void showOwned();
    void buy(const ShopRow& row);
    void select(std::int32_t sid);
    void drawGold();

    std::int64_t activityId_ = 0;
    bool shopTab_ = true;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
