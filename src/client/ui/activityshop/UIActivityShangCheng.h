#pragma once
// The activity mall: the server's goods in three lists (skins whatever their sale times, goods
// priced in item 7402, other goods) and a purchase of one unit or a batch, after which the goods
// are asked for again and the lists rebuilt. Opened from the residence's entry -110 with reply
// 8201 as its open argument.

#include "client/gameData/activityshop/activityShopRules.h"
#include "client/message/shop/activityShopMsgs.h"
#include "client/ui/UIBase.h"

#include <vector>

namespace game {

class UIActivityShangCheng final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    // Rebuilds the three lists from goods (on opening and after each purchase).
    void build(const std::vector<p_zy_shopItem>& shops);
    void onBuy(const p_zy_shopItem& goods);

    std::vector<p_zy_shopItem> shops;
    activityShopRules::MallLists lists;

private:
    void fill(std::string_view path, const std::vector<std::size_t>& which);
    void reload();
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
