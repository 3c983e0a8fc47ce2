#pragma once
// Small pieces the retainer windows share: a panel over a window that pops in and out, and the
// name and icon of an item by its t_item row.

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class UIBase;

namespace menkePanels {

// Shows the panel and pops its window node in.
void show(UIBase& owner, std::string_view panel, std::string_view popNode);
// Pops the window node out, then hides the panel (at once when the node is missing); nothing
// once the owner has closed.
void hideAnimated(UIBase& owner, std::string_view panel, std::string_view popNode);

// The language text of the item's name, or "" for an item without a row.
std::string itemName(std::int64_t sid);
// The item's icon sprite, or "".
std::string itemIcon(std::int64_t sid);

}  // namespace menkePanels
}  // namespace game
