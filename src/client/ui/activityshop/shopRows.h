#pragma once
// What the activity mall and the unlimited-resources shop share: the goods row (item box, name,
// description, currency icon, price, VIP badge), the gain toasts of a new confidante or retainer
// and the batch-count popup for a goods record.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::shopRows {

// Draws the item part of a row: the first item with the count of element 2, its name and
// description, the currency icon (set only when its t_item row has both atlas and icon), the
// price text and the VIP badge. Goods without items show an empty box (logged once a build).
void drawGoods(UIBase& window, engine::GameObject& cell, const std::vector<std::int32_t>& items,
               std::int16_t currencyType, const std::string& price, bool vipBadge,
               std::vector<UIBoxPtr>& boxes);
// The currency icon of a t_item row on an image node.
void setCurrencyIcon(engine::GameObject* image, std::int64_t currencyType);
// Registers the two gain events: one award toast each (kind Wife / Menke, count 1).
void registerGainToasts(UIBase& window);
// Opens the batch-count popup for goods and calls buy with the chosen count.
void pickCount(std::int64_t sid, std::int64_t countRemain, const std::vector<std::int32_t>& items,
               std::function<void(std::int64_t)> buy);

}  // namespace game::shopRows
