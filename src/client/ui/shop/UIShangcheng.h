#pragma once
// The shop: the server's goods by category (bigType), single goods and special-offer cards on
// the goods page, the VIP quick buy that merges one item's entries across the categories the
// player's VIP level admits, and the one-key buy. Opened with the goods-list reply (7801). Every
// purchase ends in a new goods-list request and a rebuild from its reply; the client never
// lowers a count itself, and the bag and gold follow the server's pushes.

#include "client/gameData/welfare/shopRules.h"
#include "client/message/shop/shopMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <vector>

namespace game {

class UIShangcheng final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // The rebuild from a goods list (opening steps 5 to 8), keeping the selected category.
    void rebuild(const std::vector<p_shopItem>& shops);
    // Shows the selected category on the goods page.
    void refresh();
    void showPiLiang();
    void onItemClicked(const p_shopItem& item);
    void onPiLiangBuyClicked(const shopRules::QuickBuyRow& row);
    void onkeyBuy();
    void saveNewShopData(int type);

    std::vector<p_shopItem> shops;
    std::vector<shopRules::Category> cats;
    std::size_t selectedId = 1;  // category id, from 1
    std::vector<shopRules::QuickBuyRow> piLiangRows;

private:
    struct Card {
        engine::GameObjectRef go;
        p_shopItem item;
    };
    void fillButtons();
    // A goods or quick-buy row: the first item's box, name and description, the price, the count
    // left and, above 0, the VIP mark.
    void fillGoodsCell(engine::GameObject& go, const p_shopItem& item, std::int64_t remain,
                       std::int16_t vipMark);
    void bindTehuiItemData(Card& card);
    engine::GameObject* instTehuiItem();
    void tickCards();
    void writeGold();
    void reloadAfterBuy(bool quickPage);

    std::vector<engine::GameObjectRef> cardNodes_;  // every card made so far
    std::vector<Card> shownCards_;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
