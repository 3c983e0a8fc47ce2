#pragma once
// The contribution shop: the goods the alliance's level unlocks and those of the next level
// (locked), each with the purchases left, bought with the player's contribution. Every load
// rebuilds the list from the server's reply; a purchase lowers the model's contribution by the
// price and loads again.

#include "client/gameData/alliance/allianceBuildRules.h"
#include "client/ui/UIBase.h"

#include <vector>

namespace game {

class UIAllianceExchange final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void reload();
    void onClickBuy(const allianceBuild::ShopGood& good);
    const std::vector<allianceBuild::ShopGood>& goods() const { return goods_; }

private:
    void show(const sc_AllianceShopList& reply);
    std::vector<allianceBuild::ShopGood> goods_;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
